// The calendar views painted over the generated store of 100,000 events, with real fonts: the
// Month view's first paint after loading its month from the store, its repaint from the month
// buffer, and the Week and Bar Week views over the loaded month. Times are local (run with
// TZ=UTC for stable numbers).
#include "pimdata/apptstore.h"
#include "platform/clock.h"
#include "platform/qt/paintercanvas.h"
#include "platform/scriptedui.h"
#include "settings/viewsettings.h"
#include "sidefiles/categorytable.h"
#include "views/dates/dateshost.h"
#include "views/dates/datesstate.h"
#include "views/dates/storedatessource.h"
#include "views/month/calendarstate.h"
#include "views/month/monthview.h"
#include "views/viewfonts.h"
#include "views/week/apptmover.h"
#include "views/week/barweekview.h"
#include "views/week/weekview.h"

#include "benchstore.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Event count passed to storeOf, which provides the generated store.
constexpr int kEvents = 100000;
// The month loaded by the fixture and reloaded by the first-paint benchmark.
const QDate kMonth(2026, 6, 1);

// A host whose every callback does nothing or declines, so painting cannot start edits or dialogs.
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

// A mover that ignores every move; the Week view is given it.
struct CNoMover : IApptMover
{
    void moveAppointment(ObjectId, QDate, QDate) override {}
};

// The views over one loaded month of the store.
struct Fixture
{
    // ui, access, categories and clock are declared before appts and source, so they exist when
    // those are constructed from them. The body reads the categories before the first loadMonth
    // and fills env last. env points into this object, so the fixture stays where it is, owned
    // through a unique_ptr.
    explicit Fixture(CSqliteStore &store)
        : access(store, store, ui), appts(access, categories, clock), source(appts, categories, dateItems, tasks)
    {
        access.readCategoryDatabase(&categories);
        // Loads the month once here, so every benchmark starts with it in memory.
        appts.loadMonth(kMonth.year(), kMonth.month(), true);
        fonts.measure(measure, options.apptStartEnd);
        // A day inside kMonth, so the week views draw on the month already loaded.
        state.week = QDate(2026, 6, 15);
        calendar.month = kMonth;
        env.options = &options;
        env.fonts = &fonts;
        env.source = &source;
        env.host = &host;
        env.clock = &clock;
        env.state = &state;
        env.measure = &measure;
    }
    CScriptedUi ui;
    CPimStoreAccess access;
    CCategoryTable categories;
    // A fixed now inside the loaded month.
    CFixedClock clock{QDateTime(QDate(2026, 6, 10), QTime(8, 0))};
    CApptStore appts;
    CDateItemArray dateItems;
    QList<CTaskItem> tasks;
    CStoreDatesSource source;
    CViewSettings options;
    // A small image used only as the measuring canvas.
    QImage probe{240, 10, QImage::Format_RGB32};
    CPainterCanvas measure{probe};
    CViewFonts fonts;
    CNoHost host;
    CNoMover mover;
    CDatesState state;
    CCalendarState calendar;
    CDatesEnv env;
};

// Builds the fixture on the first successful store and keeps it for the process. If storeOf fails,
// the pointer stays null, so the next benchmark tries again and skips if that fails too.
Fixture *fixtureOrSkip(benchmark::State &st)
{
    static std::unique_ptr<Fixture> fixture;
    if (!fixture) {
        CSqliteStore *store = storeOf(kEvents);
        if (!store) {
            st.SkipWithError("the generated store could not be made");
            return nullptr;
        }
        fixture = std::make_unique<Fixture>(*store);
    }
    return fixture.get();
}

void BM_MonthFirstPaint(benchmark::State &st)
{
    Fixture *f = fixtureOrSkip(st);
    if (!f)
        return;
    CMonthView view(f->env, f->calendar);
    QImage picture(240, 268, QImage::Format_RGB32);
    CPainterCanvas canvas(picture);
    for (auto _ : st) {
        // Each round reloads the month from the store and drops the view's picture, so every timed
        // paint is a first paint.
        f->appts.loadMonth(kMonth.year(), kMonth.month(), true);
        view.pictureDropped(0);
        view.paint(canvas, 240);
        benchmark::DoNotOptimize(picture.constBits());
    }
    // Reports the item count from the last load.
    st.counters["items"] = double(f->appts.current().size());
}

void BM_MonthRepaint(benchmark::State &st)
{
    Fixture *f = fixtureOrSkip(st);
    if (!f)
        return;
    CMonthView view(f->env, f->calendar);
    QImage picture(240, 268, QImage::Format_RGB32);
    CPainterCanvas canvas(picture);
    // One untimed paint before the loop, so the timed paints are repaints from the month buffer.
    view.paint(canvas, 240);
    for (auto _ : st) {
        view.paint(canvas, 240);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// The timing loop shared by the two week views. f is not used, and Q_UNUSED keeps the compiler
// quiet about it.
template <typename View>
void paintView(benchmark::State &st, Fixture &f, View &view)
{
    QImage picture(240, 268, QImage::Format_RGB32);
    CPainterCanvas canvas(picture);
    for (auto _ : st) {
        view.paint(canvas, 240);
        benchmark::DoNotOptimize(picture.constBits());
    }
    Q_UNUSED(f);
}

void BM_WeekPaint(benchmark::State &st)
{
    Fixture *f = fixtureOrSkip(st);
    if (!f)
        return;
    CWeekView view(f->env, f->calendar, f->mover);
    paintView(st, *f, view);
}

void BM_BarWeekPaint(benchmark::State &st)
{
    Fixture *f = fixtureOrSkip(st);
    if (!f)
        return;
    CBarWeekView view(f->env, f->calendar);
    paintView(st, *f, view);
}

BENCHMARK(BM_MonthFirstPaint)->Unit(benchmark::kMillisecond);
// Reported in microseconds, unlike the other three.
BENCHMARK(BM_MonthRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeekPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarWeekPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
