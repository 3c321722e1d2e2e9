// The shared frame of the item dialogs (see itemdialogbase.h).
#include "platform/ui/itemdialogbase.h"

#include "platform/dateformat.h"
#include "platform/recurrencerule.h"
#include "platform/store/pimprops.h"
#include "platform/ui/dialogfit.h"
#include "platform/ui/recurrenceeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 240;
constexpr int kHeight = 320;
} // namespace

CItemDialogBase::CItemDialogBase(IPimItem &item, const QString &title, QWidget *parent)
    : QDialog(parent), m_item(item)
{
    setWindowTitle(title);
    setModal(true);
    // A font given in pixels (the program's) has no point size; only a larger point size shrinks.
    QFont small = font();
    if (small.pointSizeF() > 8.0) {
        small.setPointSizeF(8.0);
        setFont(small);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_tabs = new QTabWidget(this);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    layout->addWidget(m_tabs);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_summary);
    m_tabs->addTab(scroll, tr("Summary"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QFormLayout *CItemDialogBase::addPage(const QString &title)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setContentsMargins(2, 2, 2, 2);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(2);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    m_tabs->addTab(scroll, title);
    return form;
}

void CItemDialogBase::finish(bool openOnEditPage)
{
    for (const Binding &b : m_bindings)
        b.load(m_item);
    m_summary->setText(summaryHtml());
    if (openOnEditPage)
        showEditPage();
    CDialogFit::fit(this, QSize(kWidth, kHeight));
}

void CItemDialogBase::showEditPage()
{
    if (m_tabs->count() > 1)
        m_tabs->setCurrentIndex(1);
}

void CItemDialogBase::applyTo(IPimItem &item) const
{
    for (const Binding &b : m_bindings)
        b.save(item);
}

void CItemDialogBase::addText(QFormLayout *form, const QString &label, const QString &property)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(property);
    form->addRow(label, edit);
    m_bindings.append({[edit, property](const IPimItem &i) { edit->setText(i.property(property).toString()); },
                       [edit, property](IPimItem &i) {
                           if (edit->text() != i.property(property).toString())
                               i.setProperty(property, edit->text());
                       }});
}

void CItemDialogBase::addNote(QFormLayout *form, const QString &label, const QString &property)
{
    auto *edit = new QPlainTextEdit;
    edit->setObjectName(property);
    edit->setMinimumHeight(60);
    edit->setTabChangesFocus(true);
    form->addRow(label, edit);
    m_bindings.append({[edit, property](const IPimItem &i) { edit->setPlainText(i.property(property).toString()); },
                       [edit, property](IPimItem &i) {
                           if (edit->toPlainText() != i.property(property).toString())
                               i.setProperty(property, edit->toPlainText());
                       }});
}

void CItemDialogBase::addCheck(QFormLayout *form, const QString &label, const QString &property)
{
    auto *box = new QCheckBox(label);
    box->setObjectName(property);
    form->addRow(box);
    m_bindings.append({[box, property](const IPimItem &i) { box->setChecked(i.property(property).toBool()); },
                       [box, property](IPimItem &i) {
                           if (box->isChecked() != i.property(property).toBool())
                               i.setProperty(property, box->isChecked());
                       }});
}

void CItemDialogBase::addNumber(QFormLayout *form, const QString &label, const QString &property, int min, int max)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(property);
    spin->setRange(min, max);
    form->addRow(label, spin);
    m_bindings.append({[spin, property](const IPimItem &i) { spin->setValue(i.property(property).toInt()); },
                       [spin, property](IPimItem &i) {
                           if (spin->value() != i.property(property).toInt())
                               i.setProperty(property, spin->value());
                       }});
}

void CItemDialogBase::addChoice(QFormLayout *form, const QString &label, const QString &property,
                                const QStringList &texts, const QList<int> &values)
{
    auto *combo = new QComboBox;
    combo->setObjectName(property);
    for (int k = 0; k < texts.size(); ++k)
        combo->addItem(texts[k], values.value(k));
    form->addRow(label, combo);
    m_bindings.append({[combo, property](const IPimItem &i) {
                           const int at = combo->findData(i.property(property).toInt());
                           combo->setCurrentIndex(at < 0 ? 0 : at);
                       },
                       [combo, property](IPimItem &i) {
                           if (combo->currentData().toInt() != i.property(property).toInt())
                               i.setProperty(property, combo->currentData().toInt());
                       }});
}

void CItemDialogBase::addDateTime(QFormLayout *form, const QString &label, const QString &property, bool dateOnly,
                                  bool optional, bool noDate)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    QCheckBox *set = nullptr;
    if (optional) {
        set = new QCheckBox;
        set->setObjectName(property + QStringLiteral("Set"));
        h->addWidget(set);
    }
    QDateTimeEdit *edit = dateOnly ? new QDateEdit : new QDateTimeEdit;
    edit->setObjectName(property);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(dateOnly ? CDateFormat::pattern(CDateFormat::userStyle()) : CDateFormat::dateTimePattern());
    h->addWidget(edit, 1);
    form->addRow(label, row);
    if (set)
        connect(set, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    m_bindings.append({[edit, set, property, noDate](const IPimItem &i) {
                           const QDateTime at = i.property(property).toDateTime();
                           const bool has = at.isValid() && !(noDate && at.date() == PimProp::NoDate);
                           edit->setDateTime(has ? at : QDateTime(QDate::currentDate(), QTime(0, 0)));
                           if (set) {
                               set->setChecked(has);
                               edit->setEnabled(has);
                           }
                       },
                       [edit, set, property, noDate, dateOnly](IPimItem &i) {
                           QDateTime value = edit->dateTime();
                           if (dateOnly)
                               value = QDateTime(value.date(), QTime(0, 0));
                           if (set && !set->isChecked())
                               value = noDate ? QDateTime(PimProp::NoDate, QTime(0, 0)) : QDateTime();
                           const QDateTime before = i.property(property).toDateTime();
                           if (value != before && !(value.isValid() == false && before.isValid() == false))
                               i.setProperty(property, value);
                       }});
}

void CItemDialogBase::addRecurrence(QFormLayout *form, const QString &label, const QString &startProperty)
{
    // The rule in words, and a button to the recurrence editor; the rule itself rides on the row.
    auto *row = new QWidget;
    row->setObjectName(PimProp::Recurrence);
    auto *v = new QVBoxLayout(row);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto *words = new QLabel;
    words->setObjectName(QStringLiteral("recurrenceWords"));
    words->setWordWrap(true);
    auto *change = new QPushButton(tr("Change..."));
    change->setObjectName(QStringLiteral("changeRecurrence"));
    v->addWidget(words);
    v->addWidget(change, 0, Qt::AlignLeft);
    form->addRow(label, row);
    const auto startDate = [this, startProperty] {
        const auto *edit = findChild<QDateTimeEdit *>(startProperty);
        return edit && edit->isEnabled() ? edit->date() : QDate::currentDate();
    };
    const auto show = [row, words, startDate](const QString &rule) {
        row->setProperty("rule", rule);
        words->setText(CRecurrenceRuleText::words(rule, startDate()));
    };
    connect(change, &QPushButton::clicked, this, [this, row, show, startDate] {
        QString rule = row->property("rule").toString();
        if (CRecurrenceEditor::edit(this, startDate(), &rule))
            show(rule);
    });
    m_bindings.append({[show](const IPimItem &i) { show(i.property(PimProp::Recurrence).toString()); },
                       [row](IPimItem &i) {
                           const QString rule = row->property("rule").toString();
                           if (rule != i.property(PimProp::Recurrence).toString())
                               i.setProperty(PimProp::Recurrence, rule);
                       }});
}
