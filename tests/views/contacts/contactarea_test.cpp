// CContactArea on the SQLite store: the reader, the list's picture, the ABC bar and type
// search, and the contact commands reaching the store file.
#include "../viewfixture.h"
#include "pimdata/categoryreload.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/recordingcanvas.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/pimprops.h"
#include "settings/viewcommands.h"
#include "sidefiles/categorytable.h"
#include "views/contacts/contactarea.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A reload that does nothing, so the category table keeps whatever the test puts in it.
struct KeepCategories : ICategoryReload
{
    void reloadCategoryTable() override {}
};

// The fixture members are initialised in declaration order, so dir must stay above store, whose
// initializer calls dir.filePath. The same order puts access and area last, after everything they
// are built from.
struct StoreContacts
{
    QTemporaryDir dir;
    std::unique_ptr<CSqliteStore> store = CSqliteStore::open(dir.filePath(QStringLiteral("pim.db")));
    ViewFixture view;
    KeepCategories keep;
    CCategoryTable categories;
    CDateItemArray dates;
    CRecordingCanvas measure;
    std::unique_ptr<CPimStoreAccess> access;
    std::unique_ptr<CContactArea> area;

    StoreContacts()
    {
        access = std::make_unique<CPimStoreAccess>(*store, *store, view.ui);
        // The view type is written before start(), so the view is set to contacts when it starts.
        view.store.writeInt(QStringLiteral("Settings"), QStringLiteral("VIEWTYPE"), Area::Contacts);
        view.start();
        area = std::make_unique<CContactArea>(view.core, *access, *store, view.ui, keep, categories, dates, measure);
    }
    // Each call saves the contact through its own session and returns kNoObject if the save fails.
    ObjectId add(const QVariantMap &properties)
    {
        CPimSession session(*store);
        std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Contact);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            item->setProperty(it.key(), it.value());
        return item->save() ? item->oid() : kNoObject;
    }
    // A fresh session looks the item up again, so the answer comes from the store file and not
    // from the area's list.
    bool stored(ObjectId id)
    {
        CPimSession session(*store);
        return session.item(id) != nullptr;
    }
    // Only the names and headers are kept: in these tests every phone number starts with '+' and
    // every e-mail address contains '@', so both are dropped from the drawn texts.
    QStringList names()
    {
        CRecordingCanvas canvas(QSize(240, 400));
        area->paint(canvas, 240);
        QStringList out;
        for (const QString &t : canvas.drawnTexts())
            if (!t.startsWith(QLatin1Char('+')) && !t.contains(QLatin1Char('@')))
                out << t;
        return out;
    }
};

namespace P = PimProp;
} // namespace

TEST(ContactArea, ReadsTheStoreAndDrawsTheList)
{
    StoreContacts s;
    ASSERT_TRUE(s.store);
    s.add({{P::FirstName, "Hugo"}, {P::LastName, "Varga"}, {P::CompanyName, "Acme"},
           {P::HomeTelephoneNumber, "+1 555 0101"}, {P::BusinessTelephoneNumber, "+1 555 0199"},
           {P::Birthday, QDateTime(QDate(1970, 5, 3), QTime(0, 0))}});
    s.add({{P::FirstName, "Mei"}, {P::LastName, "Tanaka"}, {P::Email1Address, "mei@example.com"}});
    s.area->reloadContacts();
    ASSERT_EQ(s.area->contactArray().size(), 2);
    EXPECT_EQ(s.area->contactArray()[0].company, QString()); // company order: no company first
    // Hugo has both a home and a business number; the business one becomes the main number, of
    // kind Work.
    EXPECT_EQ(s.area->contactArray()[1].mainNumber, QStringLiteral("+1 555 0199"));
    EXPECT_EQ(s.area->contactArray()[1].mainNumberKind, NumberKind::Work);
    // Only Hugo has a birthday, so there is one date item, named first name then last name.
    ASSERT_EQ(s.dates.count(), 1);
    EXPECT_EQ(s.dates.at(0).m_name, QStringLiteral("Hugo Varga"));
    EXPECT_EQ(s.dates.at(0).m_date.date(), QDate(1970, 5, 3));
    // Headers come in company order: "<No Company>" with Mei, then "Acme" with Hugo.
    EXPECT_EQ(s.names(), (QStringList{"<No Company>", "Mei Tanaka", "Acme", "Hugo Varga"}));

    CRecordingCanvas canvas(QSize(240, 400));
    s.area->paint(canvas, 240);
    EXPECT_TRUE(canvas.drawnTexts().contains(QStringLiteral("mei@example.com")));
    EXPECT_GT(s.area->pictureHeight(240), 0);
}

TEST(ContactArea, LetterButtonsAndTypeSearch)
{
    StoreContacts s;
    s.add({{P::FirstName, "Ann"}, {P::LastName, "Berg"}});
    s.add({{P::FirstName, "Bea"}, {P::LastName, "Holm"}});
    s.add({{P::FirstName, "Cy"}, {P::LastName, "Ash"}});
    s.area->reloadContacts();
    using namespace ViewCommand;
    EXPECT_TRUE(s.area->commandEnabled(LetterFirst));
    // Three presses from no filter: A, B, then every contact; the order goes to Name.
    s.area->command(LetterFirst);
    EXPECT_EQ(s.view.core.contactSort(), ContactSort::Name);
    EXPECT_EQ(s.names(), (QStringList{"Ann Berg", "Cy Ash"})); // a rule between the passes
    s.area->command(LetterFirst);
    // The second press filters on B: Bea by her first name and Ann by her last name.
    EXPECT_EQ(s.names(), (QStringList{"Bea Holm", "Ann Berg"}));
    s.area->command(LetterFirst);
    EXPECT_EQ(s.names(), (QStringList{"Ann Berg", "Bea Holm", "Cy Ash"}));

    EXPECT_TRUE(s.area->typeSearch(QStringLiteral("hol")));
    // Typing the same text again changes nothing and reports false.
    EXPECT_FALSE(s.area->typeSearch(QStringLiteral("hol")));
    EXPECT_EQ(s.names(), QStringList{"Bea Holm"});
    EXPECT_TRUE(s.area->commandEnabled(TypeSearchClear));
    s.area->command(TypeSearchClear);
    EXPECT_EQ(s.names().size(), 3);
    // Once the search is cleared, the clear command turns off again.
    EXPECT_FALSE(s.area->commandEnabled(TypeSearchClear));
}

TEST(ContactArea, CommandsReachTheStore)
{
    StoreContacts s;
    const ObjectId ann = s.add({{P::FirstName, "Ann"}, {P::LastName, "Berg"}});
    s.add({{P::FirstName, "Bo"}, {P::LastName, "Ek"}, {P::Anniversary, QDateTime(QDate(2001, 2, 3), QTime(0, 0))}});
    s.area->reloadContacts();
    using namespace ViewCommand;
    EXPECT_FALSE(s.area->commandEnabled(Remove)); // nothing selected
    ASSERT_TRUE(s.area->selectRow(1));            // under the "<No Company>" header
    ASSERT_EQ(s.area->selectedContact(), ann);

    // Copying the selected contact adds a third contact to the list.
    ASSERT_TRUE(s.area->command(Copy));
    EXPECT_EQ(s.area->contactArray().size(), 3);

    // The first confirmation is declined, so Ann stays in the store; the second one is accepted.
    s.view.ui.queueAnswer(false);
    s.area->command(Remove);
    EXPECT_TRUE(s.stored(ann));
    s.view.ui.queueAnswer(true);
    s.area->command(Remove);
    EXPECT_FALSE(s.stored(ann));
    EXPECT_EQ(s.area->contactArray().size(), 2);
    // The last text shown is the confirmation, which names the contact.
    EXPECT_TRUE(s.view.ui.shown().last().text.contains(QStringLiteral("delete 'Ann Berg'")));

    // The removal of the contact with the anniversary takes its date item along.
    EXPECT_EQ(s.dates.count(), 1);
    // Bo's identifier is read from his anniversary's date item, and his row is found by that
    // value.
    const ObjectId bo = s.dates.at(0).m_contactOid;
    for (int row = 0; row < s.area->rows().size(); ++row)
        if (s.area->rows()[row].value == bo)
            s.area->selectRow(row);
    s.view.ui.queueAnswer(true);
    s.area->command(Remove);
    EXPECT_EQ(s.dates.count(), 0);
}

namespace {
// The store's item dialog: records what it is shown and leaves the item as it is.
struct RecordingItemDialogs : IItemDialogs
{
    QList<QPair<QString, bool>> shown; // the first name and the edit-page flag
    // The name and page flag are recorded; the item is left as it is and false is returned.
    bool showItem(IPimItem &item, bool onEditPage) override
    {
        shown.append({item.property(PimProp::FirstName).toString(), onEditPage});
        return false;
    }
};

// The quick entry "typed" as the test sets it.
struct ScriptedContactDialogs : IContactDialogs
{
    CQuickContact typed;
    QuickResult result = QuickResult::Save;
    // The kind the area offered when it opened the quick entry, or -1 before any call.
    int startKind = -1;
    CContactCard::Wish showCard(const QVariantMap &, int) override { return CContactCard::Wish::None; }
    QuickResult quickContact(CQuickContact *entry) override
    {
        startKind = entry->kind;
        // A negative kind in typed keeps the kind the area offered; typed then replaces the whole
        // entry.
        typed.kind = typed.kind < 0 ? entry->kind : typed.kind;
        *entry = typed;
        return result;
    }
};
} // namespace

TEST(ContactArea, QuickContactEntry)
{
    StoreContacts s;
    RecordingItemDialogs storeDialogs;
    s.store->setItemDialogs(&storeDialogs);
    ScriptedContactDialogs dialogs;
    s.area->setDialogs(&dialogs);

    // Every field empty and "Full Contact Entry": the store's dialog at once; nothing kept.
    dialogs.result = IContactDialogs::QuickResult::FullEntry;
    s.area->command(ViewCommand::Add);
    // One display of the store's dialog, on the edit page with no first name, and no contact is
    // added to the list.
    EXPECT_EQ(storeDialogs.shown, (QList<QPair<QString, bool>>{{QString(), true}}));
    EXPECT_TRUE(s.area->contactArray().isEmpty());

    // OK: the number goes to the chosen kind's field and the kind is remembered.
    dialogs.result = IContactDialogs::QuickResult::Save;
    // The fields are first name, last name, company, number and kind 2.
    dialogs.typed = {QStringLiteral("Ann"), QStringLiteral("Berg"), QStringLiteral("Acme"),
                     QStringLiteral("555 0100"), 2};
    s.area->command(ViewCommand::Add);
    EXPECT_EQ(dialogs.startKind, 0); // LASTQUICKCONTACT's default
    ASSERT_EQ(s.area->contactArray().size(), 1);
    EXPECT_EQ(s.area->contactArray()[0].mainNumber, QStringLiteral("555 0100"));
    // Kind 2 puts the number in the mobile field.
    EXPECT_EQ(s.area->contactArray()[0].mainNumberKind, NumberKind::Mobile);
    EXPECT_EQ(s.area->contactArray()[0].company, QStringLiteral("Acme"));
    EXPECT_EQ(s.view.store.readInt(QStringLiteral("Settings"), QStringLiteral("LASTQUICKCONTACT"), -1), 2);

    // "Full Contact Entry" with a name: saved, then opened in the store's edit dialog.
    dialogs.result = IContactDialogs::QuickResult::FullEntry;
    dialogs.typed = {QStringLiteral("Bo"), {}, {}, {}, 0};
    s.area->command(ViewCommand::Add);
    // The second entry opens with the kind remembered from the last save.
    EXPECT_EQ(dialogs.startKind, 2);
    EXPECT_EQ(storeDialogs.shown.last(), (QPair<QString, bool>{QStringLiteral("Bo"), true}));
    EXPECT_EQ(s.area->contactArray().size(), 2);
    // storeDialogs is destroyed before s, so the store must not keep its address.
    s.store->setItemDialogs(nullptr);
}

TEST(ContactArea, ArrowKeysStepThroughTheNumbers)
{
    StoreContacts s;
    s.add({{P::FirstName, "Ann"}, {P::BusinessTelephoneNumber, "work"}, {P::MobileTelephoneNumber, "cell"},
           {P::WebPage, "web"}});
    s.area->reloadContacts();
    ASSERT_TRUE(s.area->selectRow(1));
    // A reference into the area's list: the arrow keys change mainNumber in place, and the loop
    // reads the new values through it.
    const CContactItem &ann = s.area->contactArray()[0];
    // Right steps work → cell → web and then wraps back to work; Left from work goes back to web.
    const struct { int key; const char *number; int kind; } steps[] = {
        {Qt::Key_Right, "cell", NumberKind::Mobile}, {Qt::Key_Right, "web", NumberKind::Web},
        {Qt::Key_Right, "work", NumberKind::Work},   {Qt::Key_Left, "web", NumberKind::Web}};
    for (const auto &step : steps) {
        EXPECT_TRUE(s.area->key(step.key));
        EXPECT_EQ(ann.mainNumber, QString::fromLatin1(step.number));
        EXPECT_EQ(ann.mainNumberKind, step.kind);
    }
}

TEST(ContactArea, BirthdaySelectedInTheScheduleNamesTheContact)
{
    StoreContacts s;
    RecordingItemDialogs storeDialogs;
    s.store->setItemDialogs(&storeDialogs);
    const ObjectId ann = s.add({{P::FirstName, "Ann"}, {P::Birthday, QDateTime(QDate(1980, 1, 14), QTime(0, 0))}});
    s.area->reloadContacts();
    // In the schedule with nothing selected, View is off.
    s.view.core.switchArea(Area::Schedule);
    EXPECT_FALSE(s.area->commandEnabled(ViewCommand::View));
    CViewSelection birthday;
    birthday.item = ann;
    birthday.kind = SelectedKind::ContactDate;
    birthday.rowTop = 0;
    // Selecting a date row of kind ContactDate that points at Ann turns View on.
    s.view.core.setSelection(birthday);
    EXPECT_TRUE(s.area->commandEnabled(ViewCommand::View));
    s.area->command(ViewCommand::View); // CONTACTVIEW on, but no card here: the store's display
    // The store's dialog is shown once for Ann, not on the edit page.
    EXPECT_EQ(storeDialogs.shown, (QList<QPair<QString, bool>>{{QStringLiteral("Ann"), false}}));
    s.store->setItemDialogs(nullptr);
}
