// COptionsSheetFrame: the parts the one-page View Options sheets share: a check box row, a
// page that scrolls up and down inside its tab, and OK/Cancel under the tabs, fitted to the
// small screen.
#pragma once

#include <QString>

class QCheckBox;
class QDialog;
class QTabWidget;
class QVBoxLayout;
class QWidget;

class COptionsSheetFrame
{
public:
    static QCheckBox *checkBox(QVBoxLayout *layout, const QString &caption, bool checked);
    // Adds `page` as a tab that scrolls vertically when the screen is shorter than the page.
    static void addScrollingPage(QTabWidget *tabs, QWidget *page, const QString &caption);
    // Lays out the tabs with OK and Cancel below them and fits the dialog to 240 x 320.
    static void finish(QDialog *dialog, QTabWidget *tabs);
};
