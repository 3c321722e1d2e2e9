// CContactRowPainter: Contact List rows.
#include "views/contacts/contactrowpainter.h"

#include "settings/sortorder.h"
#include "sidefiles/categorytable.h"
#include "views/contacts/contactpictures.h"

// `m_special` paints every non-contact row with the same context, so special rows match the task
// views.
CContactRowPainter::CContactRowPainter(const CTaskElementsPainter::Context &context, int nameFormat)
    : m_special(context), m_context(context), m_nameFormat(nameFormat)
{
}

// Tries ever shorter prefixes with "..." appended and returns the longest one that fits. For
// example, "5551234" becomes "555123..." and then "55512...". The result is empty when not even
// one character plus "..." fits.
QString CContactRowPainter::fitted(ICanvas &canvas, const QString &number, int width)
{
    if (canvas.textExtent(number).width() <= width)
        return number;
    for (int n = int(number.size()) - 1; n > 0; --n) {
        const QString cut = QStringLiteral("%1...").arg(number.left(n));
        if (canvas.textExtent(cut).width() <= width)
            return cut;
    }
    return QString();
}

// The name is black unless COLORCTGY is on, the contact has categories and a table is present.
// Only the first category counts, and a name not found in the table also gives black.
KColor CContactRowPainter::nameColour(const CContactItem &contact) const
{
    const CTaskViewSettings &s = *m_context.settings;
    if (!s.colorCtgy || contact.categories.isEmpty() || !m_context.categories)
        return CTaskElementsPainter::kBlack;
    const int index = m_context.categories->indexOfName(contact.categories.first());
    return index < 0 ? CTaskElementsPainter::kBlack : KColor(m_context.categories->at(index).m_colour);
}

void CContactRowPainter::paintRow(ICanvas &canvas, const QRect &rect, int index, const CPimListRow &row,
                                  const CContactItem *contact, bool selected) const
{
    // Special rows and rows without a contact go to the task rows' painter, which is never told
    // the row is selected.
    if (!row.isItem() || !contact) {
        m_special.paintRow(canvas, rect, index, row, nullptr, false);
        return;
    }
    canvas.selectFont(m_context.rowFont);
    // `h` is the row font's line height. It sets the band's height and centres the smaller number
    // font.
    const int h = canvas.textExtent(QStringLiteral("XXX")).height();
    canvas.fillRect(rect, CTaskRowPainter::kWhite);
    canvas.setTextBackground(false);
    const CTaskViewSettings &s = *m_context.settings;
    // The band is drawn on even rows only. It is inset 2 px from each side and is `h` + 3 px tall.
    if (index % 2 == 0 && s.doBackHighlight) {
        const QRect band(QPoint(rect.left() + 2, rect.top()), QPoint(rect.right() - 2, rect.top() + h + 3));
        canvas.fillRect(band, s.backHighlight);
        canvas.frameRect(band, CTaskRowPainter::kWhite);
    }
    paintContact(canvas, rect, *contact, h);
    if (selected)
        canvas.drawFocusRect(rect.adjusted(2, 0, -2, 0));
}

void CContactRowPainter::paintContact(ICanvas &canvas, const QRect &rect, const CContactItem &contact, int h) const
{
    const int top = rect.top();
    // QRect::right() is inclusive, so this is the first pixel past the row.
    const int right = rect.right() + 1;
    const QString name = contact.displayName(m_nameFormat);
    canvas.selectFont(m_context.rowFont);
    canvas.setTextColour(nameColour(contact));
    canvas.drawText(QPoint(rect.left() + 5, top + 2), name);
    const int nameEnd = rect.left() + 5 + canvas.textExtent(name).width();

    // With no number, the icons may run up to 8 px from the right edge.
    int numberLeft = right - 8;
    const QString number = contact.mainNumber.trimmed();
    if (!number.isEmpty()) {
        canvas.selectFont(m_context.smallFont);
        // The number gets the room between the name's end and the right margin, less 16 px kept
        // for the kind icon and a gap. For example, right 240 and nameEnd 100 leave 116 px.
        const QString shown = fitted(canvas, number, right - nameEnd - 16 - 8);
        const int width = canvas.textExtent(shown).width();
        numberLeft = right - 8 - width;
        canvas.setTextColour(CTaskElementsPainter::kBlack);
        canvas.drawText(QPoint(numberLeft, top + 2 + (h - canvas.textExtent(shown).height()) / 2), shown);
        const int kind = contact.mainNumberKind;
        // The kind icon sits 11 px left of the number. It is drawn only for a valid kind and when
        // some of the number is shown.
        if (kind >= 0 && kind < NumberKind::Count && !shown.isEmpty()) {
            const QImage &icon = CContactPictures::shared().kinds[size_t(kind)];
            canvas.drawPicture(QPoint(numberLeft - 11, top + 4), icon, icon.rect(), true, CTaskPictures::kMagenta);
        }
        // The 11 px are taken even when no icon was drawn, so the row icons always stop clear of
        // the icon's slot.
        numberLeft -= 11;
    }
    // Icons after the name while they fit before the number.
    int x = nameEnd + 5;
    const CTaskPictures &pictures = *m_context.pictures;
    auto icon = [&](const QImage &picture) {
        // An icon is drawn only if 21 px fit before the number. For example, with x 110 and
        // numberLeft 130 nothing is drawn. Once one icon fails, every later one fails too, since x
        // no longer grows.
        if (x + 21 > numberLeft)
            return;
        canvas.drawPicture(QPoint(x, top + 4), picture, picture.rect(), true, CTaskPictures::kMagenta);
        x += kIconStep;
    };
    if (m_context.settings->showNote && contact.hasNote)
        icon(pictures.note);
    // Category pictures share the lambda, so they continue at the x where the note icon left off.
    paintCategoryPictures(contact, icon);
}

// The 8 x 8 pictures of the contact's categories (SHOWCAT), except in the category grouping,
// whose headers already name the category.
template <typename Icon>
void CContactRowPainter::paintCategoryPictures(const CContactItem &contact, Icon &icon) const
{
    // `m_contactSort` stays at -1 until setContactSort is called, which counts as a grouping other
    // than by category.
    if (!m_context.settings->showCat || m_contactSort == ContactSort::Category || !m_context.categories
        || !m_context.categoryPictures)
        return;
    for (const QString &name : contact.categories) {
        const int index = m_context.categories->indexOfName(name);
        if (index < 0)
            continue;
        // Category names missing from the table, and categories without a picture or with a null
        // image, are skipped.
        if (const QImage *picture = m_context.categoryPictures->picture(m_context.categories->at(index)))
            if (!picture->isNull())
                icon(*picture);
    }
}
