/*
 * Drags out a rectangle and shows it as a dotted band, with its position and size in the status
 * text. Clicks and drags both run in the state kRectDrag, which the overrides test to choose
 * between their own behaviour and MouseTool's. The band is not stored: painting and invalidating
 * both take it afresh from the drag that the base class keeps. Invalidation goes through the
 * document, so that its views repaint the area, while painting uses the surface handed in.
 */
#include "tools/RectTool.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/services/MessageBoxService.h"

IMPLEMENT_DYNCREATE(RectTool, MouseTool)

namespace {
constexpr UINT kPressWait = 250;
// The answer from WaitForDrag that tells a click from the start of a drag.
constexpr UINT kButtonUp = 0x0202;
constexpr LONG kHintSpreadRect = 10;
constexpr UINT kRectStatus = 2992;
constexpr UINT kLayerLockedOrHidden = 3571;
// RGB(0, 0, 255) as the graphics layer stores colours.
constexpr DWORD kBandColour = 0xFF0000;
} // namespace

void RectTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == kRightPress)
        return;
    if (WaitForDrag(kPressWait) == kButtonUp) {
        // A click: a drag that ends where it starts.
        BeginDragInState(kRectDrag, flags, client.x, client.y);
        // Runs while the state is still kRectDrag; going idle comes after the drag has ended.
        EndDrag(flags);
        SetDragState(kIdle);
        OnHover(flags, client);
        return;
    }
    BeginDragInState(kRectDrag, flags, client.x, client.y);
}

void RectTool::OnDragStart(UINT flags)
{
    // The band is drawn again by every step itself.
    if (GetDragState() != kRectDrag)
        MouseTool::OnDragStart(flags);
}

void RectTool::OnDragMove(UINT flags)
{
    if (GetDragState() != kRectDrag)
        MouseTool::OnDragMove(flags);
}

bool RectTool::GetCursor(QCursor& cursor)
{
    if (GetDragState() == kRectDrag)
        return false;
    return MouseTool::GetCursor(cursor);
}

bool RectTool::RefusePressOnHiddenOrLockedLayer(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    // A null at one link makes the links after it null, so a press off the spreads ends in a null
    // info and is not refused.
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    Spread* spread = engine ? engine->GetSpreadAtPoint(ToPaper(client)) : nullptr;
    const Layer* primary = spread ? view->GetPrimaryLayer(spread) : nullptr;
    const LayerInfo* info = primary ? primary->GetInfo() : nullptr;
    if (!info || (info->m_Visible && !info->m_Locked))
        return false;
    MessageBoxService::Show(kLayerLockedOrHidden, MB_ICONWARNING);
    SetDragState(kIdle);
    OnHover(flags, client);
    return true;
}

void RectTool::ReturnToCurrentTool()
{
    if (DornelView* view = GetDornelView())
        view->ActivateCurrentTool(true, true);
}

void RectTool::Cancel()
{
    // In other states the base class cancels, and the view's own tool still takes over.
    if (GetDragState() != kRectDrag) {
        MouseTool::Cancel();
        ReturnToCurrentTool();
        return;
    }
    if (IsDragging()) {
        // Must come before CancelDrag and the change to idle: the band is drawn or invalidated
        // only while IsDragging holds in the state kRectDrag.
        DrawTransientsNow();
        CancelDrag();
        SetDragState(kIdle);
        ReturnToCurrentTool();
        UpdateCursor();
    }
}

void RectTool::DrawTransientsOnClient(CRenderClientDC& dc)
{
    // Passing true marks the band's area for repainting; nothing is painted on dc here.
    DrawTransients(dc, true);
}

void RectTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    if (GetDragState() == kRectDrag)
        DrawDragRectangle(surface, invalidate);
}

void RectTool::DrawDragRectangle(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    if (!IsDragging())
        return;
    const CRect band = GetDragRect(true);
    if (invalidate) {
        DornelView* view = GetDornelView();
        DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
        if (!document)
            return;
        // Half a device pixel (rounded up) round the band: the dotted line
        // runs through the pixels on its edge.
        const CSize pixel = view->V2DScrollView32::ClientToPaper(CSize(1, 1));
        CRect area = band;
        // For a pixel of 15 paper units this adds (15 + 1) / 2 = 8 on each side. The copy is
        // inflated, so the band itself keeps its size.
        area.InflateRect((pixel.cx + 1) / 2, (pixel.cy + 1) / 2);
        // The hint lives on the stack, so the views have to read it during the UpdateAllViews
        // call.
        ViewAreaHint hint(nullptr, area);
        document->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
        return;
    }
    // The thinnest line the device draws, dotted, round no fill.
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dot, 0, kBandColour));
    surface.PushBrush(VorelGDI::CFillNone());
    surface.Rectangle(band);
    // Popped in the reverse order of the pushes, which gives the caller its brush and pen back.
    surface.PopBrush();
    surface.PopPen();
}

CString RectTool::GetDragRectText()
{
    const CRect rect = GetDragRectOnSpread(false);
    CString text;
    // The resource string needs four text placeholders, in the order left, top, width, height. A
    // rectangle from 100 to 340 reports a left of 100 and a width of 240.
    text.Format(LoadResString(kRectStatus), FormatLength(rect.left), FormatLength(rect.top),
                FormatLength(rect.right - rect.left), FormatLength(rect.bottom - rect.top));
    return text;
}

bool RectTool::GetStatusText(CString& text)
{
    if (!IsDragging() || GetDragState() != kRectDrag)
        return MouseTool::GetStatusText(text);
    text = GetDragRectText();
    return true;
}
