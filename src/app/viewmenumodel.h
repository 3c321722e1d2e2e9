// CViewMenuModel: the entries of the view menu (the picture menu of the view types of the
// current area) with their captions, pictures, sizes and where it opens. Sizes and positions
// are pixels in the frame's client coordinates.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class CViewMenuModel
{
public:
    struct Input
    {
        int area = 0;
        int schedView = 0;          // 0 Month .. 5 Day
        bool horzWeek = false;      // HORZWEEK
        bool horzBarWeek = false;   // HORZBARWEEK
        bool viewMenuText = false;  // VIEWMENUTEXT
        bool treeVisible = false;   // Tasks / Contacts: the tree is on show (else the list)
        QRect frameClient;          // the frame's client rectangle
    };
    struct Entry
    {
        int id = 0;
        QString caption;
        int picture = 0;            // index in the view menu's picture strip
        bool enabled = true;
    };

    static constexpr int kEntryHeight = 18;
    static constexpr int kPictureWidth = 16;

    explicit CViewMenuModel(const Input &input);

    const QList<Entry> &entries() const { return m_entries; }
    int entryWidth() const { return m_entryWidth; }
    int entryHeight() const { return kEntryHeight; }
    // Top-left corner of the menu; it is moved up when it would run past the client bottom.
    QPoint position() const { return m_position; }

private:
    QList<Entry> m_entries;
    int m_entryWidth = 12;
    QPoint m_position;
};
