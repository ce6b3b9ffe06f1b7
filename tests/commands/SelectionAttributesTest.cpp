/*
 * Exercises SelectionAttributes, which answers what fill, line or transparency a selection shows
 * and applies new ones to whatever is selected. The same call can reach objects, a range of text
 * or table cells, depending on the selection and on the level given to the constructor. Most tests
 * set up a fixture document, apply one change, and then read back the glyph attributes or the
 * object's own values. They also look at the command stack, since a change is meant to be a single
 * undoable step, except for the direct setters used on objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "TableCommandFixture.h"
#include "TextResourceRows.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/SelectionAttributes.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/table/BorderApply.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/ColourPairs.h"
#include "support/document/DocumentFixture.h"

namespace {

// A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGreen = 0x00A000;

// Passed along with solid fills, which have no control points to be placed on a rectangle.
const CRect kNoRect(0, 0, 0, 0);

VCCmdStack& Stack(DocumentFixture& fixture)
{
    return *fixture.GetDocument().GetCmdStack();
}

// Index 0 is the step that the next undo would take back.
std::string LastStepName(DocumentFixture& fixture)
{
    return Stack(fixture).GetUndoDescription(0, 100).ToQString().toStdString();
}

// Glyphs [from, to) of the frame's first paragraph, selected below object
// level.
Selection SelectText(DocumentFixture& fixture, Frame& frame, int from, int to)
{
    Selection selection(&fixture.GetDocument(), &frame);
    // The text selection must exist before it is written through the pointer below. Positions are
    // given as story, paragraph and glyph, so only the first paragraph can be reached.
    selection.EnsureTextSelection();
    Story::CStory* story = frame.GetStory(0);
    *selection.GetTextSelection() = Story::CSelection(Story::CLogPos(story, 0, from), Story::CLogPos(story, 0, to));
    return selection;
}

// The glyph must exist in the first paragraph of the frame's first story. There is no check for a
// shorter text.
const Story::CGlyphAtts& AttsAt(Frame& frame, int glyph)
{
    return *(*frame.GetStory(0)->GetParagraph(0))[glyph].GetAtts();
}

// Null means that the glyph carries no such attribute, since a dynamic_cast of null gives null. A
// fill that is present but none comes back as a real fill, and the tests tell the two apart.
const VorelGDI::CFill* ColourAt(Frame& frame, int glyph, int attribute)
{
    const auto* colour = dynamic_cast<const ColourAtt*>(AttsAt(frame, glyph).Get(Story::GlyphAtt::Type(attribute)));
    return colour ? colour->GetFill() : nullptr;
}

// Gives glyphs [from, to) the attribute directly, outside any step.
void Dress(Frame& frame, int from, int to, int attribute, const Story::CAtt* att)
{
    Story::CStory* story = frame.GetStory(0);
    Story::CSelection range(Story::CLogPos(story, 0, from), Story::CLogPos(story, 0, to));
    Story::CGlyphAttsDelta delta;
    // The attribute goes into a counted pointer at once, so callers can pass a plain new
    // expression.
    delta.Add(Story::GlyphAtt::Type(attribute), Kernel::CPtr<const Story::CAtt>(att));
    const Kernel::CPtr<const Story::CGlyphAttsDelta> shared = delta.GetImmutable();
    Kernel::CPtr<Story::CCmdApplyGlyphDelta> command(new Story::CCmdApplyGlyphDelta(shared.get()));
    // Applied straight to the range and not through the document's command stack. An undo in a
    // test therefore takes back only the step under test and leaves this dressing in place.
    command->Apply(&range);
}

// A missing fill counts as not solid, so a false result can also mean that the attribute is
// absent.
bool IsSolid(const VorelGDI::CFill* fill, COLORREF colour)
{
    return fill && *fill == VorelGDI::CFillSolid(colour);
}

} // namespace

// There is no mixed value: the first visible fill in selection order, none
// when all that answered were none, no answer when nothing answered.
TEST(SelectionAttributesTest, AFillAnswerIsTheFirstVisibleOneOrNoneOrNothing)
{
    const VorelGDI::CFillSolid red(kRed);
    struct Case
    {
        const char* name;
        std::vector<const char16_t*> labels;
        bool aFilled;
        const char* answer; // "red", "none" or "nothing"
    };
    const Case cases[] = {
        {"a red and an unfilled box", {u"B", u"A"}, true, "red"},
        {"two unfilled boxes", {u"A", u"B"}, false, "none"},
        {"a group of unfilled members", {u"G"}, false, "none"},
        {"nothing selected", {}, true, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        // The four boxes are cleared first, so the fixture's own fills cannot decide an answer.
        // Only A gets a visible fill, and only in the cases that ask for it.
        for (const char16_t* label : {u"A", u"B", u"C", u"D"})
            fixture.Find(label)->SetBrushFill(&VorelGDI::CFill::GetNull());
        if (c.aFilled)
            fixture.Find(u"A")->SetBrushFill(&red);
        // In the first case B comes before A in the selection and has no fill. The answer must
        // still be A's red, which shows that a none does not end the search.
        Selection selection = fixture.Select(c.labels);
        const VorelGDI::CFill* fill = SelectionAttributes(selection).GetFill();
        // The null test has to come first. "nothing" is a null pointer, while "none" is a fill
        // object that says it is none.
        const std::string answer = !fill ? "nothing" : fill->IsNone() ? "none" : IsSolid(fill, kRed) ? "red" : "other";
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(SelectionAttributesTest, AnEmptyGroupGivesNoFillAnswer)
{
    DocumentFixture fixture;
    // The group has no members and is linked into the tree next to A, so the test does not delete
    // it.
    auto* group = new GroupObject;
    fixture.Find(u"A")->InsertAfter(group);
    Selection selection(&fixture.GetDocument(), group);
    // With no member to ask, the answer is null and not the none fill that a group of unfilled
    // members gives.
    EXPECT_EQ(SelectionAttributes(selection).GetObjectFill(*group), nullptr);
}

// An outline colour on text without an outline also gives it a solid
// outline 750 wide; text that has an outline keeps its style.
TEST(SelectionAttributesTest, AnOutlineColourGivesTextWithoutOneADefaultOutline)
{
    for (bool hadOutline : {false, true}) {
        SCOPED_TRACE(hadOutline ? "with an outline" : "without an outline");
        DocumentFixture fixture;
        Frame* frame = AddTextFrame(fixture, u"the art of war");
        frame->GetFrameLayout()->Compose();
        if (hadOutline) {
            // The text has 14 glyphs, so 0 to 14 covers all of it.
            Dress(*frame, 0, 14, Story::GlyphAtt::OutlineStyle, new LineStyleAtt(VorelGDI::CLineStyleSolid(3000)));
            Dress(*frame, 0, 14, Story::GlyphAtt::LineColour, new ColourAtt(VorelGDI::CFillSolid(kGreen)));
        }
        // Glyphs 4 to 7 are the word "art". Glyph 5 is inside it and glyph 1 is in "the", which
        // makes them the probes for changed and unchanged text here and in the tests below.
        Selection selection = SelectText(fixture, *frame, 4, 7);
        // The last argument picks what is coloured: 2 is the line, 1 the text and 0 the object
        // fill, as the step names in these tests show.
        SelectionAttributes(selection).ApplyFill(VorelGDI::CFillSolid(kBlue), kNoRect, 2);
        EXPECT_EQ(LastStepName(fixture), "Line Color");
        EXPECT_TRUE(IsSolid(ColourAt(*frame, 5, Story::GlyphAtt::LineColour), kBlue));
        const auto* outline = dynamic_cast<const LineStyleAtt*>(AttsAt(*frame, 5).Get(Story::GlyphAtt::OutlineStyle));
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->GetLineStyle()->GetWidth(), hadOutline ? 3000 : 750);
        EXPECT_EQ(AttsAt(*frame, 1).Get(Story::GlyphAtt::OutlineStyle) != nullptr, hadOutline)
            << "text outside the range is untouched";
        // One undo must take back the added outline along with the colour. Text that had an
        // outline before still has one afterwards.
        ASSERT_TRUE(Stack(fixture).Undo());
        EXPECT_EQ(AttsAt(*frame, 5).Get(Story::GlyphAtt::OutlineStyle) != nullptr, hadOutline);
    }
}

// A text colour where part of the text is none and part black changes only
// the black part; where all of it is none, all of it changes.
TEST(SelectionAttributesTest, ATextColourLeavesInvisibleTextInvisibleUnlessAllOfItIs)
{
    for (bool allNone : {false, true}) {
        SCOPED_TRACE(allNone ? "all none" : "part none");
        DocumentFixture fixture;
        Frame* frame = AddTextFrame(fixture, u"the art of war");
        frame->GetFrameLayout()->Compose();
        // Black goes on all the text first, and the none fill is then laid over the first 4 glyphs
        // or over all 14. The other order would leave no none part.
        Dress(*frame, 0, 14, Story::GlyphAtt::Colour, new ColourAtt(VorelGDI::CFillSolid(0)));
        Dress(*frame, 0, allNone ? 14 : 4, Story::GlyphAtt::Colour, new ColourAtt(VorelGDI::CFill::GetNull()));
        Selection selection = SelectText(fixture, *frame, 0, 14);
        ASSERT_TRUE(ColourAt(*frame, 1, Story::GlyphAtt::Colour) && ColourAt(*frame, 1, Story::GlyphAtt::Colour)->IsNone());
        const VorelGDI::CFill* current = SelectionAttributes(selection).GetTextFill();
        ASSERT_TRUE(current);
        // With a none part and a black part, the text's fill is reported as visible, although the
        // none part comes first.
        EXPECT_EQ(current->IsNone(), allNone);
        SelectionAttributes(selection).ApplyFill(VorelGDI::CFillSolid(kRed), kNoRect, 1);
        EXPECT_EQ(LastStepName(fixture), "Text Fill");
        const VorelGDI::CFill* first = ColourAt(*frame, 1, Story::GlyphAtt::Colour);
        // Glyph 1 is in the none part both times, and glyph 10 is black in the mixed case. So red
        // on glyph 10 alone is right for the mixed text, and red on both when all of it was none.
        EXPECT_EQ(IsSolid(first, kRed), allNone) << "the none part changes only when all of it is none";
        EXPECT_TRUE(IsSolid(ColourAt(*frame, 10, Story::GlyphAtt::Colour), kRed));
    }
}

// The object fill of a text frame at text level highlights the selected
// text and leaves the frame's own fill; at object level the frame is filled.
TEST(SelectionAttributesTest, AnObjectFillOnAFramesSelectedTextHighlightsIt)
{
    for (bool objectLevel : {false, true}) {
        SCOPED_TRACE(objectLevel ? "object level" : "text level");
        DocumentFixture fixture;
        Frame* frame = AddTextFrame(fixture, u"the art of war");
        frame->GetFrameLayout()->Compose();
        // The frame starts without a fill, so a green one afterwards can only come from the step.
        frame->SetBrushFill(&VorelGDI::CFill::GetNull());
        Selection selection = SelectText(fixture, *frame, 4, 7);
        // The selection is the same word both times. Only the level given to the constructor
        // differs: 1 for the object, 0 for the text in it.
        SelectionAttributes(selection, objectLevel ? 1 : 0).ApplyFill(VorelGDI::CFillSolid(kGreen), kNoRect, 0);
        EXPECT_EQ(LastStepName(fixture), "Object Fill");
        EXPECT_EQ(IsSolid(frame->GetBrushFill(), kGreen), objectLevel);
        EXPECT_TRUE(IsSolid(ColourAt(*frame, 5, Story::GlyphAtt::Highlight), kGreen));
        EXPECT_EQ(IsSolid(ColourAt(*frame, 1, Story::GlyphAtt::Highlight), kGreen), objectLevel)
            << "at object level all the text takes the highlight";
        // At object level the frame's fill and the highlight of its text both change, yet a single
        // undo must cover them.
        EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    }
}

// Several cells selected in a table: a fill goes to the cells as one step.
TEST(SelectionAttributesTest, AFillOnACellRangeGoesToTheCells)
{
    TableFixture f;
    Selection selection(&f.GetDocument(), f.object);
    // As with text, the table selection has to be created before a range can be set on it.
    selection.EnsureTableSelection();
    selection.GetTableSelection()->SetRange(Table::CRange(0, 0, 2, 2));
    SelectionAttributes attributes(selection);
    attributes.ApplyFill(VorelGDI::CFillSolid(kRed), kNoRect, 0);
    // Cell (1, 1) is well inside the range and (3, 3) outside it, so neither check depends on how
    // the range treats its last row and column.
    EXPECT_TRUE(IsSolid(f.Table().GetCell(1, 1)->GetBrushFill(), kRed));
    EXPECT_FALSE(IsSolid(f.Table().GetCell(3, 3)->GetBrushFill(), kRed));
    // The object that applied the fill is asked again, so its answer must follow the cells and not
    // be one kept from before the change.
    EXPECT_TRUE(IsSolid(attributes.GetFill(), kRed)) << "the cells answer the fill";
    EXPECT_EQ(f.Stack().UndoSize(), 1);
}

// A transparency at object level is one step and reaches every object.
TEST(SelectionAttributesTest, ATransparencyAtObjectLevelIsOneStep)
{
    DocumentFixture fixture;
    Selection selection = fixture.Select({u"A", u"B"});
    const VorelGDI::CTransparencyFlat half(128);
    SelectionAttributes attributes(selection);
    attributes.ApplyTransparency(half, VorelGDI::CFill::GetDefaultControlRect());
    EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    ASSERT_NE(attributes.GetTransparency(), nullptr);
    EXPECT_TRUE(*attributes.GetTransparency() == half);
    // Both boxes are selected and the answer above could come from A alone, so B is also looked at
    // directly.
    ASSERT_NE(fixture.Find(u"B")->GetBrushTransparency(), nullptr);
    EXPECT_TRUE(*fixture.Find(u"B")->GetBrushTransparency() == half);
}

// The line of a selection: a box's own line, none for boxes without one.
TEST(SelectionAttributesTest, TheLineAnswerIsTheFirstVisibleLine)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    const VorelGDI::CFillSolid blue(kBlue);
    // B has a line colour but no line style yet. The colour alone must not make its line visible,
    // which the first check below relies on.
    b->SetPenFill(&blue);
    b->SetLineStyle(&VorelGDI::CLineStyle::GetNull());
    a->SetLineStyle(&VorelGDI::CLineStyle::GetNull());
    Selection both = fixture.Select({u"A", u"B"});
    EXPECT_FALSE(SelectionAttributes(both).GetLine().IsVisible());
    // HasBoth tells that a style and a fill were found, even though the style is none. An empty
    // answer would fail here while still passing the check above.
    EXPECT_TRUE(SelectionAttributes(both).GetLine().HasBoth()) << "none, not no answer";
    const VorelGDI::CLineStyleSolid line(2000);
    b->SetLineStyle(&line);
    // A comes first in the selection and still has no line, so its answer is passed over for B's.
    const LineAndFill shown = SelectionAttributes(both).GetLine();
    ASSERT_TRUE(shown.IsVisible());
    EXPECT_EQ(shown.GetStyle()->GetWidth(), 2000);
    EXPECT_TRUE(IsSolid(shown.GetFill(), kBlue));
}

// A line style at text level gives the selected text an outline of that
// width, black where the text had no outline colour; on a table's cell
// range it goes to the cells' borders, not to the table object.
// (A cell without a border keeps none: the width alone shows no line.)
TEST(SelectionAttributesTest, ALineStyleReachesTheSelectedTextOrTheCells)
{
    const VorelGDI::CLineStyleSolid wide(2000);
    {
        DocumentFixture fixture;
        Frame* frame = AddTextFrame(fixture, u"the art of war");
        frame->GetFrameLayout()->Compose();
        Selection selection = SelectText(fixture, *frame, 4, 7);
        // The flag says that only the width of the given style is to be applied.
        SelectionAttributes(selection).ApplyLineStyle(wide, LineStyleSelectionCmd::Width);
        const auto* outline = dynamic_cast<const LineStyleAtt*>(AttsAt(*frame, 5).Get(Story::GlyphAtt::OutlineStyle));
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->GetLineStyle()->GetWidth(), 2000);
        // The text had no line colour before. The colour 0 is black.
        EXPECT_TRUE(IsSolid(ColourAt(*frame, 5, Story::GlyphAtt::LineColour), 0)) << "a visible outline is black";
        EXPECT_EQ(AttsAt(*frame, 1).Get(Story::GlyphAtt::OutlineStyle), nullptr);
        EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    }
    {
        TableFixture f;
        const VorelGDI::CFillSolid black(0);
        const VorelGDI::CLineStyleSolid thin(500);
        // All cells get a thin border first, because a width alone would not show on cells that
        // have none. The 500 also serves as the mark of an untouched cell.
        f.Table().SetBorder(f.Table().GetCellRange(), Table::BorderApply::All, &black, &thin);
        // Read before the step, so that the check at the end compares with the table's real line
        // and not with an assumed number.
        const int ownWidth = f.object->GetEffectiveLineStyle().GetWidth();
        Selection selection(&f.GetDocument(), f.object);
        selection.EnsureTableSelection();
        selection.GetTableSelection()->SetRange(Table::CRange(0, 0, 2, 2));
        SelectionAttributes(selection).ApplyLineStyle(wide, LineStyleSelectionCmd::Width);
        const VorelGDI::CLineStyle* border = f.Table().GetCell(0, 0)->GetBorder(0).GetLineStyle();
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(border->GetWidth(), 2000);
        EXPECT_EQ(f.Table().GetCell(3, 3)->GetBorder(0).GetLineStyle()->GetWidth(), 500) << "outside the range";
        EXPECT_EQ(f.object->GetEffectiveLineStyle().GetWidth(), ownWidth) << "the table's own line is untouched";
        EXPECT_EQ(f.Stack().UndoSize(), 1);
    }
}

// A fill is fitted to the laid-out box of the selected words; a caret, the
// whole story, two ranges or the object level fit it to the frame.
TEST(SelectionAttributesTest, TheAttributeRectIsTheSelectedTextsLaidOutBox)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"the art of war");
    frame->GetFrameLayout()->Compose();
    // The bounding box may come with its edges in reverse order. Normalizing puts left before
    // right and top before bottom, which the comparisons below need.
    const CRect frameBox = [&] {
        CRect box(frame->GetBBox(true));
        box.NormalizeRect();
        return box;
    }();
    Selection word = SelectText(fixture, *frame, 4, 7);
    const CRect box = SelectionAttributes(word).GetAttributeRect(false);
    ASSERT_FALSE(box.IsRectEmpty());
    EXPECT_GT(box.left, frameBox.left) << "the word stands after \"the \"";
    // Three of 14 glyphs should take far less than half of the frame. A rectangle that fell back
    // to the frame would fail here.
    EXPECT_LT(box.Width(), frameBox.Width() / 2);
    EXPECT_GE(box.top, frameBox.top);
    EXPECT_LE(box.bottom, frameBox.bottom);

    Story::CStory* story = frame->GetStory(0);
    struct Case
    {
        const char* name;
        std::function<void(Story::CSelection&)> select;
        int mode;
    };
    // Each case changes the selected word or the level in one way that must make the rectangle
    // fall back to the frame. The last one leaves the text selection as it is and changes only the
    // level.
    const Case cases[] = {
        {"a caret", [&](Story::CSelection& text) { text.SetCaret(Story::CLogPos(story, 0, 5)); }, 0},
        {"the whole story", [](Story::CSelection& text) { text.SelectAll(); }, 0},
        {"the word at object level", [](Story::CSelection&) {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because the case's function alters the text selection.
        Selection selection = SelectText(fixture, *frame, 4, 7);
        c.select(*selection.GetTextSelection());
        EXPECT_EQ(SelectionAttributes(selection, c.mode).GetAttributeRect(false), frameBox);
    }
}

// A gradient given on a swatch's rectangle lands on the selected word: its
// ends run from the word's left edge to its right one, not the frame's.
TEST(SelectionAttributesTest, AGradientOnSelectedTextSpansTheWord)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"the art of war");
    frame->GetFrameLayout()->Compose();
    Selection word = SelectText(fixture, *frame, 4, 7);
    const CRect wordBox = SelectionAttributes(word).GetAttributeRect(true);
    ASSERT_FALSE(wordBox.IsRectEmpty());
    const CRect swatch(0, 0, 1000, 1000);
    VorelGDI::CFillLinear gradient(Pairs({{0, kRed}, {10000, kBlue}}));
    // The ends lie on the left and right edges of the swatch, at half its height. Moved onto the
    // word's box, they must therefore fall on that box's left and right edges.
    gradient.SetControlPoints(POINT{0, 500}, POINT{1000, 500});
    SelectionAttributes(word).ApplyTextFill(gradient, swatch);
    // The cast also checks that the text got a linear gradient and not a plain colour in its
    // place.
    const auto* laid = dynamic_cast<const VorelGDI::CFillLinear*>(ColourAt(*frame, 5, Story::GlyphAtt::Colour));
    ASSERT_NE(laid, nullptr);
    // A tolerance of 2 leaves room for rounding when the points are moved from one rectangle to
    // the other.
    EXPECT_NEAR(laid->GetStart().x, wordBox.left, 2);
    EXPECT_NEAR(laid->GetEnd().x, wordBox.right, 2);
    EXPECT_EQ(Stack(fixture).UndoSize(), 1);
}

// The fill and transparency of a kind: the line's, the text's, the level's;
// the glyph range of the text below object level or of all of it above.
TEST(SelectionAttributesTest, FillsOfAKindAndTheGlyphRangeFollowTheLevel)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"the art of war");
    frame->GetFrameLayout()->Compose();
    const VorelGDI::CFillSolid red(kRed), blue(kBlue), green(kGreen);
    // The frame is green with a blue line and the word is red, so the colour of an answer tells
    // where it came from.
    frame->SetBrushFill(&green);
    frame->SetPenFill(&blue);
    const VorelGDI::CLineStyleSolid line(500);
    frame->SetLineStyle(&line);
    const VorelGDI::CTransparencyFlat half(128);
    frame->SetPenTransparency(&half);
    Dress(*frame, 4, 7, Story::GlyphAtt::Colour, new ColourAtt(VorelGDI::CFillSolid(kRed)));

    Selection word = SelectText(fixture, *frame, 4, 7);
    const SelectionAttributes text(word);
    EXPECT_TRUE(IsSolid(text.GetFillOfKind(3), kRed));
    EXPECT_TRUE(IsSolid(text.GetFillOfKind(0), kRed)) << "a text range gives the text's fill";
    ASSERT_NE(text.GetFillOfKind(2), nullptr);
    EXPECT_TRUE(text.GetFillOfKind(2)->IsNone()) << "the text has no outline";
    // The line's transparency comes from the frame's pen even at text level, although the line's
    // fill was answered by the text just above.
    ASSERT_NE(text.GetTransparencyOfKind(2), nullptr);
    EXPECT_TRUE(*text.GetTransparencyOfKind(2) == half);
    const Kernel::CPtr<Story::CGlyphAttsRange> range = text.GetGlyphAttsRange();
    ASSERT_TRUE(range);
    EXPECT_FALSE(range->IsMixed(Story::CAttKey(Story::GlyphAtt::Colour))) << "the word is all red";

    // The same selection seen at object level: kind 0 now gives the frame's green instead of the
    // word's red, and kind 2 its blue line.
    const SelectionAttributes objects(word, 1);
    EXPECT_TRUE(IsSolid(objects.GetFillOfKind(0), kGreen));
    EXPECT_TRUE(IsSolid(objects.GetFillOfKind(2), kBlue)) << "the frame's line";
    const Kernel::CPtr<Story::CGlyphAttsRange> all = objects.GetGlyphAttsRange();
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->IsMixed(Story::CAttKey(Story::GlyphAtt::Colour))) << "all of the text, red and not";

    Selection none(&fixture.GetDocument());
    // With nothing selected, both calls return null, so callers have to check before they use the
    // result.
    EXPECT_EQ(SelectionAttributes(none).GetFillOfKind(0), nullptr);
    EXPECT_FALSE(SelectionAttributes(none).GetGlyphAttsRange());
}

// While dragging, the direct setters change the objects with no step; a
// text range takes the fill as a text colour step of its own.
TEST(SelectionAttributesTest, DirectFillsReachTheObjectsWithoutAStep)
{
    DocumentFixture fixture;
    Selection boxes = fixture.Select({u"A", u"B"});
    const VorelGDI::CFillSolid red(kRed);
    const VorelGDI::CTransparencyFlat half(128);
    SelectionAttributes(boxes).SetFillDirect(red);
    SelectionAttributes(boxes).SetTransparencyDirect(half);
    for (const char16_t* label : {u"A", u"B"}) {
        EXPECT_TRUE(IsSolid(fixture.Find(label)->GetBrushFill(), kRed));
        ASSERT_NE(fixture.Find(label)->GetBrushTransparency(), nullptr);
        EXPECT_TRUE(*fixture.Find(label)->GetBrushTransparency() == half);
    }
    // The values have already changed, but there is nothing to undo. The count has to be taken
    // here, before the text part below adds its own step.
    EXPECT_EQ(Stack(fixture).UndoSize(), 0);

    Frame* frame = AddTextFrame(fixture, u"the art of war");
    frame->SetBrushFill(&VorelGDI::CFill::GetNull());
    Selection word = SelectText(fixture, *frame, 4, 7);
    SelectionAttributes(word).SetFillDirect(red);
    EXPECT_TRUE(IsSolid(ColourAt(*frame, 5, Story::GlyphAtt::Colour), kRed));
    EXPECT_FALSE(IsSolid(ColourAt(*frame, 1, Story::GlyphAtt::Colour), kRed));
    // The selected text took the colour, and the frame behind it must stay unfilled.
    EXPECT_TRUE(frame->GetBrushFill()->IsNone());
    EXPECT_EQ(LastStepName(fixture), "Text Fill");
}
