// One record of a store table as kept in memory: its identifier and its column values in
// the order of the table definition (NULL as an invalid QVariant), and, for an instance of
// a recurring appointment, that instance's start (UTC seconds since 1970).
#pragma once

#include "platform/sqlite/storeschema.h"

struct CStoreRow
{
    const CTableDef *def = nullptr;
    ObjectId oid = kNoObject;
    QList<QVariant> values;
    bool isInstance = false;
    qint64 instanceStart = 0; // UTC seconds, meaningful when isInstance

    QVariant value(const QString &column) const
    {
        const int i = def ? def->indexOfColumn(column) : -1;
        return i >= 0 && i < values.size() ? values[i] : QVariant();
    }
    void setValue(const QString &column, const QVariant &v)
    {
        const int i = def ? def->indexOfColumn(column) : -1;
        if (i >= 0 && i < values.size())
            values[i] = v;
    }
};
