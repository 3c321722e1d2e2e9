// Exchange files built to hurt: each either reads whole or is refused with its line, in
// bounded time, and nothing a reader cannot keep is silently dropped or changed.
#include "storefixture.h"

#include "platform/exchange/icalendarformat.h"
#include "platform/exchange/vcardformat.h"
#include "platform/recurrence/recurrence.h"
#include "platform/sqlite/storeexchange.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {
QByteArray calendar(const QByteArrayList &eventLines, const QByteArray &version = "2.0")
{
    return "BEGIN:VCALENDAR\r\nVERSION:" + version + "\r\nBEGIN:VEVENT\r\n" + eventLines.join("\r\n") +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Builds NAME:v0<sep>v1... from n generated values. With an empty name the result starts with a
// colon, which a caller can cut off with mid(1).
QByteArray manyValues(const QByteArray &name, int n, const std::function<QByteArray(int)> &value, char sep)
{
    QByteArrayList values;
    for (int i = 0; i < n; ++i)
        values << value(i);
    return name + ':' + values.join(sep);
}
} // namespace

TEST(HostileFiles, RefusedWithTheirLine)
{
    // 300000 components are opened and never closed.
    const QByteArray nested = [] {
        QByteArray t = "BEGIN:VCALENDAR\r\n";
        for (int i = 0; i < 300000; ++i)
            t += "BEGIN:X-A\r\n";
        return t;
    }();
    const struct
    {
        const char *what;
        QByteArray text;
        int line;
    } cases[] = {
        {"deep nesting", nested, 9},
        {"hour 24", calendar({"DTSTART:20260301T246060"}), 4},
        {"year past 3000", calendar({"DTSTART:99991230T100000"}), 4},
        {"huge duration", calendar({"DTSTART:20260301T100000", "DURATION:P99999999W"}), 5},
        {"huge reminder", calendar({"DTSTART:20260301T100000", "BEGIN:VALARM", "TRIGGER:-P99999999W", "END:VALARM"}), 6},
        {"end 2000 years later", calendar({"DTSTART:20260301T100000", "DTEND:29991231T100000"}), 3},
        {"several a minute", calendar({"DTSTART:20260301T100000", "RRULE:FREQ=SECONDLY;COUNT=5"}), 5},
        {"minutes of 31 February", calendar({"DTSTART:19000101T000000", "RRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=31;COUNT=10"}), 5},
        {"minutes of one hour a day", calendar({"DTSTART:19000101T000000", "RRULE:FREQ=MINUTELY;BYHOUR=0;COUNT=2000000000"}), 5},
        {"NUL byte", calendar({"DTSTART:20260301T100000", QByteArray("SUMMARY:a\0b", 11)}), 5},
        {"line of 10 MB", calendar({"DTSTART:20260301T100000", "SUMMARY:" + QByteArray(10 << 20, 'x')}), 5},
    };
    // Each case must fail, name its line, return no items at all, and do so within 2 s.
    for (const auto &c : cases) {
        QElapsedTimer clock;
        clock.start();
        const CExchangeResult r = CICalendarFormat::read(c.text);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.line, c.line) << c.what << ": " << r.message.toStdString();
        EXPECT_TRUE(r.items.isEmpty()) << c.what;
        EXPECT_LT(clock.elapsed(), 2000) << c.what;
    }
}

TEST(HostileFiles, EveryValueOfLongListsIsKept)
{
    // 800 daily instances start on 1 January at 09:00. The 700 EXDATE values run from 2 January
    // on, one per day at the same time.
    const QByteArray text = calendar({"DTSTART:20260101T090000", "RRULE:FREQ=DAILY;COUNT=800",
                                      manyValues("EXDATE", 700, [](int i) {
                                          return QDate(2026, 1, 2).addDays(i).toString("yyyyMMdd").toLatin1() + "T090000";
                                      }, ','),
                                      manyValues("CATEGORIES", 700, [](int i) { return "c" + QByteArray::number(i); }, ',')});
    const CExchangeResult r = CICalendarFormat::read(text);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(r.items.size(), 1);
    const QVariantMap &p = r.items[0].properties;
    EXPECT_EQ(p.value(PimProp::RecurrenceExceptions).toList().size(), 700);
    // Categories are kept as one string joined with a comma and a space, so 700 names split back
    // into 700 parts.
    EXPECT_EQ(p.value(PimProp::Categories).toString().split(", ").size(), 700);
}

TEST(HostileFiles, VCalendarOneIsReadSafelyWithItsOwnForms)
{
    // A quoted-printable value ending in a bare carriage return, and base64 without the blank
    // line after it: the library's own vCalendar reader grew or looped without end on these.
    const CExchangeResult qp = CICalendarFormat::read(
        calendar({"DTSTART:20260301T100000", "SUMMARY;ENCODING=QUOTED-PRINTABLE:abc=\r"}, "1.0"));
    EXPECT_TRUE(qp.ok) << qp.message.toStdString();
    const CExchangeResult b64 = CICalendarFormat::read(
        calendar({"DTSTART:20260301T100000", "ATTACH;ENCODING=BASE64:QUJD", "SUMMARY:after"}, "1.0"));
    ASSERT_TRUE(b64.ok) << b64.message.toStdString();
    // The summary after the base64 value is still read, so the base64 value ended at its own line.
    EXPECT_EQ(b64.items.value(0).properties.value(PimProp::Subject).toString(), QStringLiteral("after"));

    // EXDATE and CATEGORIES lists separated by ';', soft line breaks, a two-line summary.
    const CExchangeResult r = CICalendarFormat::read(
        calendar({"DTSTART:20260301T100000", "DTEND:20260301T110000", "RRULE:D1 #10",
                  "EXDATE:20260302T100000;20260303T100000", "CATEGORIES:Work;Home",
                  "SUMMARY;ENCODING=QUOTED-PRINTABLE:first=0D=0A=", "second"},
                 "1.0"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(r.items.size(), 1);
    const QVariantMap &p = r.items[0].properties;
    EXPECT_EQ(p.value(PimProp::Subject).toString(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(p.value(PimProp::Categories).toString(), QStringLiteral("Work, Home"));
    EXPECT_EQ(p.value(PimProp::RecurrenceExceptions).toList(),
              (QVariantList{local(2026, 3, 2, 10), local(2026, 3, 3, 10)}));
    EXPECT_EQ(p.value(PimProp::Duration).toInt(), 60);
}

TEST(HostileFiles, ZonesAreOnlyTheSystemsOwn)
{
    const CExchangeResult r = CICalendarFormat::read(calendar(
        {"DTSTART;TZID=../../../../etc/passwd:20260301T100000", "DTEND;TZID=America/New_York:20260301T110000"}));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.warnings.size(), 1);
    EXPECT_TRUE(r.warnings.value(0).startsWith("4: unknown time zone")) << r.warnings.value(0).toStdString();
    // The unknown zone is taken as local time (here Berlin); the known one converts.
    EXPECT_EQ(r.items.value(0).properties.value(PimProp::Start).toDateTime(), local(2026, 3, 1, 10));
    // On 1 March 2026 New York is at UTC-5 and Berlin at UTC+1. So 11:00 in New York is 17:00 in
    // Berlin, seven hours after the 10:00 start.
    EXPECT_EQ(r.items.value(0).properties.value(PimProp::Duration).toInt(), 7 * 60);
}

TEST(HostileFiles, LargeInputsReadInLinearTime)
{
    // 100000 soft breaks each add ab, and end follows, so the note must be 200000 + 3 characters
    // long.
    QByteArray softBreaks = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jo\r\nNOTE;ENCODING=QUOTED-PRINTABLE:";
    for (int i = 0; i < 100000; ++i)
        softBreaks += "ab=\r\n";
    softBreaks += "end\r\nEND:VCARD\r\n";
    // 100000 X-CHILDREN lines are joined with commas (99999 of them), and the 20000 categories
    // give 19999 commas.
    QByteArray children = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jo\r\n";
    for (int i = 0; i < 100000; ++i)
        children += "X-CHILDREN:child" + QByteArray::number(i) + "\r\n";
    children += "CATEGORIES:" + manyValues("", 20000, [](int i) { return "k" + QByteArray::number(i); }, ',').mid(1) +
                "\r\nEND:VCARD\r\n";
    for (const QByteArray &text : {softBreaks, children}) {
        QElapsedTimer clock;
        clock.start();
        const CExchangeResult r = CVCardFormat::read(text);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        // Three seconds for each file catches a reader whose time grows with the square of its
        // input.
        EXPECT_LT(clock.elapsed(), 3000);
    }
    const QVariantMap p = CVCardFormat::read(children).items.value(0).properties;
    EXPECT_EQ(p.value(PimProp::Children).toString().count(','), 99999);
    EXPECT_EQ(p.value(PimProp::Categories).toString().count(','), 19999);
    EXPECT_EQ(CVCardFormat::read(softBreaks).items.value(0).properties.value(PimProp::Body).toString().size(),
              200000 + 3);
}

TEST_F(StoreTest, SeriesFromLongAgoWithAFineStepShowsItsMonthQuickly)
{
    // A minute series from 1900 with a billion instances: the month lists its instances
    // without walking the 66 million before it.
    CStoreExchange exchange(store->connection());
    const auto r = exchange.importText(
        calendar({"DTSTART:19000101T000000", "DURATION:PT1M", "SUMMARY:tick", "RRULE:FREQ=MINUTELY;COUNT=1000000000"}),
        QStringLiteral("tick.ics"));
    ASSERT_EQ(r.status, CStoreExchange::Status::Done) << r.message.toStdString();
    QElapsedTimer clock;
    clock.start();
    const QStringList day = month(QDate(2026, 3, 1), QDate(2026, 3, 2));
    EXPECT_LT(clock.elapsed(), 5000);
    // A minute step over one day gives 24 x 60 = 1440 instances, from 00:00 to 23:59.
    ASSERT_EQ(day.size(), 1440);
    EXPECT_EQ(day.first(), QStringLiteral("tick 2026-03-01 00:00"));
    EXPECT_EQ(day.last(), QStringLiteral("tick 2026-03-01 23:59"));
}

TEST(HostileFiles, ExpansionStopsAtItsStepBudget)
{
    // A counted series that must be walked from 1900: the budget counts the instances walked
    // past, not the ones kept, so the walk ends early and says so.
    bool complete = true;
    // January days from 1900 up to 2026 make 126 x 31 = 3906 steps. That is far past the budget of
    // 1000, while COUNT=100000 alone would still let January 2026 in.
    const QList<QDateTime> out =
        CRecurrence::expand(QStringLiteral("FREQ=DAILY;BYMONTH=1;COUNT=100000"), QDateTime(QDate(1900, 1, 1), QTime(9, 0), Qt::UTC),
                            false, {}, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                            QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC), 100, &complete, 1000);
    EXPECT_FALSE(complete);
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(StoreTest, OnlyRegularFilesOfABoundedSizeAreRead)
{
    // A pipe with no writer and a link to an endless device would both stall a reader that opens
    // them.
    const QString fifo = dir.filePath(QStringLiteral("pipe.ics"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("zero.ics"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    const QString huge = dir.filePath(QStringLiteral("huge.ics"));
    QFile sparse(huge);
    // resize makes a file one byte over kMaxImportSize without writing its bytes.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(CStoreExchange::kMaxImportSize + 1));
    sparse.close();
    const struct
    {
        QString path;
        const char *message;
    } cases[] = {{QStringLiteral("/dev/zero"), "not a regular file"},
                 {fifo, "not a regular file"},
                 {link, "not a regular file"},
                 {huge, "larger than 128 MiB"},
                 {dir.filePath(QStringLiteral("none.ics")), "no such file"}};
    CStoreExchange exchange(store->connection());
    for (const auto &c : cases) {
        const CStoreExchange::Result r = exchange.importFile(c.path);
        // Each case must be refused as bad input, with a message naming the reason.
        EXPECT_EQ(r.status, CStoreExchange::Status::BadInput) << c.path.toStdString();
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message))) << r.message.toStdString();
    }
}

TEST_F(StoreTest, InfraredImportsEachFileOnceAndRejectsWhatFails)
{
    // New files wait in the inbox. A file found in processing is one an earlier receive started
    // and never finished.
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString processing = dir.filePath(QStringLiteral("processing"));
    QDir().mkpath(in);
    QDir().mkpath(processing);
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray event = calendar({"DTSTART:20260301T100000", "SUMMARY:beamed"});
    // Left behind by an import that never finished (the program was killed in it).
    write(processing + QStringLiteral("/crashed.ics"), event);
    ASSERT_EQ(mkfifo((in + QStringLiteral("/pipe.ics")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), in + QStringLiteral("/zero.vcs")));
    write(in + QStringLiteral("/good.ics"), event);

    // good.ics is imported, but the receive reports failure because the crashed file, the pipe and
    // the link are moved to rejected. Each gets a .reason.txt beside it.
    EXPECT_FALSE(app->receiveInfrared().ok);
    // The second receive finds an empty inbox and succeeds without importing good.ics again.
    EXPECT_TRUE(app->receiveInfrared().ok); // nothing left: nothing imported twice
    EXPECT_EQ(month(QDate(2026, 3, 1), QDate(2026, 3, 2)), QStringList{"beamed 2026-03-01 10:00"});
    const QDir rejected(dir.filePath(QStringLiteral("rejected")));
    // QDir::System is needed to list the pipe and the link to a device among the rejected files.
    EXPECT_EQ(rejected.entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{"crashed.ics", "crashed.ics.reason.txt", "pipe.ics", "pipe.ics.reason.txt", "zero.vcs",
                           "zero.vcs.reason.txt"}));
    EXPECT_TRUE(QDir(in).entryList(QDir::Files | QDir::System).isEmpty());

    // A read-only inbox: the file cannot leave it, so it is not imported at all (and not again
    // and again on every receive).
    write(in + QStringLiteral("/stuck.ics"), event);
    const QByteArray inPath = in.toLocal8Bit();
    // The inbox is bind-mounted onto itself so it can then be remounted read-only. Where that is
    // not allowed, the rest of the test is skipped.
    if (mount(inPath.constData(), inPath.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind-mount the inbox read-only here; read-only inbox not tested";
    const bool readOnly = mount(nullptr, inPath.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    for (int i = 0; readOnly && i < 3; ++i)
        EXPECT_FALSE(app->receiveInfrared().ok);
    // The mount is detached before the assertion, so a failed remount does not leave it in place.
    umount2(inPath.constData(), MNT_DETACH);
    ASSERT_TRUE(readOnly);
    // stuck.ics could not leave the read-only inbox, so the store still holds only the one beamed
    // event.
    EXPECT_EQ(month(QDate(2026, 3, 1), QDate(2026, 3, 2)).size(), 1);
}
