// User interface adapters: filter conversion, the scripted answers and the real message boxes.
#include "platform/filefilter.h"
#include "platform/scriptedui.h"
#include "platform/ui/messagedialog.h"
#include "platform/ui/qtui.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(FileFilter, ConvertsPairsToQtFilters)
{
    // Name and pattern alternate, separated by "|", and the list ends with "||"; "*.*" becomes "*"
    // and ";"-separated patterns become a space-separated list in parentheses. Empty input, or a
    // name with no pattern, gives no filter.
    EXPECT_EQ(CFileFilter::toQtFilters("Theme Files (*.kpt)|*.kpt|All Files (*.*)|*.*||"),
              QStringList({"Theme Files (*.kpt)", "All Files (*)"}));
    EXPECT_EQ(CFileFilter::toQtFilters("Pictures|*.bmp;*.jpg|"), QStringList({"Pictures (*.bmp *.jpg)"}));
    EXPECT_TRUE(CFileFilter::toQtFilters("").isEmpty());
    EXPECT_TRUE(CFileFilter::toQtFilters("Dangling name only").isEmpty());

    // The extension is added only when the name has no suffix, whether or not a leading dot is
    // given; an empty name stays empty.
    EXPECT_EQ(CFileFilter::withDefaultExtension("/d/New Theme", "kpt"), "/d/New Theme.kpt");
    EXPECT_EQ(CFileFilter::withDefaultExtension("/d/a.kpt", "kpt"), "/d/a.kpt");
    EXPECT_EQ(CFileFilter::withDefaultExtension("/d/a.txt", ".kpt"), "/d/a.txt");
    EXPECT_EQ(CFileFilter::withDefaultExtension("", "kpt"), "");
}

TEST(ScriptedUi, AnswersFromQueueAndRecordsTexts)
{
    CScriptedUi ui;
    // One queued Yes; later questions get No. shown() records every call in order, two questions,
    // the message, the save dialog, the open dialog, so index 2 is the message with the default
    // caption and index 3 the save dialog with its proposed name.
    ui.queueAnswer(true);
    EXPECT_TRUE(ui.askYesNo("Are you sure you would like to delete 'Lunch'?"));
    EXPECT_FALSE(ui.askYesNo("Again?")); // empty queue: No
    ui.message("Plugin Failed");
    ui.queueFileName("/tmp/x.kpt");
    EXPECT_EQ(ui.saveFileName("F|*.kpt||", "kpt", "New Theme"), "/tmp/x.kpt");
    EXPECT_EQ(ui.openFileName("F|*.kpt||", "kpt"), ""); // cancelled
    EXPECT_EQ(ui.questions(), QStringList({"Are you sure you would like to delete 'Lunch'?", "Again?"}));
    EXPECT_EQ(ui.messages(), QStringList({"Plugin Failed"}));
    EXPECT_EQ(ui.shown().at(2).caption, "Korv-Planner");
    EXPECT_EQ(ui.shown().at(3).proposed, "New Theme");
}

namespace {
// Answers the next modal message box by its button and notes what it showed.
struct BoxWatcher
{
    QString title, text;
    // The zero-delay timer fires once the modal box's event loop is running, so answer() must be
    // called before the blocking call; with no modal box the fields keep their earlier values.
    void answer(QDialogButtonBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<CMessageDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            box->buttons()->button(button)->click();
        });
    }
};
} // namespace

TEST(QtUi, ChoiceGivesTheIndexOfTheAnswerOrCancel)
{
    CQtUi ui;
    const QStringList answers{"This occurrence", "All occurrences"};
    for (const int pick : {0, 1, -1}) {
        // Clicks the button whose text is the pick-th answer, or Cancel when pick is -1.
        QTimer::singleShot(0, [pick] {
            auto *box = qobject_cast<CMessageDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            const QList<QAbstractButton *> buttons = box->buttons()->buttons();
            for (QAbstractButton *b : buttons) {
                const bool cancel = box->buttons()->standardButton(b) == QDialogButtonBox::Cancel;
                if ((pick < 0 && cancel) || (pick >= 0 && b->text() == QStringList{"This occurrence", "All occurrences"}[pick]))
                    b->click();
            }
        });
        EXPECT_EQ(ui.askChoice("Delete 'Standup'?", answers), pick);
    }
    CScriptedUi scripted;
    scripted.queueChoice(1);
    EXPECT_EQ(scripted.askChoice("Which?", answers), 1);
    EXPECT_EQ(scripted.askChoice("Again?", answers), -1) << "empty queue: Cancel";
    EXPECT_EQ(scripted.choices(), QStringList({"Which?", "Again?"}));
}

TEST(QtUi, MessageBoxesCarryTheCaptionAndReturnTheAnswer)
{
    CQtUi ui;
    BoxWatcher w;
    w.answer(QDialogButtonBox::No);
    EXPECT_FALSE(ui.askYesNo("Delete?"));
    EXPECT_EQ(w.title, "Korv-Planner");
    EXPECT_EQ(w.text, "Delete?");

    w.answer(QDialogButtonBox::Yes);
    EXPECT_TRUE(ui.askYesNo("Really?", "Maintenance"));
    EXPECT_EQ(w.title, "Maintenance");

    w.answer(QDialogButtonBox::Ok);
    ui.message("Registry Error - Unable to Register");
    EXPECT_EQ(w.text, "Registry Error - Unable to Register");
    EXPECT_EQ(w.title, "Korv-Planner");

    // Two calls with true followed by one with false leave no override cursor, so repeated true
    // does not nest.
    ui.setWaitCursor(true);
    ui.setWaitCursor(true);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    ui.setWaitCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A program that does not exist gives false.
    EXPECT_FALSE(ui.startProcess("/nonexistent/program-korv", {}));
}
