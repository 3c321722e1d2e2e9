// CImageMenuButton: painting and the picture menu.
#include "app/ui/imagemenubutton.h"

#include "app/appcommands.h"
#include "app/ui/imagemenu.h"

#include <QPainter>
#include <QStyleOption>

static constexpr int kEdge = 2; // the window-edge metric of the small screen

CImageMenuButton::CImageMenuButton(QWidget *parent) : QAbstractButton(parent)
{
    // With the 2-pixel edge the button is 16 + 2 + 20 = 38 wide and 16 + 4 = 20 high. The drop
    // arrow takes a 16 by 16 square at the right (x 22).
    const int e = kEdge * 8;
    m_size = QSize(e + kEdge + 20, e + 2 * kEdge);
    m_arrow = QRect(m_size.width() - e, 0, e, e);
    setFixedSize(m_size);
    connect(this, &QAbstractButton::clicked, this, &CImageMenuButton::openMenu);
}

void CImageMenuButton::setPictures(const QList<QImage> &pictures, int pictureWidth)
{
    m_pictures = pictures;
    m_pictureWidth = pictureWidth;
    update();
}

void CImageMenuButton::loadPictures(int strip)
{
    m_strip = strip;
    setPictures(CImageMenu::stripPictures(strip));
}

void CImageMenuButton::setCurrentPicture(int index)
{
    m_current = index;
    update();
}

void CImageMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The face is the area left of the arrow, 22 pixels wide.
    const QRect face = rect().adjusted(0, 0, -m_arrow.width(), 0);
    // The sunken field with the current picture.
    painter.fillRect(face, isEnabled() ? Qt::white : palette().color(QPalette::Button));
    // The dark top and left edges with a light bottom edge give the field its sunken look.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    // The picture is centred on the face and moved one pixel right and down. An index outside the
    // list shows an empty field.
    if (m_current >= 0 && m_current < m_pictures.size()) {
        const QImage &picture = m_pictures.at(m_current);
        painter.drawImage(face.center() - QPoint(picture.width() / 2, picture.height() / 2) + QPoint(1, 1),
                          picture);
    }
    // The drop arrow.
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = m_arrow;
    arrow.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (!isEnabled())
        arrow.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &arrow, &painter, this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CImageMenuButton::openMenu()
{
    // The menu is created once and refilled on every opening. An entry id minus ImageMenuFirst
    // gives the picture index, which becomes current and is reported.
    if (!m_menu) {
        m_menu = new CImageMenu(this);
        connect(m_menu, &CImageMenu::chosen, this, [this](int id) {
            setCurrentPicture(id - AppCommand::ImageMenuFirst);
            emit pictureChosen(m_current);
        });
    }
    m_menu->clear();
    // The menu gets no disabled pictures, since all of its entries are enabled.
    m_menu->setPictures(m_pictures, {});
    // One entry per picture, with no caption. measureEntry therefore ignores the entry width, and
    // each entry is the picture width plus 4 wide.
    for (int i = 0; i < m_pictures.size(); ++i)
        m_menu->addEntry(AppCommand::ImageMenuFirst + i, QString(), i);
    m_menu->setPictureWidth(m_pictureWidth);
    m_menu->setEntryWidth(width() - 12);
    m_menu->setEntryHeight(18);
    // The menu opens just below the button, at its left edge, in the button's own coordinates.
    m_menu->setPosition(QPoint(0, height()));
    m_menu->open(this);
}
