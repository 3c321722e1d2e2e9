// The command line: area switches, the standard options and what is ignored.
#include "app/korvcommandlineinfo.h"
#include "settings/area.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the arguments given and what each accessor must report after parsing; the
// "none" row shows that -1 and empty strings are what an empty command line leaves.
struct Case
{
    const char *name;
    QStringList args;
    int area;
    QString screenshot;
    bool landscape;
    QString db;
    QString file;
    QStringList ignored;
};

// ParsesAsExpected runs once for each row of kCases.
class CommandLineCase : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCase, ParsesAsExpected)
{
    const Case &c = GetParam();
    CKorvCommandLineInfo info;
    info.parse(c.args);
    EXPECT_EQ(info.requestedArea(), c.area);
    EXPECT_EQ(info.screenshotPath(), c.screenshot);
    EXPECT_EQ(info.landscape(), c.landscape);
    EXPECT_EQ(info.databasePath(), c.db);
    EXPECT_EQ(info.fileName(), c.file);
    EXPECT_EQ(info.ignoredSwitches(), c.ignored);
    // Every row is a valid command line, so even rows with ignored switches must leave no error.
    EXPECT_TRUE(info.error().isEmpty());
}

// For lastAreaWins, /Journal first sets area 4 and /Schedule then sets 0, so 0 is reported.
const Case kCases[] = {
    {"none", {}, -1, {}, false, {}, {}, {}},
    {"slashTasks", {"/Tasks"}, 1, {}, false, {}, {}, {}},
    {"dashContacts", {"-Contacts"}, 2, {}, false, {}, {}, {}},
    {"notesAndJournal", {"/Notes"}, 3, {}, false, {}, {}, {}},
    {"lastAreaWins", {"/Journal", "/Schedule"}, 0, {}, false, {}, {}, {}},
    // Another case is not an area switch: it goes to the standard parsing, which ignores it.
    {"lowerCaseIgnored", {"/tasks"}, -1, {}, false, {}, {}, {"/tasks"}},
    {"noSwitchCharacter", {"Tasks"}, -1, {}, false, {}, "Tasks", {}},
    // Only the first switch character is removed.
    {"doubleDashArea", {"--Tasks"}, -1, {}, false, {}, {}, {"--Tasks"}},
    // An absolute path after --screenshot is its value, not a switch.
    {"screenshotAbsolute", {"/Tasks", "--screenshot", "/tmp/x.png"}, 1, "/tmp/x.png", false, {}, {}, {}},
    {"screenshotInline", {"--screenshot=a.png", "--landscape"}, -1, "a.png", true, {}, {}, {}},
    {"database", {"--db", "/data/pim.db", "/Contacts"}, 2, {}, false, "/data/pim.db", {}, {}},
};

// The name generator makes a failure read as Table/CommandLineCase.ParsesAsExpected/lastAreaWins;
// row names must stay plain identifiers for this to work.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineCase, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CommandLine, HelpAndMissingValue)
{
    CKorvCommandLineInfo help;
    help.parse({"--help"});
    EXPECT_TRUE(help.helpRequested());
    const QString text = CKorvCommandLineInfo::helpText("KorvPIM");
    for (const char *word : {"/Schedule", "/Journal", "--screenshot", "--landscape", "--db", "--help"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;

    // The value switch ends the line and so sets an error, but the area switch parsed before it is
    // still kept.
    CKorvCommandLineInfo missing;
    missing.parse({"/Tasks", "--screenshot"});
    EXPECT_FALSE(missing.error().isEmpty());
    EXPECT_EQ(missing.requestedArea(), Area::Tasks);
}

} // namespace

// --large is recognised alongside --landscape, so neither is among the ignored switches; with no
// arguments large() stays false.
TEST(CommandLine, LargeScreenSwitch)
{
    for (const bool large : {false, true}) {
        CKorvCommandLineInfo info;
        info.parse(large ? QStringList{QStringLiteral("--large"), QStringLiteral("--landscape")} : QStringList{});
        EXPECT_EQ(info.large(), large);
        EXPECT_TRUE(info.ignoredSwitches().isEmpty());
    }
}
