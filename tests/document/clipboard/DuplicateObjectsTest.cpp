/*
 * Checks the copies that ClipboardManager makes of a selection: their order, anchor names, styles,
 * and the text and chains of frames. DuplicateObjects fills a second Selection with objects that
 * have no parent yet, and the document of that second Selection is the target, while the last
 * argument names the document the originals come from. The tests compare copies with originals
 * through DocumentDump or by pointer, and also look at the source and target documents to see that
 * these did not change. The copies belong to the caller, so each test that makes them ends by
 * deleting them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/DrawObject.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/BaseLayout.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

class DuplicateTest : public ::testing::Test
{
protected:
    void SetUp() override { CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox)); }

    // For copies that were not inserted anywhere, so that no parent will delete them. The
    // selection is cleared last because until then it still holds pointers to the deleted objects.
    static void DeleteAll(Selection& selection)
    {
        for (int i = 0; i < selection.GetCount(); ++i)
            delete selection.GetAt(i);
        selection.Clear();
    }

    // Adds up the styles of all categories, so that a style slipped into any one of them changes
    // the count.
    static int StyleCount(DornelDoc& document)
    {
        ObStyleSheet& sheet = document.GetObjectStyleSheet();
        int count = 0;
        for (int i = 0; i < sheet.GetCategoryCount(); ++i)
            count += int(sheet.GetCategory(i)->GetStyles().size());
        return count;
    }
};

// Copies stand apart from their originals, equal but for their anchor
// names, which a copy never takes along unless asked to.
TEST_F(DuplicateTest, CopiesAreEqualButForTheirAnchorNames)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    a->SetAnchorName(CString(u"top"));
    // Taken after A got its anchor name, because the same state is compared again at the end of
    // the test.
    const std::string documentBefore = DocumentDump::DumpDocument(fixture.GetDocument());
    // Selected against document order, so that finding A's copy at index 0 shows that
    // DuplicateObjects sorts.
    Selection source = fixture.Select({u"B", u"A"});

    for (const DWORD flags : {DWORD(0), DWORD(ClipboardManager::kKeepAnchorNames)}) {
        SCOPED_TRACE(flags);
        Selection copies(&fixture.GetDocument());
        ASSERT_TRUE(ClipboardManager(flags).DuplicateObjects(copies, source, &fixture.GetDocument()));
        ASSERT_EQ(copies.GetCount(), 2);
        // Document order, whatever the order of selection.
        EXPECT_EQ(copies.GetAt(0)->GetAnchorName(), flags ? CString(u"top") : CString());
        EXPECT_NE(copies.GetAt(0), a);
        EXPECT_EQ(copies.GetAt(0)->GetParent(), nullptr);
        // The trees can only match if the anchor names do, so the original takes for a moment the
        // name its copy should have: none with flags 0, "top" with kKeepAnchorNames.
        a->SetAnchorName(flags ? CString(u"top") : CString());
        EXPECT_EQ(DocumentDump::DumpTree(*copies.GetAt(0)), DocumentDump::DumpTree(*a));
        EXPECT_EQ(DocumentDump::DumpTree(*copies.GetAt(1)), DocumentDump::DumpTree(*b));
        // Puts the name back for the next round and for the final comparison with documentBefore;
        // otherwise the round with flags 0 would leave A without it.
        a->SetAnchorName(CString(u"top"));
        DeleteAll(copies);
    }
    // The selection's duplicate goes the same way.
    Selection copies;
    // This selection starts without a document and must take over that of the source. No flags are
    // passed, so the anchor name is dropped as in the first round above.
    EXPECT_TRUE(source.DuplicateInto(copies));
    ASSERT_EQ(copies.GetCount(), 2);
    EXPECT_EQ(copies.GetDocument(), source.GetDocument());
    EXPECT_TRUE(copies.GetAt(0)->GetAnchorName().IsEmpty());
    DeleteAll(copies);
    EXPECT_EQ(DocumentDump::DumpDocument(fixture.GetDocument()), documentBefore);
}

// Objects on a hidden layer are copied like the others, in document order.
TEST_F(DuplicateTest, HiddenLayersAreCopiedToo)
{
    DocumentFixture fixture;
    fixture.GetNotesLayerInfo()->SetVisible(false);
    // The objects are chosen as N, P, A but expected as A, N, P, so the one on the hidden layer
    // has to keep its place between the others and not merely be present.
    Selection source = fixture.Select({u"N", u"P", u"A"});
    Selection copies(&fixture.GetDocument());
    ASSERT_TRUE(ClipboardManager().DuplicateObjects(copies, source, &fixture.GetDocument()));
    ASSERT_EQ(copies.GetCount(), 3);
    EXPECT_EQ(DocumentDump::DumpTree(*copies.GetAt(0)), DocumentDump::DumpTree(*fixture.Find(u"A")));
    EXPECT_EQ(DocumentDump::DumpTree(*copies.GetAt(1)), DocumentDump::DumpTree(*fixture.Find(u"N")));
    EXPECT_EQ(DocumentDump::DumpTree(*copies.GetAt(2)), DocumentDump::DumpTree(*fixture.Find(u"P")));
    DeleteAll(copies);
}

// A style goes along with its objects: the same document keeps using its
// own; another document gets one copy under a new id, shared by every
// object that had it.
TEST_F(DuplicateTest, StylesResolveInTheTargetDocument)
{
    DocumentFixture from;
    DocumentFixture to;
    Kernel::CPtr<ObStyle> style(new ObStyle);
    style->SetId(VCCryptoID::GenerateId());
    style->SetLabel(CString(u"Pasted"));
    // The style has to be in the sheet of the source document before the count is taken, so that
    // the first copy can be seen to add nothing.
    from.GetDocument().GetObjectStyleSheet().GetDefaultCategory(true)->AddStyle(style.get());
    from.Find(u"A")->SetObjectStyle(style.get());
    from.Find(u"B")->SetObjectStyle(style.get());
    Selection source = from.Select({u"A", u"B"});

    // Here the target is the source document itself, so the copies must point to the very same
    // style object.
    Selection same(&from.GetDocument());
    const int fromStyles = StyleCount(from.GetDocument());
    ASSERT_TRUE(ClipboardManager().DuplicateObjects(same, source, &from.GetDocument()));
    EXPECT_EQ(same.GetAt(0)->GetObjectStyle(), style.get());
    EXPECT_EQ(StyleCount(from.GetDocument()), fromStyles);
    DeleteAll(same);

    Selection other(&to.GetDocument());
    const int toStyles = StyleCount(to.GetDocument());
    // The last argument is still the source document; that the copies are meant for the other one
    // follows from the document other was built with.
    ASSERT_TRUE(ClipboardManager().DuplicateObjects(other, source, &from.GetDocument()));
    ASSERT_EQ(other.GetCount(), 2);
    ObStyle* copied = other.GetAt(0)->GetObjectStyle();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, style.get());
    EXPECT_NE(copied->GetId(), style->GetId());
    EXPECT_EQ(copied->GetLabel(), CString(u"Pasted"));
    // One copy of the style serves both objects. Two copies with equal labels would pass the
    // checks above but split what was a single style.
    EXPECT_EQ(other.GetAt(1)->GetObjectStyle(), copied);
    // It joins the target's sheet only with the copies' insertion.
    EXPECT_EQ(StyleCount(to.GetDocument()), toStyles);
    EXPECT_EQ(to.GetDocument().GetObjectStyleSheet().FindStyle(copied->GetId()), nullptr);
    DeleteAll(other);
}

// A copy of one frame of a chain keeps its text but flows on nowhere; the
// chain it came from stays whole.
TEST_F(DuplicateTest, CopiedFrameLeavesTheChainOfFramesNotCopied)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* first = new Frame;
    first->FitToRect(CRect(0, 0, 100000, 50000), false);
    first->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    auto* second = new Frame;
    second->FitToRect(CRect(0, 60000, 100000, 110000), false);
    // Passing the layout of the first frame joins its chain, while nullptr, as for the first
    // frame, starts a new story. The count of 2 checked below confirms that the chain exists
    // before anything is copied.
    second->AttachStoryLayout(&document.GetTextRoot(), first->GetFrameLayout());
    Layer* layer = document.GetSpread(0)->GetNextLayer();
    layer->AddObject(first, true);
    layer->AddObject(second, true);
    first->GetFrameLayout()->GetStory()->SetText(CString(u"flowing text"));
    ASSERT_EQ(first->GetFrameLayout()->GetFrameCount(), 2);

    // Only the first of the two chained frames is selected, so the copy has to be cut from the
    // second one.
    Selection source(&document, first);
    Selection copies(&document);
    ASSERT_TRUE(ClipboardManager().DuplicateObjects(copies, source, &document));
    ASSERT_EQ(copies.GetCount(), 1);
    auto* copy = dynamic_cast<Frame*>(copies.GetAt(0));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetFrameLayout(), nullptr);
    EXPECT_NE(copy->GetFrameLayout(), first->GetFrameLayout());
    EXPECT_EQ(copy->GetFrameLayout()->GetFrameCount(), 1);
    // The one frame listed must be the copy itself; a layout still pointing to the original frame
    // would also have a count of 1.
    EXPECT_EQ(copy->GetFrameLayout()->GetFrame(0), copy);
    EXPECT_EQ(first->GetFrameLayout()->GetFrameCount(), 2);
    EXPECT_EQ(second->GetFrameLayout(), first->GetFrameLayout());
    DeleteAll(copies);
}

// The fix-up itself: each chain of the objects loses the frames outside
// them, which go on with empty stories of their own.
TEST_F(DuplicateTest, ChainsLoseTheFramesOutsideTheObjects)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    std::vector<Frame*> frames;
    for (int i = 0; i < 3; ++i) {
        auto* frame = new Frame;
        frame->FitToRect(CRect(0, i * 60000, 100000, i * 60000 + 50000), false);
        // Frame 0 starts the chain and frames 1 and 2 join it through the layout of frame 0, which
        // makes one story run through three frames.
        frame->AttachStoryLayout(&document.GetTextRoot(), i ? frames[0]->GetFrameLayout() : nullptr);
        document.GetSpread(0)->GetNextLayer()->AddObject(frame, true);
        frames.push_back(frame);
    }
    frames[0]->GetFrameLayout()->GetStory()->SetText(CString(u"chained"));
    Selection kept(&document);
    kept.AddObject(frames[0]);
    kept.AddObject(frames[2]);

    // Works on the very frames it is given, not on copies, so the chain in the document itself
    // changes here.
    ClipboardManager::CutTextLinksToUncopiedFrames(kept);
    FrameLayout* chain = frames[0]->GetFrameLayout();
    ASSERT_EQ(chain->GetFrameCount(), 2);
    EXPECT_EQ(chain->GetFrame(0), frames[0]);
    // With the middle frame gone, frame 2 moves up from index 2 to index 1; the order of those
    // that remain is kept.
    EXPECT_EQ(chain->GetFrame(1), frames[2]);
    EXPECT_EQ(chain->GetStory()->GetText(), CString(u"chained"));
    // The frame cut out must still have a layout, one of its own with itself as the only frame,
    // rather than none.
    ASSERT_NE(frames[1]->GetFrameLayout(), nullptr);
    EXPECT_NE(frames[1]->GetFrameLayout(), chain);
    EXPECT_EQ(frames[1]->GetFrameLayout()->GetFrameCount(), 1);
}

} // namespace

// A copied frame's text joins the text of the document the copy is made
// for, as pasted text does, so that it is laid out with the document's own
// and comes back with an undone deletion.
TEST_F(DuplicateTest, ACopysTextJoinsTheTargetDocumentsText)
{
    DocumentFixture from;
    auto* frame = new Frame;
    frame->FitToRect(CRect(0, 0, 100000, 50000), false);
    frame->AttachStoryLayout(&from.GetDocument().GetTextRoot(), nullptr);
    from.GetDocument().GetSpread(0)->GetNextLayer()->AddObject(frame, true);
    frame->GetFrameLayout()->GetStory()->SetText(CString(u"copied text"));

    DocumentFixture other;
    // The same frame is copied once into its own document and once into another, since the copied
    // story must end up under the root of the target in both cases.
    for (DornelDoc* target : {&from.GetDocument(), &other.GetDocument()}) {
        SCOPED_TRACE(target == &from.GetDocument() ? "same document" : "another document");
        Selection copies(target);
        ASSERT_TRUE(ClipboardManager().DuplicateObjects(copies, Selection(&from.GetDocument(), frame),
                                                        &from.GetDocument()));
        ASSERT_EQ(copies.GetCount(), 1);
        auto* copy = dynamic_cast<Frame*>(copies.GetAt(0));
        ASSERT_TRUE(copy && copy->GetFrameLayout());
        Story::CStory* story = copy->GetFrameLayout()->GetStory();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->GetText(), CString(u"copied text"));
        // The frame came from the first document, so in the second round this fails if the story
        // kept its old root.
        EXPECT_EQ(story->GetRoot(), &target->GetTextRoot());
        StoryLayoutList* layouts = StoryLayoutList::Of(&target->GetTextRoot());
        ASSERT_NE(layouts, nullptr);
        const auto listed = layouts->GetLayouts(story);
        EXPECT_EQ(listed.size(), 1u);
        // The size check before this does not stop the test, so an empty list has to be ruled out
        // before front is called.
        EXPECT_TRUE(!listed.empty() && listed.front().get() == copy->GetFrameLayout());
        EXPECT_EQ(target->GetLoadingStoryRoot(), nullptr) << "only while the copies are read";
        // Done in each round while both documents still exist, because the text of the copies
        // hangs on the root of the target.
        DeleteAll(copies);
    }
}
