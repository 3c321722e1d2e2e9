// CTaskElementsPainter: the shared drawing steps of a task row or line.
#include "views/tasks/taskelementspainter.h"

#include "sidefiles/categorytable.h"

namespace {
constexpr int kDateGap = 16;   // subject limit left of the due date
constexpr int kEdgeGap = 10;   // subject limit left of the right edge without a date
constexpr int kIconGap = 5;    // first icon after the subject's end
// Horizontal advance after an icon: 10 pixels for most, 7 after the low-priority icon, 13 after
// the link icon.
constexpr int kIconStep = 10;
constexpr int kLowStep = 7;
constexpr int kLinkStep = 13;

// Draws the whole picture; the check box passes white as the transparent colour, the icons
// magenta.
void blit(ICanvas &canvas, QPoint at, const QImage &picture, KColor transparent)
{
    canvas.drawPicture(at, picture, picture.rect(), true, transparent);
}
} // namespace

FontSpec CTaskElementsPainter::rowFont(const CTaskViewSettings &s)
{
    FontSpec f;
    f.height = s.fontHeight;
    f.weight = 700;
    f.quality = s.clearType ? FontQuality::ClearType : FontQuality::Default;
    return f;
}

FontSpec CTaskElementsPainter::smallFont(const CTaskViewSettings &s)
{
    FontSpec f = rowFont(s);
    f.weight = 400;
    return f;
}

FontSpec CTaskElementsPainter::titleFont()
{
    FontSpec f;
    f.height = 15;
    f.weight = 700;
    f.quality = FontQuality::Antialiased;
    return f;
}

// Each pass chops one more character and measures it with "..." appended; for "Groceries" too
// wide, it tries "Grocerie...", "Groceri...", down to "..." alone, and returns empty when even
// that fails. An empty text has width 0 and is returned as it is for any width of 0 or more.
QString CTaskElementsPainter::fitText(const ICanvas &canvas, const QString &text, int width)
{
    if (width < 0)
        return QString();
    if (canvas.textExtent(text).width() <= width)
        return text;
    QString shortened = text;
    while (!shortened.isEmpty()) {
        shortened.chop(1);
        const QString candidate = QStringLiteral("%1...").arg(shortened);
        if (canvas.textExtent(candidate).width() <= width)
            return candidate;
    }
    return QString();
}

KColor CTaskElementsPainter::subjectColour(const CTaskItem &task) const
{
    const CTaskViewSettings &s = *m_context.settings;
    // Overdue wins over the category colour. Otherwise only the task's first category is looked
    // up; an unknown first name gives black without trying later names.
    if (s.redDueTask && task.isOverdue(m_context.today))
        return kOverdue;
    if (s.colorCtgy && !task.categories.isEmpty() && m_context.categories) {
        const int index = m_context.categories->indexOfName(task.categories.first());
        if (index >= 0)
            return m_context.categories->at(index).m_colour;
    }
    return kBlack;
}

CTaskElementsPainter::Result CTaskElementsPainter::paint(ICanvas &canvas, const CTaskItem &task,
                                                         const Layout &layout) const
{
    const CTaskViewSettings &s = *m_context.settings;
    const CTaskPictures &pictures = *m_context.pictures;
    canvas.setTextBackground(false);
    blit(canvas, layout.check, task.isCompleted() ? pictures.checkChecked : pictures.checkEmpty,
         CTaskPictures::kWhite);

    Result result;
    // Without a date the subject may reach 10 pixels short of rightEdge; with one it stops 16
    // pixels left of the date. Example: dateRight 230 and a date 40 wide put the date at x 190 and
    // the limit at 174; with subjectX 20 the subject gets 154 pixels.
    result.limit = layout.rightEdge - kEdgeGap;
    if (!layout.dateText.isEmpty()) {
        canvas.selectFont(m_context.smallFont);
        const QSize extent = canvas.textExtent(layout.dateText);
        const int left = layout.dateRight - extent.width();
        canvas.setTextColour(kBlack);
        canvas.drawText(QPoint(left, layout.textY), layout.dateText);
        result.limit = left - kDateGap;
    }

    canvas.selectFont(m_context.rowFont);
    // The row font is selected first because fitText measures with the current font. A date that
    // crowds the subject makes the width negative, and the subject is then empty.
    result.subject = fitText(canvas, task.subject, result.limit - layout.subjectX);
    result.colour = subjectColour(task);
    canvas.setTextColour(result.colour);
    canvas.drawText(QPoint(layout.subjectX, layout.textY), result.subject);
    // Measured from the possibly shortened text, so the strike-through and the icons follow what
    // was really drawn.
    result.subjectEnd = layout.subjectX + canvas.textExtent(result.subject).width();

    if (s.crossOutTask && task.isCompleted())
        canvas.drawLine(QPoint(layout.strikeX, layout.strikeY),
                        QPoint(result.subjectEnd + 1, layout.strikeY), kBlack);

    // The icons start 5 pixels after the subject and stop at the same limit as the subject.
    paintIcons(canvas, task, layout, result.subjectEnd + kIconGap, result.limit);
    return result;
}

void CTaskElementsPainter::paintIcons(ICanvas &canvas, const CTaskItem &task, const Layout &layout,
                                      int from, int limit) const
{
    const CTaskViewSettings &s = *m_context.settings;
    const CTaskPictures &p = *m_context.pictures;
    int x = from;
    // An icon is drawn only when its left edge is left of the limit, so the last one may run past
    // it; once x reaches the limit, every later icon is dropped.
    auto icon = [&](const QImage &picture, int y, int step) {
        if (x >= limit)
            return;
        blit(canvas, QPoint(x, y), picture, CTaskPictures::kMagenta);
        x += step;
    };
    const int smallY = layout.iconY + 1;
    // The Priority order leaves out the priority icons, as its group headers carry them; the
    // Category order likewise leaves out the category pictures below.
    if (s.taskSort != TaskSort::Priority) {
        if (task.priority == CTaskItem::High)
            icon(p.high, layout.iconY, kIconStep);
        else if (task.priority == CTaskItem::Low)
            icon(p.low, layout.iconY, kLowStep);
    }
    if (task.reminderSet)
        icon(p.bell, layout.iconY, kIconStep);
    if (task.recurring)
        icon(p.recurrence, layout.iconY, kIconStep);
    if (task.isPrivateTask())
        icon(p.key, layout.iconY, kIconStep);
    if (m_context.linked && m_context.linked->contains(task.oid))
        icon(p.link, smallY, kLinkStep);
    if (s.showNote && task.hasNote)
        icon(p.note, smallY, kIconStep);
    if (!s.showCat || s.taskSort == TaskSort::Category || !m_context.categories ||
        !m_context.categoryPictures)
        return;
    // Category pictures follow the task's own name order; unknown names and categories without a
    // picture take no space.
    for (const QString &name : task.categories) {
        const int index = m_context.categories->indexOfName(name);
        const QImage *picture = index >= 0 ? m_context.categoryPictures->picture(m_context.categories->at(index))
                                           : nullptr;
        if (picture && !picture->isNull())
            icon(*picture, smallY, kIconStep);
    }
}
