// CContactCard's texts on each page and the card's sheet on both screen sizes.
#include "../../platform/screenfit.h"
#include "pimdata/contactitem.h"
#include "platform/scriptedui.h"
#include "platform/store/pimprops.h"
#include "views/contacts/contactcard.h"
#include "views/contacts/ui/contactcarddialog.h"

#include <gtest/gtest.h>

namespace {
namespace P = PimProp;

// Lines with a label become "label|text", so "Assistant|Rosa 4" is the label Assistant with the
// text "Rosa 4".
QStringList texts(const QList<CContactCardLine> &lines)
{
    QStringList out;
    for (const CContactCardLine &l : lines)
        out << (l.label.isEmpty() ? l.text : l.label + QLatin1Char('|') + l.text);
    return out;
}

const QVariantMap kFull = {
    {P::FirstName, "Hugo"}, {P::LastName, "Varga"}, {P::CompanyName, "Acme"},
    {P::BusinessTelephoneNumber, "1"}, {P::Business2TelephoneNumber, "2"}, {P::HomeFaxNumber, "3"},
    {P::AssistantName, "Rosa"}, {P::AssistantTelephoneNumber, "4"}, {P::Email1Address, "h@acme.example"},
    {P::WebPage, "http://acme.example"},
    {P::HomeAddressStreet, "1 Elm St"}, {P::HomeAddressCity, "Springfield"}, {P::HomeAddressState, "IL"},
    {P::HomeAddressPostalCode, "62701"}, {P::HomeAddressCountry, "united states"},
    {P::OtherAddressCity, "Osaka"}, {P::OtherAddressCountry, "Japan"},
    {P::Birthday, QDateTime(QDate(1970, 5, 3), QTime(0, 0))}, {P::Spouse, "Ann"}, {P::Children, "Tim, Lea"},
    {P::Categories, "Business"}};
} // namespace

TEST(ContactCard, MainPage)
{
    const QList<CContactCardLine> lines = CContactCard::mainPage(kFull);
    // Eight lines: name, company, three numbers, the assistant, e-mail and web page. The web page
    // is shown without its scheme.
    EXPECT_EQ(texts(lines), (QStringList{"Hugo Varga", "Acme", "1", "2: 2", "FAX: 3", "Assistant|Rosa 4",
                                         "h@acme.example", "acme.example"}));
    // The e-mail line's target adds mailto:, while the web line keeps the full address.
    EXPECT_EQ(lines[6].target, QStringLiteral("mailto:h@acme.example"));
    EXPECT_EQ(lines[7].target, QStringLiteral("http://acme.example"));
    EXPECT_EQ(lines[2].icon, NumberKind::Work);
    // The assistant's number alone keeps the label's old spelling.
    const QVariantMap numberOnly = {{P::AssistantTelephoneNumber, "4"}};
    // With no name, the first line is empty and the label is spelled "Assisstant".
    EXPECT_EQ(texts(CContactCard::mainPage(numberOnly)), (QStringList{"", "Assisstant|4"}));
}

TEST(ContactCard, AddressAndPersonalPages)
{
    // The home block has a "Home|" header, street, then "city, state postcode" without the
    // country; the other address shows city and country only.
    EXPECT_EQ(texts(CContactCard::addressPage(kFull)),
              (QStringList{"Home|", "1 Elm St", "Springfield, IL 62701", "Other:|", "Osaka Japan"}));
    EXPECT_EQ(texts(CContactCard::personalPage(kFull, 3)),
              (QStringList{"Birthday: 03.05.1970", "Spouse:     Ann", "Children:   Tim, Lea",
                           "Categories:   Business"}));
    // Formats 0 to 3 of the same date, 3 May 1970; format 3 is the one the personal page above
    // uses.
    const struct { int format; const char *text; } dates[] = {
        {0, "03/05/1970"}, {1, "5/3/1970"}, {2, "1970-05-03"}, {3, "03.05.1970"}};
    for (const auto &d : dates)
        EXPECT_EQ(CContactCard::dateText(QDate(1970, 5, 3), d.format), QString::fromLatin1(d.text));
}

TEST(ContactCard, SheetFitsTheScreen)
{
    CScriptedUi ui;
    // The fit check gets a factory that builds the dialog under the parent it supplies.
    ScreenFit::expectFits(QStringLiteral("contact-card"),
                          [&ui](QWidget *parent) { return new CContactCardDialog(kFull, 1, ui, parent); });
}
