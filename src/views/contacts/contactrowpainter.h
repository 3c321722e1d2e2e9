// CContactRowPainter: paints one row of the Contact List: contact rows (banding, the name in
// its category's colour, the main number right-aligned with its kind icon, the note and
// category icons while they fit) and, through the task rows' painter, the headers, rules and message rows.
#pragma once

#include "pimdata/contactitem.h"
#include "views/tasks/taskrowpainter.h"

class CContactRowPainter
{
public:
    // `context` carries the view's settings as the task rows take them (SHOWNOTE, COLORCTGY,
    // banding, title colours, fonts) and the category table.
    CContactRowPainter(const CTaskElementsPainter::Context &context, int nameFormat);

    int rowPitch(ICanvas &canvas) const { return m_special.rowPitch(canvas); }
    // contact: the row's contact, null for special rows. index: the row's position (banding).
    void paintRow(ICanvas &canvas, const QRect &rect, int index, const CPimListRow &row,
                  const CContactItem *contact, bool selected) const;

    // CTSSORT in force: the category grouping draws no category pictures in its rows.
    void setContactSort(int contactSort) { m_contactSort = contactSort; }

    // The main number cut with "..." until it fits `width` in the selected font.
    static QString fitted(ICanvas &canvas, const QString &number, int width);

private:
    KColor nameColour(const CContactItem &contact) const;
    void paintContact(ICanvas &canvas, const QRect &rect, const CContactItem &contact, int h) const;
    template <typename Icon>
    void paintCategoryPictures(const CContactItem &contact, Icon &icon) const;

    static constexpr int kIconStep = 10; // pixels from one row icon to the next

    CTaskRowPainter m_special;
    CTaskElementsPainter::Context m_context;
    int m_nameFormat;
    int m_contactSort = -1;
};
