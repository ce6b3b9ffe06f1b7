/*
 * Checks how a layout treats objects that stand in the text as glyphs: as wide, tall inline
 * glyphs, as objects that refuse a column, and as floats that give the text a shape to flow
 * around. TestObject plays all three parts and counts how often it is placed; WithObject puts one
 * into a story and composes it into two columns. The layout asks the object for its metrics and
 * calls OnPlaced, whose result decides whether the line stays, moves on or is set around a stored
 * shape. One test leaves the layout out and tries a column's shape fitting directly.
 */
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CWrapShape.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// An object in text: inline with a size, refusing the first column, or
// floating as a rectangle placed at the left of its line.
class TestObject : public CGlyphPlaceHolder
{
public:
    enum Mode
    {
        Inline,
        RefuseFirstColumn,
        Floating
    };
    explicit TestObject(Mode mode) : m_mode(mode) {}
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new TestObject(*this)); }
    // Inline, the object is taller than the 12,000 of a text line, so it sets the ascent of its
    // line. Floating, it has neither height nor width and leaves the line's metrics to the text.
    int GetAscent(const CGlyphAtts&) const override { return m_mode == Floating ? 0 : 20000; }
    CABCWidths GetABCWidths(const CGlyphAtts&) const override
    {
        // The three widths add up to the advance: 1,000 + 30,000 + 2,000 = 33,000.
        return m_mode == Floating ? CABCWidths{} : CABCWidths{1000, 30000, 2000};
    }
    int OnPlaced(const CLayPos& pos) override
    {
        // Counted before the mode is looked at, so a refused placing counts as well.
        ++placed;
        if (m_mode == RefuseFirstColumn)
            return pos.GetColumnIndex() == 0 ? OnPlacedEffect::DoesNotFit : OnPlacedEffect::None;
        if (m_mode != Floating)
            return OnPlacedEffect::None;
        Kernel::CPtr<CWrapShape> shape(new CWrapShape);
        const CRect band = pos.GetLine()->GetLineRect();
        // Starts at the top of the line that holds the object and is 36,000 wide and 36,000 high:
        // five glyphs by three lines.
        shape->SetRectangle(CRect(0, band.top, 5 * kAdvance, band.top + 3 * kLine));
        shape->SetWrapStyle(WrapStyle::Rectangle);
        // Stored under the layout that is composing, where the test later finds it with
        // GetLayoutInfo. The returned effect reports that a shape is now there.
        SetLayoutInfo(pos.GetLayout(), shape.get());
        return OnPlacedEffect::WrapShapeStored;
    }
    int placed = 0;

private:
    Mode m_mode;
};

// Holds one text with the object inserted at story offset `at`, composed into two columns of 20
// glyphs by 6 lines.
struct WithObject
{
    WithObject(TestObject::Mode mode, const QString& text, int at)
    {
        story = MakeStory({text});
        // The story gets this same object, not a copy, so the test can read its `placed` count and
        // its stored shape.
        object = Kernel::CPtr<TestObject>(new TestObject(mode));
        story->Insert(at, {CLogGlyphState(Kernel::CPtr<const CGlyph>(object.get()), CGlyphAtts::GetDefault())});
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        for (int i = 0; i < 2; ++i) {
            // Both columns have the same box, so a line's column shows in its column index and not
            // in its position.
            columns.push_back(MakeColumn(&frame, CRect(0, 0, 20 * kAdvance, 6 * kLine)));
            layout.ClientAppend(columns.back().get());
        }
        layout.FullUpdate();
    }
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    Kernel::CPtr<CStory> story;
    Kernel::CPtr<TestObject> object;
    CLayout layout;
    std::vector<Kernel::CPtr<CColumn>> columns;
};

} // namespace

TEST(PlaceHolders, InlineObjectsTakeTheirAdvanceAndHeight)
{
    WithObject w(TestObject::Inline, QStringLiteral("ab cd"), 2);
    const CLinePart& line = w.columns[0]->GetComposed()->lines[0];
    EXPECT_EQ(line.GetGlyphAdvance(2), 33000);
    // Two letters and the object stand before glyph 3: 14,400 + 33,000 = 47,400.
    EXPECT_EQ(line.GetGlyphX(3), 2 * kAdvance + 33000);
    EXPECT_EQ(line.GetAscent(), 20000);
    // The column begins at 0, so the first baseline equals the ascent of the line, here the
    // object's.
    EXPECT_EQ(line.GetBaseline(), 20000);
    EXPECT_EQ(w.object->placed, 1);
}

TEST(PlaceHolders, AnObjectThatDoesNotFitTakesItsLineOn)
{
    // Offset 25 lies just before "the". The first line takes the 20 glyphs up to "then", and the
    // rest fits on one line: 15 glyphs and the object make 141,000 of 144,000 units. There is room
    // for it in the first column, so only the refusal moves it.
    WithObject w(TestObject::RefuseFirstColumn, QStringLiteral("first line here and then the object"), 25);
    const std::vector<Row> rows = Rows(w.layout);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].column, 0);
    EXPECT_EQ(rows[1].column, 1);
    // The words before the object on its line go along with it; the line is not split at the
    // object.
    EXPECT_LE(rows[1].first, 25);
    ExpectWholeStoryInOrder(w.layout);
}

TEST(PlaceHolders, FloatingObjectsHandAShapeTheTextFlowsAround)
{
    // Beside the shape 15 glyphs fit, three words a line, so nine words fill three lines and the
    // last three words stand below it.
    WithObject w(TestObject::Floating, QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll"), 0);
    const auto& lines = w.columns[0]->GetComposed()->lines;
    ASSERT_GE(lines.size(), 4u);
    // Three lines beside the shape start right of it, then the full width.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(lines[size_t(i)].GetX(), 5 * kAdvance) << i;
    // The shape ends at 36,000, just where the fourth line begins.
    EXPECT_EQ(lines[3].GetX(), 0);
    ASSERT_NE(w.object->GetLayoutInfo(&w.layout), nullptr);
    // Composed again, the stored shape is used without placing anew.
    const int placed = w.object->placed;
    w.layout.FullUpdate();
    EXPECT_EQ(w.object->placed, placed);
    EXPECT_EQ(w.columns[0]->GetComposed()->lines[0].GetX(), lines[0].GetX());
    ExpectWholeStoryInOrder(w.layout);
}

TEST(PlaceHolders, TryFitMovesAShapeOffOthers)
{
    TestFrame frame;
    auto column = MakeColumn(&frame, CRect(0, 0, 100000, 100000));
    Kernel::CPtr<CWrapShape> placed(new CWrapShape);
    placed->SetRectangle(CRect(0, 0, 40000, 40000));
    column->SetWrapShapes({placed}, false);
    CWrapShape shape;
    shape.SetRectangle(CRect(0, 0, 20000, 20000));
    EXPECT_TRUE(column->TryFitWrapShape(shape, CRect(0, 0, 100000, 100000), CPoint(1, 0)));
    // The only way allowed is to the right, so the shape has to pass the edge of the placed one at
    // 40,000.
    EXPECT_GE(shape.GetPolyPolygonBBox().left, 40000);
    CWrapShape stuck;
    stuck.SetRectangle(CRect(0, 0, 20000, 20000));
    // To clear the placed shape it would have to reach 60,000, past the bound of 50,000. A failed
    // try leaves the shape where it was.
    EXPECT_FALSE(column->TryFitWrapShape(stuck, CRect(0, 0, 50000, 50000), CPoint(1, 0)));
    EXPECT_EQ(stuck.GetPolyPolygonBBox(), CRect(0, 0, 20000, 20000));
    CRect r(0, 10000, 10000, 20000);
    EXPECT_TRUE(column->TryAvoidWrapShapes(r, CRect(0, 0, 100000, 100000)));
    // The rectangle is changed in place: it goes down from 10,000 to the lower edge of the placed
    // shape.
    EXPECT_EQ(r.top, 40000);
}

// Text composed again after an edit, or a line at a time, still flows
// around an object floated by a paragraph before it.
TEST(PlaceHolders, FloatingObjectsShapeTheLinesComposedAfterThem)
{
    // The object goes into paragraph 0, and its shape is three lines high. Paragraphs 0 and 1 take
    // one line each, so paragraph 2 starts at 24,000, still beside the shape.
    const QString text = QStringLiteral("a\nbb\ncccc dddd eeee ffff gggg hhhh\nmm nn");
    const struct
    {
        const char* name;
        std::function<void(WithObject&)> update;
    } cases[] = {
        {"typing below it",
         [](WithObject& w) {
             // The edit is in the last paragraph, so the one holding the object is unchanged when
             // the text is updated.
             w.story->Insert(w.story->ToOffset(CLogPos(w.story.get(), 3, 0)), CStory::MakeStates(CString(u"z"), nullptr));
             w.layout.FastUpdate();
         }},
        {"composed a line at a time",
         [](WithObject& w) {
             w.layout.Uncompose();
             // Runs until PartialUpdate reports nothing left to do; the limit of 100 steps turns
             // an endless loop into a failure.
             for (int steps = 0; w.layout.PartialUpdate(1); ++steps)
                 ASSERT_LT(steps, 100);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WithObject w(TestObject::Floating, text, 0);
        c.update(w);
        const std::vector<Row> rows = Rows(w.layout);
        // The first line of the third paragraph stands beside the shape.
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[2].paragraph, 2);
        EXPECT_GE(rows[2].x, 5 * kAdvance);
        w.layout.FullUpdate();
        // The stepwise or edited result has to match a full composition line for line.
        EXPECT_EQ(rows, Rows(w.layout));
    }
}
