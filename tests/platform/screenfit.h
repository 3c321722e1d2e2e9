// Opening a dialog over a window the size of the small screen, upright (240 x 320) and turned
// (320 x 240), to check that the dialog's frame stays on that screen.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ScreenFit {

inline const QList<QSize> kScreens{QSize(240, 320), QSize(320, 240)};

// Makes the dialog over a shown window of `screen` size, shows it, checks its frame against the
// window and saves its picture as /tmp/korv-dialogs/<name>-<w>x<h>.png for a look by eye.
inline void expectFits(const QString &name, const std::function<QDialog *(QWidget *parent)> &make)
{
    for (const QSize &screen : kScreens) {
        QWidget window;
        window.setGeometry(QRect(QPoint(40, 40), screen));
        window.show();
        QApplication::processEvents();
        std::unique_ptr<QDialog> dialog(make(&window));
        dialog->show();
        QApplication::processEvents();
        const QRect frame = dialog->frameGeometry();
        EXPECT_TRUE(window.frameGeometry().contains(frame))
            << name.toStdString() << " at " << screen.width() << "x" << screen.height() << ": frame "
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        const QString folder = QDir::tempPath() + QStringLiteral("/korv-dialogs");
        QDir().mkpath(folder);
        dialog->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(folder, name).arg(screen.width()).arg(screen.height()));
        dialog->hide();
    }
}

} // namespace ScreenFit
