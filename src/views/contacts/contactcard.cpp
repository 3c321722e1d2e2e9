// CContactCard: the card's texts.
#include "views/contacts/contactcard.h"

#include "pimdata/contactitem.h"
#include "platform/store/pimprops.h"

namespace {
namespace P = PimProp;
using Line = CContactCardLine;

// Reads a property as text with surrounding whitespace removed, so a value of only blanks counts
// as absent, and a missing key gives an empty string.
QString text(const QVariantMap &p, const QString &name) { return p.value(name).toString().trimmed(); }

// Adds one unlabelled line only when the property has text, putting the value into `form`; for
// example, form "FAX: %1" with value "555 0100" gives "FAX: 555 0100".
void number(QList<Line> &out, const QVariantMap &p, const QString &name, int icon, const char *form = "%1")
{
    const QString value = text(p, name);
    if (!value.isEmpty())
        out.append({{}, QString::fromLatin1(form).arg(value), icon, Line::Action::None, {}, false});
}

// With a name, the line reads the name, then a space and the phone when there is one. With only a
// phone, the phone stands alone. With neither, nothing is added.
void assistant(QList<Line> &out, const QVariantMap &p)
{
    const QString name = text(p, P::AssistantName);
    const QString phone = text(p, P::AssistantTelephoneNumber);
    if (!name.isEmpty())
        out.append({QStringLiteral("Assistant"), phone.isEmpty() ? name : name + QLatin1Char(' ') + phone, -1,
                    Line::Action::None, {}, false});
    else if (!phone.isEmpty()) // the label as it has always read without a name
        out.append({QStringLiteral("Assisstant"), phone, -1, Line::Action::None, {}, false});
}

// `keys` must hold five names in this order: street, city, region, postal code, country. For city
// "Springfield", region "IL", postal "62701" and country "Canada" with no street, the block is the
// heading, then "Springfield, IL 62701 Canada".
void address(QList<Line> &out, const QVariantMap &p, const QString &title, const QStringList &keys)
{
    const QString street = text(p, keys[0]);
    const QString city = text(p, keys[1]);
    const QString region = text(p, keys[2]);
    const QString postal = text(p, keys[3]);
    const QString country = text(p, keys[4]);
    // A multi-line street gives one line per part.
    QStringList lines = street.isEmpty() ? QStringList() : street.split(QLatin1Char('\n'));
    // Each separator is added only when text comes before it, so a missing city gives "IL 62701"
    // with no leading comma.
    QString place = city;
    if (!region.isEmpty())
        place += (place.isEmpty() ? QString() : QStringLiteral(", ")) + region;
    if (!postal.isEmpty())
        place += (place.isEmpty() ? QString() : QStringLiteral(" ")) + postal;
    if (!place.isEmpty())
        lines << place;
    // A country equal to "United States", ignoring case, is left off.
    const bool showCountry = !country.isEmpty() && country.compare(QLatin1String("United States"), Qt::CaseInsensitive) != 0;
    if (showCountry) {
        // With no street or place, the country becomes the only line.
        if (lines.isEmpty())
            lines << country;
        else
            lines.last() += QLatin1Char(' ') + country;
    }
    // An empty block adds no heading either.
    if (lines.isEmpty())
        return;
    out.append({title, {}, -1, Line::Action::None, {}, true});
    for (const QString &l : lines)
        out.append({{}, l, -1, Line::Action::None, {}, false});
}
} // namespace

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the program.
const QStringList &CContactCard::propertyNames()
{
    static const QStringList names = {
        P::FirstName, P::LastName, P::CompanyName, P::JobTitle, P::BusinessTelephoneNumber,
        P::Business2TelephoneNumber, P::HomeTelephoneNumber, P::Home2TelephoneNumber, P::MobileTelephoneNumber,
        P::CarTelephoneNumber, P::PagerNumber, P::RadioTelephoneNumber, P::BusinessFaxNumber, P::HomeFaxNumber,
        P::AssistantName, P::AssistantTelephoneNumber, P::Email1Address, P::Email2Address, P::Email3Address,
        P::WebPage, P::HomeAddressStreet, P::HomeAddressCity, P::HomeAddressState, P::HomeAddressPostalCode,
        P::HomeAddressCountry, P::BusinessAddressStreet, P::BusinessAddressCity, P::BusinessAddressState,
        P::BusinessAddressPostalCode, P::BusinessAddressCountry, P::OtherAddressStreet, P::OtherAddressCity,
        P::OtherAddressState, P::OtherAddressPostalCode, P::OtherAddressCountry, P::Birthday, P::Anniversary,
        P::Spouse, P::Children, P::Categories};
    return names;
}

QList<CContactCardLine> CContactCard::mainPage(const QVariantMap &p)
{
    QList<Line> out;
    // Trimming after the join leaves no stray space when one part is missing. The name line is
    // added even when it is empty, so the main page always starts with a heading.
    const QString name = (text(p, P::FirstName) + QLatin1Char(' ') + text(p, P::LastName)).trimmed();
    out.append({{}, name, -1, Line::Action::None, {}, true});
    for (const QString &key : {P::JobTitle, P::CompanyName})
        if (!text(p, key).isEmpty())
            out.append({{}, text(p, key), -1, Line::Action::None, {}, false});
    // Numbers appear in this fixed order. The second work and home numbers are prefixed "2: ", and
    // the faxes are prefixed "FAX: ". Each prefix goes into the text, not the label.
    number(out, p, P::BusinessTelephoneNumber, NumberKind::Work);
    number(out, p, P::Business2TelephoneNumber, NumberKind::Work, "2: %1");
    number(out, p, P::HomeTelephoneNumber, NumberKind::Home);
    number(out, p, P::Home2TelephoneNumber, NumberKind::Home, "2: %1");
    number(out, p, P::MobileTelephoneNumber, NumberKind::Mobile);
    number(out, p, P::CarTelephoneNumber, NumberKind::Mobile);
    number(out, p, P::PagerNumber, NumberKind::Pager);
    number(out, p, P::RadioTelephoneNumber, NumberKind::Pager);
    number(out, p, P::BusinessFaxNumber, NumberKind::Work, "FAX: %1");
    number(out, p, P::HomeFaxNumber, NumberKind::Home, "FAX: %1");
    assistant(out, p);
    for (const QString &key : {P::Email1Address, P::Email2Address, P::Email3Address}) {
        const QString mail = text(p, key);
        // Each address becomes a Mail line whose target is "mailto:" followed by the address.
        if (!mail.isEmpty())
            out.append({{}, mail, NumberKind::Email, Line::Action::Mail, QStringLiteral("mailto:%1").arg(mail), false});
    }
    const QString web = text(p, P::WebPage);
    if (!web.isEmpty()) {
        const QString shown = web.contains(QLatin1String("http://")) ? web.mid(7) : web;
        // The target keeps the stored text, even when the shown text differs from it.
        out.append({{}, shown, NumberKind::Web, Line::Action::Web, web, false});
    }
    return out;
}

QList<CContactCardLine> CContactCard::addressPage(const QVariantMap &p)
{
    QList<Line> out;
    address(out, p, QStringLiteral("Home"), {P::HomeAddressStreet, P::HomeAddressCity, P::HomeAddressState,
                                             P::HomeAddressPostalCode, P::HomeAddressCountry});
    address(out, p, QStringLiteral("Work"), {P::BusinessAddressStreet, P::BusinessAddressCity, P::BusinessAddressState,
                                             P::BusinessAddressPostalCode, P::BusinessAddressCountry});
    address(out, p, QStringLiteral("Other:"), {P::OtherAddressStreet, P::OtherAddressCity, P::OtherAddressState,
                                               P::OtherAddressPostalCode, P::OtherAddressCountry});
    return out;
}

QList<CContactCardLine> CContactCard::personalPage(const QVariantMap &p, int dateFormat)
{
    QList<Line> out;
    // Empty values are skipped, so only the fields that are set appear. The labels carry their own
    // padding.
    auto add = [&out](const QString &form, const QString &value) {
        if (!value.isEmpty())
            out.append({{}, form.arg(value), -1, Line::Action::None, {}, false});
    };
    // A missing or unconvertible value gives an invalid date time, which becomes empty text and so
    // no line.
    const QDateTime birthday = p.value(P::Birthday).toDateTime();
    const QDateTime anniversary = p.value(P::Anniversary).toDateTime();
    add(QStringLiteral("Birthday: %1"), birthday.isValid() ? dateText(birthday.date(), dateFormat) : QString());
    add(QStringLiteral("Anniversary: %1"), anniversary.isValid() ? dateText(anniversary.date(), dateFormat) : QString());
    add(QStringLiteral("Spouse:     %1"), text(p, P::Spouse));
    add(QStringLiteral("Children:   %1"), text(p, P::Children));
    add(QStringLiteral("Categories:   %1"), text(p, P::Categories));
    return out;
}

QString CContactCard::dateText(QDate d, int dateFormat)
{
    // Pads to two digits with zeros, so 7 becomes "07".
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    switch (dateFormat) {
    // The two-argument arg fills %1 and %2 together, and the following arg fills the remaining %3
    // with the year. Day 7, month 3, year 2001 gives "07/03/2001", "2001-03-07" for case 2, and
    // "07.03.2001" for case 3.
    case 0: return QStringLiteral("%1/%2/%3").arg(two(d.day()), two(d.month())).arg(d.year());
    case 2: return QStringLiteral("%1-%2-%3").arg(d.year()).arg(two(d.month()), two(d.day()));
    case 3: return QStringLiteral("%1.%2.%3").arg(two(d.day()), two(d.month())).arg(d.year());
    // Covers format 1 and any other value, unpadded: "3/7/2001".
    default: return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
    }
}
