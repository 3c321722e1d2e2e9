// The commands of korvpim-store over one store file. Each command writes its normal output
// to `out` and problems to `err`, and returns the exit code: 0 done, 1 bad input (the
// message names the file and line, or the argument), 2 store error.
#pragma once

#include "platform/sqlite/sqlitestore.h"

#include <QStringList>
#include <QTextStream>

class IClock;

class CStoreTool
{
public:
    enum Exit { Done = 0, BadInput = 1, StoreError = 2 };

    CStoreTool(QTextStream &out, QTextStream &err, IClock &clock);
    // args: everything after the program name ("--db PATH" may come first).
    int run(const QStringList &args);

    static QString usage();

private:
    int import(const QStringList &files);
    int exportTo(const QStringList &args);
    int list(const QStringList &args);
    int listAppointments(const QStringList &args);
    int listTasks();
    int listContacts();
    int listCategories();
    int add(const QStringList &args);
    int remove(const QStringList &args);
    int removeOccurrence(IPimApplication &app, ObjectId id, const QString &when);
    int watch();
    int demo();
    int bad(const QString &message);
    int storeFailed(const QString &message);
    // A read of the store failed: nothing is printed as if it were the whole list.
    int damaged();

    QTextStream &m_out;
    QTextStream &m_err;
    IClock &m_clock;
    std::unique_ptr<CSqliteStore> m_store;
};
