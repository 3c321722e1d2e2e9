// The store's item dialogs: every field present under its property name, the whole dialog
// within 240 x 320, the editing page on request, edits written back on OK and saved by
// display(). Pictures of each page go to $HOME/dialogs for a look by eye.
#include "storefixture.h"

#include "platform/sqlite/storeschema.h"
#include "platform/ui/apptdialog.h"
#include "platform/ui/contactdialog.h"
#include "platform/ui/itemdialogs.h"
#include "platform/ui/taskdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

namespace {
void capture(CItemDialogBase &dialog, const QString &name)
{
    dialog.show();
    QApplication::processEvents();
    EXPECT_LE(dialog.width(), 240) << name.toStdString();
    EXPECT_LE(dialog.height(), 320) << name.toStdString();
    auto *tabs = dialog.findChild<QTabWidget *>();
    ASSERT_TRUE(tabs);
    const QString folder = QDir::homePath() + QStringLiteral("/dialogs");
    QDir().mkpath(folder);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(i)));
    }
    dialog.hide();
}

// Every property of the kind that a user edits has a field named after it (an appointment's
// duration is edited as its end).
void expectEveryField(CItemDialogBase &dialog, ItemKind kind)
{
    for (const CColumnDef &c : CStoreSchema::forKind(kind).columns) {
        if (c.property.isEmpty() || c.property == PimProp::Duration)
            continue;
        if (!dialog.findChild<QWidget *>(c.property))
            ADD_FAILURE() << "no field for " << c.property.toStdString();
    }
}
} // namespace

TEST_F(StoreTest, DialogsShowEveryFieldAndFitTheScreen)
{
    const ObjectId a = addAppt(QStringLiteral("Planning meeting with a long subject"), local(2026, 3, 2, 9), 90,
                               QStringLiteral("FREQ=WEEKLY;COUNT=3"), QStringLiteral("Business"));
    auto appt = app->itemFromOid(a);
    CApptDialog apptDialog(*appt, false);
    expectEveryField(apptDialog, ItemKind::Appointment);
    EXPECT_TRUE(apptDialog.findChild<QWidget *>(PimProp::End));
    capture(apptDialog, QStringLiteral("appointment"));

    auto task = app->itemFromOid(addTask(QStringLiteral("Pay the invoice"), local(2026, 3, 9), 2));
    CTaskDialog taskDialog(*task, true);
    EXPECT_EQ(taskDialog.findChild<QTabWidget *>()->currentIndex(), 1); // opened on its editing page
    expectEveryField(taskDialog, ItemKind::Task);
    capture(taskDialog, QStringLiteral("task"));

    auto contact = app->createItem(ItemKind::Contact);
    contact->setProperty(PimProp::FirstName, QStringLiteral("Clara"));
    contact->setProperty(PimProp::LastName, QStringLiteral("Becker"));
    contact->setProperty(PimProp::Birthday, local(1985, 6, 1));
    CContactDialog contactDialog(*contact, false);
    EXPECT_EQ(contactDialog.findChild<QTabWidget *>()->currentIndex(), 0);
    expectEveryField(contactDialog, ItemKind::Contact);
    capture(contactDialog, QStringLiteral("contact"));
}

TEST_F(StoreTest, DisplaySavesWhatTheDialogChanged)
{
    CItemDialogs dialogs;
    store->setItemDialogs(&dialogs);
    const ObjectId id = addTask(QStringLiteral("Old subject"), QDateTime(), 1);
    auto task = app->itemFromOid(id);
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit *>(PimProp::Subject)->setText(QStringLiteral("New subject"));
        dialog->findChild<QCheckBox *>(PimProp::DueDate + QStringLiteral("Set"))->setChecked(true);
        dialog->accept();
    });
    task->display(true);
    auto saved = app->itemFromOid(id);
    EXPECT_EQ(saved->property(PimProp::Subject).toString(), QStringLiteral("New subject"));
    EXPECT_NE(saved->property(PimProp::DueDate).toDateTime().date(), PimProp::NoDate);

    // Cancel leaves the store as it was.
    QTimer::singleShot(0, [] { qobject_cast<QDialog *>(QApplication::activeModalWidget())->reject(); });
    saved->display(false);
    EXPECT_EQ(app->itemFromOid(id)->property(PimProp::Subject).toString(), QStringLiteral("New subject"));
}

// A save that fails after OK is shown with its cause, and the dialog comes back with the
// user's entries instead of dropping them.
TEST_F(StoreTest, DisplayShowsAFailedSaveAndKeepsTheEntries)
{
    CItemDialogs dialogs;
    store->setItemDialogs(&dialogs);
    const ObjectId id = addTask(QStringLiteral("Old subject"), QDateTime(), 1);
    auto task = app->itemFromOid(id);
    ASSERT_TRUE(app->itemFromOid(id)->remove()); // gone before the dialog is confirmed
    QStringList seen;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        QWidget *top = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(top)) {
            seen << QStringLiteral("message: ") + box->text();
            box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(top)) {
            auto *subject = dialog->findChild<QLineEdit *>(PimProp::Subject);
            seen << QStringLiteral("dialog: ") + subject->text();
            if (seen.size() == 1) {
                subject->setText(QStringLiteral("Typed"));
                dialog->accept();
            } else {
                dialog->reject();
            }
        }
    });
    step.start(10);
    task->display(false);
    step.stop();
    ASSERT_EQ(seen.size(), 3) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(seen[1].contains(QStringLiteral("not saved"))) << seen[1].toStdString();
    EXPECT_TRUE(seen[1].contains(QStringLiteral("no longer exists"))) << seen[1].toStdString();
    EXPECT_EQ(seen[2], QStringLiteral("dialog: Typed"));
    EXPECT_FALSE(app->itemFromOid(id));
}
