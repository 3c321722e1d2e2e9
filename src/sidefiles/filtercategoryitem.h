// CFilterCategoryItem: one named category filter: the categories it lets through (only their
// names count) and its name. Archive form: name, a 32-bit count, then each CCategoryItem.
#pragma once

#include "sidefiles/categoryitem.h"

#include <QList>
#include <QString>
#include <QStringList>

class CFilterCategoryItem
{
public:
    QList<CCategoryItem> m_categories;
    QString m_name;

    // True when one member category's name equals `name`, ignoring case.
    bool contains(const QString &name) const;
    // True when any of these category names is a member.
    bool containsAny(const QStringList &names) const;

    void write(CArchiveWriter &out) const;
    // False when the archive ran short; the categories read whole so far are kept.
    bool read(CArchiveReader &in);

    bool operator==(const CFilterCategoryItem &) const = default;
};
