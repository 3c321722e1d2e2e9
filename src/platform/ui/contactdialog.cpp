// The contact dialog (see contactdialog.h).
#include "platform/ui/contactdialog.h"

#include "platform/dateformat.h"
#include "platform/store/pimprops.h"

#include <QFormLayout>

// Adds four editing pages after the summary, in this order: Name, Numbers, Addresses, Personal.
// Every field is bound to one store property, and finish loads them all.
CContactDialog::CContactDialog(IPimItem &item, bool openOnEditPage, QWidget *parent)
    : CItemDialogBase(item, tr("Contact"), parent)
{
    namespace P = PimProp;
    QFormLayout *n = addPage(tr("Name"));
    addText(n, tr("First:"), P::FirstName);
    addText(n, tr("Middle:"), P::MiddleName);
    addText(n, tr("Last:"), P::LastName);
    addText(n, tr("Title:"), P::Title);
    addText(n, tr("Suffix:"), P::Suffix);
    addText(n, tr("File as:"), P::FileAs);
    addText(n, tr("Company:"), P::CompanyName);
    addText(n, tr("Department:"), P::Department);
    addText(n, tr("Job title:"), P::JobTitle);
    addText(n, tr("Office:"), P::OfficeLocation);

    QFormLayout *t = addPage(tr("Numbers"));
    addText(t, tr("Work tel:"), P::BusinessTelephoneNumber);
    addText(t, tr("Work 2:"), P::Business2TelephoneNumber);
    addText(t, tr("Home tel:"), P::HomeTelephoneNumber);
    addText(t, tr("Home 2:"), P::Home2TelephoneNumber);
    addText(t, tr("Mobile:"), P::MobileTelephoneNumber);
    addText(t, tr("Pager:"), P::PagerNumber);
    addText(t, tr("Car:"), P::CarTelephoneNumber);
    addText(t, tr("Work fax:"), P::BusinessFaxNumber);
    addText(t, tr("Home fax:"), P::HomeFaxNumber);
    addText(t, tr("Radio:"), P::RadioTelephoneNumber);
    addText(t, tr("Assistant:"), P::AssistantTelephoneNumber);
    addText(t, tr("E-mail:"), P::Email1Address);
    addText(t, tr("E-mail 2:"), P::Email2Address);
    addText(t, tr("E-mail 3:"), P::Email3Address);
    addText(t, tr("Web page:"), P::WebPage);

    QFormLayout *a = addPage(tr("Addresses"));
    // Each block pairs a label with five keys in the same order as `parts` below. The loop matches
    // them by index, so each list needs five keys in street, city, region, postcode, country
    // order.
    const QList<std::pair<QString, QStringList>> blocks{
        {tr("Home"), {P::HomeAddressStreet, P::HomeAddressCity, P::HomeAddressState, P::HomeAddressPostalCode,
                      P::HomeAddressCountry}},
        {tr("Work"), {P::BusinessAddressStreet, P::BusinessAddressCity, P::BusinessAddressState,
                      P::BusinessAddressPostalCode, P::BusinessAddressCountry}},
        {tr("Other"), {P::OtherAddressStreet, P::OtherAddressCity, P::OtherAddressState, P::OtherAddressPostalCode,
                       P::OtherAddressCountry}}};
    const QStringList parts{tr("street:"), tr("city:"), tr("region:"), tr("postcode:"), tr("country:")};
    // 3 blocks × 5 keys gives 15 text rows. For example, the Work block's fourth key gets the
    // label "Work postcode:".
    for (const auto &[name, keys] : blocks)
        for (int i = 0; i < keys.size(); ++i)
            addText(a, name + QLatin1Char(' ') + parts[i], keys[i]);

    QFormLayout *p = addPage(tr("Personal"));
    // Date-only and optional, with noDate left false. Unchecking the box stores an invalid
    // date-time, which is what the summary's isValid test skips.
    addDateTime(p, tr("Birthday:"), P::Birthday, true, true);
    addDateTime(p, tr("Anniversary:"), P::Anniversary, true, true);
    addText(p, tr("Spouse:"), P::Spouse);
    addText(p, tr("Children:"), P::Children);
    addText(p, tr("Assistant:"), P::AssistantName);
    addText(p, tr("Categories:"), P::Categories);
    // The same values as the appointment dialog: Normal is 0 and Private is 2.
    addChoice(p, tr("Sensitivity:"), P::Sensitivity, {tr("Normal"), tr("Private")}, {0, 2});
    // Unlike the appointment dialog, the note has its own label and shares the Personal page.
    addNote(p, tr("Notes:"), P::Body);
    finish(openOnEditPage);
}

// Built from the stored item, not the widgets. finish sets it once.
QString CContactDialog::summaryHtml() const
{
    namespace P = PimProp;
    // Every value passes through this lambda, so all text in the summary is HTML-escaped.
    const auto v = [this](const QString &p) { return m_item.property(p).toString().toHtmlEscaped(); };
    // The bold name line is always added, even when both names are empty.
    QString html = QStringLiteral("<b>%1 %2</b>").arg(v(P::FirstName), v(P::LastName));
    // Job title and company each get a line only when non-empty, job title first.
    for (const QString &line : {v(P::JobTitle), v(P::CompanyName)})
        if (!line.isEmpty())
            html += QStringLiteral("<br>") + line;
    // These five label and property pairs are shown in this order. A line appears only when its
    // value is non-empty, e.g. "Mobile: ...".
    const QList<std::pair<QString, QString>> numbers{
        {tr("Work"), P::BusinessTelephoneNumber}, {tr("Home"), P::HomeTelephoneNumber},
        {tr("Mobile"), P::MobileTelephoneNumber}, {tr("E-mail"), P::Email1Address}, {tr("Web"), P::WebPage}};
    for (const auto &[label, key] : numbers)
        if (!v(key).isEmpty())
            html += QStringLiteral("<br>%1: %2").arg(label, v(key));
    const QDateTime birthday = m_item.property(P::Birthday).toDateTime();
    // An unset birthday, stored as an invalid date-time by the optional field, is left out.
    if (birthday.isValid())
        html += QStringLiteral("<br>") + tr("Birthday: %1").arg(CDateFormat::date(birthday.date()));
    return html;
}
