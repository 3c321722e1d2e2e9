// The demo sample (see demodata.h).
#include "demodata.h"

#include "platform/store/pimprops.h"

#include <QDateTime>

namespace {
using Props = QList<std::pair<QString, QVariant>>;

// Sets the properties in list order and stops at the first one the item rejects, returning false
// with the item unsaved; otherwise the result is that of save.
bool add(IPimApplication &app, ItemKind kind, const Props &props)
{
    auto item = app.createItem(kind);
    for (const auto &[name, value] : props)
        if (!item->setProperty(name, value))
            return false;
    return item->save();
}

// Builds a local time on the given day; minutes default to zero.
QDateTime at(const QDate &day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute), Qt::LocalTime);
}
} // namespace

// Adds twelve appointments, eight tasks and six contacts, in that order, placed relative to today;
// each kind's count grows only after a successful add. On the first failure it returns ok false
// with every count zero, and items already saved are not removed here.
CDemoData::Counts CDemoData::fill(IPimApplication &app, const QDate &today)
{
    namespace P = PimProp;
    Counts c;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so this steps back to the week's Monday: a
    // Thursday moves back 3 days, a Sunday 6.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    // Durations are minutes, so the trade fair's 2 * 1440 spans two days and the night flight at
    // 22:30 for 240 minutes ends at 02:30 the next day; recurrences are RRULE strings, and the
    // stand-up series starts on the Monday two weeks back.
    const QList<Props> appointments{
        {{P::Subject, "Team stand-up"}, {P::Location, "Room 4"}, {P::Start, at(monday.addDays(-14), 9)},
         {P::Duration, 15}, {P::Recurrence, "FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=24"}, {P::Categories, "Business"}},
        {{P::Subject, "Gym"}, {P::Start, at(today, 18, 30)}, {P::Duration, 60},
         {P::Recurrence, "FREQ=DAILY;INTERVAL=2;COUNT=10"}, {P::Categories, "Personal, Sport"}, {P::BusyStatus, 1}},
        {{P::Subject, "Monthly report"}, {P::Start, at(today.addDays(-20), 14)}, {P::Duration, 90},
         {P::Recurrence, "FREQ=MONTHLY;COUNT=6"}, {P::Categories, "Business"}, {P::ReminderSet, true},
         {P::ReminderMinutesBeforeStart, 30}},
        {{P::Subject, "Trade fair"}, {P::Location, "Exhibition centre"}, {P::Start, at(today.addDays(9), 0)},
         {P::Duration, 2 * 1440}, {P::AllDayEvent, true}, {P::Categories, "Business, Travel"}},
        {{P::Subject, "Public holiday"}, {P::Start, at(today.addDays(16), 0)}, {P::Duration, 1440},
         {P::AllDayEvent, true}, {P::BusyStatus, 3}, {P::Categories, "Holiday"}},
        {{P::Subject, "Doctor"}, {P::Location, "Health centre"}, {P::Start, at(today.addDays(3), 8, 15)},
         {P::Duration, 30}, {P::Sensitivity, 2}, {P::Categories, "Health"}, {P::ReminderSet, true},
         {P::ReminderMinutesBeforeStart, 60}, {P::Body, "Bring the insurance card."}},
        {{P::Subject, "Night flight to Lisbon"}, {P::Location, "Airport"}, {P::Start, at(today.addDays(5), 22, 30)},
         {P::Duration, 240}, {P::Categories, "Travel"}, {P::BusyStatus, 3}},
        {{P::Subject, "Lunch with Clara"}, {P::Location, "Café Central"}, {P::Start, at(today.addDays(1), 12, 30)},
         {P::Duration, 75}, {P::Categories, "Personal"}},
        {{P::Subject, "Budget review"}, {P::Location, "Room 2"}, {P::Start, at(today.addDays(-3), 10)},
         {P::Duration, 120}, {P::Categories, "Business, Finance"}, {P::Body, "Q3 figures, travel costs."}},
        {{P::Subject, "Parents' evening"}, {P::Location, "School"}, {P::Start, at(today.addDays(12), 19)},
         {P::Duration, 90}, {P::Categories, "Family"}},
        {{P::Subject, "Release party"}, {P::Start, at(today.addDays(-8), 20)}, {P::Duration, 300},
         {P::Categories, "Business"}},
        {{P::Subject, "Call the plumber"}, {P::Start, at(today, 8)}, {P::Duration, 15}, {P::BusyStatus, 0}},
    };
    // A failure in a later list still returns zero counts although these appointments were saved;
    // the demo command rolls the whole batch back in that case.
    for (const Props &p : appointments) {
        if (!add(app, ItemKind::Appointment, p))
            return {false, 0, 0, 0};
        ++c.appointments;
    }
    // Due dates fall at midnight; two tasks have none, and the completed one was finished at 17:00
    // the day before it was due.
    const QList<Props> tasks{
        {{P::Subject, "File the tax return"}, {P::DueDate, at(today.addDays(10), 0)}, {P::Importance, 2},
         {P::Categories, "Finance"}},
        {{P::Subject, "Book hotel for the trade fair"}, {P::DueDate, at(today.addDays(2), 0)}, {P::Importance, 2},
         {P::Categories, "Business, Travel"}, {P::ReminderSet, true}},
        {{P::Subject, "Renew passport"}, {P::DueDate, at(today.addDays(-2), 0)}, {P::Importance, 1},
         {P::Categories, "Personal"}},
        {{P::Subject, "Order printer paper"}, {P::Importance, 0}, {P::Categories, "Errand"}},
        {{P::Subject, "Send slides to Ben"}, {P::DueDate, at(today.addDays(-5), 0)}, {P::Complete, true},
         {P::DateCompleted, at(today.addDays(-6), 17)}, {P::Categories, "Business"}},
        {{P::Subject, "Water the plants"}, {P::DueDate, at(today, 0)}, {P::Recurrence, "FREQ=WEEKLY;COUNT=8"},
         {P::Categories, "Personal"}},
        {{P::Subject, "Birthday present for Eva"}, {P::DueDate, at(today.addDays(20), 0)}, {P::Sensitivity, 2},
         {P::Categories, "Family"}},
        {{P::Subject, "Read the migration notes"}, {P::Importance, 1}, {P::Body, "Chapter 3 first."}},
    };
    for (const Props &p : tasks) {
        if (!add(app, ItemKind::Task, p))
            return {false, 0, 0, 0};
        ++c.tasks;
    }
    // Birthdays and anniversaries use today's month with the day pushed ahead by four or one and
    // capped at 28 so it exists in every month: on 10 March Clara's is 1985-03-14, on 30 May
    // 1985-05-28. Eva's falls on the leap day 1992-02-29, Mei's company differs from Hugo's only
    // in case, and Northwind has only a company.
    const QList<Props> contacts{
        {{P::FirstName, "Clara"}, {P::LastName, "Becker"}, {P::FileAs, "Becker, Clara"}, {P::CompanyName, "Globex"},
         {P::JobTitle, "Engineer"}, {P::BusinessTelephoneNumber, "+49 30 555 0101"},
         {P::MobileTelephoneNumber, "+49 170 555 0102"}, {P::Email1Address, "clara.becker@globex.example.com"},
         {P::Birthday, at(QDate(1985, today.month(), qMin(today.day() + 4, 28)), 0)}, {P::Categories, "Business"},
         {P::BusinessAddressStreet, "12 Main Street"}, {P::BusinessAddressCity, "Berlin"},
         {P::BusinessAddressCountry, "Germany"}},
        {{P::FirstName, "Ben"}, {P::LastName, "Adams"}, {P::FileAs, "Adams, Ben"}, {P::CompanyName, "Initech"},
         {P::HomeTelephoneNumber, "+1 555 0199"}, {P::Email1Address, "ben@initech.example.com"},
         {P::WebPage, "http://initech.example.com"}, {P::Spouse, "Anna"}, {P::Children, "Tim, Lea"},
         {P::Anniversary, at(QDate(2010, today.month(), qMin(today.day() + 1, 28)), 0)}, {P::Categories, "Personal"}},
        {{P::FirstName, "Eva"}, {P::LastName, "Müller"}, {P::FileAs, "Müller, Eva"},
         {P::MobileTelephoneNumber, "+49 171 555 0300"}, {P::Birthday, at(QDate(1992, 2, 29), 0)},
         {P::HomeAddressStreet, "Gartenweg 3"}, {P::HomeAddressCity, "Hamburg"}, {P::Categories, "Family"}},
        {{P::FirstName, "Hugo"}, {P::LastName, "Varga"}, {P::FileAs, "Varga, Hugo"}, {P::CompanyName, "Acme Corp"},
         {P::JobTitle, "Director"}, {P::BusinessTelephoneNumber, "+36 1 555 0400"},
         {P::BusinessFaxNumber, "+36 1 555 0401"}, {P::AssistantName, "Rosa Quinn"},
         {P::AssistantTelephoneNumber, "+36 1 555 0402"}, {P::Categories, "Business"}},
        {{P::FirstName, "Mei"}, {P::LastName, "Tanaka"}, {P::FileAs, "Tanaka, Mei"}, {P::CompanyName, "acme corp"},
         {P::PagerNumber, "555 0500"}, {P::Email1Address, "mei@acme.example.com"},
         {P::Email2Address, "mei.tanaka@example.org"}, {P::OtherAddressCity, "Osaka"},
         {P::OtherAddressCountry, "Japan"}},
        {{P::CompanyName, "Northwind"}, {P::FileAs, "Northwind"}, {P::BusinessTelephoneNumber, "+44 20 555 0600"},
         {P::WebPage, "http://northwind.example.com"}},
    };
    for (const Props &p : contacts) {
        if (!add(app, ItemKind::Contact, p))
            return {false, 0, 0, 0};
        ++c.contacts;
    }
    // Reaching here, ok keeps its default of true.
    return c;
}
