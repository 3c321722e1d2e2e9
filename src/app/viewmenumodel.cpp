// CViewMenuModel: view menu entries by area.
#include "app/viewmenumodel.h"

#include "views/viewcommands.h"

using namespace ViewCommand;

CViewMenuModel::CViewMenuModel(const Input &in)
{
    int textWidth = 12;
    int bottomOffset = 12;
    switch (in.area) {
    // Schedule lists all five view types and disables the one on show: schedView 1 disables Week,
    // 2 Bar Week, 3 Dates, 4 or more Day, and anything else Month.
    case 0: {
        const int disabledId = in.schedView == 1 ? Week : in.schedView == 2 ? BarWeek
                             : in.schedView == 3 ? Dates : in.schedView >= 4 ? Day : Month;
        // The Week and Bar Week pictures switch strip index with their horizontal settings: 8 or
        // 7, and 10 or 9.
        m_entries = {{Month, QStringLiteral("Month"), 2, true},
                     {Week, QStringLiteral("Week"), in.horzWeek ? 8 : 7, true},
                     {BarWeek, QStringLiteral("Bar Week"), in.horzBarWeek ? 10 : 9, true},
                     {Dates, QStringLiteral("Dates"), 6, true},
                     {Day, QStringLiteral("Day"), 3, true}};
        for (Entry &e : m_entries)
            e.enabled = e.id != disabledId;
        textWidth = 70;
        bottomOffset = 60;
        break;
    }
    case 1:
    case 2: {
        const QString kind = in.area == 1 ? QStringLiteral("Task") : QStringLiteral("Contact");
        // Each entry is enabled only while the other layout is on show: with the tree showing only
        // the list entry can be chosen.
        m_entries = {{ShowTree, kind + QStringLiteral(" Tree"), 0, !in.treeVisible},
                     {ShowList, kind + QStringLiteral(" List"), 1, in.treeVisible}};
        textWidth = in.area == 1 ? 73 : 90;
        break;
    }
    default:
        break;
    }
    // Without captions the entries keep only their pictures, and the width drops back to 12 for
    // every area.
    if (!in.viewMenuText) {
        for (Entry &e : m_entries)
            e.caption.clear();
        textWidth = 12;
    }
    m_entryWidth = textWidth;

    const QRect &c = in.frameClient;
    // Example with a client from 0 to 319: Schedule's offset 60 gives y = 260, and its five
    // entries are 90 high; 350 passes 320, so y = max(0, 320 - 90) = 230. Tasks gives y = 308, and
    // its two entries are 36 high, so y becomes 284.
    int y = c.bottom() + 1 - bottomOffset;
    const int height = int(m_entries.size()) * kEntryHeight;
    if (y + height > c.bottom() + 1)
        y = qMax(c.top(), c.bottom() + 1 - height);
    // The left edge does not depend on the area: it is always the client's left + 76.
    m_position = QPoint(c.left() + 76, y);
}
