// The Dates and Day views on a recording canvas: day blocks, appointment lines, hit-testing.
#include "datesfixture.h"
#include "views/dates/apptline.h"
#include "views/dates/datesview.h"
#include "views/dates/dayblock.h"
#include "views/dates/dayview.h"

#include <gtest/gtest.h>

namespace {
const QDate kMon(2004, 1, 5); // the fixture's today, 09:00

// Counts exact matches among the drawn texts, so "a" does not count "last day".
int countTexts(const CRecordingCanvas &canvas, const QString &text)
{
    return int(canvas.drawnTexts().count(text));
}

// Picks out day bars as texts ending in "day". A drawn "Birthday" label would match too, which is
// why only tests without birthdays use this.
QStringList dayNames(const CRecordingCanvas &canvas)
{
    QStringList out;
    for (const QString &t : canvas.drawnTexts()) {
        if (t.endsWith(QStringLiteral("day")))
            out << t;
    }
    return out;
}

// Returns the first picture op whose top-left corner is exactly at the point, or nullptr when none
// is.
const CanvasOp *pictureAt(const CRecordingCanvas &canvas, QPoint at)
{
    for (const CanvasOp &op : canvas.ops()) {
        if (op.kind == CanvasOp::Kind::Picture && op.rect.topLeft() == at)
            return &op;
    }
    return nullptr;
}
} // namespace

// With skipEmpty off, every day from Monday the 5th through the following Monday the 12th gets a
// bar, eight in all. The picture is then 5 + 20 + 7 × 30 = 235 pixels tall.
TEST(DatesView, OneBlockPerDayFromTodayThroughViewAhead)
{
    CDatesFixture f;
    f.options.skipEmpty = false;
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    EXPECT_EQ(dayNames(f.canvas), QStringList({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                               "Saturday", "Sunday", "Monday"}));
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("1/12/2004")), 1);
    // The first bar is compact (15 + 5), the seven others 10 pixels taller.
    EXPECT_EQ(view.pictureHeight(240), 5 + 20 + 7 * 30);
    // The message appears only when nothing else is drawn, so it is absent here.
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("No Upcoming Appointments...")), 0);
}

// The fixture leaves skipEmpty at the settings' default and adds no appointments, so no bar is
// drawn. Only the bold message (weight 700) appears, at (8, 5). The height is 5 top + 11 bold row
// + 5 = 21.
TEST(DatesView, NothingToShowWithSkipEmpty)
{
    CDatesFixture f;
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    const CanvasOp *text = f.canvas.findText(QStringLiteral("No Upcoming Appointments..."));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect.topLeft(), QPoint(8, 5));
    EXPECT_EQ(text->font.weight, 700);
    EXPECT_TRUE(dayNames(f.canvas).isEmpty());
    EXPECT_EQ(view.pictureHeight(240), 5 + 11 + 5);
}

// Only Wednesday has an appointment, so only its bar is drawn, compact at y 5 as the view's first.
// The subject starts at the 91-pixel time column and at y 5 + 15 + 5 = 25, level with its time
// range at x 8.
TEST(DatesView, SkipEmptyDrawsTheBarOnlyBeforeADaysFirstLine)
{
    CDatesFixture f;
    f.source.add(1, QDateTime(QDate(2004, 1, 7), QTime(10, 0)), 60, QStringLiteral("Dentist"));
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    EXPECT_EQ(dayNames(f.canvas), QStringList({"Wednesday"}));
    const CanvasOp *bar = f.canvas.findText(QStringLiteral("1/7/2004"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->rect.top(), 5); // compact: no 10-pixel margin for the view's first bar
    const CanvasOp *subject = f.canvas.findText(QStringLiteral("Dentist"));
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->rect.topLeft(), QPoint(91, 5 + 15 + 5));
    EXPECT_EQ(f.canvas.findText(QStringLiteral("10:00a-11:00a"))->rect.topLeft(), QPoint(8, 25));
}

// A busy week is drawn to its last day, far past a few thousand pixels.
TEST(DatesView, BusyDaysAreAllDrawn)
{
    // Six hundred half-hour appointments on Monday and Tuesday, plus one on the following Monday,
    // push the picture past 9000 pixels. That is far beyond the 2000-pixel canvas, yet the last
    // day's text must still be drawn.
    CDatesFixture f;
    for (int i = 0; i < 300; ++i) {
        f.source.add(100 + i, QDateTime(kMon, QTime(10, 0)), 30, QStringLiteral("a"));
        f.source.add(1000 + i, QDateTime(kMon.addDays(1), QTime(10, 0)), 30, QStringLiteral("b"));
    }
    f.source.add(5000, QDateTime(kMon.addDays(7), QTime(10, 0)), 30, QStringLiteral("last day"));
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("a")), 300);
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("b")), 300);
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("last day")), 1);
    EXPECT_GT(view.pictureHeight(240), 9000);

}

TEST(ApptLine, OneLineSubjectFitsExactlyOrIsCut)
{
    // Client 235: the one-line width is 235 - 91 - 4 = 140 pixels, twenty bold characters.
    CDatesFixture f(QDateTime(kMon, QTime(9, 0)), 235);
    f.options.apptOneLine = true;
    CApptRecord &r = f.source.add(1, QDateTime(kMon, QTime(10, 0)), 60, QString(20, QLatin1Char('s')));
    r.m_reminderSet = 1;
    CDatesContext ctx = f.context();
    // Twenty bold characters take 20 × 7 = 140 pixels, exactly the one-line width. The subject is
    // drawn whole and the line's single 11-pixel row is returned.
    EXPECT_EQ(CApptLine::run(ctx, r, kMon, 40, false), 11);
    EXPECT_EQ(countTexts(f.canvas, QString(20, QLatin1Char('s'))), 1);

    r.m_subject = QString(21, QLatin1Char('s'));
    f.canvas.clearOps();
    CApptLine::run(ctx, r, kMon, 40, false);
    // Twenty-one characters no longer fit. The cut keeps 17 × 7 = 119 pixels of subject plus "..."
    // at 3 × 7 = 21, again 140.
    EXPECT_EQ(countTexts(f.canvas, QString(17, QLatin1Char('s')) + QStringLiteral("...")), 1);
    EXPECT_TRUE(f.canvas.ops(CanvasOp::Kind::Picture).isEmpty()); // a cut line carries no pictures

    r.m_subject = QStringLiteral("Short");
    f.canvas.clearOps();
    CApptLine::run(ctx, r, kMon, 40, false);
    // The reminder picture goes after "Short": x = 91 + 5 × 7 + 4 = 130, and y = 43, which is the
    // row top 40 plus 3.
    EXPECT_NE(pictureAt(f.canvas, QPoint(91 + 35 + 4, 43)), nullptr); // the reminder after the text
}

// Pictures after a subject that ends near the right edge: placed only when they end 5 pixels
// clear of it (the scroll bar is next), never drawn into it.
TEST(ApptLine, PicturesStopShortOfTheRightEdge)
{
    CDatesFixture f(QDateTime(kMon, QTime(9, 0)), 235);
    f.options.apptOneLine = true;
    CApptRecord &r = f.source.add(1, QDateTime(kMon, QTime(10, 0)), 60, QString());
    r.m_recurring = 1;
    CDatesContext ctx = f.context();
    struct Case { int length; bool placed; };
    // At 7 pixels a bold character the subject ends at 91 + 7 × length: 210 and 217 for the first
    // two cases, 224 and 231 for the last two. Only the first two leave room for the recurring
    // picture before x 230.
    for (const Case c : {Case{17, true}, Case{18, true}, Case{19, false}, Case{20, false}}) {
        r.m_subject = QString(c.length, QLatin1Char('s'));
        f.canvas.clearOps();
        CApptLine::run(ctx, r, kMon, 40, false);
        const QList<CanvasOp> pictures = f.canvas.ops(CanvasOp::Kind::Picture);
        EXPECT_EQ(pictures.size(), c.placed ? 1 : 0) << c.length;
        for (const CanvasOp &op : pictures)
            EXPECT_LE(op.rect.right() + 1, 235 - 5) << c.length;
    }
}

// The separator above a day's tasks is drawn where no shaded line band covers it: bands start
// 2 pixels above their line, as the task painter's does.
TEST(DatesView, TaskSeparatorStaysClearOfShadedBands)
{
    CDatesFixture f;
    // Stands in for the task painter. When drawing a highlighted line it shades from 2 pixels
    // above y to y + 12, and it always reports 11 pixels.
    struct CBandLine : ITaskLinePainter
    {
        int paintTaskLine(ICanvas &canvas, int clientWidth, const CTaskItem &, int, int y, bool highlighted,
                          bool draw) const override
        {
            if (draw && highlighted)
                canvas.fillRect(QRect(QPoint(2, y - 2), QPoint(clientWidth - 3, y + 11 + 1)), kRgb(1, 1, 1));
            return 11;
        }
    } line;
    f.env.taskLine = &line;
    CTaskItem task;
    task.oid = 9;
    task.subject = QStringLiteral("Call");
    task.hasDueDate = 1;
    task.dueDate = QDateTime(kMon, QTime(0, 0), Qt::UTC);
    f.source.taskList = {task};
    // Zero, one or two appointments before the task change its place among the day's lines. That
    // changes whether its band is shaded, so the separator is checked in each layout.
    for (const int appointments : {0, 1, 2}) {
        f.source.appts.clear();
        for (int i = 0; i < appointments; ++i)
            f.source.add(1 + i, QDateTime(kMon, QTime(10 + i, 0)), 30, QStringLiteral("Meet"));
        f.canvas.clearOps();
        CDayView(f.env).paint(f.canvas, 240);
        const QList<CanvasOp> &ops = f.canvas.ops();
        // The task separator is recognised as the line drawn from x 6.
        const auto separator = std::find_if(ops.begin(), ops.end(), [](const CanvasOp &op) {
            return op.kind == CanvasOp::Kind::Line && op.from.x() == 6;
        });
        ASSERT_NE(separator, ops.end()) << appointments;
        const QPoint middle((separator->from.x() + separator->to.x()) / 2, separator->from.y());
        for (const CanvasOp &op : ops) {
            // White fills are the background. Any other fill must miss the separator's midpoint.
            if (op.kind == CanvasOp::Kind::FillRect && op.colour != kRgb(255, 255, 255)) {
                EXPECT_FALSE(op.rect.contains(middle)) << appointments << " appointments";
            }
        }
    }
}

TEST(ApptLine, WrappedSubjectLocationAndNote)
{
    CDatesFixture f;
    CApptRecord &r = f.source.add(1, QDateTime(kMon, QTime(10, 0)), 60,
                                  QStringLiteral("Project review with the whole team  "));
    r.m_location = QStringLiteral("Room 4");
    r.m_note = QStringLiteral("Bring the slides");
    r.m_hasNote = 1;
    CDatesContext ctx = f.context();
    // Three subject lines, one location line, one note line, 13 pixels apart.
    EXPECT_EQ(CApptLine::run(ctx, r, kMon, 100, false), 4 * 13 + 11);
    EXPECT_EQ(f.canvas.findText(QStringLiteral("team"))->rect.topLeft(), QPoint(91, 126));
    const CanvasOp *location = f.canvas.findText(QStringLiteral("Room 4"));
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->rect.topLeft(), QPoint(91, 139));
    EXPECT_EQ(location->colour, CApptLine::kGrey);
    EXPECT_EQ(f.canvas.findText(QStringLiteral("Bring the slides"))->colour, CApptLine::kNoteColour);
    // The note picture follows the subject's last line.
    EXPECT_NE(pictureAt(f.canvas, QPoint(91 + 4 * 7 + 4, 129)), nullptr);

    // With noteText off the note line is dropped: 3 × 13 + 11 = 50 instead of 63. Here it is
    // measured with draw false.
    f.options.noteText = false;
    EXPECT_EQ(CApptLine::run(f.context(false), r, kMon, 100, false), 3 * 13 + 11);
}

TEST(ApptLine, NightAppointmentShowsOnBothDays)
{
    CDatesFixture f;
    // Starting at 22:00 and lasting 180 minutes, the appointment ends at 01:00 on Tuesday, so it
    // also enters the spanning list.
    f.source.add(7, QDateTime(kMon, QTime(22, 0)), 180, QStringLiteral("Night shift"));
    CDayView view(f.env);
    view.paint(f.canvas, 240);
    // 5 top margin + 15 for the day's title bar + 5.
    const int y = 5 + 15 + 5;
    EXPECT_EQ(f.canvas.findText(QStringLiteral("10:00p"))->rect.topLeft(), QPoint(8, y));
    // "10:00p" is six characters at 6 pixels, so the span picture sits at 8 + 36 + 4 + 12 = 60 and
    // 3 pixels below the text top.
    const CanvasOp *span = pictureAt(f.canvas, QPoint(8 + 36 + 4 + 12, y + 3));
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->bounds, QRect(66, 0, 11, 8)); // busy, first day

    f.canvas.clearOps();
    // On Tuesday the appointment starts on another day, and it is drawn through the spanning list.
    f.state.day = kMon.addDays(1);
    view.paint(f.canvas, 240);
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("Night shift")), 1); // once, from the spanning list
    // The arrow that reaches in, then the end time clear of it.
    EXPECT_EQ(f.canvas.findText(QStringLiteral("1:00a"))->rect.topLeft(), QPoint(8 + 12 + 11 + 3, y));
    // The arrow that reaches in sits at x 20. The end time starts after its 11-pixel width plus 3,
    // at 34.
    span = pictureAt(f.canvas, QPoint(8 + 12, y + 3));
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->bounds, QRect(66, 0, 11, 8));

    // An entry the store no longer holds is passed over; the entries after it still show.
    f.source.spanList.prepend(CApptSpanRecord(QDateTime(kMon, QTime(20, 0)), 300));
    f.source.spanIds.prepend(999);
    f.canvas.clearOps();
    view.paint(f.canvas, 240);
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("Night shift")), 1);
}

TEST(ApptLine, PastAppointmentsAreGreyedAndOthersColoured)
{
    // At 09:00 the 07:00 appointment is past. Its time turns grey and its subject is greyed even
    // though its category "Work" has a colour.
    CDatesFixture f; // 09:00
    CApptRecord &past = f.source.add(1, QDateTime(kMon, QTime(7, 0)), 60, QStringLiteral("Breakfast"));
    past.m_categories = {QStringLiteral("Work")};
    CApptRecord &next = f.source.add(2, QDateTime(kMon, QTime(11, 0)), 60, QStringLiteral("Review"));
    // "WORK" matches the source's "work" without regard to case, giving the subject (200, 0, 0).
    // "Unknown" has no colour, so Lunch is drawn in black.
    next.m_categories = {QStringLiteral("WORK")};
    // A busy status of 0 sets this time's colour while statusColors is on. Turning statusColors
    // off below makes the same time grey.
    next.m_busyStatus = 0;
    CApptRecord &plain = f.source.add(3, QDateTime(kMon, QTime(12, 0)), 60, QStringLiteral("Lunch"));
    plain.m_categories = {QStringLiteral("Unknown")};
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    EXPECT_EQ(f.canvas.findText(QStringLiteral("7:00a-8:00a"))->colour, CApptLine::kGrey);
    EXPECT_EQ(f.canvas.findText(QStringLiteral("Breakfast"))->colour, CApptLine::kGreyedSubject);
    EXPECT_EQ(f.canvas.findText(QStringLiteral("11:00a-12:00p"))->colour, KColor(0x00008000));
    EXPECT_EQ(f.canvas.findText(QStringLiteral("Review"))->colour, kRgb(200, 0, 0));
    EXPECT_EQ(f.canvas.findText(QStringLiteral("Lunch"))->colour, CApptLine::kBlack);
    // The second line of the day is highlighted.
    const int second = f.canvas.findText(QStringLiteral("Review"))->rect.top();
    // The colour is sampled 4 pixels into each row: Review's row carries the highlight, and
    // Lunch's row is white.
    EXPECT_EQ(f.canvas.colourAt(100, second + 4), f.options.backHighlight);
    EXPECT_EQ(f.canvas.colourAt(100, f.canvas.findText(QStringLiteral("Lunch"))->rect.top() + 4), kRgb(255, 255, 255));

    f.options.statusColors = false;
    f.canvas.clearOps();
    view.paint(f.canvas, 240);
    EXPECT_EQ(f.canvas.findText(QStringLiteral("11:00a-12:00p"))->colour, CApptLine::kGrey);
}

TEST(DatesView, HiddenPrivateItemsAndBirthdays)
{
    CDatesFixture f;
    f.source.add(1, QDateTime(kMon, QTime(10, 0)), 60, QStringLiteral("Secret")).m_private = 1;
    f.source.items.insertSorted(CDateItem(QStringLiteral("Ann"), QDateTime(QDate(1974, 1, 5), QTime()), 0, 40));
    f.source.items.insertSorted(CDateItem(QStringLiteral("Bo & Cy"), QDateTime(QDate(2003, 1, 5), QTime()), 1, 41));
    // hidePrivate drops the private "Secret". The two date items still show, one label row each,
    // at y 25 and 40.
    f.options.hidePrivate = true;
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("Secret")), 0);
    EXPECT_EQ(f.canvas.findText(QStringLiteral("Birthday"))->rect.topLeft(), QPoint(20, 25));
    // Ann, born 5 January 1974, turns 2004 − 1974 = 30 today. Bo & Cy's date of 2003 gives 1,
    // written "1 yr" without the "s".
    EXPECT_EQ(f.canvas.findText(QStringLiteral("Ann(30 yrs)"))->rect.topLeft(), QPoint(91, 25));
    EXPECT_EQ(f.canvas.findText(QStringLiteral("Anniversary"))->rect.topLeft(), QPoint(17, 40));
    EXPECT_EQ(countTexts(f.canvas, QStringLiteral("Bo & Cy(1 yr)")), 1);
}

TEST(DatesView, TasksOfTheDayThroughTheTaskPainter)
{
    CDatesFixture f;
    struct CLogLine : ITaskLinePainter
    {
        int paintTaskLine(ICanvas &, int, const CTaskItem &task, int x, int y, bool highlighted, bool draw) const override
        {
            if (draw)
                painted << QStringLiteral("%1 %2,%3 %4").arg(task.subject).arg(x).arg(y).arg(highlighted);
            return 11;
        }
        mutable QStringList painted;
    } line;
    QStringList &painted = line.painted;
    f.env.taskLine = &line;
    CTaskItem dated;
    dated.oid = 9;
    dated.subject = QStringLiteral("Call");
    dated.hasDueDate = 1;
    dated.dueDate = QDateTime(kMon, QTime(0, 0), Qt::UTC);
    CTaskItem undated;
    undated.oid = 10;
    undated.subject = QStringLiteral("Someday");
    f.source.taskList = {dated, undated};
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    // By default only the dated task is painted, at x 8 and y 27: the bar ends at 25, then comes
    // the 2-pixel separator. The highlighted argument is logged as 0 or 1.
    EXPECT_EQ(painted, QStringList({"Call 8,27 0"})); // after the bar and the 2-pixel separator

    painted.clear();
    f.options.datedTasksOnly = false;
    view.paint(f.canvas, 240);
    EXPECT_EQ(painted, QStringList({"Call 8,27 0", "Someday 8,43 1"}));

    // A tap on the check box column toggles; elsewhere it selects.
    view.tap(QPoint(10, 30));
    EXPECT_EQ(f.host.calls, QStringList({"toggle 9"}));
    view.tap(QPoint(100, 45));
    // A selection records the identifier, the kind and the row's top, here 43.
    EXPECT_EQ(f.state.selected, (CDatesSelection{10, SelectedKind::Task, 43}));

    painted.clear();
    // With taskSched on, the Dates view paints no task lines at all.
    f.options.taskSched = true;
    view.paint(f.canvas, 240);
    EXPECT_TRUE(painted.isEmpty());
}

TEST(DatesView, TapsSelectWhatWasDrawn)
{
    CDatesFixture f;
    f.source.add(1, QDateTime(kMon, QTime(10, 0)), 60, QStringLiteral("First"));
    f.source.add(2, QDateTime(kMon.addDays(2), QTime(10, 0)), 60, QStringLiteral("Later"));
    CDatesView view(f.env);
    view.paint(f.canvas, 240);
    const CanvasOp *later = f.canvas.findText(QStringLiteral("Later"));
    ASSERT_NE(later, nullptr);
    // The line is 11 pixels tall with a 2-pixel margin below it, so top + 12 still hits it. The
    // tap also moves the current day to that line's day.
    view.tap(QPoint(200, later->rect.top() + 12)); // inside the 2-pixel margin below the line
    EXPECT_EQ(f.state.selected, (CDatesSelection{2, SelectedKind::Appointment, later->rect.top()}));
    EXPECT_EQ(f.state.day, kMon.addDays(2));
    EXPECT_EQ(view.selectionHeight(), 11);

    // A double tap both selects the appointment and asks the host to view it.
    view.doubleTap(QPoint(50, f.canvas.findText(QStringLiteral("First"))->rect.top()));
    EXPECT_EQ(f.state.selected.id, 1);
    EXPECT_EQ(f.host.calls, QStringList({"view appointment 1"}));

    // A tap above every line finds nothing and leaves the previous selection in place.
    view.tap(QPoint(50, 2)); // above every line
    EXPECT_EQ(f.state.selected.id, 1);
}
