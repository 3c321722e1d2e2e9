// CContactItem: one contact of the store's "Contacts Database" held in memory by value: the
// names, the main number and the kind of number it came from, the company, the note flag and
// the category names. The views draw and filter it through the predicates below.
#pragma once

#include "platform/store/storetypes.h"

#include <QString>
#include <QStringList>

class CArchiveReader;
class CArchiveWriter;

// Which number field the main number came from; the value is also the index of its 8 x 8 icon.
namespace NumberKind {
constexpr int None = -1, Home = 0, Work = 1, Mobile = 2, Pager = 3, Email = 4, Web = 5;
constexpr int Count = 6;
} // namespace NumberKind

// FIRSTLASTCTS: how a contact's name is shown.
namespace NameFormat {
constexpr int LastFirst = 0, FirstLast = 1, FileAs = 2;
} // namespace NameFormat

class CContactItem
{
public:
    int mainNumberKind = NumberKind::Home;
    ObjectId oid = kNoObject;
    QString fileAs;
    QString firstName;
    QString lastName;
    QString mainNumber;
    QString company;
    int hasNote = 0; // 0/1: only filled when notes are read
    QStringList categories; // names in store order

    static const char *className() { return "CContactItem"; }
    static constexpr int kSchema = 1;

    // "Last, First" keeps its separator for a last name alone; "First Last" and "File As".
    QString displayName(int format) const;
    // Case-insensitive match against any of the contact's category names.
    bool hasCategory(const QString &name) const;
    // "last first", lower-cased, contains `text` lower-cased.
    bool nameContains(const QString &text) const;
    // The first character of the last name (which 0) or the first name (otherwise) is
    // `letter` exactly as stored; false for an empty name.
    bool startsWith(QChar letter, int which) const;
    // Last name, first name, file as, main number or company, lower-cased, contains the
    // already lower-cased text.
    bool matches(const QString &lowerText) const;

    // Archive form: first name, last name, file as, main number, company, main number kind,
    // object identifier, has note, category count and names.
    void serialize(CArchiveWriter &archive) const;
    // Reads the same form; the category list is emptied first. False when the bytes ran out.
    bool serialize(CArchiveReader &archive);
};
