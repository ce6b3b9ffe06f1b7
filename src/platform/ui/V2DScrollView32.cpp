#include "platform/ui/V2DScrollView32.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

LONG Round(double value)
{
    return static_cast<LONG>(std::lround(value));
}

} // namespace

V2DScrollView32::V2DScrollView32(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_xorOverlay.SetUpdateRequest([this](const QRect& area) { viewport()->update(area); });
}

V2DScrollView32::~V2DScrollView32() = default;

void V2DScrollView32::SetUnitsPerInch(int units)
{
    m_nUnitsPerInch = std::max(1, units);
    UpdateTransforms();
}

void V2DScrollView32::SetPaperRect(const CRect& paper)
{
    m_paper = paper;
    UpdateTransforms();
}

void V2DScrollView32::UpdateZoomRange(int minimum, int maximum, int defaultZoom)
{
    m_nMinZoom = std::max(1, minimum);
    m_nMaxZoom = std::max(m_nMinZoom, maximum);
    m_dZoom = std::clamp(defaultZoom, m_nMinZoom, m_nMaxZoom) / 100.0;
    UpdateTransforms();
}

double V2DScrollView32::Scale() const
{
    return m_dZoom * kScreenDpi / m_nUnitsPerInch;
}

void V2DScrollView32::UpdateTransforms()
{
    RecalcScrollSize();
    viewport()->update();
}

void V2DScrollView32::RecalcScrollSize()
{
    SyncBars();
}

void V2DScrollView32::SyncBars()
{
    const CRect client = GetEffectiveClientRect();
    const double scale = Scale();
    const auto sync = [&](QScrollBar* bar, double& origin, LONG paperStart, LONG paperExtent, int page) {
        const double extent = paperExtent * scale;
        if (extent <= page) {
            // A paper smaller than the view sits in its middle.
            origin = paperStart - (page - extent) / 2 / scale;
            bar->setRange(0, 0);
            return;
        }
        const int maximum = static_cast<int>(std::ceil(extent - page));
        const double value = std::clamp((origin - paperStart) * scale, 0.0, static_cast<double>(maximum));
        origin = paperStart + value / scale;
        bar->setRange(0, maximum);
        bar->setPageStep(page);
        bar->setSingleStep(std::max(1, page / 20));
        bar->setValue(static_cast<int>(std::lround(value)));
    };
    m_bSyncing = true;
    sync(horizontalScrollBar(), m_dOriginX, m_paper.left, m_paper.Width(), client.Width());
    sync(verticalScrollBar(), m_dOriginY, m_paper.top, m_paper.Height(), client.Height());
    m_bSyncing = false;
}

int V2DScrollView32::GetZoom() const
{
    return static_cast<int>(std::lround(m_dZoom * 100));
}

void V2DScrollView32::SetZoom(int numerator, int denominator, const CPoint* about)
{
    if (numerator <= 0 || denominator <= 0)
        return;
    const CRect client = GetEffectiveClientRect();
    const CPoint anchorClient = about ? PaperToClient(*about)
                                      : CPoint((client.left + client.right) / 2, (client.top + client.bottom) / 2);
    // The anchor's distance from the corner the origin stands at.
    const double fromCornerX = anchorClient.x - client.left;
    const double fromCornerY = anchorClient.y - client.top;
    const double anchorX = m_dOriginX + fromCornerX / Scale();
    const double anchorY = m_dOriginY + fromCornerY / Scale();
    const double percent = std::clamp(100.0 * numerator / denominator, double(m_nMinZoom), double(m_nMaxZoom));
    m_dZoom = percent / 100;
    m_dOriginX = anchorX - fromCornerX / Scale();
    m_dOriginY = anchorY - fromCornerY / Scale();
    UpdateTransforms();
}

void V2DScrollView32::SetZoomToRect(const CRect& paper, bool /*keepRange*/)
{
    const CRect client = GetEffectiveClientRect();
    if (paper.Width() <= 0 || paper.Height() <= 0 || client.Width() <= 0 || client.Height() <= 0)
        return;
    const double perUnit = std::min(double(client.Width()) / paper.Width(), double(client.Height()) / paper.Height());
    const double percent = perUnit * m_nUnitsPerInch / kScreenDpi * 100;
    m_dZoom = std::clamp(percent, double(m_nMinZoom), double(m_nMaxZoom)) / 100;
    const double scale = Scale();
    m_dOriginX = (paper.left + paper.right) / 2.0 - client.Width() / 2.0 / scale;
    m_dOriginY = (paper.top + paper.bottom) / 2.0 - client.Height() / 2.0 / scale;
    UpdateTransforms();
}

void V2DScrollView32::ScrollTo(const CPoint& paper, bool redraw)
{
    m_dOriginX = paper.x;
    m_dOriginY = paper.y;
    SyncBars();
    if (redraw)
        viewport()->update();
}

void V2DScrollView32::ScrollBy(int dx, int dy)
{
    m_dOriginX += dx / Scale();
    m_dOriginY += dy / Scale();
    SyncBars();
    viewport()->update();
}

CPoint V2DScrollView32::GetScrollPosition() const
{
    return CPoint(Round(m_dOriginX), Round(m_dOriginY));
}

V2DScrollView32::ScrollInfo V2DScrollView32::GetScrollInfo(bool horizontal) const
{
    const QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    const CRect client = GetEffectiveClientRect();
    const int page = horizontal ? client.Width() : client.Height();
    return ScrollInfo{bar->minimum(), bar->maximum() + page, page, bar->value()};
}

bool V2DScrollView32::OnScroll(UINT code, int position, bool doScroll)
{
    constexpr UINT kThumbTrack = 5;
    const CPoint before = GetScrollPosition();
    const auto apply = [&](QScrollBar* bar, UINT barCode) {
        if (barCode == kThumbTrack && doScroll)
            bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
    };
    apply(horizontalScrollBar(), code & 0xFF);
    apply(verticalScrollBar(), (code >> 8) & 0xFF);
    return GetScrollPosition() != before;
}

double V2DScrollView32::GetOriginX() const
{
    return m_dOriginX - GetBorderSizes().left / Scale();
}

double V2DScrollView32::GetOriginY() const
{
    return m_dOriginY - GetBorderSizes().top / Scale();
}

CPoint V2DScrollView32::ClientToPaper(const CPoint& client) const
{
    return CPoint(Round(GetOriginX() + client.x / Scale()), Round(GetOriginY() + client.y / Scale()));
}

CSize V2DScrollView32::ClientToPaper(const CSize& client) const
{
    return CSize(Round(client.cx / Scale()), Round(client.cy / Scale()));
}

CPoint V2DScrollView32::PaperToClient(const CPoint& paper) const
{
    return CPoint(Round((paper.x - GetOriginX()) * Scale()), Round((paper.y - GetOriginY()) * Scale()));
}

CSize V2DScrollView32::PaperToClient(const CSize& paper) const
{
    return CSize(Round(paper.cx * Scale()), Round(paper.cy * Scale()));
}

CRect V2DScrollView32::GetEffectiveClientRect() const
{
    const QRect area = viewport()->rect();
    const CRect borders = GetBorderSizes();
    return CRect(area.left() + borders.left, area.top() + borders.top, area.right() + 1 - borders.right,
                 area.bottom() + 1 - borders.bottom);
}

CRect V2DScrollView32::GetVisiblePaperRect() const
{
    const CRect client = GetEffectiveClientRect();
    CRect visible(ClientToPaper(client.TopLeft()), ClientToPaper(client.BottomRight()));
    visible.NormalizeRect();
    return visible;
}

void V2DScrollView32::OnMouseWheelDelta(UINT /*flags*/, const CPoint& /*client*/, int delta)
{
    ScrollBy(0, -delta * verticalScrollBar()->singleStep() * 3 / 120);
}

void V2DScrollView32::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    if (m_bSyncing)
        return;
    const double scale = Scale();
    if (horizontalScrollBar()->maximum() > 0)
        m_dOriginX = m_paper.left + horizontalScrollBar()->value() / scale;
    if (verticalScrollBar()->maximum() > 0)
        m_dOriginY = m_paper.top + verticalScrollBar()->value() / scale;
    viewport()->update();
}

void V2DScrollView32::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    RecalcScrollSize();
}

void V2DScrollView32::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    UINT flags = 0;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= 0x0008; // MK_CONTROL
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= 0x0004; // MK_SHIFT
    OnMouseWheelDelta(flags, CPoint(at.x(), at.y()), event->angleDelta().y());
    event->accept();
}
