/*
 * Checks how HyperLinkVisitor gathers linked glyph runs into TextLink records while it walks
 * frames, chains of frames and table cells. A test sets a story's text, lays links over glyph
 * offsets with SetLink, which needs those glyphs to be there already, and then runs a visitor
 * built with a merge mode and two flags. What comes out is compared by record count, by start and
 * end offset, and by area, column or cell.
 */
#include <gtest/gtest.h>

#include "../tables/TableTestSupport.h"
#include "FrameTestSupport.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/HyperLinkVisitor.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

using FrameTests::kAdvance;
using FrameTests::Linked;

namespace {

Kernel::CPtr<const Story::CHyperLinkAtt> UrlLink(const char16_t* address)
{
    auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::Url);
    link->SetString(CString(address));
    return Kernel::CPtr<const Story::CHyperLinkAtt>(link);
}

// The link over glyphs [first, end) of the story's first paragraph.
void SetLink(Story::CStory& story, int first, int end, const Kernel::CPtr<const Story::CHyperLinkAtt>& link)
{
    Story::CGlyphAttsDelta delta;
    // The delta takes attributes under their base type, so a second pointer of that type is made
    // from the same link object.
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    story.GetParagraph(0)->ApplyGlyphDelta(first, end, delta);
}

// Turns a position into an offset counted over the whole story, so that tests can compare it with
// the plain numbers given to SetLink.
int Offset(const Story::CAnchorPos& pos)
{
    return pos.GetStory()->ToOffset(pos.GetLogPos());
}

} // namespace

// Frames 10 glyphs wide and one 12,000-high line tall.
class HyperLinkVisitorTest : public ::testing::Test
{
protected:
    Frame* AddFrame() { return chain.Add(1, CSize(10 * kAdvance, 12000)); }
    Linked chain;
};

TEST_F(HyperLinkVisitorTest, ALinkOverTwoLinesIsOneRecordOnlyWhenMerging)
{
    Frame* frame = chain.Add(1, CSize(10 * kAdvance, 60000));
    chain.Story()->SetText(CString(u"aaaa bbbb cccc dddd"));
    // Ten glyphs fit a line, so the lines break after "aaaa bbbb " at offset 10. The link from 2
    // to 12 thus covers 2 to 10 on the first line and 10 to 12 on the second.
    SetLink(*chain.Story(), 2, 12, UrlLink(u"http://a.example/"));
    struct Case
    {
        int mergeMode;
        size_t records;
    } cases[] = {{1, 1}, {2, 1}, {0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mergeMode);
        HyperLinkVisitor visitor(nullptr, c.mergeMode, false, true);
        visitor.ClearAndVisitFrame(frame);
        ASSERT_EQ(visitor.links.size(), c.records);
        EXPECT_EQ(Offset(visitor.links.front().start), 2);
        EXPECT_EQ(Offset(visitor.links.back().end), 12);
        int rectangles = 0;
        for (const TextLink& link : visitor.links)
            rectangles += link.area.GetCount();
        // Merging changes how many records there are, not how much is covered: one record with two
        // rectangles, or two records whose rectangles add up to two.
        EXPECT_EQ(rectangles, 2);
        EXPECT_EQ(visitor.links.front().area.GetPoints().front().x, 2 * kAdvance);
    }
}

// The chain's second frame goes on with the first frame's record; another
// story, even with an equal link, starts its own.
TEST_F(HyperLinkVisitorTest, ALinkGoesOnIntoTheNextFrameOfItsChainOnly)
{
    Frame* first = AddFrame();
    Frame* second = AddFrame();
    chain.Story()->SetText(CString(u"aaaaaaa bbbbbbb"));
    SetLink(*chain.Story(), 0, 15, UrlLink(u"http://a.example/"));
    Linked other;
    Frame* third = other.Add(1, CSize(10 * kAdvance, 12000));
    other.Story()->SetText(CString(u"cccc"));
    SetLink(*other.Story(), 0, 4, UrlLink(u"http://a.example/"));

    HyperLinkVisitor visitor(nullptr, 1, false, false);
    // One visitor goes through the three frames without being cleared, so the record begun in the
    // first frame can grow to offset 15 in the second.
    for (Frame* frame : {first, second, third})
        visitor.VisitFrame(frame);
    ASSERT_EQ(visitor.links.size(), 2u);
    EXPECT_EQ(Offset(visitor.links[0].end), 15);
    // Without text in the second frame, the end offset checked above would not show that a record
    // goes on across frames.
    ASSERT_FALSE(FrameTests::Pieces(*chain.layout).empty());
    EXPECT_EQ(FrameTests::Pieces(*chain.layout).back().column, 1) << "the text reaches the second frame";
    EXPECT_EQ(visitor.links[0].GetColumn(), first->GetFirstColumn());
    EXPECT_EQ(visitor.links[1].layout, other.layout);
}

TEST_F(HyperLinkVisitorTest, NeighbouringRunsWithDifferentTargetsAreTwoRecords)
{
    Frame* frame = chain.Add(1, CSize(30 * kAdvance, 12000));
    chain.Story()->SetText(CString(u"one two"));
    SetLink(*chain.Story(), 0, 3, UrlLink(u"http://one.example/"));
    // Range ends are exclusive, so the two links touch at offset 3 with no plain glyph between
    // them; only their addresses keep them apart.
    SetLink(*chain.Story(), 3, 7, UrlLink(u"http://two.example/"));
    HyperLinkVisitor visitor(nullptr, 1, false, false);
    visitor.ClearAndVisitFrame(frame);
    ASSERT_EQ(visitor.links.size(), 2u);
    EXPECT_EQ(visitor.links[0].link->GetString(), CString(u"http://one.example/"));
    EXPECT_EQ(Offset(visitor.links[1].start), 3);
}

// Text past the last frame is collected only when everything is composed;
// its record then names the last client column.
TEST_F(HyperLinkVisitorTest, OverflowLinksAreCollectedOnlyWithComposeAll)
{
    Frame* frame = AddFrame();
    chain.Story()->SetText(CString(u"aaaaaaa bbbbbbb"));
    // The frame holds one line of ten glyphs, which takes "aaaaaaa "; the linked word from 8 to 15
    // is left wholly to the overflow.
    SetLink(*chain.Story(), 8, 15, UrlLink(u"http://late.example/"));
    HyperLinkVisitor visible(nullptr, 1, false, false);
    visible.ClearAndVisitFrame(frame);
    EXPECT_TRUE(visible.links.empty());

    HyperLinkVisitor all(nullptr, 1, true, false);
    all.ClearAndVisitFrame(frame);
    ASSERT_EQ(all.links.size(), 1u);
    EXPECT_TRUE(all.links[0].column->IsOverflow());
    EXPECT_EQ(all.links[0].GetColumn(), frame->GetLastColumn());
}

TEST(HyperLinkVisitorTableTest, LinksInCellsCarryTheirCell)
{
    TableTests::PlacedTable placed(2, 2, CSize(200000, 60000));
    Story::CStory& story = *placed.Cell(1, 1).GetStory();
    story.SetText(CString(u"cell"));
    SetLink(story, 0, 4, UrlLink(u"http://cell.example/"));
    HyperLinkVisitor visitor(nullptr, 1, false, false);
    visitor.ClearAndVisitTable(placed.object);
    ASSERT_EQ(visitor.links.size(), 1u);
    EXPECT_EQ(visitor.links[0].cell, &placed.Cell(1, 1));
    // The visitor's own cell is null again once the table is done, while the record keeps the cell
    // it was found in.
    EXPECT_EQ(visitor.cell, nullptr);
}
