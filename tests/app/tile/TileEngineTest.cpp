// The tile engine on a real site document: page arrangements and their
// transitions, navigation commands and their enabled states, spread lookup
// and the re-homing of objects moved between spreads and the pasteboard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TileTestSupport.h"
#include "app/tile/TileLayout.h"
#include "app/tile/TileModel.h"
#include "app/tile/TileSingleMaster.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/text/frames/Frame.h"
#include "document/text/StoryRoot.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "document/HintManager.h"
#include "document/HintObjectNotify.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/TestShape.h"

using namespace TileTest;

namespace {

const std::vector<CSize> kThreeSpreads = {CSize(kLetterW, kLetterH), CSize(kLetterW, kLetterH),
                                          CSize(kLetterW, kLetterH)};

struct CommandState
{
    bool enabled;
    int check;
    CString text;
};

// Asks the engine for a command's state as a menu would. The second argument makes DoUpdate
// disable a command that finds no handler, so a disabled result can also mean that nobody
// answered.
CommandState Update(TileEngine& engine, UINT id)
{
    CCmdUI ui(id);
    ui.DoUpdate(&engine, true);
    return {ui.IsEnabled(), ui.GetCheck(), ui.GetText()};
}

// Three spreads in the multi-page view.
struct MultiPageFixture : EngineFixture
{
    // The base class has to build the engine before the command can switch it. The cast gives null
    // if the switch produced another kind of model, which is why tests assert layout before they
    // use it.
    MultiPageFixture() : EngineFixture(kThreeSpreads)
    {
        engine.OnCmdMsg(TileEngine::ID_VIEW_MULTI_PAGE, CN_COMMAND);
        layout = dynamic_cast<TileLayout*>(engine.GetModel());
    }
    // The pages rectangle of spread i on the paper.
    CRect Cell(int i) const { return layout->GetPlacements()[size_t(i)].m_Rect; }
    // Borrowed from the engine. A mode switch replaces the model, so a test that leaves the
    // multi-page view must not use this pointer or Cell afterwards.
    TileLayout* layout = nullptr;
};

// Attaches the master to one page of the spread's first layer; other layers and pages keep what
// they have.
void AttachMaster(TileDocument& site, int spread, int page, int master)
{
    site.spread(spread)->GetNextLayer()->SetMasterSpread(unsigned(page), site.master(master));
}

} // namespace

TEST(TileEngineTest, InitShowsTheHomeSpreadInNormalLayout)
{
    EngineFixture f(kThreeSpreads);
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeSingle);
    EXPECT_NE(f.engine.GetModel(), nullptr);
    EXPECT_EQ(f.engine.GetCurrentSpread(), f.site.spread(f.site.doc.GetHomePageIndex()));
    // A second Init keeps the model.
    TileModel* model = f.engine.GetModel();
    f.engine.Init();
    EXPECT_EQ(f.engine.GetModel(), model);
}

TEST(TileEngineTest, ModeTransitions)
{
    struct Row
    {
        const char* name;
        int startMode;
        int startSpread;
        UINT command;
        int mode;
        int spread;
        bool rebuilt;
    };
    // Modes appear as numbers: 1 is the normal layout, 2 multi-page, 3 masters and 6 tiled. A
    // switch between page modes keeps the spread index, while leaving the masters by these
    // commands starts at spread 0, since a master's index says nothing about pages.
    const Row rows[] = {
        {"normal to multi-page keeps the spread", 1, 2, TileEngine::ID_VIEW_MULTI_PAGE, 2, 2, true},
        {"multi-page to tiled keeps the spread", 2, 1, TileEngine::ID_VIEW_TILED, 6, 1, true},
        {"tiled to normal keeps the spread", 6, 2, TileEngine::ID_VIEW_NORMAL_LAYOUT, 1, 2, true},
        {"the current mode again changes nothing", 1, 2, TileEngine::ID_VIEW_NORMAL_LAYOUT, 1, 2, false},
        {"multi-page again changes nothing", 2, 1, TileEngine::ID_VIEW_MULTI_PAGE, 2, 1, false},
        {"masters to tiled start at spread 0", 3, 0, TileEngine::ID_VIEW_TILED, 6, 0, true},
        {"masters to normal start at spread 0", 3, 0, TileEngine::ID_VIEW_NORMAL_LAYOUT, 1, 0, true},
        {"home page from masters", 3, 0, TileEngine::ID_PAGE_HOME, 1, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineFixture f(kThreeSpreads);
        f.engine.SetTileMode(row.startMode, row.startSpread);
        f.engine.SetCurrentSpread(row.startSpread);
        TileModel* before = f.engine.GetModel();
        // The setup calls above can send hints themselves, so the list is emptied to leave those
        // of the command alone.
        f.view.hints.clear();
        f.engine.OnCmdMsg(row.command, CN_COMMAND);
        EXPECT_EQ(f.engine.GetTileMode(), row.mode);
        EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), row.spread);
        // Only the unchanged case compares model pointers. A rebuilt model may be allocated at the
        // old one's address, so a check for a different pointer would not be reliable.
        if (!row.rebuilt) {
            EXPECT_EQ(f.engine.GetModel(), before);
            EXPECT_TRUE(f.view.hints.empty());
        }
    }
}

TEST(TileEngineTest, MasterPageCommandGoesToTheMasterAndBack)
{
    EngineFixture f(kThreeSpreads, 2);
    // Uses the second master, so that a command which merely opened the first one would fail the
    // check below.
    AttachMaster(f.site, 1, 0, 1);
    f.engine.OnCmdMsg(TileEngine::ID_VIEW_MULTI_PAGE, CN_COMMAND);
    f.engine.SetCurrentSpread(1);

    f.engine.OnCmdMsg(TileEngine::ID_VIEW_MASTER_PAGE, CN_COMMAND);
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeMaster);
    EXPECT_NE(dynamic_cast<TileSingleMaster*>(f.engine.GetModel()), nullptr);
    EXPECT_EQ(f.engine.GetCurrentSpread(), f.site.master(1));
    // The mode to return to is kept while the master is shown. The second run of the same command
    // uses it to get back to the multi-page view and to spread 1, and the menu text switches with
    // the direction.
    EXPECT_EQ(f.engine.GetSavedMode(), TileEngine::ModeLayout);
    EXPECT_EQ(Update(f.engine, TileEngine::ID_VIEW_MASTER_PAGE).text, CString(u"Page"));

    f.engine.OnCmdMsg(TileEngine::ID_VIEW_MASTER_PAGE, CN_COMMAND);
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeLayout);
    EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 1);
    EXPECT_EQ(Update(f.engine, TileEngine::ID_VIEW_MASTER_PAGE).text, CString(u"&Master Page"));
}

TEST(TileEngineTest, ShowMasterOfLayerFallsBackToTheLowestAttachedMaster)
{
    EngineFixture f(kThreeSpreads, 3);
    Spread* spread = f.site.spread(0);
    auto* second = new Layer(spread->GetPageCount());
    spread->AppendChild(second);
    // Page 0 of the second layer only: the first layer has none of its own.
    second->SetMasterSpread(0, f.site.master(2));
    // The layer passed in has no master, so the search has to go on to the spread's other layers,
    // where page 0 of the second one supplies master 2.
    f.engine.ShowMasterOfLayer(spread->GetNextLayer());
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeMaster);
    EXPECT_EQ(f.engine.GetCurrentSpread(), f.site.master(2));

    // Nothing attached anywhere: nothing happens.
    EngineFixture bare(kThreeSpreads, 1);
    // The site does own a master here, but no layer refers to it. Existence alone is not enough to
    // leave the normal layout.
    bare.engine.ShowMasterOfLayer(bare.site.spread(0)->GetNextLayer());
    EXPECT_EQ(bare.engine.GetTileMode(), TileEngine::ModeSingle);
}

TEST(TileEngineTest, GoToSpreadSwitchesBetweenMastersAndPages)
{
    EngineFixture f(kThreeSpreads, 2);
    f.engine.OnCmdMsg(TileEngine::ID_VIEW_TILED, CN_COMMAND);
    EXPECT_EQ(f.engine.GoToSpread(nullptr), 0);

    f.engine.GoToSpread(f.site.master(1));
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeMaster);
    EXPECT_EQ(f.engine.GetCurrentSpread(), f.site.master(1));

    // Going from a master to a page spread restores the tiled view that was active before the
    // master, not the normal layout.
    f.engine.GoToSpread(f.site.spread(2));
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeTiled);
    EXPECT_EQ(f.engine.GetCurrentSpread(), f.site.spread(2));

    // The pasteboard changes no mode.
    f.engine.GoToSpread(f.site.pasteboard());
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeTiled);
}

TEST(TileEngineTest, CommandEnableTable)
{
    struct Row
    {
        const char* name;
        int mode;
        int current;
        bool masterAttached;
        UINT command;
        bool enabled;
        int check;
    };
    // Next is disabled at the last page but enabled at the last master, where it can offer a new
    // one. The master page command needs an attached master in the page modes; in master mode it
    // stays enabled without one because it then leads back to the pages.
    const Row rows[] = {
        {"next in the middle", 1, 1, false, TileEngine::ID_PAGE_NEXT, true, 0},
        {"next at the last page of a fixed site", 1, 2, false, TileEngine::ID_PAGE_NEXT, false, 0},
        {"next at the last master", 3, 1, false, TileEngine::ID_PAGE_NEXT, true, 0},
        {"previous at the first", 1, 0, false, TileEngine::ID_PAGE_PREVIOUS, false, 0},
        {"previous in the middle", 1, 1, false, TileEngine::ID_PAGE_PREVIOUS, true, 0},
        {"first at the first", 2, 0, false, TileEngine::ID_PAGE_FIRST, false, 0},
        {"first at the last", 2, 2, false, TileEngine::ID_PAGE_FIRST, true, 0},
        {"last at the last", 6, 2, false, TileEngine::ID_PAGE_LAST, false, 0},
        {"last at the first", 6, 0, false, TileEngine::ID_PAGE_LAST, true, 0},
        {"master page without a master", 1, 0, false, TileEngine::ID_VIEW_MASTER_PAGE, false, 0},
        {"master page with a master", 1, 0, true, TileEngine::ID_VIEW_MASTER_PAGE, true, 0},
        {"master page in master mode", 3, 0, false, TileEngine::ID_VIEW_MASTER_PAGE, true, 0},
        {"normal ticked in normal", 1, 0, false, TileEngine::ID_VIEW_NORMAL_LAYOUT, true, 1},
        {"normal not ticked in tiled", 6, 0, false, TileEngine::ID_VIEW_NORMAL_LAYOUT, true, 0},
        {"multi-page ticked", 2, 0, false, TileEngine::ID_VIEW_MULTI_PAGE, true, 1},
        {"tiled ticked", 6, 0, false, TileEngine::ID_VIEW_TILED, true, 1},
        {"tiled not ticked in multi-page", 2, 0, false, TileEngine::ID_VIEW_TILED, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineFixture f(kThreeSpreads, 2);
        if (row.masterAttached)
            AttachMaster(f.site, 0, 0, 0);
        // The mode goes first because the current index is counted in the list that the mode
        // shows: in mode 3 index 1 is a master, in the others a page spread.
        f.engine.SetTileMode(row.mode, row.current);
        f.engine.SetCurrentSpread(row.current);
        const CommandState state = Update(f.engine, row.command);
        EXPECT_EQ(state.enabled, row.enabled);
        EXPECT_EQ(state.check, row.check);
    }
}

TEST(TileEngineTest, NextAtTheLastMasterRunsThePageManager)
{
    EngineFixture f(kThreeSpreads, 2);
    // With two masters, index 1 is the last, so Next has no master to move to and asks the view to
    // run the page manager instead.
    f.engine.SetTileMode(TileEngine::ModeMaster, 1);
    f.engine.OnCmdMsg(TileEngine::ID_PAGE_NEXT, CN_COMMAND);
    ASSERT_EQ(f.view.pageManagerRuns.size(), 1u);
    EXPECT_EQ(f.view.pageManagerRuns[0].pageSet, 2);
    EXPECT_TRUE(f.view.pageManagerRuns[0].master);

    // A site whose page count is fixed offers no new page at its end.
    f.engine.SetTileMode(TileEngine::ModeSingle, 2);
    // Spread 2 is the last page. The count of runs staying at 1 shows that this second Next did
    // not reach the page manager.
    f.engine.OnCmdMsg(TileEngine::ID_PAGE_NEXT, CN_COMMAND);
    EXPECT_EQ(f.view.pageManagerRuns.size(), 1u);
}

TEST(TileEngineTest, CurrentSpreadChangesTellTheView)
{
    EngineFixture f(kThreeSpreads);
    f.engine.SetCurrentSpread(0);
    f.view.hints.clear();
    f.engine.OnCmdMsg(TileEngine::ID_PAGE_NEXT, CN_COMMAND);
    EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 1);
    // The command sends 14 and then 13, and the order counts. The direct calls below send 14
    // without 13, so the 13 belongs to the command and not to the change of index.
    EXPECT_EQ(f.view.hints, (std::vector<LONG>{14, 13}));

    // An index past the list is clamped; the same index sends nothing.
    f.view.hints.clear();
    // With three spreads, 99 becomes 2. The following call with 2 is then no change, which leaves
    // a single 14 in the list.
    f.engine.SetCurrentSpread(99);
    EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 2);
    f.engine.SetCurrentSpread(2);
    EXPECT_EQ(f.view.hints, (std::vector<LONG>{14}));
}

TEST(TileEngineTest, DeletingSpreadsPastTheCurrentOneGoesToTheFirst)
{
    EngineFixture f(kThreeSpreads);
    f.engine.SetCurrentSpread(2);
    // The document hands deleted spreads back to whoever deletes them.
    std::unique_ptr<Spread> second(f.site.spread(1)), third(f.site.spread(2));
    // The two pointers have to be fetched before this call, since the lookup by index no longer
    // finds the spreads afterwards. They are declared after the fixture, so the spreads are freed
    // while the document still exists.
    f.site.doc.DeleteSpreads(1, 2);
    // The engine still holds index 2 although one spread is left. This update, delivered by hand,
    // is where it corrects the index.
    f.engine.OnUpdate(nullptr, 12, nullptr);
    EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 0);
    EXPECT_EQ(f.engine.GetCurrentSpread(), f.site.spread(0));
}

TEST(TileEngineTest, DeletingEveryMasterLeavesMasterMode)
{
    EngineFixture f(kThreeSpreads, 1);
    f.engine.SetTileMode(TileEngine::ModeMaster, 0);
    std::unique_ptr<Spread> master(f.site.master(0));
    f.site.doc.DeleteMasterSpreads(0, 1);
    // Master mode has nothing left to show, so the update has to change the mode as well as the
    // index, ending at page spread 0.
    f.engine.OnUpdate(nullptr, 12, nullptr);
    EXPECT_EQ(f.engine.GetTileMode(), TileEngine::ModeSingle);
    EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 0);
}

TEST(TileEngineTest, AModeSwitchLeavesNoUndoStep)
{
    EngineFixture f(kThreeSpreads);
    VCCmdStack* stack = f.site.doc.GetCmdStack();
    ASSERT_NE(stack, nullptr);
    // Compared with the state before the commands and not with false, so that undo steps left by
    // building the document do not matter. The depth check below also catches a command group that
    // was opened and not closed.
    const bool couldUndo = stack->CanUndo();
    f.engine.OnCmdMsg(TileEngine::ID_VIEW_MULTI_PAGE, CN_COMMAND);
    f.engine.OnCmdMsg(TileEngine::ID_VIEW_TILED, CN_COMMAND);
    f.engine.OnCmdMsg(TileEngine::ID_VIEW_NORMAL_LAYOUT, CN_COMMAND);
    EXPECT_EQ(stack->CanUndo(), couldUndo);
    EXPECT_EQ(stack->GetOpenDepth(), 0);
}

TEST(TileEngineTest, SingleModeLooksUpTheCurrentSpread)
{
    EngineFixture f(kThreeSpreads);
    f.engine.SetCurrentSpread(1);
    // Every point answers the current spread, the pasteboard's too.
    EXPECT_EQ(f.engine.GetSpreadAtPoint(CPoint(-5000000, -5000000)), f.site.spread(1));
    EXPECT_FALSE(f.engine.IsOverPasteboard(CPoint(-5000000, 0)));
    // Unlike the point lookup, the rectangle lookup looks at the geometry: this one lies on the
    // page, while the next ends at x = -1000, wholly left of the page, and gets the pasteboard.
    EXPECT_EQ(f.engine.GetSpreadForRect(CRect(100, 100, 2000, 2000)), f.site.spread(1));
    EXPECT_EQ(f.engine.GetSpreadForRect(CRect(-90000, 100, -1000, 2000)), f.site.pasteboard());
    // In this mode the spread's coordinates are the paper's, so there is nothing to convert.
    EXPECT_TRUE(f.engine.GetSpreadTransform(f.site.spread(1)).IsIdentity());
}

TEST(TileEngineTest, MultiPageMapsObjectsThroughTheirPlacement)
{
    MultiPageFixture f;
    ASSERT_NE(f.layout, nullptr);
    const CRect second = f.Cell(1);
    TestShape* shape = AddShape(f.site.spread(1)->GetNextLayer(), CRect(1000, 2000, 11000, 12000));
    EXPECT_EQ(PaperBox(f.engine, shape).TopLeft(), CPoint(second.left + 1000, second.top + 2000));
    // Two offsets come off the view point: the cell's corner and then the shape's position in the
    // spread. That leaves 1500 - 1000 and 2500 - 2000, so 500, 500 from the shape's own corner.
    const CPoint inside = f.engine.ViewPointToObject(CPoint(second.left + 1500, second.top + 2500), shape);
    EXPECT_EQ(inside, CPoint(500, 500));
    EXPECT_EQ(f.engine.GetSpreadAtPoint(second.CenterPoint()), f.site.spread(1));
}

TEST(TileEngineTest, RehomeMovesObjectsOffAndOntoThePage)
{
    EngineFixture f(kThreeSpreads);
    f.engine.SetCurrentSpread(0);
    Layer* pageLayer = f.site.spread(0)->GetNextLayer();
    // This box ends at x = -10000, wholly off the page. The next one runs from -20000 to 30000,
    // and touching the page is enough to keep it there. The third starts on the pasteboard but
    // lies over the page.
    TestShape* dragged = AddShape(pageLayer, CRect(-60000, 1000, -10000, 51000));
    TestShape* straddling = AddShape(pageLayer, CRect(-20000, 1000, 30000, 51000));
    TestShape* fromPasteboard = AddShape(f.site.pasteboard()->GetLastLayer(), CRect(5000, 6000, 15000, 16000));

    Selection selection(&f.site.doc);
    selection.AddObject(dragged);
    selection.AddObject(straddling);
    selection.AddObject(fromPasteboard);
    // Changes parents and also reorders the selection, so indexes into it taken before the call
    // may name other objects afterwards.
    f.engine.RehomeObjects(&selection);

    EXPECT_EQ(dragged->GetParent(), f.site.pasteboard()->GetLastLayer());
    EXPECT_EQ(straddling->GetParent(), pageLayer);
    EXPECT_EQ(fromPasteboard->GetParent(), pageLayer);
    // Each stays where it was on the paper.
    EXPECT_EQ(PaperBox(f.engine, dragged), CRect(-60000, 1000, -10000, 51000));
    EXPECT_EQ(PaperBox(f.engine, fromPasteboard), CRect(5000, 6000, 15000, 16000));
    // Sorted by spread: the pasteboard (-1) first.
    EXPECT_EQ(selection.GetAt(0), dragged);
}

// The spread an object leaves recomputes its text wrap: its frames stop
// wrapping around it.
TEST(TileEngineTest, RehomingAnObjectOffASpreadTakesItOutOfItsFramesWrap)
{
    EngineFixture f(kThreeSpreads);
    f.engine.SetCurrentSpread(0);
    Layer* pageLayer = f.site.spread(0)->GetNextLayer();
    auto* frame = new Frame;
    // With the shift of -100000 set below, the frame covers x from -100000 to 100000 and y from 0
    // to 200000. The dragged box, from -60000 to -10000, is off the page but inside the frame, so
    // the text wraps around it.
    frame->SetSize(CSize(200000, 200000));
    frame->AttachStoryLayout(&f.site.doc.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    // Reaching off the page to the left, where the object is dragged.
    frame->SetTransform(V2DLtGeneral(1, 0, 0, 1, -100000, 0));
    pageLayer->AddObject(frame, true);
    TestShape* dragged = AddShape(pageLayer, CRect(-60000, 1000, -10000, 51000));
    dragged->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    // Computes the wrap once by hand. The assertion that follows needs it: without a shape in the
    // list at this point, the empty lists at the end would prove nothing.
    f.site.spread(0)->UpdateTextWrap(nullptr);
    ASSERT_EQ(frame->GetWrapShapes().size(), 1u);

    Selection selection(&f.site.doc);
    selection.AddObject(dragged);
    f.engine.RehomeObjects(&selection);
    ASSERT_EQ(dragged->GetParent(), f.site.pasteboard()->GetLastLayer());
    // The frame and its column each have a list of wrap shapes. Both must be emptied, or the
    // column would go on flowing text around an object that has left the spread.
    EXPECT_TRUE(frame->GetWrapShapes().empty());
    EXPECT_TRUE(frame->GetFirstColumn()->GetWrapShapes().empty());
}

TEST(TileEngineTest, RehomeBetweenPlacementsKeepsThePaperPosition)
{
    MultiPageFixture f;
    ASSERT_NE(f.layout, nullptr);
    const CRect second = f.Cell(1);
    // On spread 0 in its own coordinates, but lying over spread 1's cell.
    const CRect paper(second.left + 1000, 1000, second.left + 11000, 11000);
    // Passing a paper rectangle as spread coordinates works because the first cell starts at the
    // paper's origin. After the move the shape's x in spread 1 is 1000, yet its box on the paper
    // must come out the same.
    TestShape* shape = AddShape(f.site.spread(0)->GetNextLayer(), paper);
    f.engine.RehomeAllObjects();
    EXPECT_EQ(shape->GetSpread(), f.site.spread(1));
    EXPECT_EQ(PaperBox(f.engine, shape), paper);
}

TEST(TileEngineTest, DropContainers)
{
    EngineFixture f(kThreeSpreads);
    Layer* layer = f.site.spread(0)->GetNextLayer();
    auto* group = new GroupObject;
    layer->AddObject(group, true);
    auto* inner = new GroupObject;
    group->AppendChild(inner);
    auto* member = new TestShape;
    member->SetSize(CSize(1000, 1000));
    inner->AppendChild(member);
    TestShape* onPage = AddShape(layer, CRect(1000, 1000, 2000, 2000));
    TestShape* offPage = AddShape(layer, CRect(-9000, 1000, -2000, 2000));

    // The member sits two groups deep, and the answer is the outermost group, not its direct
    // parent.
    EXPECT_EQ(f.engine.FindDropContainer(member), group);
    EXPECT_EQ(f.engine.GetObjectContainer(member), group);
    EXPECT_EQ(f.engine.FindDropContainer(onPage), f.site.spread(0));
    // The two lookups differ for this shape. The drop container goes by position, and the box ends
    // at x = -2000, off the page. The object container goes by parentage, and the shape still
    // belongs to a layer of spread 0.
    EXPECT_EQ(f.engine.FindDropContainer(offPage), f.site.pasteboard());
    EXPECT_EQ(f.engine.GetObjectContainer(offPage), f.site.spread(0));
    EXPECT_EQ(f.engine.FindDropContainer(nullptr), nullptr);
}

TEST(TileEngineTest, ModesWithoutAModelAnswerSafely)
{
    EngineFixture f(kThreeSpreads);
    // A mode no model serves.
    constexpr int kUnknownMode = 7;
    // The engine accepts the number but ends up with no model, so the calls below have to work
    // without one.
    f.engine.SetTileMode(kUnknownMode, 0);
    EXPECT_EQ(f.engine.GetModel(), nullptr);
    EXPECT_EQ(f.engine.GetSpreadCount(), 0);
    EXPECT_EQ(f.engine.GetCurrentSpread(), nullptr);
    EXPECT_EQ(f.engine.GetSpreadAtPoint(CPoint(0, 0)), f.site.pasteboard());
    // Neither this command nor the update after it has a result to check; they must return without
    // using a model.
    f.engine.OnCmdMsg(TileEngine::ID_PAGE_NEXT, CN_COMMAND);
    f.engine.OnUpdate(nullptr, 12, nullptr);
    EXPECT_FALSE(Update(f.engine, TileEngine::ID_PAGE_NEXT).enabled);
}

TEST(TileEngineTest, HitTestsFindObjectsThroughThePlacements)
{
    MultiPageFixture f;
    ASSERT_NE(f.layout, nullptr);
    const CRect second = f.Cell(1);
    TestShape* onSecond = AddShape(f.site.spread(1)->GetNextLayer(), CRect(1000, 2000, 11000, 12000));
    // The middle of the space between the first two cells. The object placed there is 1000 units
    // wide, so the space has to be wider than that for it to touch neither page.
    const int gapX = (f.Cell(0).right + second.left) / 2;
    TestShape* inGap = AddShape(f.site.pasteboard()->GetLastLayer(), CRect(gapX - 500, 1000, gapX + 500, 2000));

    Selection hits(&f.site.doc);
    // In the spread's coordinates the point is 5000, 5000, inside the box from 1000, 2000 to
    // 11000, 12000.
    EXPECT_TRUE(f.engine.HitTest(hits, CPoint(second.left + 5000, second.top + 5000), false, 0, 0));
    EXPECT_TRUE(hits.Contains(onSecond));
    EXPECT_FALSE(hits.Contains(inGap));

    Selection pasteboardHits(&f.site.doc);
    EXPECT_TRUE(f.engine.HitTest(pasteboardHits, CPoint(gapX, 1500), false, 0, 0));
    EXPECT_TRUE(pasteboardHits.Contains(inGap));

    Selection none(&f.site.doc);
    // Still measured from the second cell, but far beyond the shape's corner at 11000, 12000, so
    // the page itself must not count as a hit.
    EXPECT_FALSE(f.engine.HitTest(none, CPoint(second.left + 300000, second.top + 300000), false, 0, 0));

    // A marquee over the second cell takes the object in its spread's
    // coordinates.
    Selection marquee(&f.site.doc);
    EXPECT_TRUE(f.engine.HitTestRect(marquee, second, false, 1, false));
    EXPECT_TRUE(marquee.Contains(onSecond));
}

namespace {

// Stands in for the main frame: the base class gets the manager to listen to, and the hints are
// kept in order of arrival, so a test can check their number as well as their values.
class HintCounter : public HintObjectNotify
{
public:
    explicit HintCounter(HintManager* manager) : HintObjectNotify(nullptr, manager) {}
    void OnHint(int hint, CObject*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

} // namespace

TEST(TileEngineTest, TextSelectionChangesReachTheFrameUnlessTheViewEditsThem)
{
    HintManager manager;
    // This pointer is global and the manager is a local variable, so it has to be cleared before
    // the test returns. The inner block ends first, which destroys the listener and the engine
    // while the manager still exists.
    HintManager::SetMainFrameManager(&manager);
    {
        HintCounter frame(&manager);
        EngineFixture f;
        Story::CRoot root;
        Kernel::CPtr<Story::CStory> story(new Story::CStory), other(new Story::CStory);
        root.Append(story);
        root.Append(other);
        story->SetText(u"edited text");
        other->SetText(u"other text");
        Story::CSelection editing(&root);
        editing.SetRange(story->ToLogPos(0), story->ToLogPos(4));
        // Makes the view report that it is editing characters 0 to 4 of the first story. The
        // engine compares incoming selections with this one.
        f.view.textSelection = &editing;

        Story::CSelection inside(&root);
        inside.SetRange(story->ToLogPos(2), story->ToLogPos(6));
        // Characters 2 to 6 overlap the edited range in the same story but are a different
        // selection object, so the frame is not told.
        f.engine.OnSelectionChanged(&inside);
        EXPECT_TRUE(frame.hints.empty());

        Story::CSelection elsewhere(&root);
        elsewhere.SetRange(other->ToLogPos(0), other->ToLogPos(2));
        f.engine.OnSelectionChanged(&elsewhere);
        // The view's own selection object does reach the frame, although its range is the edited
        // one. Together with the selection in the other story, that makes two hints so far.
        f.engine.OnSelectionChanged(&editing);
        // With no editing in the view, the selection that was held back before now gives the third
        // hint. Clearing the pointer also matters for lifetime: the selection is destroyed before
        // the fixture whose view refers to it.
        f.view.textSelection = nullptr;
        f.engine.OnSelectionChanged(&inside);
        EXPECT_EQ(frame.hints, (std::vector<int>{16, 16, 16}));
    }
    HintManager::SetMainFrameManager(nullptr);
}
