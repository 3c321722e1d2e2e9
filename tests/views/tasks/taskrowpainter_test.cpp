// Task row and task line drawing on the recording canvas (glyphs 6 pixels wide, 7 in bold;
// cells as tall as the font height, so h = 11).
#include "platform/recordingcanvas.h"
#include "taskfixture.h"
#include "views/tasks/tasklinepainter.h"
#include "views/tasks/taskrowpainter.h"

#include <gtest/gtest.h>

namespace {
// Declares icon before blueIcons because blueIcons keeps a reference to it. The canvas records
// every drawing call, so the tests can look up what was drawn where.
struct Painting
{
    CTaskViewSettings settings;
    CCategoryTable categories = threeCategories();
    QSet<ObjectId> linked;
    QImage icon{8, 8, QImage::Format_RGB32};
    struct CBlueIcons : CTaskElementsPainter::ICategoryPictures
    {
        explicit CBlueIcons(const QImage &icon) : icon(icon) {}
        const QImage *picture(const CCategoryItem &) const override { return &icon; }
        const QImage &icon;
    } blueIcons{icon};
    CRecordingCanvas canvas{QSize(240, 100)};

    // The returned context points into this Painting, so it is valid only while the Painting
    // lives. It also refills the icon blue each time it is called.
    CTaskElementsPainter::Context context()
    {
        icon.fill(Qt::blue);
        CTaskElementsPainter::Context c;
        c.settings = &settings;
        c.categories = &categories;
        c.linked = &linked;
        c.categoryPictures = &blueIcons;
        c.today = QDate(2026, 3, 15);
        c.rowFont = CTaskElementsPainter::rowFont(settings);
        c.smallFont = CTaskElementsPainter::smallFont(settings);
        return c;
    }
    QList<CanvasOp> pictures() const { return canvas.ops(CanvasOp::Kind::Picture); }
};

// A full-width row 15 pixels tall at y 20.
const QRect kRow(0, 20, 240, 15);
} // namespace

TEST(TaskRowPainter, TaskRowElements)
{
    Painting p;
    const CTaskItem task = withDue(makeTask(7, "Plan", CTaskItem::Normal, {"Home"}), QDate(2026, 3, 20));
    // Row index 0 is even, so the row is banded. The date's right edge lands 8 pixels in from the
    // right, at 232, and its top is 22, two pixels below the row. The subject starts at x 19.
    CTaskRowPainter(p.context()).paintRow(p.canvas, kRow, 0, CPimListRow{7, {}, {}}, &task, false);

    const CanvasOp *date = p.canvas.findText("3/20");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->rect.right() + 1, 240 - 8) << "due date ends 8 pixels from the right";
    EXPECT_EQ(date->rect.top(), 22);
    const CanvasOp *subject = p.canvas.findText("Plan");
    ASSERT_TRUE(subject);
    EXPECT_EQ(subject->rect.topLeft(), QPoint(19, 22));
    // The task's only category is Home, so its colour kRgb(0, 136, 0) appears as 0x00008800.
    EXPECT_EQ(subject->colour, 0x00008800u) << "colour of the first category";
    EXPECT_EQ(p.canvas.colourAt(3, 22), p.settings.backHighlight) << "even rows are banded";
    const QList<CanvasOp> pics = p.pictures();
    ASSERT_GE(pics.size(), 2);
    EXPECT_EQ(pics[0].rect.topLeft(), QPoint(6, 24)) << "check box";
    // The category icon comes after the four bold 7-pixel glyphs of "Plan" plus a 5-pixel gap: 19
    // + 28 + 5 = 52.
    EXPECT_EQ(pics[1].rect.topLeft(), QPoint(19 + 4 * 7 + 5, 24)) << "category icon after the subject";
}

TEST(TaskRowPainter, OverdueCompletedAndIcons)
{
    Painting p;
    p.settings.taskSort = TaskSort::Category;
    // The task is due 3/14 and today is 3/15, so it is overdue. Its red wins over Work's colour
    // even though it is completed.
    CTaskItem task = withDue(makeTask(8, "Old", CTaskItem::High, {"Work"}, true), QDate(2026, 3, 14));
    task.reminderSet = 1;
    task.isPrivate = 1;
    p.linked.insert(8);
    CTaskRowPainter(p.context()).paintRow(p.canvas, kRow, 1, CPimListRow{8, {}, {}}, &task, false);

    const CanvasOp *subject = p.canvas.findText("Old");
    ASSERT_TRUE(subject);
    EXPECT_EQ(subject->colour, 0x000000E6u) << "overdue is red before any category colour";
    EXPECT_EQ(p.canvas.colourAt(3, 22), 0x00FFFFFFu) << "odd rows are not banded";
    const QList<CanvasOp> lines = p.canvas.ops(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 1);
    // The strike-through runs at y 20 + 3 + 5 = 28, from x 18 to one pixel past the three glyphs
    // of "Old": 19 + 21 + 1 = 41.
    EXPECT_EQ(lines[0].from, QPoint(18, 20 + 3 + 11 / 2));
    EXPECT_EQ(lines[0].to, QPoint(19 + 3 * 7 + 1, 20 + 3 + 11 / 2));
    // Icons: high +10, bell +10, key +10, link +13; no category icon in the category grouping.
    const QList<CanvasOp> pics = p.pictures();
    // Five pictures: the check box followed by four icons, all starting at 19 + 21 + 5 = 45.
    ASSERT_EQ(pics.size(), 5);
    const int start = 19 + 3 * 7 + 5;
    EXPECT_EQ(pics[1].rect.topLeft(), QPoint(start, 23));
    EXPECT_EQ(pics[2].rect.left(), start + 10);
    EXPECT_EQ(pics[3].rect.left(), start + 20);
    EXPECT_EQ(pics[4].rect.topLeft(), QPoint(start + 30, 24)) << "link one pixel lower";
}

TEST(TaskRowPainter, LongSubjectKeepsItsDistanceToTheDate)
{
    Painting p;
    // Sixty 'W's cannot fit, so the subject is cut and ends with "...".
    const CTaskItem task = withDue(makeTask(9, QString(60, QChar('W'))), QDate(2026, 12, 31));
    CTaskRowPainter(p.context()).paintRow(p.canvas, kRow, 0, CPimListRow{9, {}, {}}, &task, false);
    const CanvasOp *date = p.canvas.findText("12/31");
    ASSERT_TRUE(date);
    const QStringList texts = p.canvas.drawnTexts();
    const CanvasOp *subject = p.canvas.findTextContaining("...");
    ASSERT_TRUE(subject);
    // The cut keeps the subject's right edge at least 16 pixels left of the date, and as close to
    // that limit as one more 7-pixel glyph allows.
    EXPECT_LE(subject->rect.right() + 1, date->rect.left() - 16);
    EXPECT_GT(subject->rect.right() + 1 + 7, date->rect.left() - 16) << "one more letter would not fit";
    // fitText with a negative width gives an empty string.
    EXPECT_EQ(CTaskElementsPainter::fitText(p.canvas, "abc", -1), QString());
}

TEST(TaskRowPainter, SpecialRowsAndSelection)
{
    Painting p;
    const CTaskRowPainter painter(p.context());
    // Special rows are painted with a null task.
    painter.paintRow(p.canvas, QRect(0, 0, 240, 15), 0, CPimListRow{PimRow::PrivateHidden, {}, {}},
                     nullptr, false);
    const CanvasOp *hidden = p.canvas.findText("Private Items Hidden...");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->colour, 0x000000D2u);
    EXPECT_EQ(hidden->rect.left(), 8);

    p.canvas.clearOps();
    painter.paintRow(p.canvas, QRect(0, 30, 240, 15), 2, CPimListRow{PimRow::Header, "High Priority", {}},
                     nullptr, false);
    const CanvasOp *title = p.canvas.findText("High Priority");
    ASSERT_TRUE(title);
    // Header text is drawn in the title's primary colour, and a "High Priority" header also draws
    // one picture.
    EXPECT_EQ(title->colour, p.settings.title.primary) << "underline style: primary colour text";
    EXPECT_EQ(p.pictures().size(), 1) << "the high icon";

    p.canvas.clearOps();
    const CTaskItem task = makeTask(3, "Sel");
    painter.paintRow(p.canvas, QRect(0, 60, 240, 15), 1, CPimListRow{3, {}, {}}, &task, true);
    ASSERT_EQ(p.canvas.ops(CanvasOp::Kind::FocusRect).size(), 1);
    // A selected row gets one focus rectangle, inset 2 pixels on each side: x 2, width 236.
    EXPECT_EQ(p.canvas.ops(CanvasOp::Kind::FocusRect)[0].rect, QRect(2, 60, 236, 15));
    const QList<CanvasOp> pics = p.pictures();
    // The last two pictures sit at the row's left edge, x 0, and at x 236.
    EXPECT_EQ(pics[pics.size() - 2].rect.left(), 0);
    EXPECT_EQ(pics.last().rect.left(), 236);
}

TEST(TaskLinePainter, ScheduleLine)
{
    Painting p;
    p.settings.dateFormat = 3;
    CTaskLinePainter painter(p.context());
    const CTaskItem task = withDue(makeTask(4, "Dentist", CTaskItem::Normal, {}, true), QDate(2026, 3, 15));
    // paint returns 11, the font height. With dateFormat 3 the date is drawn as "15.03" and ends
    // at 232.
    EXPECT_EQ(painter.paint(p.canvas, task, 10, 40, 0, 240, true), 11);
    const CanvasOp *subject = p.canvas.findText("Dentist");
    ASSERT_TRUE(subject);
    EXPECT_EQ(subject->rect.topLeft(), QPoint(24, 40));
    // Colour 0 shows that a task due today is not overdue, even when it is completed.
    EXPECT_EQ(subject->colour, 0u) << "due today is not overdue";
    const CanvasOp *date = p.canvas.findText("15.03");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->rect.right() + 1, 232);
    EXPECT_EQ(p.pictures().first().rect.topLeft(), QPoint(10, 42));
    // The strike-through starts at x 23, one pixel left of the subject, at y 40 + 1 + 11 / 2 = 46.
    EXPECT_EQ(p.canvas.ops(CanvasOp::Kind::Line).first().from, QPoint(23, 40 + 1 + 11 / 2));
    EXPECT_EQ(p.canvas.colourAt(3, 39), p.settings.backHighlight);

    // Each shortDate format applied to 5 January 2004.
    const struct { int format; const char *text; } formats[] = {
        {0, "05/01"}, {1, "1/5"}, {2, "01-05"}, {3, "05.01"}};
    for (const auto &f : formats)
        EXPECT_EQ(CTaskLinePainter::shortDate(QDate(2004, 1, 5), f.format), f.text);
}
