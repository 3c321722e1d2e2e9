// Entry point of the organizer.
#include "views/ui/korvpimview.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CKorvPIMView view;
    view.setWindowTitle(QStringLiteral("Korv-Planner"));
    view.resize(240, 320);
    view.show();
    return app.exec();
}
