// CThemeFile: the nine appearance values saved to and loaded from ".kpt" theme files: the
// version string "Version 1", then five 32-bit flags and four 32-bit colours (0x00BBGGRR),
// little-endian; 58 bytes in all. Loading takes the values over and writes them to the settings.
#pragma once

#include "platform/canvas.h"
#include "platform/profilestore.h"
#include "platform/ui.h"
#include "settings/viewsettings.h"

#include <QByteArray>
#include <optional>

struct CThemeValues
{
    qint32 doBackHighlight = 1;   // flags as stored: any non-zero is on
    qint32 thinBar = 1;
    qint32 gradient = 1;
    qint32 horzGradient = 1;
    qint32 monthTitle = 0;
    KColor titlePrimary = 0x0082004B;
    KColor titleSecond = 0x0000FF00;
    KColor backHighlight = 0x00AFE6D7;
    KColor weekendColor = 0x0082D29B;

    bool operator==(const CThemeValues &) const = default;
};

class CThemeFile
{
public:
    static const QString &filter();          // "Theme Files (*.kpt)|*.kpt|All Files (*.*)|*.*||"
    static const QString &extension();       // "kpt"
    static const QString &proposedName();    // "New Theme"
    static const QString &versionText();     // "Version 1"

    static QByteArray encode(const CThemeValues &values);
    // The values of a theme file's bytes. The version string is read in any length and not
    // compared. nullopt when the bytes end before the ninth value.
    static std::optional<CThemeValues> decode(const QByteArray &bytes);

    // false when the file could not be written (an old file stays whole then).
    static bool save(const QString &path, const CThemeValues &values);
    // nullopt when the file cannot be opened or ends early.
    static std::optional<CThemeValues> load(const QString &path);

    // The nine values in and out of the settings store and the view's fields.
    static CThemeValues fromSettings(const IProfileStore &store);
    static bool writeToSettings(IProfileStore &store, const CThemeValues &values);
    static CThemeValues fromView(const CViewSettings &view, KColor weekendColor);
    static void applyToView(const CThemeValues &values, CViewSettings &view, KColor &weekendColor);

    // "Save Theme": asks for a file name and writes the values. false when cancelled or the
    // file could not be written (no message either way).
    static bool saveWithDialog(IUi &ui, const CThemeValues &values);
    // "Load Theme": asks for a file, reads it and writes the nine values to the settings store.
    // nullopt (nothing changed) when cancelled, unreadable or ending early.
    static std::optional<CThemeValues> loadWithDialog(IUi &ui, IProfileStore &store);
};
