/*
 * Checks which context menu comes up for what is selected, and what state its items are in. The
 * fixture starts the program first, so that the command bars exist, then builds a view with known
 * shapes. Tests go two ways: asking the current tool for the menu hands the test a menu to own,
 * while a right click through the view shows it by way of the command bars. Menus are told apart
 * by object name, and their items by the command id in the action's data.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "SelectToolTestSupport.h"
#include "app/CMainFrame.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/CalendarObject.h"
#include "model/pictures/PictureObject.h"
#include "model/SpreadArray.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/ZoomTool.h"

namespace {

// The commands of a menu in order, 0 for a separator and 1 for a submenu.
std::vector<UINT> Items(const QMenu& menu)
{
    // Separators are tested first and submenus next, so their data is not read. An action with no
    // id gives 0 too, like a separator, because an empty QVariant converts to 0.
    std::vector<UINT> ids;
    for (const QAction* action : menu.actions())
        ids.push_back(action->isSeparator() ? 0 : action->menu() ? 1 : action->data().toUInt());
    return ids;
}

bool Holds(const QMenu& menu, UINT id)
{
    // Looks at the top level alone: a command inside a submenu counts as not held, since the
    // submenu itself shows as 1.
    const std::vector<UINT> ids = Items(menu);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

QuickShape* AddSquare(Tree* parent, int x, int y)
{
    auto* square = new QuickShape;
    square->SetShapeType(0);
    square->SetSize(CSize(60000, 60000));
    // The transform puts the square's top left at x, y in the parent's coordinates, so one at
    // 100000 reaches to 160000 and a neighbour at 200000 does not touch it.
    square->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
    parent->AppendChild(square);
    return square;
}

// A started program (for its command bars) and a view of the harness's
// site with two squares and a group of two on its first page.
class ContextMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program has to run before the view is built, and TearDown goes the other way round:
        // open menu, then view, then program.
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        harness = std::make_unique<ViewHarness>(640, 480);
        Spread* spread = harness->Document().GetSpreads().GetAt(0);
        Layer* layer = spread->GetNextLayer();
        first = AddSquare(layer, 100000, 100000);
        second = AddSquare(layer, 200000, 100000);
        group = new GroupObject;
        layer->AppendChild(group);
        AddSquare(group, 100000, 300000);
        AddSquare(group, 200000, 300000);
        harness->View().RedrawAll(true);
        harness->UseTool(RUNTIME_CLASS(SelectTool));
        harness->Settle();
    }
    void TearDown() override
    {
        if (QMenu* shown = harness->View().GetShownContextMenu())
            shown->close();
        harness.reset();
        m_app->ExitInstance();
    }
    void Select(std::vector<DrawObject*> objects)
    {
        Selection wanted(&harness->Document());
        for (DrawObject* object : objects)
            wanted.AddCollectedObject(object);
        harness->View().SelectObjects(wanted, true, false);
        harness->Settle();
    }
    // What a right click at the client point shows.
    QMenu* RightClickMenu(const QPoint& client)
    {
        // The view is given a screen point, so the client point is mapped first. A null result
        // means that no menu is shown.
        harness->View().OnContextMenuAt(harness->View().viewport(),
                                        harness->View().viewport()->mapToGlobal(client));
        return harness->View().GetShownContextMenu();
    }

    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<ViewHarness> harness;
    DrawObject* first = nullptr;
    DrawObject* second = nullptr;
    GroupObject* group = nullptr;
};

} // namespace

TEST_F(ContextMenuTest, EachSelectionHasItsMenuWithoutTheItemsThatDoNotApply)
{
    struct Row
    {
        const char* name;
        std::function<void()> select;
        const char16_t* menu;
        std::vector<UINT> present;
        std::vector<UINT> absent;
    };
    // The order of the rows matters. The select functions run in the loop, not when the table is
    // built, and the last one changes the group's export type for the rest of the test; the plain
    // group has to be tested before it.
    const Row rows[] = {
        {"one shape", [&] { Select({first}); }, u"DornelShape", {57635, 57634, 57637, 34646, 35356}, {}},
        {"two objects", [&] { Select({first, second}); }, u"DornelGroup", {57635, 34646}, {34497}},
        {"a group", [&] { Select({group}); }, u"DornelGroup", {57635, 34646}, {34703, 34266, 35368, 35356}},
        {"a group exported as one graphic",
         [&] {
             group->GetWebExportInfo(true)->SetTreeOutputType(2);
             Select({group});
         },
         u"DornelGroup",
         {34703, 34266},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.select();
        CPoint point(10, 10);
        std::unique_ptr<QMenu> menu(harness->CurrentTool()->GetContextMenu(point));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromUtf16(row.menu));
        for (const UINT id : row.present)
            EXPECT_TRUE(Holds(*menu, id)) << id;
        for (const UINT id : row.absent)
            EXPECT_FALSE(Holds(*menu, id)) << id;
        // The stacking commands are the submenu whose first item is 34063.
        bool arrange = false;
        for (const QAction* action : menu->actions())
            if (action->menu() && !action->menu()->actions().isEmpty())
                arrange |= action->menu()->actions().first()->data().toUInt() == 34063;
        EXPECT_TRUE(arrange);
    }
}

TEST_F(ContextMenuTest, NothingSelectedShowsTheViewsMenuAndADragShowsNone)
{
    harness->View().ClearSelection(false);
    QMenu* shown = RightClickMenu(QPoint(300, 300));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), QStringLiteral("DornelView"));
    EXPECT_EQ(Items(*shown), (std::vector<UINT>{57637, 0, 35443, 35444, 0, 35438, 35445, 35450}));
    // Closed before the drag part, so that a menu still open cannot be taken for one that came up
    // during the drag.
    shown->close();
    harness->Settle();

    // A drag in progress: no menu.
    const CPoint from = harness->ToPaper(QPoint(300, 300));
    harness->PointerAt(from);
    harness->MoveTo(from);
    harness->Settle();
    // The move is queued ahead of the press so that it is waiting when the button goes down; by
    // the time Press returns the tool has to be dragging.
    harness->QueueMove(harness->ToPaper(QPoint(340, 330)));
    harness->Press(from);
    ASSERT_TRUE(harness->CurrentTool()->IsDragging());
    EXPECT_EQ(RightClickMenu(QPoint(340, 330)), nullptr);
    harness->Release(harness->ToPaper(QPoint(340, 330)));
    harness->Settle();
}

TEST_F(ContextMenuTest, TheMenuKeyOpensTheMenuAtTheSelectedObject)
{
    Select({first});
    // A point of -1, -1 is how Windows marks a context menu called from the keyboard. The tool is
    // expected to replace it in the caller's variable with the object's corner.
    CPoint point(-1, -1);
    std::unique_ptr<QMenu> menu(harness->CurrentTool()->GetContextMenu(point));
    ASSERT_NE(menu, nullptr);
    POINT corner{100000, 100000};
    // The first square's corner, 100000, 100000 on the spread, goes through the spread's placement
    // to paper and from there to client pixels, the units of the returned point.
    harness->View().GetSpreadPlacement(harness->Document().GetSpreads().GetAt(0)).ApplyTo(corner);
    EXPECT_EQ(QPoint(point.x, point.y), harness->ToClient(CPoint(corner.x, corner.y)));
}

TEST_F(ContextMenuTest, TheZoomToolShowsNoMenu)
{
    harness->UseTool(RUNTIME_CLASS(ZoomTool));
    EXPECT_EQ(RightClickMenu(QPoint(300, 300)), nullptr);
}

// A picture calendar is a picture to the class tree; it still gets the
// shape menu with Edit Calendar as its seventh item, and a plain picture
// keeps the picture menu.
TEST_F(ContextMenuTest, APictureCalendarGetsTheShapeMenuWithEditCalendar)
{
    Layer* layer = harness->Document().GetSpreads().GetAt(0)->GetNextLayer();
    auto* calendar = new CalendarObject;
    calendar->FitToRect(CRect(300000, 100000, 500000, 300000), false);
    layer->AppendChild(calendar);
    auto* picture = new PictureObject;
    picture->FitToRect(CRect(300000, 350000, 400000, 450000), false);
    layer->AppendChild(picture);

    Select({calendar});
    CPoint point(10, 10);
    std::unique_ptr<QMenu> menu(harness->CurrentTool()->GetContextMenu(point));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("DornelShape"));
    const std::vector<UINT> ids = Items(*menu);
    // Guards the index 6 used below. Items counts separators and submenus as well, so the seventh
    // item here is the seventh entry of the menu, not the seventh command.
    ASSERT_GT(ids.size(), 6u);
    EXPECT_EQ(ids[6], 34225u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 34225u), 1);
    EXPECT_EQ(menu->actions().at(6)->text(), QStringLiteral("&Edit Calendar..."));

    Select({picture});
    std::unique_ptr<QMenu> pictureMenu(harness->CurrentTool()->GetContextMenu(point));
    ASSERT_NE(pictureMenu, nullptr);
    EXPECT_EQ(pictureMenu->objectName(), QStringLiteral("DornelPicture"));
    EXPECT_FALSE(Holds(*pictureMenu, 34225));
}

// A right click opens the menu through the command bars, which bring its
// items up to date from the command road before it shows (Zoom In is
// enabled), and let it go when it closes.
TEST_F(ContextMenuTest, TheMenuIsTrackedByTheCommandBars)
{
    harness->View().ClearSelection(false);
    VUICommandBars* bars = VUICommandBars::GetMain();
    ASSERT_NE(bars, nullptr);
    QAction* zoomIn = bars->GetAction(35443);
    // Disabled by hand, so that finding it enabled later has to come from the update done before
    // the menu shows.
    zoomIn->setEnabled(false);
    QMenu* shown = RightClickMenu(QPoint(300, 300));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(bars->GetTrackedMenu(), shown);
    EXPECT_TRUE(Holds(*shown, 35443));
    EXPECT_TRUE(zoomIn->isEnabled());
    shown->close();
    harness->Settle();
    EXPECT_EQ(bars->GetTrackedMenu(), nullptr);
}
