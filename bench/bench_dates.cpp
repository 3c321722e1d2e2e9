// Laying out and painting the Dates view over a large store: 100,000 appointments, today
// through today + VIEWAHEAD (7 and 90 days), into an off-screen picture with real fonts.
// Data: the events of KORV_BENCH_EVENTS (an .ics file of the shared generator, e.g.
// "gen_pim_data.py 100000"), or, without it, the same count made here from a fixed seed.
#include "platform/clock.h"
#include "platform/qt/paintercanvas.h"
#include "views/dates/datesenv.h"
#include "views/dates/dateshost.h"
#include "settings/viewsettings.h"
#include "views/dates/datessource.h"
#include "views/dates/datesstate.h"
#include "views/dates/datesview.h"
#include "views/viewfonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
// Number of appointments makeEvents creates when no .ics file is read; an .ics file may hold any
// count.
constexpr int kEvents = 100000;
// A fixed today shared by the generated data and the clock, so every run sees the same days.
const QDate kToday(2026, 3, 2);

// An in-memory IDatesSource over plain lists. appts must be filled and then finish() called before
// a view reads it, because the object ids and the span lists are built there.
class CBenchSource : public IDatesSource
{
public:
    const QList<CApptRecord> &appointments() const override { return appts; }
    const QList<CApptSpanRecord> &spans() const override { return spanList; }
    // index counts into the spanning list, and spanIndex maps it back to a position in appts, so
    // the record written is the appointment at that position. It always reports Read.
    SpanRead readSpanning(int index, CApptRecord *record) const override
    {
        *record = appts.at(spanIndex.at(index));
        return SpanRead::Read;
    }
    const CDateItemArray &dateItems() const override { return items; }
    const QList<CTaskItem> &tasks() const override { return taskList; }

    // Sorts by start time, stably, so equal starts keep their read order. It then numbers object
    // ids from 1 in sorted order and records each appointment that spans days. For example, the
    // third appointment after sorting gets id 3, and if it spans days, spanIndex gains the value
    // 2.
    void finish()
    {
        std::stable_sort(appts.begin(), appts.end(),
                         [](const CApptRecord &a, const CApptRecord &b) { return a.m_start < b.m_start; });
        for (qsizetype i = 0; i < appts.size(); ++i) {
            appts[i].m_oid = ObjectId(i + 1);
            if (appts[i].spansDays()) {
                spanList.append(CApptSpanRecord(appts[i].m_start, appts[i].m_duration));
                spanIndex.append(int(i));
            }
        }
    }

    QList<CApptRecord> appts;
    QList<CApptSpanRecord> spanList;
    QList<int> spanIndex;
    CDateItemArray items;
    QList<CTaskItem> taskList;
};

// Parses the first 15 bytes as a local date and time, so a trailing Z is dropped and the time is
// taken as written. A shorter value gives an invalid QDateTime.
QDateTime icsTime(const QByteArray &value)
{
    return QDateTime::fromString(QString::fromLatin1(value.left(15)), QStringLiteral("yyyyMMdd'T'HHmmss"));
}

// The few properties the view draws, from the generator's unfolded VEVENT lines.
bool readIcs(const QString &path, CBenchSource *source)
{
    // An unreadable file returns false, and the fixture then generates events instead.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CApptRecord record;
    QDateTime end;
    // Each line is trimmed, so CRLF endings leave no carriage return in the values.
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        // When a line has no colon, indexOf gives -1. Then left(-1) keeps the whole line as the
        // name and mid(0) keeps the whole line as the value.
        const qsizetype colon = line.indexOf(':');
        // Parameters after a semicolon are dropped, so a DTSTART carrying parameters still matches
        // DTSTART.
        const QByteArray name = line.left(colon).split(';').first();
        const QByteArray value = line.mid(colon + 1);
        // Each VEVENT starts from an empty record and no end, so no fields carry over from the
        // previous event.
        if (line == "BEGIN:VEVENT") {
            record = CApptRecord();
            end = QDateTime();
        } else if (name == "DTSTART") {
            record.m_start = icsTime(value);
            // An 8-character value is a date only (yyyyMMdd), which marks an all-day event; it is
            // re-read as that date at midnight because icsTime would give an invalid value.
            record.m_allDay = value.size() == 8;
            if (record.m_allDay)
                record.m_start = QDateTime(QDate::fromString(QString::fromLatin1(value), QStringLiteral("yyyyMMdd")), QTime(0, 0));
        } else if (name == "DTEND") {
            // Uses the same date-only rule for the end, so an all-day end also falls at midnight.
            end = value.size() == 8 ? QDateTime(QDate::fromString(QString::fromLatin1(value), QStringLiteral("yyyyMMdd")), QTime(0, 0))
                                    : icsTime(value);
        } else if (name == "SUMMARY") {
            record.m_subject = QString::fromUtf8(value);
        } else if (name == "LOCATION") {
            // Only the escaped semicolon is unescaped; other escapes stay as written.
            record.m_location = QString::fromUtf8(value).replace(QStringLiteral("\\;"), QStringLiteral(";"));
        } else if (name == "CATEGORIES") {
            // Splits on commas as written, with no trimming and no unescaping.
            record.m_categories = QString::fromUtf8(value).split(QLatin1Char(','));
        } else if (line == "END:VEVENT" && record.m_start.isValid()) {
            // The duration is in whole minutes, truncated. A start at 9:00 and an end at 10:30
            // give 5400 s / 60 = 90. A date-only start with a date-only end one day later gives
            // 1440. With no end, the duration defaults to 60.
            record.m_duration = end.isValid() ? int(record.m_start.secsTo(end) / 60) : 60;
            source->appts.append(record);
        }
    }
    // Returns true only when at least one event was kept, so an empty file also falls back to
    // generated events.
    return !source->appts.isEmpty();
}

void makeEvents(CBenchSource *source)
{
    // A fixed seed, so every run generates the same events.
    QRandomGenerator random(20040105);
    const QStringList subjects{QStringLiteral("Team stand-up"), QStringLiteral("Dentist"),
                               QStringLiteral("Quarterly budget review with finance and the project leads"),
                               QStringLiteral("Lunch"), QStringLiteral("Yoga class")};
    for (int i = 0; i < kEvents; ++i) {
        CApptRecord r;
        // bounded excludes its upper end, so start days run from 540 days before kToday to 539
        // after. Hours run from 6 to 22, and minutes are 0, 15, 30 or 45.
        r.m_start = QDateTime(kToday.addDays(random.bounded(-540, 540)),
                              QTime(random.bounded(6, 23), 15 * random.bounded(4)));
        // Durations run from 15 to 165 minutes in 15-minute steps.
        r.m_duration = 15 * random.bounded(1, 12);
        r.m_subject = subjects.at(random.bounded(int(subjects.size())));
        // Events whose index is not a multiple of 3 get a location, which is two in every three.
        r.m_location = (i % 3) ? QStringLiteral("Room 2.14") : QString();
        // Gives a busy status from 0 to 3.
        r.m_busyStatus = random.bounded(4);
        source->appts.append(r);
    }
}

struct Fixture
{
    // Reads the .ics file when the variable names one that holds an event; otherwise it generates
    // events. finish() runs in both cases. Fonts are measured once, on a small probe canvas.
    Fixture()
    {
        const QString path = qEnvironmentVariable("KORV_BENCH_EVENTS");
        if (path.isEmpty() || !readIcs(path, &source))
            makeEvents(&source);
        source.finish();
        QImage probe(240, 10, QImage::Format_RGB32);
        CPainterCanvas canvas(probe);
        fonts.measure(canvas, options.apptStartEnd);
    }
    CBenchSource source;
    CViewSettings options;
    CViewFonts fonts;
    // The view's clock is held at 9:00 on kToday.
    CFixedClock clock{QDateTime(kToday, QTime(9, 0))};
    CDatesState state;
};

// A host whose every callback does nothing or declines, so painting cannot start reloads, edits or
// dialogs.
class CNoHost : public IDatesHost
{
public:
    void reloadAppointments(bool) override {}
    void refresh(int) override {}
    void scheduleViewChanged() override {}
    void viewItem(int, ObjectId) override {}
    void editAppointment(ObjectId) override {}
    void removeAppointment(ObjectId) override {}
    void beamAppointment(ObjectId) override {}
    void toggleTaskCompletion(ObjectId) override {}
    bool returnToSearchPosition() override { return false; }
    bool chooseDate(QDate *) override { return false; }
    QuickEntry quickAppointmentEntry(CApptRecord *) override { return QuickEntry::Cancel; }
    ObjectId saveNewAppointment(const CApptRecord &) override { return kNoObject; }
    void editNewAppointment(ObjectId) override {}
    void newAppointmentInEditor(QDate) override {}
};

// Built on first use and shared by every run, so the events are read or generated once per
// process.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_DatesViewLayoutAndPaint(benchmark::State &st)
{
    Fixture &f = fixture();
    // range(0) is VIEWAHEAD in days, 7 or 90. The fixture is shared, so this setting stays at the
    // last run's value.
    f.options.viewAhead = int(st.range(0));
    CNoHost host;
    // A measuring canvas kept apart from the picture painted in each iteration.
    QImage probe(240, 10, QImage::Format_RGB32);
    CPainterCanvas measure(probe);
    CDatesEnv env;
    env.options = &f.options;
    env.fonts = &f.fonts;
    env.source = &f.source;
    env.host = &host;
    env.clock = &f.clock;
    env.state = &f.state;
    env.measure = &measure;
    // The view reads everything through env's pointers. The fixture is static and the other
    // targets are locals that live until the function returns, so they all outlive the view.
    CDatesView view(env);
    for (auto _ : st) {
        // Invalidated each round, so each timed pass redoes the layout as well as the paint.
        view.invalidate();
        // The picture is never shorter than 294 pixels, even when few items are laid out.
        const int height = std::max(view.pictureHeight(240), 294);
        QImage picture(240, height, QImage::Format_RGB32);
        CPainterCanvas canvas(picture);
        view.paint(canvas, 240);
        benchmark::DoNotOptimize(picture.constBits());
        // Written every round; the value from the last round is the one reported.
        st.counters["height"] = height;
    }
    st.counters["events"] = double(f.source.appts.size());
}
BENCHMARK(BM_DatesViewLayoutAndPaint)->Arg(7)->Arg(90)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless QT_QPA_PLATFORM is already set. This must happen before
    // QGuiApplication is constructed to take effect.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Fonts and painting on a QImage need a QGuiApplication.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
