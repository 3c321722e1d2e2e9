// Exchange files: iCalendar/vCard round trips, faults reported with their line and nothing
// stored from a faulty file, and infrared beaming and receiving through the folders.
#include "storefixture.h"

#include "platform/exchange/icalendarformat.h"
#include "platform/exchange/vcalendarwriter.h"
#include "platform/exchange/vcardformat.h"
#include "platform/sqlite/storeexchange.h"

#include <QDir>
#include <QFile>

namespace {
// Ends every line, the last one included, with CRLF, the line break these formats use, so a parser
// never meets an unterminated final line.
QByteArray lines(const QStringList &l) { return l.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"; }

// Counts the items in the application's default folder with this number.
int countItems(IPimApplication &app, int folder)
{
    return app.defaultFolder(folder)->items()->count();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders first. A failed open returns from this helper only, so the
    // test goes on with the file absent and fails at its own checks.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST_F(StoreTest, CalendarItemsSurviveWritingAndReadingBack)
{
    auto appt = app->createItem(ItemKind::Appointment);
    // The semicolon, comma and line break must be escaped on writing and restored on reading,
    // since the subject is compared exactly after the round trip.
    appt->setProperty(PimProp::Subject, QStringLiteral("Yoga; with, commas\nand a line"));
    appt->setProperty(PimProp::Start, local(2026, 3, 20, 18, 30));
    appt->setProperty(PimProp::Duration, 75);
    appt->setProperty(PimProp::Recurrence, QStringLiteral("FREQ=WEEKLY;COUNT=6"));
    // A single exception date, which must come back as the first element of a list.
    appt->setProperty(PimProp::RecurrenceExceptions, QVariantList{local(2026, 4, 3, 18, 30)});
    appt->setProperty(PimProp::Categories, QStringLiteral("Sport, Personal"));
    appt->setProperty(PimProp::Sensitivity, 2);
    appt->setProperty(PimProp::ReminderSet, true);
    appt->setProperty(PimProp::ReminderMinutesBeforeStart, 20);
    ASSERT_TRUE(appt->save());
    auto task = app->createItem(ItemKind::Task);
    task->setProperty(PimProp::Subject, QStringLiteral("Pay rent"));
    task->setProperty(PimProp::DueDate, local(2026, 4, 1, 9));
    task->setProperty(PimProp::Importance, 2);
    task->setProperty(PimProp::Complete, true);
    ASSERT_TRUE(task->save());

    // Both versions are written and read back alike.
    using Writer = QByteArray (*)(const QList<CExchangeItem> &, const QDateTime &);
    // Both writers take the same items and a fixed UTC stamp. Each output must carry its own
    // version line, and CICalendarFormat::read reads either one.
    const std::pair<const char *, Writer> writers[] = {{"VERSION:2.0", &CICalendarFormat::write},
                                                       {"VERSION:1.0", &CVCalendarWriter::write}};
    for (const auto &[version, write] : writers) {
    SCOPED_TRACE(version);
    // Items come back in the order written: the appointment first, the task second.
    const QByteArray text = write({CStoreExchange::toExchange(*appt), CStoreExchange::toExchange(*task)},
                                  QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(text.contains(version));
    const CExchangeResult back = CICalendarFormat::read(text);
    // On failure the reader's message, the line it names and the whole written text are printed.
    ASSERT_TRUE(back.ok) << back.message.toStdString() << " line " << back.line << "\n" << text.toStdString();
    ASSERT_EQ(back.items.size(), 2);
    const QVariantMap &a = back.items[0].properties;
    EXPECT_EQ(a.value(PimProp::Subject).toString(), appt->property(PimProp::Subject).toString());
    EXPECT_EQ(a.value(PimProp::Start).toDateTime(), local(2026, 3, 20, 18, 30));
    EXPECT_EQ(a.value(PimProp::Duration).toInt(), 75);
    EXPECT_EQ(a.value(PimProp::Recurrence).toString(), QStringLiteral("FREQ=WEEKLY;COUNT=6"));
    EXPECT_EQ(a.value(PimProp::RecurrenceExceptions).toList().value(0).toDateTime(), local(2026, 4, 3, 18, 30));
    EXPECT_EQ(a.value(PimProp::Categories).toString(), QStringLiteral("Sport, Personal"));
    EXPECT_EQ(a.value(PimProp::Sensitivity).toInt(), 2);
    EXPECT_EQ(a.value(PimProp::ReminderMinutesBeforeStart).toInt(), 20);
    const QVariantMap &t = back.items[1].properties;
    EXPECT_EQ(t.value(PimProp::DueDate).toDateTime(), local(2026, 4, 1, 9));
    EXPECT_EQ(t.value(PimProp::Importance).toInt(), 2);
    EXPECT_TRUE(t.value(PimProp::Complete).toBool());
    }
}

// vCalendar 1.0 says recurrence in its own grammar and has no all-day form: what it carries
// must read back as the iCalendar 2.0 form of the same item does.
TEST_F(StoreTest, VCalendarCarriesWhatICalendarCarries)
{
    // Each case is a recurrence rule, whether the item is all day, and a busy status value.
    struct Case { const char *rule; bool allDay; int busy; };
    // The rules cover an interval, a weekday list, the nth and the last weekday of a month, a day
    // of the month, and a yearly rule with UNTIL and a month. Two cases have no rule at all, one
    // all day and one timed.
    const Case cases[] = {{"FREQ=DAILY;INTERVAL=2;COUNT=10", false, 2}, {"FREQ=WEEKLY;BYDAY=MO,WE", false, 0},
                          {"FREQ=MONTHLY;COUNT=5;BYDAY=2TU", false, 2}, {"FREQ=MONTHLY;BYDAY=-1FR", false, 2},
                          {"FREQ=MONTHLY;BYMONTHDAY=15", true, 2},       {"FREQ=YEARLY;UNTIL=20301231T235959;BYMONTH=6", false, 0},
                          {"", true, 2},                                 {"", false, 0}};
    const QDateTime stamp(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.rule) + (c.allDay ? " all day" : ""));
        CExchangeItem item;
        // All-day items start at midnight and last 2 * 1440 = 2880 minutes, two whole days; timed
        // items run 50 minutes from 9:15.
        item.properties = {{PimProp::Subject, QStringLiteral("Item")},
                           {PimProp::Start, c.allDay ? local(2026, 6, 12, 0) : local(2026, 6, 12, 9, 15)},
                           {PimProp::Duration, c.allDay ? 2 * 1440 : 50},
                           {PimProp::AllDayEvent, c.allDay},
                           {PimProp::BusyStatus, c.busy},
                           {PimProp::Recurrence, QString::fromLatin1(c.rule)}};
        // Only non-empty rules are checked: basicRule must give a non-empty 1.0 form for each, so
        // every rule here has a 1.0 wording.
        if (*c.rule) {
            EXPECT_FALSE(CVCalendarWriter::basicRule(c.rule).isEmpty()) << "said in the 1.0 grammar";
        }
        // The same item goes through the 2.0 writer and the 1.0 writer, and both texts go through
        // the one reader.
        const CExchangeResult v2 = CICalendarFormat::read(CICalendarFormat::write({item}, stamp));
        const QByteArray text1 = CVCalendarWriter::write({item}, stamp);
        const CExchangeResult v1 = CICalendarFormat::read(text1);
        ASSERT_TRUE(v1.ok && v2.ok) << v1.message.toStdString() << "\n" << text1.toStdString();
        ASSERT_EQ(v1.items.size(), 1);
        ASSERT_EQ(v2.items.size(), 1);
        // Properties are compared as strings, so values that read back with another type but the
        // same text still count as equal.
        for (const QString &name : {PimProp::Start, PimProp::Duration, PimProp::AllDayEvent, PimProp::BusyStatus,
                                    PimProp::Recurrence}) {
            EXPECT_EQ(v1.items[0].properties.value(name).toString(), v2.items[0].properties.value(name).toString())
                << name.toStdString() << "\n" << text1.toStdString();
        }
    }
}

TEST_F(StoreTest, ContactsOfEveryVCardVersionAreRead)
{
    // A vCard 2.1 with bare type words, repeated numbers and e-mail addresses, a leap-day birthday
    // and a quoted-printable note.
    QByteArray v21 = lines({"BEGIN:VCARD", "VERSION:2.1", "N:M=C3=BCller;Eva", "ORG:Globex;Sales",
                                  "TEL;WORK;VOICE:111", "TEL;WORK;VOICE:112", "TEL;HOME;FAX:113", "TEL;CELL:114",
                                  "EMAIL;INTERNET:a@x.example", "EMAIL;INTERNET:b@x.example",
                                  "ADR;HOME:;;Street 1;Town;;12345;Norway", "BDAY:19800229",
                                  "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:line one=0D=0Aline two", "END:VCARD"});
    // The replace adds quoted-printable UTF-8 parameters to the N line, which then must decode to
    // Müller. It changes v21 in place, which is why v21 is not const.
    CExchangeResult r = CVCardFormat::read(v21.replace("N:M=C3", "N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:M=C3"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    QVariantMap p = r.items.value(0).properties;
    EXPECT_EQ(p.value(PimProp::LastName).toString(), QString::fromUtf8("Müller"));
    // The second component of ORG becomes the department.
    EXPECT_EQ(p.value(PimProp::Department).toString(), QStringLiteral("Sales"));
    // The second WORK;VOICE number becomes the second business number, so repeated types fill
    // numbered slots in file order.
    EXPECT_EQ(p.value(PimProp::Business2TelephoneNumber).toString(), QStringLiteral("112"));
    EXPECT_EQ(p.value(PimProp::HomeFaxNumber).toString(), QStringLiteral("113"));
    EXPECT_EQ(p.value(PimProp::MobileTelephoneNumber).toString(), QStringLiteral("114"));
    EXPECT_EQ(p.value(PimProp::Email2Address).toString(), QStringLiteral("b@x.example"));
    EXPECT_EQ(p.value(PimProp::HomeAddressCountry).toString(), QStringLiteral("Norway"));
    // BDAY on 29 February reads as local midnight of that day.
    EXPECT_EQ(p.value(PimProp::Birthday).toDateTime(), local(1980, 2, 29));
    // The encoded =0D=0A in the note decodes to a CRLF inside the body.
    EXPECT_EQ(p.value(PimProp::Body).toString(), QStringLiteral("line one\r\nline two"));

    // A vCard 4.0 with an ISO date, RELATED entries for a spouse and two children, and no line
    // saying how to file the contact.
    const QByteArray v40 = lines({"BEGIN:VCARD", "VERSION:4.0", "N:Adams;Ben;;;", "ANNIVERSARY:2010-06-12",
                                  "RELATED;TYPE=spouse;VALUE=text:Anna", "RELATED;TYPE=child;VALUE=text:Tim",
                                  "RELATED;TYPE=child;VALUE=text:Lea", "END:VCARD"});
    r = CVCardFormat::read(v40);
    ASSERT_TRUE(r.ok);
    p = r.items.value(0).properties;
    EXPECT_EQ(p.value(PimProp::Anniversary).toDateTime(), local(2010, 6, 12));
    EXPECT_EQ(p.value(PimProp::Spouse).toString(), QStringLiteral("Anna"));
    // Children are joined with a comma and a space in file order. FileAs is built from the N line
    // as last name, comma, first name.
    EXPECT_EQ(p.value(PimProp::Children).toString(), QStringLiteral("Tim, Lea"));
    EXPECT_EQ(p.value(PimProp::FileAs).toString(), QStringLiteral("Adams, Ben"));

    // What the store writes it reads back whole.
    auto c = app->createItem(ItemKind::Contact);
    // The contact is never saved: toExchange works on the item as set here.
    for (const auto &[name, value] : {std::pair{PimProp::FirstName, "Hugo"}, {PimProp::AssistantName, "Rosa"},
                                      {PimProp::AssistantTelephoneNumber, "555"}, {PimProp::OtherAddressCity, "Osaka"},
                                      {PimProp::WebPage, "http://x.example"}, {PimProp::Email1Address, "c@x.example"}})
        c->setProperty(name, QString::fromUtf8(value));
    // The text written by the vCard writer is read straight back.
    const CExchangeResult round = CVCardFormat::read(CVCardFormat::write({CStoreExchange::toExchange(*c)}));
    ASSERT_TRUE(round.ok);
    for (const QString &name : {PimProp::FirstName, PimProp::AssistantName, PimProp::AssistantTelephoneNumber,
                                PimProp::OtherAddressCity, PimProp::WebPage, PimProp::Email1Address})
        EXPECT_EQ(round.items.value(0).properties.value(name).toString(), c->property(name).toString()) << name.toStdString();
}

TEST_F(StoreTest, FaultyFilesNameTheirLineAndStoreNothing)
{
    // Each case gives a file name, its lines, and the line the error must name.
    struct Case
    {
        const char *file;
        QStringList text;
        int line;
    };
    const QList<Case> cases{
        {"a.ics", {"BEGIN:VCALENDAR", "BEGIN:VEVENT", "DTSTART:20260301T100000", "SUMMARY:fine", "END:VEVENT",
                   "BEGIN:VEVENT", "DTSTART:20260302T100000", "RRULE:FREQ=SOMETIMES", "END:VEVENT", "END:VCALENDAR"},
         8},
        {"b.ics", {"BEGIN:VCALENDAR", "BEGIN:VEVENT", "DTSTART:20260301T100000", "END:VEVENT", "BEGIN:VTODO",
                   "DUE:20261301", "END:VTODO", "END:VCALENDAR"},
         6},
        {"c.ics", {"BEGIN:VCALENDAR", "BEGIN:VEVENT", "DTSTART:20260301T100000", "END:VEVENT"}, 1},
        {"d.ics", {"BEGIN:VCALENDAR", "BEGIN:VEVENT", "no colon here", "END:VEVENT", "END:VCALENDAR"}, 3},
        {"e.vcf", {"BEGIN:VCARD", "N:A;B", "END:VCARD", "BEGIN:VCARD", "N:C;D", "BDAY:last spring", "END:VCARD"}, 6},
        {"f.vcf", {"BEGIN:VCARD", "N:A;B", "BEGIN:VCARD"}, 3},
    };
    CStoreExchange exchange(store->connection());
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        writeFile(path, lines(c.text));
        const CStoreExchange::Result r = exchange.importFile(path);
        EXPECT_EQ(r.status, CStoreExchange::Status::BadInput) << c.file;
        // The message must begin with the path, the line number and a colon and space, for example
        // the path followed by :8: for a.ics.
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("%1:%2: ").arg(path).arg(c.line))) << r.message.toStdString();
    }
    // Even the valid items before each fault are absent, so a faulty file is rejected whole.
    EXPECT_EQ(countItems(*app, StoreFolder::Calendar), 0);
    EXPECT_EQ(countItems(*app, 13), 0);
    EXPECT_EQ(countItems(*app, 10), 0);
    // No category entries were created either.
    EXPECT_TRUE(store->connection()->categories().isEmpty());
}

TEST_F(StoreTest, InfraredBeamsIntoTheOutboxAndReceivesFromTheInbox)
{
    const ObjectId id = addAppt(QStringLiteral("Beamed"), local(2026, 6, 1, 10), 45);
    auto folder = app->defaultFolder(StoreFolder::Infrared);
    auto item = app->itemFromOid(id);
    // Adding the saved appointment to the infrared folder and sending writes exactly one .vcs file
    // into the out folder under the test directory.
    ASSERT_TRUE(folder->addItem(*item, ItemKind::Appointment));
    ASSERT_TRUE(folder->send());
    const QDir out(dir.filePath(QStringLiteral("out")));
    const QStringList sent = out.entryList({QStringLiteral("*.vcs")}, QDir::Files);
    ASSERT_EQ(sent.size(), 1);

    // The beamed file, a contact and a broken file arrive in the inbox.
    const QString in = dir.filePath(QStringLiteral("in"));
    // The inbox gets the beamed file copied back, a vCard 3.0 contact, and a calendar cut off
    // right after BEGIN:VEVENT.
    QDir().mkpath(in);
    ASSERT_TRUE(QFile::copy(out.filePath(sent.first()), in + QStringLiteral("/one.vcs")));
    writeFile(in + QStringLiteral("/two.vcf"), lines({"BEGIN:VCARD", "VERSION:3.0", "N:Doe;Jo", "END:VCARD"}));
    writeFile(in + QStringLiteral("/three.ics"), lines({"BEGIN:VCALENDAR", "BEGIN:VEVENT"}));
    // One broken file makes the whole receive report not ok, yet the other files are still taken
    // in.
    EXPECT_FALSE(app->receiveInfrared().ok); // the broken file is reported ...
    // Two calendar items: the appointment beamed out and the copy received from one.vcs.
    EXPECT_EQ(countItems(*app, StoreFolder::Calendar), 2); // ... the others arrive
    EXPECT_EQ(countItems(*app, 10), 1);
    // Every inbox file is moved out: the two good ones to received, and the broken one to rejected
    // with a reason file beside it.
    EXPECT_TRUE(QDir(in).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("received"))).entryList(QDir::Files).size(), 2);
    const QDir rejected(dir.filePath(QStringLiteral("rejected")));
    EXPECT_EQ(rejected.entryList(QDir::Files), (QStringList{"three.ics", "three.ics.reason.txt"}));
    QFile reason(rejected.filePath(QStringLiteral("three.ics.reason.txt")));
    ASSERT_TRUE(reason.open(QIODevice::ReadOnly));
    EXPECT_TRUE(reason.readAll().contains("three.ics:2: BEGIN:VEVENT is never closed"));
}

// Every field a contact card shows, as a vCard 3.0 and a 4.0 file: whatever the first read takes
// from the file survives import into the store, export, and a second read.
TEST_F(StoreTest, ContactCardFieldsRoundTripThroughTheStore)
{
    // Lines both versions share: a structured name, an organisation, nine numbers, three e-mail
    // addresses, three addresses, a web page, a note and categories.
    const std::vector<const char *> common = {
        "N:Becker;Clara;Maria;;", "ORG:Globex;Research", "TITLE:Chemist",
        "TEL;TYPE=WORK,VOICE:+49 30 1", "TEL;TYPE=WORK,VOICE:+49 30 2", "TEL;TYPE=HOME,VOICE:+49 30 3",
        "TEL;TYPE=HOME,VOICE:+49 30 4", "TEL;TYPE=CELL:+49 170 5", "TEL;TYPE=CAR:+49 170 6",
        "TEL;TYPE=PAGER:+49 170 7", "TEL;TYPE=WORK,FAX:+49 30 8", "TEL;TYPE=HOME,FAX:+49 30 9",
        "EMAIL;TYPE=INTERNET:a@x.example", "EMAIL;TYPE=INTERNET:b@x.example", "EMAIL;TYPE=INTERNET:c@x.example",
        "ADR;TYPE=WORK:;;Work Street 1;Berlin;BE;10115;Germany",
        "ADR;TYPE=HOME:;;Home Street 2;Potsdam;BB;14467;Germany",
        "ADR:;;Other Street 3;Osaka;;530-0001;Japan", "URL:https://clara.example",
        "NOTE:Prefers mornings", "CATEGORIES:Work,Family"};
    // Each version writes birthday, anniversary, spouse and children its own way: 3.0 with
    // extended dates and X- properties, 4.0 with basic dates and RELATED entries. The checks below
    // need both to read the same.
    const struct { const char *version; std::vector<const char *> own; } versions[] = {
        {"VERSION:3.0", {"BDAY:1984-02-29", "X-ANNIVERSARY:2010-06-12", "X-SPOUSE:Anna", "X-CHILDREN:Tim, Lea"}},
        {"VERSION:4.0", {"BDAY:19840229", "ANNIVERSARY:20100612", "RELATED;TYPE=spouse;VALUE=text:Anna",
                         "RELATED;TYPE=child;VALUE=text:Tim", "RELATED;TYPE=child;VALUE=text:Lea"}},
    };
    // The store keeps what each pass imports, so the second pass runs with the first pass's
    // contact already stored.
    for (const auto &v : versions) {
        SCOPED_TRACE(v.version);
        std::vector<const char *> text = {"BEGIN:VCARD", v.version};
        text.insert(text.end(), common.begin(), common.end());
        text.insert(text.end(), v.own.begin(), v.own.end());
        text.push_back("END:VCARD");
        QByteArray file;
        for (const char *line : text)
            file += QByteArray(line) + "\r\n";
        const CExchangeResult first = CVCardFormat::read(file);
        ASSERT_TRUE(first.ok) << first.message.toStdString();
        const QVariantMap read = first.items.value(0).properties;
        EXPECT_EQ(read.value(PimProp::Spouse).toString(), QStringLiteral("Anna"));
        EXPECT_EQ(read.value(PimProp::Anniversary).toDateTime(), local(2010, 6, 12));
        EXPECT_EQ(read.value(PimProp::Birthday).toDateTime(), local(1984, 2, 29));
        EXPECT_EQ(read.value(PimProp::Children).toString(), QStringLiteral("Tim, Lea"));
        // Nine numbers, three e-mail addresses, three addresses, the web page and the note.
        for (const QString &name : {PimProp::Business2TelephoneNumber, PimProp::Home2TelephoneNumber,
                                    PimProp::CarTelephoneNumber, PimProp::PagerNumber, PimProp::HomeFaxNumber,
                                    PimProp::Email3Address, PimProp::OtherAddressCity, PimProp::HomeAddressCity,
                                    PimProp::BusinessAddressStreet, PimProp::WebPage, PimProp::Body})
            EXPECT_FALSE(read.value(name).toString().isEmpty()) << name.toStdString();

        // The same two paths serve both passes. writeFile truncates card.vcf, so each import reads
        // only this pass's card.
        const QString in = dir.filePath(QStringLiteral("card.vcf"));
        const QString out = dir.filePath(QStringLiteral("back.vcf"));
        writeFile(in, file);
        CStoreExchange exchange(store->connection());
        // Import stores the contact; export then writes the store's contacts to back.vcf with a
        // fixed stamp.
        ASSERT_EQ(exchange.importFile(in).status, CStoreExchange::Status::Done);
        ASSERT_EQ(exchange.exportFile(out, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)).status,
                  CStoreExchange::Status::Done);
        QFile exported(out);
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
        const CExchangeResult second = CVCardFormat::read(exported.readAll());
        ASSERT_TRUE(second.ok);
        ASSERT_FALSE(second.items.isEmpty());
        // The last card is taken as this pass's contact, since in the second pass the export also
        // holds the first pass's.
        const QVariantMap back = second.items.last().properties;
        // Each property the first read found must come back equal as a QVariant, type included.
        // Properties the first read did not find are not checked.
        for (auto it = read.begin(); it != read.end(); ++it)
            EXPECT_EQ(back.value(it.key()), it.value()) << it.key().toStdString();
    }
}
