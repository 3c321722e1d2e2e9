// Shared vocabulary of the device store: database names, property tags, value types,
// item kinds and notification codes. File times travel as QDateTime in UTC.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

using ObjectId = std::int32_t; // the store's 32-bit object identifier; -1 = none
constexpr ObjectId kNoObject = -1;

namespace StoreDb {
inline const QString Appointments = QStringLiteral("Appointments Database");
inline const QString Tasks = QStringLiteral("Tasks Database");
inline const QString Contacts = QStringLiteral("Contacts Database");
inline const QString Categories = QStringLiteral("\\Categories Database");
} // namespace StoreDb

// A property tag: high 16 bits the property number, low 16 bits the value type.
using PropTag = std::uint32_t;
namespace PropType {
constexpr std::uint16_t I2 = 0x0002;   // signed 16-bit
constexpr std::uint16_t I4 = 0x0003;   // signed 32-bit
constexpr std::uint16_t UI2 = 0x0012;  // unsigned 16-bit
constexpr std::uint16_t UI4 = 0x0013;  // unsigned 32-bit
constexpr std::uint16_t Text = 0x001F; // UTF-16 text
constexpr std::uint16_t FileTime = 0x0040;
constexpr std::uint16_t Blob = 0x0041;
} // namespace PropType
constexpr std::uint16_t propTypeOf(PropTag tag) { return std::uint16_t(tag & 0xFFFF); }

// One property value as read from a record; `found` false means the record lacks it.
struct CPropValue
{
    PropTag tag = 0;
    bool found = false;
    std::int32_t number = 0; // I2, I4, UI2, UI4
    QString text;            // Text
    QDateTime fileTime;      // FileTime, UTC
    QByteArray blob;         // Blob
};

// Object-model item kinds (create item).
enum class ItemKind { Appointment = 1, Contact = 2, Task = 3 };

// Default folders of the object model, by their stored numbers.
namespace StoreFolder {
constexpr int Calendar = 9;
constexpr int Contacts = 10;
constexpr int Tasks = 13;
constexpr int Infrared = 102;
} // namespace StoreFolder

// Change notifications, as posted to the registered receiver.
namespace StoreNotify {
constexpr int RecordCreated = 0x401;
constexpr int RecordDeleted = 0x403;
constexpr int RecordChanged = 0x406;
} // namespace StoreNotify
