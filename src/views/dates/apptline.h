// CApptLine: one appointment line of the Dates and Day views: the time column, the subject in
// one line or wrapped, location and note, and the item pictures. The same routine measures
// (draw off) and paints (draw on). Coordinates are document pixels; x starts at 8.
#pragma once

#include "views/dates/datescontext.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QStringList>

class CApptRecord;

class CApptLine
{
public:
    static constexpr int kX = 8;
    static constexpr KColor kGrey = 0x00787869;        // times when greyed or without status colours; location
    static constexpr KColor kGreyedSubject = 0x00646455;
    static constexpr KColor kNoteColour = 0x0000B496;
    static constexpr KColor kBlack = 0x00000000;
    static constexpr KColor kWhite = 0x00FFFFFF;

    // The time colour of a busy status (0 free .. 3 out of office; others read as busy).
    static KColor statusColour(int busyStatus);

    // Lays out (and with ctx.draw paints) the line of `record` on `day` at y; returns its height.
    static int run(const CDatesContext &ctx, const CApptRecord &record, QDate day, int y, bool highlighted);

    // The alternate-line background from (2, y - 2) to (clientWidth - 2, y + height + 2).
    static void paintHighlight(const CDatesContext &ctx, int y, int height);

private:
    struct Picture
    {
        QImage image;
        int advance = 10;
        bool category = false;
    };
    struct Placed
    {
        QImage image;
        QPoint at;
    };

    static QList<Picture> itemPictures(const CDatesContext &ctx, const CApptRecord &record);
    // Places the pictures still waiting after a text that ends at x on the line at y; stops at
    // the first whose right edge would pass the limit.
    static void placePictures(const CDatesContext &ctx, QList<Picture> *waiting, int x, int y,
                              QList<Placed> *placed);
    static KColor subjectColour(const CDatesContext &ctx, const CApptRecord &record, bool greyed);
    static void paintTimeColumn(const CDatesContext &ctx, const CApptRecord &record, const QDateTime &end,
                                QDate day, int y, bool greyed);
    // The record's span position on the day; records that end well before midnight are known
    // not to span without working out their end.
    static int spanPosition(const CApptRecord &record, QDate day);
};
