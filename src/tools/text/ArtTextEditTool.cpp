/*
 * Turns clicks, drags and caret moves on an artistic text object into work on its text selection.
 * Paper points go through the inverse of the object's transform and are tested against column 0,
 * and the hit moves the selection; caret points travel the other way, from the layout out to the
 * page. The flag m_bHandlesHidden links layout events to drawing: a changed or uncomposed layout
 * sets it, the next HitTestAt on an object with text clears it, and DrawTransients reads it.
 * Activate arms both the uncompose listener and the deletion of an empty object, which Deactivate
 * then carries out.
 */
#include "tools/text/ArtTextEditTool.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/TextHitTest.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CUncomposeEvent.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/KeyState.h"

IMPLEMENT_DYNCREATE(ArtTextEditTool, TextEditTool)

namespace {

constexpr LONG kHintTextSelection = 16;
constexpr LONG kHintObjectArea = 50;
constexpr UINT kPressWait = 250;
constexpr UINT kMessageButtonUp = 0x0202;

bool Held(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}


} // namespace

ArtTextEditTool::ArtTextEditTool() = default;

ArtTextEditTool::~ArtTextEditTool() = default;

// Looked up afresh on each call, so it follows the selection. It is null without a selection or
// when the single object is of another type, and callers have to test for that.
ArtTextObject* ArtTextEditTool::GetArtTextObject()
{
    Selection* selection = GetSelection();
    return selection ? dynamic_cast<ArtTextObject*>(selection->GetSingleObject()) : nullptr;
}

Story::CLayout* ArtTextEditTool::GetTextLayout()
{
    ArtTextObject* object = GetArtTextObject();
    return object ? object->GetLayout(0) : nullptr;
}

// The exact counterpart of the transform in GetCaretPoints. Without a tile engine the paper point
// comes back unchanged.
CPoint ArtTextEditTool::ToText(ArtTextObject* object, const CPoint& paper) const
{
    TileEngine* engine = GetTileEngine();
    CPoint point = paper;
    if (engine)
        engine->GetInverseObjectTransform(object, true).ApplyTo(static_cast<POINT&>(point));
    return point;
}

// Returns true when the point hit the text, even if the selection was left as it was. The mode is
// a Story::SelectMode value passed as an int. Nothing is selected while the object's spread is not
// shown.
bool ArtTextEditTool::HitTestAndSelect(ArtTextObject* object, const CPoint& paper, int mode, bool extending,
                                       bool multiRange, bool keepInside)
{
    TileEngine* engine = GetTileEngine();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!object || !engine || !selection || !engine->IsSpreadShown(dynamic_cast<Spread*>(object->GetSpread())))
        return false;
    Story::CColumn* column = object->GetColumn(0);
    if (!column)
        return false;
    TextHitTest hit(ToText(object, paper), extending, nullptr);
    hit.SetPlaceholderHits(!keepInside);
    hit.ForceVisitColumn(column);
    hit.VisitColumn(*column);
    if (!hit.HadHit())
        return false;
    // A hit inside a selection that is not empty keeps that selection, so a right press on
    // selected words does not collapse it to a caret. The call then ends before text editing is
    // switched on.
    if (keepInside) {
        const Story::CLogPos logical = hit.GetResult().GetLogPos();
        if (!selection->IsEmpty() && logical.GetStory() && selection->Contains(logical))
            return true;
    }
    // OnChangeCaret and AfterCaretChange read this flag. A plain click lands where the user is
    // already looking, so the view stays put; an extending drag may run out of sight, so there the
    // caret is still scrolled to. The flag has to be cleared straight after the selection has
    // moved.
    m_bSuppressCaretScroll = !extending;
    hit.ApplyToSelection(*selection, Story::SelectMode::Type(mode), multiRange);
    m_bSuppressCaretScroll = false;
    SetTextEditing(true);
    return true;
}

bool ArtTextEditTool::HitTestText(const CPoint& paper, bool multiRange)
{
    return HitTestAndSelect(GetArtTextObject(), paper, Story::SelectMode::Char, false, multiRange, true);
}

bool ArtTextEditTool::SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside)
{
    return HitTestAndSelect(GetArtTextObject(), paper, mode, extending, multiRange, keepInside);
}

// Without extend the anchor equals the point, which gives an empty rectangle and starts a new
// column selection. With it, the anchor is the start of the drag.
void ArtTextEditTool::ColumnSelect(const CPoint& paper, bool extend)
{
    ArtTextObject* object = GetArtTextObject();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!object || !selection || !object->GetColumn(0))
        return;
    const CPoint point = ToText(object, paper);
    const CPoint anchor = extend ? ToText(object, GetDragStart()) : point;
    CRect rect(anchor, point);
    // A drag may run up or to the left: from (50, 40) to (10, 20) the corners are swapped to give
    // left 10, top 20, right 50, bottom 40.
    rect.NormalizeRect();
    selection->SetLayout(GetTextLayout());
    selection->ColumnSelect(object->GetColumn(0), rect, false);
}

// Strict where HitTestAndSelect is lenient: only a point at distance 0 from the text counts, not
// the nearest position. On false, found and object are left untouched.
bool ArtTextEditTool::FindTextPositionAt(const CPoint& paper, Story::CLayPos& found, DrawObject*& object, bool)
{
    ArtTextObject* art = GetArtTextObject();
    if (!art || !art->GetColumn(0))
        return false;
    TextHitTest hit(ToText(art, paper), false, nullptr);
    hit.SetMaxColumnDistance(0);
    hit.VisitColumn(*art->GetColumn(0));
    if (!hit.HadHit() || hit.GetBestDistance() != 0)
        return false;
    found = hit.GetResult();
    object = art;
    return true;
}

// Returns true only when it has deleted the object. An object without a parent is left alone,
// since it is not in the document's tree.
bool ArtTextEditTool::DeleteIfEmpty()
{
    ArtTextObject* object = GetArtTextObject();
    // While an insertion is undone or redone the object belongs to that
    // step: deleting it too would free it twice.
    const IDornelDoc* document = object ? object->GetDocument() : nullptr;
    const VCCmdStack* stack = document ? document->GetCmdStack() : nullptr;
    if (m_bDeleting || !object || object->HasText() || !object->GetParent() || (stack && stack->IsReplaying()))
        return false;
    // Stops a nested call, such as one from Deactivate while the deletion is running, from
    // deleting the same object again.
    m_bDeleting = true;
    DeleteSelection();
    m_bDeleting = false;
    return true;
}

// A position belongs to this tool only if its layout is the very one of the selected object;
// another artistic text's layout gives null, and so does a position in the overflow.
DrawObject* ArtTextEditTool::GetObjectOfPosition(const Story::CLayPos& position)
{
    if (!position.HasPosition() || position.IsOverflow() || !dynamic_cast<ArtTextLayout*>(position.GetLayout()))
        return nullptr;
    ArtTextObject* object = GetArtTextObject();
    return object && object->GetLayout(0) == position.GetLayout() ? object : nullptr;
}

bool ArtTextEditTool::IsPositionShown(const Story::CLayPos& position)
{
    return position.HasPosition() && GetObjectOfPosition(position) != nullptr;
}

// The caret's column stays in a zoomed view, else the caret point.
bool ArtTextEditTool::CentreRectOnTarget(CRect& paper)
{
    // The base class runs first in either case; its answer counts only when KeepCaretColumnInRect
    // returns no value.
    const bool centred = TextEditTool::CentreRectOnTarget(paper);
    return KeepCaretColumnInRect(paper).value_or(centred);
}

// The base class answers first, and the steps below are the fallback when it finds no points.
bool ArtTextEditTool::GetCaretPoints(const Story::CLayPos& position, CPoint points[2])
{
    if (TextEditTool::GetCaretPoints(position, points))
        return true;
    DrawObject* object = GetObjectOfPosition(position);
    TileEngine* engine = GetTileEngine();
    if (!object || !engine)
        return false;
    // Only the left edge of the caret is used, and its two ends are transformed separately so that
    // the line leans with a rotated object. A caret with left 30, top 10, right 32, bottom 50
    // gives the ends (30, 10) and (30, 50) before the transform.
    const CRect caret = position.GetCaretRect();
    POINT top{caret.left, caret.top};
    POINT bottom{caret.left, caret.bottom};
    const V2DLtGeneral transform = engine->GetObjectTransform(object, true);
    transform.ApplyTo(top);
    transform.ApplyTo(bottom);
    points[0] = CPoint(top.x, top.y);
    points[1] = CPoint(bottom.x, bottom.y);
    return true;
}

// Ignores selections other than the view's own, and does nothing while the view counts a tool
// update in progress.
void ArtTextEditTool::OnChangeCaret(Story::CSelection* selection)
{
    DornelView* view = GetDornelView();
    ArtTextObject* object = GetArtTextObject();
    if (!view || !object || !object->GetColumn(0) || view->GetToolUpdateCount() > 0 ||
        selection != GetTextSelectionOfView())
        return;
    const Story::CLayPos caret = GetCaretLayPos(*selection);
    if (caret.HasPosition() && !m_bSuppressCaretScroll)
        ScrollCaretIntoView(caret);
    UpdateRulerSelection();
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
}

void ArtTextEditTool::AfterCaretChange()
{
    if (Story::CSelection* selection = GetTextSelectionOfView())
        if (const Story::CLayPos caret = GetCaretLayPos(*selection); caret.HasPosition() && !m_bSuppressCaretScroll)
            ScrollCaretIntoView(caret);
    UpdateRulerSelection();
}

// Stories other than the edited one are ignored, since the text engine reports changes for the
// whole document.
void ArtTextEditTool::OnChangeStory(Story::CStory* story, Story::CSelection*)
{
    Story::CLayout* layout = GetTextLayout();
    if (layout && story && layout->GetStory() == story)
        OnLayoutUncomposed(layout);
}

// The new layout may cover a different area, so the views are told to refresh the object. The
// handles stay hidden here; the next HitTestAt brings them back.
void ArtTextEditTool::OnComposed(Story::CColumn* column)
{
    TextEditTool::OnComposed(column);
    ArtTextObject* object = GetArtTextObject();
    DornelView* view = GetDornelView();
    if (!object || !view || column != object->GetColumn(0))
        return;
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintObjectArea, object);
    UpdateRulerSelection();
}

void ArtTextEditTool::OnLayoutUncomposed(Story::CLayout* layout)
{
    if (layout && layout == GetTextLayout())
        SetHandlesHidden(true);
}

void ArtTextEditTool::SetHandlesHidden(bool hidden)
{
    // Repeated calls cost nothing, which matters because HitTestAt makes one each time. The flag
    // changes between the two update calls, so the view sees both the old and the new state.
    if (m_bHandlesHidden == hidden)
        return;
    BeginViewUpdate();
    m_bHandlesHidden = hidden;
    EndViewUpdate();
}

bool ArtTextEditTool::AreHandlesHidden()
{
    ArtTextObject* object = GetArtTextObject();
    // An object without text shows no handles, whatever the flag says.
    return !object || !object->HasText() || m_bHandlesHidden;
}

void ArtTextEditTool::Activate()
{
    m_bHandlesHidden = true;
    m_bDeleteEmptyOnDeactivate = true;
    // Listening starts before the base class activates, so a layout thrown away during activation
    // is already noticed.
    ListenForUncompose([this](Story::CLayout* layout) { OnLayoutUncomposed(layout); });
    TextEditTool::Activate();
    InitSelection();
}

void ArtTextEditTool::InitSelection()
{
    ArtTextObject* object = GetArtTextObject();
    Story::CSelection* selection = GetTextSelectionOfView();
    DornelView* view = GetDornelView();
    // At object level the object itself is what is selected, so no caret is put into its text.
    if (!object || !selection || !view || view->PointerToolFlag() || IsObjectLevel())
        return;
    Story::CLayout* layout = GetTextLayout();
    if (!layout || !layout->GetStory())
        return;
    // A selection already in this layout is kept, so activating the tool again does not move the
    // caret to the start.
    if (selection->GetStory() == layout->GetStory() && selection->GetLayout() == layout)
        return;
    selection->SetLayout(layout);
    selection->SetCaret(layout->GetStory()->begin(), false);
}

void ArtTextEditTool::Deactivate()
{
    TextEditTool::Deactivate();
    // The listener is removed only after this step, so layouts thrown away by the deletion are
    // still reported.
    if (m_bDeleteEmptyOnDeactivate)
        DeleteIfEmpty();
    StopListening();
}

void ArtTextEditTool::DeactivateForSelectionChange()
{
    // Cleared for this one deactivation; the next Activate sets it again.
    m_bDeleteEmptyOnDeactivate = false;
    Deactivate();
}

int ArtTextEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    ArtTextObject* object = GetArtTextObject();
    if (!object || !object->HasText())
        return TextEditTool::HitTestAt(client, flags);
    // The pointer is in use again, so the handles return before the base class tests against them.
    SetHandlesHidden(false);
    TextEditTool::HitTestAt(client, flags);
    const int state = GetHitState();
    // Text is tried only where the base class found nothing more specific, so a hit on a handle
    // keeps its own state.
    if (state == StateNone || state == StateSelectedBounds || state == StateLocked)
        HitTestTextState(ToPaper(client));
    return GetHitState();
}

void ArtTextEditTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetHitState() == StateRightPress) {
        TextEditTool::OnPress(flags, client);
        DornelView* view = GetDornelView();
        // The base class may have switched tools or changed the hit state, so both are read again
        // after its call. Over selected text or a selected object the selection stays as it is for
        // the menu.
        if (view && view->GetCurrentTool() == this && GetHitState() != StateOverSelectedText &&
            GetHitState() != StateOverSelectedObject)
            HitTestAndSelect(GetArtTextObject(), ToPaper(client), ClickSingle, false, false, true);
        return;
    }
    TextEditTool::OnPress(flags, client);
}

bool ArtTextEditTool::GetCursor(QCursor& cursor)
{
    const int state = GetHitState();
    if (state == StateOverText || state == StateOverField) {
        cursor = QCursor(Qt::IBeamCursor);
        return true;
    }
    return TextEditTool::GetCursor(cursor);
}

void ArtTextEditTool::BuildContextToolbar()
{
    for (UINT id : {35112u, 35108u, 35111u, 0u, 34224u, 34259u, 34307u, 0u, 34222u, 34219u, 34223u, 34221u, 0u,
                    34505u, 34517u, 0u, 34230u, 34252u, 0u, 34289u, 0u, 34539u, 34540u, 0u, 34509u, 34516u, 34532u,
                    0u, 34275u})
        AddContextControl(id);
    TextEditTool::BuildContextToolbar();
}

// Only a solid fill gets items. Each one goes in at the top, so the list ends up reversed: 34402,
// 34399, 34400, 34398, then the separator above the older items.
void ArtTextEditTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    if (!menu || !fill || fill->GetKind() != VorelGDI::CFill::Kind::Solid)
        return;
    auto insertAtTop = [menu](QAction* action) {
        QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        menu->insertAction(first, action);
    };
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    insertAtTop(separator);
    for (UINT id : {34398u, 34400u, 34399u, 34402u}) {
        auto* action = new QAction(LoadResString(id).ToQString(), menu);
        action->setData(QVariant::fromValue(id));
        insertAtTop(action);
    }
}

// The invalidating pass goes through even with hidden handles, so that the area they covered can
// be repainted. A drag also keeps drawing.
void ArtTextEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // While the text changes the handles stay away.
    if (!invalidate && AreHandlesHidden() && !IsDragging())
        return;
    TextEditTool::DrawTransients(surface, invalidate);
}
