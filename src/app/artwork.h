// CArtwork: the organizer's own pictures, drawn in code so that they stay one consistent set:
// tool bar buttons (16 x 16; letter bar 18 x 10; day bar 10 x 10), the tab pictures, the view
// menu pictures (normal and disabled), the two file-type icons and the About picture.
// Every picture has a transparent background.
#pragma once

#include <QImage>
#include <QSize>

class CArtwork
{
public:
    // A tool bar button's picture for a command id at the bar's button size.
    static QImage commandPicture(int commandId, QSize size = QSize(16, 16));
    // Tab strip picture: 0 tasks, 1 contacts, 2 schedule, 3 search, 4 journal, 5 notes.
    static QImage tabPicture(int index);
    static constexpr int kTabPictureCount = 6;
    // View menu strip: 0 tree, 1 list, 2 month, 3 day, 4 clock, 5 search, 6 dates, 7 week,
    // 8 week in rows, 9 bar week, 10 bar week in rows.
    static QImage viewMenuPicture(int index, bool disabled = false);
    static constexpr int kViewMenuPictureCount = 11;
    // File-type icons at any size: side files (".kpd") and theme files (".kpt").
    static QImage dataFileIcon(int size = 32);
    static QImage themeFileIcon(int size = 32);
    // The program's picture for the About box (125 x 100).
    static QImage aboutPicture();
    // A picture made pale and gray, for disabled entries.
    static QImage disabledVersion(const QImage &image);
};
