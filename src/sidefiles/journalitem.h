// CJournalItem: one entry of the journal: a subject, a free text, its date and time and a type;
// entries of the types Appointment, Task and Contact name one store item by its object id.
// Archive form: subject, entry, type, reserved 1, item id, reserved 2, reserved text, then the
// date and time as a system time. The reserved fields are only carried through.
#pragma once

#include <QDateTime>
#include <QString>

class CArchiveReader;
class CArchiveWriter;

namespace JournalType {
constexpr int None = -1, Appointment = 0, Task = 1, Contact = 2, Document = 3, Entry = 4;
constexpr int Count = 5;
} // namespace JournalType

class CJournalItem
{
public:
    QString m_subject;
    QString m_entry;
    QDateTime m_when;
    qint32 m_reserved1 = 0;
    qint32 m_type = JournalType::None;
    qint32 m_reserved2 = -1;
    qint32 m_itemId = -1;
    QString m_reservedText;

    void write(CArchiveWriter &out) const;
    // False when the archive ran short.
    bool read(CArchiveReader &in);

    bool operator==(const CJournalItem &) const = default;
};
