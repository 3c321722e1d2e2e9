// CContactCardDialog: the card's pages laid out as labels in scroll areas.
#include "views/contacts/ui/contactcarddialog.h"

#include "pimdata/contactitem.h"
#include "platform/ui.h"
#include "platform/ui/dialogfit.h"
#include "views/contacts/contactpictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

CContactCardDialog::CContactCardDialog(const QVariantMap &properties, int dateFormat, IUi &ui, QWidget *parent)
    : QDialog(parent), m_ui(ui)
{
    setWindowTitle(QStringLiteral("Contact"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *tabs = new QTabWidget(this);
    tabs->addTab(page(CContactCard::mainPage(properties)), QStringLiteral("Main"));
    tabs->addTab(page(CContactCard::addressPage(properties)), QStringLiteral("Addresses"));
    tabs->addTab(page(CContactCard::personalPage(properties, dateFormat)), QStringLiteral("Personal"));
    layout->addWidget(tabs, 1);

    auto *bottom = new QHBoxLayout;
    auto *menuButton = new QToolButton(this);
    menuButton->setText(QStringLiteral("Contacts"));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(menuButton);
    // Each entry stores its wish through wishFor, which accepts the dialog so showCard returns
    // that wish.
    const struct { const char *text; CContactCard::Wish wish; } entries[] = {
        {"Remove Contact", CContactCard::Wish::Remove}, {"Beam Contact", CContactCard::Wish::Beam},
        {"Edit Contact", CContactCard::Wish::Edit}};
    for (const auto &e : entries) {
        // The wish is copied so each lambda captures its own value.
        const CContactCard::Wish wish = e.wish;
        menu->addAction(QString::fromLatin1(e.text), this, [this, wish] { wishFor(wish); });
    }
    menuButton->setMenu(menu);
    bottom->addWidget(menuButton);
    // There is only an OK button, so Escape or closing the window rejects, and the caller gets
    // None.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    bottom->addWidget(buttons, 1);
    layout->addLayout(bottom);
    CDialogFit::fit(this, QSize(236, 300));
}

void CContactCardDialog::wishFor(CContactCard::Wish wish)
{
    m_wish = wish;
    accept();
}

// The scroll area resizes its body to its width, so labels wrap instead of scrolling sideways.
// Column 0 holds the icons and column 1 the text.
QWidget *CContactCardDialog::page(const QList<CContactCardLine> &lines)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);
    int row = 0;
    for (const CContactCardLine &line : lines) {
        // QLabel has no colour key, so the magenta pixels are turned into transparent alpha. The
        // image is converted to ARGB32 first so it can hold alpha.
        if (line.icon >= 0 && line.icon < NumberKind::Count) {
            QImage icon = CContactPictures::shared().kinds[size_t(line.icon)].convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    if (icon.pixel(x, y) == qRgb(255, 0, 255))
                        icon.setPixel(x, y, qRgba(0, 0, 0, 0));
            auto *picture = new QLabel;
            picture->setPixmap(QPixmap::fromImage(icon));
            grid->addWidget(picture, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // The contact's text and link target are escaped before the markup is built, so their
        // characters show as written.
        QString text = line.text.toHtmlEscaped();
        if (line.action != CContactCardLine::Action::None)
            text = QStringLiteral("<a href=\"%1\">%2</a>").arg(line.target.toHtmlEscaped(), text);
        if (!line.label.isEmpty())
            text = QStringLiteral("<b>%1</b> %2").arg(line.label.toHtmlEscaped(), text);
        // Headings are bolded on their own only when there is no label, since a label is already
        // bold.
        if (line.heading && line.label.isEmpty())
            text = QStringLiteral("<b>%1</b>").arg(text);
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        if (line.action != CContactCardLine::Action::None) {
            // The desktop's own handlers open the address and the page.
            connect(label, &QLabel::linkActivated, this, [this](const QString &target) { m_ui.openUrl(target); });
        }
        grid->addWidget(label, row, 1);
        ++row;
    }
    // The 10 px minimum keeps the text column lined up on lines without an 8 px icon.
    grid->setColumnMinimumWidth(0, 10);
    grid->setColumnStretch(1, 1);
    // The stretch below the last line keeps the lines at the top of a tall page.
    grid->setRowStretch(row, 1);
    scroll->setWidget(body);
    return scroll;
}
