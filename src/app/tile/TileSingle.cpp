/*
 * Shows one spread at a time, the current one, on a pasteboard that grows to hold the objects
 * lying around it. Draw runs the passes from the back special spread to the front one, and
 * DrawPass replaces the bleed step with this class's own ring. LeaveSpread and EnterSpread work as
 * a pair: the first keeps the old pages rectangle, the second uses it to move pasteboard objects
 * along with the page edges. DrawBackground skips the pasteboard fill when a page hides it.
 */
#include "app/tile/TileSingle.h"

#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DLtGeneral.h"

namespace
{
// How far right of the page an object lying over it is put when the page
// is first shown.
constexpr int kFirstEntryShift = 1000;
// The bleed ring is white with 75 of 255 levels see-through.
constexpr BYTE kBleedOpacity = 255 - 75;
constexpr DWORD kBleedOutline = 0xFF8000;

bool ContainsRect(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}
} // namespace

TileSingle::TileSingle(TileEngine* engine) : TileModel(engine)
{
}

CRect TileSingle::GetPaperRect()
{
    CRect paper = GetCurrentPagesRect();
    // Adds two page widths on either side and one height above and below: pages of 1000 by 1000 at
    // the origin give (-2000, -1000, 3000, 2000). Objects farther out widen this below.
    paper.InflateRect(2 * paper.Width(), paper.Height());
    for (DrawObject* object : GetPasteboardObjects())
        paper |= GetPaperBox(object);
    return paper;
}

CRect TileSingle::GetContentRect()
{
    return GetCurrentPagesRect();
}

int TileSingle::GetSpreadIndexAt(const CPoint&)
{
    return IsCurrentIndexValid() ? GetCurrentIndex() : -1;
}

int TileSingle::GetSpreadIndexForRect(const CRect& rect)
{
    if (!IsCurrentIndexValid())
        return -1;
    const CRect pages = GetCurrentPagesRect();
    // An empty rectangle, such as a single point, has an empty intersection with anything, so it
    // is tested for containment instead, edges included.
    const bool hits = rect.IsRectEmpty() ? ContainsRect(pages, rect) : !(rect & pages).IsRectEmpty();
    return hits ? GetCurrentIndex() : -1;
}

void TileSingle::Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    if (!document || !document->IsContentReady())
        return;
    const bool cropPreview = IsCropPreview();
    const int bleed = !cropPreview && TileEngine::ShowBleed() ? GetDocumentBleed() : 0;

    Spread* back = document->GetSpecialSpread(1);
    const bool backEmpty = !back || back->IsEmpty();
    if (!backEmpty)
        DrawPass(TileDrawPass::SpecialSpreadBack, rc, document, back, bleed);
    DrawPass(TileDrawPass::Pasteboard, rc, document, document->GetSpecialSpread(0), bleed);

    if (IsCurrentIndexValid()) {
        if (Spread* spread = GetSpread(GetCurrentIndex())) {
            if (cropPreview)
                DrawPass(TileDrawPass::CropClip, rc, document, spread, bleed);
            // Filling the page background would cover the special spread drawn behind it, so it is
            // done only when that one is empty.
            if (backEmpty)
                DrawPass(TileDrawPass::PageBackground, rc, document, spread, bleed);
            if (!cropPreview)
                DrawGuidePasses(rc, document, spread, false, bleed);
            DrawPass(TileDrawPass::MasterLayers, rc, document, spread, bleed);
            if (!cropPreview)
                DrawGuidePasses(rc, document, spread, true, bleed);
            if (TileEngine::ShowPageHints())
                DrawPass(TileDrawPass::PageHints, rc, document, spread, bleed);
            if (cropPreview)
                DrawPass(TileDrawPass::CropClipEnd, rc, document, spread, bleed);
        }
    }

    Spread* front = document->GetSpecialSpread(2);
    if (front && !front->IsEmpty())
        DrawPass(TileDrawPass::SpecialSpreadFront, rc, document, front, bleed);
}

void TileSingle::DrawPass(TileDrawPass pass, VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                          int bleed)
{
    // DrawPass is virtual, so a bleed step requested by the base class's guide passes also ends up
    // here.
    if (pass == TileDrawPass::Bleed)
        DrawBleed(rc, spread, bleed);
    else
        TileModel::DrawPass(pass, rc, document, spread, bleed);
}

// For pages (0, 0, 1000, 800) and a bleed of 50, outer is (-50, -50, 1050, 850). The top and
// bottom bands take the full outer width and the side bands only the page height, so none overlap
// and the see-through white is never laid twice.
void TileSingle::DrawBleed(VorelGDI::CRenderContextStack& rc, Spread* spread, int bleed)
{
    if (!spread || bleed == 0)
        return;
    const CRect pages = spread->GetPagesRect();
    CRect outer = pages;
    outer.InflateRect(bleed, bleed);

    // The ring as four bands between the two rectangles.
    const CRect bands[] = {
        CRect(outer.left, outer.top, outer.right, pages.top),
        CRect(outer.left, pages.bottom, outer.right, outer.bottom),
        CRect(outer.left, pages.top, pages.left, pages.bottom),
        CRect(pages.right, pages.top, outer.right, pages.bottom),
    };
    rc.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
    rc.PushBrush(VorelGDI::CFillSolid(0xFFFFFF), VorelGDI::CTransparencyFlat(kBleedOpacity));
    for (const CRect& band : bands)
        rc.Rectangle(band);
    rc.PopBrush();
    rc.PopPen();

    rc.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dash, 2, kBleedOutline));
    rc.PushBrush(VorelGDI::CSurfaceBrush());
    rc.Rectangle(outer);
    rc.Rectangle(pages);
    rc.PopBrush();
    // The page edges carried across the ring.
    const POINT lines[][2] = {
        {{outer.left, pages.top}, {outer.right, pages.top}},
        {{outer.left, pages.bottom}, {outer.right, pages.bottom}},
        {{pages.left, outer.top}, {pages.left, outer.bottom}},
        {{pages.right, outer.top}, {pages.right, outer.bottom}},
    };
    for (const auto& line : lines)
        rc.Polyline(line, 2);
    rc.PopPen();
}

void TileSingle::LeaveSpread()
{
    // Has to run while the old spread is still current, since ShiftPasteboardObjects measures its
    // moves from this rectangle.
    m_LeftPagesRect = GetCurrentPagesRect();
}

void TileSingle::EnterSpread()
{
    TileModel::EnterSpread();
    ShiftPasteboardObjects();
}

// Keeps objects right of or below the pages at their distance when the page size changes. If the
// pages grow from 1000 by 800 to 1200 by 900, an object at left 1050, top 850 moves by 200 and
// 100; objects left of or above the pages stay put.
void TileSingle::ShiftPasteboardObjects()
{
    DornelDoc* document = GetDocument();
    Spread* pasteboard = document ? document->GetSpecialSpread(0) : nullptr;
    Spread* spread = GetCurrentSpread();
    if (!pasteboard || !spread || pasteboard == spread)
        return;
    const CRect now = spread->GetPagesRect();
    const CRect old = m_LeftPagesRect;
    if (now == old)
        return;
    for (DrawObject* object : GetPasteboardObjects()) {
        const CRect box = GetPaperBox(object);
        int dx = 0;
        int dy = 0;
        // A zero width means no earlier pages to measure from. Objects lying over the page are
        // then moved clear of it: with now.right 1200 and box.left 300, dx is 1900 and the object
        // starts at 2200.
        if (old.Width() == 0) {
            if (box.left >= now.left && box.left <= now.right && box.bottom >= now.top && box.top <= now.bottom)
                dx = now.right - box.left + kFirstEntryShift;
        } else {
            if (box.left >= old.right && box.bottom >= old.top)
                dx = now.right - old.right;
            if (box.top >= old.bottom && box.right >= old.left)
                dy = now.bottom - old.bottom;
        }
        MoveObject(object, dx, dy);
    }
    // Makes a repeated call for the same spread return early instead of moving the objects again.
    m_LeftPagesRect = now;
}

// True only when a single page covers the whole clip box. Two pages that cover it together still
// give false, which merely costs a background fill; a wrong true would leave parts of the
// pasteboard unpainted.
bool TileSingle::PaperCoversClip(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    // The pages are drawn only over an empty back spread (see Draw).
    Spread* back = document ? document->GetSpecialSpread(1) : nullptr;
    if (!document || !document->IsContentReady() || (back && !back->IsEmpty()) || !IsCurrentIndexValid())
        return false;
    Spread* spread = GetSpread(GetCurrentIndex());
    const CRect clip = rc.GetDeviceClipBox();
    if (!spread || clip.IsRectEmpty())
        return false;
    // The order matters: the spread's transform leads to the view's paper, and the view transform
    // from there to device pixels, where the clip box is measured.
    V2DLtGeneral toDevice = GetEngine()->GetSpreadTransform(spread);
    toDevice += rc.GetViewTransform();
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        const Page* page = spread->GetPage(i);
        if (!page)
            continue;
        CRect paper = page->GetRect();
        toDevice.ApplyTo(static_cast<RECT&>(paper));
        paper.NormalizeRect();
        // A pixel kept back for the rounding of the paper's edges.
        paper.DeflateRect(1, 1);
        if (clip.left >= paper.left && clip.top >= paper.top && clip.right <= paper.right &&
            clip.bottom <= paper.bottom)
            return true;
    }
    return false;
}

bool TileSingle::DrawBackground(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    // The pasteboard's gradient, worked out pixel by pixel, would be
    // covered at once.
    if (!PaperCoversClip(rc, document))
        GetEngine()->FillPasteboard(rc, document);
    return true;
}
