// The platform's dialogs on the small screen: each opens within a 240 x 320 and a 320 x 240
// window; messages wrap; the colour grid and the recurrence editor give back what was chosen.
#include "platform/store/pimprops.h"
#include "platform/ui/apptdialog.h"
#include "platform/ui/colourgriddialog.h"
#include "platform/ui/contactdialog.h"
#include "platform/ui/messagedialog.h"
#include "platform/ui/recurrenceeditor.h"
#include "platform/ui/taskdialog.h"
#include "screenfit.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace {
// An item that only holds its properties.
class CMapItem : public IPimItem
{
public:
    // Holds any property in a map and accepts every write; it has no object id, cannot be
    // displayed or copied, and reports save and remove as done.
    explicit CMapItem(ItemKind kind) : m_kind(kind) {}
    ItemKind kind() const override { return m_kind; }
    ObjectId oid() const override { return kNoObject; }
    QVariant property(const QString &name) const override { return m_values.value(name); }
    bool setProperty(const QString &name, const QVariant &value) override
    {
        m_values[name] = value;
        return true;
    }
    bool display(bool) override { return false; }
    bool save() override { return true; }
    bool remove() override { return true; }
    std::unique_ptr<IPimItem> copy() override { return nullptr; }

private:
    ItemKind m_kind;
    QMap<QString, QVariant> m_values;
};

// The long subject and location press on the dialog's width; the rule repeats every 2 days, 10
// times.
CMapItem appointment()
{
    CMapItem item(ItemKind::Appointment);
    item.setProperty(PimProp::Subject, QStringLiteral("Quarterly planning with the regional sales teams"));
    item.setProperty(PimProp::Location, QStringLiteral("Conference room B, second floor"));
    item.setProperty(PimProp::Start, QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    item.setProperty(PimProp::End, QDateTime(QDate(2026, 3, 10), QTime(10, 30)));
    item.setProperty(PimProp::Recurrence, QStringLiteral("FREQ=DAILY;INTERVAL=2;COUNT=10"));
    item.setProperty(PimProp::IsRecurring, true);
    return item;
}

// A long sentence holding a long path without spaces, for the wrapping and fit checks.
const QString kLongText = QStringLiteral(
    "Are you sure you would like to delete 'Quarterly planning with the regional sales teams'? The file "
    "/home/someone/Documents/KorvPIM/archives/2026/an-archive-with-a-very-long-name.kpa stays.");
} // namespace

TEST(DialogFit, EveryPlatformDialogFitsTheScreenBothWays)
{
    CMapItem appt = appointment();
    CMapItem task(ItemKind::Task);
    task.setProperty(PimProp::Subject, QStringLiteral("Pay the invoice"));
    CMapItem contact(ItemKind::Contact);
    contact.setProperty(PimProp::FirstName, QStringLiteral("Clara"));
    // Each entry names a dialog and builds it under the parent it is given; the item dialogs
    // capture the items by reference, and those outlive the loop.
    const std::pair<QString, std::function<QDialog *(QWidget *)>> dialogs[] = {
        {"message", [](QWidget *p) { return new CMessageDialog("Korv-Planner", kLongText, QDialogButtonBox::Ok, p); }},
        {"question",
         [](QWidget *p) {
             return new CMessageDialog("Korv-Planner", kLongText, QDialogButtonBox::Yes | QDialogButtonBox::No, p);
         }},
        {"choice",
         [](QWidget *p) {
             auto *box = new CMessageDialog("Korv-Planner", kLongText, QDialogButtonBox::Cancel, p);
             box->addAnswers({"This occurrence", "All occurrences"});
             return box;
         }},
        {"colours", [](QWidget *p) { return new CColourGridDialog(QColor(1, 2, 3), "Background Hightlight Color", p); }},
        {"occurs-monthly", [](QWidget *p) { return new CRecurrenceEditor("FREQ=MONTHLY;BYDAY=2TU;COUNT=5", {}, p); }},
        {"occurs-weekly", [](QWidget *p) { return new CRecurrenceEditor("FREQ=WEEKLY;BYDAY=MO,FR", {}, p); }},
        {"appointment", [&appt](QWidget *p) { return new CApptDialog(appt, true, p); }},
        {"task", [&task](QWidget *p) { return new CTaskDialog(task, true, p); }},
        {"contact", [&contact](QWidget *p) { return new CContactDialog(contact, true, p); }},
    };
    for (const auto &[name, make] : dialogs)
        ScreenFit::expectFits(name, make);
}

TEST(DialogFit, ItemDialogsTakeNoPointSizeFromAPixelFont)
{
    // Static because only a lambda without captures converts to the function pointer
    // qInstallMessageHandler takes; it is cleared first in case the test runs again.
    static QStringList warnings;
    warnings.clear();
    // A font sized in pixels reports a point size of -1, so a dialog that copies that size into
    // another font makes Qt print a warning about the point size.
    const QFont before = QApplication::font();
    QFont pixels = before;
    pixels.setPixelSize(11);
    QApplication::setFont(pixels);
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        warnings.append(m);
    });
    CMapItem appt = appointment();
    { CApptDialog dialog(appt, false); }
    // The handler and the font are restored before the check, so a failure leaves neither behind
    // for later tests.
    qInstallMessageHandler(previous);
    QApplication::setFont(before);
    EXPECT_TRUE(warnings.filter(QStringLiteral("Point size")).isEmpty()) << warnings.join('\n').toStdString();
}

TEST(MessageDialog, WrapsLongTextAndAnswersByButton)
{
    // Yes is the default button; clicking No records No as pressed and ends the dialog as
    // rejected.
    CMessageDialog box(QStringLiteral("Korv-Planner"), kLongText, QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(box.text(), kLongText);
    EXPECT_TRUE(box.findChild<QLabel *>(QStringLiteral("text"))->wordWrap());
    EXPECT_TRUE(box.buttons()->button(QDialogButtonBox::Yes)->isDefault());
    box.buttons()->button(QDialogButtonBox::No)->click();
    EXPECT_EQ(box.pressed(), QDialogButtonBox::No);
    EXPECT_EQ(box.result(), QDialog::Rejected);
}

TEST(ColourGridDialog, OffersTheNamedColoursAndKeepsAnUnknownOne)
{
    // With any of the four defaults, all in the 40-colour palette, the grid shows just its 40
    // buttons and keeps that colour; a colour outside the palette gains an extra Current button.
    EXPECT_EQ(CColourGridDialog::palette().size(), 40);
    // The colour settings' defaults are among them.
    for (const QColor &c : {QColor(75, 0, 130), QColor(0, 255, 0), QColor(215, 230, 175), QColor(155, 210, 130)}) {
        CColourGridDialog dialog(c, QString());
        EXPECT_EQ(dialog.findChildren<QToolButton *>().size(), 40) << c.name().toStdString();
        EXPECT_EQ(dialog.colour(), c);
    }
    CColourGridDialog themed(QColor(1, 2, 3), QString());
    ASSERT_TRUE(themed.findChild<QToolButton *>(QStringLiteral("Current")));
    EXPECT_EQ(themed.colour(), QColor(1, 2, 3));
    // Clicking a named button picks its colour and puts its name in the label.
    themed.findChild<QToolButton *>(QStringLiteral("Crimson"))->click();
    EXPECT_EQ(themed.colour(), QColor(220, 20, 60));
    EXPECT_EQ(themed.findChild<QLabel *>(QStringLiteral("colourName"))->text(), QStringLiteral("Crimson"));
}

TEST(RecurrenceEditor, FieldsMakeTheRuleAndAnUntouchedCustomRuleStays)
{
    const QDate start(2026, 3, 10); // a Tuesday
    // 10 March is a Tuesday, so switching to weekly keeps interval 2 and count 10 and takes TU
    // from the start date beside the checked Fri; monthly by weekday gives 2TU, the second
    // Tuesday, and ends index 0 drops the count.
    CRecurrenceEditor editor(QStringLiteral("FREQ=DAILY;INTERVAL=2;COUNT=10"), start);
    EXPECT_EQ(editor.words(), QStringLiteral("Every 2 days, 10 times"));
    editor.findChild<QComboBox *>(QStringLiteral("frequency"))->setCurrentIndex(2); // weekly
    editor.findChild<QToolButton *>(QStringLiteral("Fri"))->setChecked(true);
    EXPECT_EQ(editor.rule(), QStringLiteral("FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,FR;COUNT=10"));
    editor.findChild<QComboBox *>(QStringLiteral("frequency"))->setCurrentIndex(3); // monthly
    editor.findChild<QRadioButton *>(QStringLiteral("byWeekday"))->setChecked(true);
    editor.findChild<QComboBox *>(QStringLiteral("ends"))->setCurrentIndex(0);
    EXPECT_EQ(editor.rule(), QStringLiteral("FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU"));
    EXPECT_EQ(editor.words(), QStringLiteral("Every 2 months on the second Tuesday"));
    // Frequency index 0 gives no rule at all.
    editor.findChild<QComboBox *>(QStringLiteral("frequency"))->setCurrentIndex(0);
    EXPECT_EQ(editor.rule(), QString());

    // A rule the fields cannot show, here with BYHOUR, comes back word for word until a field
    // changes; then the rule is rebuilt from the fields and BYHOUR is dropped.
    CRecurrenceEditor custom(QStringLiteral("FREQ=DAILY;BYHOUR=9,17"), start);
    EXPECT_EQ(custom.rule(), QStringLiteral("FREQ=DAILY;BYHOUR=9,17"));
    custom.findChild<QSpinBox *>(QStringLiteral("interval"))->setValue(3);
    EXPECT_EQ(custom.rule(), QStringLiteral("FREQ=DAILY;INTERVAL=3"));
}

TEST(RecurrenceEditor, ItemDialogShowsTheRuleInWordsAndSavesTheEditorsRule)
{
    CMapItem appt = appointment();
    CApptDialog dialog(appt, true);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("recurrenceWords"))->text(),
              QStringLiteral("Every 2 days, 10 times"));
    // The zero-delay timer fires inside the editor's modal loop opened by the click below, finds
    // the editor as the active modal widget, picks yearly with no end and accepts; a failed ASSERT
    // there leaves only the lambda.
    QTimer::singleShot(0, [] {
        auto *editor = qobject_cast<CRecurrenceEditor *>(QApplication::activeModalWidget());
        ASSERT_TRUE(editor);
        editor->findChild<QComboBox *>(QStringLiteral("frequency"))->setCurrentIndex(4); // yearly
        editor->findChild<QComboBox *>(QStringLiteral("ends"))->setCurrentIndex(0);
        editor->accept();
    });
    // click returns only after the editor closes, so the words are already updated.
    dialog.findChild<QPushButton *>(QStringLiteral("changeRecurrence"))->click();
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("recurrenceWords"))->text(), QStringLiteral("Every 2 years"));
    // applyTo writes the editor's rule back into the item.
    dialog.applyTo(appt);
    EXPECT_EQ(appt.property(PimProp::Recurrence).toString(), QStringLiteral("FREQ=YEARLY;INTERVAL=2"));
}
