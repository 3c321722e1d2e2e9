// CCategorySetupModel: the current category, its commit, and the custom picture road.
#include "views/categorysetupmodel.h"

#include "platform/ui.h"
#include "views/categorypictures.h"

const QString &CCategorySetupModel::pictureFilter()
{
    static const QString filter = QStringLiteral(
        "Pictures (*.bmp;*.TIF;*.2bp;*.jpg;*.gif;*.png;*.BMP;*.2BP;*.JPG;*.GIF;*.PNG)|"
        "*.bmp;*.TIF;*.2bp;*.jpg;*.gif;*.png;*.BMP;*.2BP;*.JPG;*.GIF;*.PNG||");
    return filter;
}

CCategorySetupModel::CCategorySetupModel(const CCategoryTable &categories, const CCustomIconTable &icons, IUi &ui)
    : m_categories(categories), m_icons(icons), m_ui(ui)
{
}

int CCategorySetupModel::listPicture(const CCategoryItem &item)
{
    // Icons 0 to 106 show as themselves; icon 107, the custom icon 5000 and negative icons show
    // none. Example: 106 gives 106, 107 gives -1.
    return item.m_icon >= 0 && item.m_icon < kPictureRows - 1 ? item.m_icon : -1;
}

void CCategorySetupModel::open()
{
    // With no categories m_current stays -1, and browse() and commit() then do nothing.
    if (m_categories.count() == 0)
        return;
    m_current = 0;
    show(true);
}

void CCategorySetupModel::select(int index)
{
    if (index < 0 || index >= m_categories.count())
        return;
    // The category being left is committed first, because show() overwrites the page's values with
    // those of the new one.
    commit();
    m_current = index;
    show(false);
}

void CCategorySetupModel::show(bool opening)
{
    const CCategoryItem &item = m_categories.at(m_current);
    m_colour = item.m_colour;
    m_customPicture = QImage();
    m_custom = item.m_icon == CCategoryItem::kCustomIcon;
    if (!m_custom) {
        // The picture row is icon + 1 for icons -1 to 106: icon -1 gives row 0 (no picture) and
        // icon 5 gives row 6; any other icon shows row 0.
        m_pictureRow = item.m_icon >= -1 && item.m_icon < kPictureRows - 1 ? item.m_icon + 1 : 0;
        return;
    }
    m_pictureRow = 0;
    m_customPicture = CCategoryPictures::loadCustom(m_icons.pathFor(item.m_recordId));
    if (m_customPicture.isNull())
        m_ui.message(opening ? QStringLiteral("Unable to Load Custom Icon.") : QStringLiteral("Unable to Load Custom Icon"));
}

void CCategorySetupModel::setCustom(bool on)
{
    m_custom = on;
    if (on)
        m_pictureRow = 0;
}

bool CCategorySetupModel::browse()
{
    if (m_current < 0)
        return false;
    const QString path = m_ui.openFileName(pictureFilter(), QString());
    if (path.isEmpty())
        return false;
    CCategoryPictures::CustomLoad result;
    QImage picture = CCategoryPictures::loadCustom(path, &result);
    if (result == CCategoryPictures::CustomLoad::WrongSize)
        m_ui.message(QStringLiteral("Custom Icon Incorrect Size(8x8)."));
    if (picture.isNull())
        return false;
    m_customPicture = picture;
    // The path is stored for the category's record id in the table copy at once, but the
    // category's icon becomes the custom one only when commit() finds custom on.
    m_icons.upsert({path, m_categories.at(m_current).m_recordId});
    m_modified = true;
    return true;
}

void CCategorySetupModel::commit()
{
    if (m_current < 0)
        return;
    CCategoryItem &item = m_categories.items()[m_current];
    // Custom wins over the picture row; otherwise row 0 gives icon -1 (none) and row r gives
    // built-in picture r - 1.
    const int icon = m_custom ? CCategoryItem::kCustomIcon : m_pictureRow - 1;
    // Only a real change marks the table, so paging through categories without editing them leaves
    // modified() false.
    if (item.m_colour != m_colour || item.m_icon != icon) {
        item.m_colour = m_colour;
        item.m_icon = icon;
        m_modified = true;
        m_categories.markChanged();
    }
}
