// The pointer tool's layout guides: the column and row guides of a page's
// layout grid, dragged between their neighbours and the margins.
#include <cstdlib>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/pages/CGridGuideCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/settings/Layout.h"
#include "platform/geom/V2DLtTranslate.h"
#include "tools/SelectTool.h"

namespace {
constexpr int kGuideTolerance = 2;
} // namespace

// The guide is looked up from spread, page and index each time instead of being held by pointer. A
// null result means no drag can go on, and the other guide methods test for it first.
CGridGuides* SelectTool::GetDraggedLayoutGuide() const
{
    if (!m_pGuideSpread || m_nGuidePage < 0 || m_nGuidePage >= m_pGuideSpread->GetPageCount())
        return nullptr;
    Layout* layout = m_pGuideSpread->GetPage(m_nGuidePage)->GetLayout();
    return layout ? layout->GetGridGuide(m_nGuideIndex) : nullptr;
}

// Finds the first shown guide near the point and records spread, page, index and direction for the
// drag methods. A miss leaves those members as they were.
bool SelectTool::HitLayoutGuide(const CPoint& paper)
{
    CPoint local;
    Spread* spread = GetGuideSpreadAt(paper, local);
    if (!spread)
        return false;
    // Converted from pixels, so the grab zone keeps its size on screen at any zoom.
    const LONG tolerance = PixelsToPaper(kGuideTolerance).cx;
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        const CRect page = spread->GetPageRect(i);
        if (!page.PtInRect(local))
            continue;
        const Layout* layout = spread->GetPage(i)->GetLayout();
        for (int k = 0; layout && k < layout->GetGridGuideCount(); ++k) {
            const CGridGuides* guide = layout->GetGridGuide(k);
            if (!guide->m_Visible)
                continue;
            // A guide with a width has an edge either side of its place.
            const LONG first = guide->m_Column ? page.left + guide->m_XCoordinate - guide->m_Gap / 2
                                               : page.top + guide->m_YCoordinate - guide->m_Gap / 2;
            // Guide coordinates are relative to the page corner. With page.left 1000, a place of
            // 500 and a gap of 100, the edges lie at 1450 and 1550. The space between them does
            // not count as a hit, and a gap of 0 makes both tests the same line.
            const LONG at = guide->m_Column ? local.x : local.y;
            if (std::abs(at - first) > tolerance && std::abs(at - (first + guide->m_Gap)) > tolerance)
                continue;
            m_pGuideSpread = spread;
            m_nGuidePage = i;
            m_nGuideIndex = k;
            m_bLayoutGuideVertical = guide->m_Column;
            return true;
        }
    }
    return false;
}

// Takes a point relative to the page, the same form as the guide's stored coordinates.
void SelectTool::InvalidateLayoutGuide(const CPoint& point)
{
    const CGridGuides* guide = GetDraggedLayoutGuide();
    DornelView* view = GetDornelView();
    if (!guide || !view)
        return;
    // The strip of the page's margins the guide runs through.
    const CRect page = m_pGuideSpread->GetPageRect(m_nGuidePage);
    CRect strip = m_pGuideSpread->GetPage(m_nGuidePage)->GetMarginRect();
    // Widened to the whole page because the feedback lines run from one page edge to the other.
    strip.UnionRect(strip, page);
    // One pixel more than the grab tolerance, so that the drawn line's own thickness is repainted
    // too.
    const CSize margin = PixelsToPaper(kGuideTolerance + 1);
    if (guide->m_Column) {
        strip.left = page.left + point.x - guide->m_Gap / 2 - margin.cx;
        strip.right = page.left + point.x + guide->m_Gap / 2 + margin.cx;
    } else {
        strip.top = page.top + point.y - guide->m_Gap / 2 - margin.cy;
        strip.bottom = page.top + point.y + guide->m_Gap / 2 + margin.cy;
    }
    view->InvalidateSpreadRect(m_pGuideSpread, strip);
}

// Hides the stored guide so that only the drag feedback shows it. EndLayoutGuideDrag or
// CancelLayoutGuideDrag has to follow, or the guide stays hidden.
void SelectTool::BeginLayoutGuideDrag()
{
    CGridGuides* guide = GetDraggedLayoutGuide();
    if (!guide)
        return;
    m_layoutGuideStart = m_layoutGuidePoint = CPoint(guide->m_XCoordinate, guide->m_YCoordinate);
    guide->m_Visible = false;
    InvalidateLayoutGuide(m_layoutGuideStart);
}

// Limits only the coordinate the guide can move along; the other passes through. The neighbours
// are applied first and the margins last, so the margins win if the two conflict.
CPoint SelectTool::ClampLayoutGuide(const CPoint& wanted) const
{
    const CGridGuides* guide = GetDraggedLayoutGuide();
    if (!guide)
        return wanted;
    const Layout* layout = m_pGuideSpread->GetPage(m_nGuidePage)->GetLayout();
    const bool column = guide->m_Column;
    const LONG width = guide->m_Gap;
    LONG value = column ? wanted.x : wanted.y;
    const auto place = [column](const CGridGuides& other) { return column ? other.m_XCoordinate : other.m_YCoordinate; };
    // Between the nearest shown guides of the same kind either side.
    const auto neighbour = [&](int step) -> const CGridGuides* {
        // The nearest index is taken as the nearest place, which relies on guides of one kind
        // being stored in order of position.
        for (int k = m_nGuideIndex + step; k >= 0 && k < layout->GetGridGuideCount(); k += step) {
            const CGridGuides* other = layout->GetGridGuide(k);
            if (other->m_Visible && other->m_Column == column)
                return other;
        }
        return nullptr;
    };
    // Keeps the two gaps from overlapping: a previous guide at 1000 with a gap of 100 and a
    // dragged gap of 200 give a minimum of 1000 + 50 + 100 = 1150.
    if (const CGridGuides* previous = neighbour(-1))
        value = std::max(value, place(*previous) + previous->m_Gap / 2 + width / 2);
    if (const CGridGuides* next = neighbour(1))
        value = std::min(value, place(*next) - next->m_Gap / 2 - width / 2);
    // And inside the margins.
    const CRect page = m_pGuideSpread->GetPageRect(m_nGuidePage);
    CRect margins = m_pGuideSpread->GetPage(m_nGuidePage)->GetMarginRect();
    // Moved to page-relative form to match the guide's coordinates.
    margins.OffsetRect(-page.left, -page.top);
    const LONG low = column ? margins.left : margins.top;
    const LONG high = column ? margins.right : margins.bottom;
    // The halves are written to suit odd gaps. A gap of 5 reaches 3 below the value and 2 above
    // it, so with a low margin of 100 the value stops at 100 + 5 - 2 = 103.
    if (value + width / 2 - width < low)
        value = low + width - width / 2;
    if (value + width / 2 > high)
        value = high - width / 2;
    return column ? CPoint(value, wanted.y) : CPoint(wanted.x, value);
}

void SelectTool::DragLayoutGuide()
{
    const CPoint moved = GetDragPoint() - GetDragStart();
    if (m_bLayoutGuideVertical ? moved.x == 0 : moved.y == 0)
        return;
    CSize offset(moved.x, moved.y);
    if (TileEngine* engine = GetTileEngine()) {
        // The offset as the spread sees it.
        CPoint from = GetDragStart(), to = GetDragPoint();
        // Both points are mapped and then subtracted, so the transform's shift cancels out while
        // its scale and rotation remain.
        engine->GetInverseSpreadTransform(m_pGuideSpread).ApplyTo(static_cast<POINT&>(from));
        engine->GetInverseSpreadTransform(m_pGuideSpread).ApplyTo(static_cast<POINT&>(to));
        offset = CSize(to.x - from.x, to.y - from.y);
    }
    // Measured from the start of the drag each time, so an earlier clamped position does not carry
    // over into later steps.
    m_layoutGuidePoint = ClampLayoutGuide(CPoint(m_layoutGuideStart.x + offset.cx, m_layoutGuideStart.y + offset.cy));
}

// Shows the guide again, then commits the new place through a command. Until that command runs,
// the guide's stored coordinates have not been touched by the drag.
void SelectTool::EndLayoutGuideDrag()
{
    CGridGuides* guide = GetDraggedLayoutGuide();
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!guide || !document)
        return;
    guide->m_Visible = true;
    InvalidateLayoutGuide(m_layoutGuideStart);
    // A press without movement ends here, before any transaction is opened.
    if (m_layoutGuidePoint == m_layoutGuideStart)
        return;
    CmdTransaction transaction(document, true, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<CGridGuideCmd>(
        new CGridGuideCmd(document, {m_pGuideSpread->GetPage(m_nGuidePage), m_nGuideIndex, m_layoutGuidePoint})));
}

// Only the visibility needs restoring, since dragging kept the new place in m_layoutGuidePoint and
// not in the guide.
void SelectTool::CancelLayoutGuideDrag()
{
    if (CGridGuides* guide = GetDraggedLayoutGuide()) {
        guide->m_Visible = true;
        InvalidateLayoutGuide(m_layoutGuideStart);
    }
    m_layoutGuidePoint = m_layoutGuideStart;
}

void SelectTool::DrawLayoutGuideFeedback(VorelGDI::CRenderContextStack& surface, const CPoint& point)
{
    const CGridGuides* guide = GetDraggedLayoutGuide();
    TileEngine* engine = GetTileEngine();
    if (!guide || !engine)
        return;
    const CRect page = m_pGuideSpread->GetPageRect(m_nGuidePage);
    surface.PushWorldTransform(engine->GetSpreadTransform(m_pGuideSpread));
    // Integer division truncates toward zero, so a gap of 5 gives offsets of -2 and 3, still 5
    // apart.
    for (const LONG side : {-guide->m_Gap / 2, guide->m_Gap - guide->m_Gap / 2}) {
        const POINT line[2] = {
            guide->m_Column ? POINT{page.left + point.x + side, page.top} : POINT{page.left, page.top + point.y + side},
            guide->m_Column ? POINT{page.left + point.x + side, page.bottom}
                            : POINT{page.right, page.top + point.y + side}};
        surface.Polyline(line, 2);
        // Without a gap both edges coincide, so one line is enough.
        if (guide->m_Gap == 0)
            break;
    }
    surface.PopWorldTransform();
}
