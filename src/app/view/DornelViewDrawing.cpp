/*
 * Draws the view from a cached page image and keeps that image in step with scrolling, zooming,
 * resizing and changes to objects. A change is turned from an object's box into spread, paper and
 * then client coordinates, marked in the render context, and followed by a Qt update. The next
 * paint renders the marked areas, adds the tool's feedback and copies the result to the screen.
 * While m_bDrawing is set, new client rectangles wait in a queue that is flushed once drawing
 * ends. While m_bNeedsLayout is set, the render context is left alone until a paint performs the
 * layout.
 */
#include "app/view/DornelView.h"
#include "app/view/ViewBoxes.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/page/PageManager.h"
#include "document/web/HtmlPreviewManager.h"
#include "model/site/WebSiteDocPage.h"
#include "app/view/DornelDropTarget.h"
#include "app/view/DragBackdrop.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

#include "app/view/ITextInputClient.h"
#include "model/IColourSampler.h"
#include "model/SpreadRect.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <string_view>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "document/HintManager.h"
#include "model/CSnapGrid.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/CMemoryBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CObArray.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/VUIMouseWheel.h"
#include "settings/AppAttributesMgr.h"
#include "settings/SnapGuideSink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"
#include "document/MasterPageTranslate.h"

using ViewBoxes::NormalisedBox;

namespace {

CRect ClientRectOf(const QWidget* viewport)
{
    return CRect(0, 0, viewport->width(), viewport->height());
}

QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// QRect's right() is the last pixel inside, while CRect's right is one past it, so the width is
// added to the left edge. A QRect at 10 with width 5 ends at 15 here, where right() would give 14.
CRect FromQRect(const QRect& rect)
{
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

} // namespace

// ---- Drawing ----

V2DLtGeneral DornelView::GetPaperToClient() const
{
    // The origin is the paper point shown at the client's top left. With a scale of 0.1 and an
    // origin of 1000, paper x 1500 lands at 150 - 100 = 50 pixels.
    const double scale = GetPixelsPerUnit();
    return V2DLtGeneral(scale, 0, 0, scale, -GetOriginX() * scale, -GetOriginY() * scale);
}

CRect DornelView::PaperToClientRect(const CRect& paper) const
{
    // The largest enclosing rectangle: every pixel the area touches.
    return VorelGDI::CScreenRC::EnclosingPixels(paper, GetPaperToClient());
}

CRect DornelView::GetVisiblePaperRect() const
{
    return V2DScrollView32::GetVisiblePaperRect();
}

// The view keeps ownership, and the pointer may be null.
VorelGDI::CScreenRC* DornelView::GetRenderContext()
{
    return m_pRenderContext.get();
}

void DornelView::paintEvent(QPaintEvent* event)
{
    // The page image, the tool's drawing on it, then the XOR feedback,
    // which never goes into the image.
    QPainter painter(viewport());
    OnDraw(painter, event->region());
    // The clip is set after the page is drawn and holds the overlay and the preedit text to the
    // area Qt asked for.
    painter.setClipRegion(event->region());
    GetXorOverlay().Compose(painter);
    DrawPreedit(painter);
}

// Refuses a nested drawing and one during loading. After a true result the caller must clear
// m_bDrawing on each way out, exceptions included. Otherwise later paints would be refused and
// invalid rectangles would stay queued.
bool DornelView::BeginDraw()
{
    const DornelDoc* document = GetDornelDoc();
    if (m_bDrawing || (document && document->IsLoading()))
        return false;
    m_bDrawing = true;
    return true;
}

void DornelView::OnDraw(QPainter& painter, const QRegion& painted)
{
    DornelDoc* document = GetDornelDoc();
    if (!document || !document->IsContentReady() || !m_bInitialUpdateDone || !m_pRenderContext)
        return;
    // Stale navigation bars and site maps are rebuilt before they are drawn.
    if (GeneratedObjectUpdateMgr* generated = document->GetGeneratedObjectUpdateMgr())
        generated->RefreshView(this);
    // The rebuild above comes before this guard, so the areas it invalidates are marked at once
    // and drawn by this same paint instead of being queued for the next.
    if (!BeginDraw())
        return;
    try {
        if (m_bNeedsLayout) {
            // Cleared before the calls below, because ResetRenderContextRect and
            // InvalidateRenderRect return at once while it is set.
            m_bNeedsLayout = false;
            ResetRenderContextRect(false);
            RecalcLayout();
            ApplyColourTransform(*m_pRenderContext);
        }
        // The view may have moved since the last paint without the image following, as
        // OnTransformsChanged leaves the image alone during drawing.
        FollowTransform();
        // An inactive view draws through a context of its own, so it does not run EndDrawCleanUp,
        // which would clear the waiting areas of m_pRenderContext though nothing had drawn them.
        if (!m_bActive) {
            DrawInactive(painter, painted);
            m_bPainted = true;
            // Must come before the flush, or InvalidateViewRect would put each rectangle back in
            // the queue.
            m_bDrawing = false;
            FlushPendingInvalidRects();
            return;
        }
        DrawActive(painter, painted);
        m_bPainted = true;
    } catch (...) {
        // Clears the drawing flag before the exception travels on, so the next paint is not
        // refused.
        EndDrawCleanUp();
        throw;
    }
    EndDrawCleanUp();
}

void DornelView::DrawActive(QPainter& painter, const QRegion& painted)
{
    VorelGDI::CScreenRC& rc = *m_pRenderContext;
    ConfigureRenderContext(rc);
    m_renderer.ForgetRenderedAreas();
    // Brings the page image up to date before the tool draws on top of it.
    rc.Update(m_renderer, true, false);
    const QRect box = painted.boundingRect();
    rc.SetDeviceClipRect(FromQRect(box));
    VorelGDI::CMemoryBitmap* patch = nullptr;
    if (VorelGDI::CLtBitmap* bitmap = rc.GetBitmap()) {
        for (const QRect& part : painted) {
            const CRect rect = FromQRect(part);
            if (rect.IsRectEmpty())
                continue;
            const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(rect.left, rect.top));
            const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(rect.right, rect.bottom));
            // The last three arguments are the render, painted and feedback marks. The page was
            // rendered just above, so here the area is only marked for painting and feedback.
            rc.AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), false, true, true);
        }
        // The tool's feedback goes on top for this paint only: it keeps to
        // the painted box, whose pixels are put back afterwards, so nothing
        // it draws stays in the bitmap for a later paint to draw over.
        CRect clip;
        // Kept inside the bitmap, because pixels are copied out of and back into its image by this
        // rectangle.
        clip.IntersectRect(FromQRect(box), CRect(0, 0, bitmap->GetWidth(), bitmap->GetHeight()));
        Tool* tool = GetCurrentTool();
        if (tool && !clip.IsRectEmpty()) {
            // Paints run one at a time on this thread, so every view's paint
            // keeps its copy in the same memory, made once.
            static VorelGDI::CMemoryBitmap s_toolPatch;
            // Saved before the tool draws, so the patch holds the page without any feedback.
            s_toolPatch.Take(bitmap->GetImage(), clip);
            patch = &s_toolPatch;
            const bool mapMode = rc.GetMapMode();
            // The clip is in device pixels, so mapping is off while it is pushed and again while
            // it is popped. In between, the tool draws with the mapping that was set before.
            rc.SetMapMode(false);
            rc.PushClipArea(clip);
            rc.SetMapMode(mapMode);
            tool->Draw(rc);
            rc.SetMapMode(false);
            rc.PopClipArea();
            rc.SetMapMode(mapMode);
            rc.EndPainting();
        }
    }
    // The order matters: the image goes to the screen with the feedback in it, and only then are
    // the saved pixels put back.
    rc.UpdateDC(painter);
    rc.SetDeviceClipRect(CRect());
    if (VorelGDI::CLtBitmap* bitmap = rc.GetBitmap(); bitmap && patch)
        patch->CopyTo(bitmap->GetImage());
}

// Renders just the painted box into a temporary context of that size, leaving the view's own image
// untouched.
void DornelView::DrawInactive(QPainter& painter, const QRegion& painted)
{
    const QRect box = painted.boundingRect() & viewport()->rect();
    if (box.isEmpty())
        return;
    VorelGDI::CScreenRC context(m_pRenderContext && m_pRenderContext->GetColourOrder() == 2 ? 2 : 0, true);
    context.SetAllowFastBitmapBlend(true);
    context.SetRect(FromQRect(box));
    ConfigureRenderContext(context);
    if (m_pRenderContext && m_pRenderContext->GetColourTransform())
        context.SetColourTransform(m_pRenderContext->GetColourTransform());
    else
        ApplyColourTransform(context);
    V2DLtGeneral view = GetPaperToClient();
    // Pixel (0, 0) of the temporary bitmap is the box's corner. With a box starting at x 100,
    // client x 130 is drawn at 30, and the painter's translation below moves it back to 130.
    view += V2DLtGeneral(1, 0, 0, 1, -box.left(), -box.top());
    context.SetViewTransform(view);
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(box.left(), box.top()));
    // QRect's right() and bottom() lie inside the box, so one is added to reach its far edge: a
    // box at 100 with width 50 gives 149 + 1 = 150.
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(box.right() + 1, box.bottom() + 1));
    context.AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), true, false, false);
    context.Update(m_renderer, true, false);
    painter.save();
    painter.translate(box.topLeft());
    context.UpdateDC(painter);
    painter.restore();
}

// The order is fixed. The flag falls first so that the flush does not queue the rectangles again,
// and the old areas are removed before the flush so that the newly marked ones survive for the
// next paint.
void DornelView::EndDrawCleanUp()
{
    m_bDrawing = false;
    if (m_pRenderContext) {
        m_pRenderContext->RemoveInvalidRegions(true);
        m_pRenderContext->EndPainting();
    }
    FlushPendingInvalidRects();
}

// Moves the cached image to the present scroll position and zoom. True means that it had to
// change. OnTransformsChanged uses that to decide whether to send its hint.
bool DornelView::FollowTransform()
{
    if (!m_pRenderContext || m_bNeedsLayout)
        return false;
    const V2DLtGeneral now = GetPaperToClient();
    // The first call has nothing to compare with, so it only records the transform.
    if (!m_bHaveRenderedTransform) {
        m_renderedTransform = now;
        m_bHaveRenderedTransform = true;
        return false;
    }
    const V2DLtGeneral& before = m_renderedTransform;
    // With the scale unchanged the image can be shifted instead of rendered again. If the offset
    // goes from -100 to -150, the image moves 50 pixels left and only the strip at the right is
    // marked.
    if (now.GetM11() == before.GetM11() && now.GetM12() == before.GetM12() && now.GetM21() == before.GetM21() &&
        now.GetM22() == before.GetM22()) {
        const double shiftX = now.GetDx() - before.GetDx();
        const double shiftY = now.GetDy() - before.GetDy();
        const int dx = int(std::lround(shiftX));
        const int dy = int(std::lround(shiftY));
        // Pixels can be shifted only by whole steps. A shift of 3.4 fails this test and the whole
        // view is marked instead.
        if (std::abs(shiftX - dx) < 1e-6 && std::abs(shiftY - dy) < 1e-6) {
            // The tiny difference is not recorded, so later ones are measured from the same base
            // and cannot add up unnoticed.
            if (dx == 0 && dy == 0)
                return false;
            m_renderedTransform = now;
            m_pRenderContext->Scroll(dx, dy);
            InvalidateScrolledStrips(dx, dy);
            return true;
        }
    }
    m_renderedTransform = now;
    InvalidateRenderRect(ClientRectOf(viewport()), true, true);
    return true;
}

// FollowTransform acts as well as tests, so it runs only once the view is set up and not in the
// middle of a paint. OnDraw calls it for itself.
void DornelView::OnTransformsChanged()
{
    UpdateRulers();
    // Hint 63 tells the targets, the tool and the frame's listeners that
    // the view scrolled or zoomed.
    if (m_bInitialUpdateDone && !m_bDrawing && FollowTransform())
        OnUpdate(nullptr, 63, nullptr);
}

void DornelView::scrollContentsBy(int dx, int dy)
{
    V2DScrollView32::scrollContentsBy(dx, dy);
    OnTransformsChanged();
}

void DornelView::resizeEvent(QResizeEvent* event)
{
    // The scroll area and its viewport each report a resize; only a new
    // viewport size counts. Whether the view was fitted is judged on the
    // area it had before.
    const QSize size = viewport()->size();
    if (size == m_lastViewportSize) {
        V2DScrollView32::resizeEvent(event);
        return;
    }
    // Worked out from the old size and before the base class handles the resize. IsZoomedToFit
    // would not do here, because it measures the area visible now.
    const CRect borders = GetBorderSizes();
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(borders.left, borders.top));
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(
        CPoint(m_lastViewportSize.width() - borders.right, m_lastViewportSize.height() - borders.bottom));
    const bool fitted = HasLayout() && !m_zoomToFitRect.IsRectEmpty() &&
                        m_zoomToFitRect == CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    // Stored before the base call, so another report of the same size during that call takes the
    // early return above.
    m_lastViewportSize = size;
    V2DScrollView32::resizeEvent(event);
    if (viewport()->width() > 0 && viewport()->height() > 0) {
        if (m_pRulerMan)
            m_pRulerMan->Layout(0);
        // The render context takes the new size first, so that a refit below works with the right
        // area.
        ResetRenderContextRect(false);
        if (HasLayout() && fitted)
            ZoomToFit(true);
    }
    RedrawAll(false);
}

void DornelView::RecalcScrollSize()
{
    if (m_pTileEngine) {
        // The tile engine takes the zoom as thousandths: a factor of 0.75 becomes 750/1000. The
        // lower limit of 1 keeps a very small factor from rounding to a zoom of zero.
        const int zoom = std::max(1, int(std::lround(GetZoomFactor() * 1000)));
        m_pTileEngine->SetZoom(VCFraction(zoom, 1000), VCFraction(zoom, 1000));
    }
    V2DScrollView32::RecalcScrollSize();
    OnTransformsChanged();
}

// Takes client pixels. The area is marked in the render context so that it is rendered again, and
// in Qt so that a paint comes. One without the other would show old pixels or delay the change.
void DornelView::InvalidateViewRect(const CRect& client)
{
    if (m_bCollectingChange) {
        // Many objects changing at once: their whole extent will do.
        if (m_changingRects.size() >= 64) {
            CRect all = client;
            for (const CRect& rect : m_changingRects)
                all.UnionRect(all, rect);
            m_changingRects.assign(1, all);
        } else {
            m_changingRects.push_back(client);
        }
    }
    if (m_bDrawing) {
        // The context is in use by the drawing under way, and its areas are cleared when that
        // ends, so the rectangle waits for FlushPendingInvalidRects.
        m_pendingInvalidRects.push_back(client);
        return;
    }
    if (m_pRenderContext && !m_bNeedsLayout) {
        // The image catches up with the view before the new area is added, so the rectangle is
        // converted and marked for the position shown now.
        FollowTransform();
        const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(client.left, client.top));
        const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(client.right, client.bottom));
        m_pRenderContext->AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), true, false,
                                           false);
    }
    viewport()->update(ToQRect(client));
}

void DornelView::InvalidateClient()
{
    RedrawAll(false);
}

void DornelView::FlushPendingInvalidRects()
{
    // The queue is emptied into a local list first, because InvalidateViewRect may add to the
    // member while this loop runs.
    std::vector<CRect> pending;
    pending.swap(m_pendingInvalidRects);
    for (const CRect& rect : pending)
        InvalidateViewRect(rect);
}

void DornelView::DiscardInvalidRegions()
{
    if (m_pRenderContext)
        m_pRenderContext->RemoveInvalidRegions(false);
}

// Marks the area in the render context only. A caller that wants it on the screen must also update
// the viewport, as RedrawAll does.
void DornelView::InvalidateRenderRect(const CRect& client, bool discardFirst, bool flag)
{
    if (m_bNeedsLayout || !m_pRenderContext)
        return;
    m_pRenderContext->SetViewTransform(GetPaperToClient());
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(client.left, client.top));
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(client.right, client.bottom));
    // Dropping the waiting areas suits a rectangle that covers the whole view, as in RedrawAll and
    // FollowTransform. With a smaller one, changes elsewhere would be lost.
    if (discardFirst)
        DiscardInvalidRegions();
    // Every render region is drawn again; the flag says the last of a set.
    (void)flag;
    m_pRenderContext->AddInvalidRegion(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), true, false, false);
}

void DornelView::RedrawAll(bool discardFirst)
{
    DropDragBackdrop();
    // Does nothing while a layout is due, but the update below still brings a paint, and that
    // paint performs the layout and marks everything.
    InvalidateRenderRect(ClientRectOf(viewport()), discardFirst, true);
    viewport()->update();
}

// Tries to keep a drawing of the page around the object, so that a drag need not render it all for
// each move. False means that nothing is held and drawing goes on as usual.
bool DornelView::HoldDragBackdrop(DrawObject* object)
{
    DropDragBackdrop();
    if (!object || !m_bActive || m_bNeedsLayout || !m_pRenderContext || !m_pTileEngine)
        return false;
    if (!DragBackdrop::CanSplitAt(*this, *object))
        return false;
    FollowTransform();
    // Holds off paints and queues invalid rectangles while the view's bitmap is borrowed. The
    // putBack step below ends this state.
    if (!BeginDraw())
        return false;
    VorelGDI::CScreenRC& rc = *m_pRenderContext;
    ConfigureRenderContext(rc);
    // The areas waiting to be drawn stay waiting, and the whole view joins
    // them: the bitmap holds only what comes before the object now.
    const std::vector<VorelGDI::CRenderContextStack::InvalidRegion> waiting = rc.GetInvalidRegions();
    rc.RemoveInvalidRegions(false);
    const CRect client = ClientRectOf(viewport());
    const CPoint topLeft = V2DScrollView32::ClientToPaper(CPoint(client.left, client.top));
    const CPoint bottomRight = V2DScrollView32::ClientToPaper(CPoint(client.right, client.bottom));
    const CRect paper(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    // Restores the waiting areas with their own marks and adds the whole view, since the bitmap no
    // longer shows the finished page. The flag is cleared before the flush, as in EndDrawCleanUp.
    const auto putBack = [&] {
        rc.RemoveInvalidRegions(false);
        for (const auto& region : waiting)
            rc.AddInvalidRegion(region.paper, region.render, region.painted, region.feedback);
        rc.AddInvalidRegion(paper, true, false, false);
        viewport()->update();
        m_bDrawing = false;
        FlushPendingInvalidRects();
    };
    auto backdrop = std::make_unique<DragBackdrop>();
    bool held = false;
    try {
        held = backdrop->Take(*this, rc, *object, paper);
    } catch (...) {
        putBack();
        throw;
    }
    // Needed on success too, because Take has used the bitmap either way.
    putBack();
    if (held)
        m_pDragBackdrop = std::move(backdrop);
    return held;
}

void DornelView::DropDragBackdrop()
{
    m_pDragBackdrop.reset();
}

bool DornelView::IsDragBackdropHeld() const
{
    return m_pDragBackdrop != nullptr;
}

// True means that the page was drawn from the backdrop. False tells the caller to draw in the
// usual way.
bool DornelView::DrawOverDragBackdrop(VorelGDI::CRenderContextStack& context)
{
    if (!m_pDragBackdrop)
        return false;
    // Only a drag under way keeps it: a tool that let go without saying so
    // gets the usual drawing.
    Tool* tool = GetCurrentTool();
    if (tool && tool->IsDragging() && m_pDragBackdrop->DrawOver(*this, context))
        return true;
    DropDragBackdrop();
    // DrawOver may have left part of its work in the image, so the clipped box is made white again
    // before the usual drawing. This is done only when drawing goes to the view's own context.
    const CRect box = context.GetDeviceClipBox();
    if (VorelGDI::CLtBitmap* bitmap = m_pRenderContext ? m_pRenderContext->GetBitmap() : nullptr;
        bitmap && &context == m_pRenderContext.get() && !box.IsRectEmpty()) {
        // Qt allows one active painter on an image, so the context's painting ends before another
        // painter opens on it.
        context.EndPainting();
        QPainter clear(&bitmap->GetImage());
        // Source mode replaces the pixels instead of blending white over them.
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(QRect(box.left, box.top, box.Width(), box.Height()), Qt::white);
    }
    return false;
}

void DornelView::InvalidateScrolledStrips(int dx, int dy)
{
    const CRect client = ClientRectOf(viewport());
    // After a shift as large as the view, such as 900 pixels in a view 800 wide, none of the old
    // image is left to reuse.
    if (std::abs(dx) >= client.Width() || std::abs(dy) >= client.Height()) {
        InvalidateRenderRect(client, false, true);
        return;
    }
    if (dx != 0) {
        // The strip lies on the side the image moved away from. In a view 800 wide, a dx of -50
        // uncovers 750 to 800 and a dx of 30 uncovers 0 to 30.
        const CRect strip = dx < 0 ? CRect(client.right + dx, client.top, client.right, client.bottom)
                                   : CRect(client.left, client.top, client.left + dx, client.bottom);
        InvalidateRenderRect(strip, false, dy == 0);
    }
    if (dy != 0) {
        const CRect strip = dy < 0 ? CRect(client.left, client.bottom + dy, client.right, client.bottom)
                                   : CRect(client.left, client.top, client.right, client.top + dy);
        InvalidateRenderRect(strip, false, true);
    }
}

// Shared by active, inactive and backdrop drawing, so that all three use the same fonts, transform
// and display flags.
void DornelView::ConfigureRenderContext(VorelGDI::CRenderContextStack& context)
{
    if (const DornelDoc* document = GetDornelDoc())
        context.SetFontMap(document->GetFontMap());
    context.SetMapMode(true);
    context.SetIsForCurrentScreen(true);
    context.SetViewTransform(GetPaperToClient());
    // Read each time, so a changed setting counts from the next drawing. Without a registry the
    // preview stays off.
    bool cropPreview = false;
    if (VCAppRegistry* registry = VCAppRegistry::Instance())
        if (VCRegistry* settings = registry->GetRegistry(0))
            cropPreview = settings->GetBool(u"Settings", u"Crop Preview", false);
    if (cropPreview) {
        // The preview turns both marks off whatever the view's own switches say.
        context.SetDrawMode(2);
        context.SetRCFlag(0x400, false);
        context.SetRCFlag(0x800, false);
    } else {
        context.SetDrawMode(0);
        context.SetRCFlag(0x400, m_bShowSpecial);
        context.SetRCFlag(0x800, m_bShowSpaces);
    }
    const QWidget* focus = QApplication::focusWidget();
    // Either the view or its viewport may hold the focus, so the flag is set only when neither
    // does.
    context.SetRCFlag(0x80, focus != this && focus != viewport());
}

void DornelView::ApplyColourTransform(VorelGDI::CScreenRC& context)
{
    // The document has no screen colour correction yet: pixels stay as
    // drawn.
    context.SetColourTransform({});
}

// Fits the render context to the viewport. Without recompute it marks nothing for drawing, so the
// caller must follow with a redraw, as resizeEvent and OnDraw do.
void DornelView::ResetRenderContextRect(bool recompute)
{
    if (m_bNeedsLayout || !m_pRenderContext)
        return;
    m_pRenderContext->SetRect(ClientRectOf(viewport()));
    m_pRenderContext->SetViewTransform(GetPaperToClient());
    // Recorded here so that the next FollowTransform sees no movement and does not shift an image
    // that was just set up.
    m_renderedTransform = GetPaperToClient();
    m_bHaveRenderedTransform = true;
    if (recompute) {
        UpdateTransforms();
        RedrawAll(true);
    }
}

void DornelView::RecalcLayout()
{
    if (!HasLayout()) {
        // No arrangement yet: the default paper.
        m_bHaveRenderedTransform = true;
        RedrawAll(true);
        return;
    }
    if (m_pRenderContext) {
        m_pRenderContext->SetBlendMode(0);
        ApplyColourTransform(*m_pRenderContext);
    }
    // Asked before the paper and zoom change below, because the answer compares the stored
    // rectangle with the area visible now.
    const bool fitted = IsZoomedToFit();
    const int zoom = GetZoom();
    const CRect paper = m_pTileEngine->GetPaperRect();
    SetPaperRect(paper);
    // Keeps the present zoom if there is a real one. Before any transform has been recorded, the
    // view starts at 100.
    UpdateZoomRange(1, 5000, zoom > 0 && m_bHaveRenderedTransform ? zoom : 100);
    if (fitted) {
        ZoomToFit(true);
    } else {
        Spread* spread = m_pTileEngine->GetCurrentSpread();
        CRect shown = spread ? NormalisedBox(spread->GetPagesRect(), m_pTileEngine->GetSpreadTransform(spread))
                             : m_pTileEngine->GetSpreadViewRect();
        const CRect visible = GetVisiblePaperRect();
        CRect both;
        // Each axis is judged alone and scrolled only if less than a fifth of the view shows the
        // spread. With a view 1000 units wide, an overlap of 150 centres the spread, while one of
        // 250 leaves the position as it is.
        both.IntersectRect(shown, visible);
        int dx = 0;
        int dy = 0;
        if (both.Width() < visible.Width() / 5)
            dx = (shown.CenterPoint().x - visible.CenterPoint().x);
        if (both.Height() < visible.Height() / 5)
            dy = (shown.CenterPoint().y - visible.CenterPoint().y);
        if (dx || dy) {
            // The distances so far are in paper units, while ScrollBy is given pixels.
            const CSize pixels = PaperToClient(CSize(dx, dy));
            ScrollBy(pixels.cx, pixels.cy);
        }
    }
    RedrawAll(true);
    m_pTileEngine->ShiftPasteboardObjects();
}

void DornelView::ZoomToFit(bool fit)
{
    if (fit && HasLayout()) {
        SetZoomToRect(m_pTileEngine->GetSpreadViewRect());
        // Stores the area that is visible afterwards, not the one asked for, since the two can
        // differ in shape. IsZoomedToFit needs an exact match, so a later scroll or zoom ends the
        // fitted state.
        m_zoomToFitRect = GetVisiblePaperRect();
    } else {
        m_zoomToFitRect = CRect();
    }
}

bool DornelView::IsZoomedToFit() const
{
    return HasLayout() && !m_zoomToFitRect.IsRectEmpty() && m_zoomToFitRect == GetVisiblePaperRect();
}

int DornelView::GetShownSpreadCount() const
{
    return m_pTileEngine ? m_pTileEngine->GetSpreadCount() : 0;
}

Spread* DornelView::GetShownSpread(int index) const
{
    return m_pTileEngine ? m_pTileEngine->GetSpread(index) : nullptr;
}

int DornelView::GetCurrentSpreadIndex() const
{
    // Gives -1 without a tile engine, which SetCurrentSpreadIndex ignores like any other negative
    // index.
    return m_pTileEngine ? m_pTileEngine->GetCurrentSpreadIndex() : -1;
}

void DornelView::SetCurrentSpreadIndex(int index)
{
    // The spread already shown is skipped, so choosing it again causes no work.
    if (m_pTileEngine && index >= 0 && index != m_pTileEngine->GetCurrentSpreadIndex())
        m_pTileEngine->SetCurrentSpread(index);
}

void DornelView::GoToPageNumber(int pageNumber)
{
    if (m_pTileEngine)
        m_pTileEngine->GoToPageNumber(pageNumber);
}

bool DornelView::ShowSpread(Spread* spread)
{
    // A negative result from GoToSpread counts as not shown.
    return m_pTileEngine && spread && m_pTileEngine->GoToSpread(spread) >= 0;
}

int DornelView::GetViewMode() const
{
    return m_pTileEngine ? m_pTileEngine->GetTileMode() : 0;
}

void DornelView::ZoomToRect(const CRect& rect, bool redraw)
{
    SetZoomToRect(rect);
    if (redraw)
        RedrawAll(true);
}

void DornelView::ZoomToSpread(int pageNumber)
{
    if (!HasLayout())
        return;
    m_pTileEngine->GoToPageNumber(pageNumber);
    if (Spread* spread = m_pTileEngine->GetCurrentSpread()) {
        CRect pages = NormalisedBox(spread->GetPagesRect(), m_pTileEngine->GetSpreadTransform(spread));
        // Leaves a margin of a twentieth on each side: pages 2000 units wide are shown in a width
        // of 2200.
        pages.InflateRect(pages.Width() / 20, pages.Height() / 20);
        SetZoomToRect(pages);
    }
}

// ---- Invalidating ----

void DornelView::InvalidateObject(DrawObject* object)
{
    if (!object || !HasLayout())
        return;
    // Another object changing may change what lies under the dragged one.
    if (m_pDragBackdrop && object != m_pDragBackdrop->GetObject())
        DropDragBackdrop();
    CRect box = object->GetVisibleBBox(true);
    // The world transform takes the box from the object's own coordinates to the spread's, which
    // InvalidateSpreadRect expects.
    box = NormalisedBox(box, object->GetWorldTransform());
    if (auto* spread = dynamic_cast<Spread*>(object->GetSpread()))
        InvalidateSpreadRect(spread, box);
    // A 3-D object draws its inner object itself.
    static const CRuntimeClass* const threeD = CRuntimeClass::FromName("ThreeDObject");
    // The call repeats for a parent of this class inside another, and ends at the first parent
    // that is not one.
    if (auto* parent = dynamic_cast<DrawObject*>(object->GetParent()); parent && threeD && parent->IsKindOf(threeD))
        InvalidateObject(parent);
}

// Accepts a selection, an array or a single object. Null and other types match no branch, and
// array entries that are not drawing objects become null, which InvalidateObject ignores.
void DornelView::InvalidateObjects(CObject* objects)
{
    if (auto* selection = dynamic_cast<Selection*>(objects)) {
        for (int i = 0; i < selection->GetCount(); ++i)
            InvalidateObject(selection->GetAt(i));
    } else if (auto* array = dynamic_cast<CObArray*>(objects)) {
        for (int i = 0; i < array->GetSize(); ++i)
            InvalidateObject(dynamic_cast<DrawObject*>(array->GetAt(i)));
    } else if (auto* object = dynamic_cast<DrawObject*>(objects)) {
        InvalidateObject(object);
    }
}

void DornelView::InvalidateSpreadRect(Spread* spread, const CRect& rect)
{
    if (!spread || !HasLayout())
        return;
    Spread* first = m_pTileEngine->GetSpread(0);
    if (!first)
        return;
    // A changed master shows through the pages that use it, so each of those places is marked.
    // When the view is showing the masters themselves, the master is treated like an ordinary
    // spread.
    if (spread->IsMasterSpread() && !first->IsMasterSpread())
        InvalidateMasterRect(spread, rect);
    else
        InvalidateShownSpreadRect(spread, rect);
}

void DornelView::InvalidateShownSpreadRect(Spread* spread, const CRect& rect)
{
    Spread* first = m_pTileEngine->GetSpread(0);
    // Pages and masters are not shown together, so a spread of the other kind has nothing on
    // screen. A spread numbered -1 is exempt from this test.
    if (spread->GetSpreadNumber() != -1 && spread->IsMasterSpread() != first->IsMasterSpread())
        return;
    if (m_pTileEngine->GetCurrentSpreadIndex() < 0)
        return;
    // The rectangle goes from spread coordinates to paper through the tile's transform, and then
    // to the enclosing pixels.
    CRect client = PaperToClientRect(NormalisedBox(rect, m_pTileEngine->GetSpreadTransform(spread)));
    // A device-thin line along an edge (a frame's guide, an outline) falls
    // on the pixel either side of it, before the edge as after.
    client.InflateRect(1, 1);
    InvalidateViewRect(client);
}

void DornelView::InvalidateMasterRect(Spread* master, const CRect& rect)
{
    // The change can appear on any shown page and so under the dragged object, so the backdrop
    // goes without a closer check.
    DropDragBackdrop();
    DornelDoc* document = GetDornelDoc();
    const MasterPageTranslate translate;
    for (int index = 0; index < m_pTileEngine->GetSpreadCount(); ++index) {
        Spread* spread = m_pTileEngine->GetSpread(index);
        if (!spread || !m_pTileEngine->IsSpreadShown(spread))
            continue;
        for (int page = 0; page < spread->GetPageCount(); ++page) {
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
                // Each layer can name a different master for each page, so every pair is tested,
                // and a master used by two pages is marked on both.
                if (layer->GetMasterSpread(unsigned(page)) != master)
                    continue;
                CRect placed = spread->GetPagesRect();
                CPoint offset;
                if (!translate.GetPagePlacement(placed, offset, document, spread, spread->GetPage(page), nullptr))
                    continue;
                CRect moved = rect;
                // Intersecting needs ordered edges, since a reversed rectangle would count as
                // empty and the change would be missed.
                moved.NormalizeRect();
                moved.OffsetRect(offset);
                // Cut to the page's placement, so that the neighbouring page is not redrawn. With
                // an offset of 2000, a change from 100 to 300 moves to 2100 to 2300, and a page
                // that ends at 2200 keeps 2100 to 2200.
                moved.IntersectRect(moved, placed);
                const CRect client =
                    PaperToClientRect(NormalisedBox(moved, m_pTileEngine->GetSpreadTransform(spread)));
                InvalidateViewRect(client);
            }
        }
    }
}

// Returns 1 whether or not anything was marked. An object that is null or not on a spread is
// passed over.
long DornelView::OnInvalidateBitmapRect(DrawObject* object)
{
    if (object)
        if (auto* spread = dynamic_cast<Spread*>(object->GetSpread()))
            InvalidateSpreadRect(spread, NormalisedBox(object->GetBBox(), object->GetWorldTransform()));
    return 1;
}

long DornelView::OnResumeSaves()
{
    if (DornelDoc* document = GetDornelDoc())
        document->ResumeBackgroundWork();
    return 1;
}

void DornelView::GeneratedObjectUpdate()
{
    // Generated objects (navigation bars and the like) come with their
    // feature; the pages they change repaint through their own hints.
}
