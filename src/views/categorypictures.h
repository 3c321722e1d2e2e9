// CCategoryPictures: the 8 x 8 picture of a category as the views draw it: a built-in picture
// by its icon number, or the category's custom picture (icon 5000) from the file the custom
// icon table names for its record id. A custom file that is missing, does not decode or is not
// 8 x 8 gives no picture; its entry stays.
#pragma once

#include "views/tasks/taskelementspainter.h"

#include <QHash>
#include <QImage>
#include <QList>

class CCustomIconTable;

class CCategoryPictures : public CTaskElementsPainter::ICategoryPictures
{
public:
    enum class CustomLoad { Loaded, Undecodable, WrongSize };

    explicit CCategoryPictures(const CCustomIconTable &customIcons) : m_customIcons(customIcons) {}

    const QImage *picture(const CCategoryItem &category) const override;
    // Custom pictures are read again at their next use (after the user chose new ones).
    void forgetCustom() { m_custom.clear(); }

    // The built-in pictures, magenta made transparent; index = icon number.
    static const QList<QImage> &builtIn();
    // Decodes a custom picture file (at most 500 x 500) and checks it is exactly 8 x 8; the
    // picture (magenta transparent) when Loaded, else null.
    static QImage loadCustom(const QString &path, CustomLoad *result = nullptr);

private:
    const CCustomIconTable &m_customIcons;
    mutable QHash<QString, QImage> m_custom; // by path; null images remembered too
};
