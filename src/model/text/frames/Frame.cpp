/*
 * Lays out a text frame's columns, links them into a story layout that several frames can share,
 * and stores, loads and defaults the result. The text is reached through m_pLayout, a plain
 * pointer; m_keptLayout adds a counted reference when the story's root does not list that layout.
 * Size, gap and margins become column flow boxes in LayoutColumns, while wrap shapes gather in
 * m_wrapShapes and reach the columns through UpdateColumnWrapShapes. LayoutColumns writes
 * full-height boxes, so top and bottom insets must be put on after it.
 */
#include "model/text/frames/Frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "model/DrawingDefaultAttribute.h"
#include "model/DrawingDefaultKeys.h"
#include "model/ModelServices.h"
#include "model/NumberDefaultAttribute.h"
#include "model/PropertyFunctions.h"
#include "model/commands/FrameConnection.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ShapeParts.h"
#include "model/shapes/ToolClasses.h"
#include "model/text/ArchiveSharedRead.h"
#include "model/text/CStoryProxy.h"
#include "model/text/StoryClipboardSession.h"
#include "model/text/StoryDefaults.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextHitTest.h"
#include "model/text/TextStoryFactory.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/FrameDefaultRows.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/frames/FrameObjectPosition.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(Frame, TextObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(Frame, .CanStoreDefaults = Yes, .ExportPrefixId = 3244);
TESSARY_VISIT_ACCEPT(Frame)

const int Frame::kDefaultColumnGap = int(std::lround(500.0 * 72000.0 / 2540.0));

namespace {

// HTML code placements of the frame's element: in its style attribute,
// among its attributes and at the start of its content.
constexpr int kFrameCodePlacements[] = {6843, 6844, 6845};
constexpr const char16_t* kFrameTextAtts = u"DefaultFrameTextAtts";
constexpr int kChainDescription = 1952;
constexpr int kChainSuffix = 1953;
constexpr int kFrameDescription = 1955;
constexpr int kHtmlFrameDescription = 1956;
constexpr int kFrameSuffix = 1957;
constexpr int kTypeName = 3857;
constexpr double kFlattenTolerance = 250;

// The numbers are the same ones Serialize writes as bytes and checks on reading, so renumbering an
// entry would change the meaning of stored frames.
constexpr Kernel::EnumName kVAlignNames[] = {{0, u"Top"}, {1, u"Center"}, {2, u"Bottom"}, {3, u"Justify"}};
constexpr Kernel::EnumName kAutoFitNames[] = {{0, u"None"}, {1, u"ShrinkOnOverflow"}, {2, u"BestFit"}};
constexpr Kernel::EnumName kOverflowNames[] = {{0, u"Hidden"}, {1, u"Visible"}, {2, u"ScrollBar"}, {3, u"Auto"}};

// Reads an application flag; it counts as off when there are no application attributes.
bool FlagSet(const CString& key)
{
    bool on = false;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(key, on);
    return on;
}

} // namespace

Frame::Frame() : m_nColumnGap(kDefaultColumnGap)
{
    for (int placement : kFrameCodePlacements)
        GetAnnotationPart().AddAnnotation(placement);
}

// The frame leaves its layout first, while it still holds its columns, and then lets go of the
// columns and the wrap shapes.
Frame::~Frame()
{
    if (m_pLayout)
        m_pLayout->RemoveFrame(this);
    ReleaseColumns();
    m_wrapShapes.clear();
    // Last: a layout only this frame held goes with the other frames it
    // still lists.
    m_keptLayout = nullptr;
}

// Takes a counted reference to the layout unless the story's root already lists it. The root is
// found through the layout's story, so the story has to be attached before this call; a layout
// without a story or root is held here. Null, or a layout the root lists, leaves m_keptLayout as
// it was.
void Frame::KeepLayout(FrameLayout* layout)
{
    if (!layout || m_keptLayout.get() == layout)
        return;
    Story::CStory* story = layout->GetStory();
    if (StoryLayoutList* list = StoryLayoutList::Of(story ? story->GetRoot() : nullptr)) {
        const auto layouts = list->GetLayouts(story);
        if (std::any_of(layouts.begin(), layouts.end(), [&](const auto& held) { return held.get() == layout; }))
            return;
    }
    m_keptLayout = Kernel::CPtr<FrameLayout>(layout);
}

// Lets go of body and note columns without taking them out of the layout. A column may meanwhile
// belong to another frame, so its frame pointer is cleared only where it still points here.
void Frame::ReleaseColumns()
{
    for (const auto& column : m_columns)
        if (column->GetFrame() == this)
            column->SetFrame(nullptr);
    for (const auto& column : m_noteColumns)
        if (column->GetFrame() == this)
            column->SetFrame(nullptr);
    m_columns.clear();
    m_noteColumns.clear();
}

// ---------------------------------------------------------------- the chain

void Frame::AttachStoryLayout(Story::CRoot* root, FrameLayout* layout)
{
    // There are three cases. A layout with a story takes this frame at its end. A layout without
    // one first gets a new story, which joins the root when there is one. With no layout at all, a
    // new one is made for a new story, with this frame as its first.
    if (layout && layout->GetStory()) {
        layout->AppendFrame(this);
        KeepLayout(layout);
        return;
    }
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    if (root)
        root->Append(story);
    if (layout) {
        layout->AttachToStory(story.get());
        layout->AppendFrame(this);
        KeepLayout(layout);
        return;
    }
    // This local is a counted reference to the new layout that ends with the method, so KeepLayout
    // has to run before the return. It comes after AttachToStory because it looks for the layout
    // through the story.
    Kernel::CPtr<FrameLayout> made(new FrameLayout);
    made->AttachToStory(story.get());
    made->SetTextAutoFit(Story::TextAutoFit::Type(m_nAutoFit), 1.0);
    made->InsertFrame(0, this);
    KeepLayout(made.get());
}

// The pointer is set before the flag is passed on, because SetStoryProxyFlag finds the story
// through m_pLayout. Null detaches the frame, and then just the frame's own flag is set.
void Frame::SetLayout(FrameLayout* layout)
{
    m_pLayout = layout;
    SetStoryProxyFlag(m_bHtmlFrame);
}

bool Frame::IsChained() const
{
    return m_pLayout && m_pLayout->GetFrameCount() > 1;
}

Frame* Frame::GetNextFrame() const
{
    if (!m_pLayout)
        return nullptr;
    const int index = m_pLayout->IndexOfFrame(this);
    // The test for a negative index matters: a frame the layout does not list gives -1, and -1 + 1
    // would wrongly name the first frame as the next one.
    return index >= 0 && index + 1 < m_pLayout->GetFrameCount() ? m_pLayout->GetFrame(index + 1) : nullptr;
}

Frame* Frame::GetPrevFrame() const
{
    if (!m_pLayout)
        return nullptr;
    const int index = m_pLayout->IndexOfFrame(this);
    return index > 0 ? m_pLayout->GetFrame(index - 1) : nullptr;
}

// Where the frame's next new column goes in the layout. With its last column at 4 the answer is 5;
// with no column of its own placed and the previous frames' last column at 2 it is 3; with neither
// it is 0. The caller must have checked that there is a layout.
int Frame::LayoutInsertionPoint() const
{
    if (!m_columns.empty()) {
        const int last = m_pLayout->Find(m_columns.back().get());
        if (last >= 0)
            return last + 1;
    }
    if (Story::CColumn* previous = GetPreviousFramesLastColumn()) {
        const int at = m_pLayout->Find(previous);
        if (at >= 0)
            return at + 1;
    }
    return 0;
}

void Frame::AttachColumnsToLayout()
{
    if (!m_pLayout)
        return;
    // Starts just behind the columns of the frames before this one. If their last column is at 1,
    // the first missing column goes in at 2 and the next at 3. A column already in the layout is
    // not inserted again; the position just moves on to the place behind it.
    int at = 0;
    if (Story::CColumn* previous = GetPreviousFramesLastColumn())
        at = std::max(0, m_pLayout->Find(previous) + 1);
    for (const auto& column : m_columns) {
        column->SetFrame(this);
        if (m_pLayout->Find(column.get()) < 0)
            m_pLayout->Insert(at, column.get());
        at = m_pLayout->Find(column.get()) + 1;
    }
}

void Frame::DetachColumnsFromLayout()
{
    if (!m_pLayout || m_columns.empty())
        return;
    // Columns that lie side by side go out in one step. Three columns at 2 to 4 give 4 - 2 + 1 =
    // 3, which matches the count, so the range from 2 up to but not including 5 is removed. The
    // frame keeps the columns in m_columns, ready for AttachColumnsToLayout.
    const int first = m_pLayout->Find(m_columns.front().get());
    const int last = m_pLayout->Find(m_columns.back().get());
    if (first >= 0 && last >= first && last - first + 1 == int(m_columns.size())) {
        m_pLayout->Remove(first, last + 1);
        return;
    }
    // The run was broken up by hand: take each column out on its own.
    for (const auto& column : m_columns)
        m_pLayout->Remove(column.get());
}

void Frame::AttachColumn(ColumnProxy* column, int at)
{
    column->SetFrame(this);
    if (m_pLayout)
        m_pLayout->Insert(at, column);
}

// Sets the flag on the frame and on its story. Without a layout there is no story to mark, and
// SetLayout passes the flag on when one arrives.
void Frame::SetStoryProxyFlag(bool html)
{
    m_bHtmlFrame = html;
    if (Story::CStory* story = GetStory(0))
        SetStoryHtmlFrameFlag(story, html);
}

void Frame::SetComposeTarget(int target)
{
    if (m_pLayout)
        m_pLayout->SetComposeTarget(Story::ComposeTarget::Type(target), 0);
}

// The layout's setting counts for every frame in it. The frame's own m_nAutoFit answers while
// there is no layout, and AttachStoryLayout hands it to a layout it makes.
int Frame::GetTextAutoFit() const
{
    return m_pLayout ? int(m_pLayout->GetTextAutoFit()) : m_nAutoFit;
}

void Frame::SetTextAutoFit(int mode)
{
    m_nAutoFit = mode;
    if (m_pLayout)
        m_pLayout->SetTextAutoFit(Story::TextAutoFit::Type(mode), 1.0);
}

// A changed gap lays the columns out again, which also resets their flow boxes to the full frame
// height. Insets set on them before have to be put on again.
void Frame::SetColumnGap(int gap)
{
    if (gap == m_nColumnGap)
        return;
    m_nColumnGap = gap;
    LayoutColumns();
}

// ---------------------------------------------------------------- columns

void Frame::AddColumns(int count)
{
    for (int i = 0; i < count; ++i) {
        // The factory may supply a column of another kind; m_columns holds ColumnProxy objects, so
        // a plain one is made in that case.
        Kernel::CPtr<Story::CColumn> made = GetTextStoryFactory()->NewColumn();
        Kernel::CPtr<ColumnProxy> column(dynamic_cast<ColumnProxy*>(made.get()));
        if (!column)
            column = Kernel::CPtr<ColumnProxy>(new ColumnProxy);
        // The column enters the layout before it enters m_columns. LayoutInsertionPoint looks up
        // m_columns.back(), and a new column already there but not yet in the layout would not be
        // found, so it would land in front of the frame's earlier columns.
        if (m_pLayout)
            AttachColumn(column.get(), LayoutInsertionPoint());
        else
            column->SetFrame(this);
        m_columns.push_back(column);
    }
    LayoutColumns();
}

void Frame::RemoveLastColumns(int count)
{
    count = std::min(count, int(m_columns.size()));
    for (int i = 0; i < count; ++i) {
        // This reference keeps the column alive while the layout and then m_columns let go of it.
        Kernel::CPtr<ColumnProxy> column = m_columns.back();
        if (m_pLayout)
            m_pLayout->Remove(column.get());
        column->SetFrame(nullptr);
        m_columns.pop_back();
    }
    LayoutColumns();
}

// Sets the number of body columns; note columns are not touched. A request for 0 is raised to 1,
// so a frame with three columns loses two. An unchanged count does nothing, not even a new layout
// of the columns.
void Frame::SetColumnCount(int count)
{
    // No more than a stored frame may hold, or the frame would not read back.
    count = std::clamp(count, 1, kMaxStoredColumns);
    if (count < int(m_columns.size()))
        RemoveLastColumns(int(m_columns.size()) - count);
    else if (count > int(m_columns.size()))
        AddColumns(count - int(m_columns.size()));
}

namespace {

// Gaps and margins come from stored documents: sums of them saturate at
// the coordinate range instead of overflowing.
int Saturated(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// The width left for text once the gaps between columns and the side margins are taken off. A
// width of 10000 with three columns, a gap of 500 and margins of 200 and 300 gives 10000 - 1000 -
// 500 = 8500. A negative frame width counts by its size, and the result goes below zero when gaps
// and margins need more than the frame has.
int Frame::GetTextWidth() const
{
    const std::int64_t n = std::int64_t(m_columns.size());
    return Saturated(std::llabs(std::int64_t(GetSize().cx)) - (n - 1) * m_nColumnGap - m_nLeftMargin
                     - m_nRightMargin);
}

// Shares the text width equally and gives each body column a box of the full frame height,
// replacing any top and bottom insets. With a text width of 8500, a left margin of 200 and a gap
// of 500, three columns get 8500 / 3 = 2833 each and span 200 to 3033, 3533 to 6366 and 6866 to
// 9699. The unit lost in the division stays free at the right.
void Frame::LayoutColumns()
{
    const int n = int(m_columns.size());
    if (n > 0) {
        const CSize size = GetSize();
        const int width = GetTextWidth() / n;
        // A frame drawn leftwards has a negative width and reaches from that value to 0, so a
        // width of -10000 with a margin of 200 starts the first column at -9800.
        std::int64_t left = std::int64_t(m_nLeftMargin) + (size.cx < 0 ? size.cx : 0);
        for (const auto& column : m_columns) {
            CRect box(Saturated(left), 0, Saturated(left + width), Saturated(std::llabs(std::int64_t(size.cy))));
            // With a negative height the frame lies above its origin, and the box runs from that
            // height to 0 so that its top stays below its bottom in value.
            if (size.cy < 0)
                box = CRect(Saturated(left), size.cy, Saturated(left + width), 0);
            if (column->GetFlowBox() != box)
                column->SetFlowBox(box);
            left = std::int64_t(box.right) + m_nColumnGap;
        }
    }
    // A frame outside a layout keeps its shapes in m_wrapShapes without handing them to the
    // columns.
    if (m_pLayout)
        UpdateColumnWrapShapes();
}

CRect Frame::GetColumnFlowBox(int index) const
{
    if (index < 0 || index >= int(m_columns.size()))
        return CRect();
    return m_columns[size_t(index)]->GetFlowBox();
}

void Frame::SetColumnFlowBox(int index, const CRect& box)
{
    if (index >= 0 && index < int(m_columns.size()))
        m_columns[size_t(index)]->SetFlowBox(box);
}

Story::CColumn* Frame::GetFirstColumn() const
{
    return m_columns.empty() ? nullptr : m_columns.front().get();
}

Story::CColumn* Frame::GetLastColumn() const
{
    return m_columns.empty() ? nullptr : m_columns.back().get();
}

Story::CColumn* Frame::GetNextFramesFirstColumn() const
{
    // Frames in a chain may have no columns, so the walk goes on until one has.
    for (Frame* frame = GetNextFrame(); frame; frame = frame->GetNextFrame())
        if (Story::CColumn* column = frame->GetFirstColumn())
            return column;
    return nullptr;
}

Story::CColumn* Frame::GetPreviousFramesLastColumn() const
{
    for (Frame* frame = GetPrevFrame(); frame; frame = frame->GetPrevFrame())
        if (Story::CColumn* column = frame->GetLastColumn())
            return column;
    return nullptr;
}

// Without columns the caller's box stays as it was. StoreDefaultAttributes relies on this and
// fills the box with a default first.
void Frame::GetFirstColumnFlowBox(CRect& box) const
{
    if (!m_columns.empty())
        box = m_columns.front()->GetFlowBox();
}

// Tells whether the body columns share one top and one bottom, which ApplyFirstColumnInsets brings
// about. Left and right edges are not compared, and fewer than two columns always agree.
bool Frame::HasUniformColumnInsets() const
{
    if (m_columns.size() < 2)
        return true;
    const CRect& first = m_columns.front()->GetFlowBox();
    return std::all_of(m_columns.begin(), m_columns.end(), [&](const auto& column) {
        return column->GetFlowBox().top == first.top && column->GetFlowBox().bottom == first.bottom;
    });
}

void Frame::ApplyFirstColumnInsets()
{
    if (m_columns.empty())
        return;
    const CRect first = m_columns.front()->GetFlowBox();
    for (size_t c = 1; c < m_columns.size(); ++c) {
        CRect box = m_columns[c]->GetFlowBox();
        box.top = first.top;
        box.bottom = first.bottom;
        m_columns[c]->SetFlowBox(box);
    }
}

// Works out the boxes the columns would have with other side margins, without changing the frame.
// A negative margin stands for the current one. Columns keep their share of the text width and
// their own top and bottom. The boxes are added behind whatever the vector already holds.
void Frame::ComputeColumnBoxes(std::vector<CRect>& boxes, int leftMargin, int rightMargin) const
{
    if (leftMargin < 0)
        leftMargin = m_nLeftMargin;
    if (rightMargin < 0)
        rightMargin = m_nRightMargin;
    const int n = int(m_columns.size());
    if (n == 0)
        return;
    const int width = std::abs(GetSize().cx);
    const int newTextWidth = width - (n - 1) * m_nColumnGap - leftMargin - rightMargin;
    // A frame with no room for text still has its columns to share out.
    int oldTextWidth = GetTextWidth();
    if (oldTextWidth == 0)
        oldTextWidth = n;
    int left = leftMargin;
    for (int c = 0; c < n; ++c) {
        const CRect& old = m_columns[size_t(c)]->GetFlowBox();
        CRect box(left, old.top, 0, old.bottom);
        if (c + 1 < n) {
            // Scales by new over old text width and rounds to the nearest unit. Three columns of
            // 2833 in a text width of 8500, with both margins going to 0 in a frame 10000 wide,
            // become 2833 * 9000 / 8500 = 2999.6, so 3000 each.
            const float scaled = float(old.Width()) * float(newTextWidth) / float(oldTextWidth);
            box.right = left + int(scaled + 0.5f);
        } else {
            // The last column ends exactly at the right margin and so takes up what rounding left
            // over in the others.
            box.right = width - rightMargin;
        }
        boxes.push_back(box);
        left = box.right + m_nColumnGap;
    }
}

// The lowest height that leaves one unit of flow in the column with the largest insets. At a
// height of 5000, a box from 300 to 4600 has insets of 300 + 400 = 700, so the answer is 701
// unless kMinimumHeight is larger. For a negative height the insets are measured from that height
// and from 0.
int Frame::GetMinimumHeight() const
{
    const int height = GetSize().cy;
    int largest = 0;
    for (const auto& column : m_columns) {
        const CRect& box = column->GetFlowBox();
        const int insets = height < 0 ? (box.top - height) + (0 - box.bottom) : box.top + (height - box.bottom);
        largest = std::max(largest, insets);
    }
    return std::max(largest + 1, kMinimumHeight);
}

// Gives the size the frame would have after the transform, held to its minimum; the frame itself
// is not resized. The sign of each side is kept, so a mirrored frame stays mirrored when its size
// is raised.
void Frame::ClampSize(const V2DLtGeneral& transform, CSize& size) const
{
    SIZE mapped = GetSize();
    transform.ApplyTo(mapped);
    size = mapped;
    const int minHeight = GetMinimumHeight();
    if (std::abs(size.cy) < minHeight)
        size.cy = size.cy < 0 ? -minHeight : minHeight;
    const int n = int(m_columns.size());
    // Leaves at least one unit for each column. Margins of 200 and 300, three columns and a gap of
    // 500 need 500 + 1000 + 3 = 1503.
    const int minWidth = m_nLeftMargin + m_nRightMargin + (n - 1) * m_nColumnGap + n;
    if (std::abs(size.cx) < minWidth)
        size.cx = size.cx < 0 ? -minWidth : minWidth;
}

// ---------------------------------------------------------------- composition

bool Frame::IsComposed() const
{
    // The last body column stands for the whole body, and the last note column for the notes; both
    // must be composed.
    if (Story::CColumn* last = GetLastColumn()) {
        if (!last->IsComposed())
            return false;
        return m_noteColumns.empty() || m_noteColumns.back()->IsComposed();
    }
    // Without columns: pending when the text that would reach this frame
    // has already been composed into the next one.
    if (Story::CColumn* next = GetNextFramesFirstColumn())
        return !next->IsComposed();
    return true;
}

void Frame::Compose()
{
    // A frame without columns works through its neighbours, the next frame first, as IsComposed
    // does. With no column in the whole chain there is nothing to compose.
    Story::CColumn* column = GetLastColumn();
    if (!column)
        column = GetNextFramesFirstColumn();
    if (!column)
        column = GetPreviousFramesLastColumn();
    if (column)
        column->Compose(true);
}

void Frame::Uncompose()
{
    // Starts at the first column, where Compose aims at the last, so that the frame's text is
    // dropped from its beginning. Without columns it falls back to the next frames and leaves the
    // earlier ones alone.
    Story::CColumn* column = GetFirstColumn();
    if (!column)
        column = GetNextFramesFirstColumn();
    if (column)
        column->Uncompose(true);
}

namespace {

Story::CLayPos ColumnStart(Story::CColumn* column)
{
    Story::CLayout* layout = column->GetLayout();
    if (!layout)
        return {};
    const int index = layout->Find(column);
    const auto composed = column->GetComposed();
    const int glyph = composed && !composed->lines.empty() ? composed->lines.front().GetFirst() : 0;
    return Story::CLayPos(layout, index, 0, glyph);
}

Story::CLayPos ColumnEnd(Story::CColumn* column)
{
    Story::CLayout* layout = column->GetLayout();
    if (!layout)
        return {};
    const int index = layout->Find(column);
    const auto composed = column->GetComposed();
    if (!composed || composed->lines.empty())
        return Story::CLayPos(layout, index, 0, 0);
    const int line = int(composed->lines.size()) - 1;
    return Story::CLayPos(layout, index, line, composed->lines.back().GetEnd());
}

} // namespace

// With no columns of its own, the frame starts where the text before it ends, or else where the
// text after it begins. GetTextEnd falls back in the same order, so such a frame has the same
// start and end, an empty stretch of text.
Story::CLayPos Frame::GetTextStart() const
{
    if (Story::CColumn* first = GetFirstColumn())
        return ColumnStart(first);
    if (Story::CColumn* previous = GetPreviousFramesLastColumn())
        return ColumnEnd(previous);
    if (Story::CColumn* next = GetNextFramesFirstColumn())
        return ColumnStart(next);
    return {};
}

Story::CLayPos Frame::GetTextEnd() const
{
    if (Story::CColumn* last = GetLastColumn())
        return ColumnEnd(last);
    if (Story::CColumn* previous = GetPreviousFramesLastColumn())
        return ColumnEnd(previous);
    if (Story::CColumn* next = GetNextFramesFirstColumn())
        return ColumnStart(next);
    return {};
}

Story::CLayPos Frame::HitTestText(const CPoint& point, bool extending, int strictness, int option)
{
    TextHitTest hit(point, extending, nullptr);
    hit.SetStrictness(strictness);
    hit.SetPlaceholderHits(option != 0);
    hit.HitTestFrame(*this);
    // A miss is reported as a default position, so callers have to test for that before using the
    // result.
    return hit.HadHit() ? hit.GetResult() : Story::CLayPos();
}

// ---------------------------------------------------------------- text object

Story::CStory* Frame::GetStory(int index) const
{
    return index == 0 && m_pLayout ? m_pLayout->GetStory() : nullptr;
}

Story::CLayout* Frame::GetLayout(int index) const
{
    return index == 0 ? m_pLayout : nullptr;
}

// Counts body and note columns together, unlike SetColumnCount and GetColumnFlowBox, which deal
// with body columns alone.
int Frame::GetColumnCount() const
{
    return int(m_columns.size() + m_noteColumns.size());
}

// Body columns come first and note columns follow. With two body columns and one note column, 0
// and 1 are body columns, 2 is the note column, and 3 gives null.
Story::CColumn* Frame::GetColumn(int index) const
{
    if (index < 0)
        return nullptr;
    if (size_t(index) < m_columns.size())
        return m_columns[size_t(index)].get();
    index -= int(m_columns.size());
    return size_t(index) < m_noteColumns.size() ? m_noteColumns[size_t(index)].get() : nullptr;
}

// Tells whether a column can serve as the place where text goes on after a break of the given
// type. Types 100 and 2 set conditions, which differ between body and note columns; every other
// type accepts any column.
bool Frame::IsBegin(const Story::CColumn& column, int breakType) const
{
    const auto isBody = std::any_of(m_columns.begin(), m_columns.end(),
                                    [&](const auto& held) { return held.get() == &column; });
    const bool isFirst = GetFirstColumn() == &column;
    // Neighbours are looked up in the column's own layout rather than in m_pLayout, since note
    // columns can belong to a layout of their own.
    auto previousColumn = [&]() -> Story::CColumn* {
        Story::CLayout* layout = column.GetLayout();
        const int index = layout ? layout->Find(&column) : -1;
        return index > 0 ? layout->GetColumn(index - 1) : nullptr;
    };
    // A column starts a page when the one before it lies on another page. A missing previous
    // column, or one without a frame, counts the same way.
    auto startsPage = [&]() {
        Story::CColumn* previous = previousColumn();
        if (!previous || !previous->GetFrame())
            return true;
        return previous->GetFrame()->GetPageNumber(*previous) != GetPageNumber(column);
    };
    if (isBody) {
        if (breakType == 100)
            return isFirst;
        if (breakType == 2)
            return isFirst && startsPage();
        return true;
    }
    // A note column.
    if (breakType == 100) {
        // A note column is the first in this frame when the column before it belongs to some other
        // frame or does not exist.
        Story::CColumn* previous = previousColumn();
        return !(previous && previous->GetFrame() == this);
    }
    if (breakType == 2)
        return startsPage();
    return true;
}

bool Frame::IsIgnoreColumnBreakRequests() const
{
    Story::CColumn* column = GetFirstColumn();
    return column && column->IsArtistic();
}

void Frame::AddNoteColumn(Story::CColumn* column)
{
    if (!column)
        return;
    m_noteColumns.emplace_back(column);
    column->SetFrame(this);
}

void Frame::RemoveNoteColumn(Story::CColumn* column)
{
    const auto it = std::find_if(m_noteColumns.begin(), m_noteColumns.end(),
                                 [&](const auto& held) { return held.get() == column; });
    if (it == m_noteColumns.end())
        return;
    // Erasing the entry may drop the last reference, so this one keeps the column alive until its
    // frame has been changed.
    Kernel::CPtr<Story::CColumn> keep = *it;
    m_noteColumns.erase(it);
    keep->SetFrame(Story::CFrame::GetNullFrame());
}

// ---------------------------------------------------------------- wrap shapes

void Frame::ResetWrapShapes(bool defer)
{
    // Starts the list again with the frame's own outline shape, if it has one. With defer the
    // columns keep their old shapes, so the caller must call UpdateColumnWrapShapes after adding
    // further shapes with AddWrapShapeOf.
    m_wrapShapes.clear();
    AddOutlineWrapShape();
    if (!defer)
        UpdateColumnWrapShapes();
}

// Exchanges the frame's own outline shape and leaves the shapes of other objects in place. Null
// just removes it. The columns see the change at the next UpdateColumnWrapShapes.
void Frame::ReplaceOutlineWrapShape(Story::CWrapShape* shape)
{
    std::erase_if(m_wrapShapes, [](const auto& held) { return held->IsColumn(); });
    if (shape)
        m_wrapShapes.emplace_back(shape);
}

void Frame::UpdateColumnWrapShapes()
{
    for (const auto& column : m_columns)
        column->SetWrapShapes(m_wrapShapes, false);
}

bool Frame::HasColumnWrapShapes() const
{
    for (const auto& column : m_columns)
        for (auto it = column->wbegin(); it != column->wend(); ++it)
            if ((*it)->IsHTMLRefused())
                return true;
    return false;
}

// Adds another object's wrap outline in this frame's coordinates, provided the object wraps text
// and its box meets the frame's. The columns are not told here; UpdateColumnWrapShapes has to
// follow.
void Frame::AddWrapShapeOf(DrawObject* other, const CPoint* translation)
{
    if (!other || other->GetWrapOutline().IsNoWrap())
        return;
    // A master's object is moved onto the page before it enters frame space.
    V2DLtGeneral map = other->GetWorldTransform();
    if (translation)
        map += V2DLtGeneral(1, 0, 0, 1, translation->x, translation->y);
    // The order matters: object to world, then the page offset if any, then world to this frame
    // through the inverse of its own transform.
    map += GetWorldTransform().GetInverse();
    RECT box = other->GetBBox(true);
    map.ApplyTo(box);
    // A turned or mirrored map can swap the box's edges, and the overlap test needs left before
    // right and top before bottom.
    const CRect mapped = NormalRect(box);
    CRect overlap;
    if (!overlap.IntersectRect(mapped, CRect(GetBBox(true))))
        return;
    const WrapOutline& outline = other->GetWrapOutline();
    Kernel::CPtr<Story::CWrapShape> shape(new Story::CWrapShape);
    shape->SetWrapStyle(Story::WrapStyle::Type(outline.GetWrapStyle()));
    shape->SetWrapToSide(Story::WrapToSide::Type(outline.GetWrapToSide()));
    const CRect& borders = outline.GetBorders();
    shape->SetBorders(borders.left, borders.top, borders.right, borders.bottom);
    std::vector<CPoint> points;
    std::vector<int> counts;
    const V2DPolyCurve& curves = outline.GetOutline();
    for (int c = 0; c < curves.GetCount(); ++c) {
        V2DArrayPoint flat;
        curves.GetCurve(c).ExpandAdaptive(flat, kFlattenTolerance);
        // Fewer than three points enclose no area. The curve is left out of both lists, so that
        // counts still matches points: curves of 40, 2 and 25 points give 65 points with counts of
        // 40 and 25.
        if (flat.GetSize() < 3)
            continue;
        for (int i = 0; i < flat.GetSize(); ++i) {
            CPoint point = flat[i];
            map.ApplyTo(point);
            points.push_back(point);
        }
        counts.push_back(flat.GetSize());
    }
    // An outline with no usable curve wraps as the object's mapped box.
    if (points.empty())
        shape->SetRectangle(mapped);
    else
        shape->SetPolygon(points, counts);
    m_wrapShapes.push_back(shape);
}

// ---------------------------------------------------------------- the drawable

TreeConnection* Frame::Disconnect()
{
    return FrameConnection::Disconnect(this);
}

bool Frame::HasText() const
{
    auto holds = [](const auto& column) { return !column->IsEmpty(); };
    return std::any_of(m_columns.begin(), m_columns.end(), holds) ||
           std::any_of(m_noteColumns.begin(), m_noteColumns.end(), holds);
}

CString Frame::GetDescription() const
{
    int position = 1;
    int total = 1;
    if (m_pLayout) {
        // Positions are shown from 1, so the second of three frames gives 2 and 3. A frame the
        // layout does not list gives -1, which is raised to 0 and shown as 1.
        position = std::max(m_pLayout->IndexOfFrame(this), 0) + 1;
        total = std::max(m_pLayout->GetFrameCount(), 1);
    }
    CString text;
    CString suffix;
    if (total > 1) {
        text.Format(LoadResString(kChainDescription), position, total);
        suffix = LoadResString(kChainSuffix);
    } else {
        text = LoadResString(m_bHtmlFrame ? kHtmlFrameDescription : kFrameDescription);
        suffix = LoadResString(kFrameSuffix);
    }
    CString name;
    if (Story::CStory* story = GetStory(0))
        name = GetStoryDisplayName(story, 26);
    if (!name.IsEmpty()) {
        CString added;
        added.Format(suffix, name);
        text += added;
    }
    return text;
}

CString Frame::GetTypeName() const
{
    return LoadResString(kTypeName);
}

bool Frame::IsLocked() const
{
    static const CString lockFrames(u"Lock Frames");
    return FlagSet(lockFrames) || DrawObject::IsLocked();
}

// While the application's flag locks all frames, a request is not passed on, so the frame's own
// lock is unchanged when the flag goes off again.
bool Frame::SetLocked(bool locked)
{
    static const CString lockFrames(u"Lock Frames");
    if (FlagSet(lockFrames))
        return IsLocked();
    return DrawObject::SetLocked(locked);
}

const CRuntimeClass* Frame::GetEditToolClass() const
{
    return ToolClasses::Find("FrameEditTool");
}

// Adds the whole story, not just the part shown here, so for a chained frame the text of the other
// frames is selected too. Nothing happens unless flags has the bit of value 2 set. The selection
// takes this frame's layout only if it has none.
void Frame::AddTextToSelection(Story::CSelection* selection, int flags)
{
    if (!selection || !(flags & 2) || !m_pLayout || !m_pLayout->GetStory())
        return;
    Story::CStory* story = m_pLayout->GetStory();
    if (!selection->GetLayout())
        selection->SetLayout(m_pLayout);
    // The notes' own layouts are not kept by the engine yet: the body
    // story is what the frame shows.
    const Story::CLogRange all = story->GetAll();
    if (selection->Contains(all.GetFrom()))
        selection->AddRange(all);
    else
        selection->FastAddRange(all);
}

// The run-time class makes the copy, so a derived frame that does not override this still gets an
// object of its own class. Columns, layout and story are not carried over here, and the caller
// receives a plain pointer to the new object.
DrawObject* Frame::Clone() const
{
    auto* copy = static_cast<Frame*>(GetRuntimeClass()->CreateObject());
    copy->SetSize(GetSize());
    copy->m_nColumnGap = m_nColumnGap;
    copy->m_nVAlign = m_nVAlign;
    copy->m_nAutoFit = m_nAutoFit;
    copy->m_bHtmlFrame = m_bHtmlFrame;
    copy->m_nHtmlOverflow = m_nHtmlOverflow;
    return copy;
}

void Frame::CreatePorts(PortArray& ports)
{
    AddDefaultPorts(ports);
}

void Frame::ClearBrushTransparencyForHtml()
{
    if (m_bHtmlFrame && GetBrushTransparency())
        SetBrushTransparency(nullptr);
}

// ---------------------------------------------------------------- defaults

namespace {

constexpr const char16_t* kHtmlOverflowKey = u"DefaultHtmlOverflowOption";

// An HTML frame reads the HTML drawing keys and its overflow, and nothing
// of a frame's columns, alignment or fitting.
const char16_t* HtmlFrameKeyOf(const char16_t* key)
{
    if (const char16_t* html = DrawingDefaults::HtmlDrawingKeyOf(key))
        return html;
    // The text is compared, not the pointer, since equal literals may have different addresses. A
    // null result means the key is passed over.
    return std::u16string_view(key) == kHtmlOverflowKey ? key : nullptr;
}

// Any other frame reads every key but the HTML overflow.
const char16_t* PlainFrameKeyOf(const char16_t* key)
{
    return std::u16string_view(key) == kHtmlOverflowKey ? nullptr : key;
}

// A frame takes a pen only under a line, its own or the one it shows.
bool WhenLinedOrShown(const Frame& frame, const VorelGDI::CFill&)
{
    return !frame.GetEffectiveLineStyle().IsNone() || (frame.GetLineStyle() && !frame.GetLineStyle()->IsNone());
}

} // namespace

// The table is built once, on first use, and continues the one of DrawObject. The upper limits of
// 2 for fitting and 3 for alignment and overflow match the checks in Serialize and have to change
// with them. Fitting goes through SetTextAutoFit, so that a layout learns of it as well.
const AttributeTable<Frame>& Frame::GetAttributeTable()
{
    using namespace DrawingDefaults;
    using Number = NumberDefaultAttribute<Frame>;
    // The alignment, fitting and overflow are kept inside what a stored
    // frame may hold: a saved frame with any other is refused on reading.
    static const AttributeTable<Frame> table(
        RUNTIME_CLASS(Frame), &DrawObject::GetAttributeTable(), LineStyle<Frame>(kFrameKeys.lineStyle),
        BrushFill<Frame>(kFrameKeys.brushFill), BrushTransparency<Frame>(kFrameKeys.brushTransparency),
        PenTransparency<Frame>(kFrameKeys.penTransparency), PenFill<Frame>(kFrameKeys.penFill, WhenLinedOrShown),
        Number(
            u"AutoFit", u"DefaultFrameAutoFit", [](const Frame& f) { return f.GetTextAutoFit(); },
            [](Frame& f, int fit) { f.SetTextAutoFit(fit); }, 0, 0, 2),
        Number(
            u"VAlignType", u"DefaultFrameVerticalAlign", [](const Frame& f) { return f.m_nVAlign; },
            [](Frame& f, int align) { f.m_nVAlign = align; }, 0, 0, 3),
        FrameDefaults::Columns(), FrameDefaults::Gap(), FrameDefaults::LeftMargin(), FrameDefaults::RightMargin(),
        Number(
            u"HtmlTextOverflowOption", kHtmlOverflowKey, [](const Frame& f) { return f.m_nHtmlOverflow; },
            [](Frame& f, int option) { f.m_nHtmlOverflow = option; }, 0, 0, 3));
    return table;
}

void Frame::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    TextObject::StoreDefaultAttributes(attributes);
    const bool html = m_bHtmlFrame;
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::ControlFrame(*this),
                                       html ? HtmlFrameKeyOf : PlainFrameKeyOf);
    StoryDefaults::StoreFromPosition(*attributes, CString(kFrameTextAtts), GetTextStart().GetLogPos());
    if (html)
        return;
    // The top and bottom margins are where the first column's flow starts
    // and ends, not values of their own.
    CRect first(0, 0, 0, GetSize().cy);
    // A frame without columns leaves the box prepared above, and both margins come out as 0. At a
    // height of 5000, a first column flowing from 300 to 4600 stores a top margin of 300 and a
    // bottom margin of 400.
    GetFirstColumnFlowBox(first);
    attributes->Set(CString(u"DefaultFrameTopMargin"), int(first.top));
    attributes->Set(CString(u"DefaultFrameBottomMargin"), int(GetSize().cy - first.bottom));
}

void Frame::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    TextObject::ApplyDefaultAttributes(attributes, rect);
    const bool html = m_bHtmlFrame;
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::DefaultsFrame(*this, rect),
                                      html ? HtmlFrameKeyOf : PlainFrameKeyOf);
    // An HTML frame is one column without gap or margins, whatever the
    // defaults of other frames.
    if (html) {
        SetColumnCount(1);
        SetColumnGap(0);
        // These are set without a new layout of their own; the LayoutColumns call below puts them
        // into effect.
        m_nLeftMargin = m_nRightMargin = 0;
    }
    // The top and bottom margins are put on each column's flow once the
    // columns are laid out.
    auto get = [&](const char16_t* key) {
        int value = 0;
        // HTML frames, and keys that are not stored, give a margin of 0.
        return !html && attributes->Get(CString(key), value) ? value : 0;
    };
    const int top = get(u"DefaultFrameTopMargin");
    const int bottom = get(u"DefaultFrameBottomMargin");
    // This has to come before the insets, as it resets each box to the full height. A height of
    // 5000 with margins of 300 and 400 then gives flows from 300 to 4600.
    LayoutColumns();
    const int height = GetSize().cy;
    for (const auto& column : m_columns) {
        CRect flow = column->GetFlowBox();
        flow.top = top;
        flow.bottom = height - bottom;
        column->SetFlowBox(flow);
    }
    // The story's base deltas are set once, by the first frame of the chain.
    FrameLayout* layout = GetFrameLayout();
    if (layout && layout->GetFrameCount() > 0 && layout->GetFrame(0) == this)
        if (Story::CStory* story = layout->GetStory())
            StoryDefaults::ApplyTo(*attributes, CString(kFrameTextAtts), *story);
}

// ---------------------------------------------------------------- archive

void Frame::Serialize(CArchive& ar)
{
    // Storing and loading share the first fields and then part. Loading reads the rest into locals
    // and checks it before any of the Frame fields change, so a refused archive leaves those as
    // they were. The storing branch must write in the order the loading branch reads.
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    StoryClipboardSession::FrameScope scope(ar);
    LONG left = m_nLeftMargin;
    LONG right = m_nRightMargin;
    LONG gap = m_nColumnGap;
    VCFF::Serialize(ar, left);
    VCFF::Serialize(ar, right);
    VCFF::Serialize(ar, gap);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pLayout);
        ar.WriteCount(m_columns.size());
        for (const auto& column : m_columns)
            ar.WriteObject(column.get());
        VCFF::SerializeAsBool(ar, m_bTextWrap);
        ar << BYTE(m_nVAlign) << BYTE(m_nAutoFit);
        ar.Write(&m_rcPadding, sizeof(RECT));
        VCFF::Serialize(ar, m_bHtmlFrame);
        LONG overflow = m_nHtmlOverflow;
        VCFF::Serialize(ar, overflow);
        ClearBrushTransparencyForHtml();
        return;
    }
    // Comes back false when this read brought the layout in, and then this frame has to see to the
    // layout's lifetime, both on failure and on success.
    bool layoutShared = false;
    auto* layout = static_cast<FrameLayout*>(ReadSharedObject(ar, RUNTIME_CLASS(FrameLayout), &layoutShared));
    Columns columns;
    WrapShapes shapes;
    bool textWrap = true;
    BYTE valign = 0;
    BYTE autoFit = 0;
    RECT padding{0, 0, 0, 0};
    bool html = false;
    LONG overflow = 0;
    try {
        // A layout that lists frames lists this one.
        if (layout && layout->GetFrameCount() > 0 && layout->IndexOfFrame(this) < 0)
            throw CArchiveException(CArchiveException::badIndex);
        // Margins and gaps add up over up to 64 columns: held far inside int.
        constexpr LONG kMaxSpacing = 10'000'000;
        if (left < -kMaxSpacing || left > kMaxSpacing || right < -kMaxSpacing || right > kMaxSpacing || gap < 0 ||
            gap > kMaxSpacing)
            throw CArchiveException(CArchiveException::badIndex);
        // Each column is at least a two-byte reference.
        const ULONGLONG count = ar.ReadCount(2);
        // Refused before any column is read: ten columns, for instance, need at least 20 more
        // bytes in the archive.
        if (count > ULONGLONG(kMaxStoredColumns) || count * 2 > ar.GetRemaining())
            throw CArchiveException(CArchiveException::badIndex);
        for (ULONGLONG i = 0; i < count; ++i) {
            // Holding the object at once means it is released if the checks below throw.
            Kernel::CPtr<Story::CColumn> read(static_cast<Story::CColumn*>(ar.ReadObject(RUNTIME_CLASS(Story::CColumn))));
            auto* column = dynamic_cast<ColumnProxy*>(read.get());
            // A column belongs to this frame's layout (when it has one), once.
            if (!column || (layout && layout->Find(column) < 0) ||
                std::any_of(columns.begin(), columns.end(), [&](const auto& c) { return c.get() == column; }))
                throw CArchiveException(CArchiveException::badIndex);
            columns.emplace_back(column);
            // The frame stores no list of wrap shapes, so it is gathered from the columns. Columns
            // usually share the same shapes, and each is taken once: two columns with the same
            // three shapes give three.
            for (auto it = column->wbegin(); it != column->wend(); ++it)
                if (std::find(shapes.begin(), shapes.end(), *it) == shapes.end())
                    shapes.push_back(*it);
        }
        VCFF::SerializeAsBool(ar, textWrap);
        // Fields missing from older schemas keep the defaults above. The order in the archive is
        // not the order in which the fields were added: a schema 7 frame has padding directly
        // after the alignment, while schema 8 has the fitting byte between them.
        if (schema >= 3)
            ar >> valign;
        if (schema >= 8)
            ar >> autoFit;
        if (schema >= 5 && ar.Read(&padding, sizeof(RECT)) != sizeof(RECT))
            throw CArchiveException(CArchiveException::endOfFile);
        if (schema >= 6)
            VCFF::Serialize(ar, html);
        if (schema >= 7)
            VCFF::Serialize(ar, overflow);
        if (valign > 3 || autoFit > 2 || overflow < 0 || overflow > 3)
            throw CArchiveException(CArchiveException::badIndex);
    } catch (...) {
        // The layout read for this frame alone goes with it; one its story
        // root keeps stays there.
        if (layout && !layoutShared) {
            layout->RemoveFrame(this);
            // Taking and dropping a counted reference frees the layout if nothing else holds one.
            Kernel::CPtr<FrameLayout> drop(layout);
        }
        throw;
    }
    // Everything read: now the frame changes.
    ReleaseColumns();
    // The fields are set directly. SetColumnGap would call LayoutColumns and replace the flow
    // boxes that were read with the columns.
    m_nLeftMargin = left;
    m_nRightMargin = right;
    m_nColumnGap = gap;
    m_columns = std::move(columns);
    m_wrapShapes = std::move(shapes);
    for (const auto& column : m_columns)
        column->SetFrame(this);
    m_bTextWrap = textWrap;
    m_nVAlign = valign;
    m_nAutoFit = autoFit;
    m_rcPadding = padding;
    m_nHtmlOverflow = overflow;
    m_pLayout = layout;
    // The frame whose reading brought the layout in keeps it, unless its
    // story's root does.
    if (layout && !layoutShared)
        KeepLayout(layout);
    // Needs m_pLayout set, since the story to be marked is found through it.
    SetStoryProxyFlag(html);
    ClearBrushTransparencyForHtml();
}

// ---------------------------------------------------------------- properties

bool Frame::ExchangeFrameProperties(PropertyExchange& ex)
{
    Exchange(ex, u"LeftMargin", m_nLeftMargin, 0);
    Exchange(ex, u"RightMargin", m_nRightMargin, 0);
    Exchange(ex, u"Gap", m_nColumnGap, kDefaultColumnGap);
    Exchange(ex, u"TextWrap", m_bTextWrap, true);
    ExchangeEnumOrDefault(ex, u"VAlignType", m_nVAlign, 0, kVAlignNames);
    // Stores the layout's setting, which can differ from this frame's own when another frame of
    // the chain changed it. On loading the value goes to m_nAutoFit alone; ExchangeProperties
    // passes it to a layout it has to make.
    int autoFit = ex.IsStoring() ? GetTextAutoFit() : 0;
    ExchangeEnumOrDefault(ex, u"AutoFit", autoFit, 0, kAutoFitNames);
    m_nAutoFit = autoFit;
    bool html = m_bHtmlFrame;
    Exchange(ex, u"HtmlFrame", html, false);
    m_bHtmlFrame = html;
    ExchangeEnumOrDefault(ex, u"HtmlTextOverflowOption", m_nHtmlOverflow, 0, kOverflowNames);
    RECT padding = m_rcPadding;
    Exchange(ex, u"Padding", padding, RECT{0, 0, 0, 0});
    m_rcPadding = padding;
    return true;
}

bool Frame::ExchangeProperties(PropertyExchange& ex)
{
    if (!TextObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        ExchangeFrameProperties(ex);
        if (!m_wrapShapes.empty()) {
            IClassProperty* shapes = node->AddChild(CString(u"WrapShapes"));
            for (const auto& shape : m_wrapShapes)
                shapes->AddChild(CString(u"_item"))->PutObject(shape->GetOutputRuntimeClassName(), shape.get());
        }
        if (m_pLayout || node->WritesAllValues())
            FrameLayout::WriteFrameLayout(node, m_pLayout);
        // The place in the chain, counted from 0, or -1 without a layout. Loading uses it to put
        // the frames back in order.
        int index = m_pLayout ? m_pLayout->IndexOfFrame(this) : -1;
        Exchange(ex, u"FrameIndex", index, -1);
        IClassProperty* columns = node->AddChild(CString(u"Columns"));
        for (const auto& column : m_columns)
            columns->AddChild(CString(u"_item"))->PutObject(column->GetOutputRuntimeClassName(), column.get());
        return true;
    }
    // The frame may already be in use, so it leaves its old layout and gives up its columns and
    // shapes before the new ones are read.
    if (m_pLayout)
        m_pLayout->RemoveFrame(this);
    ReleaseColumns();
    m_wrapShapes.clear();
    ExchangeFrameProperties(ex);
    QVector<IClassProperty*> lists;
    node->GetChildren(CString(u"WrapShapes"), lists);
    for (IClassProperty* list : lists) {
        QVector<IClassProperty*> items;
        list->GetChildren(CString(u"_item"), items);
        for (IClassProperty* item : items) {
            IPropHandler* object = nullptr;
            // An object taken from the node belongs to this code: it either goes into m_wrapShapes
            // or, being of the wrong kind, is handed back to be discarded. An item that yields no
            // object is passed over. The columns below are read the same way.
            if (!item->TakeObject(object, RUNTIME_CLASS(Story::CWrapShape)))
                continue;
            auto* shape = dynamic_cast<Story::CWrapShape*>(object);
            if (!shape) {
                item->DiscardObject(object);
                continue;
            }
            m_wrapShapes.emplace_back(shape);
        }
    }
    Kernel::CPtr<FrameLayout> layout = FrameLayout::ReadFrameLayout(node);
    int index = -1;
    Exchange(ex, u"FrameIndex", index, -1);
    m_nFrameIndex = index;
    Columns columns;
    if (IClassProperty* list = node->FindChild(CString(u"Columns"))) {
        QVector<IClassProperty*> items;
        list->GetChildren(CString(u"_item"), items);
        for (IClassProperty* item : items) {
            IPropHandler* object = nullptr;
            if (!item->TakeObject(object, RUNTIME_CLASS(Story::CColumn)))
                continue;
            auto* column = dynamic_cast<ColumnProxy*>(object);
            if (!column) {
                item->DiscardObject(object);
                continue;
            }
            columns.emplace_back(column);
            // Columns past the limit are left unread, where Serialize refuses the whole frame for
            // too many.
            if (int(columns.size()) >= kMaxStoredColumns)
                break;
        }
    }
    m_columns = std::move(columns);
    for (const auto& column : m_columns)
        column->SetFrame(this);
    // Without a stored layout the frame gets one of its own, with a story, so that it can hold
    // text.
    if (!layout) {
        layout = Kernel::CPtr<FrameLayout>(new FrameLayout);
        layout->EnsureStory(node);
        layout->SetTextAutoFit(Story::TextAutoFit::Type(m_nAutoFit), 1.0);
    }
    // Frames may be read in any order, so the place is found by comparing stored indices. With
    // frames 0 and 2 already in, frame 1 passes the first, stops at the second and goes in at 1.
    // Among equal indices the later arrival goes in front.
    int at = 0;
    while (at < layout->GetFrameCount() && layout->GetFrame(at)->m_nFrameIndex < m_nFrameIndex)
        ++at;
    layout->InsertFrame(at, this);
    KeepLayout(layout.get());
    SetStoryProxyFlag(m_bHtmlFrame);
    // Just the shapes are handed on. LayoutColumns is not called, so the flow boxes read with the
    // columns, insets included, stay as stored.
    UpdateColumnWrapShapes();
    RebuildPorts();
    // Bounds asked while the frame was read knew no columns; asked again,
    // they compose the text.
    InvalidateBounds(InvalidateDelay);
    return true;
}
