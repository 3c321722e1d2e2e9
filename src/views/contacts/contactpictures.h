// CContactPictures: the contact views' own pictures: the six 8 x 8 number-kind icons (home,
// work, mobile, hand-held, e-mail, web), indexed by NumberKind. Magenta is transparent.
#pragma once

#include <QImage>
#include <array>

class CContactPictures
{
public:
    CContactPictures();
    std::array<QImage, 6> kinds;

    static const CContactPictures &shared();
};
