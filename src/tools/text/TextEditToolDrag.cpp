// Dragging selected text within and between text objects, and text
// dropped from elsewhere.
#include <QPainterPath>
#include <QWidget>

#include <cstdlib>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/objects/CSaveSelectionCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/clipboard/DropEffect.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdPaste.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExporter.h"
#include "platform/story/transfer/CImporter.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/XorOverlay.h"
#include "tools/gestures/DragGesture.h"
#include "tools/text/CCantCloneCmd.h"
#include "tools/text/StoryPublicationNavigator.h"
#include "tools/text/TextEditTool.h"

namespace {

constexpr UINT kDragAndDrop = 2297;
constexpr LONG kHintTextSelection = 16;

// The key state is read anew on every call, so pressing or releasing the control key in the middle
// of a drag switches the effect.
DROPEFFECT MoveOrCopy(UINT keyState)
{
    return (keyState & ViewInput::MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

} // namespace

// Runs the whole drag in one call: DoDragDrop returns only with the outcome, and while it runs
// OnDragOver moves m_pDropPosition and OnDrop pastes into m_pDragTransaction. A paste made here
// and the removal of the source therefore form one undo step.
void TextEditTool::BeginTextDrag()
{
    DornelView* view = GetDornelView();
    Story::CSelection* selection = GetTextSelectionOfView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!view || !selection || !document || selection->IsEmpty())
        return;
    m_nClickMode = ClickSingle;
    // A copy, because OnDrop moves the view's own selection to the drop place and then onto the
    // pasted text; the deletion after a move still has to name the source text.
    Story::CSelection dragged(*selection);
    COleDataSource source;
    GetTextStoryFactory()->NewExporter(selection->GetRoot())->CacheData(source, dragged);
    // Has to exist before the first UpdateDropPosition, which returns at once without it; OnDrop
    // refuses a drop for the same reason.
    if (!m_pDropPosition)
        m_pDropPosition = std::make_unique<Story::CLayPos>();
    UpdateDropPosition();
    m_pDragTransaction = std::make_unique<CmdTransaction>(document, LoadResString(kDragAndDrop));
    m_pDragTransaction->DoCmd(Kernel::CPtr<VCCmd>(new CCantCloneCmd), &dragged);
    m_pDragTransaction->DoCmd(Kernel::CPtr<VCCmd>(new CSaveSelectionCmd), &dragged);
    const DROPEFFECT effect =
        DragDropService::DoDragDrop(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, view->viewport());
    if (effect == DROPEFFECT_NONE) {
        // No drop: the press was a click after all.
        m_pDragTransaction->Abandon();
        if (IsDragging())
            OnLButtonUp(0, GetPressPoint());
        // PressSelect has to work in single click mode, so the mode is set once more after the
        // button release has been handled.
        m_nClickMode = ClickSingle;
        PressSelect(0);
    } else if (effect & DROPEFFECT_MOVE) {
        // Runs after the paste and on the copied selection. With a copy effect neither branch is
        // taken and the source text stays.
        m_pDragTransaction->DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1)), &dragged);
    }
    // Takes the caret off the overlay. This has to come before the points are cleared, since
    // without two points the toggle does nothing.
    ToggleDropCaret();
    m_dropCaret.clear();
    m_pDropPosition.reset();
    // OnDrop takes a null transaction as the sign that no drag begun by this tool is running, and
    // then opens one of its own.
    m_pDragTransaction.reset();
    if (Story::CLayout* layout = selection->GetLayout())
        layout->FastUpdate();
    document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
    if (IsTextEditing())
        DrawCaret(true);
}

namespace {

// The text position of the object at a point of its own.
Story::CLayPos TextPositionIn(DrawObject* object, const CPoint& point)
{
    // Not extending; only a point over a line counts; inline objects hit
    // as glyphs.
    constexpr int kStrictness = 2;
    constexpr int kGlyphHits = 1;
    if (auto* frame = dynamic_cast<Frame*>(object))
        return frame->HitTestText(point, false, kStrictness, kGlyphHits);
    if (auto* path = dynamic_cast<PathTextObject*>(object))
        return path->HitTestText(point, false, kStrictness, kGlyphHits);
    if (auto* art = dynamic_cast<ArtTextObject*>(object))
        return art->HitTestText(point, false, kStrictness, kGlyphHits);
    if (auto* table = dynamic_cast<TableObject*>(object))
        return table->HitTestText(point, false, kStrictness, kGlyphHits);
    // Other kinds of object give a default position, which is why the caller tests HasPosition
    // before using the result.
    return Story::CLayPos();
}

} // namespace

// The same shape toggled twice cancels out, so a caller that changes m_dropCaret toggles once with
// the old points and once with the new ones. Nothing is drawn unless there are exactly two points.
void TextEditTool::ToggleDropCaret()
{
    DornelView* view = GetDornelView();
    if (!view || m_dropCaret.size() != 2)
        return;
    const CPoint top = view->PaperToClient(m_dropCaret[0]);
    const CPoint bottom = view->PaperToClient(m_dropCaret[1]);
    // Two pixels wide around the line, across it the shorter way.
    QPainterPath path;
    // A line from (100,50) to (100,70) is upright and becomes a bar from x 99 to 101; one from
    // (40,80) to (60,80) becomes a bar from y 79 to 81. An exact diagonal counts as upright.
    const bool upright = std::abs(bottom.y - top.y) >= std::abs(bottom.x - top.x);
    const QPointF offset = upright ? QPointF(1, 0) : QPointF(0, 1);
    const QPointF a(top.x, top.y);
    const QPointF b(bottom.x, bottom.y);
    path.moveTo(a - offset);
    path.lineTo(b - offset);
    path.lineTo(b + offset);
    path.lineTo(a + offset);
    path.closeSubpath();
    view->GetXorOverlay().Toggle(XorOverlay::Primitive{path, QColor(Qt::black), true});
}

// Each early return comes before anything is changed, so while the pointer is over no usable text
// the last position found and its caret stay in force.
void TextEditTool::UpdateDropPosition()
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!m_pDropPosition || !view || !engine)
        return;
    const CPoint point = GetCurrentPaperPoint();
    // The caret's column is preferred while the point lies in it.
    Story::CColumn* preferred = nullptr;
    if (Story::CSelection* selection = GetTextSelectionOfView(); selection && selection->HasPosition())
        preferred = selection->MapToLayout().GetColumn();
    StoryPublicationNavigator navigator(view->GetDornelDoc(), view);
    Story::CColumn* column = navigator.FindNearestColumn(point.x, point.y, preferred, nullptr, false);
    DrawObject* object = column ? navigator.GetColumnObject(column) : nullptr;
    if (!object)
        return;
    // The hit test expects the object's own coordinates; the caret ends found from it go the other
    // way below, through the object's transform.
    const Story::CLayPos found = TextPositionIn(object, engine->ViewPointToObject(point, object));
    if (!found.HasPosition())
        return;
    *m_pDropPosition = found;
    // The drop caret moves with it, where the object shows the place.
    ToggleDropCaret();
    m_dropCaret.clear();
    const CRect caret = found.GetCaretRect();
    // Only the left edge of the caret rectangle is used. Its two ends are transformed one by one,
    // so in a turned object the drop caret turns with the text.
    POINT ends[2] = {{caret.left, caret.top}, {caret.left, caret.bottom}};
    const V2DLtGeneral transform = engine->GetObjectTransform(object, true);
    for (POINT& end : ends) {
        transform.ApplyTo(end);
        m_dropCaret.emplace_back(end.x, end.y);
    }
    ToggleDropCaret();
}

int TextEditTool::OnDragEnter(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects)
{
    // Any text state from 31 to 36 is answered here, while OnDragOver and OnDrop act on 31 and 32
    // only and leave the rest to the base class.
    if (!IsTextState(GetHitState()))
        return BaseTextTool::OnDragEnter(data, keyState, point, allowedEffects);
    return int(MoveOrCopy(keyState));
}

int TextEditTool::OnDragOver(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects)
{
    // The base class goes first and the hit state is read afterwards, so a state changed by that
    // call already counts.
    const int framework = BaseTextTool::OnDragOver(data, keyState, point, allowedEffects);
    const int state = GetHitState();
    if (state != StateOverSelectedText && state != StateOverSelectedObject)
        return framework;
    UpdateDropPosition();
    return int(MoveOrCopy(keyState));
}

void TextEditTool::OnDragLeave() {}

// Every refusal comes before the selection is moved or text is pasted.
bool TextEditTool::OnDrop(COleDataObject* data, int effect, const CPoint& point, int fourth)
{
    const int state = GetHitState();
    if (state != StateOverSelectedText && state != StateOverSelectedObject)
        return BaseTextTool::OnDrop(data, effect, point, fourth);
    if (IsDragging())
        OnLButtonUp(0, point);
    Story::CSelection* selection = GetTextSelectionOfView();
    DornelView* view = GetDornelView();
    if (!data || !selection || !view || !m_pDropPosition || !m_pDropPosition->HasPosition())
        return false;
    const Story::CLogPos at = m_pDropPosition->GetLogPos();
    // Onto the dragged text itself (its ends included): no drop.
    if (m_pDropPosition->GetLayout() == GetTextLayout() && !selection->IsEmpty())
        for (const Story::CLogRange& range : selection->GetRanges())
            if (range.GetFrom().GetStory() == at.GetStory()) {
                Story::CStory* story = at.GetStory();
                const int offset = story->ToOffset(at);
                // Offsets compare only within one story, hence the check above. With a range from
                // 5 to 9, drops at 5, 7 and 9 are refused, those at 4 and 10 are not.
                if (offset >= story->ToOffset(range.GetFrom()) && offset <= story->ToOffset(range.GetTo()))
                    return false;
            }
    std::unique_ptr<Story::CImporter> importer = GetTextStoryFactory()->NewImporter(selection->GetRoot());
    Story::CImportFormat* format = importer->FindFormat(*data);
    if (!format)
        return false;
    // Looked up before the paste, while the position still matches the layout it was found in.
    DrawObject* target = GetObjectOfPosition(*m_pDropPosition);
    // The layout is switched before the caret is set, as the drop place may belong to another text
    // object.
    selection->SetLayout(m_pDropPosition->GetLayout());
    selection->SetCaret(at, false);
    Story::CStory* story = at.GetStory();
    // The start is kept as an offset because the paste changes the text; text inserted at it
    // leaves the offset itself unchanged.
    const int startOffset = story->ToOffset(at);
    Kernel::CPtr<VCCmd> paste(new Story::CCmdPaste(*format, *data));
    if (m_pDragTransaction) {
        m_pDragTransaction->DoCmd(paste, selection);
    } else {
        CmdTransaction transaction(view->GetDornelDoc(), LoadResString(kDragAndDrop));
        transaction.DoCmd(paste, selection);
    }
    // The dropped text ends up selected.
    const Story::CLogPos end = selection->GetCaret();
    // Dropping five characters at offset 12 leaves the caret at 17, and 12 to 17 is selected. If
    // the caret ends up before the start, the selection stays as the paste left it.
    if (startOffset >= 0 && startOffset <= story->ToOffset(end))
        selection->SetRange(story->ToLogPos(startOffset), end);
    if (target && GetSelection() && GetSelection()->GetSingleObject() != target) {
        // The flag is raised for the Select call alone; an exit added between the two assignments
        // would leave it set.
        view->PointerToolFlag() = 1;
        GetSelection()->Select(target, true, false, true);
        view->PointerToolFlag() = 0;
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, 3, GetSelection());
    }
    return true;
}
