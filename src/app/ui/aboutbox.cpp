// CAboutBox: fixed positions in pixels, as on the small screen.
#include "app/ui/aboutbox.h"

#include "app/artwork.h"
#include "platform/ui.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

QString CAboutBox::webAddress()
{
    return QStringLiteral("https://korvpim.halvorix.example/");
}

// All positions are fixed pixel values. Only the dialog width and the version line change with the
// screen.
CAboutBox::CAboutBox(QSize screen, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(kProgramTitle);
    setModal(true);
    // A screen less than 320 high and more than 240 wide counts as low-resolution landscape, e.g.
    // 320x240. There the dialog is 300 by 200 instead of 234 by 200.
    const bool lowResLandscape = screen.height() < 320 && screen.width() > 240;
    setFixedSize(lowResLandscape ? QSize(300, 200) : QSize(234, 200));
    const int width = this->width();

    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(CArtwork::aboutPicture()));
    // The 125 by 100 picture is centred horizontally: on the 234-wide dialog its left edge is
    // (234-125)/2 = 54.
    picture->setGeometry((width - 125) / 2, 10, 125, 100);

    m_version = new QLabel(QStringLiteral("Version 2.1"), this);
    m_version->setObjectName(QStringLiteral("version"));
    // In landscape the version line sits at the top right (x 215), beside the picture, and is
    // left-aligned. Otherwise it is centred under the picture at y 116.
    if (lowResLandscape)
        m_version->setGeometry(215, 5, 300, 20);
    else
        m_version->setGeometry(10, 116, width - 20, 20);
    m_version->setAlignment(lowResLandscape ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);

    auto *web = new QLabel(webAddress(), this);
    web->setGeometry(2, 138, width - 4, 20);
    web->setAlignment(Qt::AlignCenter);
    // The address can be selected with the mouse, so it can be copied.
    web->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    // The 70-wide OK button is centred, e.g. at x 82 on the 234-wide dialog. It is the default
    // button, so Enter accepts the dialog.
    ok->setGeometry((width - 70) / 2, 166, 70, 24);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
