// The program's message box (see messagedialog.h).
#include "platform/ui/messagedialog.h"

#include "platform/ui/dialogfit.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Keeps a line inside the 240-pixel screen; fitToText narrows it further when the parent's room is
// smaller.
constexpr int kPreferredWidth = 220; // a comfortable line on a 240-pixel screen

// Zero-width spaces after separators let a long path or address wrap inside the label.
QString breakable(const QString &text)
{
    QString out;
    // Leaves room for about one break mark per eight characters. More separators than that only
    // make the string grow past the reserve.
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        out.append(c);
        // Example: "a/b.c" becomes a, /, U+200B, b, ., U+200B, c. That gives the label a break
        // point after each separator.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('.') || c == QLatin1Char('_'))
            out.append(QChar(0x200B));
    }
    return out;
}
} // namespace

CMessageDialog::CMessageDialog(const QString &caption, const QString &text,
                               QDialogButtonBox::StandardButtons buttons, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(true);
    // fitToText, called at the end, reads this->layout(). The layout must therefore be built
    // before that call.
    m_label = new QLabel(breakable(text));
    m_label->setObjectName(QStringLiteral("text"));
    // Plain text keeps a "<" or "&" in a path shown as typed, rather than read as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A very long text scrolls rather than pushing the buttons off the screen.
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_label);
    m_buttons = new QDialogButtonBox(buttons);
    m_buttons->setCenterButtons(true);
    // Makes Enter answer Yes. A box made with Ok only has no Yes button, so nothing is set here.
    if (QPushButton *yes = m_buttons->button(QDialogButtonBox::Yes))
        yes->setDefault(true);
    // An added answer is not a standard button, so m_pressed becomes NoButton and m_chosen its
    // index. Any answer accepts the dialog. A standard button accepts only for the Accept or Yes
    // role, so No and Cancel reject. Closing the window does not pass through here, so m_pressed
    // and m_chosen keep NoButton and -1.
    connect(m_buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton *button) {
        m_pressed = m_buttons->standardButton(button);
        m_chosen = int(m_answers.indexOf(button));
        if (m_chosen >= 0) {
            done(Accepted);
            return;
        }
        done(m_buttons->buttonRole(button) == QDialogButtonBox::AcceptRole ||
                     m_buttons->buttonRole(button) == QDialogButtonBox::YesRole
                 ? Accepted
                 : Rejected);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_buttons);
    fitToText();
}

void CMessageDialog::addAnswers(const QStringList &answers)
{
    // Stacking gives each answer the full width, so a long text is not cut.
    m_buttons->setOrientation(Qt::Vertical);
    for (const QString &answer : answers)
        m_answers.append(m_buttons->addButton(answer, QDialogButtonBox::ActionRole));
    if (!m_answers.isEmpty())
        static_cast<QPushButton *>(m_answers.first())->setDefault(true);
    // Runs again because the extra buttons make the button box taller.
    fitToText();
}

void CMessageDialog::fitToText()
{
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    const QSize room = CDialogFit::room(parentWidget()).size();
    const int width = qMin(kPreferredWidth, room.width());
    // Subtracts the 6-pixel left and right layout margins. Example: on a 240-pixel room, width 220
    // leaves a text width of 206.
    const int textWidth = width - 12 - 2;
    const int textHeight = m_label->heightForWidth(textWidth);
    // Adds the wrapped label height, the button row, the top and bottom margins and the spacing
    // between the two.
    const int height = textHeight + m_buttons->sizeHint().height() + 6 + 6 + layout->spacing() + 4;
    CDialogFit::fit(this, QSize(width, height));
}

QString CMessageDialog::text() const
{
    QString shown = m_label->text();
    // Strips the break marks added by breakable, so the caller gets back the text it passed.
    return shown.remove(QChar(0x200B));
}
