/*
 * Inserts the pages of one document into another and checks where the pages, objects, linked
 * frames and styles end up, and that Undo removes them. RunStep performs an insertion as one
 * undoable step, and LabelsOn reads back what lies on a spread. Most tests take their command from
 * LayerGuideFixtures::DocumentInsertion, while those on stories and styles prepare a source
 * document of their own. Spread numbers count from 0, and the target starts with three spreads, so
 * the expected positions follow from the reference page and the placement.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LayerGuideFixtures.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/InsertDocumentCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/shapes/GroupObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

using LayerGuideFixtures::FindOnSpread;

namespace {

void RunStep(DocumentFixture& fixture, DocumentCmd* command)
{
    // The transaction ends when the function returns, so a test can call Undo right after it.
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

// The labels of the objects on the spread's layers, in order.
std::vector<std::string> LabelsOn(Spread* spread)
{
    std::vector<std::string> labels;
    // Without an argument GetNextLayer gives the first layer, with one the layer after it, and
    // null ends the loop.
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling()) {
            // Children that are not drawing objects are passed over. A group counts as one entry,
            // because its members are not visited.
            if (auto* object = dynamic_cast<DrawObject*>(child))
                labels.push_back(object->GetLabel().ToUtf8().toStdString());
        }
    }
    return labels;
}

} // namespace

// After page 2: three pages at 3, source pages 0, 1, 2 on pages 3, 4, 5.
TEST(InsertDocumentCmdTest, AfterAPageTheSourcePagesFollowIt)
{
    DocumentFixture target;
    DornelDoc& doc = target.GetDocument();
    // After the target come the reference page, the placement, the flag for one group per page and
    // the flag for keeping the source's page size.
    RunStep(target,
            LayerGuideFixtures::DocumentInsertion(target, 2, InsertDocumentCmd::AfterPage, false, false));
    ASSERT_EQ(doc.GetSpreadCount(), 6);
    EXPECT_EQ(LabelsOn(doc.GetSpread(2)), std::vector<std::string>{"K"});
    EXPECT_EQ(LabelsOn(doc.GetSpread(3)), (std::vector<std::string>{"A", "B", "G", "N"}));
    EXPECT_EQ(LabelsOn(doc.GetSpread(4)), (std::vector<std::string>{"E", "F"}));
    EXPECT_EQ(LabelsOn(doc.GetSpread(5)), std::vector<std::string>{"K"});
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    doc.GetCmdStack()->Undo();
    // A single Undo takes all three pages away again.
    EXPECT_EQ(doc.GetSpreadCount(), 3);
}

// Placement 1: two pages after the reference page, the first source page
// on the reference page itself.
TEST(InsertDocumentCmdTest, OnAPageTheFirstSourcePageLandsOnIt)
{
    DocumentFixture target;
    DornelDoc& doc = target.GetDocument();
    RunStep(target,
            LayerGuideFixtures::DocumentInsertion(target, 1, InsertDocumentCmd::OnPage, false, false));
    // Three pages plus two: the first source page shares the reference page and needs none of its
    // own.
    ASSERT_EQ(doc.GetSpreadCount(), 5);
    // Each source layer's objects on a layer of their own, above the page's.
    EXPECT_EQ(LabelsOn(doc.GetSpread(1)), (std::vector<std::string>{"E", "A", "B", "G", "N", "F"}));
    EXPECT_EQ(LabelsOn(doc.GetSpread(2)), (std::vector<std::string>{"E", "F"}));
    EXPECT_EQ(LabelsOn(doc.GetSpread(3)), std::vector<std::string>{"K"});
    // This is the target's own last page, pushed from 2 to 4 by the two new pages; the K before it
    // is the source's.
    EXPECT_EQ(LabelsOn(doc.GetSpread(4)), std::vector<std::string>{"K"});
}

TEST(InsertDocumentCmdTest, GroupPerPageGivesEachPageOneGroup)
{
    DocumentFixture target;
    DornelDoc& doc = target.GetDocument();
    // Before page 0, so the source pages become 0, 1 and 2 and the target's own pages follow from
    // 3.
    RunStep(target,
            LayerGuideFixtures::DocumentInsertion(target, 0, InsertDocumentCmd::BeforePage, true, false));
    ASSERT_EQ(doc.GetSpreadCount(), 6);
    GroupObject* group = nullptr;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        Spread* spread = doc.GetSpread(page);
        // One label per page means that nothing was left outside the group.
        ASSERT_EQ(LabelsOn(spread).size(), 1u);
        GroupObject* found = nullptr;
        // The group may be on any layer, so the search goes on until one layer has a group as its
        // first child.
        for (Layer* layer = spread->GetNextLayer(); layer && !found; layer = spread->GetNextLayer(layer))
            found = dynamic_cast<GroupObject*>(layer->GetFirstChild());
        EXPECT_NE(found, nullptr);
        // Only the first page's group is kept for counting its members.
        if (page == 0)
            group = found;
    }
    ASSERT_NE(group, nullptr);
    int members = 0;
    for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
        ++members;
    // The first source page has four objects, A, B, G and N, and all of them must be in the group.
    EXPECT_EQ(members, 4);
}

// The reference page takes the source page's rectangle, and Undo gives it
// its own back.
TEST(InsertDocumentCmdTest, KeptPageSizeIsUndone)
{
    DocumentFixture target;
    DornelDoc& doc = target.GetDocument();
    const CRect own(0, 0, 500000, 600000);
    // Set directly, outside the undo stack, so that this rectangle is the state Undo has to return
    // to.
    doc.GetSpread(1)->GetPage(0)->SetRect(own);
    const CRect source = LayerGuideFixtures::TemplateDocument().GetSpread(0)->GetPage(0)->GetRect();
    // Where A stands in the source; with the page size kept, its copy must stand at the same
    // point.
    const CPoint at =
        FindOnSpread(LayerGuideFixtures::TemplateDocument().GetSpread(0), u"A")->GetBBox().TopLeft();
    RunStep(target, LayerGuideFixtures::DocumentInsertion(target, 1, InsertDocumentCmd::OnPage, false, true));
    EXPECT_EQ(doc.GetSpread(1)->GetPage(0)->GetRect(), source);
    EXPECT_EQ(FindOnSpread(doc.GetSpread(1), u"A")->GetBBox().TopLeft(), at);
    doc.GetCmdStack()->Undo();
    EXPECT_EQ(doc.GetSpread(1)->GetPage(0)->GetRect(), own);
    doc.GetCmdStack()->Redo();
    EXPECT_EQ(doc.GetSpread(1)->GetPage(0)->GetRect(), source);
}

namespace {

// Static, so that the provider outlives the documents whose layouts were given its address.
Story::FixedMetricsFontProvider& Fonts()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// The frame is in no document yet; the caller attaches its story and adds it to a layer.
Frame* NewFrame(const char16_t* label)
{
    auto* frame = new Frame;
    frame->SetLabel(label);
    frame->SetSize(CSize(100000, 50000));
    frame->SetTransform(V2DLtTranslate(20000, 20000));
    return frame;
}

} // namespace

// A story whose frames sit on source pages 1 and 2 flows through the two
// copies, as one story.
TEST(InsertDocumentCmdTest, TwoFrameStoryStaysOneStory)
{
    DocumentFixture source;
    DocumentFixture target;
    CRuntimeClass::Register(RUNTIME_CLASS(Frame));
    DornelDoc& from = source.GetDocument();
    Frame* first = NewFrame(u"T1");
    // No layout is passed, so this frame starts a chain of its own.
    first->AttachStoryLayout(&from.GetTextRoot(), nullptr);
    first->SetColumnCount(1);
    first->GetFrameLayout()->SetFontProvider(&Fonts());
    from.GetSpread(1)->GetNextLayer()->AddObject(first, true);
    first->SetText(CString(u"one two three four five six seven eight nine ten"));
    Frame* second = NewFrame(u"T2");
    // Passing the first frame's layout links this one behind it. It also shares the font provider
    // set there.
    second->AttachStoryLayout(&from.GetTextRoot(), first->GetFrameLayout());
    second->SetColumnCount(1);
    from.GetSpread(2)->GetNextLayer()->AddObject(second, true);
    ASSERT_EQ(first->GetNextFrame(), second);

    // Inserted after page 2, source page n becomes page 3 + n, so the frames from pages 1 and 2
    // are looked for on 4 and 5.
    RunStep(target, new InsertDocumentCmd(&target.GetDocument(), 2, InsertDocumentCmd::AfterPage, false,
                                          false, &from));
    auto* copyOne = dynamic_cast<Frame*>(FindOnSpread(target.GetDocument().GetSpread(4), u"T1"));
    auto* copyTwo = dynamic_cast<Frame*>(FindOnSpread(target.GetDocument().GetSpread(5), u"T2"));
    // Null if the label was not found or if the object found is not a frame.
    ASSERT_NE(copyOne, nullptr);
    ASSERT_NE(copyTwo, nullptr);
    // The copies must be linked to each other in both directions, and the story must be the same
    // object in both.
    EXPECT_EQ(copyOne->GetNextFrame(), copyTwo);
    EXPECT_EQ(copyTwo->GetPrevFrame(), copyOne);
    EXPECT_EQ(copyOne->GetStory(0), copyTwo->GetStory(0));
}

// A facing target that shifts an odd source by a page gets one page more,
// so that the last source page lands on a new page.
TEST(InsertDocumentCmdTest, FacingShiftInsertsOnePageMore)
{
    DocumentFixture target;
    DornelDoc& doc = target.GetDocument();
    doc.GetDocModel()->SetFacing(true);
    // Counted after facing pages are switched on, so that only the insertion can change the
    // number.
    const int before = doc.GetPageCount();
    RunStep(target, LayerGuideFixtures::DocumentInsertion(target, 0, InsertDocumentCmd::BeforePage, false, false));
    // Three source pages and the one extra page.
    EXPECT_EQ(doc.GetPageCount(), before + 4);
    doc.GetCmdStack()->Undo();
    EXPECT_EQ(doc.GetPageCount(), before);
}

// A style of the source document comes along with its objects in the
// insertion's step: undo leaves the target's style sheet as it was (not
// even a default category made for it), redo brings the style back.
TEST(InsertDocumentCmdTest, TheSourcesStylesComeAndGoWithTheStep)
{
    DocumentFixture source;
    Kernel::CPtr<ObStyle> style(new ObStyle);
    // The copy's style is later looked up in the target by its id, so the style needs one.
    style->SetId(VCCryptoID::GenerateId());
    style->SetLabel(CString(u"Brought"));
    // The true argument creates the default category if it is missing; false, as used on the
    // target below, only looks for it.
    source.GetDocument().GetObjectStyleSheet().GetDefaultCategory(true)->AddStyle(style.get());
    source.Find(u"A")->SetObjectStyle(style.get());

    DocumentFixture target;
    DornelDoc& doc = target.GetDocument();
    // The target must start without a default category, or the test could not show that Undo
    // removes the one the insertion made.
    ASSERT_FALSE(doc.GetObjectStyleSheet().GetDefaultCategory(false));
    const std::string before = DocumentDump::DumpDocument(doc);
    RunStep(target, new InsertDocumentCmd(&doc, 2, InsertDocumentCmd::AfterPage, false, false,
                                          &source.GetDocument()));
    DrawObject* copy = FindOnSpread(doc.GetSpread(3), u"A");
    ASSERT_TRUE(copy);
    ObStyle* brought = copy->GetObjectStyle();
    ASSERT_TRUE(brought);
    EXPECT_EQ(brought->GetLabel(), CString(u"Brought"));
    // The copy must use the very style that is in the target's style sheet; a matching label alone
    // would not show that.
    EXPECT_EQ(doc.GetObjectStyleSheet().FindStyle(brought->GetId()), brought);
    // Styles and pages arrive in one step, so one Undo has to take both away.
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    const std::string after = DocumentDump::DumpDocument(doc);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
}
