/*
 * Composes small stories into columns and checks where lines and glyphs land. A layout is given a
 * story and a font provider, a column is appended, an update runs, and the lines are read from
 * column->GetComposed(). The fonts have fixed metrics, so expected positions are mostly written as
 * multiples of kAdvance and kLine.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "support/story/TextField.h"

#include <atomic>
#include <thread>

#include "LayoutFixture.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphField.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// Reports the areas it is asked to redraw.
class InvalidatingLayout : public CLayout
{
public:
    // Stores a copy of the rectangle beside the column pointer, in call order; the column is not
    // owned.
    void InvalidateColumnArea(void*, int, int, CColumn* column, const CRect& rect) override
    {
        areas.emplace_back(column, rect);
    }
    std::vector<std::pair<CColumn*, CRect>> areas;
};

} // namespace

TEST(LayoutTargets, ScreenTargetSnapsPositionsToPixels)
{
    for (ComposeTarget::Type target : {ComposeTarget::Print, ComposeTarget::Screen}) {
        SCOPED_TRACE(int(target));
        FixedMetricsFontProvider fonts;
        TestFrame frame;
        CLayout layout;
        auto story = MakeStory({QStringLiteral("odd sized text to snap, centred")});
        story->GetParagraph(0)->SetAtts(ParaAtts([](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, 1); }));
        CGlyphAttsDelta size;
        size.Add(GlyphInt::Size, 9100);
        story->GetParagraph(0)->ApplyGlyphDelta(0, story->GetParagraph(0)->size(), size);
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        layout.SetComposeTarget(target, 750);
        EXPECT_EQ(layout.GetTargetPrecision(), target == ComposeTarget::Screen ? 750 : 1);
        auto column = MakeColumn(&frame, CRect(0, 0, 100000, 100000));
        layout.ClientAppend(column.get());
        layout.FullUpdate();
        // One flag covers the whole column because print expects at least one miss, which a check
        // per glyph could not express. Neighbouring glyphs are 5,460 apart, which is 7 * 750 +
        // 210, so two of them cannot both sit on multiples of 750 unless they are snapped.
        bool allSnapped = true;
        for (const CLinePart& line : column->GetComposed()->lines) {
            allSnapped = allSnapped && line.GetBaseline() % 750 == 0;
            for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
                allSnapped = allSnapped && line.GetGlyphX(g) % 750 == 0;
        }
        // 9,100 units make advances of 5,460: on paper nothing falls on a
        // pixel by chance.
        EXPECT_EQ(allSnapped, target == ComposeTarget::Screen);
    }
}

TEST(LayoutTargets, FieldsAreSetAsTheirExpansion)
{
    OneColumn<CLayout> one({QStringLiteral("page  of")}, 400000, 100000, {}, false);
    // The field goes between the two spaces as glyph 5: the five glyphs of "page " stand before it
    // and " of" starts at glyph 6.
    one.story->Insert(5, {CLogGlyphState(Kernel::CPtr<const CGlyph>(new TextField(u"12")), CGlyphAtts::GetDefault())});
    CLayout& layout = one.layout;
    CColumn* column = one.column.get();
    layout.FullUpdate();
    const CLinePart& without = column->GetComposed()->lines[0];
    // No expander: the field shows nothing.
    EXPECT_EQ(without.GetGlyphAdvance(5), 0);
    layout.SetFieldExpander(Kernel::CPtr<CFieldExpander>(new CFieldExpander));
    layout.FullUpdate();
    const CLinePart& line = column->GetComposed()->lines[0];
    EXPECT_EQ(line.GetGlyphAdvance(5), 2 * kAdvance);
    // Five glyphs and two digits put glyph 6 at 7 advances. The field still counts as one glyph of
    // the story; its digits are kept apart as generated glyphs, the second one at 6 advances.
    EXPECT_EQ(line.GetGlyphX(6), 7 * kAdvance);
    ASSERT_EQ(line.GetGenerated().size(), 2u);
    EXPECT_EQ(line.GetGenerated()[0].GetGlyph()->Get(), U'1');
    EXPECT_EQ(line.GetGeneratedX()[1], 6 * kAdvance);
}

TEST(LayoutSnapshots, ADrawingThreadKeepsTheResultItTook)
{
    OneColumn<InvalidatingLayout> one({QStringLiteral("words that change while another thread reads the lines")},
                                      20 * kAdvance, 100 * kLine);
    InvalidatingLayout& layout = one.layout;
    CStory* story = one.story.get();
    CColumn* column = one.column.get();
    // The column's new lines were asked to be redrawn.
    ASSERT_EQ(layout.areas.size(), 2u);
    EXPECT_EQ(layout.areas[0].first, column);
    // The union with the column's box equals the area itself only when the box lies inside the
    // area.
    EXPECT_EQ(layout.areas[0].second | column->GetBBox(), layout.areas[0].second);

    std::atomic<bool> done{false};
    std::atomic<long long> seen{0};
    // The reader never composes: it draws what it took, whole.
    std::thread reader([&] {
        while (!done) {
            // The local keeps hold of one result for the whole pass, so an update that gives the
            // column a new one in the meantime does not change the lines being walked.
            const auto composed = column->GetComposed();
            if (!composed)
                continue;
            long long width = 0;
            for (const CLinePart& line : composed->lines)
                for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
                    width += line.GetGlyphAdvance(g);
            seen += width > 0 ? 1 : 0;
        }
    });
    for (int i = 0; i < 300; ++i) {
        // The position cycles through 1 to 7, so the edits fall near the start of the text, and an
        // update follows each one while the reader runs.
        story->Insert(1 + i % 7, CStory::MakeStates(CString(u"x"), nullptr));
        layout.FastUpdate();
    }
    // The flag must be set before the join, or the reader's loop would never end. The join must
    // come before the locals that the thread captured by reference go out of scope.
    done = true;
    reader.join();
    EXPECT_GT(seen.load(), 0);
    ExpectWholeStoryInOrder(layout);
}

TEST(LayoutTargets, ArtisticLinesHangFromTheOrigin)
{
    struct Case
    {
        // Alignment 0 starts a line at the origin's x of 50000, 1 centres it there and 2 ends it
        // there, so lines of 7 and 5 glyphs begin at different places for 1 and 2.
        int paraAlign;
        bool overrides;
        int layoutAlign;
        int firstX, secondX; // of "one two" (7 glyphs) and "three" (5)
    } cases[] = {
        {0, false, 0, 50000, 50000},
        {1, false, 0, 50000 - 7 * kAdvance / 2, 50000 - 5 * kAdvance / 2},
        {2, false, 0, 50000 - 7 * kAdvance, 50000 - 5 * kAdvance},
        // The layout's alignment in place of the paragraph's.
        {0, true, 2, 50000 - 7 * kAdvance, 50000 - 5 * kAdvance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paraAlign * 10 + c.layoutAlign);
        FixedMetricsFontProvider fonts;
        TestFrame frame;
        CLayout layout;
        auto story = MakeStory({QStringLiteral("one two"), QStringLiteral("three")});
        for (int p = 0; p < 2; ++p)
            story->GetParagraph(p)->SetAtts(ParaAtts([&](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, c.paraAlign); }));
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        layout.SetIsArtistic(true);
        layout.SetArtisticAlignOveridesPara(c.overrides);
        layout.SetArtisticAlignType(c.layoutAlign);
        // A narrow flow box: artistic text takes no width limit from it.
        auto column = MakeColumn(&frame, CRect(0, 0, kAdvance, kLine));
        // The origin's y is the baseline of the first line and not its top, so the flow box ends
        // up starting one ascent above 70000.
        column->SetArtisticOrigin(CPoint(50000, 70000));
        layout.ClientAppend(column.get());
        layout.FullUpdate();
        const auto& lines = column->GetComposed()->lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].GetBaseline(), 70000);
        EXPECT_EQ(lines[1].GetBaseline(), 70000 + kLine);
        EXPECT_EQ(lines[0].GetX(), c.firstX);
        EXPECT_EQ(lines[1].GetX(), c.secondX);
        EXPECT_EQ(lines[0].GetGlyphX(4), c.firstX + 4 * kAdvance);
        // The flow box becomes the box of the text.
        EXPECT_EQ(column->GetFlowBox(), column->GetBBox());
        EXPECT_EQ(column->GetFlowBox().left, std::min(c.firstX, c.secondX));
        EXPECT_EQ(column->GetFlowBox().top, 70000 - lines[0].GetAscent());
        EXPECT_FALSE(layout.IsOverflowed());
        EXPECT_FALSE(layout.IsOverset());
    }
}
