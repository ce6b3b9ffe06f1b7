/*
 * Checks the rewriting of text, tables and frames into forms that HTML can show: lists take the
 * shape of CSS lists, while drop caps, gradients, outlines, slant, breaks, dashed borders,
 * rotation and extra columns are taken out or replaced. Each test sets up its content directly in
 * the document, dumps the document as text where it has to compare states, and then runs
 * HtmlTextFixVisitor inside one transaction. Because of that a single Undo has to bring back the
 * earlier dump. Scans that just look for form controls change nothing and run with no transaction
 * at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/CmdTransaction.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/table/CCellBorder.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/export/visitors/HtmlTextFixVisitor.h"
#include "web/export/text/ListStyleTypes.h"
#include "web/export/PageTextObjects.h"
#include "web/forms/WebFormEditObject.h"

namespace {

// 400000 wide and 300000 high, used for the frames and the tables alike.
const CRect kBox(100000, 100000, 500000, 400000);

// Puts a list with one level straight onto the paragraph, outside any transaction. A number list
// gets a marker part with empty text and 0, and its marker argument is ignored; a bullet gets the
// marker text with -1.
void SetList(Story::CParagraph& paragraph, int type, int format, const CString& marker, const CString& font,
             bool inside = false)
{
    const Kernel::CPtr<Story::CListAtt> list(new Story::CListAtt(type));
    list->SetNumberFormat(format);
    list->SetMarker(type == Story::ParaList::Number ? std::vector<Story::CListAtt::MarkerPart>{{CString(), 0}}
                                                    : std::vector<Story::CListAtt::MarkerPart>{{marker, -1}});
    Story::CGlyphAttsDelta glyphs;
    // The font goes into the list's own glyph attributes, so it applies to the marker and not to
    // the paragraph's text. The marker is judged together with it, as in the Wingdings case below.
    glyphs.Add(Story::GlyphString::FontName, font);
    list->SetGlyphAttsDelta(&glyphs);
    const Kernel::CPtr<Story::CListAtts> lists(new Story::CListAtts);
    lists->SetAt(0, list.get());
    Story::CParaAttsDelta delta;
    delta.Add(Story::ParaAtt::List, Kernel::CPtr<const Story::CAtt>(lists.get()));
    // A hanging marker sits outside the text.
    delta.Add(Story::ParaInt::FirstIndent, inside ? 0 : -5000);
    // The changes are applied to a copy, which then replaces the paragraph's attributes as a
    // whole.
    paragraph.SetAtts(paragraph.GetAtts()->ApplyToCopy(delta));
}

// The result points into the paragraph's present attributes, so it has to be fetched again after a
// fix has replaced them.
const Story::CListAtt* ListOf(const Story::CParagraph& paragraph)
{
    return GetCurrentListAtt(*paragraph.GetAtts());
}

// Runs the fix in one recorded transaction, the way its callers do.
template <typename Fix> void InTransaction(DornelDoc& document, Fix fix)
{
    // Declared before the visitor, so it is destroyed after it: the visitor is gone by the time
    // the transaction ends, on return from this function.
    CmdTransaction transaction(&document, CString(u"Set Text to HTML Compatible"));
    HtmlTextFixVisitor visitor(&document, &transaction);
    fix(visitor);
}

} // namespace

// Each list kind becomes the CSS list it is published as; names of the
// types and positions.
TEST(HtmlTextFixVisitorTest, ListsBecomeTheCssListTheyShowAs)
{
    struct Case
    {
        const char* name;
        int type;
        int format;
        const char16_t* marker;
        const char16_t* font;
        // Expected from ListStyleTypeOf both before and after the fix: the list may be rewritten,
        // but it must go on showing as the same CSS type.
        int cssType;
        int wantKind;
        // Compared for number lists alone; the bullet cases leave it at 0.
        int wantFormat;
        bool inside = false;
    };
    // Different markers can lead to one type: the Wingdings square and U+25A0 in Arial both give
    // 2. Format7 is the one number format that changes, since it shows as type 4 and comes out as
    // Decimal.
    const Case cases[] = {
        {"U+2022 in Arial", Story::ParaList::Bullet, 0, u"\u2022", u"Arial", 1, Story::ParaList::Bullet, 0},
        {"square in Wingdings", Story::ParaList::Bullet, 0, u"\uF0A7", u"Wingdings", 2, Story::ParaList::Bullet, 0},
        {"circle", Story::ParaList::Bullet, 0, u"\u25CB", u"Arial", 3, Story::ParaList::Bullet, 0},
        {"number format 4", Story::ParaList::Number, Story::NumberFormat::LowerLetter, u"", u"Arial", 6,
         Story::ParaList::Number, Story::NumberFormat::LowerLetter},
        {"upper roman", Story::ParaList::Number, Story::NumberFormat::UpperRoman, u"", u"Arial", 7,
         Story::ParaList::Number, Story::NumberFormat::UpperRoman},
        {"number format 7", Story::ParaList::Number, Story::NumberFormat::Format7, u"", u"Arial", 4,
         Story::ParaList::Number, Story::NumberFormat::Decimal},
        {"an inside bullet", Story::ParaList::Bullet, 0, u"\u25A0", u"Arial", 2, Story::ParaList::Bullet, 0, true},
        {"inside numbers", Story::ParaList::Number, Story::NumberFormat::UpperLetter, u"", u"Arial", 5,
         Story::ParaList::Number, Story::NumberFormat::UpperLetter, true},
    };
    for (const Case& c : cases) {
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        // The second paragraph is needed: the fix leaves a story's end paragraph alone, so Item
        // must not be the last one.
        Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Item\rAfter"));
        Story::CParagraph& item = *frame->GetStory(0)->GetParagraph(0);
        SetList(item, c.type, c.format, CString(c.marker), CString(c.font), c.inside);
        // Checks the starting point, so that a wrong type after the fix can be put down to the
        // fix.
        ASSERT_EQ(ListStyleTypeOf(*ListOf(item)), c.cssType) << c.name;

        InTransaction(document, [&](HtmlTextFixVisitor& fix) { fix.FixStory(frame->GetStory(0)); });
        const Story::CListAtt* fixed = ListOf(item);
        ASSERT_TRUE(fixed) << c.name;
        EXPECT_EQ(fixed->GetType(), c.wantKind) << c.name;
        EXPECT_EQ(ListStyleTypeOf(*fixed), c.cssType) << c.name;
        if (c.wantKind == Story::ParaList::Number) {
            EXPECT_EQ(fixed->GetNumberFormat(), c.wantFormat) << c.name;
            // SetList gave the number list a marker part with no text, so the dot comes from the
            // fix.
            EXPECT_EQ(fixed->GetMarkerText(), CString(u"."));
        }
        // The paragraph and its list each hold a first indent, and the two must agree. A hanging
        // list went in with -5000 on the paragraph, so that value has to be replaced.
        EXPECT_EQ(item.GetAtts()->Get(Story::ParaInt::FirstIndent), fixed->GetFirstIndent()) << c.name;
        if (c.inside) {
            // The text is set off the marker by a tab stop.
            EXPECT_EQ(fixed->GetTabPosition(), 11250) << c.name;
            EXPECT_TRUE(IsListInside(*item.GetAtts())) << c.name;
        } else {
            // The marker hangs before the text, which is indented at least
            // as far as the marker hangs.
            EXPECT_EQ(fixed->GetFirstIndent(), c.wantKind == Story::ParaList::Bullet ? -11250 : -9000) << c.name;
            // The two indents cancel out: a bullet line starts at 11250 - 11250 = 0, a numbered
            // one at 9000 - 9000 = 0, so the marker does not stick out to the left of the text
            // area.
            EXPECT_EQ(item.GetAtts()->Get(Story::ParaInt::LeftIndent), -fixed->GetFirstIndent()) << c.name;
            EXPECT_EQ(fixed->GetLeftIndent(), -fixed->GetFirstIndent()) << c.name;
        }
    }
    EXPECT_EQ(QString::fromUtf16(ListStyleTypeName(9)), QStringLiteral("none"));
    // 6 is also the type expected of the lower-letter list above, so the name and the
    // classification are tied together.
    EXPECT_EQ(QString::fromUtf16(ListStyleTypeName(6)), QStringLiteral("lower-alpha"));
    EXPECT_EQ(QString::fromUtf16(ListStylePositionName(1)), QStringLiteral("inside"));
    EXPECT_EQ(QString::fromUtf16(ListStylePositionName(0)), QStringLiteral("outside"));
}

// The fix takes drop caps, gradient colours, outlines, slant and breaks
// out of the text, and one Undo puts all of it back.
TEST(HtmlTextFixVisitorTest, FixRewritesTheTextAndOneUndoRevertsIt)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Heading line\rBody"));
    Story::CStory* story = frame->GetStory(0);
    Story::CParagraph& first = *story->GetParagraph(0);
    Story::CParaAttsDelta dropCap;
    dropCap.Add(Story::ParaBool::DropCap, true);
    dropCap.Add(Story::ParaInt::DropCapMode, 1);
    dropCap.Add(Story::ParaInt::DropCapLines, 3);
    // The setup is applied directly, not through a transaction, so the one Undo at the end
    // concerns the fix alone.
    first.SetAtts(first.GetAtts()->ApplyToCopy(dropCap));
    Story::CGlyphAttsDelta effects;
    const VorelGDI::CFillLinear gradient;
    effects.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(gradient)));
    const VorelGDI::CLineStyleSolid outline;
    effects.Add(Story::GlyphAtt::OutlineStyle, Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(outline)));
    effects.Add(Story::GlyphInt::Slant, 120);
    // Covers the 7 letters of Heading and leaves the rest of the line plain, so the paragraph
    // holds two kinds of text.
    first.ApplyGlyphDelta(0, 7, effects);
    // A line break inside "Heading line".
    story->Insert(7, {Story::CLogGlyphState(Story::CGlyphFactory::GetInstance().GetBreak(Story::Break::Line),
                                            story->GetState(6).GetAttsPtr())});
    frame->Uncompose();
    // Taken after the setup: Undo has to return to the text with its effects and its break, not to
    // the plain text.
    const std::string before = DocumentDump::DumpDocument(document);

    InTransaction(document, [&](HtmlTextFixVisitor& fix) { fix.FixStory(story); });
    const std::string after = DocumentDump::DumpDocument(document);
    // Without a change the undo check at the end would prove nothing.
    EXPECT_NE(before, after);
    const Story::CParagraph& fixed = *story->GetParagraph(0);
    EXPECT_FALSE(fixed.GetAtts()->Get(Story::ParaBool::DropCap));
    EXPECT_EQ(fixed.GetAtts()->Get(Story::ParaInt::DropCapMode), 0);
    // Heading line has 12 characters, and the paragraph's end makes 13. With the line break in
    // place it was 14.
    EXPECT_EQ(fixed.size(), 13) << "the break is gone";
    for (int g = 0; g < fixed.size(); ++g)
        EXPECT_FALSE(dynamic_cast<const Story::CGlyphBreak*>(fixed[g].GetGlyph())) << g;
    const Story::CGlyphAtts& atts = *fixed[0].GetAtts();
    const auto* colour = dynamic_cast<const ColourAtt*>(atts.Get(Story::GlyphAtt::Colour));
    ASSERT_TRUE(colour && colour->GetFill());
    // The colour must stay present, but with a solid fill in place of the gradient.
    EXPECT_EQ(colour->GetFill()->GetKind(), VorelGDI::CFill::Kind::Solid);
    const auto* line = dynamic_cast<const LineStyleAtt*>(atts.Get(Story::GlyphAtt::OutlineStyle));
    // No attribute, an attribute without a line style and a style that draws nothing all count as
    // no outline.
    EXPECT_TRUE(!line || !line->GetLineStyle() || line->GetLineStyle()->IsNone());
    EXPECT_EQ(atts.Get(Story::GlyphInt::Slant), 0);
    // One step: a single Undo is the whole fix.
    DocumentDump::ExpectUndoRedo(document, before, after);
}

// The story's end paragraph is left as it is, whatever it holds.
TEST(HtmlTextFixVisitorTest, TheStoryEndParagraphIsNotFixed)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Only"));
    Story::CStory* story = frame->GetStory(0);
    // With a single paragraph, the first is also the end paragraph, which is the one under test.
    ASSERT_EQ(story->GetParagraphCount(), 1);
    Story::CParaAttsDelta dropCap;
    dropCap.Add(Story::ParaBool::DropCap, true);
    dropCap.Add(Story::ParaInt::DropCapMode, 1);
    story->GetParagraph(0)->SetAtts(story->GetParagraph(0)->GetAtts()->ApplyToCopy(dropCap));
    SetList(*story->GetParagraph(0), Story::ParaList::Bullet, 0, CString(u"*"), CString(u"Arial"));
    const std::string before = DocumentDump::DumpDocument(document);
    // Building the document may have left a step behind, so the state is remembered rather than
    // taken to be empty.
    const bool couldUndo = document.GetCmdStack()->CanUndo();

    InTransaction(document, [&](HtmlTextFixVisitor& fix) { fix.FixStory(story); });
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
    // A transaction in which nothing was changed must not leave an Undo step behind.
    EXPECT_EQ(document.GetCmdStack()->CanUndo(), couldUndo);
}

// Check mode stops at the first cell whose text holds a form control;
// remove mode deletes the controls and fragments and nothing else.
TEST(HtmlTextFixVisitorTest, ScansFindAndRemoveFormControlsInText)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    TableObject* table = AddMergedTable(document, 0, kBox, QStringLiteral("Cell text"));
    table->GetTable()->SetRangeBreaks(Table::CRange(0, 0, 2, 2), false);
    table->GetTable()->GetCell(1, 0)->SetText(CString(u"Second"));
    table->Recompose();
    auto* edit = new WebFormEditObject;
    Story::CStory* second = table->GetTable()->GetCell(1, 0)->GetStory();
    auto* glyph = new GlyphObject(edit, &document);
    // Position 2 lies between Se and cond, so the control stands in the middle of the word and
    // takes the attributes of the letter e before it.
    second->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), second->GetState(1).GetAttsPtr())});
    const std::string before = DocumentDump::DumpDocument(document);

    // Check mode changes nothing, so no transaction is needed. The dump compared below confirms
    // it.
    HtmlTextFixVisitor check(&document, nullptr);
    EXPECT_TRUE(check.ScanTable(table, true));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
    // Measured with the control still in the text, where it counts as one character.
    const int length = second->GetParagraph(0)->size();

    Frame* plain = AddTextFrame(document, 1, kBox, QStringLiteral("No controls"));
    HtmlTextFixVisitor none(&document, nullptr);
    // The scan must also be able to answer no: a frame with plain text gives false.
    EXPECT_FALSE(none.ScanFrame(plain, true));

    // Remove mode returns true as well when it has found something. The expectation sits inside
    // the lambda because InTransaction does not pass results back.
    InTransaction(document, [&](HtmlTextFixVisitor& fix) { EXPECT_TRUE(fix.ScanTable(table, false)); });
    EXPECT_EQ(second->GetParagraph(0)->size(), length - 1);
    // The letters on both sides of the control close up again and none of them is lost.
    EXPECT_EQ(second->GetParagraph(0)->GetText(), CString(u"Second"));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(second->GetParagraph(0)->size(), length);
}

// Making a table HTML-compatible turns a dashed cell border solid at the
// same width and leaves a solid one as it was.
TEST(HtmlTextFixVisitorTest, TableBordersBecomeSolidOfTheSameWidth)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    TableObject* table = AddMergedTable(document, 0, kBox, QStringLiteral("Cell"));
    table->GetTable()->SetRangeBreaks(Table::CRange(0, 0, 2, 2), false);
    Table::CCell* cell = table->GetTable()->GetCell(0, 0);
    VorelGDI::CLineStyleDashed dashed;
    // The two widths differ, so a border that took its width from the other or from a default
    // would be noticed.
    dashed.SetWidth(1500);
    VorelGDI::CLineStyleSolid solid;
    solid.SetWidth(750);
    const VorelGDI::CFillSolid red(0x0000FFu);
    // Border 0 is the left one and border 1 the top one, as the variables below call them.
    cell->GetBorder(0).SetLineStyle(&dashed);
    cell->GetBorder(0).SetPenFill(&red);
    cell->GetBorder(1).SetLineStyle(&solid);
    cell->GetBorder(1).SetPenFill(&red);
    const std::string before = DocumentDump::DumpDocument(document);

    InTransaction(document, [&](HtmlTextFixVisitor& fix) { fix.MakeTableHtmlCompatible(table, false); });
    const VorelGDI::CLineStyle* left = cell->GetBorder(0).GetLineStyle();
    ASSERT_TRUE(left);
    // The cast tells a solid style from a dashed one, since the width alone would be the same for
    // both.
    EXPECT_TRUE(dynamic_cast<const VorelGDI::CLineStyleSolid*>(left));
    EXPECT_EQ(left->GetWidth(), 1500);
    // Replacing the line style must not take the border's fill away with it.
    ASSERT_TRUE(cell->GetBorder(0).GetPenFill());
    const VorelGDI::CLineStyle* top = cell->GetBorder(1).GetLineStyle();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetWidth(), 750);
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    // The dashed style has to come back too, as the dump was taken while it was still set.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
}

// A rotated, bordered frame loses its rotation and border before its text
// is fixed; the whole preparation is one step.
TEST(HtmlTextFixVisitorTest, FramePreparationIsOneStep)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Turned text\rMore"));
    frame->ApplyTransform(V2DLtRotate(3000), 0);
    frame->SetColumnCount(3);
    // Taken after the turn and the column change, so Undo has to bring back both.
    const std::string before = DocumentDump::DumpDocument(document);
    // Makes sure the frame really is turned, as otherwise the check for no rotation below would
    // pass without any work done.
    ASSERT_GT(std::abs(frame->GetWorldTransform().GetRotation()), 0.1);

    InTransaction(document, [&](HtmlTextFixVisitor& fix) { fix.MakeFrameHtmlCompatible(frame, false); });
    // The angle is read back from a floating-point transform, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(frame->GetWorldTransform().GetRotation(), 0.0, 1e-3);
    // The three columns set above are reduced to one, and both side margins end at 0.
    EXPECT_EQ(frame->GetTextColumns().size(), 1u);
    EXPECT_EQ(frame->GetLeftMargin(), 0);
    EXPECT_EQ(frame->GetRightMargin(), 0);
    // The rotation, the columns and any change to the text must all return with this one step.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
}
