// CAboutBox: the modal About box "Korv-Planner": the program's picture, "Version 2.1" and the
// program's web address. On a low-resolution landscape screen the version line moves to the
// top right.
#pragma once

#include <QDialog>

class QLabel;

class CAboutBox : public QDialog
{
    Q_OBJECT
public:
    // screen: the device screen (the main window's size) for the landscape test.
    CAboutBox(QSize screen, QWidget *parent = nullptr);

    static QString webAddress();
    QLabel *versionLabel() const { return m_version; }

private:
    QLabel *m_version = nullptr;
};
