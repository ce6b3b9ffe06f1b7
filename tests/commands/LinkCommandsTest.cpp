/*
 * Runs the commands for links, anchors, ports, bookmarks and site folders on a small document and
 * checks the document after Do, and in most cases after Undo or Redo too. The usual path is to
 * build a DocumentFixture, let a LinkFixtures function add links or folders, and pass the command
 * through a CmdTransaction, so that the document's command stack can then undo and redo it. Setup
 * has to come before the command is made, because commands take pointers to ports, bookmarks and
 * folders that the setup adds. Small helpers turn links, anchors and saved paths into short
 * strings, so one comparison covers kind and target together.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "LinkCommandFixtures.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/DeleteBookmarkCmd.h"
#include "commands/objects/EditAnnotationsCmd.h"
#include "commands/web/EditHtmlAttributesCmd.h"
#include "commands/pages/EditObjectResourcesCmd.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "commands/web/HyperlinkCmd.h"
#include "commands/web/HyperlinkTreeCmd.h"
#include "commands/web/InternalHyperlinkCmd.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "commands/shapes/PortCmd.h"
#include "commands/text/StoryAnchorCmd.h"
#include "document/DornelDoc.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/connect/Port.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/site/HyperlinkTree.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationElement.h"
#include "model/webinfo/HTMLAnnotationList.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"

namespace {

using CmdPtr = Kernel::CPtr<SelectionCmd>;

// Does a selection command as one step on the objects with these labels. The transaction is local,
// so it has ended by the time a caller turns to the command stack.
void RunStep(DocumentFixture& fixture, const CmdPtr& command, const std::vector<const char16_t*>& labels)
{
    // This selection dies with the call, so a later Undo or Redo can't reach back to it.
    Selection selection = fixture.Select(labels);
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoSelectionCmd(command, &selection);
}

// The counterpart of RunStep for commands that were given their target when they were made, such
// as a bookmark or a folder, and so need no selection.
void RunDocumentCmd(DocumentFixture& fixture, const Kernel::CPtr<DocumentCmd>& command)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoDocumentCmd(command);
}

// Gives "none" for no link, otherwise the type number, a space and the target. An anchor "head" on
// page 0 reads "5 0#head".
std::string Describe(const Hyperlink* link)
{
    if (!link)
        return "none";
    // The text of an anchor link already holds its page, but that of a page link does not, so the
    // page is added for that type alone: a link to page 3 has an empty text and reads "2 3".
    return std::to_string(link->GetType()) + " " + link->GetText().ToQString().toStdString() +
           (link->GetType() == Hyperlink::SitePage ? std::to_string(link->GetTargetPage()) : std::string());
}

// Reads the link attribute in force at a text offset of the frame "T". The frame is not checked,
// so a fixture function that adds "T" must have run. The result is null where the attribute is not
// a CHyperLinkAtt.
const Story::CHyperLinkAtt* TextLinkAt(DocumentFixture& fixture, int offset)
{
    auto* frame = dynamic_cast<Frame*>(fixture.Find(u"T"));
    Story::CStory* story = frame->GetStory(0);
    return dynamic_cast<const Story::CHyperLinkAtt*>(
        story->GetState(offset).GetAtts()->Get(Story::GlyphAtt::HyperLink));
}

// Writes a text link in the same form as Describe, so that a test can expect one string for both
// sorts of link. A missing attribute and one that says "no link" both read "none". No page number
// is added here, so a page link would show only its type and string.
std::string DescribeText(const Story::CHyperLinkAtt* link)
{
    return !link || link->IsNone() ? "none"
                                   : std::to_string(link->GetType()) + " " + link->GetString().ToQString().toStdString();
}

// Counts anchors in text, not those on objects: after WithAnchorsAndBookmark the result is 2,
// although A carries the same name as well.
int TextAnchorCount(DocumentFixture& fixture)
{
    GlyphAnchorVisitor anchors;
    anchors.VisitDocument(&fixture.GetDocument());
    return anchors.GetCount();
}

// Gives null once the last bookmark is gone, which a test uses to see that the list is empty. The
// cast is unchecked and relies on the manager's children being bookmarks.
Bookmark* FirstBookmark(DocumentFixture& fixture)
{
    return static_cast<Bookmark*>(fixture.GetDocument().GetBookmarkManager().GetFirstChild());
}

// One command with the hints it must send. The setup and the command are functions because each
// row gets its own document, which does not exist yet when the table is built.
struct HintRow
{
    const char* name;
    std::function<void(DocumentFixture&)> setup;
    // Called after setup on the same fixture, so it may look up what setup added.
    std::function<CmdPtr(DocumentFixture&)> make;
    std::vector<const char16_t*> selection;
    // The expected codes in order of arrival. An empty list demands that no hint is sent; it does
    // not mean that the row is left unchecked.
    std::vector<LONG> doHints;
    std::vector<LONG> undoHints;
    std::vector<LONG> redoHints;
};

} // namespace

// Each command's hints on Do, Undo and Redo, in order.
TEST(LinkCommandsTest, HintSequences)
{
    const auto none = [](DocumentFixture&) {};
    const std::vector<HintRow> rows = {
        {"hyperlink", none, [](DocumentFixture&) { return CmdPtr(new HyperlinkCmd(LinkFixtures::PageLink(1))); },
         {u"A"}, {6, 7}, {6, 7}, {6, 7}},
        {"numbered link", LinkFixtures::WithIndexedLinks,
         [](DocumentFixture&) { return CmdPtr(new InternalHyperlinkCmd(0, LinkFixtures::PageLink(2))); },
         {u"I"}, {}, {}, {}},
        {"link held in an item", LinkFixtures::WithAnchorsAndBookmark,
         [](DocumentFixture& f) {
             // The command gets the address of the link inside the bookmark, so the bookmark has
             // to outlive the command's use of it. Selecting A only satisfies RunStep; it does not
             // say which link changes.
             return CmdPtr(new HyperlinkTreeCmd(&FirstBookmark(f)->GetLink(), LinkFixtures::PageLink(1)));
         },
         {u"A"}, {6, 7}, {6, 7}, {6, 7}},
        {"add a port", none,
         [](DocumentFixture& f) { return CmdPtr(new PortCmd(PortCmd::Add, new Port(f.Find(u"A"), CPoint(1, 2)))); },
         {u"A"}, {6, 5, 4, 7}, {6, 5, 4, 7}, {6, 5, 4, 7}},
        {"delete a port", LinkFixtures::WithUserPorts,
         [](DocumentFixture& f) { return CmdPtr(new PortCmd(PortCmd::Delete, f.Find(u"A")->GetUserPort(1))); },
         {u"A"}, {6, 5, 4, 7}, {6, 5, 4, 7}, {6, 5, 4, 7}},
        // A port a connector uses does not leave, and nothing is told.
        {"delete a joined port", LinkFixtures::WithUserPorts,
         [](DocumentFixture& f) { return CmdPtr(new PortCmd(PortCmd::Delete, f.Find(u"A")->GetUserPort(0))); },
         {u"A"}, {}, {}, {}},
        {"move a port", LinkFixtures::WithUserPorts,
         [](DocumentFixture& f) {
             // Port 0 is the joined one. Unlike the deletion in the row above, moving it is
             // carried out and sends hints.
             return CmdPtr(new PortCmd(PortCmd::Move, f.Find(u"A")->GetUserPort(0), CPoint(5, 5)));
         },
         {u"A"}, {6, 7}, {6, 7}, {6, 7}},
        {"rename an anchor", LinkFixtures::WithAnchorAndLinks,
         [](DocumentFixture&) { return CmdPtr(new ObjectAnchorCmd(u"head")); }, {u"A"}, {}, {}, {}},
    };
    for (const HintRow& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        row.setup(fixture);
        DornelDoc& doc = fixture.GetDocument();
        HintLog log;
        // Listening starts only after setup, so that hints from building the document don't end up
        // in the Do list.
        doc.AddListener(&log);
        RunStep(fixture, row.make(fixture), row.selection);
        EXPECT_EQ(log.Codes(), row.doHints);
        // Emptied before each phase, so that every comparison sees the hints of that phase alone.
        log.hints.clear();
        // Undo must succeed for the rows without hints too: a command that left the joined port in
        // place still counts as a step on the stack.
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(log.Codes(), row.undoHints);
        log.hints.clear();
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(log.Codes(), row.redoHints);
        // The log is declared after the fixture and so is destroyed before it; the document must
        // not be left with a pointer to it.
        doc.RemoveListener(&log);
    }
}

// The commands are made with null links and ports and never run, so a description has to come from
// the kind of command alone and must not touch its target.
TEST(LinkCommandsTest, DescriptionsByKind)
{
    EXPECT_EQ(HyperlinkCmd(nullptr).GetDescription(100), LoadResString(1622));
    EXPECT_EQ(InternalHyperlinkCmd(0, nullptr).GetDescription(100), LoadResString(1622));
    EXPECT_EQ(HyperlinkTreeCmd(nullptr, nullptr).GetDescription(100), LoadResString(1622));
    EXPECT_EQ(PortCmd(PortCmd::Add, nullptr).GetDescription(100), CString(u"Add Connection Point"));
    EXPECT_EQ(PortCmd(PortCmd::Delete, nullptr).GetDescription(100), CString(u"Delete Connection Point"));
    EXPECT_EQ(PortCmd(PortCmd::Move, nullptr).GetDescription(100), CString(u"Move Connection Point"));
    // 3 is none of the three port operations, and the description is then empty instead of
    // borrowing that of another kind.
    EXPECT_TRUE(PortCmd(3, nullptr).GetDescription(100).IsEmpty());
}

// Undo of a link given to an object without one takes it away again; a
// second Undo-Redo pair brings the very same link back.
TEST(LinkCommandsTest, UndoOfANewLinkLeavesTheObjectWithoutOne)
{
    DocumentFixture fixture;
    // The address is kept for the comparisons below: after Redo the object must hold this very
    // link, and a copy with the same target would fail.
    Hyperlink* link = LinkFixtures::PageLink(2);
    RunStep(fixture, CmdPtr(new HyperlinkCmd(link)), {u"A"});
    DrawObject* a = fixture.Find(u"A");
    EXPECT_EQ(a->GetHyperlink(), link);
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    // Between Undo and Redo the object does not hold the link, yet it has to stay alive for Redo
    // to hand it back.
    EXPECT_EQ(a->GetHyperlink(), nullptr);
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(a->GetHyperlink(), link);
}

// A deleted port stays the command's, so Undo puts the very port back; a
// port a connector uses never leaves the object, and stays the object's.
TEST(LinkCommandsTest, ADeletedPortIsOwnedByTheCommandOnlyWhenItLeft)
{
    DocumentFixture fixture;
    LinkFixtures::WithUserPorts(fixture);
    DrawObject* a = fixture.Find(u"A");
    Port* joined = a->GetUserPort(0);
    Port* free = a->GetUserPort(1);

    // The test holds its own pointer to the command, so it can ask about ownership after the step
    // has been done.
    Kernel::CPtr<PortCmd> keep(new PortCmd(PortCmd::Delete, joined));
    RunStep(fixture, CmdPtr(keep.get()), {u"A"});
    // The joined port stayed with A, so the command must not claim it; otherwise both would delete
    // it.
    EXPECT_FALSE(keep->OwnsPort());
    EXPECT_EQ(a->GetUserPortCount(), 2);

    // Port 1 has no connector and can leave, which brings the count from 2 down to 1.
    Kernel::CPtr<PortCmd> remove(new PortCmd(PortCmd::Delete, free));
    RunStep(fixture, CmdPtr(remove.get()), {u"A"});
    EXPECT_TRUE(remove->OwnsPort());
    EXPECT_EQ(a->GetUserPortCount(), 1);
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    // Undoes the later step only, the one that removed the free port. The step for the joined port
    // stays on the stack.
    ASSERT_TRUE(stack->Undo());
    // Ownership goes back with the port: from here on A deletes it, not the command.
    EXPECT_FALSE(remove->OwnsPort());
    // The port must return to its old index as well as keep its address.
    EXPECT_EQ(a->GetUserPort(1), free);
    // Both commands go with the history; the sanitizers see a double delete.
    stack->Clear();
}

// Renaming an anchor to which an object and a text link point moves both
// to the new name; Undo gives the object and both links their old name.
TEST(LinkCommandsTest, RenamingAnAnchorMovesBothLinksAndUndoRestoresThem)
{
    DocumentFixture fixture;
    LinkFixtures::WithAnchorAndLinks(fixture);
    // Only A is selected. B and the text of "T" change because their links name A's anchor, not
    // because the command was aimed at them.
    RunStep(fixture, CmdPtr(new ObjectAnchorCmd(u"head")), {u"A"});
    EXPECT_EQ(fixture.Find(u"A")->GetAnchorName(), CString(u"head"));
    EXPECT_EQ(Describe(fixture.Find(u"B")->GetHyperlink()), "5 0#head");
    // Offset 9 lies inside the linked part of T's text.
    EXPECT_EQ(DescribeText(TextLinkAt(fixture, 9)), "5 0#head");
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(fixture.Find(u"A")->GetAnchorName(), CString(u"top"));
    EXPECT_EQ(Describe(fixture.Find(u"B")->GetHyperlink()), "5 0#top");
    EXPECT_EQ(DescribeText(TextLinkAt(fixture, 9)), "5 0#top");
}

// An object that has no anchor name yet makes no link updater: a link to
// an empty name on its page stays.
TEST(LinkCommandsTest, NamingAnObjectWithoutAnAnchorTouchesNoLink)
{
    DocumentFixture fixture;
    // This link matches A exactly as A is now: page 0 and an empty name. If the command updated
    // links from the old name to the new one, B would end up as "5 0#intro".
    fixture.Find(u"B")->SetHyperlink(LinkFixtures::AnchorLink(0, u""));
    RunStep(fixture, CmdPtr(new ObjectAnchorCmd(u"intro")), {u"A"});
    EXPECT_EQ(Describe(fixture.Find(u"B")->GetHyperlink()), "5 0#");
}

// Removing an anchor takes its exported id; Undo gives back the object's
// own id and write flag, not the anchor name.
TEST(LinkCommandsTest, UndoOfARemovedAnchorGivesBackTheObjectsOwnId)
{
    DocumentFixture fixture;
    LinkFixtures::WithAnchorsAndBookmark(fixture);
    DrawObject* a = fixture.Find(u"A");
    // This form of the command takes no name and removes the anchor.
    RunStep(fixture, CmdPtr(new ObjectAnchorCmd(0, 0)), {u"A"});
    EXPECT_TRUE(a->GetAnchorName().IsEmpty());
    // The id goes together with the name. It differs from the name, "topId" against "top", so the
    // check after Undo can tell the two apart.
    EXPECT_TRUE(a->GetObjectID().IsEmpty());
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(a->GetAnchorName(), CString(u"top"));
    EXPECT_EQ(a->GetObjectID(), CString(u"topId"));
    // Starts at zero, so the 1 expected in the first entry can only have come from GetWriteIds.
    // The other three entries are not checked.
    LONG ids[4] = {};
    a->GetWriteIds(ids[0], ids[1], ids[2], ids[3]);
    EXPECT_EQ(ids[0], 1);
}

// The only bookmark to an anchor that is on an object and twice in text:
// deleting it removes all three; Undo puts them back.
TEST(LinkCommandsTest, DeletingTheOnlyBookmarkToAnAnchorRemovesItEverywhere)
{
    DocumentFixture fixture;
    LinkFixtures::WithAnchorsAndBookmark(fixture);
    DornelDoc& doc = fixture.GetDocument();
    // Makes sure the anchors are there to begin with; without this, the count of 0 after the
    // command would prove nothing.
    ASSERT_EQ(TextAnchorCount(fixture), 2);
    RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(new DeleteBookmarkCmd(&doc, FirstBookmark(fixture), true)));
    EXPECT_TRUE(fixture.Find(u"A")->GetAnchorName().IsEmpty());
    EXPECT_EQ(TextAnchorCount(fixture), 0);
    // The bookmark was the only one, so the manager has no children left.
    EXPECT_EQ(FirstBookmark(fixture), nullptr);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(fixture.Find(u"A")->GetAnchorName(), CString(u"top"));
    EXPECT_EQ(TextAnchorCount(fixture), 2);
    ASSERT_TRUE(FirstBookmark(fixture));
    // Redo works on text into which Undo has just put the anchors back, so it has to remove them a
    // second time.
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(TextAnchorCount(fixture), 0);
}

// One reason for an anchor to survive. The change is applied after WithAnchorsAndBookmark and
// before the deletion, and is all that differs from the test above, where the anchor goes.
struct KeepRow
{
    const char* name;
    std::function<void(DocumentFixture&)> change;
};

// Where the anchor stays the target of another bookmark, is no anchor
// link, or lies on a non-printing layer, nothing is removed.
TEST(LinkCommandsTest, DeletingABookmarkLeavesAnchorsOthersStillName)
{
    const KeepRow rows[] = {
        {"another bookmark names it",
         [](DocumentFixture& f) {
             // Placed beside the first bookmark, not under it. As a sub-bookmark it would be
             // deleted along with its parent and could not keep the anchor.
             auto* other = new Bookmark(CString(u"Also top"));
             other->GetLink().SetAnchor(0, CString(u"top"));
             f.GetDocument().GetBookmarkManager().PlaceBookmark(other, FirstBookmark(f), false);
         }},
        {"the bookmark is no anchor link", [](DocumentFixture& f) { FirstBookmark(f)->GetLink().SetURL(u"https://x.org/"); }},
    };
    for (const KeepRow& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        LinkFixtures::WithAnchorsAndBookmark(fixture);
        row.change(fixture);
        DornelDoc& doc = fixture.GetDocument();
        RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(new DeleteBookmarkCmd(&doc, FirstBookmark(fixture), true)));
        EXPECT_EQ(fixture.Find(u"A")->GetAnchorName(), CString(u"top"));
        EXPECT_EQ(TextAnchorCount(fixture), 2);
    }
    // Kept out of the table because it expects something else of A: the anchor on the notes layer
    // stays, while A, which has the same name, still loses its own.
    DocumentFixture fixture;
    LinkFixtures::WithAnchorsAndBookmark(fixture);
    fixture.Find(u"N")->SetAnchorName(u"top");
    DornelDoc& doc = fixture.GetDocument();
    RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(new DeleteBookmarkCmd(&doc, FirstBookmark(fixture), true)));
    EXPECT_EQ(fixture.Find(u"N")->GetAnchorName(), CString(u"top")) << "the notes layer is not walked";
    EXPECT_TRUE(fixture.Find(u"A")->GetAnchorName().IsEmpty());
}

// A sub-bookmark is treated like its parent, and a sub-bookmark to the same
// anchor does not keep it: it goes with the parent.
TEST(LinkCommandsTest, SubBookmarksAreDeletedWithTheirAnchorsToo)
{
    DocumentFixture fixture;
    LinkFixtures::WithAnchorsAndBookmark(fixture);
    Bookmark* parent = FirstBookmark(fixture);
    // With a web address the parent has no anchor to remove, so whatever disappears below is due
    // to the sub-bookmarks.
    parent->GetLink().SetURL(u"https://x.org/");
    auto* sub = new Bookmark(CString(u"Sub"));
    sub->GetLink().SetAnchor(0, CString(u"top"));
    // Names the same anchor as "Sub". Since both are deleted in the same step, neither counts as
    // another bookmark that would keep the anchor.
    auto* twin = new Bookmark(CString(u"Twin"));
    twin->GetLink().SetAnchor(0, CString(u"top"));
    DornelDoc& doc = fixture.GetDocument();
    // "Sub" has to be placed first, since "Twin" is placed relative to it: true puts a bookmark
    // under the given one, false next to it.
    doc.GetBookmarkManager().PlaceBookmark(sub, parent, true);
    doc.GetBookmarkManager().PlaceBookmark(twin, sub, false);
    RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(new DeleteBookmarkCmd(&doc, parent, true)));
    EXPECT_TRUE(fixture.Find(u"A")->GetAnchorName().IsEmpty());
    EXPECT_EQ(TextAnchorCount(fixture), 0);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(TextAnchorCount(fixture), 2);
}

// The navigation-item command exchanges values with the live link; a null
// link clears it.
TEST(LinkCommandsTest, AnItemLinkTakesTheCommandsValueAndGivesItBack)
{
    // Stands alone without a document. It is declared before the command, which keeps the address
    // of its link, and so is destroyed after it.
    HyperlinkTree item;
    item.GetHyperlink().SetSitePage(3);
    Kernel::CPtr<HyperlinkTreeCmd> command(new HyperlinkTreeCmd(&item.GetHyperlink(), nullptr));
    // The command is called directly, with no transaction or stack. The typed null shows that it
    // needs no selection to find its link.
    command->Do(static_cast<Selection*>(nullptr));
    EXPECT_EQ(item.GetHyperlink().GetType(), Hyperlink::NoLink);
    // The values swap places at each call: the link starts with page 3 and the command with no
    // link, Do leaves page 3 in the command, Undo puts it back as "2 3", and Redo takes it out
    // again.
    command->Undo();
    EXPECT_EQ(Describe(&item.GetHyperlink()), "2 3");
    command->Redo();
    EXPECT_EQ(item.GetHyperlink().GetType(), Hyperlink::NoLink);
}

// A text equal to the placement's default is stored as no code; Undo puts
// back the text there was before, exactly.
TEST(LinkCommandsTest, ACodeItemLeftAtItsDefaultTextIsStoredEmpty)
{
    DocumentFixture fixture;
    DrawObject* a = fixture.Find(u"A");
    a->GetAnnotationPart().AddAnnotation(6830);
    *a->GetAnnotationPart().FindAnnotation(6830) = u"<meta name=\"x\">";
    // The default is asked of an element for the same object and number, so the test needn't
    // repeat its wording.
    const CString defaultText =
        HTMLAnnotationElement(&a->GetAnnotationPart(), 6830, CString()).GetDefaultText();
    // With an empty default, the empty text expected below would not show that the command had
    // recognised it.
    ASSERT_FALSE(defaultText.IsEmpty());
    HTMLAnnotationList items;
    items.AddElement(DrawObjectAnnotations::Of(a), 6830, defaultText);
    RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(new EditAnnotationsCmd(items)));
    // The item is still found, with an empty text: leaving the default in place clears the code
    // but does not remove the annotation.
    EXPECT_TRUE(a->GetAnnotationPart().FindAnnotation(6830)->IsEmpty());
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(*a->GetAnnotationPart().FindAnnotation(6830), CString(u"<meta name=\"x\">"));
}

// The description follows from the setter called last on the command. The HTML edit setters are
// given null objects because nothing is run here.
TEST(LinkCommandsTest, HtmlEditDescriptionsByNumber)
{
    EditHtmlAttributesCmd none;
    EXPECT_TRUE(none.GetDescription(100).IsEmpty());
    EditHtmlAttributesCmd id;
    id.SetObjectId(nullptr, u"x");
    EXPECT_EQ(id.GetDescription(100), LoadResString(1581));
    EditHtmlAttributesCmd label;
    label.SetFormLabel(nullptr, true);
    EXPECT_EQ(label.GetDescription(100), CString(u"Set form label flag"));
    EXPECT_EQ(EditAnnotationsCmd(HTMLAnnotationList()).GetDescription(100), CString(u"Edit Document HTML"));
    DocumentFixture fixture;
    EXPECT_EQ(EditObjectResourcesCmd(fixture.Find(u"A")->GetAnnotationPart(), 0, {}).GetDescription(100),
              CString(u"Edit Object File Resources"));
    EditWebSiteDirectoryCmd folders(fixture.GetDocument());
    // Before an operation is chosen the folder command has a general description; the setter below
    // replaces it with its own.
    EXPECT_EQ(folders.GetDescription(100), CString(u"Edit file structure"));
    ASSERT_TRUE(folders.SetSearchExclusion(fixture.GetDocument().GetWebRootDir()));
    EXPECT_EQ(folders.GetDescription(100), CString(u"Hide Folder From Search Engines"));
}

namespace {

// Needs A to have a link. After WithFolders the result is "img/", the folder with its closing
// slash.
std::string SavedPathOfLink(DocumentFixture& fixture)
{
    return fixture.Find(u"A")->GetHyperlink()->GetOutputFile().GetSavedPath().ToQString().toStdString();
}

// Looks at the first site resource only, so the list must not be empty. WithFolders puts one into
// "img/sub/".
std::string SavedPathOfSiteResource(DocumentFixture& fixture)
{
    return (*fixture.GetDocument().GetSiteResources())[0]->GetOutputFile().GetSavedPath().ToQString().toStdString();
}

} // namespace

// What is published into a renamed folder goes with it; Undo moves it
// back, Redo forward again.
TEST(LinkCommandsTest, UndoOfRenamingImgToPicsMovesTheOutputBack)
{
    DocumentFixture fixture;
    LinkFixtures::WithFolders(fixture);
    // The operation has to be set before the command runs, and the setter can refuse, so its
    // result is asserted before the pointer is handed over.
    auto* command = new EditWebSiteDirectoryCmd(fixture.GetDocument());
    ASSERT_TRUE(command->SetRename(LinkFixtures::Folder(fixture, u"img/"), u"pics"));
    RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(command));
    EXPECT_EQ(SavedPathOfLink(fixture), "pics/");
    // Only the renamed part of the path changes and the rest is kept: "img/sub/" becomes
    // "pics/sub/".
    EXPECT_EQ(SavedPathOfSiteResource(fixture), "pics/sub/");
    // The folder tree must agree with the saved paths, so the subfolder is looked up under its new
    // path.
    EXPECT_TRUE(LinkFixtures::Folder(fixture, u"pics/sub/"));
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(SavedPathOfLink(fixture), "img/");
    EXPECT_EQ(SavedPathOfSiteResource(fixture), "img/sub/");
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(SavedPathOfLink(fixture), "pics/");
}

// Moving sub out of img takes its files from img/sub/ to sub/; a file of a
// folder whose name only begins the same stays.
TEST(LinkCommandsTest, MovingAFolderMovesOnlyItsOwnOutput)
{
    DocumentFixture fixture;
    LinkFixtures::WithFolders(fixture);
    // "img/subway/" begins with "img/sub" but not with "img/sub/". A comparison that left out the
    // closing slash would turn it into "subway/" when sub moves to the root.
    fixture.Find(u"A")->GetHyperlink()->SetOutputFolderPath(u"img/subway/");
    auto* command = new EditWebSiteDirectoryCmd(fixture.GetDocument());
    ASSERT_TRUE(command->SetMove(LinkFixtures::Folder(fixture, u"img/sub/"), fixture.GetDocument().GetWebRootDir()));
    RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(command));
    EXPECT_EQ(SavedPathOfSiteResource(fixture), "sub/");
    EXPECT_EQ(SavedPathOfLink(fixture), "img/subway/");
    ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(SavedPathOfSiteResource(fixture), "img/sub/");
}

// Only export settings that name their own file publish into the folder:
// the user file of the others is left as it was.
TEST(LinkCommandsTest, RenamingAFolderMovesOnlyUserNamedExportFiles)
{
    // All rows start with the same saved path, "img/", and differ only in the picture option, so
    // the option alone decides whether the path follows the rename.
    const struct
    {
        int option;
        const char* path;
    } rows[] = {{WebExportInfo::PictureUserName, "pics/"},
                {WebExportInfo::PictureDefault, "img/"},
                {WebExportInfo::PictureUserFormat, "img/"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        DocumentFixture fixture;
        LinkFixtures::WithFolders(fixture);
        WebExportInfo* info = fixture.Find(u"B")->GetWebExportInfo(true);
        info->SetWebPictureOption(row.option);
        info->GetUserOutputFile().SetSavedPath(u"img/");
        auto* command = new EditWebSiteDirectoryCmd(fixture.GetDocument());
        ASSERT_TRUE(command->SetRename(LinkFixtures::Folder(fixture, u"img/"), u"pics"));
        RunDocumentCmd(fixture, Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(info->GetUserOutputFile().GetSavedPath().ToQString().toStdString(), row.path);
        ASSERT_TRUE(fixture.GetDocument().GetCmdStack()->Undo());
        // Holds for the rows that did not move as well: Undo must not touch a path that Do left
        // alone.
        EXPECT_EQ(info->GetUserOutputFile().GetSavedPath().ToQString().toStdString(), "img/");
    }
}

// A proposed new name for the folder "img" and whether SetRename has to take it.
struct NameRow
{
    const char16_t* name;
    bool accepted;
};

// A new or changed folder name must be one published name, and no sibling
// may have it in any case; a refusal sets nothing.
TEST(LinkCommandsTest, FolderNamesThatWouldBreakPublishedPathsAreRefused)
{
    // "Img" passes because a folder is not its own sibling, and "SUB" because sub lies inside img,
    // not beside it. The slashes and ".." would lead to another folder; "con" is a reserved device
    // name on Windows, where a dot at the end of a name gets lost as well.
    const NameRow rows[] = {
        {u"pics", true}, {u"Img", true},  {u"../x", false}, {u"a/b", false}, {u"", false},
        {u"..", false},  {u"con", false}, {u"SUB", true},   {u"x.", false},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.name).toStdString());
        DocumentFixture fixture;
        LinkFixtures::WithFolders(fixture);
        WebSiteDirectory* img = LinkFixtures::Folder(fixture, u"img/");
        EditWebSiteDirectoryCmd rename(fixture.GetDocument());
        EXPECT_EQ(rename.SetRename(img, row.name), row.accepted);
        // The operation is still 0 after a refusal, so a refused rename leaves nothing behind that
        // could be run.
        EXPECT_EQ(rename.GetOperation(), row.accepted ? EditWebSiteDirectoryCmd::Rename : 0);
    }
    DocumentFixture fixture;
    LinkFixtures::WithFolders(fixture);
    WebSiteDirectory* root = fixture.GetDocument().GetWebRootDir();
    EditWebSiteDirectoryCmd add(fixture.GetDocument());
    // The root already holds "img", and names that differ only in case count as equal.
    EXPECT_FALSE(add.SetAdd(root, u"IMG"));
    EXPECT_FALSE(add.SetAdd(root, u"../up"));
    // The same command accepts a valid name after two refusals. "SUB2" does not clash with the sub
    // already in img.
    EXPECT_TRUE(add.SetAdd(LinkFixtures::Folder(fixture, u"img/"), u"SUB2"));
    // Into a folder that has a folder of that name, or into itself.
    EditWebSiteDirectoryCmd move(fixture.GetDocument());
    // img/sub/ lies inside img/, so this move would make the folder its own ancestor and cut it
    // off from the root.
    EXPECT_FALSE(move.SetMove(LinkFixtures::Folder(fixture, u"img/"), LinkFixtures::Folder(fixture, u"img/sub/")));
    // The site's own folders stay.
    EditWebSiteDirectoryCmd remove(fixture.GetDocument());
    EXPECT_FALSE(remove.SetDelete(root));
    EXPECT_FALSE(remove.SetDelete(fixture.GetDocument().GetWebGeneratedDir()));
    EXPECT_FALSE(remove.SetImageFolder(fixture.GetDocument().GetWebScriptsDir()));
}

namespace {

// One way to make the command, with the range it is done on, its description, and the text anchors
// and B's link expected afterwards.
struct StoryAnchorRow
{
    const char* name;
    std::function<Kernel::CPtr<StoryAnchorCmd>(DocumentFixture&)> make;
    // The text range the command is done on.
    int from;
    // Equal to "from" when the command needs only a place in the text, as the insertion does.
    int to;
    CString description;
    std::string anchorsAfter;
    std::string linkAfter;
};

// Lists the text anchors in the order they are visited, each followed by a space. A web anchor
// adds its title in brackets, even an empty one, so "top" without a title and "end" titled "Head"
// give "top() end(Head) ".
std::string AnchorNames(DocumentFixture& fixture)
{
    GlyphAnchorVisitor anchors;
    anchors.VisitDocument(&fixture.GetDocument());
    std::string names;
    for (const GlyphAnchorVisitor::Anchor& anchor : anchors.Anchors) {
        names += anchor.Glyph->GetAnchorName().ToQString().toStdString();
        if (const auto* web = dynamic_cast<const WebGlyphAnchor*>(anchor.Glyph))
            names += "(" + web->GetInfo().GetAnchorTitle().ToQString().toStdString() + ")";
        names += " ";
    }
    return names;
}

} // namespace

// Each kind on a text anchor: the anchors and the object link after Do
// (the command table checks Undo and Redo).
TEST(LinkCommandsTest, StoryAnchorKindsChangeTheTextAndTheLinksAsOneStep)
{
    // The lambdas of the first two rows capture this by reference, so it has to live as long as
    // the table.
    AnchorInfo titled;
    titled.SetAnchorTitle(u"Head");
    // The anchor "top" is the one character from 0 to 1, while 5 to 5 is a bare insertion point.
    // Inserting "end" leaves B's link alone; modifying "top" to "head" takes the link along.
    const StoryAnchorRow rows[] = {
        {"insert",
         [&](DocumentFixture& f) {
             return Kernel::CPtr<StoryAnchorCmd>(
                 new StoryAnchorCmd(&f.GetDocument(), true, f.Find(u"T"), CString(), u"end", titled));
         },
         5, 5, u"Insert Anchor", "top() end(Head) ", "5 0#top"},
        {"modify",
         [&](DocumentFixture& f) {
             return Kernel::CPtr<StoryAnchorCmd>(
                 new StoryAnchorCmd(&f.GetDocument(), false, f.Find(u"T"), u"top", u"head", titled));
         },
         0, 1, u"Modify Anchor", "head(Head) ", "5 0#head"},
        {"remove",
         [](DocumentFixture& f) {
             // With both flags off, B's link keeps naming "top" although that anchor is gone. The
             // first flag clears such links, and the second turns them into links to the page,
             // which reads "2 0" for page 0.
             return Kernel::CPtr<StoryAnchorCmd>(new StoryAnchorCmd(&f.GetDocument(), f.Find(u"T"), u"top", false, false));
         },
         0, 1, u"Remove Anchor", "", "5 0#top"},
        {"remove clearing links",
         [](DocumentFixture& f) {
             return Kernel::CPtr<StoryAnchorCmd>(new StoryAnchorCmd(&f.GetDocument(), f.Find(u"T"), u"top", true, false));
         },
         0, 1, u"Remove Anchor", "", "none"},
        {"remove turning links to the page",
         [](DocumentFixture& f) {
             return Kernel::CPtr<StoryAnchorCmd>(new StoryAnchorCmd(&f.GetDocument(), f.Find(u"T"), u"top", false, true));
         },
         0, 1, u"Remove Anchor", "", "2 0"},
    };
    for (const StoryAnchorRow& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        LinkFixtures::WithTextAnchorAndLink(fixture);
        DornelDoc& doc = fixture.GetDocument();
        Kernel::CPtr<StoryAnchorCmd> command = row.make(fixture);
        // Asked before the command has run, so the description must already be settled by the
        // constructor.
        EXPECT_EQ(command->GetDescription(100), row.description);
        Story::CStory* story = dynamic_cast<Frame*>(fixture.Find(u"T"))->GetStory(0);
        // The positions come from the story of this row's own document, hence the selection can't
        // be part of the table.
        Story::CSelection selection(story->ToLogPos(row.from), story->ToLogPos(row.to));
        {
            // The inner block ends the transaction before the results are read.
            CmdTransaction transaction(&doc, CString());
            transaction.DoCmd(Kernel::CPtr<VCCmd>(command.get()), &selection);
        }
        EXPECT_EQ(AnchorNames(fixture), row.anchorsAfter);
        EXPECT_EQ(Describe(fixture.Find(u"B")->GetHyperlink()), row.linkAfter);
    }
}
