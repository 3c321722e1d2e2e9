// The colour grid (see colourgriddialog.h).
#include "platform/ui/colourgriddialog.h"

#include "platform/ui/dialogfit.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Rows come from index / kColumns. The 40 palette colours fill exactly 5 rows, and an extra
// "Current" swatch starts a sixth.
constexpr int kColumns = 8;
constexpr int kSwatch = 22; // pixels, a comfortable tap on the small screen
} // namespace

// A function-local static, built on the first call. The returned reference stays valid for the
// rest of the program. Names are Latin-1 literals used as object name, tool tip, accessible name
// and label text.
const QList<CColourGridDialog::NamedColour> &CColourGridDialog::palette()
{
    static const QList<NamedColour> colours{
        {"Black", QColor(0, 0, 0)},           {"Maroon", QColor(128, 0, 0)},
        {"Dark Green", QColor(0, 100, 0)},    {"Olive", QColor(128, 128, 0)},
        {"Navy", QColor(0, 0, 128)},          {"Purple", QColor(128, 0, 128)},
        {"Teal", QColor(0, 128, 128)},        {"Gray", QColor(128, 128, 128)},
        {"Silver", QColor(192, 192, 192)},    {"Red", QColor(255, 0, 0)},
        {"Lime", QColor(0, 255, 0)},          {"Yellow", QColor(255, 255, 0)},
        {"Blue", QColor(0, 0, 255)},          {"Fuchsia", QColor(255, 0, 255)},
        {"Aqua", QColor(0, 255, 255)},        {"White", QColor(255, 255, 255)},
        {"Indigo", QColor(75, 0, 130)},       {"Dark Blue", QColor(0, 0, 150)},
        {"Brown", QColor(139, 69, 19)},       {"Orange", QColor(255, 165, 0)},
        {"Gold", QColor(255, 215, 0)},        {"Forest Green", QColor(34, 139, 34)},
        {"Sea Green", QColor(46, 139, 87)},   {"Steel Blue", QColor(70, 130, 180)},
        {"Crimson", QColor(220, 20, 60)},     {"Coral", QColor(255, 127, 80)},
        {"Salmon", QColor(250, 128, 114)},    {"Khaki", QColor(240, 230, 140)},
        {"Light Green", QColor(155, 210, 130)}, {"Pale Green", QColor(170, 240, 145)},
        {"Sky Blue", QColor(135, 206, 235)},  {"Violet", QColor(238, 130, 238)},
        {"Pink", QColor(255, 192, 203)},      {"Peach", QColor(255, 218, 185)},
        {"Ivory", QColor(255, 255, 240)},     {"Sage", QColor(215, 230, 175)},
        {"Mint", QColor(189, 252, 201)},      {"Light Cyan", QColor(224, 255, 255)},
        {"Lavender", QColor(230, 230, 250)},  {"Plum", QColor(221, 160, 221)},
    };
    return colours;
}

// Delegates to the general constructor with the built-in palette as the swatches.
CColourGridDialog::CColourGridDialog(const QColor &current, const QString &title, QWidget *parent)
    : CColourGridDialog(current, title, palette(), parent)
{
}

CColourGridDialog::CColourGridDialog(const QColor &current, const QString &title,
                                     const QList<NamedColour> &swatches, QWidget *parent)
    : QDialog(parent), m_swatches(swatches)
{
    setWindowTitle(title);
    setModal(true);
    // QColor equality also compares the colour spec, so the current colour is converted to RGB
    // before it is compared with the RGB swatches. An HSV red still matches "Red".
    const QColor opaque = current.toRgb();
    bool known = false;
    for (const NamedColour &c : m_swatches)
        known = known || c.colour == opaque;
    // The extra "Current" swatch is added only for a valid colour that matches no swatch. For an
    // invalid colour nothing is added and no swatch starts checked.
    if (!known && opaque.isValid())
        m_swatches.append({"Current", opaque});

    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    m_group = new QButtonGroup(this);
    // Exclusive, so checking one swatch unchecks the one checked before it.
    m_group->setExclusive(true);
    // Each button's id is its index in m_swatches, so the id from idClicked can go straight to
    // select().
    for (int i = 0; i < m_swatches.size(); ++i) {
        auto *swatch = new QToolButton;
        const QString name = QString::fromLatin1(m_swatches[i].name);
        swatch->setObjectName(name);
        swatch->setToolTip(name);
        swatch->setAccessibleName(name);
        swatch->setCheckable(true);
        swatch->setFixedSize(kSwatch, kSwatch);
        // A checked swatch shows a thick dark ring so the choice is seen on any colour.
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #808080; }"
                                             "QToolButton:checked { border: 3px solid #000000; }")
                                  .arg(m_swatches[i].colour.name()));
        m_group->addButton(swatch, i);
        // Example: index 19 lands in row 19 / 8 = 2, column 19 % 8 = 3.
        grid->addWidget(swatch, i / kColumns, i % kColumns);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &CColourGridDialog::select);
    m_name = new QLabel;
    m_name->setObjectName(QStringLiteral("colourName"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(grid);
    layout->addWidget(m_name);
    layout->addStretch();
    layout->addWidget(buttons);
    // Set before choose() so that colour() returns the given colour even when no swatch matches,
    // as with an invalid one.
    m_colour = opaque;
    // Checks the matching swatch and shows its name. A colour outside the palette matches the
    // "Current" swatch appended above.
    choose(opaque);
    // Runs once the layout is complete, so the size hint covers every swatch row.
    CDialogFit::fit(this);
}

// Out-of-range indices are ignored. Otherwise it checks the button, takes its colour and shows its
// name under the grid.
void CColourGridDialog::select(int index)
{
    if (index < 0 || index >= m_swatches.size())
        return;
    // Needed when called from choose(). After a click the button is already checked.
    m_group->button(index)->setChecked(true);
    m_colour = m_swatches[index].colour;
    m_name->setText(QString::fromLatin1(m_swatches[index].name));
}

bool CColourGridDialog::choose(const QColor &colour)
{
    for (int i = 0; i < m_swatches.size(); ++i) {
        // The same RGB conversion as in the constructor. With duplicate colours the first swatch
        // in list order wins.
        if (m_swatches[i].colour == colour.toRgb()) {
            select(i);
            return true;
        }
    }
    return false;
}

bool CColourGridDialog::pick(QWidget *parent, const QString &title, QColor *colour)
{
    return pick(parent, title, palette(), colour);
}

bool CColourGridDialog::pick(QWidget *parent, const QString &title, const QList<NamedColour> &swatches,
                             QColor *colour)
{
    // colour must point at a valid QColor: it is read as the starting choice. The dialog lives on
    // the stack and exec() blocks until it closes.
    CColourGridDialog dialog(*colour, title, swatches, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *colour = dialog.colour();
    return true;
}
