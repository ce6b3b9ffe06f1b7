/*
 * Builds small stories, columns and layouts for the tests, and turns a composed layout into values
 * that can be compared and printed. MakeStory and MakeColumn make the parts, OneColumn joins them
 * into a ready layout, and TestFrame and CountingLayout stand in for the frame and the layout so
 * that a test can steer breaks and count callbacks. After composing, Rows gives the position of
 * each line, Composed gives whole columns for comparing two layouts, and ExpectWholeStoryInOrder
 * checks that no glyph is lost or repeated. The helpers read what the columns last published, so
 * an edit shows only after the layout has been updated.
 */
#pragma once

// Stories composed with the fixed-metrics fonts into columns of test
// frames, and the composed lines as rows a test can compare.

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <ostream>
#include <vector>

#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

// Failures show the lines, not bytes.
inline void PrintTo(const CComposedColumn& column, std::ostream* os)
{
    *os << "{height " << column.usedHeight << (column.overset ? " overset" : "") << ":";
    for (const CLinePart& line : column.lines) {
        *os << " [" << line.GetParagraph()->GetIndex() << ":" << line.GetFirst() << "-" << line.GetEnd() << " x "
            << line.GetX() << " base " << line.GetBaseline() << " w " << line.GetUsedWidth() << " rect "
            << line.GetLineRect().left << "," << line.GetLineRect().top << "," << line.GetLineRect().right << ","
            << line.GetLineRect().bottom << " stamp " << line.GetStamp() << " asc " << line.GetAscent() << " desc " << line.GetDescent() << " whole "
            << line.GetWholeLine() << (line.IsLastInWholeLine() ? " last" : "") << (line.EndsParagraph() ? " eop" : "")
            << (line.IsHyphenated() ? " hyphen" : "") << " adv";
        for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
            *os << " " << line.GetGlyphAdvance(g);
        *os << " at";
        for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
            *os << " " << line.GetGlyphX(g);
        *os << " justify " << line.GetJustificationAdvances().size() << " generated " << line.GetGenerated().size() << " leaders " << line.GetLeaders().size() << " starts "
            << line.StartsParagraph() << "]";
    }
    *os << "}";
}

} // namespace Story

namespace LayoutTest {

// Default glyphs are 12 points: 7,200 units wide, lines 12,000 high.
constexpr int kAdvance = 7200;
constexpr int kLine = 12000;

// A frame whose first column begins a frame, and whose pages begin at the
// columns the test names.
class TestFrame : public Story::CFrame
{
public:
    bool IsBegin(const Story::CColumn& column, int breakType) const override
    {
        // Each question is counted by its break type before it is answered, so the count includes
        // those passed on to CFrame.
        ++asked[breakType];
        // Type 2 is answered from pageStarts alone; every other type keeps the rule of the base
        // class.
        if (breakType == 2)
            return pageStarts.count(&column) != 0;
        return CFrame::IsBegin(column, breakType);
    }
    int GetVAlignType() const override { return vAlign; }
    bool IsIgnoreColumnBreakRequests() const override { return ignoreBreaks; }
    void AddNoteColumn(Story::CNoteContainer& container, Story::CColumn& column) override
    {
        noteColumns.push_back({&container, &column});
    }
    void RemoveNoteColumn(Story::CNoteContainer& container, Story::CColumn& column) override
    {
        // Erases every pair equal to this container and column, and does nothing if there is none.
        std::erase(noteColumns, std::pair<Story::CNoteContainer*, Story::CColumn*>(&container, &column));
    }

    // Matched by address, so a test must add the very column it appends to the layout. Left empty,
    // no column begins a page.
    std::set<const Story::CColumn*> pageStarts;
    int vAlign = 0;
    bool ignoreBreaks = false;
    // Mutable because IsBegin is const and still has to count.
    mutable std::map<int, int> asked;
    std::vector<std::pair<Story::CNoteContainer*, Story::CColumn*>> noteColumns;
};

// A layout that counts what it reports.
class CountingLayout : public Story::CLayout
{
public:
    // The map starts a column it has not seen at zero, so the first report makes it 1. A column
    // that was never reported has no entry.
    void OnComposed(Story::CColumn* column) override { ++composed[column]; }
    void OnUncompose() override { ++uncomposed; }
    std::map<Story::CColumn*, int> composed;
    int uncomposed = 0;
};

// One line reduced to its place: glyphs first up to but not including end of a paragraph, at x on
// a baseline. Two rows are equal when all six numbers are, so a difference in widths or ascent
// alone does not show here; Composed keeps those.
struct Row
{
    int column;
    int paragraph;
    int first;
    int end;
    int x;
    int baseline;
    bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << "{" << r.column << ", " << r.paragraph << ", " << r.first << ", " << r.end << ", " << r.x << ", "
              << r.baseline << "}";
}

// The published lines of every column, overflow last (column index equal
// to the client count).
inline std::vector<Row> Rows(const Story::CLayout& layout)
{
    std::vector<Row> rows;
    for (int c = 0; c <= layout.GetColumnCount(); ++c) {
        const auto composed = layout.GetColumnOrOverflow(c)->GetComposed();
        // A column with nothing published adds no rows, but the index still advances, so the
        // column numbers of later rows stay true.
        if (!composed)
            continue;
        for (const Story::CLinePart& line : composed->lines)
            rows.push_back({c, line.GetParagraph()->GetIndex(), line.GetFirst(), line.GetEnd(), line.GetX(),
                            line.GetBaseline()});
    }
    return rows;
}

// Starts from the default attributes each time and changes only what `fill` sets. Passing the
// result to SetAtts therefore replaces a paragraph's earlier attributes instead of adding to them.
inline Kernel::CPtr<const Story::CParaAtts> ParaAtts(const std::function<void(Story::CParaAttsDelta&)>& fill)
{
    Story::CParaAttsDelta delta;
    fill(delta);
    return Story::CParaAtts::GetDefault()->ApplyToCopy(delta);
}

// A story of the paragraphs' texts.
inline Kernel::CPtr<Story::CStory> MakeStory(const std::vector<QString>& paragraphs)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    // The newline between texts is what separates paragraphs, so a single text with newlines in it
    // also makes several: "a\nbb" gives two. An empty list gives the same story as one empty text.
    story->SetText(CString(paragraphs.empty() ? QString() : QStringList(paragraphs.begin(), paragraphs.end()).join(u'\n')));
    return story;
}

inline Kernel::CPtr<Story::CColumn> MakeColumn(Story::CFrame* frame, const CRect& box)
{
    Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
    column->SetFrame(frame);
    column->SetFlowBox(box);
    return column;
}

// One column of the given width and height holding the paragraphs, each
// with the attributes `atts` makes.
template <typename Layout = CountingLayout> struct OneColumn
{
    // The default height holds 83 default lines (83 x 12,000 = 996,000), enough to keep short
    // texts out of the overflow. With `compose` false nothing is laid out yet, so a test can still
    // swap the story or change settings before its own first update.
    OneColumn(const std::vector<QString>& texts, int width, int height = 1000000,
              const std::function<void(Story::CParaAttsDelta&)>& atts = {}, bool compose = true)
    {
        story = MakeStory(texts);
        // An empty function leaves the paragraphs as MakeStory made them. Attributes are set
        // before the layout gets the story, so the first composition already uses them.
        if (atts)
            for (int i = 0; i < story->GetParagraphCount(); ++i)
                story->GetParagraph(i)->SetAtts(ParaAtts(atts));
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        column = MakeColumn(&frame, CRect(0, 0, width, height));
        layout.ClientAppend(column.get());
        if (compose)
            layout.FullUpdate();
    }
    // Needs a published composition: after constructing with `compose` false, update the layout
    // before calling this.
    const std::vector<Story::CLinePart>& Lines() const { return column->GetComposed()->lines; }

    // The layout and the column are given plain addresses of the fonts and the frame. Members are
    // destroyed in reverse order, so these two are declared first to outlive both.
    Story::FixedMetricsFontProvider fonts;
    TestFrame frame;
    Kernel::CPtr<Story::CStory> story;
    Layout layout;
    Kernel::CPtr<Story::CColumn> column;
};

// Every column's composition, the overflow column's too.
inline std::vector<Story::CComposedColumn> Composed(const Story::CLayout& layout)
{
    std::vector<Story::CComposedColumn> out;
    for (int c = 0; c <= layout.GetColumnCount(); ++c) {
        const auto composed = layout.GetColumnOrOverflow(c)->GetComposed();
        // A column with nothing published is kept as an empty entry, unlike in Rows, so that entry
        // i is always column i and two layouts can be compared entry by entry.
        out.push_back(composed ? *composed : Story::CComposedColumn());
    }
    return out;
}

// Checks that the lines take every glyph of the story once and in order,
// and the columns in chain order.
inline void ExpectWholeStoryInOrder(const Story::CLayout& layout)
{
    const std::vector<Row> rows = Rows(layout);
    Story::CStory* story = layout.GetStory();
    // The paragraph and glyph the next line has to start with, and the lowest column it may stand
    // in.
    int para = 0, glyph = 0, column = 0;
    for (const Row& r : rows) {
        // Columns may repeat or be skipped but never go back. A failed ASSERT leaves only this
        // helper; the calling test runs on.
        ASSERT_GE(r.column, column) << r;
        column = r.column;
        // The step to the next paragraph waits for the next row, so after the last row `para`
        // still names the paragraph just finished, as the closing checks need.
        if (glyph == story->GetParagraph(para)->size()) {
            ++para;
            glyph = 0;
        }
        ASSERT_EQ(r.paragraph, para) << r;
        ASSERT_EQ(r.first, glyph) << r;
        // A line without glyphs fails here, since it would not move the expected position on.
        ASSERT_GT(r.end, r.first) << r;
        glyph = r.end;
    }
    // Without these two checks a layout that stops early would pass, as the loop only compares the
    // lines that are there.
    EXPECT_EQ(para, story->GetParagraphCount() - 1);
    EXPECT_EQ(glyph, story->GetParagraph(para)->size());
}

} // namespace LayoutTest
