/*
 * Runs the artistic text formatting command and the sizing command on small documents built in
 * memory, and checks the objects after the command is done, undone and redone. The tests of
 * artistic text share one document, in which a text object labelled "T" follows the fixture's "A";
 * the path text test builds its own, with two curves. Besides the object's own values they look at
 * what the layout keeps, the column's origin and whether a curve is still composed, since these
 * have to follow the object in both directions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "commands/text/ArtTextFormatCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/SizeItemsCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "CommandTestSupport.h"

namespace {

// Artistic text "T" after the fixture's object "A", composed with the
// fixed-metrics fonts.
struct ArtTextDocument
{
    ArtTextDocument()
    {
        art = new ArtTextObject;
        art->SetLabel(u"T");
        // The story has to exist before the next lines, which set the fonts and the text through
        // the layout and the story it brings.
        art->CreateStory(&Doc().GetTextRoot());
        art->GetArtLayout()->SetFontProvider(&fonts);
        art->GetArtStory()->SetText(CString(u"Scaled words"));
        art->SetTextSize(12000);
        art->SetOrigin(CPoint(3000, -5000));
        fixture.Find(u"A")->InsertAfter(art);
    }
    DornelDoc& Doc() { return fixture.GetDocument(); }
    // Reads the size of the first glyph only, so it speaks for the whole text just as long as the
    // text is of one size.
    int Size() const { return art->GetArtStory()->GetState(0).GetAtts()->Get(Story::GlyphInt::Size); }
    // Declared before the fixture and so destroyed after it: the layout in the fixture's document
    // holds a pointer to this provider.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    ArtTextObject* art = nullptr;
};

} // namespace

TEST(ArtTextCmdsTest, FormatSetsTheVerticalAlignmentAndUndoesIt)
{
    ArtTextDocument doc;
    auto* command = new ArtTextFormatCmd(Story::VAlign::Bottom);
    // Asked before CheckUndoRedo gets the plain pointer; the test does not touch the command after
    // that.
    EXPECT_EQ(command->GetDescription(0), LoadResString(1608));
    // Top is expected after undo because the set-up sets no alignment, so Top is what a new object
    // has.
    CheckUndoRedo(doc.Doc(), command, Selection(&doc.Doc(), doc.art), [&] { EXPECT_EQ(doc.art->GetVAlign(), Story::VAlign::Bottom); },
              [&] { EXPECT_EQ(doc.art->GetVAlign(), Story::VAlign::Top); });
}

TEST(ArtTextCmdsTest, FormatOfAnotherObjectChangesNothing)
{
    ArtTextDocument doc;
    const std::string before = DocumentDump::DumpDocument(doc.Doc());
    Selection selection = doc.fixture.Select({u"A"});
    {
        // The inner block ends the transaction before the document is dumped again.
        CmdTransaction transaction(&doc.Doc(), CString(u"Art text"));
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ArtTextFormatCmd(2)), &selection);
    }
    EXPECT_EQ(DocumentDump::DumpDocument(doc.Doc()), before);
}

TEST(ArtTextCmdsTest, UndoingAScalingRestoresSizesAndOrigin)
{
    ArtTextDocument doc;
    const CPoint origin = doc.art->GetOrigin();
    // With two objects selected, "T" is expected to move as well as to change size. The checks ask
    // only that both values differ, not by how much.
    CheckUndoRedo(doc.Doc(), new SizeItemsCmd(true, true), doc.fixture.Select({u"T", u"A"}),
              [&] {
                  EXPECT_NE(doc.Size(), 12000);
                  EXPECT_NE(doc.art->GetOrigin(), origin);
                  // The column keeps an origin of its own, which must equal the object's after the
                  // scaling and again after undo.
                  EXPECT_EQ(doc.art->GetArtColumn()->GetArtisticOrigin(), doc.art->GetOrigin());
              },
              [&] {
                  EXPECT_EQ(doc.Size(), 12000);
                  EXPECT_EQ(doc.art->GetOrigin(), origin);
                  EXPECT_EQ(doc.art->GetArtColumn()->GetArtisticOrigin(), origin);
              });
}

// Path text has no layout of its own: the command lays out again the first
// curve's, each time it sets an alignment.
TEST(ArtTextCmdsTest, FormatOfPathTextLaysOutItsFirstCurveAgain)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    V2DCurve line;
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(40000, 0));
    V2DPolyCurve path;
    path.AddCurve(line);
    // The same line goes in twice, so that the path has a second curve whose layout can be seen to
    // stay untouched.
    path.AddCurve(line);
    auto* text = new PathTextObject(path);
    text->SetLabel(u"P");
    fixture.Find(u"A")->InsertAfter(text);
    // The object has the story root only while its two curves are created; it is taken away again
    // right after.
    text->SetStoryRootCache(&document.GetTextRoot());
    PathTextCurve* first = text->CreateCurve(0);
    PathTextCurve* second = text->CreateCurve(1);
    text->SetStoryRootCache(nullptr);
    Story::FixedMetricsFontProvider fonts;
    for (PathTextCurve* curve : {first, second}) {
        curve->GetFirstLayout()->SetFontProvider(&fonts);
        curve->GetStory()->SetText(CString(u"Along"));
    }
    struct Step
    {
        const char* name;
        std::function<void()> run;
        Story::VAlign::Type align;
    };
    Selection selection(&document, text);
    // The steps build on each other: undo needs the command done, redo needs it undone. An ASSERT
    // inside one of these functions leaves only that function, and the checks in the loop still
    // run.
    const Step steps[] = {
        {"do",
         [&] {
             CmdTransaction transaction(&document, CString(u"Path text"));
             transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ArtTextFormatCmd(Story::VAlign::Bottom)),
                                        &selection);
         },
         Story::VAlign::Bottom},
        {"undo", [&] { ASSERT_TRUE(document.GetCmdStack()->Undo()); }, Story::VAlign::Top},
        {"redo", [&] { ASSERT_TRUE(document.GetCmdStack()->Redo()); }, Story::VAlign::Bottom},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Both curves are composed afresh before each step, so a layout found not composed
        // afterwards was reset by that step and not by an earlier one.
        first->ComposeText(true);
        second->ComposeText(true);
        step.run();
        EXPECT_EQ(text->GetVAlign(), step.align);
        EXPECT_FALSE(first->GetFirstLayout()->IsComposed());
        EXPECT_TRUE(second->GetFirstLayout()->IsComposed());
    }
}
