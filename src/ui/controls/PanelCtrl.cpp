#include "ui/controls/PanelCtrl.h"

#include <QPainter>
#include <QResizeEvent>

IMPLEMENT_DYNCREATE(PanelCtrl, CCmdTarget)

PanelCtrl::PanelCtrl(QWidget* parent) : QWidget(parent), m_client(0, 0, 100, 100)
{
    // Every pixel is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 100);
}

PanelCtrl::~PanelCtrl() = default;

bool PanelCtrl::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    // The parent hears only what the pane left, and its answer counts: a
    // command run by the parent is a handled command.
    if (CCmdTarget::OnCmdMsg(id, code, extra, info))
        return true;
    auto* parent = dynamic_cast<CCmdTarget*>(parentWidget());
    return parent && parent->OnCmdMsg(id, code, extra, info);
}

void PanelCtrl::resizeEvent(QResizeEvent* event)
{
    m_client = QRect(QPoint(0, 0), event->size());
    QWidget::resizeEvent(event);
}

void PanelCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgb(kFrameColour), 0));
    painter.setBrush(QColor::fromRgb(kFillColour));
    painter.drawRect(m_client.adjusted(0, 0, -1, -1));
}
