// CContactCard: the texts of the contact card's three pages ("Main", "Addresses", "Personal")
// worked out from the store item's properties (PimProp names), so the sheet only lays them
// out. A line may carry a number-kind icon and an action (an e-mail address or a web page).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct CContactCardLine
{
    enum class Action { None, Mail, Web };
    QString label;      // drawn at the left edge (may be empty)
    QString text;
    int icon = -1;      // NumberKind, -1 none
    Action action = Action::None;
    QString target;     // the address the action opens
    bool heading = false;

    bool operator==(const CContactCardLine &) const = default;
};

class CContactCard
{
public:
    // What a page's "Contacts" menu asked for, carried out after the sheet closes with OK.
    enum class Wish { None, Remove, Beam, Edit };

    // The properties the pages read.
    static const QStringList &propertyNames();

    static QList<CContactCardLine> mainPage(const QVariantMap &p);
    static QList<CContactCardLine> addressPage(const QVariantMap &p);
    static QList<CContactCardLine> personalPage(const QVariantMap &p, int dateFormat);

    // DATEFRMT: 0 "%02d/%02d/%d" day, month, year; 1 "%d/%d/%d" month, day, year;
    // 2 "%d-%02d-%02d" year, month, day; 3 "%02d.%02d.%d" day, month, year.
    static QString dateText(QDate date, int dateFormat);
};
