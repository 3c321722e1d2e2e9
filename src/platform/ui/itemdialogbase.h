// The frame shared by the store's item dialogs: a small modal dialog (it fits 240 x 320)
// with a read-only summary page first and editing pages after it, fields bound to the
// item's object-model properties (pimprops.h), and OK/Cancel. Each field's widget carries
// its property name as object name. Dates shown are local time, in the user's date style.
#pragma once

#include "platform/store/objectmodel.h"
#include "platform/ui/fieldbinding.h"

#include <QDialog>
#include <memory>
#include <vector>

class QFormLayout;
class QLabel;
class QTabWidget;

class CItemDialogBase : public QDialog
{
    Q_OBJECT
public:
    // Writes every field back into the item (called when the dialog was accepted).
    void applyTo(IPimItem &item) const;
    // Shows the first editing page instead of the summary.
    void showEditPage();

protected:
    CItemDialogBase(IPimItem &item, const QString &title, QWidget *parent);
    // A new scrollable editing page with a form.
    QFormLayout *addPage(const QString &title);
    // Call when every page is built: loads the fields and the summary.
    void finish(bool openOnEditPage);
    virtual QString summaryHtml() const = 0;

    void addText(QFormLayout *form, const QString &label, const QString &property);
    void addNote(QFormLayout *form, const QString &label, const QString &property);
    void addCheck(QFormLayout *form, const QString &label, const QString &property);
    void addNumber(QFormLayout *form, const QString &label, const QString &property, int min, int max);
    // A choice of texts standing for the given values.
    void addChoice(QFormLayout *form, const QString &label, const QString &property, const QStringList &texts,
                   const QList<int> &values);
    // Date (and time unless dateOnly); with `optional` a check box says whether it is set
    // (unset: the store's no-date value for `noDate`, otherwise an invalid date).
    void addDateTime(QFormLayout *form, const QString &label, const QString &property, bool dateOnly, bool optional,
                     bool noDate = false);
    // Recurrence rule: shown in words, changed in the recurrence editor, which takes the first
    // date from the field of `startProperty` (added before).
    void addRecurrence(QFormLayout *form, const QString &label, const QString &startProperty);

    IPimItem &m_item;

private:
    QTabWidget *m_tabs = nullptr;
    QLabel *m_summary = nullptr;
    std::vector<std::unique_ptr<IFieldBinding>> m_bindings;
};
