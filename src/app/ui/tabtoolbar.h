// CTabToolBar: the bar of the five area tabs. Only the selected tab shows its caption, the
// others only their pictures. Docked at the bottom its tabs hang downwards.
#pragma once

#include <QWidget>

class QTabBar;

class CTabToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit CTabToolBar(QWidget *parent = nullptr);

    // Creates the tab control again for the edge it sits on, with the five tabs.
    void create(bool atBottom);
    bool atBottom() const { return m_bottom; }
    // Selects the tab and moves the caption to it, without reporting a selection change.
    // -1 selects no tab (the search results).
    void selectTab(int index);
    int selectedTab() const { return m_selected; }
    QString caption(int index) const;
    QTabBar *tabs() const { return m_tabs; }

signals:
    void tabSelected(int index); // the user chose a tab

private:
    void onCurrentChanged(int index);
    void setCaptions(int selected);

    QTabBar *m_tabs = nullptr;
    bool m_bottom = false;
    bool m_quiet = false;
    int m_selected = -1;
};
