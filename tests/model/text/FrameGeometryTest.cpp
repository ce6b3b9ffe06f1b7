/*
 * Checks the integer arithmetic by which a text frame turns its size, margins, gap and column
 * count into column boxes, and how those values come through resizing, fitting, snapshots and
 * stored defaults. The tests build their frames with Single, which lays the columns out once; they
 * then change the frame and compare its boxes and getters with numbers worked out by hand. Nothing
 * is shared between tests: chains, attribute managers and snapshots are locals. Order matters in
 * two places: the HTML flag is set before defaults are stored or applied, and bounds are
 * invalidated after a change of line or flag before the box is read again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "FrameTestSupport.h"
#include "model/text/frames/FrameObjectPosition.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"

using namespace FrameTests;

namespace {

// A frame of its own layout with the columns given.
struct Single
{
    Linked chain;
    Frame* frame;
    // Gap and margins go in before the count, and the closing LayoutColumns computes the boxes
    // from all of them, so a test starts from evenly laid out columns. The frame pointer comes
    // from the chain and is never deleted here; use it only while this Single lives.
    Single(int columns, CSize size, int gap, int left, int right)
    {
        frame = chain.Add(0, size);
        frame->SetColumnGap(gap);
        frame->SetLeftMargin(left);
        frame->SetRightMargin(right);
        frame->SetColumnCount(columns);
        frame->LayoutColumns();
    }
    // Returns copies, so a result taken before a change can be compared with the boxes after it.
    std::vector<CRect> Boxes() const
    {
        std::vector<CRect> boxes;
        for (const auto& column : frame->GetTextColumns())
            boxes.push_back(column->GetFlowBox());
        return boxes;
    }
};

} // namespace

TEST(FrameGeometryTest, ColumnsAreLaidOutBetweenTheMarginsWhicheverWayTheFrameRuns)
{
    struct Case
    {
        const char* name;
        CSize size;
        std::vector<CRect> boxes;
    };
    // Text width is 1000 - 50 - 50 - 100 = 800, so each column gets 400: 50 to 450, then 100 of
    // gap, then 550 to 950. A negative width runs from -1000 to 0, yet column 0 is still the
    // leftmost and every box keeps left below right and top below bottom.
    const Case cases[] = {
        {"positive", CSize(1000, 600), {CRect(50, 0, 450, 600), CRect(550, 0, 950, 600)}},
        {"negative width", CSize(-1000, 600), {CRect(-950, 0, -550, 600), CRect(-450, 0, -50, 600)}},
        {"negative height", CSize(1000, -600), {CRect(50, -600, 450, 0), CRect(550, -600, 950, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Single single(2, c.size, 100, 50, 50);
        EXPECT_EQ(single.Boxes(), c.boxes);
        // The text width stays positive even where the frame's own width is negative.
        EXPECT_EQ(single.frame->GetTextWidth(), 800);
        EXPECT_TRUE(single.frame->HasUniformColumnInsets());
    }
}

// A stored gap may be anything: the width and the boxes stay within the
// coordinate range instead of overflowing.
TEST(FrameGeometryTest, AHugeGapSaturatesTheWidthAndTheBoxes)
{
    const int least = std::numeric_limits<int>::min();
    // The gap is 268,435,456, so nine gaps or more already take a width of 1000 below the smallest
    // int; the text width must then stop at that limit and not wrap round to a positive number.
    Single single(Frame::kMaxStoredColumns, CSize(1000, 600), 1 << 28, 0, 0);
    EXPECT_EQ(single.frame->GetTextWidth(), least);
    const std::vector<CRect> boxes = single.Boxes();
    ASSERT_EQ(boxes.size(), std::size_t(Frame::kMaxStoredColumns));
    // A box of negative width is kept the right way round.
    EXPECT_EQ(boxes.front(), CRect(least / Frame::kMaxStoredColumns, 0, 0, 600));
    for (const CRect& box : boxes)
        EXPECT_GE(box.left, least);
}

TEST(FrameGeometryTest, ColumnBoxesForOtherMarginsLeaveTheColumnsAlone)
{
    Single single(2, CSize(1000, 600), 100, 50, 50);
    single.frame->SetColumnFlowBox(0, CRect(50, 20, 450, 580));
    std::vector<CRect> boxes;
    // The 100 replaces the left margin and the -1 keeps the frame's own right margin of 50, giving
    // 1000 - 100 - 50 - 100 = 750 of text. Each box keeps its own top and bottom, hence 20 to 580
    // beside 0 to 600.
    single.frame->ComputeColumnBoxes(boxes, 100, -1);
    // Text width 750 over 800: the first column 400 * 750 / 800 = 375.
    EXPECT_EQ(boxes, (std::vector<CRect>{CRect(100, 20, 475, 580), CRect(575, 0, 950, 600)}));
    EXPECT_EQ(single.Boxes()[0], CRect(50, 20, 450, 580));

    // No room for text: the old text width is 0 and the count stands in.
    Single cramped(2, CSize(200, 600), 100, 50, 50);
    // 200 - 50 - 50 - 100 leaves exactly 0, which could not serve as the divisor when old widths
    // are scaled to new ones.
    EXPECT_EQ(cramped.frame->GetTextWidth(), 0);
    boxes.clear();
    // Margins of 10 leave 200 - 20 - 100 = 80, shared as 40 for each of the two columns: 10 to 50
    // and 150 to 190.
    cramped.frame->ComputeColumnBoxes(boxes, 10, 10);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].right, 190);

    // Insets follow the first column on request.
    EXPECT_FALSE(single.frame->HasUniformColumnInsets());
    // Only the distances from top and bottom are copied, 20 each here; the second column keeps its
    // left and right edges.
    single.frame->ApplyFirstColumnInsets();
    EXPECT_EQ(single.Boxes()[1], CRect(550, 20, 950, 580));
    CRect first;
    single.frame->GetFirstColumnFlowBox(first);
    EXPECT_EQ(first, CRect(50, 20, 450, 580));
}

TEST(FrameGeometryTest, ResizingKeepsTheMinimumSizesAndScalesTheColumns)
{
    // Too low: the least height, with the sign of the mapped height.
    Single low(1, CSize(100000, 40000), 500, 0, 0);
    CSize size;
    // The scale maps 40000 to 100, which is raised to 10000. The result goes to the out parameter
    // and the frame keeps its size, so the next call starts from 40000 again.
    low.frame->ClampSize(V2DLtGeneral(V2DLtScale(1, 100.0 / 40000)), size);
    EXPECT_EQ(size.cy, 10000);
    low.frame->ClampSize(V2DLtGeneral(V2DLtScale(1, -100.0 / 40000)), size);
    EXPECT_EQ(size.cy, -10000);
    // Insets adding up to 12,000 keep 12,001.
    low.frame->SetColumnFlowBox(0, CRect(0, 7000, 100000, 35000));
    // The insets are 7000 above and 40000 - 35000 = 5000 below, so one unit is left for text.
    EXPECT_EQ(low.frame->GetMinimumHeight(), 12001);
    // Three columns, gap 500, margins 100: 100 + 100 + 2 * 500 + 3.
    Single narrow(3, CSize(90000, 40000), 500, 100, 100);
    // The scale would give a width of 90; the least width leaves each of the three columns one
    // unit.
    narrow.frame->ClampSize(V2DLtGeneral(V2DLtScale(0.001, 1)), size);
    EXPECT_EQ(size.cx, 1203);

    Single wide(2, CSize(1000, 20000), 100, 50, 50);
    // Only the text stretches: the margins and the gap keep their stored sizes, so each column
    // gets (2000 - 100 - 100) / 2 = 900. The height of 20000 is above the least height and stays
    // as it is.
    wide.frame->Transform(V2DLtGeneral(V2DLtScale(2, 1)));
    EXPECT_EQ(wide.frame->GetSize(), CSize(2000, 20000));
    EXPECT_EQ(wide.Boxes(), (std::vector<CRect>{CRect(50, 0, 950, 20000), CRect(1050, 0, 1950, 20000)}));
    EXPECT_EQ(wide.frame->GetLeftMargin(), 50);
    EXPECT_EQ(wide.frame->GetColumnGap(), 100);

    // An HTML frame is never mirrored.
    Single html(1, CSize(100000, 40000), 0, 0, 0);
    html.frame->SetStoryProxyFlag(true);
    html.frame->ApplyTransform(V2DLtGeneral(V2DLtScale(-1, 1)), 0);
    EXPECT_GT(html.frame->GetSize().cx, 0);
    // The width is not simply the mirrored 100000 with its sign dropped; it comes out smaller.
    EXPECT_LT(html.frame->GetSize().cx, 100000);

    // A frame never sized keeps its scale on that axis instead of dividing
    // by nothing.
    std::unique_ptr<DrawObject> clone(wide.frame->Clone());
    auto* copy = static_cast<Frame*>(clone.get());
    copy->SetSize(CSize(0, 0));
    copy->Transform(V2DLtGeneral(V2DLtScale(2, 2)));
    // The height is still raised from 0 to the least height, while the width stays 0.
    EXPECT_EQ(copy->GetSize(), CSize(0, 10000));
    EXPECT_TRUE(copy->GetScale().IsIdentity());
}

TEST(FrameGeometryTest, FitToRectPlacesTheFrameInsideItsLine)
{
    Single single(2, CSize(1000, 1000), 100, 0, 0);
    const VorelGDI::CLineStyleSolid line(2000);
    single.frame->SetLineStyle(&line);
    const VorelGDI::CFillSolid black(0);
    single.frame->SetPenFill(&black);
    single.frame->FitToRect(CRect(10000, 20000, 110000, 70000), false);
    // Deflated by the line's extent, as the drawable measures it.
    RECT inner{10000, 20000, 110000, 70000};
    // The expected box is measured with the frame's own pen, so the style and fill must be set
    // before both this call and FitToRect. Passing false shrinks the rectangle here.
    single.frame->InflateForPen(inner, false);
    EXPECT_EQ(single.frame->GetSize(), CSize(inner.right - inner.left, inner.bottom - inner.top));
    EXPECT_LT(single.frame->GetSize().cx, 100000);
    // The position is held in the transform and the columns are measured from the frame's own
    // origin, so with no right margin the last column ends at the frame's width.
    const V2DLtGeneral::Matrix m = single.frame->GetTransform().GetMatrix();
    EXPECT_EQ(m.dx, inner.left);
    EXPECT_EQ(m.dy, inner.top);
    EXPECT_EQ(single.Boxes()[1].right, inner.right - inner.left);
}

TEST(FrameGeometryTest, BoundingBoxesCoverTheLineAndTheHtmlOutline)
{
    Single single(1, CSize(100000, 50000), 0, 0, 0);
    EXPECT_EQ(CRect(single.frame->GetBBox(true)), CRect(0, 0, 100000, 50000));
    const VorelGDI::CLineStyleSolid line(4000);
    const VorelGDI::CFillSolid black(0);
    single.frame->SetLineStyle(&line);
    single.frame->SetPenFill(&black);
    single.frame->InvalidateBounds(0);
    const CRect lined(single.frame->GetBBox(true));
    // The line is centred on the edge, so half of its 4000 lies outside on each side; the path box
    // leaves it out.
    EXPECT_EQ(lined, CRect(-2000, -2000, 102000, 52000));
    EXPECT_EQ(CRect(single.frame->GetPathBBox(true)), CRect(0, 0, 100000, 50000));
    // An HTML frame's outline lies half a line and a pixel further out.
    single.frame->SetStoryProxyFlag(true);
    single.frame->InvalidateBounds(0);
    // Each side moves out by 2000 for the half line, 2000 more and one pixel of 750, 4750 in all.
    EXPECT_EQ(CRect(single.frame->GetBBox(true)), CRect(-4750, -4750, 104750, 54750));
}

TEST(FrameGeometryTest, APositionPutsColumnsMarginsAndSettingsBack)
{
    Single single(3, CSize(90000, 40000), 3000, 1000, 2000);
    // An even layout would start the third column at 61000. Starting it at 62000 means that laying
    // the columns out afresh is not enough to pass: the boxes themselves must come back.
    single.frame->SetColumnFlowBox(2, CRect(62000, 500, 88000, 39000));
    single.frame->SetPadding(CRect(1, 2, 3, 4));
    single.frame->SetVAlignment(2);
    single.frame->SetTextWrap(false);
    const std::vector<CRect> recorded = single.Boxes();
    std::unique_ptr<ObjectPosition> position(single.frame->CreatePosition(1));
    ASSERT_TRUE(dynamic_cast<FrameObjectPosition*>(position.get()));

    // Going down to one column makes Restore bring back two columns as well as their boxes.
    single.frame->SetColumnCount(1);
    single.frame->SetColumnGap(100);
    single.frame->SetLeftMargin(0);
    single.frame->SetRightMargin(0);
    single.frame->SetPadding(CRect());
    single.frame->SetVAlignment(0);
    single.frame->SetTextWrap(true);
    position->Restore(true);
    EXPECT_EQ(single.Boxes(), recorded);
    EXPECT_EQ(single.frame->GetColumnGap(), 3000);
    EXPECT_EQ(single.frame->GetLeftMargin(), 1000);
    EXPECT_EQ(single.frame->GetRightMargin(), 2000);
    EXPECT_EQ(single.frame->GetPadding(), CRect(1, 2, 3, 4));
    EXPECT_EQ(single.frame->GetVAlignment(), 2);
    EXPECT_FALSE(single.frame->GetTextWrap());

    // A snapshot of a frame without columns keeps the margins it finds.
    std::unique_ptr<DrawObject> clone(single.frame->Clone());
    // The clone has no columns although its source has three, as the last check shows, so its
    // snapshot records none.
    auto* bare = static_cast<Frame*>(clone.get());
    bare->SetLeftMargin(700);
    std::unique_ptr<ObjectPosition> empty(bare->CreatePosition(1));
    empty->Restore(true);
    EXPECT_EQ(bare->GetLeftMargin(), 700);
    EXPECT_TRUE(bare->GetTextColumns().empty());
}

TEST(FrameGeometryTest, DefaultsStoredFromOneFrameApplyToAnotherOfAnotherSize)
{
    Single source(2, CSize(200000, 100000), 5000, 3000, 4000);
    source.frame->SetColumnFlowBox(0, CRect(3000, 6000, 98500, 92000));
    source.frame->ApplyFirstColumnInsets();
    source.frame->SetVAlignment(1);
    source.frame->SetTextAutoFit(2);
    VorelGDI::CFillLinear gradient;
    gradient.SetControlPoints(POINT{0, 0}, POINT{200000, 100000});
    source.frame->SetBrushFill(&gradient);
    VCAttributesMgr attributes;
    source.frame->StoreDefaultAttributes(&attributes);

    Single target(1, CSize(50000, 20000), 0, 0, 0);
    target.frame->ApplyDefaultAttributes(&attributes, CRect());
    EXPECT_EQ(target.frame->GetTextColumns().size(), 2u);
    EXPECT_EQ(target.frame->GetColumnGap(), 5000);
    EXPECT_EQ(target.frame->GetLeftMargin(), 3000);
    EXPECT_EQ(target.frame->GetRightMargin(), 4000);
    EXPECT_EQ(target.frame->GetVAlignment(), 1);
    EXPECT_EQ(target.frame->GetTextAutoFit(), 2);
    // Insets carry over as distances from the edges and are not scaled to the lower frame: 6000
    // from the top and 100000 - 92000 = 8000 from the bottom.
    for (const auto& column : target.frame->GetTextColumns()) {
        EXPECT_EQ(column->GetFlowBox().top, 6000);
        EXPECT_EQ(column->GetFlowBox().bottom, 20000 - 8000);
    }
    // The gradient spans the new box as it spanned the old.
    auto* fill = dynamic_cast<const VorelGDI::CFillLinear*>(target.frame->GetBrushFill());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetStart(), CPoint(0, 0));
    EXPECT_EQ(fill->GetEnd(), CPoint(50000, 20000));

    // Absent keys give one column without gap, margins or alignment.
    VCAttributesMgr none;
    // The target still holds two columns, a gap and margins from the first call, so this shows
    // that missing keys reset values and do not leave the old ones standing.
    target.frame->ApplyDefaultAttributes(&none, CRect());
    EXPECT_EQ(target.frame->GetTextColumns().size(), 1u);
    EXPECT_EQ(target.frame->GetColumnGap(), 0);
    EXPECT_EQ(target.frame->GetLeftMargin(), 0);
    EXPECT_EQ(target.frame->GetVAlignment(), 0);
    EXPECT_EQ(target.frame->GetTextAutoFit(), 0);
    EXPECT_EQ(target.frame->GetTextColumns()[0]->GetFlowBox(), CRect(0, 0, 50000, 20000));
}

TEST(FrameGeometryTest, AnHtmlFrameKeepsItsDefaultsUnderKeysOfItsOwn)
{
    Single source(1, CSize(100000, 50000), 0, 0, 0);
    // The flag decides which set of keys is written, so it has to be set before the defaults are
    // stored, and on the target before they are applied.
    source.frame->SetStoryProxyFlag(true);
    source.frame->SetHtmlTextOverflowOption(2);
    const VorelGDI::CFillSolid fill(0x00FF00);
    source.frame->SetBrushFill(&fill);
    VCAttributesMgr attributes;
    source.frame->StoreDefaultAttributes(&attributes);
    EXPECT_TRUE(attributes.Contains(CString(u"DefaultHtmlFrameBrushFill")));
    EXPECT_TRUE(attributes.Contains(CString(u"DefaultHtmlFrameLineStyle")));
    EXPECT_TRUE(attributes.Contains(CString(u"DefaultHtmlOverflowOption")));
    EXPECT_FALSE(attributes.Contains(CString(u"DefaultFrameBrushFill")));
    EXPECT_FALSE(attributes.Contains(CString(u"DefaultFrameNumColumns")));

    // Normal-frame keys do not reach an HTML frame: one column, no gap.
    attributes.Set(CString(u"DefaultFrameNumColumns"), 3);
    attributes.Set(CString(u"DefaultFrameColumnGap"), 4000);
    // Two columns and a gap of 500 differ both from the stored 3 and 4000 and from the expected 1
    // and 0, so neither ignoring the call nor reading the wrong keys would pass.
    Single target(2, CSize(60000, 30000), 500, 0, 0);
    target.frame->SetStoryProxyFlag(true);
    target.frame->ApplyDefaultAttributes(&attributes, CRect());
    EXPECT_EQ(target.frame->GetTextColumns().size(), 1u);
    EXPECT_EQ(target.frame->GetColumnGap(), 0);
    EXPECT_EQ(target.frame->GetHtmlTextOverflowOption(), 2);
    ASSERT_TRUE(target.frame->GetBrushFill());
    EXPECT_EQ(*target.frame->GetBrushFill(), fill);
}
