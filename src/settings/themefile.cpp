// Theme file encoding, file access and the load / save commands.
#include "settings/themefile.h"

#include "settings/settingsaccess.h"
#include "sidefiles/archivefile.h"
#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

#include <array>

namespace {
using I = SettingId;
// Slot i of the file, of asArray and of fromArray must all mean the same value. For example, slot
// 5 is TitlePrimary in all three. Reordering one list without the others would swap values between
// file and settings.
constexpr std::array kFileOrder{I::DoBackHighlight, I::ThinBar, I::Gradient, I::HorzGradient, I::MonthTitle,
                                I::TitlePrimary, I::TitleSecond, I::BackHighlight, I::WeekendColor};

// The five flags come first, then the four colours, matching kFileOrder. Colours are cast to
// qint32 so they can be written as plain 32-bit integers.
std::array<qint32, 9> asArray(const CThemeValues &v)
{
    return {v.doBackHighlight, v.thinBar, v.gradient, v.horzGradient, v.monthTitle,
            qint32(v.titlePrimary), qint32(v.titleSecond), qint32(v.backHighlight), qint32(v.weekendColor)};
}

// Colours go back through quint32, so a stored negative qint32 returns to the same bit pattern.
// Flags are kept as stored and are not reduced to 0/1.
CThemeValues fromArray(const std::array<qint32, 9> &a)
{
    CThemeValues v;
    v.doBackHighlight = a[0];
    v.thinBar = a[1];
    v.gradient = a[2];
    v.horzGradient = a[3];
    v.monthTitle = a[4];
    v.titlePrimary = KColor(quint32(a[5]));
    v.titleSecond = KColor(quint32(a[6]));
    v.backHighlight = KColor(quint32(a[7]));
    v.weekendColor = KColor(quint32(a[8]));
    return v;
}
} // namespace

const QString &CThemeFile::filter()
{
    static const QString f = QStringLiteral("Theme Files (*.kpt)|*.kpt|All Files (*.*)|*.*||");
    return f;
}

const QString &CThemeFile::extension()
{
    static const QString e = QStringLiteral("kpt");
    return e;
}

const QString &CThemeFile::proposedName()
{
    static const QString n = QStringLiteral("New Theme");
    return n;
}

const QString &CThemeFile::versionText()
{
    static const QString v = QStringLiteral("Version 1");
    return v;
}

QByteArray CThemeFile::encode(const CThemeValues &values)
{
    CArchiveWriter w;
    w.writeString(versionText());
    for (qint32 v : asArray(values))
        w.writeInt32(v);
    return w.bytes();
}

std::optional<CThemeValues> CThemeFile::decode(const QByteArray &bytes)
{
    CArchiveReader r(bytes);
    // The version text is read and discarded, so a file carrying other version text loads the same
    // way.
    r.readString(); // version: any text is accepted
    std::array<qint32, 9> a{};
    for (qint32 &v : a)
        v = r.readInt32();
    // The reader's ok() covers all ten reads, so bytes ending before the ninth value give nullopt.
    // Bytes after the ninth value are ignored.
    if (!r.ok())
        return std::nullopt;
    return fromArray(a);
}

bool CThemeFile::save(const QString &path, const CThemeValues &values)
{
    return CArchiveFile::write(path, encode(values));
}

std::optional<CThemeValues> CThemeFile::load(const QString &path)
{
    const auto bytes = CArchiveFile::read(path);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

// Each value comes through readInt, so absent settings take the table defaults. These match
// CThemeValues' own member defaults.
CThemeValues CThemeFile::fromSettings(const IProfileStore &store)
{
    std::array<qint32, 9> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = CSettingsAccess::readInt(store, kFileOrder[i]);
    return fromArray(a);
}

// The write is on the left of &&, so an earlier failure does not skip the later writes. The result
// is false if any of the nine writes failed.
bool CThemeFile::writeToSettings(IProfileStore &store, const CThemeValues &values)
{
    const auto a = asArray(values);
    bool ok = true;
    for (std::size_t i = 0; i < a.size(); ++i)
        ok = CSettingsAccess::writeInt(store, kFileOrder[i], a[i]) && ok;
    return ok;
}

// Flags become exactly 1 or 0. The weekend colour is taken from the argument, not from the view.
CThemeValues CThemeFile::fromView(const CViewSettings &view, KColor weekendColor)
{
    CThemeValues v;
    v.doBackHighlight = view.doBackHighlight ? 1 : 0;
    v.thinBar = view.thinBar ? 1 : 0;
    v.gradient = view.gradient ? 1 : 0;
    v.horzGradient = view.horzGradient ? 1 : 0;
    v.monthTitle = view.monthTitle ? 1 : 0;
    v.titlePrimary = view.titlePrimary;
    v.titleSecond = view.titleSecond;
    v.backHighlight = view.backHighlight;
    v.weekendColor = weekendColor;
    return v;
}

// Any non-zero flag turns the option on. For example, a file flag of 2 sets gradient to true.
void CThemeFile::applyToView(const CThemeValues &values, CViewSettings &view, KColor &weekendColor)
{
    view.doBackHighlight = values.doBackHighlight != 0;
    view.thinBar = values.thinBar != 0;
    view.gradient = values.gradient != 0;
    view.horzGradient = values.horzGradient != 0;
    view.monthTitle = values.monthTitle != 0;
    view.titlePrimary = values.titlePrimary;
    view.titleSecond = values.titleSecond;
    view.backHighlight = values.backHighlight;
    weekendColor = values.weekendColor;
}

bool CThemeFile::saveWithDialog(IUi &ui, const CThemeValues &values)
{
    // An empty path means the dialog was cancelled, and save() is then not called.
    const QString path = ui.saveFileName(filter(), extension(), proposedName());
    return !path.isEmpty() && save(path, values);
}

std::optional<CThemeValues> CThemeFile::loadWithDialog(IUi &ui, IProfileStore &store)
{
    const QString path = ui.openFileName(filter(), extension());
    if (path.isEmpty())
        return std::nullopt;
    // When a file is read, its values are written to the store before being returned. The result
    // of writeToSettings is not checked, so the values are returned even if a store write failed.
    // The view's fields are not changed here.
    const auto values = load(path);
    if (values)
        writeToSettings(store, *values);
    return values;
}
