// CPimListCtrl: the owner-drawn list of the task (and later contact) views: fixed-height rows,
// each carrying an object identifier or a special-row code, painted row by row through the
// canvas into an off-screen picture. In task mode it shows a CTaskArea's list rows and hands
// taps, double taps, tap-and-hold and arrow keys to it. Pixels are device pixels.
#pragma once

#include "platform/store/storetypes.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>

class CTaskArea;

class CPimListCtrl : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class Mode { Tasks = 0, Contacts = 1 };
    static constexpr int kControlId = 1081;
    static constexpr int kTapAndHoldMs = 500;

    explicit CPimListCtrl(QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    // Task mode over that area (not owned).
    void setTaskArea(CTaskArea *area);

    // After a rebuild or a row removal: scroll range, column width, repaint.
    void rowsChanged();
    void redrawTask(ObjectId id);
    int rowPitch() const;
    int rowsPerPage() const;
    int rowAt(int y) const; // viewport y; -1 outside the rows
    // Width the rows are drawn with: the column width (227 or 240) on a portrait screen, the
    // whole width on a wider one.
    int rowWidth() const;
    void ensureRowVisible(int row);
    // Paints the visible rows into an image of the viewport's size (also used for pictures of
    // the list outside a screen).
    QImage renderViewport() const;

signals:
    // Tap and hold on a row: open the item menu (menu 164 for tasks) at that viewport point.
    void itemMenuRequested(QPoint at);
    void viewTaskRequested(ObjectId id);
    // A tap, a tap and hold or a key may have selected another row.
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateScrollRange();
    void holdTimeout();

    Mode m_mode = Mode::Tasks;
    CTaskArea *m_area = nullptr;
    QTimer m_holdTimer;
    QPoint m_pressAt;
    bool m_held = false;
};
