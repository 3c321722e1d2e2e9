// CViewFonts: font creation by CLEARTYPE and FONTHEIGHT, metrics from "XXX" and the time texts.
#include "views/viewfonts.h"

namespace {
// Every one of the view's fonts is built here, so the face name is set in one place; the caller
// picks the height, weight and quality.
FontSpec tahoma(int height, int weight, FontQuality quality)
{
    FontSpec font;
    font.face = QStringLiteral("Tahoma");
    font.height = height;
    font.weight = weight;
    font.quality = quality;
    return font;
}

// The font is selected first because textExtent measures with the font selected on the canvas;
// that font stays selected afterwards.
int textHeight(ICanvas &canvas, const FontSpec &font, const QString &text)
{
    canvas.selectFont(font);
    return canvas.textExtent(text).height();
}
} // namespace

void CViewFonts::create(bool clearType, int fontHeight)
{
    m_clearType = clearType;
    m_fontHeight = fontHeight;
    // All four fonts share this quality: ClearType when CLEARTYPE is on, antialiased otherwise.
    const FontQuality quality = clearType ? FontQuality::ClearType : FontQuality::Antialiased;
    m_normal = tahoma(fontHeight, 400, quality);
    m_list = tahoma(fontHeight, 400, quality);
    m_bold = tahoma(fontHeight, 700, quality);
    // The title height is the fixed kTitleFontHeight (15) whatever FONTHEIGHT is.
    m_title = tahoma(kTitleFontHeight, 700, quality);
}

bool CViewFonts::differs(bool clearType, int fontHeight) const
{
    return clearType != m_clearType || fontHeight != m_fontHeight;
}

void CViewFonts::measure(ICanvas &canvas, bool apptStartEnd)
{
    const QString xxx = QStringLiteral("XXX");
    m_normalRowHeight = textHeight(canvas, m_normal, xxx);
    m_listTextHeight = textHeight(canvas, m_list, xxx);
    // With APPTSTARTEND the wider start-end sample sets the column, so both times fit.
    const QString timeText = apptStartEnd ? QStringLiteral("12:00p-12:00p") : QStringLiteral("12:00p");
    canvas.selectFont(m_list);
    const QSize time = canvas.textExtent(timeText);
    m_timeTextHeight = time.height();
    // The column is the sample's width plus 13 pixels: a 60-pixel sample gives a 73-pixel column.
    m_timeColumnWidth = time.width() + 13;
    m_boldRowHeight = textHeight(canvas, m_bold, xxx);
    m_titleHeight = textHeight(canvas, m_title, xxx);
}
