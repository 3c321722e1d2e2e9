// CKorvPIMView: the one view of the organizer. It fills the frame between the command bar
// and the tab bar and shows the current area. Its state and rules live in plain classes of
// src/views; this widget wires input to them and paints their off-screen picture.
#pragma once

#include <QAbstractScrollArea>

class CKorvPIMView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit CKorvPIMView(QWidget *parent = nullptr);
    ~CKorvPIMView() override;

    int currentArea() const { return m_area; }
    // Called by the frame after it changed the tab.
    void switchArea(int area);
    // The view's command table: menus, tool bars, keys and tests all come here.
    void onCommand(int id);
    // Waits for the loader's data-ready event: 200 ms, then up to 10 more times.
    bool waitForDataReady();

signals:
    void areaDataShown();    // 0x4D6: the start area's data are loaded
    void allDataLoaded();    // 0x4D7: the loader finished
    void areaMenusChanged(); // the frame should rebuild its area menus

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_area = 0;
};
