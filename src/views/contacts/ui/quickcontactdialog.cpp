// CQuickContactDialog: the quick entry's form.
#include "views/contacts/ui/quickcontactdialog.h"

#include "platform/ui/dialogfit.h"
#include "views/contacts/contactpictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {
// `icon` must index the six kinds. Magenta pixels become transparent, as on the card.
QIcon kindIcon(int icon)
{
    QImage image = CContactPictures::shared().kinds[size_t(icon)].convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 255))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QIcon(QPixmap::fromImage(image));
}
} // namespace

CQuickContactDialog::CQuickContactDialog(const CQuickContact &entry, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quick Contact Entry"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    m_first = new QLineEdit(entry.firstName, this);
    m_last = new QLineEdit(entry.lastName, this);
    m_company = new QLineEdit(entry.company, this);
    m_number = new QLineEdit(entry.number, this);
    m_first->setPlaceholderText(QStringLiteral("First"));
    m_last->setPlaceholderText(QStringLiteral("Last"));
    grid->addWidget(new QLabel(QStringLiteral("Name:"), this), 0, 0);
    grid->addWidget(m_first, 0, 1);
    grid->addWidget(m_last, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Company:"), this), 1, 0);
    grid->addWidget(m_company, 1, 1, 1, 2);

    m_kindButton = new QToolButton(this);
    m_kindButton->setPopupMode(QToolButton::InstantPopup);
    m_kindButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *menu = new QMenu(m_kindButton);
    const QList<CContactCommands::QuickKind> &kinds = CContactCommands::quickKinds();
    // Each action captures its position in quickKinds, and setKind looks the kind up again by that
    // position.
    for (int i = 0; i < kinds.size(); ++i)
        menu->addAction(kindIcon(kinds[i].icon), QString::fromLatin1(kinds[i].caption), this, [this, i] { setKind(i); });
    m_kindButton->setMenu(menu);
    grid->addWidget(m_kindButton, 2, 0);
    grid->addWidget(m_number, 2, 1, 1, 2);
    // The incoming kind is clamped into the list. For example, 9 with four kinds becomes 3, and a
    // negative kind becomes 0.
    setKind(qBound(0, entry.kind, int(kinds.size()) - 1));

    // Three buttons side by side are wider than the small screen: the full entry has a row.
    auto *full = new QPushButton(QStringLiteral("Full Contact Entry"), this);
    // The flag is set before accept, so the caller sees Accepted together with fullEntry().
    connect(full, &QPushButton::clicked, this, [this] {
        m_fullEntry = true;
        accept();
    });
    grid->addWidget(full, 3, 0, 1, 3);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 3);
    // The empty stretch row keeps the form at the top when the dialog is taller than its rows.
    grid->setRowStretch(5, 1);
    CDialogFit::fit(this, QSize(236, 170));
}

// `kind` must be a valid index into quickKinds(). The button shows that kind's icon and caption.
void CQuickContactDialog::setKind(int kind)
{
    const CContactCommands::QuickKind &k = CContactCommands::quickKinds()[kind];
    m_kind = kind;
    m_kindButton->setIcon(kindIcon(k.icon));
    m_kindButton->setText(QString::fromLatin1(k.caption));
}

// QList::value returns nullptr for an index outside 0..3.
QLineEdit *CQuickContactDialog::edit(int index) const
{
    const QList<QLineEdit *> edits{m_first, m_last, m_company, m_number};
    return edits.value(index);
}

// The four texts are trimmed and paired with the kind chosen last on the button.
CQuickContact CQuickContactDialog::entry() const
{
    return {m_first->text().trimmed(), m_last->text().trimmed(), m_company->text().trimmed(),
            m_number->text().trimmed(), m_kind};
}
