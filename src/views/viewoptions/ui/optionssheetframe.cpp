// COptionsSheetFrame: shared parts of the one-page View Options sheets.
#include "views/viewoptions/ui/optionssheetframe.h"

#include "platform/ui/dialogfit.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// Adding the box to the layout gives it the layout's widget as its parent. The box is returned so
// the sheet can read isChecked() later.
QCheckBox *COptionsSheetFrame::checkBox(QVBoxLayout *layout, const QString &caption, bool checked)
{
    auto *check = new QCheckBox(caption);
    check->setChecked(checked);
    layout->addWidget(check);
    return check;
}

void COptionsSheetFrame::addScrollingPage(QTabWidget *tabs, QWidget *page, const QString &caption)
{
    auto *scroll = new QScrollArea;
    // A resizable widget takes the scroll area's width. With the horizontal bar off, only a page
    // taller than its tab scrolls, and only up and down.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    tabs->addTab(scroll, caption);
}

void COptionsSheetFrame::finish(QDialog *dialog, QTabWidget *tabs)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The layout is installed on the dialog itself, so this runs once per dialog, after the tabs
    // are filled. Qt refuses a second layout on a widget that already has one.
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Fitting comes last, so the size takes the tabs and the buttons into account.
    CDialogFit::fit(dialog, QSize(240, 320));
}
