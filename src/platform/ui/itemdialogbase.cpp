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
// The preferred dialog size that finish passes to CDialogFit::fit. The room around the parent can
// make it smaller.
constexpr int kWidth = 240;
constexpr int kHeight = 320;

class CTextBinding : public IFieldBinding
{
public:
    CTextBinding(QLineEdit *edit, QString property) : m_edit(edit), m_property(std::move(property)) {}
    void load(const IPimItem &i) override { m_edit->setText(i.property(m_property).toString()); }
    void save(IPimItem &i) const override
    {
        // Writes only when the text differs from the property's string form, so an untouched field
        // never rewrites the stored value.
        if (m_edit->text() != i.property(m_property).toString())
            i.setProperty(m_property, m_edit->text());
    }

private:
    QLineEdit *m_edit;
    QString m_property;
};

class CNoteBinding : public IFieldBinding
{
public:
    CNoteBinding(QPlainTextEdit *edit, QString property) : m_edit(edit), m_property(std::move(property)) {}
    void load(const IPimItem &i) override { m_edit->setPlainText(i.property(m_property).toString()); }
    void save(IPimItem &i) const override
    {
        // The same write-only-on-change rule, comparing plain text.
        if (m_edit->toPlainText() != i.property(m_property).toString())
            i.setProperty(m_property, m_edit->toPlainText());
    }

private:
    QPlainTextEdit *m_edit;
    QString m_property;
};

class CCheckBinding : public IFieldBinding
{
public:
    CCheckBinding(QCheckBox *box, QString property) : m_box(box), m_property(std::move(property)) {}
    void load(const IPimItem &i) override { m_box->setChecked(i.property(m_property).toBool()); }
    void save(IPimItem &i) const override
    {
        // Compared through toBool, so an untouched box whose stored value converts to the same
        // bool is not rewritten.
        if (m_box->isChecked() != i.property(m_property).toBool())
            i.setProperty(m_property, m_box->isChecked());
    }

private:
    QCheckBox *m_box;
    QString m_property;
};

class CNumberBinding : public IFieldBinding
{
public:
    CNumberBinding(QSpinBox *spin, QString property) : m_spin(spin), m_property(std::move(property)) {}
    void load(const IPimItem &i) override { m_spin->setValue(i.property(m_property).toInt()); }
    void save(IPimItem &i) const override
    {
        // Compared as int. The spin box clamps to its range on load, so an out-of-range stored
        // value differs from the shown one and is written back clamped.
        if (m_spin->value() != i.property(m_property).toInt())
            i.setProperty(m_property, m_spin->value());
    }

private:
    QSpinBox *m_spin;
    QString m_property;
};

// A choice of texts standing for numbers; an unknown number shows the first text.
class CChoiceBinding : public IFieldBinding
{
public:
    CChoiceBinding(QComboBox *combo, QString property) : m_combo(combo), m_property(std::move(property)) {}
    void load(const IPimItem &i) override
    {
        // Looked up by item data, not by index. A value with no entry falls back to index 0.
        const int at = m_combo->findData(i.property(m_property).toInt());
        m_combo->setCurrentIndex(at < 0 ? 0 : at);
    }
    void save(IPimItem &i) const override
    {
        // When load fell back to index 0 for an unknown value, that value differs from the first
        // entry's data and is replaced on save.
        if (m_combo->currentData().toInt() != i.property(m_property).toInt())
            i.setProperty(m_property, m_combo->currentData().toInt());
    }

private:
    QComboBox *m_combo;
    QString m_property;
};

// A date or date-time, optionally with a check box saying whether it is set.
class CDateTimeBinding : public IFieldBinding
{
public:
    // dateOnly drops the time on save. noDate picks the store's NoDate sentinel, rather than an
    // invalid date-time, as the unset value.
    struct Kind
    {
        bool dateOnly = false;
        bool noDate = false; // unset is the store's no-date value, not an invalid date
    };
    CDateTimeBinding(QDateTimeEdit *edit, QCheckBox *set, QString property, Kind kind)
        : m_edit(edit), m_set(set), m_property(std::move(property)), m_kind(kind)
    {
    }
    void load(const IPimItem &i) override
    {
        const QDateTime at = i.property(m_property).toDateTime();
        // Not set means invalid, or, for noDate fields, the NoDate sentinel date.
        const bool has = at.isValid() && !(m_kind.noDate && at.date() == PimProp::NoDate);
        // An unset field still shows today at 00:00, so the editor holds a usable value if the
        // user turns it on.
        m_edit->setDateTime(has ? at : QDateTime(QDate::currentDate(), QTime(0, 0)));
        // Only optional fields have the box. It and the editor's enabled state are loaded
        // together, matching the toggled connection made in addDateTime.
        if (m_set) {
            m_set->setChecked(has);
            m_edit->setEnabled(has);
        }
    }
    void save(IPimItem &i) const override
    {
        QDateTime value = m_edit->dateTime();
        if (m_kind.dateOnly)
            value = QDateTime(value.date(), QTime(0, 0));
        // An unchecked box overrides whatever the editor shows.
        if (m_set && !m_set->isChecked())
            value = m_kind.noDate ? QDateTime(PimProp::NoDate, QTime(0, 0)) : QDateTime();
        const QDateTime before = i.property(m_property).toDateTime();
        // No write when the value is unchanged or when both the old and new values are invalid.
        if (value != before && (value.isValid() || before.isValid()))
            i.setProperty(m_property, value);
    }

private:
    QDateTimeEdit *m_edit;
    QCheckBox *m_set;
    QString m_property;
    Kind m_kind;
};

// The recurrence rule: kept on its row, shown in words from the start field's date.
class CRecurrenceBinding : public IFieldBinding
{
public:
    // The rule lives as a dynamic "rule" property on the row widget. The dialog is used to find
    // the start editor by object name.
    CRecurrenceBinding(QWidget *row, QLabel *words, const QDialog *dialog, QString startProperty)
        : m_row(row), m_words(words), m_dialog(dialog), m_startProperty(std::move(startProperty))
    {
    }
    QString rule() const { return m_row->property("rule").toString(); }
    void show(const QString &rule)
    {
        m_row->setProperty("rule", rule);
        // The words are recomputed from the current start date every time a rule is shown.
        m_words->setText(CRecurrenceRuleText::words(rule, startDate()));
    }
    QDate startDate() const
    {
        // Finds the editor whose object name is the start property, as set by addDateTime. A
        // missing or disabled editor gives today.
        const auto *edit = m_dialog->findChild<QDateTimeEdit *>(m_startProperty);
        return edit && edit->isEnabled() ? edit->date() : QDate::currentDate();
    }
    // Runs after the start field's binding, because bindings load in the order they were added and
    // the start field comes first. So the words use the loaded start date.
    void load(const IPimItem &i) override { show(i.property(PimProp::Recurrence).toString()); }
    void save(IPimItem &i) const override
    {
        if (rule() != i.property(PimProp::Recurrence).toString())
            i.setProperty(PimProp::Recurrence, rule());
    }

private:
    QWidget *m_row;
    QLabel *m_words;
    const QDialog *m_dialog;
    QString m_startProperty;
};
} // namespace

// Builds the tab widget with the Summary page at index 0, plus the OK/Cancel box. Subclasses add
// editing pages and must call finish.
CItemDialogBase::CItemDialogBase(IPimItem &item, const QString &title, QWidget *parent)
    : QDialog(parent), m_item(item)
{
    setWindowTitle(title);
    setModal(true);
    // A font given in pixels (the program's) has no point size; only a larger point size shrinks.
    QFont small = font();
    // Caps the font at 8 points.
    if (small.pointSizeF() > 8.0) {
        small.setPointSizeF(8.0);
        setFont(small);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_tabs = new QTabWidget(this);
    m_tabs->setUsesScrollButtons(true);
    // Scroll buttons instead of elision keep every tab title whole on a narrow dialog.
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
    // OK and Cancel only close the dialog. Writing the fields back is the caller's job, through
    // applyTo after an accepted dialog.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QFormLayout *CItemDialogBase::addPage(const QString &title)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    // WrapLongRows moves a field below its label when the row is too wide. With horizontal
    // scrolling off, the form has to fit the width.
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
    // Bindings load in the order they were added. The summary reads the item itself, and fit runs
    // last so the size covers every page.
    for (const auto &b : m_bindings)
        b->load(m_item);
    m_summary->setText(summaryHtml());
    if (openOnEditPage)
        showEditPage();
    CDialogFit::fit(this, QSize(kWidth, kHeight));
}

void CItemDialogBase::showEditPage()
{
    // Index 1 is the first editing page. With no editing pages the summary stays shown.
    if (m_tabs->count() > 1)
        m_tabs->setCurrentIndex(1);
}

void CItemDialogBase::applyTo(IPimItem &item) const
{
    // Each binding compares against the item passed in, which may differ from m_item, and writes
    // only what differs.
    for (const auto &b : m_bindings)
        b->save(item);
}

void CItemDialogBase::addText(QFormLayout *form, const QString &label, const QString &property)
{
    auto *edit = new QLineEdit;
    // The property name doubles as object name. This is how CRecurrenceBinding finds the start
    // editor.
    edit->setObjectName(property);
    form->addRow(label, edit);
    m_bindings.push_back(std::make_unique<CTextBinding>(edit, property));
}

void CItemDialogBase::addNote(QFormLayout *form, const QString &label, const QString &property)
{
    auto *edit = new QPlainTextEdit;
    edit->setObjectName(property);
    // Tab moves focus instead of inserting a tab character.
    edit->setMinimumHeight(60);
    edit->setTabChangesFocus(true);
    form->addRow(label, edit);
    m_bindings.push_back(std::make_unique<CNoteBinding>(edit, property));
}

void CItemDialogBase::addCheck(QFormLayout *form, const QString &label, const QString &property)
{
    auto *box = new QCheckBox(label);
    box->setObjectName(property);
    // The label sits on the box itself, so it takes a full-width row.
    form->addRow(box);
    m_bindings.push_back(std::make_unique<CCheckBinding>(box, property));
}

void CItemDialogBase::addNumber(QFormLayout *form, const QString &label, const QString &property, int min, int max)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(property);
    spin->setRange(min, max);
    form->addRow(label, spin);
    m_bindings.push_back(std::make_unique<CNumberBinding>(spin, property));
}

void CItemDialogBase::addChoice(QFormLayout *form, const QString &label, const QString &property,
                                const QStringList &texts, const QList<int> &values)
{
    auto *combo = new QComboBox;
    combo->setObjectName(property);
    for (int k = 0; k < texts.size(); ++k)
        combo->addItem(texts[k], values.value(k));
    form->addRow(label, combo);
    m_bindings.push_back(std::make_unique<CChoiceBinding>(combo, property));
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
    // QDateEdit for date-only fields. It is still a QDateTimeEdit, so one binding type serves
    // both.
    QDateTimeEdit *edit = dateOnly ? new QDateEdit : new QDateTimeEdit;
    edit->setObjectName(property);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(dateOnly ? CDateFormat::pattern(CDateFormat::userStyle()) : CDateFormat::dateTimePattern());
    h->addWidget(edit, 1);
    form->addRow(label, row);
    if (set)
        connect(set, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    m_bindings.push_back(std::make_unique<CDateTimeBinding>(edit, set, property, CDateTimeBinding::Kind{dateOnly, noDate}));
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
    auto binding = std::make_unique<CRecurrenceBinding>(row, words, this, startProperty);
    // A raw pointer kept before the move. It stays valid because m_bindings owns the binding for
    // the dialog's life.
    CRecurrenceBinding *shown = binding.get();
    connect(change, &QPushButton::clicked, this, [this, shown] {
        QString rule = shown->rule();
        // The editor changes a copy of the rule. Only a true return shows it, and it reaches the
        // item only through applyTo.
        if (CRecurrenceEditor::edit(this, shown->startDate(), &rule))
            shown->show(rule);
    });
    m_bindings.push_back(std::move(binding));
}
