// CTaskRowPainter: Task List rows. Header rows use the view's title-bar fills.
#include "views/tasks/taskrowpainter.h"

#include "sidefiles/categorytable.h"
#include "views/titlebarpainter.h"

CTaskRowPainter::CTaskRowPainter(const CTaskElementsPainter::Context &context) : m_elements(context)
{
    // Builds the view fonts that the title-bar painter needs for header and rule rows, from the
    // settings' clearType flag and font height.
    m_viewFonts.create(context.settings->clearType, context.settings->fontHeight);
}

int CTaskRowPainter::rowHeight(ICanvas &canvas) const
{
    canvas.selectFont(m_elements.context().rowFont);
    // The same measure as CTaskLinePainter::lineHeight. The row font stays selected, and paintRow
    // relies on that for the task elements.
    return canvas.textExtent(QStringLiteral("XXX")).height();
}

QString CTaskRowPainter::dueText(const CTaskItem &task)
{
    // Month/day without padding, whatever the date format setting; for example, 9 December gives
    // "12/9".
    return QStringLiteral("%1/%2").arg(task.dueDay().month()).arg(task.dueDay().day());
}

CTaskElementsPainter::Layout CTaskRowPainter::taskLayout(const CTaskItem &task, const QRect &rect,
                                                        int h) const
{
    const int x = rect.left();
    const int top = rect.top();
    // QRect::right() is left + width - 1, so adding 1 gives the exclusive right edge.
    const int right = rect.right() + 1;
    CTaskElementsPainter::Layout l;
    // Compared with the task line, the text sits 2 pixels lower (top + 2), the icons 3 lower, and
    // the check box 6 pixels in. The strike line crosses the text's middle; for example, h 13 puts
    // it at top + 3 + 6 = top + 9.
    l.check = QPoint(x + 6, top + 4);
    l.subjectX = x + 19;
    l.textY = top + 2;
    l.dateText = task.hasDue() ? dueText(task) : QString();
    l.dateRight = right - 8;
    l.rightEdge = right;
    l.strikeX = x + 18;
    l.strikeY = top + 3 + h / 2;
    l.iconY = top + 3;
    return l;
}

void CTaskRowPainter::paintBand(ICanvas &canvas, const QRect &rect, int h) const
{
    const CTaskViewSettings &s = *m_elements.context().settings;
    if (!s.doBackHighlight)
        return;
    // The band runs from 2 pixels inside each side down to h + 3 below the top. With h 13 it
    // covers rows top to top + 16 inclusive, which is the 17-pixel pitch of rowHeight + kRowPad.
    const QRect band(QPoint(rect.left() + 2, rect.top()), QPoint(rect.right() - 2, rect.top() + h + 3));
    canvas.fillRect(band, s.backHighlight);
    canvas.frameRect(band, kWhite);
}

void CTaskRowPainter::paintRow(ICanvas &canvas, const QRect &rect, int index, const CPimListRow &row,
                               const CTaskItem *task, bool selected) const
{
    const int h = rowHeight(canvas);
    // The whole rectangle is cleared first, so every kind of row starts from white, spacers
    // included.
    canvas.fillRect(rect, kWhite);
    canvas.setTextBackground(false);
    // Special rows are told apart by their value code. Each special case paints and returns before
    // the task checks below.
    switch (row.value) {
    case PimRow::Header:
    case PimRow::HeaderSwapped:
        paintHeader(canvas, rect, row, h);
        return;
    case PimRow::Rule: {
        const CTaskViewSettings &s = *m_elements.context().settings;
        const CTitleBarPainter title(s.title, m_viewFonts);
        // The rule is a gradient line across the row's vertical middle, 3 pixels inside each side.
        const int y = rect.top() + rect.height() / 2;
        title.drawGradientLine(canvas, rect.left() + 3, rect.right() - 3, y, s.title.primary,
                               s.title.second);
        return;
    }
    case PimRow::Empty:
        paintMessage(canvas, rect, kNoItems, CTaskElementsPainter::kBlack);
        return;
    case PimRow::PrivateHidden:
        paintMessage(canvas, rect, kPrivateHidden, kPrivateText);
        return;
    default:
        break;
    }
    if (!row.isItem() || !task) // spacer rows and rows of vanished tasks stay white
        return;
    // Banding follows the row index, and special rows are counted too. A header or spacer
    // therefore shifts which tasks after it get the band.
    if (index % 2 == 0)
        paintBand(canvas, rect, h);
    m_elements.paint(canvas, *task, taskLayout(*task, rect, h));
    // The selection is drawn last, so its frame and markers lie over the band and the task
    // elements.
    if (selected)
        paintSelection(canvas, rect);
}

void CTaskRowPainter::paintMessage(ICanvas &canvas, const QRect &rect, const QString &text,
                                   KColor colour) const
{
    canvas.selectFont(m_elements.context().rowFont);
    canvas.setTextColour(colour);
    canvas.drawText(QPoint(rect.left() + 8, rect.top() + 2), text);
}

void CTaskRowPainter::paintSelection(ICanvas &canvas, const QRect &rect) const
{
    const CTaskPictures &p = *m_elements.context().pictures;
    canvas.drawFocusRect(rect.adjusted(2, 0, -2, 0));
    // The markers are centred vertically. For example, a 17-pixel row with 8-pixel markers gives y
    // = top + 4.
    const int y = rect.top() + (rect.height() - p.markerLeft.height()) / 2;
    canvas.drawPicture(QPoint(rect.left(), y), p.markerLeft, p.markerLeft.rect(), true, kWhite);
    // rect.right() + 1 - 4 places the 4-pixel-wide marker flush with the row's exclusive right
    // edge.
    canvas.drawPicture(QPoint(rect.right() + 1 - 4, y), p.markerRight, p.markerRight.rect(), true,
                       kWhite);
}

const QImage *CTaskRowPainter::headerIcon(const QString &text, bool *categoryIcon) const
{
    const CTaskElementsPainter::Context &c = m_elements.context();
    *categoryIcon = false;
    // Priority headers are matched by their exact title text. Any other title gets no icon while
    // sorting by priority.
    if (c.settings->taskSort == TaskSort::Priority) {
        if (text == QLatin1String("High Priority"))
            return &c.pictures->high;
        if (text == QLatin1String("Low Priority"))
            return &c.pictures->low;
        return nullptr;
    }
    // Category icons need both the category table and its pictures. A header title not found among
    // the category names gets no icon.
    if (c.settings->taskSort != TaskSort::Category || !c.categories || !c.categoryPictures)
        return nullptr;
    const int index = c.categories->indexOfName(text);
    if (index < 0)
        return nullptr;
    const QImage *picture = c.categoryPictures->picture(c.categories->at(index));
    *categoryIcon = picture && !picture->isNull();
    return *categoryIcon ? picture : nullptr;
}

void CTaskRowPainter::paintHeader(ICanvas &canvas, const QRect &rect, const CPimListRow &row,
                                  int h) const
{
    const CTaskElementsPainter::Context &c = m_elements.context();
    const CTaskViewSettings &s = *c.settings;
    const CTitleBarPainter title(s.title, m_viewFonts);
    const bool swapped = row.value == PimRow::HeaderSwapped;
    // HeaderSwapped rows reverse the two title colours of the gradient.
    const KColor c1 = swapped ? s.title.second : s.title.primary;
    const KColor c2 = swapped ? s.title.primary : s.title.second;
    const int x = rect.left();
    const int right = rect.right() + 1;
    const int barTop = rect.top() - 2; // the bar is h + 8 high, copied to the row at T - 2
    // bar is the full h + 8 band, and the thin-bar title is centred in it.
    const QRect bar(x, barTop, right - x, h + 8);

    // Fill from x + 2 to right - 2, bar rows 0 to h + 4.
    if (s.title.thinBar)
        title.drawGradientLine(canvas, x + 3, right - 3, barTop + h + 3, c1, c2);
    else
        title.drawFullBackground(canvas, x + 2, barTop, right - 2, barTop + h + 4, c1, c2);

    bool categoryIcon = false;
    const QImage *icon = headerIcon(row.text, &categoryIcon);
    if (icon) {
        // Centred on the header text: the whole bar with the underline, the fill otherwise.
        const int band = s.title.thinBar ? h + 8 : h + 4;
        // For example, h 13 without the thin bar and a 9-pixel priority icon give (17 - 9) / 2 =
        // 4, so the icon's top is barTop + 4.
        const QPoint at(x + 8, barTop + (band - icon->height()) / 2);
        // Only category icons on a full background get a white 12 x 12 box. The box is framed in
        // kHeaderBox and reaches 2 pixels beyond the icon's top-left.
        if (categoryIcon && !s.title.thinBar) {
            const QRect box(at.x() - 2, at.y() - 2, 12, 12);
            canvas.fillRect(box, kWhite);
            canvas.frameRect(box, kHeaderBox);
        }
        canvas.drawPicture(at, *icon, icon->rect(), true, CTaskPictures::kMagenta);
    }

    canvas.setTextBackground(false);
    if (s.title.thinBar) {
        canvas.selectFont(c.rowFont);
        canvas.setTextColour(s.title.primary);
        // With the thin bar, the title is centred over the whole bar, in the primary title colour
        // and the row font.
        canvas.drawText(bar, row.text, TextFlag::Center | TextFlag::VCenter | TextFlag::SingleLine);
    } else {
        canvas.selectFont(c.smallFont);
        canvas.setTextColour(kWhite);
        // When an icon sits at x + 8, the text moves from x + 8 to x + 22 to clear the icon.
        const int textX = x + (icon ? 22 : 8);
        canvas.drawText(QRect(textX, barTop, right - textX, h + 4), row.text,
                        TextFlag::Left | TextFlag::VCenter | TextFlag::SingleLine);
    }
    // The second text is right-aligned 6 pixels short of the right edge, in the small font, with
    // either bar style.
    if (!row.secondText.isEmpty()) {
        canvas.selectFont(c.smallFont);
        canvas.setTextColour(s.title.thinBar ? kSecondText : kWhite);
        canvas.drawText(QRect(x, barTop, right - 6 - x, h + 4), row.secondText,
                        TextFlag::Right | TextFlag::VCenter | TextFlag::SingleLine);
    }
}
