// The store's tables as data: for each record database its SQL table, and for each column
// the object-model property name, the record-database tag and how the value is kept.
// Stored times are seconds since 1970: appointment start in UTC, task and contact dates as
// wall-clock seconds (the local time written as if it were UTC).
#pragma once

#include "platform/store/storetypes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

enum class ColKind {
    Text,       // TEXT, empty as NULL
    Int,        // INTEGER
    Bool,       // INTEGER 0/1; property bool
    AllDay,     // INTEGER 0/1; record value 1 all-day, 2 not
    UtcTime,    // INTEGER UTC seconds; property local QDateTime
    WallTime,   // INTEGER wall-clock seconds; property local QDateTime with that wall clock
    Importance, // INTEGER 0 low 1 normal 2 high; record value 3 / 2 / 1
    Categories, // TEXT "A, B"; record value the bit set over category numbers
    Blob,       // TEXT (note, rule); record value its UTF-8 bytes
    Internal    // kept by the store only (zone of a series, instance horizon, series link)
};

struct CColumnDef
{
    QString column;
    QString property; // object-model name; empty for none
    PropTag tag = 0;  // record-database tag; 0 for none
    ColKind kind = ColKind::Text;
};

struct CTableDef
{
    CTableDef(QString table_, QString dbName_, std::uint32_t dbId_, QList<CColumnDef> columns_)
        : table(std::move(table_)), dbName(std::move(dbName_)), dbId(dbId_), columns(std::move(columns_))
    {
        buildIndexes();
    }
    QString table;
    QString dbName;
    std::uint32_t dbId = 0;
    QList<CColumnDef> columns; // the oid column is not listed
    int indexOfColumn(const QString &column) const;
    int indexOfProperty(const QString &property) const; // any case
    int indexOfTag(PropTag tag) const;

private:
    void buildIndexes();
    QHash<QString, int> m_byColumn;
    QHash<QString, int> m_byProperty; // exact and lower-case names
    QHash<PropTag, int> m_byTag;
};

class CStoreSchema
{
public:
    static const CTableDef &appointments();
    static const CTableDef &tasks();
    static const CTableDef &contacts();
    static const CTableDef &categories();
    static const CTableDef *byName(const QString &dbName);
    static const CTableDef *byId(std::uint32_t dbId);
    static const CTableDef &forKind(ItemKind kind);
    // The SQL that creates every table and index of a new store.
    static QStringList createStatements();
    // The SQL that brings a store of `fromVersion` to Version (empty when it is current).
    // Each version only adds; a file is upgraded in one transaction when it is opened.
    static QStringList upgradeStatements(int fromVersion);
    // 1: first store; 2: index for reading tasks by due date; 3: detached occurrences of
    // recurring appointments (series_oid, occurrence_t).
    static constexpr int Version = 4;
    static inline const QString Magic = QStringLiteral("KorvPIM store");
};
