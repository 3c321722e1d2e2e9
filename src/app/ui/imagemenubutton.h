// CImageMenuButton: a button that shows one picture of a picture strip and, when pressed,
// opens a CImageMenu listing every picture to choose another (ids 700 + index). Sizes follow
// the window-edge metric (2 pixels): 38 x 20, the drop arrow a 16-pixel square at the right.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QList>

class CImageMenu;

class CImageMenuButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CImageMenuButton(QWidget *parent = nullptr);

    void setPictures(const QList<QImage> &pictures, int pictureWidth = 16);
    void loadPictures(int strip);
    int currentPicture() const { return m_current; }
    void setCurrentPicture(int index);
    QRect arrowRect() const { return m_arrow; }
    QSize sizeHint() const override { return m_size; }
    // The menu built on the last press (for tests), or nullptr.
    CImageMenu *menu() const { return m_menu; }

signals:
    void pictureChosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();

    QList<QImage> m_pictures;
    int m_strip = -1;
    int m_pictureWidth = 16;
    int m_current = 0;
    QRect m_arrow;
    QSize m_size;
    CImageMenu *m_menu = nullptr;
};
