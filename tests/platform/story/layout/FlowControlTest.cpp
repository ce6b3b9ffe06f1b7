/*
 * Checks where composed lines land when something besides the line width decides it: break glyphs,
 * keep and widow flags, a frame's vertical alignment, auto-fit scaling and artistic alignment.
 * Settings go onto frames, paragraphs or the layout first, FullUpdate then composes, and the
 * resulting rows, scale or positions are compared. The tests on breaks, keeps and widows share a
 * chain of four small columns, so a line pushed out of one column shows up under a later column's
 * index. The last two tests change settings through commands on an undo stack, and compose again
 * before they read overflow or line positions.
 */
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/cmds/CCmdAutoFit.h"
#include "platform/story/cmds/CCmdFormatLayout.h"
#include "platform/story/cmds/CCmdScaleText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// Two frames of two columns, three lines a column, ten glyphs a line.
struct TwoFrames
{
    // Only wires the objects together and composes nothing, so a test can still set frame flags
    // before it calls FullUpdate.
    explicit TwoFrames(Kernel::CPtr<CStory> s) : story(std::move(s))
    {
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        for (TestFrame* frame : {&first, &second})
            for (int i = 0; i < 2; ++i)
                columns.push_back(MakeColumn(frame, CRect(0, 0, 10 * kAdvance, 3 * kLine)));
        // The order of appending fixes the indices the tests expect: 0 and 1 are the first frame's
        // columns, 2 and 3 the second's, and 4 is the overflow column.
        for (auto& c : columns)
            layout.ClientAppend(c.get());
    }
    // The column of each paragraph's first and last line.
    std::vector<std::pair<int, int>> ParagraphColumns()
    {
        // A paragraph without any row keeps {-1, -1}. The first row seen sets the first column and
        // every row overwrites the last, so this relies on rows coming in layout order.
        std::vector<std::pair<int, int>> out(size_t(story->GetParagraphCount()), {-1, -1});
        for (const Row& r : Rows(layout)) {
            auto& p = out[size_t(r.paragraph)];
            if (p.first < 0)
                p.first = r.column;
            p.second = r.column;
        }
        return out;
    }

    // Members are destroyed in reverse order: the layout goes before the story, frames and fonts
    // it was given pointers to. Keep it declared after them.
    FixedMetricsFontProvider fonts;
    TestFrame first, second;
    Kernel::CPtr<CStory> story;
    CountingLayout layout;
    std::vector<Kernel::CPtr<CColumn>> columns;
};

} // namespace

TEST(FlowControl, BreaksResumeWhereTheFrameSaysTheyMay)
{
    struct Case
    {
        int type;
        bool ignore;
        int column; // of "two"
    } cases[] = {
        {Break::Line, false, 0},  {Break::Column, false, 1}, {Break::Frame, false, 2},
        {Break::Page, false, 3},  {Break::Column, true, 0},  {Break::Page, true, 0},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number: the last digit is the ignore flag, the rest the break
        // type.
        SCOPED_TRACE(c.type * 10 + c.ignore);
        auto story = MakeStory({QStringLiteral("one two")});
        // The break replaces the space at offset 3, so the text keeps its length. The break glyph
        // belongs to the line it ends: "one" plus the break is glyphs 0 to 3, hence end 4, and
        // "two" starts at 4.
        story->Delete(3, 1);
        story->Insert(3, {CLogGlyphState(CGlyphFactory::GetInstance().GetBreak(c.type), CGlyphAtts::GetDefault())});
        TwoFrames frames(story);
        // With breaks ignored, a column or page break still ends the line, but "two" goes on in
        // column 0 as after a line break.
        frames.first.ignoreBreaks = frames.second.ignoreBreaks = c.ignore;
        // Only column 3 is named as a page start. That separates the two cases: a frame break
        // stops at column 2, the second frame's first, while a page break passes over it to column
        // 3.
        frames.second.pageStarts = {frames.columns[3].get()};
        frames.layout.FullUpdate();
        const std::vector<Row> rows = Rows(frames.layout);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].column, 0);
        EXPECT_EQ(rows[0].end, 4);
        EXPECT_EQ(rows[1].column, c.column);
        EXPECT_EQ(rows[1].first, 4);
        // The new column's line starts at its top.
        EXPECT_EQ(rows[1].baseline, c.column == 0 ? 9600 + kLine : 9600);
        // The counts of both frames are added because the test does not fix which of them gets
        // asked, only that one does.
        if (!c.ignore && c.type != Break::Line && c.type != Break::Column)
            EXPECT_GT(frames.first.asked[c.type] + frames.second.asked[c.type], 0);
    }
}

TEST(FlowControl, KeepsAndWidows)
{
    // Paragraphs of one, two and three lines of ten glyphs.
    const QString one = QStringLiteral("aaaa bbbb");
    const QString two = QStringLiteral("aaaa bbbb cccc dddd");
    const QString three = QStringLiteral("aaaa bbbb cccc dddd eeee ffff");
    // A column holds three lines. With nothing kept, three two-line paragraphs split as 2 + 1 and
    // 1 + 2, so the middle one spans columns 0 and 1. Keeping it together moves it whole to column
    // 1, which leaves room there for one line of the third and sends that one's last line to
    // column 2.
    struct Case
    {
        const char* name;
        std::vector<QString> texts;
        // Index of the paragraph that gets the flag; -1 sets none, and the flag field is then
        // unused.
        int flagged;
        ParaBool::Type flag;
        std::vector<std::pair<int, int>> columns;
    } cases[] = {
        {"nothing kept", {two, two, two}, -1, ParaBool::KeepTogether, {{0, 0}, {0, 1}, {1, 1}}},
        {"keep together", {two, two, two}, 1, ParaBool::KeepTogether, {{0, 0}, {1, 1}, {1, 2}}},
        // The second paragraph goes with the third's first line.
        {"keep with next", {one, two, two}, 1, ParaBool::KeepWithNext, {{0, 0}, {1, 1}, {1, 2}}},
        // One line alone at a column's foot moves on.
        {"orphan", {two, two, two}, 1, ParaBool::WidowControl, {{0, 0}, {1, 1}, {1, 2}}},
        // One line alone at a column's head would take one more with it,
        // which leaves one alone at the foot: the paragraph moves whole.
        {"widow", {one, three, one}, 1, ParaBool::WidowControl, {{0, 0}, {1, 1}, {2, 2}}},
        // A paragraph that begins at a column's top stays there.
        {"keep at top", {three, three}, 0, ParaBool::KeepTogether, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto story = MakeStory(c.texts);
        if (c.flagged >= 0)
            story->GetParagraph(c.flagged)->SetAtts(ParaAtts([&](CParaAttsDelta& d) { d.Add(c.flag, true); }));
        TwoFrames frames(story);
        frames.layout.FullUpdate();
        EXPECT_EQ(frames.ParagraphColumns(), c.columns);
        ExpectWholeStoryInOrder(frames.layout);
    }
}

// After the one-line paragraph, column 0 has room for two of the four lines, and the other two go
// to column 1. Neither piece is a lone line, so the rule must not move anything.
TEST(FlowControl, WidowedLineCountsWithinTheParagraph)
{
    // The widow rule leaves two lines in the first column and two in the
    // second for a four-line paragraph after one line.
    auto story = MakeStory({QStringLiteral("aaaa bbbb"), QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh")});
    story->GetParagraph(1)->SetAtts(ParaAtts([](CParaAttsDelta& d) { d.Add(ParaBool::WidowControl, true); }));
    TwoFrames frames(story);
    frames.layout.FullUpdate();
    // Four columns and the overflow column, which has to stay empty too.
    std::vector<int> perColumn(5, 0);
    for (const Row& r : Rows(frames.layout))
        if (r.paragraph == 1)
            ++perColumn[size_t(r.column)];
    EXPECT_EQ(perColumn, (std::vector<int>{2, 2, 0, 0, 0}));
}

TEST(FlowControl, VerticalAlignment)
{
    // Two lines of 12,000 in a column 60,000 high leave 36,000 spare. Value 1 puts half of it,
    // 18,000, above the text, 2 puts all of it there, and 3 puts it between the lines, so the
    // first baseline stays at 9,600 and the second drops to 57,600.
    struct Case
    {
        int vAlign;
        int firstBaseline, secondBaseline;
    } cases[] = {
        {0, 9600, 21600},
        {1, 9600 + 18000, 21600 + 18000},
        {2, 9600 + 36000, 21600 + 36000},
        {3, 9600, 21600 + 36000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vAlign);
        OneColumn<CLayout> one({QStringLiteral("aaaa"), QStringLiteral("bbbb")}, 100000, 60000, {}, false);
        one.frame.vAlign = c.vAlign;
        one.layout.FullUpdate();
        const std::vector<Row> rows = Rows(one.layout);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].baseline, c.firstBaseline);
        EXPECT_EQ(rows[1].baseline, c.secondBaseline);
    }
}

TEST(FlowControl, AutoFitShrinksUntilTheTextFits)
{
    // Ten glyphs a line take two of the eight words, so the text needs four lines where two fit.
    OneColumn<CLayout> one({QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh")}, 10 * kAdvance, 2 * kLine);
    CLayout& layout = one.layout;
    EXPECT_TRUE(layout.IsOverflowed());
    layout.SetTextAutoFit(TextAutoFit::ShrinkOnOverflow);
    layout.FullUpdate();
    EXPECT_FALSE(layout.IsOverflowed());
    const double scale = layout.GetAutoFitScale();
    EXPECT_LT(scale, 1.0);
    // Two thirds of the size gives three lines of three words; anything
    // from 0.7 up gives two lines, too few.
    EXPECT_GT(scale, 0.66);
    // At two thirds a line takes 15 glyphs, enough for three words (14 glyphs), and three lines of
    // 8,000 just fill the 24,000. At 0.7 three lines would need 25,200. The lower bound catches
    // shrinking further than needed.
    EXPECT_LT(scale, 0.7);
    ExpectWholeStoryInOrder(layout);
}

TEST(FlowControl, AutoFitIsBakedIntoTheTextAndUndone)
{
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    CRoot root;
    auto story = root.NewStory();
    story->SetText(CString(u"aaaa bbbb cccc dddd eeee ffff gggg hhhh"));
    CLayout layout;
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    auto column = MakeColumn(&frame, CRect(0, 0, 10 * kAdvance, 2 * kLine));
    layout.ClientAppend(column.get());
    layout.FullUpdate();
    ASSERT_TRUE(layout.IsOverflowed());
    CSelection selection(&root);
    selection.SetLayout(&layout);
    selection.SetCaret(story->begin());
    VCCmdStack stack(10);
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CCmdAutoFit(false)));
    stack.Close();
    // The scale now sits in the glyphs' own size: about two thirds of 12,000, between 7,920 and
    // 8,400. The layout's mode stays None, so the text has to fit at scale 1.0 below.
    const int baked = story->GetParagraph(0)->operator[](0).GetAtts()->Get(GlyphInt::Size);
    EXPECT_GT(baked, 12000 * 66 / 100);
    EXPECT_LT(baked, 12000 * 70 / 100);
    EXPECT_EQ(layout.GetTextAutoFit(), TextAutoFit::None);
    layout.FullUpdate();
    EXPECT_FALSE(layout.IsOverflowed());
    EXPECT_EQ(layout.GetAutoFitScale(), 1.0);

    // Undo brings back the glyph sizes, but the overflow state is read only after composing again.
    stack.Undo();
    EXPECT_EQ(story->GetParagraph(0)->operator[](0).GetAtts()->Get(GlyphInt::Size), 12000);
    layout.FullUpdate();
    EXPECT_TRUE(layout.IsOverflowed());

    // The layout's mode changes and comes back with undo.
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CCmdFormatLayout(TextAutoFit::ShrinkOnOverflow, 1.0)));
    stack.Close();
    EXPECT_EQ(layout.GetTextAutoFit(), TextAutoFit::ShrinkOnOverflow);
    stack.Undo();
    EXPECT_EQ(layout.GetTextAutoFit(), TextAutoFit::None);

    // Scaling text by a factor and back.
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CCmdScaleText(1.5)));
    stack.Close();
    // 12,000 times 1.5. Glyph 3 lies past the caret at the story's start, so the command reaches
    // more than the caret's position.
    EXPECT_EQ(story->GetParagraph(0)->operator[](3).GetAtts()->Get(GlyphInt::Size), 18000);
    stack.Undo();
    EXPECT_EQ(story->GetParagraph(0)->operator[](3).GetAtts()->Get(GlyphInt::Size), 12000);
}

TEST(FlowControl, ArtisticAlignmentOfTheLayoutIsSetAndUndone)
{
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    CRoot root;
    auto story = root.NewStory();
    story->SetText(CString(u"one two"));
    CLayout layout;
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    layout.SetIsArtistic(true);
    // Values other than None and 1.0, so that an alignment command that reset the auto-fit
    // settings would be noticed.
    layout.SetTextAutoFit(TextAutoFit::ShrinkOnOverflow, 0.5);
    // One glyph wide, far too small for the text: the expected positions come from the artistic
    // origin, not from this box.
    auto column = MakeColumn(&frame, CRect(0, 0, kAdvance, kLine));
    column->SetArtisticOrigin(CPoint(50000, 70000));
    layout.ClientAppend(column.get());
    layout.FullUpdate();
    CSelection selection(&root);
    selection.SetLayout(&layout);
    selection.SetCaret(story->begin());
    VCCmdStack stack(10);
    // Composes on each call, since a command or its undo changes the settings and the old lines
    // would still show the previous position.
    const auto x = [&] {
        layout.FullUpdate();
        return column->GetComposed()->lines.at(0).GetX();
    };
    ASSERT_EQ(x(), 50000);

    // The text is seven glyphs wide. Alignment 1 centres it on the origin, so it starts three and
    // a half advances to the left; alignment 2 ends it there, a full seven advances to the left.
    struct Case
    {
        int align;
        int expectedX;
    };
    // Justified artistic text has no box to spread over: it stays on the
    // origin, and the layout still reports it as justified.
    const Case cases[] = {{1, 50000 - 7 * kAdvance / 2}, {2, 50000 - 7 * kAdvance}, {3, 50000}, {4, 50000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        stack.Open(CString());
        // The bool as second argument selects the alignment form of the command; the auto-fit form
        // takes a factor such as 1.0 there.
        stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CCmdFormatLayout(c.align, true)));
        stack.Close();
        EXPECT_EQ(layout.GetArtisticAlignType(), c.align);
        EXPECT_TRUE(layout.ArtisticAlignOveridesPara());
        EXPECT_EQ(x(), c.expectedX);
        // The auto-fit settings are none of its business.
        EXPECT_EQ(layout.GetTextAutoFit(), TextAutoFit::ShrinkOnOverflow);
        EXPECT_EQ(layout.GetAutoFitFactor(), 0.5);
        stack.Undo();
        EXPECT_EQ(layout.GetArtisticAlignType(), 0);
        EXPECT_FALSE(layout.ArtisticAlignOveridesPara());
        EXPECT_EQ(x(), 50000);
        stack.Redo();
        EXPECT_EQ(layout.GetArtisticAlignType(), c.align);
        EXPECT_EQ(x(), c.expectedX);
        // Leaves the alignment at 0 again, so each case starts from the same state.
        stack.Undo();
    }
    // The auto-fit form leaves the alignment alone.
    layout.SetArtisticAlignType(2);
    // Alignment 2 was set directly on the layout, not by a command, so the override flag is still
    // false and must remain so.
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CCmdFormatLayout(TextAutoFit::None, 1.0)));
    stack.Close();
    EXPECT_EQ(layout.GetTextAutoFit(), TextAutoFit::None);
    EXPECT_EQ(layout.GetArtisticAlignType(), 2);
    EXPECT_FALSE(layout.ArtisticAlignOveridesPara());
}
