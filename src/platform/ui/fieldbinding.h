// IFieldBinding: one field of an item dialog bound to an object-model property: it fills its
// widget from the item and writes a changed value back (an unchanged one is left alone, so
// that reading and writing back never alters what the user did not touch).
#pragma once

class IPimItem;

class IFieldBinding
{
public:
    virtual ~IFieldBinding() = default;
    virtual void load(const IPimItem &item) = 0;
    virtual void save(IPimItem &item) const = 0;
};
