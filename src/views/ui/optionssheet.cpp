// COptionsSheet: the "Options" sheet with its "View" and "Appearance" pages. Colours are
// 0x00BBGGRR; font heights are pixels.
#include "views/ui/optionssheet.h"

#include "platform/ui/dialogfit.h"
#include "views/ui/colourpicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Creates a check box with a UTF-8 caption and appends it to the layout, which makes it a child of
// the layout's widget; the caller keeps the returned pointer so load() and store() can reach it.
QCheckBox *box(QVBoxLayout *layout, const char *caption)
{
    auto *check = new QCheckBox(QString::fromUtf8(caption));
    layout->addWidget(check);
    return check;
}

// The built-in "View" page has eleven check boxes and a font-size list, and load() and store() map
// each of them one to one onto a field of COptionsValues.
class CViewPage : public IOptionsPage
{
public:
    CViewPage()
    {
        // The layout on m_widget parents every control added below, so they live exactly as long
        // as the page's own widget member.
        auto *layout = new QVBoxLayout(&m_widget);
        m_bottomTabs = box(layout, "Tabs on Bottom");
        m_hideTabs = box(layout, "Hide Tabs");
        m_viewMenuText = box(layout, "View Menu Text");
        m_expandTrees = box(layout, "Expand Trees on Load");
        m_hour24 = box(layout, "24 Hour Time Format");
        m_showCat = box(layout, "Show Category Icons");
        m_showNote = box(layout, "Show Note Existence");
        m_colorCtgy = box(layout, "Color Text by Category");
        m_hidePrivate = box(layout, "Hide Private Tasks/Appts.");
        m_hideEmptyCat = box(layout, "Hide Empty Categories");
        m_clearType = box(layout, "ClearType");
        // The size row is filled first and then added to the page layout, and its label and list
        // are reparented to m_widget at that point.
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Font Size:")));
        m_fontHeight = new QComboBox;
        // Each item carries its height as data, so load() and store() work with the number and not
        // the row: heights 11 to 14 give rows 0 to 3.
        for (int height = 11; height <= 14; ++height)
            m_fontHeight->addItem(QString::number(height), height);
        // Never narrower than its number and arrow: squeezed, it showed no text at all.
        m_fontHeight->setMinimumContentsLength(2);
        m_fontHeight->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_fontHeight->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(m_fontHeight);
        // The stretch keeps the fixed-size list at the left of its row, and the final stretch
        // below holds all controls at the top when the page is taller than they need.
        row->addStretch();
        layout->addLayout(row);
        layout->addStretch();
    }
    QWidget *widget() override { return &m_widget; }
    void load(const COptionsValues &v) override
    {
        m_bottomTabs->setChecked(v.bottomTabs);
        m_hideTabs->setChecked(v.hideTabs);
        m_viewMenuText->setChecked(v.viewMenuText);
        m_expandTrees->setChecked(v.expandTrees);
        m_hour24->setChecked(v.hour24);
        m_showCat->setChecked(v.showCat);
        m_showNote->setChecked(v.showNote);
        m_colorCtgy->setChecked(v.colorCtgy);
        m_hidePrivate->setChecked(v.hidePrivate);
        m_hideEmptyCat->setChecked(v.hideEmptyCat);
        m_clearType->setChecked(v.clearType);
        // A stored height outside the list is offered as it stands.
        if (m_fontHeight->findData(v.fontHeight) < 0)
            m_fontHeight->addItem(QString::number(v.fontHeight), v.fontHeight);
        // After the check above the height is always in the list, so findData() cannot return -1
        // here; for example, a stored 16 is appended as a fifth row and selected at index 4.
        m_fontHeight->setCurrentIndex(m_fontHeight->findData(v.fontHeight));
    }
    void store(COptionsValues &v) const override
    {
        v.bottomTabs = m_bottomTabs->isChecked();
        v.hideTabs = m_hideTabs->isChecked();
        v.viewMenuText = m_viewMenuText->isChecked();
        v.expandTrees = m_expandTrees->isChecked();
        v.hour24 = m_hour24->isChecked();
        v.showCat = m_showCat->isChecked();
        v.showNote = m_showNote->isChecked();
        v.colorCtgy = m_colorCtgy->isChecked();
        v.hidePrivate = m_hidePrivate->isChecked();
        v.hideEmptyCat = m_hideEmptyCat->isChecked();
        v.clearType = m_clearType->isChecked();
        // The number is read from the item's data, so a height that load() appended is written
        // back as it was stored.
        v.fontHeight = m_fontHeight->currentData().toInt();
    }

private:
    QWidget m_widget;
    QCheckBox *m_bottomTabs, *m_hideTabs, *m_viewMenuText, *m_expandTrees, *m_hour24, *m_showCat,
        *m_showNote, *m_colorCtgy, *m_hidePrivate, *m_hideEmptyCat, *m_clearType;
    QComboBox *m_fontHeight;
};

// The built-in "Appearance" page has three colour pickers on the settings palette and four check
// boxes for the title bars and the alternate background highlighting.
class CAppearancePage : public IOptionsPage
{
public:
    CAppearancePage()
    {
        auto *layout = new QVBoxLayout(&m_widget);
        m_primary = new CColourPicker(QStringLiteral("Primary Title Color"), CColourPicker::Palette::Settings);
        m_second = new CColourPicker(QStringLiteral("Secondary Title Color"), CColourPicker::Palette::Settings);
        layout->addWidget(m_primary);
        layout->addWidget(m_second);
        m_thinBar = box(layout, "Use Underline Title Bars");
        m_gradient = box(layout, "Use Gradient Title Bars");
        m_horzGradient = box(layout, "Horizontal Gradient");
        m_doBackHighlight = box(layout, "Alternate Background Highlighting");
        m_backHighlight = new CColourPicker(QStringLiteral("Background Hightlight Color"), CColourPicker::Palette::Settings);
        layout->addWidget(m_backHighlight);
        layout->addStretch();
    }
    QWidget *widget() override { return &m_widget; }
    void load(const COptionsValues &v) override
    {
        m_primary->setColour(v.titlePrimary);
        m_second->setColour(v.titleSecond);
        m_thinBar->setChecked(v.thinBar);
        m_gradient->setChecked(v.gradient);
        m_horzGradient->setChecked(v.horzGradient);
        m_doBackHighlight->setChecked(v.doBackHighlight);
        m_backHighlight->setColour(v.backHighlight);
    }
    void store(COptionsValues &v) const override
    {
        v.titlePrimary = m_primary->colour();
        v.titleSecond = m_second->colour();
        v.thinBar = m_thinBar->isChecked();
        v.gradient = m_gradient->isChecked();
        v.horzGradient = m_horzGradient->isChecked();
        v.doBackHighlight = m_doBackHighlight->isChecked();
        v.backHighlight = m_backHighlight->colour();
    }

private:
    QWidget m_widget;
    CColourPicker *m_primary, *m_second, *m_backHighlight;
    QCheckBox *m_thinBar, *m_gradient, *m_horzGradient, *m_doBackHighlight;
};
} // namespace

COptionsSheet::COptionsSheet(const COptionsValues &values, QWidget *parent)
    : QDialog(parent), m_values(values)
{
    setWindowTitle(QStringLiteral("Options"));
    m_tabs = new QTabWidget(this);
    // Tab titles are never shortened; when later pages make the row wider than the sheet, arrow
    // buttons scroll it.
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    // "View" is always the first tab and "Appearance" the second; pages added later follow in the
    // order of their addPage() calls.
    addPage(QStringLiteral("View"), new CViewPage);
    addPage(QStringLiteral("Appearance"), new CAppearancePage);
    // Pages scroll, so the sheet keeps to the screen whatever pages are added later.
    CDialogFit::fit(this, QSize(240, 320));
}

COptionsSheet::~COptionsSheet()
{
    // The pages own their widgets; take them out of their scroll areas before the pages go.
    for (QScrollArea *scroll : std::as_const(m_scrolls))
        scroll->takeWidget();
    // Each page destroys its own m_widget here. The empty scroll areas are still children of the
    // tab widget and go later with the dialog's children.
    qDeleteAll(m_pages);
}

void COptionsSheet::addPage(const QString &title, IOptionsPage *page)
{
    // A page is loaded from the values the sheet was opened with, so changes already made on other
    // pages are not passed to it.
    m_pages.append(page);
    page->load(m_values);
    auto *scroll = new QScrollArea;
    // The page widget is stretched to the scroll area's width and scrolls only vertically, since
    // the horizontal bar is always off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area holds the page's widget only while the sheet lives; the destructor takes it
    // back so the page stays its owner.
    scroll->setWidget(page->widget());
    // m_scrolls is kept in step with m_pages so that the destructor can release every page widget.
    m_scrolls.append(scroll);
    m_tabs->addTab(scroll, title);
}

// The result starts from the opening values, and each page overwrites its own fields in tab order.
// A field that no page shows comes back unchanged, and when two pages store the same field the
// later page wins. m_values is not touched, so repeated calls with no edits give equal results.
COptionsValues COptionsSheet::values() const
{
    COptionsValues values = m_values;
    for (const IOptionsPage *page : m_pages)
        page->store(values);
    return values;
}
