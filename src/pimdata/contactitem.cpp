// CContactItem: name formats and the predicates the contact views and the search use.
#include "pimdata/contactitem.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

QString CContactItem::displayName(int format) const
{
    switch (format) {
    case NameFormat::LastFirst:
        // First "John" with no last name gives "John"; last "Smith" with no first name gives
        // "Smith, ".
        return lastName.isEmpty() ? firstName : lastName + QStringLiteral(", ") + firstName;
    case NameFormat::FileAs:
        return fileAs;
    default:
        // Any other format, FirstLast included, gives "John Smith", or "John " with a trailing
        // space when only the first name is set.
        return firstName.isEmpty() ? lastName : firstName + QLatin1Char(' ') + lastName;
    }
}

bool CContactItem::hasCategory(const QString &name) const
{
    for (const QString &own : categories) {
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CContactItem::nameContains(const QString &text) const
{
    // Joining the names lets a search span both: "smith john" contains "h j".
    return (lastName + QLatin1Char(' ') + firstName).toLower().contains(text.toLower());
}

bool CContactItem::startsWith(QChar letter, int which) const
{
    const QString &name = which == 0 ? lastName : firstName;
    // The comparison is case-sensitive: 's' does not match "Smith".
    return !name.isEmpty() && name.at(0) == letter;
}

bool CContactItem::matches(const QString &lowerText) const
{
    for (const QString *field : {&lastName, &firstName, &fileAs, &mainNumber, &company}) {
        if (field->toLower().contains(lowerText))
            return true;
    }
    return false;
}

void CContactItem::serialize(CArchiveWriter &archive) const
{
    archive.writeString(firstName);
    archive.writeString(lastName);
    archive.writeString(fileAs);
    archive.writeString(mainNumber);
    archive.writeString(company);
    archive.writeInt32(mainNumberKind);
    archive.writeInt32(oid);
    archive.writeInt32(hasNote);
    // The count comes before the names so the reader knows how many strings follow. Field order
    // here must match the reader's.
    archive.writeCount(categories.size());
    for (const QString &name : categories)
        archive.writeString(name);
}

bool CContactItem::serialize(CArchiveReader &archive)
{
    categories.clear();
    firstName = archive.readString();
    lastName = archive.readString();
    fileAs = archive.readString();
    mainNumber = archive.readString();
    company = archive.readString();
    mainNumberKind = archive.readInt32();
    oid = archive.readInt32();
    hasNote = archive.readInt32();
    const int count = archive.readCount(4);
    // Reading stops once the archive fails, so a short archive leaves a partial category list and
    // returns false.
    for (int i = 0; i < count && archive.ok(); ++i)
        categories.append(archive.readString());
    return archive.ok();
}
