// The Contacts area's options on OK: the entry and keypad flags written on every OK, the view
// and name format only when changed (the name format reads the contacts again), the frame's
// bars, and the refresh of the contacts when the list's look changed.
#include "settings/area.h"
#include "views/viewoptions/contactoptionsmodel.h"
#include "../viewfixture.h"

#include <gtest/gtest.h>

TEST(ContactOptionsModel, FollowUpsByWhatChanged)
{
    const CContactOptionsValues unchanged;
    const struct { const char *name; CContactOptionsValues page; QStringList written; QStringList calls;
                   QStringList bars; bool refresh; } cases[] = {
        {"nothing", unchanged, {"QUICKCONTACTENTRY", "KEYCONTACTDESC"}, {}, {}, false},
        {"the contact view", {true, false, true, false, false, 1},
         {"QUICKCONTACTENTRY", "CONTACTVIEW", "KEYCONTACTDESC"}, {}, {}, true},
        {"the name format", {true, true, true, false, false, 0},
         {"QUICKCONTACTENTRY", "KEYCONTACTDESC", "FIRSTLASTCTS"}, {"contacts"}, {}, true},
        {"both bars", {true, true, false, true, true, 1},
         {"QUICKCONTACTENTRY", "KEYCONTACTDESC"}, {}, {"letters 1", "type search 1"}, false},
    };
    for (const auto &c : cases) {
        ViewFixture f;
        CTestArea contacts;
        f.core.registerArea(Area::Contacts, &contacts);
        f.start();
        f.core.switchArea(Area::Contacts);
        contacts.dropped.clear();
        f.data.calls.clear();
        f.store.clearLog();
        CContactOptionsModel::apply(f.core, c.page);
        EXPECT_EQ(f.store.writes(), c.written) << c.name;
        EXPECT_EQ(f.data.calls, c.calls) << c.name;
        EXPECT_EQ(f.host.frameBars, c.bars) << c.name;
        EXPECT_EQ(contacts.dropped, c.refresh ? QList<int>{RefreshScope::Contacts} : QList<int>{}) << c.name;
    }
}
