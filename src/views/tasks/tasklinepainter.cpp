// CTaskLinePainter: positions of the schedule's task line over the shared task elements.
#include "views/tasks/tasklinepainter.h"

int CTaskLinePainter::lineHeight(ICanvas &canvas) const
{
    canvas.selectFont(m_elements.context().rowFont);
    // The row font's height of a short sample string is the line height. The font stays selected
    // on the canvas after the call, so paint draws in it without selecting it again.
    return canvas.textExtent(QStringLiteral("XXX")).height();
}

QString CTaskLinePainter::shortDate(const QDate &date, int dateFormat)
{
    // Pads a number to two digits with a leading zero, so 7 becomes "07". The default case uses
    // the bare numbers, so 7 March gives "3/7".
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    switch (dateFormat) {
    case 0: return two(date.day()) + QLatin1Char('/') + two(date.month());
    case 2: return two(date.month()) + QLatin1Char('-') + two(date.day());
    case 3: return two(date.day()) + QLatin1Char('.') + two(date.month());
    default: return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
    }
}

int CTaskLinePainter::paint(ICanvas &canvas, const CTaskItem &task, int x, int y, int clientLeft,
                            int clientRight, bool even, bool draw) const
{
    const int h = lineHeight(canvas);
    // A measuring call still selects the row font through lineHeight, but it paints nothing.
    if (!draw)
        return h;
    const CTaskViewSettings &s = *m_elements.context().settings;
    if (even && s.doBackHighlight) {
        // The band starts 2 pixels above the line and ends h + 1 pixels below its top. It is inset
        // 2 pixels from clientLeft and 3 from clientRight, and it is framed in white.
        const QRect band(QPoint(clientLeft + 2, y - 2), QPoint(clientRight - 3, y + h + 1));
        canvas.fillRect(band, s.backHighlight);
        canvas.frameRect(band, kRgb(255, 255, 255));
    }
    CTaskElementsPainter::Layout l;
    l.check = QPoint(x, y + 2);
    l.subjectX = x + 14;
    l.textY = y;
    // A task without a due day gets an empty date text.
    l.dateText = task.hasDue() ? shortDate(task.dueDay(), s.dateFormat) : QString();
    l.dateRight = clientRight - 8;
    l.rightEdge = clientRight;
    l.strikeX = x + 13;
    l.strikeY = y + 1 + h / 2;
    l.iconY = y + 1;
    m_elements.paint(canvas, task, l);
    return h;
}
