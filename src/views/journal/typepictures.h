// CTypePictures: the 16 x 16 type pictures of the lists that show items of several kinds
// (journal, links, search, notes): one strip, and the picture each journal type uses.
#pragma once

#include <QImage>
#include <QList>

class CTypePictures
{
public:
    static constexpr int Size = 16;
    // The strip's pictures, transparent where nothing is drawn.
    static const QList<QImage> &strip();
    // The picture of a journal entry's type; -1 for a type that has none.
    static int forJournalType(int type);
};
