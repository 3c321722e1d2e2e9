// CViewFonts: the view's four fonts (normal, list, bold, title; all "Tahoma") and the line
// metrics measured with them. Heights and widths are pixels of the drawing surface.
#pragma once

#include "platform/canvas.h"

class CViewFonts
{
public:
    CViewFonts() { create(true, 11); }

    // Makes the four fonts for CLEARTYPE and FONTHEIGHT; the metrics must be measured again.
    void create(bool clearType, int fontHeight);
    // true when create() would give other fonts than those in force.
    bool differs(bool clearType, int fontHeight) const;
    // Measures the metrics on that surface; apptStartEnd is APPTSTARTEND (which time text sets
    // the time column).
    void measure(ICanvas &canvas, bool apptStartEnd);

    const FontSpec &normal() const { return m_normal; }
    const FontSpec &list() const { return m_list; }
    const FontSpec &bold() const { return m_bold; }
    const FontSpec &title() const { return m_title; }

    int normalRowHeight() const { return m_normalRowHeight; } // "XXX", normal font
    int boldRowHeight() const { return m_boldRowHeight; }     // "XXX", bold font
    int titleHeight() const { return m_titleHeight; }         // "XXX", title font
    int timeTextHeight() const { return m_timeTextHeight; }   // time text, list font
    int timeColumnWidth() const { return m_timeColumnWidth; } // time text width + 13
    int listTextHeight() const { return m_listTextHeight; }   // "XXX", list font

    static constexpr int kTitleFontHeight = 15;

private:
    FontSpec m_normal, m_list, m_bold, m_title;
    bool m_clearType = true;
    int m_fontHeight = 11;
    int m_normalRowHeight = 13;
    int m_boldRowHeight = 13;
    int m_titleHeight = 18;
    int m_timeTextHeight = 13;
    int m_timeColumnWidth = 80;
    int m_listTextHeight = 13;
};
