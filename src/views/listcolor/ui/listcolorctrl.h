// CListColorCtrl: the owner-drawn report list of the journal, notes, search results and the
// dialogs' lists. Each row is drawn by CListColorPainter (alternate rows, the row's own text
// colour, grid lines, its small picture, texts fitted with "..."). A tap and hold on a row (a
// long press, a right click or the menu key) selects it and asks for the item menu; Down in a
// list without a selection selects the first row.
//
// Rows: the column texts as the items' texts, the picture index under PictureRole and the text
// colour (0x00BBGGRR, -1 the system colour) under ColourRole.
#pragma once

#include "views/listcolor/listcolorpainter.h"

#include <QTreeWidget>

class CListColorCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int PictureRole = Qt::UserRole;
    static constexpr int ColourRole = Qt::UserRole + 1;

    explicit CListColorCtrl(QWidget *parent = nullptr);

    CListColorPainter &painter() { return m_painter; }
    // The list's small pictures (all of one size).
    void setSmallPictures(const QList<QImage> &pictures);
    const QList<QImage> &smallPictures() const { return m_pictures; }
    // Adds a row; returns its item.
    QTreeWidgetItem *addRow(const QStringList &texts, int picture = -1, qint64 colour = -1);
    int selectedRow() const;
    // The row's data as the painter takes it.
    ListColorRow rowData(int row) const;

signals:
    // A tap and hold on row `row` at `at` (widget coordinates): the owner opens its item menu.
    void itemMenuRequested(int row, QPoint at);

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    QList<ListColorColumn> columns() const;
    // Selects the row under `at` (viewport coordinates) and asks for its menu; false on no row.
    bool requestItemMenu(QPoint at);

    CListColorPainter m_painter;
    QList<QImage> m_pictures;
};
