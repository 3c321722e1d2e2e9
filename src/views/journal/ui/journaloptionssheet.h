// CJournalOptionsSheet: "Options" with the "Journal" page alone: under "Auto Journal" the
// check boxes "Log New Item Creation" (JRNLNEW), "Log Viewing Item" (JRNLVIEW) and "Log Removing
// Item" (JRNLREM). On OK the values are written to the settings at once.
#pragma once

#include <QDialog>

class IProfileStore;
class QCheckBox;

class CJournalOptionsSheet : public QDialog
{
    Q_OBJECT
public:
    CJournalOptionsSheet(IProfileStore &store, QWidget *parent);

    QCheckBox *logNew() const { return m_new; }
    QCheckBox *logView() const { return m_view; }
    QCheckBox *logRemove() const { return m_remove; }

    void accept() override;

private:
    IProfileStore &m_store;
    QCheckBox *m_new;
    QCheckBox *m_view;
    QCheckBox *m_remove;
};
