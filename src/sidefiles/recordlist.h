// CRecordList: a side file's list of records: a 32-bit count, then the records one after
// another. Reading keeps every record that is whole and stops at the first one that is not;
// nothing is allocated from the stored count, which a damaged file may have wrong.
#pragma once

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

#include <QList>

class CRecordList
{
public:
    // The records read; *whole (when given) false when the file ended or broke before the
    // count was reached.
    template <class Record>
    static QList<Record> read(CArchiveReader &in, bool *whole = nullptr)
    {
        QList<Record> records;
        const qint32 count = in.readInt32();
        bool ok = in.ok() || in.atEnd(); // an empty file is an empty list
        for (qint32 i = 0; ok && i < count; ++i) {
            Record record;
            ok = record.read(in);
            if (ok)
                records.append(record);
        }
        if (whole)
            *whole = ok && count >= 0;
        return records;
    }

    template <class Record>
    static void write(CArchiveWriter &out, const QList<Record> &records)
    {
        out.writeCount(records.size());
        for (const Record &record : records)
            record.write(out);
    }
};
