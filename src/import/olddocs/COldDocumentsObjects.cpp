// Stories, text frames and text blocks of old documents, and their embedded
// objects.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>
#include <climits>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Spread.h"
#include "model/text/TextStoryFactory.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/VCAngle.h"
#include "platform/mfc/CException.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr int kInvalidateDelay = 250;
// A text frame's geometry record: one entry of width, top and bottom inset
// per column from this offset.
constexpr int kColumnEntries = 32;
// Each entry is three 32-bit values: width at +0, top inset at +4, bottom inset at +8. The third
// column (i = 2) therefore starts at 32 + 2 * 12 = 56.
constexpr int kColumnEntrySize = 12;

// The size holds the extent and the transform only the position, so the frame's own coordinates
// start at (0, 0). Clip areas and column boxes must be given relative to that corner.
void PlaceFrame(Frame& frame, const CRect& rect)
{
    frame.SetSize(CSize(rect.Width(), rect.Height()));
    frame.SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
}

CRect Normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

} // namespace

// Works from the story's layout, so it finds just the frames attached so far. An unknown story
// gives an empty list, which lets callers loop without a check.
std::vector<Frame*> COldDocuments::StoryFrames(int storyId)
{
    std::vector<Frame*> frames;
    const auto& layouts = GetIdMaps().layouts;
    const auto found = layouts.find(storyId);
    if (found == layouts.end() || !found->second)
        return frames;
    for (int i = 0; i < found->second->GetFrameCount(); ++i)
        frames.push_back(found->second->GetFrame(i));
    return frames;
}

void COldDocuments::AddStory(int storyId, const QByteArray& name)
{
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    story->SetName(OldRecord::Decode(name));
    m_document.GetTextRoot().Append(story);
    // AddTextFrame looks the story up here and makes no frame without it, so a story has to be
    // added before its frames. A repeated id replaces the entry.
    GetIdMaps().stories[storyId] = story.get();
}

void COldDocuments::MarkIndexStory(int storyId)
{
    // Labels the frames the story has at this moment; one attached later gets no label from this
    // call.
    for (Frame* frame : StoryFrames(storyId))
        frame->SetLabel(CString(u"Index"));
}

void COldDocuments::MarkContentsStory(int storyId)
{
    for (Frame* frame : StoryFrames(storyId))
        frame->SetLabel(CString(u"TableOfContents"));
}

void COldDocuments::MoveFrameToPage(int page, int frameId)
{
    Frame* frame = FindFrame(frameId);
    Spread* spread = PageSpread(page);
    if (!frame || !spread)
        return;
    // Both lookups come first, so an unknown page leaves the frame where it was. The transform is
    // not recomputed for the new page.
    frame->Unlink();
    AddToSpread(frame, *spread);
}

int COldDocuments::AddTextFrame(int page, int storyId, int frameId, int shapeCode, const OldRecord& geometry,
                                const OldRecord& attributes, int)
{
    Spread* spread = PageSpread(page);
    IdMaps& maps = GetIdMaps();
    const auto story = maps.stories.find(storyId);
    if (!spread || story == maps.stories.end())
        return 0;
    // The converted rectangle is kept beside the working copy because making the outline can
    // change the copy. Comparing the two afterwards tells whether it did.
    const CRect converted = Normalized(ConvertRect(geometry, 0, page));
    CRect rect = converted;
    Frame* frame = nullptr;
    if (shapeCode) {
        auto* shaped = new ShapedFrame;
        int kind = 0;
        V2DQuickShape* outline = QuickShapeFromCode(shapeCode, rect, kind);
        shaped->SetShape(kind, outline);
        frame = shaped;
    } else {
        frame = new Frame;
    }
    frame->SetTextWrap(true);
    PlaceFrame(*frame, rect);
    int columnOffset = 0;
    // The frame takes the outline's rectangle, while the text area stays the record's. With
    // converted at (100, 100, 300, 200) and rect at (80, 90, 320, 210), the clip becomes (20, 10,
    // 220, 110) in frame coordinates and the columns shift right by 20.
    if (rect != converted) {
        CRect clip = converted;
        clip.OffsetRect(-rect.left, -rect.top);
        frame->SetClipArea(RectangleCurve(clip), false);
        columnOffset = converted.left - rect.left;
    }

    // The story's first frame starts its layout; the later ones continue it.
    FrameLayout*& layout = maps.layouts[storyId];
    if (!layout) {
        Kernel::CPtr<FrameLayout> made(new FrameLayout);
        made->AttachToStory(story->second);
        frame->AttachStoryLayout(&m_document.GetTextRoot(), made.get());
        // The layout is a reference into the map, so this also records it for the story's next
        // frame. The map holds a plain pointer and does not keep the layout alive.
        layout = made.get();
    } else {
        frame->AttachStoryLayout(&m_document.GetTextRoot(), layout);
    }

    frame->SetLeftMargin(ConvertLength(std::max(0, geometry.Int32(16))));
    frame->SetRightMargin(ConvertLength(std::max(0, geometry.Int32(20))));
    // At least one column is laid out, and the upper limit also bounds how far into the record the
    // loop below reads.
    const int columns = std::clamp(geometry.Int32(28), 1, Frame::kMaxStoredColumns);
    frame->SetColumnCount(columns);
    const int gap = geometry.Int32(24);
    frame->SetColumnGap(ConvertLength(gap));
    // Must run before the loop, which replaces all four sides of each column's box with the
    // record's values.
    frame->LayoutColumns();
    const int height = rect.Height();
    // Positions are summed in old units and converted afterwards, so rounding does not build up
    // across columns. With a left margin of 10, a gap of 5 and widths 100 and 80, the columns span
    // 10 to 110 and 115 to 195.
    double x = geometry.Int32(16);
    for (int i = 0; i < columns; ++i) {
        const int entry = kColumnEntries + i * kColumnEntrySize;
        const int width = geometry.Int32(entry);
        CRect box = frame->GetColumnFlowBox(i);
        box.top = ConvertLength(std::max(0, geometry.Int32(entry + 4)));
        // The bottom inset is measured up from the frame's lower edge: height 200 and a converted
        // inset of 30 give 170. Insets that overlap give an empty box, not an inverted one.
        box.bottom = std::max<LONG>(box.top, height - ConvertLength(std::max(0, geometry.Int32(entry + 8))));
        box.left = ConvertLength(x) + columnOffset;
        box.right = std::max<LONG>(box.left, ConvertLength(x + width) + columnOffset);
        frame->SetColumnFlowBox(i, box);
        x += double(gap) + width;
    }
    ApplyStandardAttributes(*frame, attributes);
    AddToSpread(frame, *spread);
    maps.frames[frameId] = frame;
    return 1;
}

// A block brings no story of its own, so one is made here with a layout and a single frame. The
// returned story id is the key that RotateTextBlock and SetTextBlockRect look up.
int COldDocuments::AddTextBlock(int page, int objectId, const OldRecord& block)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    IdMaps& maps = GetIdMaps();
    // The next id is the highest one plus 1, which would overflow here.
    if (!maps.stories.empty() && maps.stories.rbegin()->first == INT_MAX)
        return 0;
    const int storyId = maps.stories.empty() ? 0 : maps.stories.rbegin()->first + 1;
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    m_document.GetTextRoot().Append(story);
    maps.stories[storyId] = story.get();

    auto* frame = new Frame;
    frame->SetTextWrap(true);
    const std::int32_t top = block.Int32(20);
    // Held in 64 bits so that top + 1 cannot overflow. A block without height gets one unit: top
    // 500 and bottom 500 become 500 and 501.
    std::int64_t bottom = block.Int32(12);
    if (bottom <= std::int64_t(top) + 1)
        bottom = std::int64_t(top) + 1;
    const CPoint topLeft = ConvertPoint(CPoint(block.Int32(0), top), page, spread);
    const CPoint bottomRight =
        ConvertPoint(CPoint(block.Int32(8), int(std::min<std::int64_t>(bottom, INT_MAX))), page, spread);
    const CRect rect = Normalized(CRect(topLeft, bottomRight));

    Kernel::CPtr<FrameLayout> layout(new FrameLayout);
    layout->AttachToStory(story.get());
    frame->AttachStoryLayout(&m_document.GetTextRoot(), layout.get());
    maps.layouts[storyId] = layout.get();
    PlaceFrame(*frame, rect);
    frame->SetLeftMargin(0);
    frame->SetRightMargin(0);
    frame->SetColumnCount(1);
    frame->LayoutColumns();
    // The block's record supplies no fill or line, so each is set explicitly to none.
    const VorelGDI::CFillNone noFill;
    const VorelGDI::CTransparencyNone none;
    const VorelGDI::CLineStyleNone noLine;
    frame->SetBrushFill(&noFill);
    frame->SetPenFill(&noFill);
    frame->SetBrushTransparency(&none);
    frame->SetPenTransparency(&none);
    frame->SetLineStyle(&noLine);

    AddToSpread(frame, *spread);
    maps.textBlocks[storyId] = frame;
    maps.objects[objectId] = frame;
    return storyId;
}

void COldDocuments::RotateTextBlock(int page, int storyId, int angle, OldPoint centre)
{
    const auto& blocks = GetIdMaps().textBlocks;
    const auto found = blocks.find(storyId);
    if (found == blocks.end())
        return;
    const CPoint c = ConvertPoint(CPoint(centre.x, centre.y), page);
    // Turns about the given centre: it is moved to the origin, the rotation applied, and the move
    // undone. A centre at (300, 200) goes to (0, 0) and comes back to (300, 200), so it stays put.
    V2DLtGeneral rotation(V2DLtTranslate(-c.x, -c.y));
    rotation += V2DLtRotate(VCAngle(angle));
    rotation += V2DLtTranslate(c.x, c.y);
    found->second->ApplyTransform(rotation, 0);
}

void COldDocuments::SetTextBlockRect(int, int storyId, const OldRecord& rect)
{
    const auto& blocks = GetIdMaps().textBlocks;
    const auto found = blocks.find(storyId);
    if (found == blocks.end())
        return;
    // Changes the clip area alone; the frame keeps the size and transform it already has.
    found->second->SetClipArea(RectangleCurve(ConvertRect(rect, 0, -100)), false);
    found->second->InvalidateBounds(kInvalidateDelay);
}

int COldDocuments::AddOleObject(int, int, const OldRecord&)
{
    // An embedded object has no server to be made from on this platform,
    // so the document cannot be imported whole.
    throw CInvalidArgException(CString(u"an old document's embedded object cannot be made here"));
}
