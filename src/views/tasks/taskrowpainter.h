// CTaskRowPainter: paints one row of the Task List (mode tasks of the owner-drawn list):
// task rows, group headers in the title colours, rule, spacer and message rows, the banding
// of every other row and the selection. A row is drawn into its rectangle; rows are
// rowHeight() + kRowPad pixels apart. Coordinates are canvas pixels; colours 0x00BBGGRR.
#pragma once

#include "views/tasks/pimlistrow.h"
#include "views/tasks/taskelementspainter.h"
#include "views/viewfonts.h"

class CTaskRowPainter
{
public:
    static constexpr KColor kWhite = kRgb(255, 255, 255);
    static constexpr KColor kPrivateText = kRgb(0xD2, 0, 0);
    static constexpr KColor kHeaderBox = kRgb(0, 0, 0x6E);
    static constexpr KColor kSecondText = kRgb(0x69, 0x78, 0x78);
    // The band and the header fill reach 4 pixels below the text height: the row pitch.
    static constexpr int kRowPad = 4;

    static inline const QString kNoItems = QStringLiteral("No Items to Display...");
    static inline const QString kPrivateHidden = QStringLiteral("Private Items Hidden...");

    explicit CTaskRowPainter(const CTaskElementsPainter::Context &context);

    // h: the height of "XXX" in the row font.
    int rowHeight(ICanvas &canvas) const;
    int rowPitch(ICanvas &canvas) const { return rowHeight(canvas) + kRowPad; }

    // task: the row's task, null when the row is special or its task is gone (then only the
    // white background). index: the row's position in the list (banding).
    void paintRow(ICanvas &canvas, const QRect &rect, int index, const CPimListRow &row,
                  const CTaskItem *task, bool selected) const;

    // The task row's element positions in a row rectangle.
    CTaskElementsPainter::Layout taskLayout(const CTaskItem &task, const QRect &rect, int h) const;
    // "%d/%d": month, day.
    static QString dueText(const CTaskItem &task);

    const CTaskElementsPainter &elements() const { return m_elements; }

private:
    void paintBand(ICanvas &canvas, const QRect &rect, int h) const;
    void paintHeader(ICanvas &canvas, const QRect &rect, const CPimListRow &row, int h) const;
    void paintMessage(ICanvas &canvas, const QRect &rect, const QString &text, KColor colour) const;
    void paintSelection(ICanvas &canvas, const QRect &rect) const;
    const QImage *headerIcon(const QString &text, bool *categoryIcon) const;

    CTaskElementsPainter m_elements;
    CViewFonts m_viewFonts;
};
