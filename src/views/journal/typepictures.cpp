// CTypePictures: the type picture strip, drawn once.
#include "views/journal/typepictures.h"

#include "sidefiles/journalitem.h"

#include <QPainter>

namespace {
// Places in the strip, shared by every list that uses it.
constexpr int kTask = 0, kContact = 1, kEntry = 4, kDocument = 7, kAppointment = 8, kCount = 9;

// A fully transparent 16 x 16 picture; pixels no drawing touches stay see-through.
QImage blank()
{
    QImage image(CTypePictures::Size, CTypePictures::Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage appointment()
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(192, 0, 0));
    // Three rule lines, at y 8, 10 and 12, below the red band.
    for (int y = 8; y <= 12; y += 2)
        p.drawLine(4, y, 11, y);
    return image;
}

QImage task()
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 11, 11);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    // A two-pixel green tick drawn over the box.
    p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    return image;
}

QImage contact()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(64, 32, 0));
    p.setBrush(QColor(240, 200, 150));
    p.drawEllipse(5, 1, 6, 6);
    p.setBrush(QColor(0, 64, 160));
    p.drawRoundedRect(2, 8, 12, 7, 3, 3);
    return image;
}

QImage document()
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
    p.setPen(QColor(96, 96, 96));
    for (int y = 5; y <= 12; y += 2)
        p.drawLine(5, y, 11, y);
    return image;
}

QImage entry()
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(QColor(96, 48, 0));
    p.setBrush(QColor(255, 240, 160));
    p.drawRect(2, 1, 11, 13);
    p.setPen(QColor(160, 0, 0));
    p.drawLine(4, 1, 4, 14);
    p.setPen(QColor(96, 96, 96));
    for (int y = 4; y <= 12; y += 3)
        p.drawLine(6, y, 11, y);
    return image;
}
} // namespace

const QList<QImage> &CTypePictures::strip()
{
    // Built on the first call only and shared by reference afterwards; C++ makes the
    // initialisation of a function-local static happen once.
    static const QList<QImage> pictures = [] {
        // All kCount (9) places start blank, so only places 0, 1, 4, 7 and 8 get a drawing; the
        // others stay transparent.
        QList<QImage> list(kCount, blank());
        list[kTask] = task();
        list[kContact] = contact();
        list[kEntry] = entry();
        list[kDocument] = document();
        list[kAppointment] = appointment();
        return list;
    }();
    return pictures;
}

// Returns a place in strip(), not a picture, so lists can index the shared strip.
int CTypePictures::forJournalType(int type)
{
    switch (type) {
    case JournalType::Appointment: return kAppointment;
    case JournalType::Task: return kTask;
    case JournalType::Contact: return kContact;
    case JournalType::Document: return kDocument;
    case JournalType::Entry: return kEntry;
    default: return -1;
    }
}
