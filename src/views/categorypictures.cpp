// CCategoryPictures: built-in pictures from the artwork strip, custom ones decoded once.
#include "views/categorypictures.h"

#include "platform/qt/imageloader.h"
#include "sidefiles/categoryitem.h"
#include "sidefiles/customicontable.h"
#include "views/categoryartwork.h"

namespace {
// Largest width and height handed to the image loader for a custom file; only an 8 x 8 result is
// then accepted.
constexpr int kMaxDecode = 500;
}

const QList<QImage> &CCategoryPictures::builtIn()
{
    // Built on the first call only, as a function-local static, and kept from then on, so the
    // pointers picture() hands out into this list stay valid.
    static const QList<QImage> pictures = [] {
        const QImage strip = CCategoryArtwork::strip();
        QList<QImage> list;
        for (int i = 0; i < CCategoryArtwork::kCount; ++i)
            list.append(CCategoryArtwork::picture(strip, i));
        return list;
    }();
    return pictures;
}

QImage CCategoryPictures::loadCustom(const QString &path, CustomLoad *result)
{
    // An empty path is never handed to the loader and ends as Undecodable.
    const QImage decoded = path.isEmpty() ? QImage() : CImageLoader::load(path, kMaxDecode, kMaxDecode);
    CustomLoad outcome = CustomLoad::Loaded;
    if (decoded.isNull())
        outcome = CustomLoad::Undecodable;
    else if (decoded.size() != QSize(CCategoryArtwork::kSide, CCategoryArtwork::kSide))
        outcome = CustomLoad::WrongSize;
    if (result)
        *result = outcome;
    return outcome == CustomLoad::Loaded ? CCategoryArtwork::withTransparency(decoded) : QImage();
}

const QImage *CCategoryPictures::picture(const CCategoryItem &category) const
{
    if (category.m_icon == CCategoryItem::kCustomIcon) {
        const QString path = m_customIcons.pathFor(category.m_recordId);
        // Keyed by path, so categories naming the same file decode it once; a failed load is kept
        // as a null image and not retried until forgetCustom().
        auto it = m_custom.find(path);
        if (it == m_custom.end())
            it = m_custom.insert(path, loadCustom(path));
        return it->isNull() ? nullptr : &*it;
    }
    const QList<QImage> &pictures = builtIn();
    // Icon numbers outside the built-in list, negative ones included, give no picture.
    if (category.m_icon < 0 || category.m_icon >= pictures.size())
        return nullptr;
    return &pictures[category.m_icon];
}
