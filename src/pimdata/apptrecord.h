// CApptRecord: one appointment, or one instance of a recurring appointment, as read from the
// store. start is local wall-clock time; duration and reminder are in minutes; the end is
// start plus duration (seconds dropped). Colour is 0x00BBGGRR.
#pragma once

#include "platform/store/storetypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class CApptRecord
{
public:
    // Span position on a date (spanPosition()).
    static constexpr int kNoSpan = -1;
    static constexpr int kSpanFirstDay = 0;
    static constexpr int kSpanMiddleDay = 1;
    static constexpr int kSpanLastDay = 2;

    CApptRecord() = default;
    CApptRecord(const CApptRecord &) = default;
    CApptRecord &operator=(const CApptRecord &) = default;
    CApptRecord(CApptRecord &&) = default;
    CApptRecord &operator=(CApptRecord &&) = default;
    virtual ~CApptRecord() = default;

    QDateTime end() const;
    // The day of the last minute it covers: an end at midnight does not reach into that day.
    QDate lastDay() const;

    bool startsOn(QDate date) const { return m_start.date() == date; }
    bool endsOn(QDate date) const { return lastDay() == date; }
    bool beforeStart(QDate date) const { return date < m_start.date(); }
    bool spansDays() const;
    bool occursOn(QDate date) const;
    int spanPosition(QDate date) const; // kNoSpan, kSpanFirstDay, kSpanMiddleDay, kSpanLastDay

    // "%d:%02d%s" texts; 12-hour form uses the suffixes "a" and "p", 24-hour form none.
    QString startTimeText(bool hours24) const;
    QString endTimeText(bool hours24) const;
    QString startEndText(bool hours24) const;
    static QString timeText(int hour, int minute, bool hours24);

    // Search: `lowerText` (already lower case) found in the lower-cased subject, location or note.
    bool matchesSearch(const QString &lowerText) const;
    // True when any category name equals `name` ignoring case.
    bool hasCategory(const QString &name) const;

    QString m_subject;
    QString m_location;
    QString m_note; // trimmed; empty unless note texts were read
    QDateTime m_start; // local
    int m_allDay = 0;
    int m_reminderSet = 0;
    int m_private = 0;    // object-model road: sensitivity == 2; database road: raw sensitivity
    int m_busyStatus = 2; // 0 free, 1 tentative, 2 busy, 3 out of office
    int m_categoryIcon = -1;
    int m_duration = 0;        // minutes
    int m_reminderMinutes = 0; // minutes before start
    ObjectId m_oid = kNoObject;
    ObjectId m_categoryRecordId = kNoObject;
    int m_hasNote = 0;
    int m_recurring = 0;
    QStringList m_categories; // store order
    std::uint32_t m_categoryColour = 0x00FFFFFF;
};
