// CScheduleOptionsSheet: the schedule's "Options" sheet with its pages "Day/Dates",
// "Week/Month" and "Week/All", each scrolling so it fits the small screen upright and turned.
// Leaving "Week/Month" (or OK) checks the bar hours: an end before the start swaps them, equal
// hours are refused with a message and the page stays open.
#pragma once

#include "views/viewoptions/scheduleoptionsrules.h"

#include <QDialog>
#include <QList>

class CColourPicker;
class IUi;
class QCheckBox;
class QComboBox;
class QTabWidget;

class CScheduleOptionsSheet : public QDialog
{
    Q_OBJECT
public:
    CScheduleOptionsSheet(const CScheduleOptionsValues &values, bool hours24, int firstPage, IUi &ui,
                          QWidget *parent = nullptr);

    CScheduleOptionsValues values() const;
    QTabWidget *tabs() const { return m_tabs; }
    // The check box or list of a setting (for the sheet's users and tests).
    QCheckBox *checkBox(SettingId id) const;
    QComboBox *list(SettingId id) const;

    void accept() override;

private:
    struct Check { SettingId id; QCheckBox *box; bool inverted; };
    struct List { SettingId id; QComboBox *combo; QList<int> values; };

    QWidget *addPage(const QString &title);
    void addCheck(QWidget *page, SettingId id, const QString &caption, bool inverted = false);
    void addList(QWidget *page, SettingId id, const QString &caption, const QStringList &texts,
                 const QList<int> &values);
    void buildDayDates();
    void buildWeekMonth(bool hours24);
    void buildWeekAll();
    void wrapLongCaptions();
    // The bar hours of "Week/Month" after the check; false (with the message) when equal.
    bool barHoursAccepted();
    void onPageChanged(int index);

    CScheduleOptionsValues m_values;
    IUi &m_ui;
    QTabWidget *m_tabs = nullptr;
    QList<Check> m_checks;
    QList<List> m_lists;
    CColourPicker *m_weekend = nullptr;
    int m_page = 0;
    bool m_checking = false;
};
