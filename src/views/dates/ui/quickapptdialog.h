// CQuickApptDialog: "Quick Appointment Entry": subject, location, start and end (date and
// time), "All Day", and the buttons OK, Cancel and "Full Appointment Entry". It edits a new
// appointment record in place; times are local, the duration in whole minutes. An end before
// the start is refused with a message in the dialog, which stays open; OK without a subject
// (or with "No subject") stores nothing.
#pragma once

#include "views/dates/dateshost.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;

class CQuickApptDialog : public QDialog
{
    Q_OBJECT
public:
    CQuickApptDialog(const CApptRecord &record, QWidget *parent = nullptr);

    // The record as entered: an end before the start gives a zero duration; an all-day item
    // runs from the start day's midnight over whole days.
    CApptRecord record() const;
    IDatesHost::QuickEntry answer() const { return m_answer; }

    // Opens the dialog on the record and stores what was entered back into it.
    static IDatesHost::QuickEntry run(QWidget *parent, CApptRecord *record);

    // Controls, for the widget tests.
    QLineEdit *subjectEdit() const { return m_subject; }
    QLineEdit *locationEdit() const { return m_location; }
    QCheckBox *allDayBox() const { return m_allDay; }
    QDateEdit *startDateEdit() const { return m_startDate; }
    QTimeEdit *startTimeEdit() const { return m_startTime; }
    QDateEdit *endDateEdit() const { return m_endDate; }
    QTimeEdit *endTimeEdit() const { return m_endTime; }
    void pressOk();
    void pressFullEntry();
    // Why the entry cannot be saved as it stands; empty when it can.
    QString problem() const;

private:
    void allDayChanged(bool on);
    bool refuseProblem(); // shows the problem; true when there is one

    CApptRecord m_base;
    QLineEdit *m_subject = nullptr;
    QLineEdit *m_location = nullptr;
    QDateEdit *m_startDate = nullptr;
    QTimeEdit *m_startTime = nullptr;
    QDateEdit *m_endDate = nullptr;
    QTimeEdit *m_endTime = nullptr;
    QCheckBox *m_allDay = nullptr;
    QLabel *m_problem = nullptr;
    IDatesHost::QuickEntry m_answer = IDatesHost::QuickEntry::Cancel;
};
