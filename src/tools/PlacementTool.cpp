/*
 * Sizes a prepared object along with the drag and hands it to the document as a command at the
 * end. The drag start fits the object to its default rectangle and takes a snapshot; each move
 * restores that snapshot and maps the object onto the current drag rectangle. In a solid drag the
 * object is linked into a layer meanwhile, otherwise only an outline is drawn. The tool owns the
 * current object and the queued ones until InsertPlacedObject gives the current one to the
 * command, so paths that delete it unlink it from its layer first.
 */
#include "tools/PlacementTool.h"

#include <QCursor>

#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/settings/ObjectPosition.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/mfc/IdleUntilPointerMoves.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "settings/Snapper.h"

IMPLEMENT_DYNCREATE(PlacementTool, RectTool)

namespace {
constexpr UINT kPlacementName = 2988;
constexpr UINT kStatusIdle = 2989;
constexpr UINT kStatusProportional = 2990;
constexpr UINT kStatusSquare = 2987;
constexpr UINT kPanCursor = 15217;
constexpr UINT kPlacementCursor = 15154;
constexpr UINT kSnapKinds = 7423;
constexpr UINT kSnapMode = 3;
constexpr LONG kHintObjectChanged = 8;
constexpr LONG kHintSpreadRect = 10;
constexpr LONG kHintObjectsReshaped = 17;
// RGB(0, 0, 255) as the graphics layer stores colours.
constexpr DWORD kOutlineColour = 0xFF0000;

// Halves away from zero, as the page-fitting of the default size rounds.
int RoundedRatio(long long value, long long numerator, long long denominator)
{
    // The product is formed in double, so large paper sizes do not overflow an int. The
    // denominator must not be zero; GetDefaultSize tests its divisor before each call.
    return int(std::llround(double(value) * double(numerator) / double(denominator)));
}

// The least width and height an object is placed at: a frame needs room
// for its insets, anything else one unit.
CSize MinimumPlacementSize(const DrawObject* object)
{
    if (auto* frame = dynamic_cast<const Frame*>(object))
        return CSize(1, frame->GetMinimumHeight());
    return CSize(1, 1);
}

} // namespace

PlacementTool::PlacementTool() = default;

PlacementTool::~PlacementTool()
{
    ForgetSnapshot();
    delete m_pPlacementObject;
    for (DrawObject* object : m_pending)
        delete object;
}

// ---- The objects to place ----

void PlacementTool::SetPlacementObject(DrawObject* object)
{
    // Setting the same object again must stop here, or the delete below would free the object that
    // is then kept.
    if (object == m_pPlacementObject)
        return;
    ForgetSnapshot();
    delete m_pPlacementObject;
    m_pPlacementObject = object;
}

void PlacementTool::AddPlacementObject(DrawObject* object)
{
    if (!object)
        return;
    // The first object fills the current slot and later ones wait in the order they were added;
    // InsertPlacedObject moves them up one by one.
    if (m_pPlacementObject)
        m_pending.push_back(object);
    else
        m_pPlacementObject = object;
}

void PlacementTool::GetPlacementName(CString& name)
{
    name = LoadResString(kPlacementName);
}

void PlacementTool::ForgetSnapshot()
{
    m_pSnapshot.reset();
}

void PlacementTool::Deactivate()
{
    RectTool::Deactivate();
    ForgetSnapshot();
    // A solid drag may have left the object linked into a layer, so it is taken out before it is
    // deleted. The pointer and the queue are then cleared, so the destructor does not delete the
    // same objects again.
    if (m_pPlacementObject && m_pPlacementObject->GetParent())
        m_pPlacementObject->Unlink();
    delete m_pPlacementObject;
    m_pPlacementObject = nullptr;
    for (DrawObject* object : m_pending)
        delete object;
    m_pending.clear();
}

// ---- Spreads and layers ----

Spread* PlacementTool::GetSpreadAtDragStart() const
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The drag start decides the spread, not the present pointer, so a drag that runs over the
    // edge of a spread still belongs to the one it began on.
    return engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
}

Layer* PlacementTool::GetPrimaryLayer(Spread* spread) const
{
    DornelView* view = GetDornelView();
    return view && spread ? view->GetPrimaryLayer(spread) : nullptr;
}

void PlacementTool::MakeSpreadCurrent(Spread* spread) const
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine || !spread)
        return;
    // The engine selects spreads by index, so the pointer is looked up first. A spread that is not
    // in the list leaves the current one as it was.
    for (int i = 0; i < engine->GetSpreadCount(); ++i)
        if (engine->GetSpread(i) == spread) {
            engine->SetCurrentSpread(i);
            return;
        }
}

// ---- Sizes ----

void PlacementTool::GetDefaultSize(CSize& size)
{
    // Width is fitted first, then height on the result, and nothing is ever enlarged. On a page of
    // 600 by 800, a natural size of 900 by 2400 becomes 600 by 1600 and then 300 by 800. With no
    // spread, no pages or an empty page the natural size stands.
    size = m_pPlacementObject ? m_pPlacementObject->GetNaturalSize() : CSize();
    Spread* spread = GetSpreadAtDragStart();
    if (!spread || spread->GetPageCount() == 0)
        return;
    const CRect page = spread->GetPageRect(0);
    if (page.IsRectEmpty())
        return;
    if (page.Width() < size.cx && size.cx > 0) {
        size.cy = RoundedRatio(size.cy, page.Width(), size.cx);
        size.cx = page.Width();
    }
    if (page.Height() < size.cy && size.cy > 0) {
        size.cx = RoundedRatio(size.cx, page.Height(), size.cy);
        size.cy = page.Height();
    }
}

CRect PlacementTool::GetDefaultRect()
{
    CSize size;
    GetDefaultSize(size);
    // Not normalised, so left and top stay at the drag start even when the pointer has moved up or
    // to the left. The rectangle is therefore the same throughout a drag, which PlaceInRectangle
    // relies on.
    const CRect start = GetDragRectOnSpread(false);
    return CRect(start.left, start.top, start.left + size.cx, start.top + size.cy);
}

void PlacementTool::ApplyMinimumSize(CRect& rect) const
{
    // The unnormalised drag only tells the direction. A side that is too short ends one unit above
    // the least: with a least width of 1, a rectangle from 100 to 100 drawn rightwards becomes 100
    // to 102, and drawn leftwards 98 to 100.
    const CSize least = MinimumPlacementSize(m_pPlacementObject);
    const CRect drag = GetDragRectOnSpread(false);
    // The side away from the drag start moves.
    if (rect.Width() < least.cx) {
        if (drag.left <= drag.right)
            rect.right = rect.left + least.cx + 1;
        else
            rect.left = rect.right - least.cx - 1;
    }
    if (rect.Height() < least.cy) {
        if (drag.top <= drag.bottom)
            rect.bottom = rect.top + least.cy + 1;
        else
            rect.top = rect.bottom - least.cy - 1;
    }
}

CRect PlacementTool::GetPlacementRect()
{
    CRect rect = GetDragRectOnSpread(true);
    if (!IsDragRectEmpty() && !PlacesAtPress()) {
        ApplyMinimumSize(rect);
    } else {
        // A click: the point is the top-left corner.
        CSize size;
        GetDefaultSize(size);
        rect = GetDragRectOnSpread(false);
        rect.right = rect.left + size.cx;
        rect.bottom = rect.top + size.cy;
    }
    return rect;
}

void PlacementTool::PlaceInRectangle(const CRect& target)
{
    if (!m_pPlacementObject)
        return;
    // Every step starts again from the shape saved at the drag start; otherwise each move would
    // stretch the result of the one before. When the pointer is back at the start the drag is
    // empty, and the object stays at this restored default size.
    if (m_pSnapshot)
        m_pSnapshot->Restore(true);
    if (!IsDragRectEmpty()) {
        // The object as it was sized at the drag start, and the target
        // inset alike: whatever room the kind leaves for its line inside
        // the default rectangle, it leaves inside the target.
        const CRect fitted = GetDefaultRect();
        // The path's bounds are brought into spread coordinates by the object's own transform, to
        // be comparable with the fitted rectangle. If that runs from 100 to 300 and the path from
        // 102 to 298, a target of 100 to 500 gives the path 102 to 498.
        CRect from(m_pPlacementObject->GetPathBBox(true));
        m_pPlacementObject->GetLocalTransform().ApplyTo(static_cast<RECT&>(from));
        from.NormalizeRect();
        CRect to = target;
        ApplyMinimumSize(to);
        to.left += from.left - fitted.left;
        to.top += from.top - fitted.top;
        to.right -= fitted.right - from.right;
        to.bottom -= fitted.bottom - from.bottom;
        // The line keeps the width it was given: drawn out solid or as an
        // outline, the object comes out the same.
        std::unique_ptr<VorelGDI::CLineStyle> line;
        if (const VorelGDI::CLineStyle* style = m_pPlacementObject->GetLineStyle())
            line.reset(style->Clone());
        // The map of the from-rectangle onto the to-rectangle.
        m_pPlacementObject->ApplyTransform(V2DLtGeneral(to, from), 0);
        if (line)
            m_pPlacementObject->SetLineStyle(line.get());
    }
    if (m_pPlacementObject->GetParent() && IsSolidDrag()) {
        m_pPlacementObject->RecalcWrapOutline();
        if (DornelView* view = GetDornelView(); view && view->GetDornelDoc()) {
            Selection placed(view->GetDornelDoc(), m_pPlacementObject);
            view->GetDornelDoc()->UpdateAllViews(nullptr, kHintObjectsReshaped, &placed);
        }
        IdleUntilPointerMoves();
    }
}

// ---- Input ----

void PlacementTool::OnHover(UINT, const CPoint& client)
{
    // The snap update replaces the target the marker is drawn from, so the transients are drawn
    // both before and after the change.
    DrawTransientsNow();
    CPoint paper = ToPaper(client);
    SnapPoint(paper);
    UpdateObjectSnap(paper);
    DrawTransientsNow();
}

void PlacementTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == kRightPress)
        return;
    if (RefusePressOnHiddenOrLockedLayer(flags, client))
        return;
    RectTool::OnPress(flags, client);
}

void PlacementTool::SnapPoint(CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine)
        return;
    // During a drag the spread stays the one at the drag start; while hovering it is the one under
    // the point. Over no spread the point is left unsnapped.
    Spread* spread = engine->GetSpreadAtPoint(IsDragging() ? GetDragStart() : paper);
    if (spread)
        Snapper::SnapPoint(*view, spread, paper, kSnapKinds, kSnapMode, false);
}

void PlacementTool::SnapMovePoint(CPoint& paper)
{
    SnapPoint(paper);
    DornelView* view = GetDornelView();
    if (!view || !m_pPlacementObject)
        return;
    // A picture-like object keeps its proportions unless Shift is held;
    // anything else becomes a square with Shift.
    CSize ratio;
    // The constraint runs after the snap, so proportions win over the snapped position. An object
    // that reports a ratio with a zero side is treated like one without a preference: free, or
    // square with Shift.
    if (m_pPlacementObject->PrefersProportionalResize(ratio) && ratio.cx > 0 && ratio.cy > 0) {
        if (!view->IsShiftDown())
            Snapper::ConstrainToRatio(ratio.cx, ratio.cy, GetDragStart(), paper);
    } else if (view->IsShiftDown()) {
        Snapper::ConstrainToRatio(1, 1, GetDragStart(), paper);
    }
}

void PlacementTool::OnDragStart(UINT flags)
{
    // Shift is read once, here; letting it go later in the drag does not call off the repeat.
    m_bRepeat = AllowsRepeatPlacement() && (flags & ViewInput::MK_SHIFT) != 0;
    if (GetDragState() == kRectDrag && m_pPlacementObject) {
        const bool solid = IsSolidDrag();
        if (solid) {
            Spread* spread = GetSpreadAtDragStart();
            if (Layer* layer = GetPrimaryLayer(spread)) {
                // Linking the object for the drag is temporary: InsertPlacedObject unlinks it
                // before the command, and a cancelled drag unlinks it too.
                layer->AddObject(m_pPlacementObject, true);
                MakeSpreadCurrent(spread);
            }
        }
        // The snapshot comes last, so it holds the default size and whatever OnPlacementBegun
        // changed. A change made after it would be lost at the next restore.
        m_pPlacementObject->FitToRect(GetDefaultRect(), solid);
        OnPlacementBegun();
        m_pPlacementObject->RecalcWrapOutline();
        m_pSnapshot.reset(m_pPlacementObject->CreatePosition(1));
    }
    RectTool::OnDragStart(flags);
}

void PlacementTool::OnDragMove(UINT flags)
{
    if (GetDragState() != kRectDrag) {
        RectTool::OnDragMove(flags);
        return;
    }
    // An object placed at the press keeps its default size through the whole drag. For the others,
    // guides that refer to the object itself are dropped, as it must not align with itself.
    if (m_pPlacementObject && !PlacesAtPress()) {
        PlaceInRectangle(GetDragRectOnSpread(true));
        RemoveGuidesForObject(m_pPlacementObject);
    }
    UpdateObjectSnap(GetDragPoint());
}

void PlacementTool::OnDragEnd(UINT flags)
{
    if (GetDragState() != kRectDrag || !m_pPlacementObject) {
        RectTool::OnDragEnd(flags);
        return;
    }
    Spread* spread = GetSpreadAtDragStart();
    Layer* layer = GetPrimaryLayer(spread);
    // Over no spread nothing is placed; the object waits for the next try.
    if (!spread || !layer) {
        if (m_pPlacementObject->GetParent())
            m_pPlacementObject->Unlink();
        ForgetSnapshot();
        return;
    }
    MakeSpreadCurrent(spread);
    const CRect rect = GetPlacementRect();
    // A solid drag repeats the step from the snapshot, so the object ends as it was last shown.
    // The other cases, an outline drag among them, fit the object straight to the final rectangle,
    // linking it first so that BeforeInsert finds it in its layer.
    if (IsSolidDrag() && m_pPlacementObject->GetParent() && !PlacesAtPress()) {
        PlaceInRectangle(rect);
    } else {
        if (!m_pPlacementObject->GetParent())
            layer->AddObject(m_pPlacementObject, false);
        m_pPlacementObject->FitToRect(rect, true);
        m_pPlacementObject->RecalcWrapOutline();
    }
    BeforeInsert(*m_pPlacementObject, rect);
    InsertPlacedObject(spread, layer);
}

void PlacementTool::InsertPlacedObject(Spread*, Layer* layer)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    DrawObject* placed = m_pPlacementObject;
    ForgetSnapshot();
    if (document && document->GetHtmlIds()) {
        HtmlIdAllocator& names = *document->GetHtmlIds();
        names.ReassignId(placed);
        names.RecordExportName(placed);
    }
    // The link made for sizing is undone, because the command does the insertion itself.
    placed->Unlink();
    // From here the command owns the object.
    m_pPlacementObject = nullptr;
    CmdTransaction transaction(document, CString());
    // Drawn wholly on a form, the object is the form's: the insertion moves
    // it where it lies, in the same step.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(placed, layer, true)));
    // The copy is taken from the inserted object and joins the end of the queue: with B and C
    // waiting, repeating A gives B, C and then the copy of A.
    if (m_bRepeat) {
        Selection original(document, placed);
        Selection copies(document);
        if (original.DuplicateInto(copies) && copies.GetCount() == 1) {
            DrawObject* copy = copies.GetAt(0);
            copy->ResetScale();
            m_pending.push_back(copy);
        }
    }
    if (!m_pending.empty()) {
        m_pPlacementObject = m_pending.front();
        m_pending.pop_front();
    }
    // The view's own tool comes back first: what follows may open windows.
    if (!m_pPlacementObject && view)
        view->ActivateCurrentTool(true, true);
    // The placement object is tested again after this hook, since the hook may set a new one; the
    // placed object is selected only when nothing is left to place.
    AfterInsert(*placed);
    if (!m_pPlacementObject && view)
        view->SelectObject(placed, true);
}

void PlacementTool::CancelDrag()
{
    RectTool::CancelDrag();
    DrawObject* object = m_pPlacementObject;
    if (!object)
        return;
    // The views are told while the object still exists and is linked; only then is it unlinked and
    // deleted.
    if (DornelView* view = GetDornelView(); view && view->GetDornelDoc())
        view->GetDornelDoc()->UpdateAllViews(nullptr, kHintObjectChanged, object);
    ForgetSnapshot();
    if (object->GetParent())
        object->Unlink();
    delete object;
    m_pPlacementObject = nullptr;
}

// ---- Drawing ----

void PlacementTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    if (GetDragState() == kRectDrag && IsDragging()) {
        if (!m_pPlacementObject) {
            DrawSnapMarker(surface, invalidate);
            DrawAlignmentGuides(surface, invalidate);
            DrawDragRectangle(surface, invalidate);
            return;
        }
        DornelView* view = GetDornelView();
        DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
        TileEngine* engine = view ? view->GetTileEngine() : nullptr;
        Spread* spread = GetSpreadAtDragStart();
        // The invalidating pass only marks areas: the object's in a solid drag, else the drag
        // rectangle on its spread. The other pass draws.
        if (invalidate) {
            if (document) {
                if (IsSolidDrag()) {
                    document->UpdateAllViews(nullptr, kHintObjectChanged, m_pPlacementObject);
                } else {
                    ViewAreaHint hint(spread, GetDragRectOnSpread(true));
                    document->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
                }
            }
            // The band can lie outside the object's own area.
            DrawDragRectangle(surface, true);
        } else if (engine && spread) {
            // Each transform and pen pushed here must be popped on every path, or later drawing on
            // this surface would be displaced. Render gets the object's local transform on top of
            // the spread's.
            surface.PushWorldTransform(engine->GetSpreadTransform(spread));
            bool outlined = true;
            if (IsSolidDrag()) {
                surface.PushWorldTransform(m_pPlacementObject->GetLocalTransform());
                m_pPlacementObject->Render(surface);
                surface.PopWorldTransform();
            } else {
                // The outline takes the object's own transform itself.
                surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dot, 1, kOutlineColour));
                outlined = m_pPlacementObject->DrawFeedbackOutline(surface);
                surface.PopPen();
            }
            surface.PopWorldTransform();
            // The band accompanies a solid object, and stands in for the outline when the object
            // reports that it drew none.
            if (IsSolidDrag() || !outlined)
                DrawDragRectangle(surface, false);
        }
    }
    DrawSnapMarker(surface, invalidate);
    DrawAlignmentGuides(surface, invalidate);
}

void PlacementTool::UpdateObjectSnap(const CPoint& paper)
{
    DornelView* view = GetDornelView();
    // The object being placed is passed as the exclusion in place of the view's selection, so the
    // pointer does not snap to the very object it is sizing.
    Selection placed(view ? view->GetDornelDoc() : nullptr);
    if (m_pPlacementObject)
        placed.AddObject(m_pPlacementObject);
    UpdateObjectSnapExcluding(paper, &placed);
}

// ---- Cursor and status ----

bool PlacementTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(GetDragState() == kPan ? kPanCursor : kPlacementCursor);
    return true;
}

bool PlacementTool::GetStatusText(CString& text)
{
    CString name;
    if (m_pPlacementObject)
        name = m_pPlacementObject->GetDescription();
    else
        GetPlacementName(name);
    if (!IsDragging() || GetDragState() != kRectDrag) {
        text.Format(LoadResString(kStatusIdle), name);
        return true;
    }
    CSize ratio;
    // The choice of text follows the object's preference alone, whether or not Shift is held at
    // the moment.
    const bool proportional = m_pPlacementObject && m_pPlacementObject->PrefersProportionalResize(ratio);
    text.Format(LoadResString(proportional ? kStatusProportional : kStatusSquare), name, GetDragRectText());
    return true;
}
