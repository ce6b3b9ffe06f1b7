#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <set>
#include <vector>

#include "AppTestSupport.h"
#include "support/ToolClassNames.h"
#include "app/CMainFrame.h"
#include "app/ToolManager.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CalendarTableObject.h"
#include "tools/table/CalendarEditTool.h"
#include "platform/ui/commandbars/CActionCmdUI.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/view/ViewHarness.h"
#include "tools/MouseTool.h"

namespace {

// What the bar shows: command ids, 0 for a group break.
std::vector<UINT> Shown(const QToolBar& bar)
{
    std::vector<UINT> ids;
    for (const QAction* action : bar.actions())
        ids.push_back(action->isSeparator() ? 0 : action->property("commandId").toUInt());
    return ids;
}

// A tool whose bar is a list the test gives, and which hands the site a
// control of its own for one id.
class ListTool : public MouseTool
{
    DECLARE_DYNCREATE(ListTool)

public:
    void BuildContextToolbar() override
    {
        for (UINT id : s_ids)
            AddContextControl(id);
    }
    bool CreateContextControl(ContextControlCreate* record) override
    {
        if (record->id == kOwnControl) {
            record->control = s_own;
            return true;
        }
        return MouseTool::CreateContextControl(record);
    }
    void OnContextControlRemoved(const ContextControlRemoved& control) override
    {
        s_removed.push_back(control.id);
    }

    static constexpr UINT kOwnControl = 34999;
    static std::vector<UINT> s_ids;
    static std::vector<UINT> s_removed;
    static QAction* s_own;
};
IMPLEMENT_DYNCREATE(ListTool, MouseTool)
std::vector<UINT> ListTool::s_ids;
std::vector<UINT> ListTool::s_removed;
QAction* ListTool::s_own = nullptr;

class ContextToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        m_bar = m_app->GetMainFrame()->GetContextToolbar();
        ASSERT_NE(m_bar, nullptr);
        m_view = std::make_unique<ViewHarness>();
        m_own = std::make_unique<QAction>(QStringLiteral("own"));
        ListTool::s_own = m_own.get();
    }
    void TearDown() override
    {
        m_view.reset();
        m_app->ExitInstance();
        ListTool::s_own = nullptr;
    }
    void Build(Tool* tool) { m_view->View().UpdateContextToolbar(tool, true); }

    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    QToolBar* m_bar = nullptr;
    std::unique_ptr<ViewHarness> m_view;
    std::unique_ptr<QAction> m_own;
};

} // namespace

TEST_F(ContextToolbarTest, GroupBreaksFallBetweenControlsAndAPendingOneCarriesOver)
{
    auto* tool = static_cast<ListTool*>(m_view->UseTool(RUNTIME_CLASS(ListTool)));
    ListTool::s_ids = {0, 0, 34372, 35268, 0, 0, 34357, 0};
    Build(tool);
    EXPECT_EQ(Shown(*m_bar), (std::vector<UINT>{34372, 35268, 0, 34357}));
    EXPECT_TRUE(tool->IsSeparatorPending()) << "a trailing break waits for the next control";
    ListTool::s_removed.clear();
    ListTool::s_ids = {35254, 35265};
    Build(tool);
    EXPECT_EQ(ListTool::s_removed, (std::vector<UINT>{34357, 35268, 34372})) << "last to first";
    EXPECT_TRUE(tool->IsSeparatorPending() == false);
    EXPECT_EQ(Shown(*m_bar), (std::vector<UINT>{35254, 35265}));
    // Carried into the next control added to a bar that already holds one.
    ListTool::s_ids = {34354, 0};
    Build(tool);
    tool->AddContextControl(35265);
    EXPECT_EQ(Shown(*m_bar), (std::vector<UINT>{34354, 0, 35265}));
}

TEST_F(ContextToolbarTest, ASiteReplyWithItsOwnControlAddsThatControl)
{
    auto* tool = static_cast<ListTool*>(m_view->UseTool(RUNTIME_CLASS(ListTool)));
    ListTool::s_ids = {34372, ListTool::kOwnControl, 34380};
    Build(tool);
    ASSERT_EQ(m_bar->actions().size(), 3);
    EXPECT_EQ(m_bar->actions()[1], ListTool::s_own);
    EXPECT_EQ(ListTool::s_own->property("commandId").toUInt(), ListTool::kOwnControl);
    VUICommandBars* bars = m_app->GetMainFrame()->GetCommandBars();
    EXPECT_EQ(bars->GetActions().count(ListTool::kOwnControl), 0u) << "no button is made for it";
    // The canvas colour: a popup of the scheme and palette colours, each a
    // group of its own, then more colours; its frame clears user flag 4.
    QAction* canvas = m_bar->actions()[2];
    ASSERT_NE(canvas->menu(), nullptr);
    std::vector<UINT> popup;
    for (const QAction* action : canvas->menu()->actions())
        popup.push_back(action->isSeparator() ? 0 : CActionCmdUI::CommandIdOf(*action));
    EXPECT_EQ(popup, (std::vector<UINT>{0, 31303, 0, 31302, 9949}));
    EXPECT_EQ(canvas->property("userFlags").toUInt() & 4u, 0u);
    EXPECT_EQ(canvas->property("controlStyle").toInt(), 3);
    EXPECT_EQ(canvas->menu()->objectName(), QStringLiteral("34380"));
    // Clearing the bar leaves the own control alive with its maker.
    tool->ClearContextToolbar();
    EXPECT_TRUE(m_bar->actions().isEmpty());
    EXPECT_EQ(ListTool::s_own->text(), QStringLiteral("own"));
}

TEST_F(ContextToolbarTest, ThePlainMouseToolShowsTheSiteCommands)
{
    Tool* tool = m_view->UseTool(RUNTIME_CLASS(MouseTool));
    Build(tool);
    std::vector<UINT> expected{34372, 35268, 34357, 0, 34354, 0, 35265, 35254};
    Spread* spread = m_view->View().GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    ASSERT_FALSE(spread->IsMasterSpread());
    expected.push_back(0);
    expected.push_back(34358);
    EXPECT_EQ(Shown(*m_bar), expected);
}

// A plain button on the context bar looks as the control table says: the
// fill tool's Edit and Create Object Style show their icon and caption, a
// command the table has no record of only its icon, a caption-only record
// only its words.
TEST_F(ContextToolbarTest, PlainButtonsTakeTheStyleOfTheirRecord)
{
    auto* tool = static_cast<ListTool*>(m_view->UseTool(RUNTIME_CLASS(ListTool)));
    ListTool::s_ids = {34382, 0, 34381, 57600, 34714};
    Build(tool);
    struct Case
    {
        UINT id;
        Qt::ToolButtonStyle style;
    };
    const Case cases[] = {{34382, Qt::ToolButtonTextBesideIcon},
                          {34381, Qt::ToolButtonTextBesideIcon},
                          {57600, Qt::ToolButtonIconOnly},
                          {34714, Qt::ToolButtonTextOnly}};
    for (const Case& c : cases) {
        QAction* action = nullptr;
        for (QAction* shown : m_bar->actions())
            if (shown->property("commandId").toUInt() == c.id)
                action = shown;
        ASSERT_NE(action, nullptr) << c.id;
        auto* button = qobject_cast<QToolButton*>(m_bar->widgetForAction(action));
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(button->toolButtonStyle(), c.style) << c.id;
        if (c.style != Qt::ToolButtonTextOnly)
            EXPECT_GE(CommandIcons::PaintedPixels(action->icon().pixmap(QSize(16, 16)).toImage()), 8) << c.id;
    }
}

// Every tool's context bar, as the view shows it for that tool: each button
// carries its command's tip, an icon that paints unless it shows its caption
// only, and a caption unless it shows its icon only; none shows a number.
// Caption-only buttons (the 3-D tool's, which is not built) are left out,
// and so are the control records that no bar of a built tool names.
TEST_F(ContextToolbarTest, EveryToolsBarShowsTipsIconsAndCaptions)
{
    const std::set<UINT> waiting = {35150, 35151, 35296, 34805, 34334, 34333};
    int checked = 0;
    for (const char* name : kToolClassNames) {
        SCOPED_TRACE(name);
        const CRuntimeClass* toolClass = CRuntimeClass::FromName(name);
        ASSERT_NE(toolClass, nullptr);
        Tool* tool = m_view->View().GetToolManager().GetTool(toolClass);
        ASSERT_NE(tool, nullptr);
        Build(tool);
        for (QAction* action : m_bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(m_bar->widgetForAction(action));
            if (action->isSeparator() || !button || !action->isVisible())
                continue;
            const UINT id = action->property("commandId").toUInt() ? action->property("commandId").toUInt()
                                                                    : action->data().toUInt();
            if (waiting.count(id) || button->toolButtonStyle() == Qt::ToolButtonTextOnly)
                continue;
            SCOPED_TRACE(id);
            const QString tip = button->toolTip();
            bool number = false;
            tip.toUInt(&number);
            EXPECT_FALSE(tip.isEmpty());
            EXPECT_FALSE(number);
            EXPECT_EQ(tip, VUICommandBars::CommandTip(id));
            EXPECT_GE(CommandIcons::PaintedPixels(button->icon().pixmap(QSize(16, 16)).toImage()), 8)
                << "an icon that paints";
            if (button->toolButtonStyle() != Qt::ToolButtonIconOnly) {
                const QString caption = button->text();
                caption.toUInt(&number);
                EXPECT_FALSE(caption.isEmpty());
                EXPECT_FALSE(number) << caption.toStdString();
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100) << "the tools' bars hold buttons";
}

// Escape from a calendar's cells selects the calendar as a whole, and the
// bar turns from the cells' text controls to its month and year; a press
// back into a cell gives the cells' bar again.
TEST_F(ContextToolbarTest, ACalendarsBarFollowsEscapeFromItsCellsToTheWholeCalendar)
{
    auto* calendar = new CalendarTableObject;
    calendar->SetYear(2024);
    calendar->SetMonth(1);
    calendar->SetSize(calendar->GetDefaultSize());
    calendar->InitTable(&m_view->Document(), 7, 7, false);
    m_view->Document().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
    m_view->View().SelectObject(calendar, true);
    auto* tool = dynamic_cast<CalendarEditTool*>(m_view->UseTool(RUNTIME_CLASS(CalendarEditTool)));
    ASSERT_NE(tool, nullptr);
    const auto holds = [this](UINT id) {
        const std::vector<UINT> shown = Shown(*m_bar);
        return std::find(shown.begin(), shown.end(), id) != shown.end();
    };
    tool->SetObjectLevel(false, true);
    Build(tool);
    ASSERT_TRUE(holds(35095)) << "the cells' bar merges cells";
    ASSERT_FALSE(holds(CalendarEditTool::ID_YEAR));
    tool->Cancel();
    ASSERT_TRUE(tool->IsObjectLevel());
    EXPECT_TRUE(holds(CalendarEditTool::ID_MONTH));
    EXPECT_TRUE(holds(CalendarEditTool::ID_YEAR));
    EXPECT_FALSE(holds(35095));
    tool->SetObjectLevel(false, true);
    EXPECT_TRUE(holds(35095));
    EXPECT_FALSE(holds(CalendarEditTool::ID_YEAR));
}

// A flyout of the control table on a tool's bar drops down its popup's
// items, as on the fixed bars, in its record's style: Path Text its nine
// path presets, Preset Warps the mesh warps by its caption; a plain
// button stays one. The bar filled again makes them afresh.
TEST_F(ContextToolbarTest, FlyoutsOnAToolsBarDropDownTheirItems)
{
    auto* tool = static_cast<ListTool*>(m_view->UseTool(RUNTIME_CLASS(ListTool)));
    ListTool::s_ids = {34275, 34309, 34372};
    for (int fill = 0; fill < 2; ++fill) {
        SCOPED_TRACE(fill);
        Build(tool);
        m_bar->show();
        ASSERT_EQ(Shown(*m_bar), (std::vector<UINT>{34275, 34309, 34372}));
        const auto itemsOf = [&](UINT id, Qt::ToolButtonStyle style) {
            std::vector<UINT> items;
            for (QAction* action : m_bar->actions()) {
                if (action->property("commandId").toUInt() != id)
                    continue;
                auto* button = qobject_cast<QToolButton*>(m_bar->widgetForAction(action));
                EXPECT_NE(button, nullptr) << id;
                if (!button)
                    continue;
                EXPECT_EQ(button->toolButtonStyle(), style) << id;
                EXPECT_EQ(button->toolTip(), VUICommandBars::CommandTip(id)) << id;
                if (button->menu())
                    for (QAction* item : button->menu()->actions())
                        items.push_back(item->data().toUInt());
            }
            return items;
        };
        EXPECT_EQ(itemsOf(34275, Qt::ToolButtonIconOnly),
                  (std::vector<UINT>{38300, 38301, 38302, 38303, 38304, 38305, 38306, 38307, 38308}));
        const std::vector<UINT> warps = itemsOf(34309, Qt::ToolButtonTextOnly);
        ASSERT_EQ(warps.size(), 24u);
        EXPECT_EQ(warps.front(), 38273u);
        EXPECT_EQ(warps.back(), 38296u);
        EXPECT_TRUE(itemsOf(34372, Qt::ToolButtonTextBesideIcon).empty()) << "a plain button has no popup";
    }
}
