// The view started on a store file with contacts: the loader reads them, a birthday reaches
// the Dates view, and a contact another program adds shows up after the store's notification.
#include "app/pimstorefile.h"
#include "platform/clock.h"
#include "platform/memoryprofilestore.h"
#include "platform/recordingcanvas.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/pimprops.h"
#include "settings/settingsaccess.h"
#include "views/ui/korvpimview.h"
#include "views/viewcore.h"
#include "views/viewdata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Fixed date for the clock; Ann's birthday below falls on the next day, 17 March.
const QDate kToday(2026, 3, 16);

// Writes one contact straight into the store file, as another program would, using its own
// connection that it opens and closes; returns false if the file cannot be opened, logged on to or
// saved.
bool addContact(const QString &path, const QString &first, const QDateTime &birthday = {})
{
    std::unique_ptr<CSqliteStore> store = CSqliteStore::open(path);
    // A failed open leaves app null, and the next check turns that into false.
    std::unique_ptr<IPimApplication> app = store ? store->create() : nullptr;
    if (!app || !app->logOn())
        return false;
    std::unique_ptr<IPimItem> item = app->createItem(ItemKind::Contact);
    item->setProperty(PimProp::FirstName, first);
    item->setProperty(PimProp::LastName, QStringLiteral("Lee"));
    if (birthday.isValid())
        item->setProperty(PimProp::Birthday, birthday);
    const bool saved = item->save();
    app->logOff();
    return saved;
}

// Paints the area 240 wide, at least 320 high or its own picture height if that is taller, and
// returns every text drawn; with no area the list is empty.
QStringList texts(IViewArea *area)
{
    if (!area)
        return {};
    CRecordingCanvas canvas(QSize(240, std::max(320, area->pictureHeight(240))));
    area->paint(canvas, 240);
    return canvas.drawnTexts();
}
} // namespace

TEST(ContactsOnStore, LoadedBirthdaysInTheScheduleAndOtherWritersFollowed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pim.db"));
    // Ann is in the file before the view starts, so she comes in through the loader.
    ASSERT_TRUE(addContact(path, QStringLiteral("Ann"), QDateTime(QDate(1980, 3, 17), QTime(0, 0))));
    CFixedClock clock{QDateTime(kToday, QTime(8, 0))};
    CMemoryProfileStore profile;
    // The Dates view of the Schedule is where the coming birthday has to be listed.
    CSettingsAccess::writeInt(profile, SettingId::SchedView, SchedView::Dates);
    CScriptedUi ui;
    CPimStoreFile pim(path, clock);
    CKorvPIMView view(profile, clock, ui, pim.stores());
    view.resize(240, 320);
    view.switchArea(Area::Schedule);
    view.show();
    ASSERT_TRUE(view.waitForDataReady());
    EXPECT_TRUE(ui.shown().isEmpty()) << "no failure messages";
    ASSERT_EQ(view.data()->contacts().contactArray().size(), 1);
    EXPECT_TRUE(texts(view.core().currentPainter()).join('|').contains(QStringLiteral("Ann Lee")));

    view.switchArea(Area::Contacts);
    // Bo is added after loading, through a separate connection, so only the store's change
    // notification can bring him into the view.
    ASSERT_TRUE(addContact(path, QStringLiteral("Bo")));
    QElapsedTimer timer;
    timer.start();
    // Polls for up to 5 seconds, running the event loop so the notification can arrive and the
    // contacts can be reloaded.
    while (view.data()->contacts().contactArray().size() < 2 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(view.data()->contacts().contactArray().size(), 2);
    EXPECT_TRUE(texts(view.core().currentPainter()).contains(QStringLiteral("Bo Lee")));
}
