// CContactFilter: the ABC bar's letter cycle.
#include "views/contacts/contactfilter.h"

#include "settings/viewcommands.h"

namespace {
// Letters of each button, LetterFirst first; the first group also cycles through "none".
const char *const kGroups[] = {"AB", "CDE", "FGH", "IJK", "LMN", "OPQ", "RST", "UVW", "XYZ"};
} // namespace

QChar CContactFilter::nextLetter(int commandId, QChar current)
{
    if (commandId < ViewCommand::LetterFirst || commandId > ViewCommand::LetterLast)
        return QChar();
    const int group = commandId - ViewCommand::LetterFirst;
    const QString letters = QString::fromLatin1(kGroups[group]);
    const int at = current.isNull() ? -1 : int(letters.indexOf(current));
    if (at < 0)
        return letters.at(0);
    if (at + 1 < letters.size())
        return letters.at(at + 1);
    return group == 0 ? QChar() : letters.at(0);
}
