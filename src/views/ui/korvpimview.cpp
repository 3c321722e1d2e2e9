// CKorvPIMView: placeholder widget until the view core fills it in.
#include "views/ui/korvpimview.h"

#include <QPainter>

CKorvPIMView::CKorvPIMView(QWidget *parent) : QAbstractScrollArea(parent) {}
CKorvPIMView::~CKorvPIMView() = default;

void CKorvPIMView::switchArea(int area) { m_area = area; viewport()->update(); }
void CKorvPIMView::onCommand(int) {}
bool CKorvPIMView::waitForDataReady() { return true; }

void CKorvPIMView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
}
