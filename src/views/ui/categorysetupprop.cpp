// CCategorySetupProp: the controls of the "Categories" page, placed for the upright and the
// turned screen, and their wiring to the page's rules.
#include "views/ui/categorysetupprop.h"

#include "views/categorypictures.h"
#include "views/listcolor/ui/listcolorctrl.h"
#include "views/ui/colourpicker.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLine>
#include <QPainter>
#include <QPushButton>

namespace {
struct Placement
{
    // The rectangles are given as x, y, width and height, and they place the category list, the
    // name label, the picture list, the colour button, "Custom" and "..." in that order.
    QRect categories, name, pictures, colour, custom, browse;
    QLine outerFrame, innerFrame; // top-left and bottom-right corners as drawn
    QPoint picture;
    // The width given to the category list's only column.
    int columnWidth;
};

// The turned screen keeps the device's positions but for the name and "Custom", moved inside
// their frames where they do not cross a frame's line; the upright ones fit a 240-pixel sheet.
const Placement kPortrait = {{16, 5, 197, 128},   {80, 141, 120, 18}, {25, 160, 40, 74}, {100, 158, 105, 20},
                             {105, 184, 90, 18},   {105, 204, 25, 20}, {16, 138, 212, 238}, {100, 180, 200, 227},
                             {150, 205}, 180};
const Placement kLandscape = {{5, 5, 300, 70},     {80, 84, 120, 16},  {25, 93, 40, 60},  {105, 95, 130, 20},
                              {150, 124, 90, 15},  {120, 135, 25, 20}, {6, 82, 305, 163}, {110, 122, 257, 159},
                              {180, 139}, 283};

// Both placeControls and paintEvent read the same table, so the frames and the controls they
// surround always come from one orientation; m_landscape is fixed at construction.
const Placement &placement(bool landscape)
{
    return landscape ? kLandscape : kPortrait;
}

// An empty title hides the header, which is how the picture list gets none. Every list gets the
// built-in category pictures and has alternating row shading turned off.
CListColorCtrl *newList(QWidget *parent, int columnWidth, const QString &title)
{
    auto *list = new CListColorCtrl(parent);
    list->setColumnCount(1);
    list->setHeaderLabels({title});
    list->setHeaderHidden(title.isEmpty());
    list->setColumnWidth(0, columnWidth);
    list->setSmallPictures(CCategoryPictures::builtIn());
    list->painter().alternateRows = false;
    return list;
}

// Keeps the far corner inside the rectangle, unlike frame(). The portrait outer frame gives right
// 212 and bottom 238; placeControls uses this only to work out the minimum size.
QRect frameRect(const QLine &corners)
{
    return QRect(corners.p1(), corners.p2());
}

void frame(QPainter &painter, const QLine &corners)
{
    // A pen of one pixel draws the outline on the rectangle's edge; the far edges are the
    // corners given less one, as a frame of the device stops before its end point.
    painter.drawRect(QRect(corners.p1(), corners.p2() - QPoint(2, 2)));
}
} // namespace

CCategorySetupProp::CCategorySetupProp(const CCategoryTable &categories, const CCustomIconTable &icons, IUi &ui,
                                       bool landscape)
    : m_model(categories, icons, ui), m_landscape(landscape)
{
    // The order matters: controls are created and placed, then signals are connected, and only
    // then is the list filled, the model opened and the current category shown. This way the
    // controls reflect the model's state once it is open.
    const Placement &at = placement(landscape);
    m_categories = newList(this, at.columnWidth, QStringLiteral("Category"));
    m_pictures = newList(this, 24, QString());
    m_pictures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row r carries picture index r - 1, so row 0 carries -1 and row 1 carries 0. A row's position
    // is what the model receives as the picture row.
    for (int row = 0; row < CCategorySetupModel::kPictureRows; ++row)
        m_pictures->addRow({QString()}, row - 1);
    m_name = new QLabel(this);
    m_colour = new CColourPicker(QStringLiteral("Color"), CColourPicker::Palette::Named, this);
    m_custom = new QCheckBox(QStringLiteral("Custom"), this);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    placeControls();

    // A click goes through selectCategory, which rebuilds the list and the controls from the
    // model.
    connect(m_categories, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { selectCategory(m_categories->indexOfTopLevelItem(item)); });
    connect(m_pictures, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        // Clearing or blocking can leave no current item, and then nothing is written. showCurrent
        // blocks this list's signals when it sets the row back from the model, so that does not
        // write to the model either.
        if (item)
            m_model.setPictureRow(m_pictures->indexOfTopLevelItem(item));
    });
    connect(m_colour, &CColourPicker::colourChosen, this, [this](KColor colour) { m_model.setColour(colour); });
    // Turning "Custom" on or off changes which of the picture list and "..." are enabled, and
    // whether the custom picture is drawn; showCurrent updates all of these.
    connect(m_custom, &QCheckBox::toggled, this, [this](bool on) {
        m_model.setCustom(on);
        showCurrent();
    });
    // Browsing can change the current category's picture, so the list rows are rebuilt as well as
    // the controls.
    connect(m_browse, &QPushButton::clicked, this, [this] {
        m_model.browse();
        fillCategoryList();
        showCurrent();
    });

    fillCategoryList();
    m_model.open();
    showCurrent();
}

void CCategorySetupProp::selectCategory(int index)
{
    // The model is told first, so that the refilled list marks model.current() as selected.
    m_model.select(index);
    fillCategoryList();
    showCurrent();
}

// Frames: the corners of the controls as placed; the custom picture at its own size.
void CCategorySetupProp::paintEvent(QPaintEvent *)
{
    const Placement &at = placement(m_landscape);
    QPainter painter(this);
    painter.setPen(Qt::black);
    frame(painter, at.outerFrame);
    frame(painter, at.innerFrame);
    // The custom picture is drawn at its own size at the placement's point, only while the model
    // has one and "Custom" is on.
    if (!m_model.customPicture().isNull() && m_model.custom())
        painter.drawImage(at.picture, m_model.customPicture());
}

void CCategorySetupProp::placeControls()
{
    const Placement &at = placement(m_landscape);
    m_categories->setGeometry(at.categories);
    m_name->setGeometry(at.name);
    m_pictures->setGeometry(at.pictures);
    m_colour->setGeometry(at.colour);
    m_custom->setGeometry(at.custom);
    m_browse->setGeometry(at.browse);
    // The minimum size is the union of the category list and the outer frame, plus 5 pixels.
    // Portrait: the list (16,5,197,128) ends at right 212 and bottom 132, and the frame at 212 and
    // 238, giving 217 x 243. Landscape gives 310 x 168.
    const QRect all = at.categories | frameRect(at.outerFrame);
    setMinimumSize(all.right() + 5, all.bottom() + 5);
}

void CCategorySetupProp::fillCategoryList()
{
    // Rebuilt from the model each time, in the model's order, so a row's index equals the
    // category's index.
    m_categories->clear();
    for (const CCategoryItem &item : m_model.categories().items())
        m_categories->addRow({item.m_name}, CCategorySetupModel::listPicture(item), item.m_colour);
    // topLevelItem returns null for -1 or any index out of range, so when there is no current
    // category, no row is marked.
    if (QTreeWidgetItem *current = m_categories->topLevelItem(m_model.current()))
        current->setSelected(true);
}

void CCategorySetupProp::showCurrent()
{
    // With no current category (index below 0), the name is cleared and every editing control is
    // disabled.
    const bool any = m_model.current() >= 0;
    m_name->setText(any ? m_model.categories().at(m_model.current()).m_name : QString());
    m_colour->setColour(m_model.colour());
    m_colour->setEnabled(any);
    {
        // Blocked so that setting the box from the model does not fire toggled and write straight
        // back into the model.
        const QSignalBlocker block(m_custom);
        m_custom->setChecked(m_model.custom());
    }
    m_custom->setEnabled(any);
    // The picture list and "..." also need the model's own permission; "Custom" only needs a
    // current category.
    m_pictures->setEnabled(any && m_model.pictureListEnabled());
    m_browse->setEnabled(any && m_model.browseEnabled());
    {
        // Blocked so that moving the current row to the model's picture row does not call
        // setPictureRow. A row index outside the list gives null, which clears the current item.
        const QSignalBlocker block(m_pictures);
        QTreeWidgetItem *row = m_pictures->topLevelItem(m_model.pictureRow());
        m_pictures->setCurrentItem(row);
        if (row) {
            row->setSelected(true);
            m_pictures->scrollToItem(row);
        }
    }
    // Repaints the custom picture, which may have appeared or gone.
    update();
}
