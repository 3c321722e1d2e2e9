// CColourPicker: a button that shows a colour beside its caption and, when tapped, offers a grid
// of named colours (CColourGridDialog): by default the 40 named colours of the category
// colours, or the grid of the title and highlight settings; the choice becomes the button's
// colour. Colours are 0x00BBGGRR.
#pragma once

#include "platform/canvas.h"
#include "platform/ui/colourgriddialog.h"

#include <QPushButton>

class CColourPicker : public QPushButton
{
    Q_OBJECT
public:
    enum class Palette { Named, Settings };

    explicit CColourPicker(const QString &caption, Palette palette = Palette::Named, QWidget *parent = nullptr);

    // The default mode's 40 colours, in their order.
    static const QList<CColourGridDialog::NamedColour> &namedColours();

    void setColour(KColor colour);
    KColor colour() const { return m_colour; }

signals:
    void colourChosen(KColor colour);

private:
    KColor m_colour = 0;
    Palette m_palette;
};
