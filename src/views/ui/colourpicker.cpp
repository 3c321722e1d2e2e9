// CColourPicker: the colour shown as a swatch at the button's left edge.
#include "views/ui/colourpicker.h"

#include <QPainter>
#include <QPixmap>


namespace {
// Converting keeps only the three colour channels; alpha is dropped both ways.
QColor toQt(KColor c) { return QColor(kRed(c), kGreen(c), kBlue(c)); }
KColor fromQt(const QColor &c) { return kRgb(c.red(), c.green(), c.blue()); }
} // namespace

const QList<CColourGridDialog::NamedColour> &CColourPicker::namedColours()
{
    // Built once on the first call, as a function-local static, and returned by reference. The
    // order of the entries is the order of the grid.
    static const QList<CColourGridDialog::NamedColour> colours{
        {"Black", QColor(0, 0, 0)},           {"Brown", QColor(165, 42, 0)},
        {"Dark Olive Green", QColor(0, 64, 64)}, {"Dark Green", QColor(0, 85, 0)},
        {"Dark Teal", QColor(0, 0, 94)},      {"Dark blue", QColor(0, 0, 139)},
        {"Indigo", QColor(75, 0, 130)},       {"Dark grey", QColor(40, 40, 40)},
        {"Dark red", QColor(139, 0, 0)},      {"Orange", QColor(255, 104, 32)},
        {"Dark yellow", QColor(139, 139, 0)}, {"Green", QColor(0, 147, 0)},
        {"Teal", QColor(56, 142, 142)},       {"Blue", QColor(0, 0, 255)},
        {"Blue-grey", QColor(123, 123, 192)}, {"Grey - 40", QColor(102, 102, 102)},
        {"Red", QColor(255, 0, 0)},           {"Light orange", QColor(255, 173, 91)},
        {"Lime", QColor(50, 205, 50)},        {"Sea green", QColor(60, 179, 113)},
        {"Aqua", QColor(127, 255, 212)},      {"Light blue", QColor(125, 158, 192)},
        {"Violet", QColor(128, 0, 128)},      {"Grey - 50", QColor(127, 127, 127)},
        {"Pink", QColor(255, 192, 203)},      {"Gold", QColor(255, 215, 0)},
        {"Yellow", QColor(255, 255, 0)},      {"Bright green", QColor(0, 255, 0)},
        {"Turquoise", QColor(64, 224, 208)},  {"Skyblue", QColor(192, 255, 255)},
        {"Plum", QColor(72, 0, 72)},          {"Light grey", QColor(192, 192, 192)},
        {"Rose", QColor(255, 228, 225)},      {"Tan", QColor(210, 180, 140)},
        {"Light yellow", QColor(255, 255, 224)}, {"Pale green ", QColor(152, 251, 152)},
        {"Pale turquoise", QColor(175, 238, 238)}, {"Pale blue", QColor(104, 131, 139)},
        {"Lavender", QColor(230, 230, 250)},  {"White", QColor(255, 255, 255)},
    };
    return colours;
}

CColourPicker::CColourPicker(const QString &caption, Palette palette, QWidget *parent)
    : QPushButton(caption, parent), m_palette(palette)
{
    // The grid opens with the button's colour preset and its caption as the title. Only an
    // accepted choice changes the button and emits colourChosen; cancelling leaves the colour
    // unchanged.
    connect(this, &QPushButton::clicked, this, [this] {
        QColor chosen = toQt(m_colour);
        // Palette::Named uses the list above; the other palette uses the dialog's own palette.
        const auto &swatches = m_palette == Palette::Named ? namedColours() : CColourGridDialog::palette();
        if (CColourGridDialog::pick(this, text(), swatches, &chosen)) {
            setColour(fromQt(chosen));
            emit colourChosen(m_colour);
        }
    });
    // Draws the first swatch, from the default colour 0, so the button never shows without one.
    setColour(m_colour);
}

// This does not emit colourChosen, so code that sets the colour (such as the category page showing
// a category) does not feed back into the model.
void CColourPicker::setColour(KColor colour)
{
    m_colour = colour;
    // A swatch with a dark edge, so that white and pale colours show too.
    QPixmap swatch(12, 12);
    swatch.fill(toQt(colour));
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    // On the 12 x 12 pixmap, drawRect(0, 0, 11, 11) with a one-pixel pen covers pixels 0 to 11,
    // which is the outermost ring.
    painter.drawRect(0, 0, 11, 11);
    setIcon(QIcon(swatch));
}
