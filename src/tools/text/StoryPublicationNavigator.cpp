/*
 * Turns places in a story into places in a view and back. Going out, a logical position is mapped
 * through the story's first layout to a column, the column to its object, and the object through
 * the tile engine to view paper, where the view can turn to the spread, select and zoom. Coming
 * back, a paper point is measured against the flow boxes of the columns, and one Search record
 * carries the best candidate from test to test. Selecting a range builds on showing its object,
 * since the text tool is reached through the object selection.
 */
#include "tools/text/StoryPublicationNavigator.h"

#include <QWidget>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextObject.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/VisitStoryObjects.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "tools/SelectTool.h"
#include "tools/text/BaseTextTool.h"

IMPLEMENT_DYNAMIC(StoryPublicationNavigator, StoryNavigator)

namespace {

bool EditAllLayers()
{
    // Stays 0, and so false, when there are no application attributes.
    int editAll = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Edit All Layers"), editAll);
    return editAll != 0;
}

bool IsInside(const DrawObject* object, const DrawObject* container)
{
    // The walk starts at the object itself, so an object counts as inside itself; a null container
    // gives false.
    for (const Tree* node = object; node; node = node->GetParent())
        if (node == container)
            return true;
    return false;
}

} // namespace

// The view is held by plain pointer and not deleted here. It may be null: the methods that need it
// then return null, false or an empty position.
StoryPublicationNavigator::StoryPublicationNavigator(DornelDoc* document, DornelView* view)
    : StoryNavigator(document), m_pView(view)
{
}

StoryPublicationNavigator::~StoryPublicationNavigator() = default;

DrawObject* StoryPublicationNavigator::GetColumnObject(Story::CColumn* column)
{
    return GetColumnTextObject(column);
}

DrawObject* StoryPublicationNavigator::GetObjectAt(const Story::CLogPos& pos)
{
    if (!pos.GetStory())
        return nullptr;
    Story::CLayout* layout = GetStoryLayout(pos.GetStory());
    if (!layout)
        return nullptr;
    // The position may map to no column, which gives null here. SelectRange relies on this: an
    // object returned means that the story has a layout.
    const Story::CLayPos at = layout->MapToLayout(pos);
    return at.GetColumn() ? GetColumnObject(at.GetColumn()) : nullptr;
}

Story::CLayout* StoryPublicationNavigator::GetStoryLayout(Story::CStory* story)
{
    StoryLayoutList* layouts = GetDocument() ? StoryLayoutList::Of(GetDocument()->GetStoryRoot()) : nullptr;
    if (!layouts || !story)
        return nullptr;
    // Where a story has several layouts, the first one stands for it throughout this class, in
    // showing as well as in searching.
    const auto found = layouts->GetLayouts(story);
    return found.empty() ? nullptr : found.front().get();
}

Story::CLayout* StoryPublicationNavigator::GetCurrentLayout()
{
    auto* tool = m_pView ? dynamic_cast<BaseTextTool*>(m_pView->GetCurrentTool()) : nullptr;
    return tool ? tool->GetTextLayout() : nullptr;
}

Spread* StoryPublicationNavigator::GetCurrentSpread()
{
    return m_pView ? m_pView->GetCurrentSpread() : nullptr;
}

bool StoryPublicationNavigator::GetCaretScreenPoints(const Story::CLayPos& pos, CPoint& top, CPoint& bottom)
{
    if (!m_pView || !pos.HasPosition())
        return false;
    DrawObject* object = GetObjectAt(pos.GetLogPos());
    TileEngine* engine = m_pView->GetTileEngine();
    if (!object || !engine)
        return false;
    // The caret rectangle is in the object's coordinates. Its two left ends go separately through
    // object transform, view paper, client and screen, so the line between them follows a rotated
    // object. On failure top and bottom are left untouched.
    const CRect caret = pos.GetCaretRect();
    POINT ends[2] = {{caret.left, caret.top}, {caret.left, caret.bottom}};
    const V2DLtGeneral transform = engine->GetObjectTransform(object, true);
    CPoint* out[2] = {&top, &bottom};
    for (int i = 0; i < 2; ++i) {
        transform.ApplyTo(ends[i]);
        const CPoint client = m_pView->PaperToClient(CPoint(ends[i].x, ends[i].y));
        const QPoint screen = m_pView->viewport()->mapToGlobal(QPoint(client.x, client.y));
        *out[i] = CPoint(screen.x(), screen.y());
    }
    return true;
}

void StoryPublicationNavigator::ZoomTo(const CRect& paper)
{
    if (m_pView && GetZoomToText())
        m_pView->SetZoomToRect(paper, true);
}

bool StoryPublicationNavigator::ShowPage(Page* page)
{
    DornelDoc* document = GetDocument();
    TileEngine* engine = m_pView ? m_pView->GetTileEngine() : nullptr;
    if (!document || !engine || !page)
        return false;
    // Document spreads are searched before master spreads, and the page is matched by identity,
    // not by number.
    for (SpreadArray* spreads : {&document->GetSpreads(), &document->GetMasterSpreads()})
        for (int s = 0; s < spreads->GetCount(); ++s) {
            Spread* spread = spreads->GetAt(s);
            for (int p = 0; p < spread->GetPageCount(); ++p)
                if (spread->GetPage(p) == page) {
                    CRect rect = spread->GetPageRectChecked(p);
                    engine->GetSpreadTransform(spread).ApplyTo(rect);
                    // A transform can swap edges, so the rectangle is put in order before it is
                    // used for zooming.
                    rect.NormalizeRect();
                    engine->GoToSpread(spread);
                    ZoomTo(rect);
                    return true;
                }
        }
    return false;
}

bool StoryPublicationNavigator::ShowObject(DrawObject* object)
{
    TileEngine* engine = m_pView ? m_pView->GetTileEngine() : nullptr;
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!engine || !spread)
        return false;
    if (engine->GetCurrentSpread() != spread)
        engine->GoToSpread(spread);
    // An object that is already the single selection is not selected again.
    if (Selection* selection = m_pView->GetSelection(); selection && selection->GetSingleObject() != object)
        m_pView->SelectObject(object, true);
    if (GetZoomToText()) {
        CRect box = object->GetBBox(true);
        engine->GetObjectTransform(object, false).ApplyTo(box);
        box.NormalizeRect();
        // The margin is a fifth of the size on each side: a box of 500 by 100 grows by 100 and 20
        // at each edge, to 700 by 140.
        box.InflateRect(box.Width() / 5, box.Height() / 5);
        ZoomTo(box);
    }
    return true;
}

bool StoryPublicationNavigator::ShowStory(Story::CStory* story)
{
    // An empty range at the story's start, so this fails when no object shows that start, even if
    // later text is shown.
    return story && SelectRange(story->begin(), story->begin());
}

bool StoryPublicationNavigator::SelectRange(const Story::CLogPos& from, const Story::CLogPos& to)
{
    // Only the start of the range decides which object is shown; the end may lie in another column
    // or object.
    DrawObject* object = GetObjectAt(from);
    if (!object || !m_pView)
        return false;
    // This must come before the tool change, because the pointer tool picks the text tool from the
    // selected object. The view may therefore have moved even when false is returned later.
    ShowObject(object);
    Story::CLayout* layout = GetStoryLayout(from.GetStory());
    if (!dynamic_cast<BaseTextTool*>(m_pView->GetCurrentTool())) {
        // The pointer tool hands the selected text object to its own tool.
        m_pView->SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
        // Called for its effect on the current tool; the result is dropped, and the current tool
        // is fetched afresh below.
        if (auto* pointer = dynamic_cast<SelectTool*>(m_pView->GetCurrentTool()))
            pointer->GetSelectionToolClass();
    }
    if (auto* tool = dynamic_cast<BaseTextTool*>(m_pView->GetCurrentTool())) {
        if (Selection* selection = m_pView->GetSelection(); selection && selection->IsObjectLevel()) {
            // The tool is taken down before the selection leaves object level and started again
            // afterwards, so that its Activate runs with the new level in place.
            tool->Deactivate();
            selection->SetObjectLevel(false);
            tool->Activate();
        }
        tool->SetCaret(layout, nullptr);
    }
    Story::CSelection* text = m_pView->GetTextSelection();
    if (!text)
        return false;
    // The layout is set before the range, so that the range is placed in the layout of its own
    // story.
    text->SetLayout(layout);
    text->SetRange(from, to);
    return true;
}

bool StoryPublicationNavigator::IsRangeHidden(Story::CStory* story, const Story::CLogPos& from,
                                              const Story::CLogPos& to)
{
    Story::CLayout* layout = GetStoryLayout(story);
    if (!layout)
        return true;
    // Only the two ends are tested. Either one without a layout position, or in the overflow,
    // makes the whole range count as hidden, as does a story without a layout.
    for (const Story::CLogPos& end : {from, to}) {
        const Story::CLayPos at = layout->MapToLayout(end);
        if (!at.HasPosition() || at.IsOverflow())
            return true;
    }
    return false;
}

bool StoryPublicationNavigator::ShowSpreadArea(Selection* selection, Spread* spread, const CRect* rect)
{
    TileEngine* engine = m_pView ? m_pView->GetTileEngine() : nullptr;
    if (!engine)
        return false;
    // The selection's spread overrides the one passed in. A given rectangle still wins as the
    // area, and is read in the coordinates of the spread chosen here.
    if (selection && selection->GetFirstSpread())
        spread = selection->GetFirstSpread();
    if (!spread)
        return false;
    CRect area;
    if (rect)
        area = *rect;
    else if (selection && selection->GetFirstSpread())
        area = selection->GetBoundsOnSpread(spread, V2DLtGeneral());
    else
        area = spread->GetPagesRect();
    engine->GetSpreadTransform(spread).ApplyTo(area);
    area.NormalizeRect();
    // The view turns to the spread first, then selects, then zooms. With zooming off the first two
    // still happen and the result is true.
    engine->GoToSpread(spread);
    if (selection)
        m_pView->SelectObjects(*selection, true, false);
    ZoomTo(area);
    return true;
}

// ---- The nearest column ----

void StoryPublicationNavigator::TestColumn(Search& search, Story::CColumn* column, bool isNote)
{
    // Judges one column and keeps it in the search if it beats the best so far. The filters come
    // first, so a column that is ruled out leaves the search unchanged.
    DrawObject* object = column ? GetColumnObject(column) : nullptr;
    TileEngine* engine = m_pView ? m_pView->GetTileEngine() : nullptr;
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!object || !engine || !spread || !engine->IsSpreadShown(spread))
        return;
    // Besides the excluded object and its contents, this drops columns on any spread other than
    // that object's.
    if (search.other && (IsInside(object, search.other) || spread != search.other->GetSpread()))
        return;
    if (search.framesOnly && !object->IsFrameObject())
        return;
    if (auto* table = dynamic_cast<TableObject*>(object); table && table->GetTable())
        if (const Table::CCell* cell = table->GetTable()->GetCell(column); cell && cell->IsHiddenEdgeCell())
            return;
    if (auto* layer = dynamic_cast<Layer*>(object->GetLayer()); layer && layer->GetInfo()) {
        const LayerInfo* info = layer->GetInfo();
        // A layer editable only when CanEdit is asked with true is left out in any case. One that
        // is not editable even then comes back in when Edit All Layers is on.
        const bool hidden = !info->CanEdit(false) && info->CanEdit(true);
        const bool locked = !info->CanEdit(true);
        if (hidden || (locked && !EditAllLayers()))
            return;
    }
    CRect box = column->GetFlowBox();
    engine->GetObjectTransform(object, true).ApplyTo(box);
    box.NormalizeRect();
    const CPoint& p = search.point;
    // The distance is the horizontal gap plus the vertical one, not the straight line. For a box
    // from 100 to 300 across and 50 to 150 down, the point (340, 170) gives 40 + 20 = 60. Inside
    // the box or on its edges it is 0.
    const long long dx = p.x < box.left ? box.left - p.x : p.x < box.right ? 0 : p.x - box.right;
    const long long dy = p.y < box.top ? box.top - p.y : p.y < box.bottom ? 0 : p.y - box.bottom;
    const long long d = dx + dy;
    bool better = d < search.bestDistance;
    if (!better && d == search.bestDistance) {
        // Of equals: the object drawn later or nested deeper, or a note.
        better = !search.bestObject || (object == search.bestObject && isNote) ||
                 (object != search.bestObject && IsInside(object, search.bestObject));
        // Looks for the candidate in the siblings after the best object, and in what they contain.
        // If frames A and B overlap under the point and B follows A, B replaces A; if B was tested
        // first, A is not found after it and B stays. The result for such siblings does not depend
        // on the order of testing.
        if (!better && search.bestObject && object != search.bestObject)
            for (const Tree* sibling = search.bestObject->GetNextSibling(); sibling && !better; sibling = sibling->GetNextSibling())
                better = IsInside(object, static_cast<const DrawObject*>(sibling));
    }
    if (better) {
        search.bestDistance = d;
        search.bestObject = object;
        search.bestColumn = column;
    }
}

void StoryPublicationNavigator::TestObjectColumns(Search& search, DrawObject* object, DrawObject* skip)
{
    if (!object)
        return;
    // Only the columns of the skipped object itself are passed over; its children are still
    // visited below.
    if (object != skip)
        if (auto* text = dynamic_cast<TextObject*>(object))
            for (int c = 0; c < text->GetColumnCount(); ++c)
                TestColumn(search, text->GetColumn(c), false);
    // A child that is not a DrawObject becomes null in the cast, which ends that branch.
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling())
        TestObjectColumns(search, dynamic_cast<DrawObject*>(child), skip);
}

Story::CColumn* StoryPublicationNavigator::FindNearestColumn(int x, int y, Story::CColumn* start, DrawObject* other,
                                                            bool framesOnly)
{
    Search search;
    search.point = CPoint(x, y);
    search.other = other;
    search.framesOnly = framesOnly;
    if (start) {
        TestColumn(search, start, false);
        // A start column that holds the point ends the search here, even if an unrelated object
        // overlaps it. Only objects nested in its own can take over: at distance 0 they win the
        // tie by lying inside the best object.
        if (search.bestDistance == 0) {
            TestObjectColumns(search, search.bestObject, search.bestObject);
            return search.bestColumn;
        }
    }
    Story::CRoot* root = GetDocument() ? GetDocument()->GetStoryRoot() : nullptr;
    // A start column that missed the point stays in the search as a candidate, so another column
    // has to beat it or win the tie.
    for (int s = 0; root && s < root->GetStoryCount(); ++s) {
        Story::CStory* story = root->GetStory(s);
        if (!story || story->IsTemporary())
            continue;
        if (Story::CLayout* layout = GetStoryLayout(story))
            for (int c = 0; c < layout->GetColumnCount(); ++c)
                TestColumn(search, layout->GetColumn(c), false);
    }
    return search.bestColumn;
}

DrawObject* StoryPublicationNavigator::FindStoryObject(Story::CStory* story)
{
    if (!GetDocument() || !story)
        return nullptr;
    VisitStoryObjects visitor(story);
    visitor.VisitDocument(GetDocument());
    return visitor.FoundObject;
}

Story::CLayPos StoryPublicationNavigator::FindTextPositionUnder(DrawObject& object)
{
    TileEngine* engine = m_pView ? m_pView->GetTileEngine() : nullptr;
    auto* spread = dynamic_cast<Spread*>(object.GetSpread());
    if (!engine || !spread)
        return {};
    // A temporary selection of just this object, made to get its bounds on the spread.
    Selection alone(GetDocument(), &object);
    CRect bounds = alone.GetBoundsOnSpread(spread, V2DLtGeneral());
    engine->GetSpreadTransform(spread).ApplyTo(bounds);
    bounds.NormalizeRect();
    const CPoint corner = bounds.TopLeft();
    // Text frames do not count as frames for the frames-only search (that
    // is the picture-frame flag): every column is tried, and only a text
    // frame's is taken.
    Story::CColumn* column = FindNearestColumn(corner.x, corner.y, nullptr, &object, false);
    auto* frame = column ? dynamic_cast<Frame*>(GetColumnObject(column)) : nullptr;
    if (!frame)
        return {};
    // The nearest column need not lie under the corner.
    CRect flow = column->GetFlowBox();
    engine->GetObjectTransform(frame, true).ApplyTo(flow);
    flow.NormalizeRect();
    // Points on the edges pass, which agrees with distance 0 in TestColumn.
    if (corner.x < flow.left || corner.x > flow.right || corner.y < flow.top || corner.y > flow.bottom)
        return {};
    // Any line of the frame: below its text the last line is the nearest.
    constexpr int kNearestLine = 0;
    constexpr int kGlyphHits = 1;
    // The corner is in view paper and has to be converted to the frame's coordinates for the hit
    // test.
    return frame->HitTestText(engine->ViewPointToObject(corner, frame), false, kNearestLine, kGlyphHits);
}

int StoryPublicationNavigator::GetStoryPageIndex(Story::CStory* story)
{
    DornelDoc* document = GetDocument();
    DrawObject* object = FindStoryObject(story);
    if (!object || !document)
        return -1;
    // Pages come first, then masters, then the special spread. With 10 pages and 2 master spreads,
    // page index 3 stays 3, master index 1 becomes 11, and an object on the special spread gets
    // 12.
    if (object->GetSpread() == document->GetSpecialSpread(0))
        return document->GetMasterSpreadCount() + document->GetPageCount();
    bool master = false;
    const int index = document->GetPageIndexOfObject(object, &master);
    return master ? index + document->GetPageCount() : index;
}
