// ICanvas: the drawing surface every picture of the organizer is painted through.
// Coordinates are device pixels of the target, origin top left; colours are 0x00BBGGRR
// (red in the low byte), the organizer's stored colour form.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

using KColor = std::uint32_t; // 0x00BBGGRR

constexpr KColor kRgb(int r, int g, int b)
{
    return KColor(r & 0xFF) | (KColor(g & 0xFF) << 8) | (KColor(b & 0xFF) << 16);
}
constexpr int kRed(KColor c) { return int(c & 0xFF); }
constexpr int kGreen(KColor c) { return int((c >> 8) & 0xFF); }
constexpr int kBlue(KColor c) { return int((c >> 16) & 0xFF); }

// Font quality: how the glyph edges are smoothed.
enum class FontQuality { Default, Antialiased, ClearType };

struct FontSpec
{
    QString face = QStringLiteral("Tahoma");
    int height = 11;      // pixels, cell height
    int weight = 400;     // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    FontQuality quality = FontQuality::ClearType;
    bool operator==(const FontSpec &) const = default;
};

// Text placement flags for drawText within a rectangle.
namespace TextFlag {
constexpr int Left = 0x0;
constexpr int Center = 0x1;
constexpr int Right = 0x2;
constexpr int VCenter = 0x4;
constexpr int SingleLine = 0x20;
constexpr int NoClip = 0x100;
constexpr int EndEllipsis = 0x8000;
} // namespace TextFlag

class ICanvas
{
public:
    virtual ~ICanvas() = default;

    virtual QSize size() const = 0;

    virtual void fillRect(const QRect &rect, KColor colour) = 0;
    virtual void frameRect(const QRect &rect, KColor colour) = 0; // one-pixel outline inside rect
    virtual void drawLine(QPoint from, QPoint to, KColor colour, int width = 1) = 0; // end point excluded
    virtual void setPixel(QPoint at, KColor colour) = 0;
    virtual void drawFocusRect(const QRect &rect) = 0; // dotted inverted outline

    // Text: the font in force is the last one selected.
    virtual void selectFont(const FontSpec &font) = 0;
    virtual QSize textExtent(const QString &text) const = 0; // width and height in the selected font
    virtual void setTextColour(KColor colour) = 0;
    // Opaque background behind text when set; transparent otherwise.
    virtual void setTextBackground(bool opaque, KColor colour = 0xFFFFFF) = 0;
    virtual void drawText(QPoint at, const QString &text) = 0; // top-left of the text cell
    virtual void drawText(const QRect &rect, const QString &text, int flags) = 0;

    // Copies part of a picture; pixels of the transparent colour are skipped when given.
    virtual void drawPicture(QPoint at, const QImage &picture, const QRect &source,
                             bool useTransparent = false, KColor transparent = kRgb(255, 0, 255)) = 0;
};
