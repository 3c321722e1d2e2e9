// CContactPictures: pixel patterns of the number-kind icons in the task pictures' palette.
#include "views/contacts/contactpictures.h"

#include "views/tasks/taskpictures.h"

namespace {
// Each pattern is eight strings of eight characters, one string per pixel row, read by
// CTaskPictures::fromPattern with a width of 8.
#define PATTERN(name, ...) const char *const name[] = {__VA_ARGS__}
PATTERN(kHome, "...kk...", "..kkkk..", ".kkkkkk.", "kkkkkkkk", ".k....k.", ".k.rr.k.", ".k.rr.k.", ".kkkkkk.");
PATTERN(kWork, "..kkkk..", "..k..k..", "kkkkkkkk", "kYYYYYYk", "kYYkkYYk", "kYYYYYYk", "kYYYYYYk", "kkkkkkkk");
PATTERN(kMobile, "..kkkk..", "..kcck..", "..kcck..", "..kkkk..", "..kgdk..", "..kdgk..", "..kgdk..", "..kkkk..");
PATTERN(kHandheld, ".kkkkkk.", ".kcccck.", ".kcccck.", ".kcccck.", ".kkkkkk.", ".kgkgkk.", ".kkkkkk.", "........");
PATTERN(kEmail, "kkkkkkkk", "kk....kk", "k.k..k.k", "k..kk..k", "k......k", "k......k", "kkkkkkkk", "........");
PATTERN(kWeb, "..bbbb..", ".bGbbGb.", "bGGbGGbb", "bbGGbbGb", "bbbGGbbb", "bGbbGGbb", ".bbbGbb.", "..bbbb..");
} // namespace

// The icons are built in NumberKind order, so an icon's position in `kinds` is its kind's value;
// reordering the list changes which icon each kind shows.
CContactPictures::CContactPictures()
{
    const KColor magenta = CTaskPictures::kMagenta;
    kinds = {CTaskPictures::fromPattern(kHome, 8, magenta), CTaskPictures::fromPattern(kWork, 8, magenta),
             CTaskPictures::fromPattern(kMobile, 8, magenta), CTaskPictures::fromPattern(kHandheld, 8, magenta),
             CTaskPictures::fromPattern(kEmail, 8, magenta), CTaskPictures::fromPattern(kWeb, 8, magenta)};
}

// One instance is built on first use and shared by every caller, so the six images are made only
// once.
const CContactPictures &CContactPictures::shared()
{
    static const CContactPictures pictures;
    return pictures;
}
