/*
 * Drags the place where an attached object's glyph sits in its text. Every step looks for the text
 * position nearest the pointer and stores it in the SelectTool, where the marker drawing and
 * Finish read it. On release a stored position moves the glyph within the text, and an empty one
 * detaches the object onto a spread. The gesture has no fields of its own, so Finish and Cancel
 * must both empty the tool's attach position.
 */
#include "tools/gestures/AttachPointGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/AttachedObjectDetacher.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/cmds/CCmdMoveText.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"
#include "tools/gestures/MoveGesture.h"
#include "tools/text/StoryPublicationNavigator.h"

namespace {

constexpr UINT kDragAndDrop = 2297;

// The text position nearest the point (the object's own coordinates) in
// the text the object shows.
Story::CLayPos NearestTextPosition(DrawObject* object, const CPoint& point)
{
    // Nearest line of the column; the placeholders are glyphs like others.
    constexpr int kNearest = 0;
    constexpr int kNoPlaceholderHits = 0;
    if (auto* frame = dynamic_cast<Frame*>(object))
        return frame->HitTestText(point, false, kNearest, kNoPlaceholderHits);
    if (auto* path = dynamic_cast<PathTextObject*>(object))
        return path->HitTestText(point, false, kNearest, kNoPlaceholderHits);
    if (auto* art = dynamic_cast<ArtTextObject*>(object))
        return art->HitTestText(point, false, kNearest, kNoPlaceholderHits);
    if (auto* table = dynamic_cast<TableObject*>(object))
        return table->HitTestText(point, false, kNearest, kNoPlaceholderHits);
    // Other kinds of object give an empty position, which FindAttachPosition takes as no place to
    // attach.
    return Story::CLayPos();
}


} // namespace

AttachPointGesture::AttachPointGesture(SelectTool& tool) : DragGesture(tool)
{
}

void AttachPointGesture::Start(UINT flags)
{
    // Emptied first, so that Step does not start from a position left by an earlier drag.
    Tool().SetAttachPosition(Story::CLayPos());
    Step(flags);
}

void AttachPointGesture::Step(UINT)
{
    SelectTool& tool = Tool();
    // The marker is invalidated at its old place and again at its new one. The position is emptied
    // in between because FindAttachPosition returns without touching it when it finds no place.
    tool.InvalidateAttachMarker(tool.GetAttachPosition());
    tool.SetAttachPosition(Story::CLayPos());
    FindAttachPosition();
    tool.InvalidateAttachMarker(tool.GetAttachPosition());
}

void AttachPointGesture::FindAttachPosition()
{
    SelectTool& tool = Tool();
    DornelView* view = View();
    TileEngine* engine = Engine();
    GlyphObject* glyph = tool.GetAttachedGlyph();
    const Story::CLayPos own = glyph ? glyph->GetLayPos() : Story::CLayPos();
    // The search starts from the glyph's own column, so a glyph without a layout position gets no
    // attach position at all.
    if (!view || !engine || !own.HasPosition())
        return;
    const CPoint point = tool.GetDragPoint();
    StoryPublicationNavigator navigator(view->GetDornelDoc(), view);
    // The object itself and what lies in it are no place for it: it would
    // hold itself.
    Story::CColumn* column = navigator.FindNearestColumn(point.x, point.y, own.GetColumn(), glyph->GetDrawObject(),
                                                         false);
    DrawObject* object = column ? navigator.GetColumnObject(column) : nullptr;
    if (!object)
        return;
    const CPoint local = engine->ViewPointToObject(point, object);
    const CRect& box = column->GetFlowBox();
    // The nearest column can still be far from the pointer. Without this test a drop on the empty
    // page would snap back into text and never detach. Right and bottom edges are outside: in a
    // box from 0 to 100, x = 99 counts and x = 100 does not.
    if (local.x < box.left || local.x >= box.right || local.y < box.top || local.y >= box.bottom)
        return;
    const Story::CLayPos found = NearestTextPosition(object, local);
    // A position in overflowing text is refused, so a release there detaches the object.
    if (found.HasPosition() && !found.IsOverflow())
        tool.SetAttachPosition(found);
}

void AttachPointGesture::Finish(UINT)
{
    SelectTool& tool = Tool();
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    GlyphObject* glyph = tool.GetAttachedGlyph();
    // Invalidated while the position is still known, as it is emptied at the end.
    tool.InvalidateAttachMarker(tool.GetAttachPosition());
    // A press let go where it began changes nothing, whatever text
    // position lies nearest.
    const bool moved = tool.GetDragPoint() != tool.GetDragStart();
    if (moved && document && glyph && glyph->GetLogPos().HasPosition()) {
        CmdTransaction transaction(document, LoadResString(kDragAndDrop));
        // The result of the last Step decides; no new search is made here.
        if (tool.GetAttachPosition().HasPosition())
            MoveInText(transaction, *glyph);
        else
            DetachAtPointer(*document, *glyph);
    }
    tool.SetAttachPosition(Story::CLayPos());
    tool.InvalidateSelection();
}

void AttachPointGesture::MoveInText(CmdTransaction& transaction, GlyphObject& glyph)
{
    SelectTool& tool = Tool();
    const Story::CLogPos to = tool.GetAttachPosition().GetLogPos();
    const Story::CLogPos from = glyph.GetLogPos();
    // Before or just after itself: it stays where it is, and nothing is
    // recorded.
    if (to.GetStory() == from.GetStory()) {
        // Offsets are comparable only within one story. For a glyph at offset 10, position 10 lies
        // just before it and 11 just after it, so both leave it in place.
        const int at = to.GetStory()->ToOffset(to), own = from.GetStory()->ToOffset(from);
        if (at == own || at == own + 1)
            return;
    }
    // The object travels as the single character that stands for it in the text, so an ordinary
    // text move carries it, even into another story.
    Story::CSelection character = AttachedObjectDetacher::GlyphCharacter(glyph);
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdMoveText(to, false)), &character);
    transaction.FastUpdate();
    tool.ResetSelectionCache(true);
}

void AttachPointGesture::DetachAtPointer(DornelDoc& document, GlyphObject& glyph)
{
    SelectTool& tool = Tool();
    DornelView* view = View();
    TileEngine* engine = Engine();
    DrawObject* object = glyph.GetDrawObject();
    if (!view || !engine || !object || !object->GetSpread())
        return;
    // From the object's top-left where it stands to the pointer, snapped.
    const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
    const CRect box = object->GetBBox(true);
    // The corner is in the object's own coordinates until the transform takes it to paper. With
    // the corner at (100, 100) and the pointer at (400, 250), the move before snapping is (300,
    // 150): the corner goes to the pointer, wherever the drag began.
    POINT corner{box.left, box.top};
    toPaper.ApplyTo(corner);
    const CPoint drag = tool.GetDragPoint();
    const CPoint offset = Snapper::SnapObjectMove(*view, object, drag.x - corner.x, drag.y - corner.y,
                                                  SelectTool::kDragSnapKinds, 3);
    // The spread under the object where it would stand.
    CRect moved = box;
    toPaper.ApplyTo(static_cast<RECT&>(moved));
    // A transform that turns or mirrors can swap the edges, so they are put in order before the
    // rectangle is used for the lookup.
    moved.NormalizeRect();
    moved.OffsetRect(offset.x, offset.y);
    // The spread is looked up from the moved rectangle, so an object dropped over another spread
    // goes to that one.
    DetachIntoSpread(document, glyph, engine->GetSpreadForRect(moved), offset);
}

void AttachPointGesture::DetachIntoSpread(DornelDoc& document, GlyphObject& glyph, Spread* spread,
                                          const CPoint& offset)
{
    DornelView* view = View();
    // The cache is reset only if the detach succeeded; a refused one leaves the selection as it
    // was.
    if (view && AttachedObjectDetacher::DetachIntoSpread(*view, document, glyph, spread, offset))
        Tool().ResetSelectionCache(true);
}

void AttachPointGesture::Cancel()
{
    SelectTool& tool = Tool();
    // Steps change only the marker, never the document, so there is nothing to undo.
    tool.InvalidateAttachMarker(tool.GetAttachPosition());
    tool.SetAttachPosition(Story::CLayPos());
}

void AttachPointGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    Tool().DrawAttachMarker(surface, Tool().GetAttachPosition());
}
