// The Dates and Day views painted with real fonts into a picture: a small agenda with every
// kind of line. With KORV_SNAPSHOT_DIR set the pictures are also written there as PNG files.
#include "datesfixture.h"
#include "platform/qt/paintercanvas.h"
#include "views/dates/datespictures.h"
#include "views/dates/datesview.h"
#include "views/dates/dayview.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// Fills the fixture's source with a small agenda: four appointments today, an all-day one and a
// short one two days later, two anniversary date items, one task and a task line painter. With the
// clock at 9:00, as in the test below, the 8:30 stand-up of 15 minutes ended at 8:45, so it is
// past and comes first in the day.
void fillAgenda(CDatesFixture &f)
{
    const QDate d = f.today();
    CApptRecord &standup = f.source.add(1, QDateTime(d, QTime(8, 30)), 15, QStringLiteral("Team stand-up"));
    standup.m_recurring = 1;
    CApptRecord &review = f.source.add(2, QDateTime(d, QTime(10, 0)), 90,
                                       QStringLiteral("Quarterly budget review with finance and the project leads"));
    review.m_location = QStringLiteral("Room 4.12");
    review.m_reminderSet = 1;
    review.m_categories = {QStringLiteral("Work")};
    // Marks appointment 2 as linked in the source, so the review has every flag set on one line.
    f.source.linked << 2;
    CApptRecord &lunch = f.source.add(3, QDateTime(d, QTime(12, 30)), 60, QStringLiteral("Lunch with Maria"));
    lunch.m_busyStatus = 1;
    lunch.m_note = QStringLiteral("Bring the holiday photos");
    lunch.m_hasNote = 1;
    CApptRecord &night = f.source.add(4, QDateTime(d, QTime(22, 0)), 180, QStringLiteral("Server migration"));
    night.m_busyStatus = 3;
    night.m_private = 1;
    CApptRecord &holiday = f.source.add(5, QDateTime(d.addDays(2), QTime(0, 0)), 1440, QStringLiteral("Bank holiday"));
    holiday.m_allDay = 1;
    holiday.m_busyStatus = 0;
    f.source.add(6, QDateTime(d.addDays(2), QTime(15, 0)), 45, QStringLiteral("Dentist"));
    // The two date items fall on today's day and month in earlier years. The second is a day
    // later, so for 5 January it lands on 6 January.
    f.source.items.insertSorted(CDateItem(QStringLiteral("Ann Lee"), QDateTime(QDate(1974, d.month(), d.day()), QTime()), 0, 40));
    f.source.items.insertSorted(
        CDateItem(QStringLiteral("Bo & Cy"), QDateTime(QDate(1999, d.month(), d.day() + 1), QTime()), 1, 41));
    CTaskItem task;
    task.oid = 9;
    task.subject = QStringLiteral("Send the minutes");
    task.hasDueDate = 1;
    // Due at midnight UTC two days on, the same day as the holiday and the dentist.
    task.dueDate = QDateTime(d.addDays(2), QTime(0, 0), Qt::UTC);
    f.source.taskList = {task};
    // Static, so the pointer stored in f.env.taskLine stays valid after fillAgenda returns. It
    // draws a frame box and the subject only when draw is set. It always returns the height of
    // "XXX" in the bold font, so measuring and drawing give the same line height.
    static const struct CBoxLine : ITaskLinePainter
    {
        int paintTaskLine(ICanvas &c, int, const CTaskItem &t, int x, int y, bool, bool draw) const override
        {
            c.selectFont(FontSpec{QStringLiteral("Tahoma"), 11, 700});
            if (draw) {
                c.frameRect(QRect(x, y + 2, 8, 8), 0);
                c.setTextColour(0);
                c.drawText(QPoint(x + 14, y), t.subject);
            }
            return c.textExtent(QStringLiteral("XXX")).height();
        }
    } boxLine{};
    f.env.taskLine = &boxLine;
}

QImage paintArea(CDatesAreaBase &area, CDatesFixture &f, QSize client)
{
    QImage measureImage(client, QImage::Format_RGB32);
    CPainterCanvas measure(measureImage);
    f.fonts.measure(measure, f.options.apptStartEnd);
    f.env.measure = &measure;
    const int height = std::max(area.pictureHeight(client.width()), client.height());
    QImage image(client.width(), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CPainterCanvas canvas(image);
        area.paint(canvas, client.width());
    }
    f.env.measure = nullptr;
    return image.copy(QRect(QPoint(0, 0), client));
}

// Writes only when KORV_SNAPSHOT_DIR is set and not empty; a failed save is not checked.
void save(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("KORV_SNAPSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(name));
}

// Converts a pixel to KColor with kRgb so it can be compared with the option colours.
KColor at(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return kRgb(qRed(p), qGreen(p), qBlue(p));
}
} // namespace

// Portrait 240x294 and landscape 320x188. The clock is 5 January 2004 at 9:00. The Dates view is
// painted first; only then is state.day moved to tomorrow for the Day view.
TEST(DatesSnapshot, AgendaInPortraitAndLandscape)
{
    for (const QSize client : {QSize(240, 294), QSize(320, 188)}) {
        CDatesFixture f(QDateTime(QDate(2004, 1, 5), QTime(9, 0)), client.width());
        fillAgenda(f);
        f.options.gradient = true;
        CDatesView dates(f.env);
        CDayView day(f.env);
        const QImage datesImage = paintArea(dates, f, client);
        f.state.day = f.today().addDays(1);
        const QImage dayImage = paintArea(day, f, client);
        save(datesImage, QStringLiteral("dates-%1x%2.png").arg(client.width()).arg(client.height()));
        save(dayImage, QStringLiteral("day-%1x%2.png").arg(client.width()).arg(client.height()));
        // The second line of the first day (the stand-up is past and first) sits on the highlight.
        bool highlight = false;
        // Walks down the middle column and stops at the first pixel in the highlight colour.
        for (int y = 0; y < client.height() && !highlight; ++y)
            highlight = at(datesImage, client.width() / 2, y) == f.options.backHighlight;
        EXPECT_TRUE(highlight);
        // The first bar's text is in the primary title colour somewhere in its first rows.
        bool title = false;
        // Searches x 8 to 59 and y 5 to 19 for a pixel in the primary title colour.
        for (int y = 5; y < 20 && !title; ++y) {
            for (int x = 8; x < 60 && !title; ++x)
                title = at(datesImage, x, y) == f.options.titlePrimary;
        }
        EXPECT_TRUE(title);
    }
}
