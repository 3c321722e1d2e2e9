// CRecordingCanvas: a canvas for tests. It measures text with fixed metrics (every character
// 6 pixels wide, 7 in a bold font of weight 700 or more; the cell as tall as the font height),
// records every call with its coordinates, colours and texts, and keeps a pixel image of the
// fills, frames, lines, pixels, focus outlines, text backgrounds and pictures, so a test can
// ask for the colour at a point. Text glyphs themselves are not painted.
#pragma once

#include "platform/canvas.h"

#include <QList>
#include <memory>

class CPainterCanvas;

struct CanvasOp
{
    enum class Kind { FillRect, FrameRect, Line, Pixel, FocusRect, SelectFont, TextColour,
                      TextBackground, Text, Picture };
    Kind kind = Kind::FillRect;
    QRect rect;            // fill / frame / focus rectangle; Text: the cell of the drawn line;
                           // Picture: destination
    QRect bounds;          // Text drawn into a rectangle: that rectangle; Picture: source part
    QPoint from, to;       // Line; Pixel (from)
    KColor colour = 0;     // fill, frame, line, pixel colour; Text: text colour in force
    int width = 1;         // Line width
    QString text;          // Text: the line as drawn (after the end ellipsis)
    QString source;        // Text: the whole text as passed
    int flags = -1;        // Text: drawText flags, -1 for the point form
    FontSpec font;         // SelectFont, and the font in force for Text
    bool opaque = false;   // TextBackground, and in force for Text
    KColor background = 0xFFFFFF;
    bool useTransparent = false; // Picture
    KColor transparent = 0;
};

class CRecordingCanvas : public ICanvas
{
public:
    static constexpr int kGlyphWidth = 6;
    static constexpr int kBoldGlyphWidth = 7;

    explicit CRecordingCanvas(QSize size = QSize(240, 320), KColor background = kRgb(255, 255, 255));
    ~CRecordingCanvas() override;

    QSize size() const override;
    void fillRect(const QRect &rect, KColor colour) override;
    void frameRect(const QRect &rect, KColor colour) override;
    void drawLine(QPoint from, QPoint to, KColor colour, int width = 1) override;
    void setPixel(QPoint at, KColor colour) override;
    void drawFocusRect(const QRect &rect) override;
    void selectFont(const FontSpec &font) override;
    QSize textExtent(const QString &text) const override;
    void setTextColour(KColor colour) override;
    void setTextBackground(bool opaque, KColor colour = 0xFFFFFF) override;
    void drawText(QPoint at, const QString &text) override;
    void drawText(const QRect &rect, const QString &text, int flags) override;
    void drawPicture(QPoint at, const QImage &picture, const QRect &source,
                     bool useTransparent = false, KColor transparent = kRgb(255, 0, 255)) override;

    // What was drawn.
    const QList<CanvasOp> &ops() const { return m_ops; }
    QList<CanvasOp> ops(CanvasOp::Kind kind) const;
    QList<CanvasOp> texts() const { return ops(CanvasOp::Kind::Text); }
    QStringList drawnTexts() const;                             // in drawing order
    const CanvasOp *findText(const QString &text) const;        // first line drawn equal to text
    const CanvasOp *findTextContaining(const QString &part) const;
    KColor colourAt(QPoint at) const;                           // 0xFFFFFFFF outside the canvas
    KColor colourAt(int x, int y) const { return colourAt(QPoint(x, y)); }
    const QImage &image() const;
    // One line per operation, for failure messages and small golden logs.
    QString log() const;
    static QString describe(const CanvasOp &op);

    const FontSpec &currentFont() const { return m_font; }
    void clearOps() { m_ops.clear(); }

private:
    // Appends an operation of that kind to the log; its fields are filled by the caller.
    CanvasOp &record(CanvasOp::Kind kind);
    void textLine(QPoint topLeft, const QString &shown, const QString &source, int flags, const QRect &bounds);

    QImage m_image;
    std::unique_ptr<CPainterCanvas> m_pixels;
    QList<CanvasOp> m_ops;
    FontSpec m_font;
    KColor m_textColour = 0;
    bool m_opaque = false;
    KColor m_background = 0xFFFFFF;
};
