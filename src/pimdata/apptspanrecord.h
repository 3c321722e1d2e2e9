// CApptSpanRecord: the lighter appointment record of the day-spanning list: only the local
// start and the duration in minutes, with the same date predicates as CApptRecord.
#pragma once

#include <QDate>
#include <QDateTime>

#include "platform/store/storetypes.h"

class CApptSpanRecord
{
public:
    CApptSpanRecord() = default;
    CApptSpanRecord(QDateTime start, int duration, ObjectId oid = kNoObject)
        : m_start(std::move(start)), m_duration(duration), m_oid(oid) {}

    QDateTime end() const;
    // The day of the last minute covered: an end at exactly midnight stays on the day before.
    QDate lastDay() const { return lastDay(m_start, m_duration); }
    static QDate lastDay(const QDateTime &start, int duration);
    bool startsOn(QDate date) const { return m_start.date() == date; }
    bool spansDays() const { return lastDay() != m_start.date(); }
    bool occursOn(QDate date) const;

    QDateTime m_start; // local
    int m_duration = 0; // minutes
    ObjectId m_oid = kNoObject; // the record it was read from, to read the whole appointment
};
