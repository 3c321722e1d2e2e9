// CDateItem: one birthday (kind 0) or anniversary (kind 1) taken from a contact. The date's
// year is the year of birth or wedding; ordering looks at month and day only. Dates are
// local; the archive form stores them as a calendar time without zone.
#pragma once

#include "platform/store/storetypes.h"

#include <QDateTime>
#include <QString>

class CArchiveReader;
class CArchiveWriter;

class CDateItem
{
public:
    static constexpr int kBirthday = 0;
    static constexpr int kAnniversary = 1;

    CDateItem() = default;
    CDateItem(QString name, QDateTime date, int kind, ObjectId contact)
        : m_name(std::move(name)), m_date(std::move(date)), m_kind(kind), m_contactOid(contact) {}

    // Month and day equal, year ignored.
    bool sameDayOfYear(const CDateItem &other) const;
    // Orders by (month, day).
    bool sortsBefore(const CDateItem &other) const;
    // "Name(N yrs)" on a shown date of year `shownYear`; "(1 yr)" for exactly one year.
    QString yearsText(int shownYear) const;

    // Archive form: name, kind, contact identifier, then the date as eight 16-bit words.
    void write(CArchiveWriter &out) const;
    // False when the archive ran short (check the reader too).
    bool read(CArchiveReader &in);

    QString m_name;
    QDateTime m_date; // local
    int m_kind = kBirthday;
    ObjectId m_contactOid = kNoObject;

    bool operator==(const CDateItem &) const = default;
};
