// korvpim-widgets: shows one of the organizer's controls alone, for a look at it on the small
// screen: "listcolor" the colour list with a fixture of rows, "categories" the "Categories"
// page over the category side files of the data folder, "options" that page on the options
// sheet, "filters" the "Category Filters" dialog, "strip" the built-in category pictures (with --screenshot). --landscape turns the screen,
// --screenshot PATH writes a picture and ends.
#include "platform/scriptedui.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/customicontable.h"
#include "sidefiles/filtertable.h"
#include "sidefiles/recordlist.h"
#include "sidefiles/sidefilefolder.h"
#include "views/categoryartwork.h"
#include "views/categorypictures.h"
#include "views/filters/ui/filterdialog.h"
#include "views/listcolor/ui/listcolorctrl.h"
#include "views/ui/categorysetupprop.h"
#include "views/ui/optionssheet.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

namespace {
QWidget *listFixture()
{
    auto *list = new CListColorCtrl;
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Date")});
    list->setColumnWidth(0, 150);
    list->setColumnWidth(1, 70);
    list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    list->setSmallPictures(CCategoryPictures::builtIn());
    const struct
    {
        const char *text;
        const char *date;
        int picture;
        qint64 colour;
    } rows[] = {
        {"Call the plumber", "12/12", 4, -1},
        {"Quarterly figures for the board meeting", "12/14", 2, 0x008B0000},
        {"Gym", "12/15", 12, 0x00009300},
        {"W", "1/1", -1, -1},
        {"Flight to the trade fair in the north", "12/20", 9, 0x002068FF},
        {"Doctor", "12/15", 13, 0x000000FF},
    };
    for (const auto &row : rows)
        list->addRow({QString::fromUtf8(row.text), QString::fromUtf8(row.date)}, row.picture, row.colour);
    return list;
}

CCategorySetupProp *categoriesPage(IUi &ui, bool landscape)
{
    const CSideFileFolder folder;
    CArchiveReader in = folder.read(CCategoryTable::fileName());
    CCategoryTable table;
    table.items() = CRecordList::read<CCategoryItem>(in);
    CCustomIconTable icons;
    icons.load(folder);
    auto *page = new CCategorySetupProp(table, icons, ui, landscape);
    // The first category with a custom picture is shown, else the first.
    for (int i = 0; i < table.count(); ++i) {
        if (table.at(i).m_icon == CCategoryItem::kCustomIcon) {
            page->selectCategory(i);
            break;
        }
    }
    return page;
}
// The options sheet with the "Categories" page open, as the organizer shows it.
QWidget *optionsSheet(IUi &ui, bool landscape)
{
    auto *sheet = new COptionsSheet(COptionsValues());
    sheet->addPage(QStringLiteral("Categories"), categoriesPage(ui, landscape));
    sheet->tabs()->setCurrentIndex(sheet->tabs()->count() - 1);
    return sheet;
}
// "Category Filters" over the data folder's Filters.kpd and cgyinfo.kpd.
QWidget *filterDialog(IUi &ui, bool landscape)
{
    const CSideFileFolder folder;
    CArchiveReader in = folder.read(CCategoryTable::fileName());
    QStringList names;
    for (const CCategoryItem &item : CRecordList::read<CCategoryItem>(in))
        names << item.m_name;
    CFilterTable filters;
    filters.load(folder);
    return new CFilterDialog(filters.items(), names, ui, landscape);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool landscape = args.contains(QStringLiteral("--landscape"));
    const int shot = args.indexOf(QStringLiteral("--screenshot"));
    const QString what = args.value(1);
    if (what == QLatin1String("strip") && shot > 0) // the built-in category pictures, 4 times size
        return CCategoryArtwork::strip().scaled(864 * 4, 8 * 4).save(args.value(shot + 1)) ? 0 : 1;
    CScriptedUi ui;
    QWidget *widget = what == QLatin1String("listcolor")    ? listFixture()
                      : what == QLatin1String("categories") ? categoriesPage(ui, landscape)
                      : what == QLatin1String("options")    ? optionsSheet(ui, landscape)
                      : what == QLatin1String("filters")    ? filterDialog(ui, landscape)
                                                            : nullptr;
    if (!widget) {
        std::fputs("usage: korvpim-widgets listcolor|categories|options|filters [--landscape] [--screenshot PATH]\n"
                   "       korvpim-widgets strip --screenshot PATH\n", stderr);
        return 2;
    }
    widget->resize(landscape ? QSize(320, 240) : QSize(240, 320));
    widget->show();
    if (shot > 0) {
        const QString path = args.value(shot + 1);
        QTimer::singleShot(100, widget, [widget, path] {
            widget->grab().save(path);
            QApplication::quit();
        });
    }
    for (const QString &message : ui.messages())
        std::fprintf(stderr, "%s\n", qPrintable(message));
    const int code = app.exec();
    delete widget;
    return code;
}
