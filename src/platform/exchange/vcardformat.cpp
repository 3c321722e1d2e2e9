// vCard reading and writing (see vcardformat.h).
#include "platform/exchange/vcardformat.h"

#include "platform/exchange/contentlines.h"
#include "platform/store/pimprops.h"

#include <QSet>

namespace {
// A date of BDAY/ANNIVERSARY: "1980-02-29", "19800229", with an optional time part.
// Dates without a year ("--0229") are skipped; *ok false for anything else unreadable.
QDateTime parseDate(const QString &raw, bool *ok)
{
    *ok = true;
    QString v = raw.trimmed();
    // A year-less date returns an invalid QDateTime with *ok still true, which readLine takes as
    // "leave unset".
    if (v.startsWith(QLatin1String("--")))
        return QDateTime();
    const int t = v.indexOf(QLatin1Char('T'));
    if (t > 0)
        v = v.left(t);
    // The time part is cut at the first 'T' past the start, then the extended and basic forms are
    // tried in turn; the date is returned at local midnight.
    QDate d = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(v, QStringLiteral("yyyyMMdd"));
    if (!d.isValid()) {
        *ok = false;
        return QDateTime();
    }
    return QDateTime(d, QTime(0, 0), Qt::LocalTime);
}

void putFirstFree(QVariantMap &p, const QStringList &names, const QString &value)
{
    // Fills the first listed property that is still empty; when all are taken the value is
    // dropped, so a fourth EMAIL line is lost once Email1 to Email3 hold values.
    for (const QString &n : names) {
        if (p.value(n).toString().isEmpty()) {
            p[n] = value;
            return;
        }
    }
}

void readTel(const CContentLine &l, QVariantMap &p)
{
    namespace P = PimProp;
    const QString v = CContentLines::unescape(l.value).trimmed();
    if (v.isEmpty())
        return;
    // The first matching type wins, in this order: FAX, CELL, PAGER, CAR, X-ASSISTANT, X-RADIO,
    // WORK, then anything else. A fax marked only HOME goes to the home fax, any other fax tries
    // business first; an untyped or HOME number fills Home, Home2, then Business and Business2.
    const bool work = l.hasType(QStringLiteral("WORK"));
    const bool home = l.hasType(QStringLiteral("HOME"));
    if (l.hasType(QStringLiteral("FAX")))
        putFirstFree(p, home && !work ? QStringList{P::HomeFaxNumber} : QStringList{P::BusinessFaxNumber, P::HomeFaxNumber}, v);
    else if (l.hasType(QStringLiteral("CELL")))
        putFirstFree(p, {P::MobileTelephoneNumber}, v);
    else if (l.hasType(QStringLiteral("PAGER")))
        putFirstFree(p, {P::PagerNumber}, v);
    else if (l.hasType(QStringLiteral("CAR")))
        putFirstFree(p, {P::CarTelephoneNumber}, v);
    else if (l.hasType(QStringLiteral("X-ASSISTANT")))
        putFirstFree(p, {P::AssistantTelephoneNumber}, v);
    else if (l.hasType(QStringLiteral("X-RADIO")))
        putFirstFree(p, {P::RadioTelephoneNumber}, v);
    else if (work)
        putFirstFree(p, {P::BusinessTelephoneNumber, P::Business2TelephoneNumber}, v);
    else
        putFirstFree(p, {P::HomeTelephoneNumber, P::Home2TelephoneNumber, P::BusinessTelephoneNumber,
                         P::Business2TelephoneNumber}, v);
}

void readAddress(const CContentLine &l, QVariantMap &p)
{
    namespace P = PimProp;
    // HOME wins over WORK when a line has both; with neither the Other address is filled.
    const QStringList parts = CContentLines::split(l.value, QLatin1Char(';'));
    auto part = [&](int i) { return i < parts.size() ? parts[i].trimmed() : QString(); };
    QStringList keys{P::OtherAddressStreet, P::OtherAddressCity, P::OtherAddressState, P::OtherAddressPostalCode,
                     P::OtherAddressCountry};
    if (l.hasType(QStringLiteral("HOME")))
        keys = {P::HomeAddressStreet, P::HomeAddressCity, P::HomeAddressState, P::HomeAddressPostalCode,
                P::HomeAddressCountry};
    else if (l.hasType(QStringLiteral("WORK")))
        keys = {P::BusinessAddressStreet, P::BusinessAddressCity, P::BusinessAddressState,
                P::BusinessAddressPostalCode, P::BusinessAddressCountry};
    // post office box; extended; street; city; region; postal code; country
    QString street = part(2);
    // The street field gathers the post office box, street and extended part on separate lines,
    // e.g. "PO Box 5;Suite 2;1 Main St" gives "PO Box 5\n1 Main St\nSuite 2".
    if (!part(1).isEmpty())
        street = street.isEmpty() ? part(1) : street + QLatin1Char('\n') + part(1);
    if (!part(0).isEmpty())
        street = street.isEmpty() ? part(0) : part(0) + QLatin1Char('\n') + street;
    const QStringList values{street, part(3), part(4), part(5), part(6)};
    // Empty parts never overwrite, so a second ADR of the same type replaces only the parts it
    // fills.
    for (int i = 0; i < 5; ++i)
        if (!values[i].isEmpty())
            p[keys[i]] = values[i];
}

// Values gathered over several lines of one card, joined when it ends (joining on every
// line would copy the whole list each time).
struct CardLists
{
    // One entry per X-CHILDREN or RELATED child line, joined by finish.
    QStringList children;
    QStringList categories;
    // Folded names make "Work" and "work" count once; the first spelling seen is the one kept in
    // categories.
    QSet<QString> seenCategories; // case-folded

    void addCategory(const QString &name)
    {
        const QString n = name.trimmed();
        if (!n.isEmpty() && !seenCategories.contains(n.toCaseFolded())) {
            seenCategories.insert(n.toCaseFolded());
            categories << n;
        }
    }
    // Meant to run once, when the card ends; both lists are joined with ", ", the form the writers
    // split on ','.
    void finish(QVariantMap &p) const
    {
        if (!children.isEmpty())
            p[PimProp::Children] = children.join(QStringLiteral(", "));
        if (!categories.isEmpty())
            p[PimProp::Categories] = categories.join(QStringLiteral(", "));
    }
};

// Applies one property line to the contact; false (with *error) for an unreadable date.
bool readLine(const CContentLine &l, QVariantMap &p, CardLists &lists, QString *error)
{
    namespace P = PimProp;
    const QString &n = l.name;
    const QString text = CContentLines::unescape(l.value).trimmed();
    // Fields in vCard order family;given;additional;prefix;suffix map to LastName, FirstName,
    // MiddleName, Title, Suffix; extra fields are ignored and empty ones leave an earlier value in
    // place.
    if (n == QLatin1String("N")) {
        const QStringList parts = CContentLines::split(l.value, QLatin1Char(';'));
        const QStringList keys{P::LastName, P::FirstName, P::MiddleName, P::Title, P::Suffix};
        for (int i = 0; i < parts.size() && i < keys.size(); ++i)
            if (!parts[i].trimmed().isEmpty())
                p[keys[i]] = parts[i].trimmed();
    } else if (n == QLatin1String("ORG")) {
        const QStringList parts = CContentLines::split(l.value, QLatin1Char(';'));
        // CompanyName is always set, even to an empty text; Department only when the second field
        // has text.
        p[P::CompanyName] = parts.value(0).trimmed();
        if (parts.size() > 1 && !parts[1].trimmed().isEmpty())
            p[P::Department] = parts[1].trimmed();
    } else if (n == QLatin1String("TITLE")) {
        // Single-valued properties such as TITLE, URL and NOTE take the last line of their name.
        p[P::JobTitle] = text;
    } else if (n == QLatin1String("TEL")) {
        readTel(l, p);
    } else if (n == QLatin1String("EMAIL")) {
        putFirstFree(p, {P::Email1Address, P::Email2Address, P::Email3Address}, text);
    } else if (n == QLatin1String("URL")) {
        p[P::WebPage] = text;
    } else if (n == QLatin1String("ADR")) {
        readAddress(l, p);
    } else if (n == QLatin1String("BDAY") || n == QLatin1String("ANNIVERSARY") || n == QLatin1String("X-ANNIVERSARY")) {
        bool ok = true;
        // An unreadable date aborts the whole read through *error; a year-less date just leaves
        // the property unset.
        const QDateTime d = parseDate(text, &ok);
        if (!ok) {
            *error = QStringLiteral("bad date in %1: \"%2\"").arg(n, text);
            return false;
        }
        if (d.isValid())
            p[n == QLatin1String("BDAY") ? P::Birthday : P::Anniversary] = d;
    } else if (n == QLatin1String("X-SPOUSE") || (n == QLatin1String("RELATED") && l.hasType(QStringLiteral("spouse")))) {
        p[P::Spouse] = text;
    } else if (n == QLatin1String("X-CHILDREN") || (n == QLatin1String("RELATED") && l.hasType(QStringLiteral("child")))) {
        // Empty children are skipped so the joined list gets no blank entries.
        if (!text.isEmpty())
            lists.children << text;
    } else if (n == QLatin1String("X-ASSISTANT") ||
               (n == QLatin1String("RELATED") && l.hasType(QStringLiteral("assistant")))) {
        p[P::AssistantName] = text;
    } else if (n == QLatin1String("X-FILE-AS")) {
        p[P::FileAs] = text;
    } else if (n == QLatin1String("NOTE")) {
        p[P::Body] = text;
    } else if (n == QLatin1String("CATEGORIES")) {
        for (const QString &c : CContentLines::split(l.value, QLatin1Char(',')))
            lists.addCategory(c);
    } else if (n == QLatin1String("CLASS")) {
        // Anything but PUBLIC, e.g. CONFIDENTIAL, counts as private (2).
        p[P::Sensitivity] = text.compare(QLatin1String("PUBLIC"), Qt::CaseInsensitive) == 0 ? 0 : 2;
    }
    // Lines with names not handled above are ignored and still count as read.
    return true;
}

void defaultFileAs(QVariantMap &p)
{
    namespace P = PimProp;
    // An explicit X-FILE-AS is kept. Otherwise last "B" and first "A" give "B, A", a single name
    // is used alone, and with neither the company name is used, which may be empty.
    if (!p.value(P::FileAs).toString().isEmpty())
        return;
    const QString first = p.value(P::FirstName).toString();
    const QString last = p.value(P::LastName).toString();
    if (!last.isEmpty() && !first.isEmpty())
        p[P::FileAs] = last + QStringLiteral(", ") + first;
    else if (!last.isEmpty() || !first.isEmpty())
        p[P::FileAs] = last + first;
    else
        p[P::FileAs] = p.value(P::CompanyName).toString();
}
} // namespace

CExchangeResult CVCardFormat::read(const QByteArray &text)
{
    CExchangeResult result;
    QList<CContentLine> lines;
    // The whole text is split into content lines first; a failure there already fills line and
    // message, and no items exist yet.
    if (!CContentLines::parse(text, &lines, &result.line, &result.message)) {
        result.ok = false;
        return result;
    }
    // Sets the failure and drops every card read so far, so a failed read never returns partial
    // items.
    auto fail = [&](int line, const QString &message) {
        result.ok = false;
        result.line = line;
        result.message = message;
        result.items.clear();
        return result;
    };
    bool inCard = false;
    CExchangeItem card;
    CardLists lists;
    for (const CContentLine &l : lines) {
        const bool isBegin = l.name == QLatin1String("BEGIN");
        const bool isEnd = l.name == QLatin1String("END");
        const bool vcard = l.value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
        if (isBegin) {
            // A nested BEGIN or a BEGIN of another component fails; the item and its lists restart
            // for each card.
            if (inCard || !vcard)
                return fail(l.line, QStringLiteral("unexpected BEGIN:%1").arg(l.value.trimmed()));
            inCard = true;
            card = CExchangeItem();
            lists = CardLists();
            card.kind = ItemKind::Contact;
            // The BEGIN line is kept so an unclosed card can be reported there.
            card.line = l.line;
            continue;
        }
        if (isEnd) {
            // END must close an open card and name VCARD.
            if (!inCard || !vcard)
                return fail(l.line, QStringLiteral("unexpected END:%1").arg(l.value.trimmed()));
            inCard = false;
            // Lists are joined and FileAs defaulted only here, after every property line of the
            // card is seen.
            lists.finish(card.properties);
            defaultFileAs(card.properties);
            result.items.append(card);
            continue;
        }
        // Any property before the first BEGIN or between cards fails.
        if (!inCard)
            return fail(l.line, QStringLiteral("property outside BEGIN:VCARD"));
        QString error;
        if (!readLine(l, card.properties, lists, &error))
            return fail(l.line, error);
    }
    if (inCard)
        return fail(card.line, QStringLiteral("BEGIN:VCARD is never closed"));
    if (result.items.isEmpty() && !lines.isEmpty())
        return fail(lines.first().line, QStringLiteral("no BEGIN:VCARD"));
    // Input with no content lines comes back with no items and no failure set here.
    return result;
}

namespace {
void line(QByteArray &out, const QString &name, const QString &value)
{
    // Empty values are skipped, so optional properties appear only when set; each written line is
    // folded by CContentLines::fold.
    if (!value.isEmpty())
        out += CContentLines::fold(name + QLatin1Char(':') + value);
}

// A missing key gives an empty text, which line() then skips.
QString esc(const QVariantMap &p, const QString &key) { return CContentLines::escape(p.value(key).toString()); }
} // namespace

QByteArray CVCardFormat::write(const QList<CExchangeItem> &contacts)
{
    namespace P = PimProp;
    QByteArray out;
    for (const CExchangeItem &item : contacts) {
        if (item.kind != ItemKind::Contact)
            continue;
        const QVariantMap &p = item.properties;
        out += CContentLines::fold(QStringLiteral("BEGIN:VCARD"));
        // N and FN are always written, even when every name is empty.
        out += CContentLines::fold(QStringLiteral("VERSION:3.0"));
        out += CContentLines::fold(QStringLiteral("N:%1;%2;%3;%4;%5")
                                       .arg(esc(p, P::LastName), esc(p, P::FirstName), esc(p, P::MiddleName),
                                            esc(p, P::Title), esc(p, P::Suffix)));
        // First and last name are joined by a space and trimmed, so one name alone gives just that
        // name; with neither, FileAs is used.
        QString fn = (p.value(P::FirstName).toString() + QLatin1Char(' ') + p.value(P::LastName).toString()).trimmed();
        if (fn.isEmpty())
            fn = p.value(P::FileAs).toString();
        out += CContentLines::fold(QStringLiteral("FN:") + CContentLines::escape(fn));
        line(out, QStringLiteral("X-FILE-AS"), esc(p, P::FileAs));
        // Written when either part has text, as company;department, the field order readLine maps
        // back.
        if (!p.value(P::CompanyName).toString().isEmpty() || !p.value(P::Department).toString().isEmpty())
            line(out, QStringLiteral("ORG"), esc(p, P::CompanyName) + QLatin1Char(';') + esc(p, P::Department));
        line(out, QStringLiteral("TITLE"), esc(p, P::JobTitle));
        // Each filled number gets TYPE values readTel maps back: WORK,VOICE to business,
        // HOME,VOICE to home, and WORK,FAX and HOME,FAX to the matching fax. Both business numbers
        // share one type, so on reading, order decides that the first fills Business and the
        // second Business2; the same holds for the home pair.
        const QList<std::pair<QString, QString>> tels{
            {P::BusinessTelephoneNumber, QStringLiteral("WORK,VOICE")},
            {P::Business2TelephoneNumber, QStringLiteral("WORK,VOICE")},
            {P::HomeTelephoneNumber, QStringLiteral("HOME,VOICE")},
            {P::Home2TelephoneNumber, QStringLiteral("HOME,VOICE")},
            {P::MobileTelephoneNumber, QStringLiteral("CELL")},
            {P::PagerNumber, QStringLiteral("PAGER")},
            {P::CarTelephoneNumber, QStringLiteral("CAR")},
            {P::BusinessFaxNumber, QStringLiteral("WORK,FAX")},
            {P::HomeFaxNumber, QStringLiteral("HOME,FAX")},
            {P::RadioTelephoneNumber, QStringLiteral("X-RADIO")},
            {P::AssistantTelephoneNumber, QStringLiteral("X-ASSISTANT")}};
        for (const auto &[key, type] : tels)
            line(out, QStringLiteral("TEL;TYPE=") + type, esc(p, key));
        // Written in Email1, Email2, Email3 order so putFirstFree refills the same slots on
        // reading.
        for (const QString &key : {P::Email1Address, P::Email2Address, P::Email3Address})
            line(out, QStringLiteral("EMAIL;TYPE=INTERNET"), esc(p, key));
        line(out, QStringLiteral("URL"), esc(p, P::WebPage));
        const QList<std::pair<QString, QStringList>> addresses{
            {QStringLiteral("ADR;TYPE=HOME"), {P::HomeAddressStreet, P::HomeAddressCity, P::HomeAddressState,
                                               P::HomeAddressPostalCode, P::HomeAddressCountry}},
            {QStringLiteral("ADR;TYPE=WORK"), {P::BusinessAddressStreet, P::BusinessAddressCity,
                                               P::BusinessAddressState, P::BusinessAddressPostalCode,
                                               P::BusinessAddressCountry}},
            {QStringLiteral("ADR"), {P::OtherAddressStreet, P::OtherAddressCity, P::OtherAddressState,
                                     P::OtherAddressPostalCode, P::OtherAddressCountry}}};
        for (const auto &[name, keys] : addresses) {
            // The two leading empty fields are the post office box and extended parts, so the five
            // values land at street through country, e.g. only a city X gives ";;;X;;;". The line
            // is written when any of the five has text.
            QStringList parts{QString(), QString()};
            bool any = false;
            for (const QString &k : keys) {
                parts << esc(p, k);
                any = any || !p.value(k).toString().isEmpty();
            }
            if (any)
                line(out, name, parts.join(QLatin1Char(';')));
        }
        const QDateTime bday = p.value(P::Birthday).toDateTime();
        // Only the date is written, in ISO form, which parseDate reads back; X-ANNIVERSARY is one
        // of the names readLine accepts.
        if (bday.isValid())
            line(out, QStringLiteral("BDAY"), bday.date().toString(Qt::ISODate));
        const QDateTime anniversary = p.value(P::Anniversary).toDateTime();
        if (anniversary.isValid())
            line(out, QStringLiteral("X-ANNIVERSARY"), anniversary.date().toString(Qt::ISODate));
        line(out, QStringLiteral("X-SPOUSE"), esc(p, P::Spouse));
        line(out, QStringLiteral("X-CHILDREN"), esc(p, P::Children));
        line(out, QStringLiteral("X-ASSISTANT"), esc(p, P::AssistantName));
        QStringList cats;
        // The stored ", " list becomes a bare comma list with each name trimmed and escaped.
        for (const QString &c : p.value(P::Categories).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            cats << CContentLines::escape(c.trimmed());
        line(out, QStringLiteral("CATEGORIES"), cats.join(QLatin1Char(',')));
        // Only sensitivity 2 is written, as PRIVATE; reading maps any class other than PUBLIC back
        // to 2.
        if (p.value(P::Sensitivity).toInt() == 2)
            line(out, QStringLiteral("CLASS"), QStringLiteral("PRIVATE"));
        line(out, QStringLiteral("NOTE"), esc(p, P::Body));
        out += CContentLines::fold(QStringLiteral("END:VCARD"));
    }
    return out;
}
