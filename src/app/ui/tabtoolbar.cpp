// CTabToolBar: tab control with the area pictures.
#include "app/ui/tabtoolbar.h"

#include "app/appcommands.h"
#include "app/artwork.h"
#include "app/toolbartable.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace {
// Tabs as narrow as their content, so that five fit a 240-pixel-wide screen: a picture tab is
// 26 pixels wide, the selected one adds its caption.
class CCompactTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const QSize base = QTabBar::tabSizeHint(index);
        const QString text = tabText(index);
        const int width = iconSize().width() + 10
                        + (text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 20);
        return QSize(width, base.height());
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    // The style lays a picture out as if the tab had its own, wider size, so in these narrow
    // tabs it slid under the next tab. The shape comes from the style; the picture and the
    // caption are centred here, and the selected tab is drawn last, over its neighbours' edges.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        const int selected = currentIndex();
        for (int i = 0; i < count(); ++i)
            if (i != selected)
                paintTab(painter, i);
        if (selected >= 0)
            paintTab(painter, selected);
    }

private:
    static constexpr int kCaptionGap = 4; // pixels between picture and caption

    void paintTab(QStylePainter &painter, int index) const
    {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect tab = tabRect(index);
        const QString text = tabText(index);
        const QSize picture = iconSize();
        const int textWidth = text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + kCaptionGap;
        const int left = tab.left() + (tab.width() - picture.width() - textWidth) / 2;
        const int top = tab.top() + (tab.height() - picture.height()) / 2;
        tabIcon(index).paint(&painter, QRect(QPoint(left, top), picture));
        if (!text.isEmpty())
            painter.drawText(QRect(left + picture.width() + kCaptionGap, tab.top(), textWidth, tab.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
    }
};
} // namespace

CTabToolBar::CTabToolBar(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setObjectName(QStringLiteral("tabBar"));
}

void CTabToolBar::create(bool atBottom)
{
    m_bottom = atBottom;
    while (QLayoutItem *item = layout()->takeAt(0))
        delete item;
    delete m_tabs;
    m_tabs = new CCompactTabBar(this);
    m_tabs->setObjectName(QString::number(AppControl::TabControl));
    m_tabs->setShape(atBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    m_tabs->setExpanding(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setDrawBase(true);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setIconSize(QSize(16, 16));
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_quiet = true;
    for (int area = 0; area < Area::TabCount; ++area) {
        const int picture = CToolBarTable::tabPicture(area);
        m_tabs->addTab(QIcon(QPixmap::fromImage(CArtwork::tabPicture(picture))), QString());
        m_tabs->setTabToolTip(area, CToolBarTable::tabName(area));
    }
    m_quiet = false;
    layout()->addWidget(m_tabs);
    static_cast<QHBoxLayout *>(layout())->addStretch(1);
    connect(m_tabs, &QTabBar::currentChanged, this, &CTabToolBar::onCurrentChanged);
    // With no tab selected (search results) a tap on the tab that Qt still keeps current
    // changes nothing in the control, so it is reported here.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (m_selected < 0 && index >= 0 && index == m_tabs->currentIndex())
            emit tabSelected(index);
    });
    const int selected = m_selected;
    m_selected = -2;
    selectTab(selected);
}

void CTabToolBar::selectTab(int index)
{
    if (!m_tabs)
        return;
    m_quiet = true;
    // QTabBar always keeps one tab current; no tab selected shows as no caption at all.
    if (index >= 0 && index < Area::TabCount)
        m_tabs->setCurrentIndex(index);
    m_quiet = false;
    m_selected = index >= 0 && index < Area::TabCount ? index : -1;
    setCaptions(m_selected);
}

QString CTabToolBar::caption(int index) const
{
    return m_tabs ? m_tabs->tabText(index) : QString();
}

void CTabToolBar::setCaptions(int selected)
{
    for (int i = 0; i < Area::TabCount; ++i)
        m_tabs->setTabText(i, i == selected ? CToolBarTable::tabName(i) : QString());
}

void CTabToolBar::onCurrentChanged(int index)
{
    if (m_quiet)
        return;
    emit tabSelected(index);
}
