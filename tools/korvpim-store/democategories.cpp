// CDemoCategories: the sample's category colours and pictures.
#include "democategories.h"

#include "platform/paths.h"
#include "platform/store/recorddatabase.h"
#include "platform/store/storetypes.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/customicontable.h"
#include "sidefiles/sidefilefolder.h"

#include <QImage>

namespace {
// One sample category's looks; its name is matched against stored categories without regard to
// case.
struct Look
{
    const char *name;
    std::uint32_t colour; // 0x00BBGGRR
    int icon;             // built-in picture, or the custom one
};

// Built-in pictures: 2 work, 0 person, 12 sport, 9 travel, 23 sun, 13 health, 8 money, 1 people.
const Look kLooks[] = {
    {"Business", 0x008B0000, 2}, {"Personal", 0x00008B00, 0},  {"Sport", 0x00009300, 12},
    {"Travel", 0x002068FF, 9},   {"Holiday", 0x0000A0FF, 23}, {"Health", 0x000000FF, 13},
    {"Finance", 0x00008B8B, 8},  {"Family", 0x00800080, 1},   {"Errand", 0x00404000, CCategoryItem::kCustomIcon},
};

// A small shopping-bag picture for the custom icon.
QImage customPicture()
{
    // Each row has eight characters: # becomes blue, w white, k near-black, and any other
    // character, here the dot, magenta.
    static const char *const rows[8] = {"..kkkk..", ".k....k.", "########", "#ww##ww#",
                                        "########", "########", "########", "########"};
    QImage image(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            image.setPixel(x, y, c == '#' ? qRgb(0, 150, 200) : c == 'w' ? qRgb(255, 255, 255)
                                 : c == 'k' ? qRgb(32, 32, 32) : qRgb(255, 0, 255));
        }
    }
    return image;
}
} // namespace

// Reads the stored categories and their side-file records, colours each still-default category
// named in kLooks, then saves both tables; it returns false if the side-file folder can't be made
// or either save fails.
bool CDemoCategories::write(IRecordDatabaseStore &store)
{
    const CSideFileFolder folder;
    if (!CPaths::ensureFolder(CPaths::sideFileFolder(0)))
        return false;
    std::unique_ptr<IRecordDatabase> db = store.open(StoreDb::Categories, 0, nullptr);
    CCategoryTable table;
    table.readDatabase(db.get(), false, [](const QString &) {});
    table.loadStored(folder);
    CCustomIconTable icons;
    icons.load(folder);
    const QString picturePath = folder.path(QStringLiteral("errand-icon.png"));
    for (CCategoryItem &item : table.items()) {
        for (const Look &look : kLooks) {
            // A category whose colour already differs from the default keeps it, so a colour set
            // earlier is left as it is.
            if (item.m_name.compare(QLatin1String(look.name), Qt::CaseInsensitive) != 0 ||
                item.m_colour != CCategoryItem::kDefaultColour)
                continue;
            item.m_colour = look.colour;
            item.m_icon = look.icon;
            if (look.icon == CCategoryItem::kCustomIcon) {
                // The picture file is written again for every matching category, and the icon
                // entry links that path to the category's record id.
                customPicture().save(picturePath);
                icons.upsert({picturePath, item.m_recordId});
            }
        }
    }
    table.markChanged();
    // The && skips saving the icons when the category table fails to save.
    return table.save(folder) && icons.save(folder);
}
