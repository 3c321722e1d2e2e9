// CCustomCatIcon: the custom 8 x 8 picture of one category: the image file's full path and the
// key, the record id of the category that uses it. Archive form: path, key.
#pragma once

#include "platform/store/storetypes.h"

#include <QString>

class CArchiveReader;
class CArchiveWriter;

class CCustomCatIcon
{
public:
    QString m_path;
    ObjectId m_key = kNoObject;

    void write(CArchiveWriter &out) const;
    // False when the archive ran short.
    bool read(CArchiveReader &in);

    bool operator==(const CCustomCatIcon &) const = default;
};
