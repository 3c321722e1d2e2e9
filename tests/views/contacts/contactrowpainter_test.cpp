// CContactRowPainter: the category pictures after a contact's name, by SHOWCAT and the grouping.
#include "platform/recordingcanvas.h"
#include "settings/sortorder.h"
#include "sidefiles/categorytable.h"
#include "views/contacts/contactrowpainter.h"

#include <gtest/gtest.h>

namespace {
// Every category has the same 8 x 8 picture, so a test counts how many are drawn.
struct CFixedPictures : CTaskElementsPainter::ICategoryPictures
{
    // A single red picture serves every category.
    CFixedPictures() : image(8, 8, QImage::Format_RGB32) { image.fill(Qt::red); }
    const QImage *picture(const CCategoryItem &) const override { return &image; }
    QImage image;
};

// Counts the 8 x 8 pictures drawn for a row of Ann, who has two known categories and one unknown
// one.
int categoryPicturesDrawn(bool showCat, int contactSort, const QString &number)
{
    CCategoryTable categories;
    for (const QString &name : {QStringLiteral("Work"), QStringLiteral("Family")}) {
        CCategoryItem item(name);
        item.m_categoryId = int(categories.items().size());
        categories.items().append(item);
    }
    CFixedPictures pictures;
    CTaskViewSettings settings;
    settings.showCat = showCat;
    CTaskElementsPainter::Context context;
    context.settings = &settings;
    context.categories = &categories;
    context.categoryPictures = &pictures;
    CContactRowPainter painter(context, NameFormat::FirstLast);
    painter.setContactSort(contactSort);

    CContactItem contact;
    contact.oid = 7;
    contact.firstName = QStringLiteral("Ann");
    // "Unknown" is not in the table, so at most two pictures are expected.
    contact.categories = {QStringLiteral("Work"), QStringLiteral("Unknown"), QStringLiteral("Family")};
    contact.mainNumber = number;
    contact.mainNumberKind = -1; // no kind icon: every 8 x 8 picture counted is a category's
    CPimListRow row;
    row.value = contact.oid;
    CRecordingCanvas canvas(QSize(240, 40));
    // The row is 240 wide and 20 high, which bounds the room left after the name and number.
    painter.paintRow(canvas, QRect(0, 0, 240, 20), 1, row, &contact, false);
    int drawn = 0;
    // Only picture operations of exactly 8 x 8 are counted.
    for (const CanvasOp &op : canvas.ops())
        drawn += op.kind == CanvasOp::Kind::Picture && op.rect.size() == QSize(8, 8) ? 1 : 0;
    return drawn;
}
} // namespace

TEST(ContactRowPainter, CategoryPicturesWhileTheyFit)
{
    // Each case gives SHOWCAT, the grouping and the main number, with the number of category
    // pictures expected.
    const struct { const char *state; bool showCat; int sort; const char *number; int drawn; } cases[] = {
        {"both known categories", true, ContactSort::Name, "", 2},
        {"SHOWCAT off", false, ContactSort::Name, "", 0},
        {"the category grouping names them already", true, ContactSort::Category, "", 0},
        {"a long number leaves no room", true, ContactSort::Name, "+49 30 5550 1234 5678 9012 3456 7890 12", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(categoryPicturesDrawn(c.showCat, c.sort, QString::fromUtf8(c.number)), c.drawn) << c.state;
}
