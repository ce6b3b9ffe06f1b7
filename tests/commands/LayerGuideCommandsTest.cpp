/*
 * Runs the commands for guides, layers and bookmarks on a freshly built document and compares what
 * they leave behind. Most commands go through one transaction onto the document's command stack,
 * and the tests then step back and forth with Undo and Redo. The state of the tree is read into
 * plain lists of names or positions, so that one comparison covers content, order and count
 * together. Two tables drive the checks of hints and of step counts, with a new fixture for each
 * row so that no row sees another's changes.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "LayerGuideFixtures.h"
#include "commands/pages/AddBookmarkCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/GuideCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/LayerMergeCmd.h"
#include "commands/pages/LayerReorderCmd.h"
#include "commands/pages/ModifyBookmarkCmd.h"
#include "commands/pages/MoveBookmarkCmd.h"
#include "commands/objects/ObjectBrowserCmd.h"
#include "document/DornelDoc.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentFixture.h"

using namespace LayerGuideFixtures;

namespace {

// Hands the command over and closes the transaction on return, so each call makes one step on the
// stack. The caller must not delete the command. Some tests keep the raw pointer to query it after
// the step, which relies on the stack still holding the command.
void RunStep(DocumentFixture& fixture, DocumentCmd* command)
{
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

// Turns the text into a standard string, so that it compares with plain literals and a failed
// check prints legibly.
std::string Utf8(const CString& text)
{
    return text.ToUtf8().toStdString();
}

// Lists the direct children only, from the bottom of the stacking order to the top. Children that
// are not drawable objects are left out without a trace, so the count may be lower than the number
// of children.
std::vector<std::string> LabelsUnder(const Tree* parent)
{
    std::vector<std::string> labels;
    for (const Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (const auto* object = dynamic_cast<const DrawObject*>(child))
            labels.push_back(Utf8(object->GetLabel()));
    }
    return labels;
}

// Lists the layers from the bottom up. GetNextLayer without an argument gives the lowest one, and
// passing a layer gives the one above it, until null ends the walk.
std::vector<std::string> LayerNames(Spread* spread)
{
    std::vector<std::string> names;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        names.push_back(Utf8(layer->GetInfo()->GetName()));
    return names;
}

// Each guide of one direction as its position, negative when hidden.
std::vector<int> GuidesOf(const Layer* layer, int vertical)
{
    std::vector<int> out;
    const Guides& guides = layer->GetGuides(vertical);
    for (int i = 0; i < guides.GetCount(); ++i) {
        // Filled by GetPosition. The sign carries the visibility, so a hidden guide at 20000 reads
        // -20000, but one at 0 could not be told from a visible one. Guides in these tests
        // therefore need positions above zero.
        int position = 0;
        guides.GetPosition(i, position);
        out.push_back(guides.IsVisibleAt(i) ? position : -position);
    }
    return out;
}

// Reads one level of the tree; sub-entries need a second call with their parent. The cast is
// unchecked, so the parent given must be the manager or a bookmark, with nothing but bookmarks
// beneath it.
std::vector<std::string> BookmarkNames(const Tree* parent)
{
    std::vector<std::string> names;
    for (const Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling())
        names.push_back(Utf8(static_cast<const Bookmark*>(child)->GetName()));
    return names;
}

// One case of the hint table. The setup may be empty, and make runs after it, so the command can
// be built from layers and bookmarks that the setup has put in place.
struct HintRow
{
    const char* name;
    std::function<void(DocumentFixture&)> setup;
    std::function<DocumentCmd*(DocumentFixture&)> make;
    std::vector<LONG> doHints;
};

// Edits a copy of the printing layer's settings and leaves the live ones alone, since changing
// those is the command's job. Options that the change does not touch stay equal to the live ones,
// so a row's hints come from the one option it alters.
LayerInfo PrintingWith(DocumentFixture& fixture, const std::function<void(LayerInfo&)>& change)
{
    LayerInfo settings(*fixture.GetPrintingLayerInfo());
    change(settings);
    return settings;
}

} // namespace

// The hints each command sends on Do, in order.
TEST(LayerGuideCommandsTest, HintsOfEachCommand)
{
    // The whole list is compared, so order and repeats count: stopping a layer from printing must
    // send 8 three times and then 65. The guide rows give the operation, index, new position, old
    // position, direction and layer. Adding at 7000 finds a free place and sends 10 and 75, while
    // 10000 is already held by a guide from WithGuides and sends 75 alone.
    const std::vector<HintRow> rows = {
        {"add a guide",
         WithGuides,
         [](DocumentFixture& f) { return new GuideCmd(GuideCmd::Add, 0, 7000, 0, 1, PrintingLayer(f)); },
         {10, 75}},
        {"add a guide where one lies",
         WithGuides,
         [](DocumentFixture& f) { return new GuideCmd(GuideCmd::Add, 0, 10000, 0, 1, PrintingLayer(f)); },
         {75}},
        {"delete a guide",
         WithGuides,
         [](DocumentFixture& f) { return new GuideCmd(GuideCmd::Delete, 0, 0, 0, 0, PrintingLayer(f)); },
         {10, 75}},
        {"add a layer",
         {},
         [](DocumentFixture& f) { return new LayerCmd(FirstSpread(f), LayerCmd::AddLayer, -1, nullptr); },
         {58}},
        {"delete a layer without guides",
         {},
         [](DocumentFixture& f) { return new LayerCmd(FirstSpread(f), LayerCmd::DeleteLayer, 1, nullptr); },
         {57, 6, 69, 7, 59, 10, 58}},
        {"delete a layer that is not there",
         {},
         [](DocumentFixture& f) { return new LayerCmd(FirstSpread(f), LayerCmd::DeleteLayer, 2, nullptr); },
         {58}},
        // The objects leave the selection before anything is drawn.
        {"lock a layer",
         {},
         [](DocumentFixture& f) {
             return new LayerCmd(FirstSpread(f), LayerCmd::EditOptions, f.GetPrintingLayerInfo(),
                                 PrintingWith(f, [](LayerInfo& i) { i.SetLocked(true); }));
         },
         {57, 65}},
        {"recolour a layer",
         {},
         [](DocumentFixture& f) {
             return new LayerCmd(FirstSpread(f), LayerCmd::EditOptions, f.GetPrintingLayerInfo(),
                                 PrintingWith(f, [](LayerInfo& i) { i.SetColour(0x123456); }));
         },
         {6, 7, 65}},
        {"rename a layer",
         {},
         [](DocumentFixture& f) {
             return new LayerCmd(FirstSpread(f), LayerCmd::EditOptions, f.GetPrintingLayerInfo(),
                                 PrintingWith(f, [](LayerInfo& i) { i.SetName(u"Art"); }));
         },
         {65}},
        {"stop printing a layer",
         {},
         [](DocumentFixture& f) {
             return new LayerCmd(FirstSpread(f), LayerCmd::EditOptions, f.GetPrintingLayerInfo(),
                                 PrintingWith(f, [](LayerInfo& i) { i.SetPrintable(false); }));
         },
         {8, 8, 8, 65}},
        {"reorder layers",
         {},
         [](DocumentFixture& f) {
             return new LayerReorderCmd(FirstSpread(f), {f.GetNotesLayerInfo(), f.GetPrintingLayerInfo()});
         },
         {6, 7, 58, 10}},
        {"merge a layer without guides",
         {},
         [](DocumentFixture& f) {
             return new LayerMergeCmd(FirstSpread(f), {f.GetNotesLayerInfo()}, f.GetPrintingLayerInfo());
         },
         {6, 7, 58, 10}},
        {"add a bookmark",
         WithBookmarks,
         [](DocumentFixture& f) {
             return new AddBookmarkCmd(&f.GetDocument().GetBookmarkManager(), new Bookmark, nullptr, false);
         },
         {}},
    };
    for (const HintRow& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        // Rows with {} hold an empty function, and calling that would throw.
        if (row.setup)
            row.setup(fixture);
        HintLog log;
        // Listening starts after the setup, so the guides and bookmarks placed by it leave nothing
        // in the log. The command is built after this point, so a hint sent while building it
        // would count as well.
        fixture.GetDocument().AddListener(&log);
        RunStep(fixture, row.make(fixture));
        // The log is declared after the fixture and so is destroyed first. It has to be taken off
        // the document before that, or the document would keep a pointer to a dead listener.
        fixture.GetDocument().RemoveListener(&log);
        EXPECT_EQ(log.Codes(), row.doHints);
    }
}

// Nothing merges: two commands of one family stay two steps.
TEST(LayerGuideCommandsTest, TwoCommandsStayTwoSteps)
{
    // Each maker is called twice on the same document, so it must find its target again after its
    // own first run. The guide keeps index 0 after moving to 11000, and the second move to that
    // same place still has to count as a step.
    const std::vector<std::pair<const char*, std::function<DocumentCmd*(DocumentFixture&)>>> rows = {
        {"guides",
         [](DocumentFixture& f) { return new GuideCmd(GuideCmd::Move, 0, 11000, 0, 1, PrintingLayer(f)); }},
        {"layers",
         [](DocumentFixture& f) {
             // The lock is flipped from its current value, so the second command undoes the effect
             // of the first and yet stays a step of its own.
             return new LayerCmd(FirstSpread(f), LayerCmd::EditOptions, f.GetPrintingLayerInfo(),
                                 PrintingWith(f, [](LayerInfo& i) { i.SetLocked(!i.m_Locked); }));
         }},
        {"reorders",
         [](DocumentFixture& f) {
             return new LayerReorderCmd(FirstSpread(f), {f.GetNotesLayerInfo(), f.GetPrintingLayerInfo()});
         }},
        {"bookmarks",
         [](DocumentFixture& f) {
             // The name stays, so that the second command finds it too.
             Bookmark state(CString(u"Two"));
             state.GetLink().SetAnchor(0, CString(u"second"));
             return new ModifyBookmarkCmd(&f.GetDocument().GetBookmarkManager(), BookmarkNamed(f, u"Two"),
                                          state);
         }},
    };
    for (const auto& [name, make] : rows) {
        SCOPED_TRACE(name);
        DocumentFixture fixture;
        // Both setups run for every row, so a row can use guides or bookmarks without a setup of
        // its own.
        WithGuides(fixture);
        WithBookmarks(fixture);
        RunStep(fixture, make(fixture));
        RunStep(fixture, make(fixture));
        EXPECT_EQ(fixture.GetDocument().GetCmdStack()->UndoSize(), 2);
    }
}

TEST(LayerGuideCommandsTest, Descriptions)
{
    DocumentFixture fixture;
    // The 7 matches none of the three guide operations and has to give an empty text, as the 9
    // does for the layer command further down.
    const std::vector<std::pair<int, const char*>> guides = {{GuideCmd::Move, "Move Guide"},
                                                             {GuideCmd::Add, "Add Guide"},
                                                             {GuideCmd::Delete, "Delete Guide"},
                                                             {7, ""}};
    for (const auto& [operation, text] : guides)
        EXPECT_EQ(Utf8(GuideCmd(operation, 0, 0, 0, 1, PrintingLayer(fixture)).GetDescription(0)), text);

    LayerInfo info;
    info.SetName(u"Background");
    EXPECT_EQ(Utf8(LayerCmd(FirstSpread(fixture), LayerCmd::AddLayer, -1, &info).GetDescription(0)),
              "Add new layer 'Background'");
    // This command gets only an index and no settings, so its text has to find the name of the
    // layer itself. It is run first and read through the kept pointer, after the layer has left
    // the spread.
    auto* remove = new LayerCmd(FirstSpread(fixture), LayerCmd::DeleteLayer, 0, nullptr);
    RunStep(fixture, remove);
    EXPECT_EQ(Utf8(remove->GetDescription(0)), "Delete layer 'Layer 1'");
    EXPECT_EQ(Utf8(LayerCmd(FirstSpread(fixture), 9, 0, nullptr).GetDescription(0)), "");
    // The panel's delete of objects alone names no layer.
    EXPECT_EQ(Utf8(ObjectBrowserCmd(FirstSpread(fixture), fixture.Select({u"K"})).GetDescription(0)),
              "Delete layer ' sample text '");
    // These two are only built and read, never run, which is why an empty list and a null target
    // will do.
    EXPECT_EQ(Utf8(LayerMergeCmd(FirstSpread(fixture), {}, nullptr).GetDescription(0)), "Merge Layers");
    EXPECT_EQ(Utf8(LayerReorderCmd(FirstSpread(fixture), {}).GetDescription(0)), "Reordered Layers");
}

// Guide 2 goes from 30000 to 15000 and stays at index 2, behind 20000. Guides are thus not sorted
// by position, and an index remains valid after a move.
TEST(LayerGuideCommandsTest, MovedGuideGoesBackToThePositionReadWhenMoved)
{
    DocumentFixture fixture;
    WithGuides(fixture);
    Layer* layer = PrintingLayer(fixture);
    // The old position given is a stale one: the move reads its own.
    RunStep(fixture, new GuideCmd(GuideCmd::Move, 2, 15000, 99, 1, layer));
    EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, -20000, 15000}));
    fixture.GetDocument().GetCmdStack()->Undo();
    EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, -20000, 30000}));
}

// An add where a guide lies adds nothing, so its Undo takes nothing away.
TEST(LayerGuideCommandsTest, AddWhereAGuideLiesLeavesThatGuideThroughUndo)
{
    DocumentFixture fixture;
    WithGuides(fixture);
    Layer* layer = PrintingLayer(fixture);
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    // The guide at 20000 is the hidden one. The add must not show it either, so it still reads
    // -20000.
    RunStep(fixture, new GuideCmd(GuideCmd::Add, 0, 20000, 0, 1, layer));
    EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, -20000, 30000}));
    // The first pass undoes the original run and the second undoes a Redo, so the Redo must also
    // remember that it added nothing.
    for (int i = 0; i < 2; ++i) {
        stack->Undo();
        EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, -20000, 30000}));
        stack->Redo();
    }
}

// A deleted guide comes back at its index with its visibility, so Redo
// deletes that guide again and no other.
TEST(LayerGuideCommandsTest, DeletedGuideComesBackInPlaceAndHidden)
{
    DocumentFixture fixture;
    WithGuides(fixture);
    Layer* layer = PrintingLayer(fixture);
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    // The guide is picked by index 1, the hidden one at 20000; the position arguments are just
    // zeros here. If Undo put it back at the end of the list, the Redo at index 1 would remove
    // 30000 instead.
    RunStep(fixture, new GuideCmd(GuideCmd::Delete, 1, 0, 0, 1, layer));
    EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, 30000}));
    stack->Undo();
    EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, -20000, 30000}));
    stack->Redo();
    EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, 30000}));
    stack->Undo();
    EXPECT_EQ(GuidesOf(layer, 1), (std::vector<int>{10000, -20000, 30000}));
}

// The reference and the flag together decide the place. Without a reference the new entry comes
// first at the top level, even though the flag in that row asks for a sub-entry. Under One it goes
// before One.a, and as a sibling it lands between One and Two.
TEST(LayerGuideCommandsTest, BookmarkPlacements)
{
    struct Row
    {
        const char* name;
        const char16_t* reference;
        bool asChild;
        std::vector<std::string> top;
        std::vector<std::string> underOne;
    };
    const std::vector<Row> rows = {
        {"no reference: first of all", nullptr, true, {"New", "One", "Two"}, {"One.a"}},
        {"as a sub-entry: its first one", u"One", true, {"One", "Two"}, {"New", "One.a"}},
        {"otherwise its next sibling", u"One", false, {"One", "New", "Two"}, {"One.a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        WithBookmarks(fixture);
        BookmarkManager& manager = fixture.GetDocument().GetBookmarkManager();
        // Looked up anew for each row, since the bookmarks belong to that row's fixture.
        const Bookmark* reference = row.reference ? BookmarkNamed(fixture, row.reference) : nullptr;
        RunStep(fixture, new AddBookmarkCmd(&manager, new Bookmark(CString(u"New")),
                                            const_cast<Bookmark*>(reference), row.asChild));
        EXPECT_EQ(BookmarkNames(&manager), row.top);
        EXPECT_EQ(BookmarkNames(BookmarkNamed(fixture, u"One")), row.underOne);
        fixture.GetDocument().GetCmdStack()->Undo();
        EXPECT_EQ(BookmarkNames(&manager), (std::vector<std::string>{"One", "Two"}));
    }
}

// The bookmark object stays in the tree: only its name and link change.
TEST(LayerGuideCommandsTest, ModifiedBookmarkStaysTheSameObject)
{
    DocumentFixture fixture;
    WithBookmarks(fixture);
    // This pointer is kept through all the steps. Had the command replaced the bookmark, the
    // lookups by name below would return another address.
    Bookmark* one = BookmarkNamed(fixture, u"One");
    Bookmark state(CString(u"First"));
    state.GetLink().SetAnchor(0, CString(u"first"));
    RunStep(fixture, new ModifyBookmarkCmd(&fixture.GetDocument().GetBookmarkManager(), one, state));
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    // The first pass checks the state after the original run, the second the state after Redo. The
    // sub-entry One.a must stay under the bookmark as well.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Utf8(one->GetName()), "First");
        EXPECT_EQ(BookmarkNamed(fixture, u"First"), one);
        stack->Undo();
        EXPECT_EQ(Utf8(one->GetName()), "One");
        EXPECT_EQ(BookmarkNamed(fixture, u"One"), one);
        EXPECT_EQ(BookmarkNames(one), std::vector<std::string>{"One.a"});
        stack->Redo();
    }
}

// Next to or inside itself a moved bookmark would leave the tree for good.
TEST(LayerGuideCommandsTest, BookmarkCannotMoveNextToOrBelowItself)
{
    DocumentFixture fixture;
    WithBookmarks(fixture);
    BookmarkManager& manager = fixture.GetDocument().GetBookmarkManager();
    Bookmark* one = BookmarkNamed(fixture, u"One");
    // The constructor itself refuses, so no command comes into being and nothing reaches the
    // stack.
    EXPECT_THROW(MoveBookmarkCmd(&manager, one, one, false), std::invalid_argument);
    EXPECT_THROW(MoveBookmarkCmd(&manager, one, one, true), std::invalid_argument);
    // A place beside One.a is still a place under One, so the check has to look at all that lies
    // below the moved bookmark and not only at the reference itself.
    EXPECT_THROW(MoveBookmarkCmd(&manager, one, BookmarkNamed(fixture, u"One.a"), false),
                 std::invalid_argument);
    EXPECT_EQ(BookmarkNames(&manager), (std::vector<std::string>{"One", "Two"}));
}

// Undo takes out exactly the layer it added, with layers added on top of
// it since.
TEST(LayerGuideCommandsTest, LayerAddedAtMinusOneGoesBelowAll)
{
    DocumentFixture fixture;
    Spread* spread = FirstSpread(fixture);
    LayerInfo background;
    background.SetName(u"Background");
    LayerInfo top;
    top.SetName(u"Top");
    RunStep(fixture, new LayerCmd(spread, LayerCmd::AddLayer, -1, &background));
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"Background", "Layer 1", "Notes"}));
    // The index names the layer that the new one goes above. With Background at 0, Layer 1 at 1
    // and Notes at 2, index 2 puts Top above Notes, and -1 puts a layer beneath them all.
    auto* onTop = new LayerCmd(spread, LayerCmd::AddLayer, 2, &top);
    // Run directly and not through a transaction, so this add is not on the stack. The stack's
    // Undo then takes back the Background step while Top is still in place.
    onTop->Do();
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"Background", "Layer 1", "Notes", "Top"}));
    fixture.GetDocument().GetCmdStack()->Undo();
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"Layer 1", "Notes", "Top"}));
    // This command never went to the stack, so the test undoes it and deletes it by hand, in that
    // order.
    onTop->Undo();
    delete onTop;
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"Layer 1", "Notes"}));
}

// Options are the shared settings: every spread's layer of that name
// changes, and Undo gives all of them back.
TEST(LayerGuideCommandsTest, EditedOptionsReachEverySpread)
{
    DocumentFixture fixture;
    // The same settings object is read before and after the edit. Its address has to stay valid,
    // because layers are looked up by it.
    LayerInfo* live = fixture.GetPrintingLayerInfo();
    RunStep(fixture, new LayerCmd(FirstSpread(fixture), LayerCmd::EditOptions, live,
                                  PrintingWith(fixture, [](LayerInfo& i) {
                                      i.SetName(u"Art");
                                      i.SetLocked(true);
                                  })));
    // The command was given the first spread, and this is the third one.
    Spread* last = fixture.GetDocument().GetSpread(2);
    EXPECT_EQ(Utf8(last->FindLayerWithInfo(live)->GetInfo()->GetName()), "Art");
    EXPECT_TRUE(live->m_Locked);
    fixture.GetDocument().GetCmdStack()->Undo();
    EXPECT_EQ(Utf8(live->GetName()), "Layer 1");
    EXPECT_FALSE(live->m_Locked);
}

// Upper layers' objects end above the target's own, lower layers' below;
// Undo gives the target exactly its own guides back.
TEST(LayerGuideCommandsTest, MergeKeepsStackingOrderAndUndoRestoresGuides)
{
    DocumentFixture fixture;
    WithFourLayers(fixture);
    Spread* spread = FirstSpread(fixture);
    Layer* target = PrintingLayer(fixture);
    // Read before the merge, since the target's list also holds the other layers' objects
    // afterwards.
    const std::vector<std::string> own = LabelsUnder(target);
    RunStep(fixture, new LayerMergeCmd(spread,
                                       {LayerNamed(fixture, u"Top")->GetInfo(), fixture.GetNotesLayerInfo(),
                                        LayerNamed(fixture, u"Under")->GetInfo()},
                                       fixture.GetPrintingLayerInfo()));
    EXPECT_EQ(LayerNames(spread), std::vector<std::string>{"Layer 1"});
    // Under lies below the target, so its U1 comes first, then the target's own objects, then
    // those of the upper layers. T1 comes before N, the order in which the command was given Top
    // and Notes.
    std::vector<std::string> merged = {"U1"};
    merged.insert(merged.end(), own.begin(), own.end());
    merged.insert(merged.end(), {"T1", "N"});
    EXPECT_EQ(LabelsUnder(target), merged);
    // The guides of the merged layers join, a position held already once.
    EXPECT_EQ(GuidesOf(target, 1), (std::vector<int>{10000, -20000, 30000, -40000}));
    // In this direction Top's 6000 joins the target's 5000. In the other one Under brings a hidden
    // 40000, which stays hidden, and a 10000 that the target holds already.
    EXPECT_EQ(GuidesOf(target, 0), (std::vector<int>{5000, 6000}));

    fixture.GetDocument().GetCmdStack()->Undo();
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"Under", "Layer 1", "Notes", "Top"}));
    EXPECT_EQ(LabelsUnder(target), own);
    EXPECT_EQ(LabelsUnder(LayerNamed(fixture, u"Under")), std::vector<std::string>{"U1"});
    EXPECT_EQ(GuidesOf(target, 1), (std::vector<int>{10000, -20000, 30000}));
    EXPECT_EQ(GuidesOf(target, 0), std::vector<int>{5000});
    // Under gets back both guides in their old order, including the 10000 that added nothing to
    // the target.
    EXPECT_EQ(GuidesOf(LayerNamed(fixture, u"Under"), 1), (std::vector<int>{-40000, 10000}));
}

// The index 1 is passed on purpose: this command puts New below Layer 1 all the same, where
// LayerCmd places a layer by its index.
TEST(LayerGuideCommandsTest, ObjectsPanelAddGoesToTheBottomWhateverTheIndex)
{
    DocumentFixture fixture;
    Spread* spread = FirstSpread(fixture);
    LayerInfo info;
    info.SetName(u"New");
    RunStep(fixture, new ObjectBrowserCmd(spread, LayerCmd::AddLayer, 1, &info));
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"New", "Layer 1", "Notes"}));
    fixture.GetDocument().GetCmdStack()->Undo();
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"Layer 1", "Notes"}));
}

// The selected layers go and the other selected objects are deleted, in
// one step that one Undo takes back.
TEST(LayerGuideCommandsTest, ObjectsPanelDeleteTakesLayersAndObjectsInOneStep)
{
    DocumentFixture fixture;
    Spread* spread = FirstSpread(fixture);
    Selection selection = fixture.Select({u"K"});
    // The layer itself joins the selection next to the object K, so one selection holds both
    // kinds.
    selection.AddObject(LayerNamed(fixture, u"Notes"), true);
    auto* command = new ObjectBrowserCmd(spread, selection);
    RunStep(fixture, command);
    EXPECT_EQ(LayerNames(spread), std::vector<std::string>{"Layer 1"});
    EXPECT_EQ(fixture.Find(u"K"), nullptr);
    // The objects are removed by an inner delete command, which exists only if there was something
    // for it to delete, hence the stop here on null. It must not become a step of its own, as the
    // stack size of 1 shows.
    ASSERT_NE(command->GetDeleteCmd(), nullptr);
    // With a layer in the selection the text names that layer; with objects alone it has only a
    // placeholder, as the test of descriptions shows.
    EXPECT_EQ(Utf8(command->GetDescription(0)), "Delete layer 'Notes'");
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    EXPECT_EQ(stack->UndoSize(), 1);
    stack->Undo();
    EXPECT_EQ(LayerNames(spread), (std::vector<std::string>{"Layer 1", "Notes"}));
    EXPECT_NE(fixture.Find(u"K"), nullptr);
    stack->Redo();
    EXPECT_EQ(LayerNames(spread), std::vector<std::string>{"Layer 1"});
    EXPECT_EQ(fixture.Find(u"K"), nullptr);
}
