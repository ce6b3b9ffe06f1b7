#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LayoutFixture.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CWrapShape.h"
#include "support/story/RandomEditor.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// The same columns for any number of layouts of one story: two frames of
// two columns, a shape in the second.
struct Columns
{
    void AddTo(CLayout& layout)
    {
        for (int i = 0; i < 4; ++i) {
            auto column = MakeColumn(i < 2 ? &first : &second, CRect(0, 0, width, height));
            if (i == 1) {
                Kernel::CPtr<CWrapShape> shape(new CWrapShape);
                shape->SetRectangle(CRect(width / 3, height / 4, width * 2 / 3, height / 2));
                column->SetWrapShapes({shape});
            }
            layout.ClientAppend(column.get());
            held.push_back(column);
        }
    }
    int width = 90000;
    int height = 50000;
    TestFrame first, second;
    std::vector<Kernel::CPtr<CColumn>> held;
};

// A story of paragraphs of `words` words each.
Kernel::CPtr<CStory> Words(int paragraphs, int words)
{
    std::vector<QString> texts;
    for (int p = 0; p < paragraphs; ++p) {
        QStringList w;
        for (int i = 0; i < words; ++i)
            w << QStringLiteral("w%1x%2").arg(p).arg(i);
        texts.push_back(w.join(u' '));
    }
    return MakeStory(texts);
}

} // namespace

TEST(IncrementalLayout, FastUpdateAfterRandomEditsMatchesAFreshLayout)
{
    RandomEditor editor(20261227);
    FixedMetricsFontProvider fonts;
    std::vector<std::unique_ptr<CLayout>> layouts;
    std::vector<std::unique_ptr<Columns>> columns;
    for (int s = 0; s < editor.Root().GetStoryCount(); ++s) {
        layouts.push_back(std::make_unique<CLayout>());
        columns.push_back(std::make_unique<Columns>());
        layouts.back()->SetStory(editor.Root().GetStory(s));
        layouts.back()->SetFontProvider(&fonts);
        columns.back()->AddTo(*layouts.back());
        layouts.back()->FullUpdate();
    }
    for (int step = 0; step < 500; ++step) {
        editor.Edit();
        if (step % 7 == 0) {
            // Keeps change where lines go.
            CStory* story = editor.Root().GetStory(editor.Pick(0, editor.Root().GetStoryCount() - 1));
            CParagraph* p = story->GetParagraph(editor.Pick(0, story->GetParagraphCount() - 1));
            const ParaBool::Type flags[] = {ParaBool::KeepWithNext, ParaBool::KeepTogether, ParaBool::WidowControl};
            const ParaBool::Type flag = flags[editor.Pick(0, 2)];
            CParaAttsDelta delta;
            delta.Add(flag, !p->GetAtts()->Get(flag));
            p->SetAtts(p->GetAtts()->ApplyToCopy(delta));
        }
        for (size_t s = 0; s < layouts.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "step " << step << " story " << s);
            layouts[s]->FastUpdate();
            CLayout fresh;
            Columns freshColumns;
            fresh.SetStory(editor.Root().GetStory(int(s)));
            fresh.SetFontProvider(&fonts);
            freshColumns.AddTo(fresh);
            fresh.FullUpdate();
            ASSERT_EQ(Composed(*layouts[s]), Composed(fresh));
        }
    }
}

TEST(IncrementalLayout, TypingRecomposesOnlyWhatChanged)
{
    FixedMetricsFontProvider fonts;
    CountingLayout layout;
    Columns columns;
    columns.height = 10 * kLine;
    columns.width = 20 * kAdvance;
    auto story = Words(24, 12);
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    columns.AddTo(layout);
    layout.FullUpdate();
    const long long full = layout.GetComposedLines();
    layout.composed.clear();

    // A letter in the middle of the second paragraph: that paragraph and
    // the one before (four lines each) are composed again, nothing after.
    story->Insert(story->ToOffset(CLogPos(story.get(), 1, 5)), CStory::MakeStates(CString(u"z"), nullptr));
    layout.FastUpdate();
    const long long typed = layout.GetComposedLines() - full;
    EXPECT_GT(typed, 0);
    EXPECT_LE(typed, 8);
    // Only the first column's lines changed.
    EXPECT_EQ(layout.composed.size(), 1u);
    EXPECT_EQ(layout.composed[columns.held[0].get()], 1);

    // A new paragraph early on pushes every later line down: each later
    // column changes and is reported, and nothing else is.
    layout.composed.clear();
    story->Insert(story->ToOffset(CLogPos(story.get(), 0, 0)), CStory::MakeStates(CString(u"new\n"), nullptr));
    layout.FastUpdate();
    for (int c = 0; c <= layout.GetColumnCount(); ++c)
        EXPECT_EQ(layout.composed[layout.GetColumnOrOverflow(c)], 1) << c;

    // The same text composed afresh.
    CLayout fresh;
    Columns freshColumns;
    freshColumns.height = columns.height;
    freshColumns.width = columns.width;
    fresh.SetStory(story.get());
    fresh.SetFontProvider(&fonts);
    freshColumns.AddTo(fresh);
    fresh.FullUpdate();
    EXPECT_EQ(Composed(layout), Composed(fresh));

    // Uncomposing is reported once; the next update composes everything.
    layout.Uncompose();
    layout.Uncompose();
    EXPECT_EQ(layout.uncomposed, 1);
    EXPECT_FALSE(layout.IsComposed());
    layout.FastUpdate();
    EXPECT_TRUE(layout.IsComposed());
    EXPECT_EQ(Composed(layout), Composed(fresh));
}

TEST(IncrementalLayout, PartialUpdateReportsMoreWorkUntilDone)
{
    FixedMetricsFontProvider fonts;
    CLayout layout;
    Columns columns;
    auto story = Words(30, 20);
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    columns.AddTo(layout);
    int calls = 0;
    while (layout.PartialUpdate(10)) {
        ++calls;
        ASSERT_LT(calls, 10000);
        // Text typed between idle steps is taken up.
        if (calls == 3)
            story->Insert(0, CStory::MakeStates(CString(u"early "), nullptr));
    }
    EXPECT_GT(calls, 3);
    EXPECT_TRUE(layout.IsComposed());
    EXPECT_FALSE(layout.PartialUpdate(10));

    CLayout fresh;
    Columns freshColumns;
    fresh.SetStory(story.get());
    fresh.SetFontProvider(&fonts);
    freshColumns.AddTo(fresh);
    fresh.FullUpdate();
    EXPECT_EQ(Composed(layout), Composed(fresh));
}

TEST(IncrementalLayout, ComposeClientLeavesTheOverflowForLater)
{
    FixedMetricsFontProvider fonts;
    CLayout layout;
    Columns columns;
    auto story = Words(30, 20);
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    columns.AddTo(layout);
    layout.ComposeClient();
    EXPECT_FALSE(layout.IsComposed());
    EXPECT_TRUE(layout.IsOverflowed());
    for (auto& c : columns.held)
        EXPECT_FALSE(c->IsEmpty());
    const long long clientLines = layout.GetComposedLines();
    while (layout.PartialUpdate(50)) {
    }
    EXPECT_TRUE(layout.IsComposed());
    EXPECT_GT(layout.GetComposedLines(), clientLines);

    CLayout fresh;
    Columns freshColumns;
    fresh.SetStory(story.get());
    fresh.SetFontProvider(&fonts);
    freshColumns.AddTo(fresh);
    fresh.FullUpdate();
    EXPECT_EQ(Composed(layout), Composed(fresh));
    // Far fewer lines than the whole story went into the client columns.
    EXPECT_LT(clientLines, fresh.GetComposedLines());
}

namespace {

// What a line's measuring decides, without the paragraph it belongs to.
std::vector<int> Measures(const CLinePart& line)
{
    std::vector<int> out{line.GetFirst(), line.GetEnd(),     line.GetUsedWidth(), line.GetAscent(),
                         line.GetDescent(), line.GetBaseline(), line.GetLineRect().bottom};
    for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
        out.push_back(line.GetGlyphAdvance(g));
    return out;
}

// Thousands of one-line layouts, as a table's cells are, composed again
// from what was kept measured give the same lines; a glyph size changed in
// one of them is measured anew, as a fresh layout of the changed text is.
TEST(IncrementalLayout, AChangedSizeAmongThousandsOfKeptParagraphsIsMeasuredAgain)
{
    constexpr int kCells = 3000, kChanged = 1234;
    std::vector<std::unique_ptr<OneColumn<>>> cells;
    std::vector<std::vector<CComposedColumn>> first;
    for (int i = 0; i < kCells; ++i) {
        cells.push_back(std::make_unique<OneColumn<>>(std::vector<QString>{QStringLiteral("cell %1").arg(i)}, 300000));
        first.push_back(Composed(cells.back()->layout));
    }
    for (int i = 0; i < kCells; ++i) {
        cells[size_t(i)]->layout.Uncompose();
        cells[size_t(i)]->layout.FullUpdate();
        ASSERT_EQ(Composed(cells[size_t(i)]->layout), first[size_t(i)]) << "cell " << i;
    }

    CGlyphAttsDelta bigger;
    bigger.Add(GlyphInt::Size, 24000);
    OneColumn<>& changed = *cells[kChanged];
    CParagraph& paragraph = *changed.story->GetParagraph(0);
    paragraph.ApplyGlyphDelta(0, paragraph.size(), bigger);
    changed.layout.Uncompose();
    changed.layout.FullUpdate();

    OneColumn<> fresh({QStringLiteral("cell %1").arg(kChanged)}, 300000, 1000000, {}, false);
    fresh.story->GetParagraph(0)->ApplyGlyphDelta(0, fresh.story->GetParagraph(0)->size(), bigger);
    fresh.layout.FullUpdate();
    ASSERT_EQ(changed.Lines().size(), 1u);
    ASSERT_EQ(fresh.Lines().size(), 1u);
    EXPECT_EQ(Measures(changed.Lines()[0]), Measures(fresh.Lines()[0]));
    EXPECT_NE(Measures(changed.Lines()[0]), Measures(first[kChanged][0].lines[0]));
}

} // namespace
