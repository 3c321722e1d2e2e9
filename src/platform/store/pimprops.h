// Names of the object model's item properties and the property tags of the record databases.
// Object model: Start/End are local QDateTime; task and contact dates (StartDate, DueDate,
// DateCompleted, ReminderTime, Birthday, Anniversary) are local wall-clock QDateTime.
// Record databases: appointment start is a file time in UTC; task and contact dates are the
// same wall-clock time tagged UTC ("as stored": readers take it without zone conversion).
#pragma once

#include "platform/store/storetypes.h"

#include <QDate>
#include <QString>

// Object-model property names (IPimItem::property / setProperty).
namespace PimProp {
// Every kind
inline const QString Oid = QStringLiteral("Oid");               // int, read only
inline const QString Categories = QStringLiteral("Categories"); // "A, B": names, comma-separated
inline const QString Body = QStringLiteral("Body");             // note text
inline const QString Sensitivity = QStringLiteral("Sensitivity"); // 0 normal, 2 private

// Appointments
inline const QString Subject = QStringLiteral("Subject");
inline const QString Location = QStringLiteral("Location");
inline const QString Start = QStringLiteral("Start");       // local QDateTime; keeps Duration
inline const QString End = QStringLiteral("End");           // local QDateTime; sets Duration
inline const QString Duration = QStringLiteral("Duration"); // minutes
inline const QString AllDayEvent = QStringLiteral("AllDayEvent"); // bool
inline const QString ReminderSet = QStringLiteral("ReminderSet"); // bool
inline const QString ReminderMinutesBeforeStart = QStringLiteral("ReminderMinutesBeforeStart");
inline const QString BusyStatus = QStringLiteral("BusyStatus"); // 0 free 1 tentative 2 busy 3 away
inline const QString IsRecurring = QStringLiteral("IsRecurring"); // bool, read only
// Recurrence rule as the value of an iCalendar RRULE ("FREQ=WEEKLY;COUNT=10"); empty = none.
inline const QString Recurrence = QStringLiteral("Recurrence");
// Excluded instances: QVariantList of local QDateTime (the instance's start).
inline const QString RecurrenceExceptions = QStringLiteral("RecurrenceExceptions");
// A detached occurrence (see IPimItem::isDetachedOccurrence), read only: the oid of its
// series (int), and the start of the occurrence it replaces (local QDateTime); invalid
// QVariants for every other item.
inline const QString SeriesOid = QStringLiteral("SeriesOid");
inline const QString OccurrenceStart = QStringLiteral("OccurrenceStart");

// Tasks (Subject, Sensitivity, Categories, Body, ReminderSet, Recurrence, IsRecurring as above)
inline const QString StartDate = QStringLiteral("StartDate");
inline const QString DueDate = QStringLiteral("DueDate"); // NoDate when the task has none
inline const QString DateCompleted = QStringLiteral("DateCompleted");
inline const QString Complete = QStringLiteral("Complete");     // bool
inline const QString Importance = QStringLiteral("Importance"); // 0 low, 1 normal, 2 high
inline const QString ReminderTime = QStringLiteral("ReminderTime");

// Contacts
inline const QString FirstName = QStringLiteral("FirstName");
inline const QString MiddleName = QStringLiteral("MiddleName");
inline const QString LastName = QStringLiteral("LastName");
inline const QString Title = QStringLiteral("Title");
inline const QString Suffix = QStringLiteral("Suffix");
inline const QString FileAs = QStringLiteral("FileAs");
inline const QString CompanyName = QStringLiteral("CompanyName");
inline const QString Department = QStringLiteral("Department");
inline const QString JobTitle = QStringLiteral("JobTitle");
inline const QString OfficeLocation = QStringLiteral("OfficeLocation");
inline const QString BusinessTelephoneNumber = QStringLiteral("BusinessTelephoneNumber");
inline const QString Business2TelephoneNumber = QStringLiteral("Business2TelephoneNumber");
inline const QString HomeTelephoneNumber = QStringLiteral("HomeTelephoneNumber");
inline const QString Home2TelephoneNumber = QStringLiteral("Home2TelephoneNumber");
inline const QString MobileTelephoneNumber = QStringLiteral("MobileTelephoneNumber");
inline const QString PagerNumber = QStringLiteral("PagerNumber");
inline const QString CarTelephoneNumber = QStringLiteral("CarTelephoneNumber");
inline const QString BusinessFaxNumber = QStringLiteral("BusinessFaxNumber");
inline const QString HomeFaxNumber = QStringLiteral("HomeFaxNumber");
inline const QString RadioTelephoneNumber = QStringLiteral("RadioTelephoneNumber");
inline const QString AssistantTelephoneNumber = QStringLiteral("AssistantTelephoneNumber");
inline const QString Email1Address = QStringLiteral("Email1Address");
inline const QString Email2Address = QStringLiteral("Email2Address");
inline const QString Email3Address = QStringLiteral("Email3Address");
inline const QString WebPage = QStringLiteral("WebPage");
inline const QString HomeAddressStreet = QStringLiteral("HomeAddressStreet");
inline const QString HomeAddressCity = QStringLiteral("HomeAddressCity");
inline const QString HomeAddressState = QStringLiteral("HomeAddressState");
inline const QString HomeAddressPostalCode = QStringLiteral("HomeAddressPostalCode");
inline const QString HomeAddressCountry = QStringLiteral("HomeAddressCountry");
inline const QString BusinessAddressStreet = QStringLiteral("BusinessAddressStreet");
inline const QString BusinessAddressCity = QStringLiteral("BusinessAddressCity");
inline const QString BusinessAddressState = QStringLiteral("BusinessAddressState");
inline const QString BusinessAddressPostalCode = QStringLiteral("BusinessAddressPostalCode");
inline const QString BusinessAddressCountry = QStringLiteral("BusinessAddressCountry");
inline const QString OtherAddressStreet = QStringLiteral("OtherAddressStreet");
inline const QString OtherAddressCity = QStringLiteral("OtherAddressCity");
inline const QString OtherAddressState = QStringLiteral("OtherAddressState");
inline const QString OtherAddressPostalCode = QStringLiteral("OtherAddressPostalCode");
inline const QString OtherAddressCountry = QStringLiteral("OtherAddressCountry");
inline const QString Birthday = QStringLiteral("Birthday");       // local QDateTime or invalid
inline const QString Anniversary = QStringLiteral("Anniversary"); // local QDateTime or invalid
inline const QString Spouse = QStringLiteral("Spouse");
inline const QString Children = QStringLiteral("Children");
inline const QString AssistantName = QStringLiteral("AssistantName");

// The store's value for "no date" (tasks without due date): 4501-01-01 00:00.
inline const QDate NoDate{4501, 1, 1};
} // namespace PimProp

// Record-database identifiers (IRecordDatabase::databaseId and notifications).
namespace StoreDbId {
constexpr std::uint32_t Appointments = 0x00010001;
constexpr std::uint32_t Tasks = 0x00010002;
constexpr std::uint32_t Contacts = 0x00010003;
constexpr std::uint32_t Categories = 0x00010004;
} // namespace StoreDbId

// Property tags of "Appointments Database".
namespace ApptTag {
constexpr PropTag Subject = 0x0037001F;
constexpr PropTag Location = 0x4208001F;
constexpr PropTag Start = 0x420D0040;            // UTC
constexpr PropTag Duration = 0x42130003;         // minutes
constexpr PropTag ReminderSet = 0x45030002;
constexpr PropTag ReminderMinutes = 0x45010003;
constexpr PropTag BusyStatus = 0x000F0002;
constexpr PropTag Sensitivity = 0x00040002;
constexpr PropTag Categories = 0x00160041;       // bit set over category numbers
constexpr PropTag Recurrence = 0x40150041;       // the rule text (UTF-8); absent when none
constexpr PropTag AllDay = 0x42150003;           // 1 all-day, 2 not
constexpr PropTag Note = 0x00170041;             // UTF-8 text; absent when empty
} // namespace ApptTag

// Property tags of "Tasks Database".
namespace TaskTag {
constexpr PropTag Subject = 0x0037001F;
constexpr PropTag Complete = 0x410F0002;
constexpr PropTag StartDate = 0x41040040;
constexpr PropTag DateCompleted = 0x410F0040;
constexpr PropTag DueDate = 0x41050040;          // 4501-01-01 00:00 when none
constexpr PropTag Priority = 0x00260003;         // 1 high, 2 normal, 3 low (0 read as normal)
constexpr PropTag ReminderSet = 0x45030002;
constexpr PropTag ReminderTime = 0x45020040;
constexpr PropTag Sensitivity = 0x00040002;
constexpr PropTag Categories = 0x00160041;
constexpr PropTag Recurrence = 0x41160041;
constexpr PropTag Note = 0x00170041;
} // namespace TaskTag

// Property tags of "Contacts Database" (text unless said otherwise).
namespace ContactTag {
constexpr PropTag FirstName = 0x3A06001F;
constexpr PropTag LastName = 0x3A11001F;
constexpr PropTag CompanyName = 0x3A16001F;
constexpr PropTag BusinessTelephoneNumber = 0x3A08001F;
constexpr PropTag HomeTelephoneNumber = 0x3A09001F;
constexpr PropTag MobileTelephoneNumber = 0x3A1C001F;
constexpr PropTag Email1Address = 0x4083001F;
constexpr PropTag PagerNumber = 0x4009001F;
constexpr PropTag WebPage = 0x4008001F;
constexpr PropTag FileAs = 0x4013001F;
constexpr PropTag Categories = 0x00160041;
constexpr PropTag Birthday = 0x40010040;         // wall-clock date tagged UTC
constexpr PropTag Anniversary = 0x40030040;      // wall-clock date tagged UTC
constexpr PropTag Note = 0x00170041;
constexpr PropTag MiddleName = 0x4020001F;
constexpr PropTag Title = 0x4021001F;
constexpr PropTag Suffix = 0x4022001F;
constexpr PropTag Department = 0x4023001F;
constexpr PropTag JobTitle = 0x4024001F;
constexpr PropTag OfficeLocation = 0x4025001F;
constexpr PropTag Business2TelephoneNumber = 0x4026001F;
constexpr PropTag Home2TelephoneNumber = 0x4027001F;
constexpr PropTag CarTelephoneNumber = 0x4028001F;
constexpr PropTag BusinessFaxNumber = 0x4029001F;
constexpr PropTag HomeFaxNumber = 0x402A001F;
constexpr PropTag RadioTelephoneNumber = 0x402B001F;
constexpr PropTag AssistantTelephoneNumber = 0x402C001F;
constexpr PropTag Email2Address = 0x402D001F;
constexpr PropTag Email3Address = 0x402E001F;
constexpr PropTag HomeAddressStreet = 0x4030001F;
constexpr PropTag HomeAddressCity = 0x4031001F;
constexpr PropTag HomeAddressState = 0x4032001F;
constexpr PropTag HomeAddressPostalCode = 0x4033001F;
constexpr PropTag HomeAddressCountry = 0x4034001F;
constexpr PropTag BusinessAddressStreet = 0x4035001F;
constexpr PropTag BusinessAddressCity = 0x4036001F;
constexpr PropTag BusinessAddressState = 0x4037001F;
constexpr PropTag BusinessAddressPostalCode = 0x4038001F;
constexpr PropTag BusinessAddressCountry = 0x4039001F;
constexpr PropTag OtherAddressStreet = 0x403A001F;
constexpr PropTag OtherAddressCity = 0x403B001F;
constexpr PropTag OtherAddressState = 0x403C001F;
constexpr PropTag OtherAddressPostalCode = 0x403D001F;
constexpr PropTag OtherAddressCountry = 0x403E001F;
constexpr PropTag Spouse = 0x4040001F;
constexpr PropTag Children = 0x4041001F;
constexpr PropTag AssistantName = 0x4042001F;
} // namespace ContactTag

// Property tags of "\Categories Database".
namespace CategoryTag {
constexpr PropTag Name = 0x4001001F;
constexpr PropTag Number = 0x40020002; // bit index in the items' category bit sets
} // namespace CategoryTag
