// COptionsSheet: the "Options" property sheet. It holds the values of the sheet and one tab
// per page; the "View" and "Appearance" pages are built in, further pages ("Categories",
// "Maintenance") are added by their features through addPage(). Every page scrolls, so the
// sheet fits the small screen upright and turned.
#pragma once

#include "views/optionssheetmodel.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollArea;
class QTabWidget;

// One page of the sheet: it shows the values and takes the user's choices back.
class IOptionsPage
{
public:
    virtual ~IOptionsPage() = default;
    virtual QWidget *widget() = 0;
    virtual void load(const COptionsValues &values) = 0;
    virtual void store(COptionsValues &values) const = 0;
};

class COptionsSheet : public QDialog
{
    Q_OBJECT
public:
    explicit COptionsSheet(const COptionsValues &values, QWidget *parent = nullptr);
    ~COptionsSheet() override;

    // Adds a page after those present (the sheet owns it).
    void addPage(const QString &title, IOptionsPage *page);
    // The values as the pages show them now.
    COptionsValues values() const;
    QTabWidget *tabs() const { return m_tabs; }

private:
    COptionsValues m_values;
    QTabWidget *m_tabs = nullptr;
    QList<IOptionsPage *> m_pages;
    QList<QScrollArea *> m_scrolls; // one per page, in tab order
};
