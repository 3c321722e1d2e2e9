// CTaskElementsPainter: the drawing steps a task row of the Task List and a task line of the
// schedule share: check box, due date, fitted subject in its colour, strike-through and the
// icons after the subject. The hosts give the positions (CTaskElementsPainter::Layout).
// Coordinates are canvas pixels; colours 0x00BBGGRR.
#pragma once

#include "pimdata/taskitem.h"
#include "platform/canvas.h"
#include "views/tasks/taskpictures.h"
#include "views/tasks/taskviewsettings.h"

#include <QSet>

class CCategoryItem;
class CCategoryTable;

class CTaskElementsPainter
{
public:
    static constexpr KColor kOverdue = kRgb(0xE6, 0, 0);
    static constexpr KColor kBlack = kRgb(0, 0, 0);

    // The 8 x 8 pictures of the categories (the custom category icons).
    class ICategoryPictures
    {
    public:
        virtual ~ICategoryPictures() = default;
        // Null when the category has none.
        virtual const QImage *picture(const CCategoryItem &category) const = 0;
    };

    // Everything a task row reads besides the task: the settings in force, pictures,
    // categories (colours and icons), the linked items and today's date.
    struct Context
    {
        const CTaskViewSettings *settings = nullptr;
        const CTaskPictures *pictures = &CTaskPictures::shared();
        const CCategoryTable *categories = nullptr;
        const QSet<ObjectId> *linked = nullptr;
        const ICategoryPictures *categoryPictures = nullptr;
        QDate today;
        FontSpec rowFont;   // subject
        FontSpec smallFont; // due date
    };

    struct Layout
    {
        QPoint check;      // top-left of the 8 x 8 box
        int subjectX = 0;
        int textY = 0;     // top of the subject and date texts
        QString dateText;  // empty: no due date
        int dateRight = 0; // right end of the date text
        int rightEdge = 0; // limit reference without a date
        int strikeX = 0;
        int strikeY = 0;
        int iconY = 0;     // 7 x 9 icons; the link and note icons one pixel lower
    };

    // What was drawn, for hit tests and tests.
    struct Result
    {
        QString subject;   // as drawn (possibly shortened)
        int subjectEnd = 0;
        int limit = 0;
        KColor colour = kBlack;
    };

    explicit CTaskElementsPainter(const Context &context) : m_context(context) {}

    Result paint(ICanvas &canvas, const CTaskItem &task, const Layout &layout) const;

    KColor subjectColour(const CTaskItem &task) const;
    // Removes characters from the end and appends "..." until the text fits `width`; a
    // negative width gives an empty text.
    static QString fitText(const ICanvas &canvas, const QString &text, int width);
    // Font of the settings: FONTHEIGHT pixels, ClearType when CLEARTYPE is on.
    static FontSpec rowFont(const CTaskViewSettings &settings);   // weight 700
    static FontSpec smallFont(const CTaskViewSettings &settings); // weight 400
    static FontSpec titleFont();                                   // 15 pixels, 700

    const Context &context() const { return m_context; }

private:
    void paintIcons(ICanvas &canvas, const CTaskItem &task, const Layout &layout, int from,
                    int limit) const;

    Context m_context;
};
