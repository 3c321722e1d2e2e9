// CImageMenu: an owner-drawn pop-up menu whose entries carry a picture (from a normal and a
// disabled picture strip) and an optional caption. Every entry is entry width x entry height
// pixels plus the picture column; it opens with its top-left corner at its position.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

class CImageMenu : public QWidget
{
    Q_OBJECT
public:
    struct Entry
    {
        int id = 0;
        QString caption;
        int picture = 0;
        bool enabled = true;
    };
    // Picture strips by bitmap resource: 178 view menu, 192 view menu disabled, 132 tabs.
    static constexpr int kViewMenuStrip = 178, kViewMenuDisabledStrip = 192, kTabStrip = 132;

    explicit CImageMenu(QWidget *parent = nullptr);

    void clear();
    void addEntry(int id, const QString &caption, int picture, bool enabled = true);
    const QList<Entry> &entries() const { return m_entries; }
    // Builds the two picture lists from the strips (-1 = none).
    void loadPictures(int normalStrip, int disabledStrip);
    // The pictures of one strip; empty for -1 or an unknown strip.
    static QList<QImage> stripPictures(int bitmap);
    void setPictures(const QList<QImage> &normal, const QList<QImage> &disabled);

    void setPosition(QPoint position) { m_position = position; }  // in the owner's coordinates
    QPoint position() const { return m_position; }
    void setEntryWidth(int width) { m_entryWidth = width; }
    void setEntryHeight(int height) { m_entryHeight = height; }
    void setPictureWidth(int width) { m_pictureWidth = width; }
    int entryWidth() const { return m_entryWidth; }
    int entryHeight() const { return m_entryHeight; }

    // Size of one entry as drawn: with captions the picture column (picture width + 6) and the
    // entry width; pictures only, the picture width + 4.
    QSize measureEntry() const;
    // The whole menu: its entries and a one-pixel frame.
    QSize menuSize() const;
    // Shows the menu at its position mapped from owner; the chosen id is sent with chosen().
    void open(QWidget *owner);
    int hoveredEntry() const { return m_hover; }

signals:
    void chosen(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int entryAt(QPoint point) const;
    void drawEntry(class QPainter &painter, int index, const QRect &rect) const;
    void choose(int index);

    QList<Entry> m_entries;
    QList<QImage> m_normal;
    QList<QImage> m_disabled;
    int m_normalStrip = -1;
    int m_disabledStrip = -1;
    QPoint m_position{10, 10};
    int m_entryWidth = 60;
    int m_entryHeight = 20;
    int m_pictureWidth = 16;
    int m_hover = -1;
};
