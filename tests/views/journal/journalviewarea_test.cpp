// The Journal area: a confirmed entry is on disk at once, the dialog refuses an empty subject,
// and Remove and View act only on a selected row.
#include "../viewfixture.h"
#include "settings/viewcommands.h"
#include "sidefiles/journal.h"
#include "views/journal/ui/journaldialog.h"
#include "views/journal/ui/journalviewarea.h"
#include "views/listcolor/ui/listcolorctrl.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Points XDG_DATA_HOME at a temporary folder before the fixture starts and the area loads, so the
// journal file is read and written there. TearDown restores the saved value.
class JournalViewArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        f.start();
        area.load();
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", saved); }

    // Runs `command` while the dialog it opens is answered by `answer`.
    void withDialog(int command, const std::function<void(CJournalDialog &)> &answer)
    {
        // The zero-delay timer fires inside the modal loop that the command opens. It hands the
        // active dialog to answer and rejects the dialog if it is still open, so command() can
        // return. answer is captured by reference, which holds because command() runs before
        // withDialog returns.
        QTimer::singleShot(0, [&answer] {
            auto *dialog = qobject_cast<CJournalDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        EXPECT_TRUE(area.command(command));
    }
    // The journal as the next start reads it.
    QList<CJournalItem> onDisk() const
    {
        // A fresh CJournal loaded from the side-file folder, so the result comes from the file and
        // not from the area's memory.
        CJournal journal;
        journal.load(CSideFileFolder());
        return journal.items();
    }

    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    QTemporaryDir data;
    ViewFixture f;
    QScrollArea view;
    CJournalViewArea area{f.core, f.ui, view};
};

} // namespace

TEST_F(JournalViewArea, ConfirmedEntryIsOnDiskAtOnceAndEmptySubjectIsRefused)
{
    // With no row selected, Remove and View are both disabled.
    EXPECT_FALSE(area.commandEnabled(ViewCommand::Remove));
    EXPECT_FALSE(area.commandEnabled(ViewCommand::View));
    withDialog(ViewCommand::Add, [this](CJournalDialog &dialog) {
        // The first accept has an empty subject, so the dialog stays open and shows the message.
        // The second accept has a subject and goes through.
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "an empty subject keeps the dialog open";
        EXPECT_EQ(f.ui.messages(), QStringList{QStringLiteral("A Journal Subject is needed to Save.")});
        dialog.subjectEdit()->setText(QStringLiteral("Met the printer"));
        dialog.accept();
    });
    const QList<CJournalItem> written = onDisk();
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].m_subject, QStringLiteral("Met the printer"));
    EXPECT_EQ(written[0].m_type, JournalType::Entry);
    EXPECT_EQ(area.list().topLevelItemCount(), 1);
    EXPECT_EQ(area.list().rowData(0).picture, 4);

    // Cancel changes nothing; Remove takes the selected row off the disk too.
    withDialog(ViewCommand::Add, [](CJournalDialog &dialog) { dialog.subjectEdit()->setText(QStringLiteral("x")); });
    // The answer did not accept, so withDialog rejected the dialog and the disk still holds one
    // entry.
    EXPECT_EQ(onDisk().size(), 1);
    // Selecting the row is what enables Remove.
    area.list().setCurrentItem(area.list().topLevelItem(0));
    ASSERT_TRUE(area.commandEnabled(ViewCommand::Remove));
    area.command(ViewCommand::Remove);
    EXPECT_TRUE(onDisk().isEmpty());
    EXPECT_EQ(area.list().topLevelItemCount(), 0);
}

TEST_F(JournalViewArea, EditedEntryMovesToItsPlace)
{
    CJournalItem a, b;
    a.m_subject = QStringLiteral("newer");
    a.m_when = QDateTime(QDate(2004, 1, 10), QTime(8, 0));
    b.m_subject = QStringLiteral("older");
    b.m_when = QDateTime(QDate(2004, 1, 2), QTime(8, 0));
    area.addEntry(b);
    area.addEntry(a);
    // Row 1 holds the older entry, since the newer one was listed above it.
    area.list().setCurrentItem(area.list().topLevelItem(1));
    withDialog(ViewCommand::View, [](CJournalDialog &dialog) {
        CJournalItem edited = dialog.item();
        EXPECT_EQ(edited.m_subject, QStringLiteral("older"));
        // The dialog's only QDateEdit sets the entry's date; the time 8:00 is kept.
        dialog.findChild<QDateEdit *>()->setDate(QDate(2004, 1, 12));
        dialog.accept();
    });
    const QList<CJournalItem> written = onDisk();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].m_subject, QStringLiteral("older"));
    EXPECT_EQ(written[0].m_when.date(), QDate(2004, 1, 12));
    // After the edit, the entry dated 12 January heads the list, shown as month/day and time.
    EXPECT_EQ(area.list().topLevelItem(0)->text(1), QStringLiteral("1/12-8:00a"));
}
