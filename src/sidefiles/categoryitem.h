// CCategoryItem: one category of the store with the organizer's own colour and icon.
// Colour is 0x00BBGGRR; icon is the index of a built-in 8 x 8 picture, -1 none, 5000 custom.
// record id is the category record's object identifier in "\Categories Database".
#pragma once

#include "platform/store/storetypes.h"

#include <QString>
#include <cstdint>

class CArchiveReader;
class CArchiveWriter;

class CCategoryItem
{
public:
    static constexpr std::uint32_t kDefaultColour = 0x006E0000; // red 0, green 0, blue 110
    static constexpr int kNoIcon = -1;
    static constexpr int kCustomIcon = 5000;

    CCategoryItem() = default;
    explicit CCategoryItem(QString name) : m_name(std::move(name)) {}

    QString m_name;
    ObjectId m_recordId = kNoObject;
    std::int32_t m_categoryId = -1; // the store's category number (property 0x4002)
    std::uint32_t m_colour = kDefaultColour;
    std::int32_t m_icon = kNoIcon;
    std::int32_t m_reserved = 0; // carried through load and save only

    // Archive form: name, category id, icon, colour, record id, reserved.
    void write(CArchiveWriter &out) const;
    // False when the archive ran short.
    bool read(CArchiveReader &in);

    bool operator==(const CCategoryItem &) const = default;
};
