// CRecurrenceEditor: the small dialog that edits a recurrence rule: how often (once, daily,
// weekly on chosen days, monthly by date or by weekday, yearly), the interval, and the end
// (never, after a count, on a date), with the rule in words below. The rule <-> fields logic is
// CRecurrenceRuleText's; this only wires widgets to it. `start`: the item's first local date.
#pragma once

#include "platform/recurrencerule.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

class CRecurrenceEditor : public QDialog
{
    Q_OBJECT
public:
    CRecurrenceEditor(const QString &rule, QDate start, QWidget *parent = nullptr);

    // The rule as the fields say now; the rule as it came while an inexact rule is untouched.
    QString rule() const;
    CRecurrenceRuleText::Fields fields() const;
    void setFields(const CRecurrenceRuleText::Fields &fields);
    QString words() const;

    // Opens the editor; on OK stores the new rule in *rule and returns true.
    static bool edit(QWidget *parent, QDate start, QString *rule);

private:
    void load(const CRecurrenceRuleText::Fields &fields); // into the widgets, without touching the rule
    void changed();
    void showParts();

    QString m_original;
    QDate m_start;
    CRecurrenceRuleText::Fields m_loaded;
    bool m_touched = false;
    bool m_loading = false;
    QComboBox *m_frequency = nullptr;
    QWidget *m_intervalRow = nullptr;
    QSpinBox *m_interval = nullptr;
    QLabel *m_unit = nullptr;
    QWidget *m_weekRow = nullptr;
    QList<QToolButton *> m_days; // Monday first
    QWidget *m_monthRows = nullptr;
    QRadioButton *m_byDate = nullptr;
    QRadioButton *m_byWeekday = nullptr;
    QSpinBox *m_monthDay = nullptr;
    QComboBox *m_weekOfMonth = nullptr;
    QComboBox *m_weekday = nullptr;
    QWidget *m_endRow = nullptr;
    QComboBox *m_ends = nullptr;
    QSpinBox *m_count = nullptr;
    QDateEdit *m_until = nullptr;
    QLabel *m_words = nullptr;
};
