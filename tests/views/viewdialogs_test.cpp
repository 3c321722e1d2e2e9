// The view's own dialogs on the small screen: "Options" and "Select Month" open within a
// 240 x 320 and a 320 x 240 window and keep their exact titles; the font size list shows its value.
#include "../platform/screenfit.h"
#include "views/ui/optionssheet.h"
#include "views/ui/selectmonthdialog.h"

#include <QComboBox>
#include <QScrollArea>
#include <QTabWidget>

TEST(ViewDialogs, FitTheScreenBothWays)
{
    COptionsValues values;
    values.fontHeight = 12;
    ScreenFit::expectFits(QStringLiteral("options"), [&values](QWidget *p) { return new COptionsSheet(values, p); });
    ScreenFit::expectFits(QStringLiteral("options-appearance"), [&values](QWidget *p) {
        auto *sheet = new COptionsSheet(values, p);
        sheet->tabs()->setCurrentIndex(1);
        return sheet;
    });
    ScreenFit::expectFits(QStringLiteral("selectmonth"),
                          [](QWidget *p) { return new CSelectMonthDialog(QDate(2026, 5, 14), p); });
}

TEST(ViewDialogs, TitlesAreExactAndTheFontSizeShowsItsValue)
{
    COptionsValues values;
    values.fontHeight = 13;
    COptionsSheet sheet(values);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Options"));
    auto *fontSize = sheet.findChild<QComboBox *>();
    ASSERT_TRUE(fontSize);
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(fontSize->currentText(), QStringLiteral("13"));
    EXPECT_GE(fontSize->width(), fontSize->sizeHint().width()); // room for the text it shows
    auto *page = qobject_cast<QScrollArea *>(sheet.tabs()->widget(0))->widget();
    page->grab().save(QDir::tempPath() + QStringLiteral("/korv-dialogs/options-view-page.png"));
    EXPECT_EQ(CSelectMonthDialog(QDate(2026, 5, 14)).windowTitle(), QStringLiteral("Select Month"));
}
