/*
 * Places new text, either free-standing or along the outline of an existing object. Hovering looks
 * for an outline under the pointer and keeps the answer in the drag state, which the cursor and
 * status text read. A drag runs through a PlacementRectGesture that shows the size, and PlaceText
 * then creates the object inside a view update and selects it. Hit tests replay recorded walks
 * over the spread and the pasteboard, which are dropped on any update notice and on deactivation.
 */
#include "tools/place/ArtTextTool.h"

#include <QCursor>

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextAccept.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/pathtext/PathTextPathCreator.h"
#include "model/text/StoryAttsFormatter.h"
#include "model/visitors/hittest/HitTestPointVisitor.h"
#include "model/visitors/hittest/PointHitIndex.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "settings/Snapper.h"
#include "tools/gestures/PlacementRectGesture.h"

IMPLEMENT_DYNCREATE(ArtTextTool, RectTool)

namespace {
constexpr UINT kToolName = 1940;
constexpr UINT kPlacedAt = 2887;
constexpr UINT kOverOutlineText = 2981;
constexpr UINT kIdleText = 2989;
constexpr UINT kSnapKinds = 7423;
constexpr UINT kSnapMode = 3;
constexpr LONG kHintSpreadRect = 10;
constexpr int kHitPixels = 2;
// The objects under the pointer are those hit exactly.
constexpr int kHitTolerance = 0;
// Each 0 puts a separator between groups of controls.
constexpr UINT kToolbar[] = {35112, 35108, 35111, 0,     34224, 34259, 34307, 0,     34222, 34219, 34223,
                             34221, 0,     34289, 0,     34539, 34540, 0,     34509, 34516, 34532, 0,
                             34275};
} // namespace

ArtTextTool::ArtTextTool()
    : m_pSpreadIndex(std::make_unique<PointHitIndex>()), m_pPasteboardIndex(std::make_unique<PointHitIndex>())
{
}

ArtTextTool::~ArtTextTool() = default;

bool ArtTextTool::IsTextFeedbackOn() const
{
    // Start, move and end of a drag ask this same question to choose between the tool's own
    // gesture and RectTool's handling.
    const int state = GetDragState();
    return state == kRectDrag || state > 8;
}

// ---- The outline under the pointer ----

void ArtTextTool::HitTestObjects(Selection& found, const CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!engine || !document)
        return;
    // A logo's own editing mode hit-tests its own way.
    if (engine->GetTileMode() == TileEngine::ModeLogo) {
        // Here the engine fills the selection itself, and neither recorded walk is used.
        engine->HitTest(found, paper, false, 0, 0);
        return;
    }
    Spread* spread = engine->GetSpreadAtPoint(paper);
    if (!spread)
        return;
    Spread* pasteboard = document->GetSpecialSpread(0);
    // When the pointer is over the pasteboard itself, the spread index already covers it, and a
    // second replay would test its objects twice.
    if (pasteboard == spread)
        pasteboard = nullptr;
    // The walk is recorded again just when the spread or tolerance no longer fits, so moving the
    // pointer over one spread replays the recording and doesn't walk the model each time.
    if (!m_pSpreadIndex->IsCurrent(spread, kHitTolerance))
        m_pSpreadIndex->Build(*spread, document, kHitTolerance);
    if (pasteboard && !m_pPasteboardIndex->IsCurrent(pasteboard, kHitTolerance))
        m_pPasteboardIndex->Build(*pasteboard, document, kHitTolerance);
    CPoint onSpread = paper;
    engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(onSpread));
    // Filled insides are left out first; only when nothing is hit so do
    // they count.
    for (const bool ignoreUnfilled : {true, false}) {
        HitTestPointVisitor visitor(&found, onSpread.x, onSpread.y, false, kHitTolerance, false, ignoreUnfilled,
                                    nullptr);
        m_pSpreadIndex->Replay(visitor);
        if (pasteboard) {
            // The visitor was made with the point in the spread's coordinates, but the pasteboard
            // is tested in paper coordinates, so the point is switched before the second replay.
            visitor.SetPoint(paper.x, paper.y);
            m_pPasteboardIndex->Replay(visitor);
        }
        // The first pass that hits something ends the search, so results of the two passes are
        // never mixed. This relies on the caller passing in an empty selection.
        if (!found.IsEmpty())
            return;
    }
}

DrawObject* ArtTextTool::FindPathOutline(const CPoint& paper, int* curveIndex)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine)
        return nullptr;
    // Two screen pixels are turned into paper units, so the reach of the pointer looks the same at
    // any zoom. The signs are dropped and the smaller axis wins: (30, -28) would give 28.
    const CSize tolerance = view->PixelsToPaper(CSize(kHitPixels, kHitPixels));
    const double within = std::min(std::abs(tolerance.cx), std::abs(tolerance.cy));
    Selection found(view->GetDornelDoc());
    HitTestObjects(found, paper);
    // The first object in the selection's order that accepts path text and has a curve within
    // reach is the answer; later ones aren't looked at.
    for (int i = 0; i < found.GetCount(); ++i) {
        DrawObject* object = found.GetAt(i);
        PathTextAccept accept;
        object->Accept(&accept);
        if (!accept.accepted)
            continue;
        V2DPolyCurve curves;
        PathTextPathCreator creator(&curves);
        object->Accept(&creator);
        auto* spread = dynamic_cast<Spread*>(object->GetSpread());
        // Started afresh from the paper point for each object, because hits may lie on different
        // spreads, each with its own transform. An object without a spread is tested in paper
        // coordinates.
        CPoint onSpread = paper;
        if (spread)
            engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(onSpread));
        for (int c = 0; c < curves.GetCount(); ++c) {
            V2DCurve::HitInfo hit;
            if (curves.GetCurve(c).HitTest(onSpread, within, hit)) {
                // The caller's index is written on a hit alone, so it keeps its old value when
                // null is returned.
                if (curveIndex)
                    *curveIndex = c;
                return object;
            }
        }
    }
    return nullptr;
}

void ArtTextTool::TrackPathOutline(int x, int y, UINT)
{
    // Both outcomes set the state, so leaving an outline brings the idle cursor and text back.
    SetDragState(FindPathOutline(ToPaper(CPoint(x, y))) ? kOverPathOutline : kIdle);
}

// ---- Input ----

void ArtTextTool::SnapPoint(CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // During a drag the spread under the press point decides, so dragging across to another spread
    // doesn't change what the point snaps to. With no spread there the point stays as it is.
    Spread* spread = engine ? engine->GetSpreadAtPoint(IsDragging() ? GetPressPaperPoint() : paper) : nullptr;
    if (spread)
        Snapper::SnapPoint(*view, spread, paper, kSnapKinds, kSnapMode, false);
}

void ArtTextTool::OnHover(UINT flags, const CPoint& client)
{
    TrackPathOutline(client.x, client.y, flags);
}

void ArtTextTool::OnPress(UINT flags, const CPoint& client)
{
    // A right press is dropped here and starts no placement.
    if (GetDragState() == kRightPress)
        return;
    if (RefusePressOnHiddenOrLockedLayer(flags, client))
        return;
    RectTool::OnPress(flags, client);
}

void ArtTextTool::OnDragStart(UINT flags)
{
    if (!IsTextFeedbackOn()) {
        RectTool::OnDragStart(flags);
        return;
    }
    m_pGesture = std::make_unique<PlacementRectGesture>(*this);
    m_pGesture->Start(flags);
}

void ArtTextTool::OnDragMove(UINT flags)
{
    if (!IsTextFeedbackOn())
        RectTool::OnDragMove(flags);
    // The preview is drawn again by every step itself.
}

void ArtTextTool::OnDragEnd(UINT flags)
{
    if (!IsTextFeedbackOn()) {
        RectTool::OnDragEnd(flags);
        return;
    }
    // The gesture is moved out of the member before it finishes, so m_pGesture is already null if
    // Finish leads back into this tool, and a CancelDrag from there finds nothing to cancel. It is
    // destroyed at the end of this statement.
    if (std::unique_ptr<PlacementRectGesture> gesture = std::move(m_pGesture))
        gesture->Finish(flags);
}

void ArtTextTool::CancelDrag()
{
    RectTool::CancelDrag();
    // The same hand-over as in OnDragEnd: the member is empty before the gesture is told to
    // cancel. Without a running gesture nothing further happens.
    if (std::unique_ptr<PlacementRectGesture> gesture = std::move(m_pGesture))
        gesture->Cancel();
}

void ArtTextTool::PlaceText(UINT)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The spread where the drag began receives the text, wherever the drag ended.
    Spread* spread = engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
    if (!spread)
        return;
    CRect rect = GetDragRectOnSpread(true);
    // No return may be added before EndViewUpdate, or the view would be left inside an open
    // update. A null from CreateText still passes through it.
    BeginViewUpdate();
    if (DrawObject* made = CreateText(spread, rect)) {
        view->SelectObject(made, true);
        view->ActivateCurrentTool(true, true);
    }
    EndViewUpdate();
}

DrawObject* ArtTextTool::CreateText(Spread* spread, const CRect& rect)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    Layer* layer = view && spread ? view->GetPrimaryLayer(spread) : nullptr;
    // Nothing has been allocated yet, so giving up here leaves the document unchanged.
    if (!document || !engine || !layer)
        return nullptr;
    const Story::ComposeTarget::Type target =
        document->GetDocumentMode() == 1 ? Story::ComposeTarget::Screen : Story::ComposeTarget::Print;
    // A click gives an empty rectangle and no height to use, so the text then keeps the size from
    // its default attributes.
    const bool sized = !IsDragRectEmpty();
    // The outline is searched for again at the drag's start and not taken from the hover state,
    // which the drag has since replaced.
    if (DrawObject* outline = FindPathOutline(GetDragStart())) {
        CPoint at = GetDragStart();
        // The start point is brought into the outline's own spread, the same coordinates
        // FindPathOutline tested it in.
        if (auto* own = dynamic_cast<Spread*>(outline->GetSpread()))
            engine->GetInverseSpreadTransform(own).ApplyTo(static_cast<POINT&>(at));
        auto* text = new PathTextObject(outline, &at);
        text->SetComposeTarget(target);
        text->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
        // Set after the default attributes, so that the dragged height has the last word on the
        // size.
        if (sized)
            text->SetTextSize(rect.Height());
        // Ctrl keeps the outline's own object.
        const bool keep = GetAsyncKeyState(VK_CONTROL) < 0;
        // The insertion and the deletion share one transaction. The text goes in first, while the
        // outline it was made from is still in the document.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(text, layer, false)));
        if (!keep) {
            // A separate selection holding just the outline is what the delete command works on,
            // so the user's own selection isn't its target.
            Selection source(document, outline);
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &source);
        }
        return text;
    }
    auto* text = new ArtTextObject;
    // A click's rectangle is the press point: the text stands on it.
    text->FitToRect(rect, false);
    // The story is created before attributes and size are applied, as these describe its text.
    text->CreateStory(document->GetStoryRoot());
    text->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
    text->SetComposeTarget(target);
    if (sized)
        text->SetTextSize(rect.Height());
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(text, layer, false)));
    return text;
}

void ArtTextTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // Outside a rectangle drag there is no preview, and RectTool handles the call alone.
    if (!IsDragging() || GetDragState() != kRectDrag) {
        RectTool::DrawTransients(surface, invalidate);
        return;
    }
    const CRect rect = GetDragRect(true);
    // This method serves two purposes: with invalidate set it tells the views which area to
    // repaint, otherwise it draws the preview. RectTool gets its turn after either.
    if (invalidate) {
        DornelView* view = GetDornelView();
        DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
        if (document) {
            // The letter can reach beyond the dragged rectangle, for instance when the drag is
            // tall and narrow, so the gesture's own bounds are used where there is one.
            CRect area = m_pGesture ? m_pGesture->GetFeedbackBounds(rect) : rect;
            const CSize pixel = view->PixelsToPaper(CSize(2, 2));
            // Two pixels more on each side cover the outline's line and rounding, which could
            // otherwise leave traces behind.
            area.InflateRect(std::abs(pixel.cx), std::abs(pixel.cy));
            ViewAreaHint hint(nullptr, area);
            document->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
        }
    } else if (m_pGesture) {
        m_pGesture->DrawFeedback(surface);
    }
    RectTool::DrawTransients(surface, invalidate);
}

// ---- Cursor, status and toolbar ----

bool ArtTextTool::GetCursor(QCursor& cursor)
{
    UINT id = kCursorIdle;
    // Tested by priority: panning comes first, then an outline under the pointer, and any other
    // drag after that.
    const int state = GetDragState();
    if (state == kPan)
        id = kCursorPan;
    else if (state == kOverPathOutline)
        id = kCursorOverOutline;
    else if (IsDragging())
        id = kCursorDragging;
    cursor = CXTPCursorManager::LoadCursorW(id);
    return true;
}

bool ArtTextTool::GetStatusText(CString& text)
{
    CString name;
    // The tool's name is itself a format string; its argument is filled with an empty string
    // before the name goes into the status text.
    name.Format(LoadResString(kToolName), CString());
    if (IsDragging() && GetDragState() == kRectDrag) {
        const CRect rect = GetDragRectOnSpread(true);
        // The height is shown because CreateText takes the text size from it; the width plays no
        // part there.
        text.Format(LoadResString(kPlacedAt), name, StoryAttsFormatter::FormatLength(rect.Height(), VCUnit::Points));
        return true;
    }
    text.Format(LoadResString(GetDragState() == kOverPathOutline ? kOverOutlineText : kIdleText), name);
    return true;
}

void ArtTextTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}

// ---- The recorded walks ----

void ArtTextTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    // What a hint tells of (a layer shown or locked among it) may change
    // the walks without moving anything.
    m_pSpreadIndex->Clear();
    m_pPasteboardIndex->Clear();
    RectTool::OnUpdate(sender, hint, hintObject);
}

void ArtTextTool::Deactivate()
{
    // The recordings describe the document as it was while the tool was active, so they are
    // dropped here and built anew on the next hit test.
    m_pSpreadIndex->Clear();
    m_pPasteboardIndex->Clear();
    RectTool::Deactivate();
}
