/*
 * Drives the main frame's context toolbar while the 3-D tool edits a solid in a separate test
 * view. The fixture makes the solid from a square by command, gives it to the tool and routes the
 * frame's commands to that view. The tests then pick a page, refresh the bar through
 * UpdateContextToolbar and look widgets up by command id. Results are read from the solid's
 * parameters and the undo stack, which setup leaves empty.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "tools/ContextBarWidgets.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ThreeDCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/effect/ThreeDTool.h"

namespace {

// Lists the bar's actions in order, with 0 for a separator. An action with no commandId property
// also gives 0, since an invalid QVariant converts to that.
std::vector<UINT> Shown(const QToolBar& bar)
{
    std::vector<UINT> ids;
    for (const QAction* action : bar.actions())
        ids.push_back(action->isSeparator() ? 0 : action->property("commandId").toUInt());
    return ids;
}

// The 3-D tool's bar in the main frame, on a selected 3-D square.
class ThreeDToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        m_bar = m_app->GetMainFrame()->GetContextToolbar();
        ASSERT_NE(m_bar, nullptr);
        m_view = std::make_unique<ViewHarness>();
        Spread* spread = m_view->Document().GetSpreads().GetAt(0);
        auto* square = new QuickShape;
        square->SetShapeType(0);
        square->SetSize(CSize(120000, 120000));
        square->SetTransform(V2DLtGeneral(V2DLtTranslate(200000, 250000)));
        spread->GetNextLayer()->AppendChild(square);
        Selection selection(&m_view->Document(), square);
        V3dApplet::Parameters facing;
        // Starting from zero makes the 25 degrees typed in a later test a real change.
        facing.SetRotation(0, 0, 0);
        // The command is kept in a pointer of its own because GetMadeObject is called after the
        // transaction's scope has ended.
        Kernel::CPtr<ThreeDCmd> make(new ThreeDCmd(facing));
        {
            CmdTransaction transaction(&m_view->Document(), CString());
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(make), &selection);
        }
        m_solid = make->GetMadeObject(0);
        // The solid is selected under the select tool first, so it is already the selection when
        // the 3-D tool becomes current.
        m_view->UseTool(RUNTIME_CLASS(SelectTool));
        m_view->View().SelectObject(m_solid, true);
        m_tool = dynamic_cast<ThreeDTool*>(m_view->UseTool(RUNTIME_CLASS(ThreeDTool)));
        ASSERT_NE(m_tool, nullptr);
        // Drops the step that made the solid, so an UndoSize of 1 in a test counts that test's own
        // edit.
        m_view->Document().GetCmdStack()->Clear();
        // The frame's commands and the bar's notifications reach this view.
        m_routed = std::make_unique<RoutedToView>(*m_app, m_view->View());
        m_view->View().UpdateContextToolbar(m_tool, true);
    }
    void TearDown() override
    {
        // The routing was built on references to the app and the view, so it goes before either of
        // them.
        m_routed.reset();
        m_view.reset();
        m_app->ExitInstance();
    }
    // Looks the edit up anew on each call; null means the current page doesn't show it.
    QLineEdit* EditOf(UINT id) { return ContextBarWidget<QLineEdit>(*m_bar, id); }

    // Declared first, so it is destroyed last, after the app it made.
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    QToolBar* m_bar = nullptr;
    std::unique_ptr<ViewHarness> m_view;
    std::unique_ptr<RoutedToView> m_routed;
    // Not owned: the fixture never deletes the solid or the tool.
    ThreeDObject* m_solid = nullptr;
    ThreeDTool* m_tool = nullptr;
};

} // namespace

TEST_F(ThreeDToolbarTest, EachPageShowsItsControlsAfterTheCommonOnes)
{
    const std::vector<UINT> head = {34746, 0, 34737, 0, 34745, 0};
    // Row n is what page n adds after the head: page 0 gives 6 + 10 = 16 entries, page 2 gives 6 +
    // 6 = 12.
    const std::vector<std::vector<UINT>> pages = {
        {31308, 0, 34714, 0, 34711, 34710, 34713, 34712, 34717, 34716},
        {34723, 34720, 34724, 34728, 34722, 34721, 34726, 34725},
        {34718, 0, 34727, 34719, 34717, 34716},
        {34743, 34742, 34741, 34740, 34744, 34738, 34739},
        {34748, 34747, 34750, 34749, 34752, 34751, 34754, 34753},
        {34732, 34731, 34734, 34733, 34736, 34735, 34730, 34729},
    };
    for (int page = 0; page < int(pages.size()); ++page) {
        m_tool->ChooseListItem(34745, page);
        m_view->View().UpdateContextToolbar(m_tool, true);
        std::vector<UINT> expected = head;
        expected.insert(expected.end(), pages[std::size_t(page)].begin(), pages[std::size_t(page)].end());
        // Whole lists are compared, so a control left from the previous page or a misplaced
        // separator fails too.
        EXPECT_EQ(Shown(*m_bar), expected) << "page " << page;
    }
}

TEST_F(ThreeDToolbarTest, AValueTypedIntoTheBarTurnsTheSolid)
{
    m_tool->ChooseListItem(34745, ThreeDTool::PageView);
    m_view->View().UpdateContextToolbar(m_tool, true);
    QLineEdit* edit = EditOf(34749);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // With the old text selected, the typed digits replace it instead of joining it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("25"));
    QTest::keyClick(edit, Qt::Key_Return);
    m_view->Settle();
    EXPECT_NEAR(m_solid->GetParameters().GetRotationX(), 25, 1e-9);
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 1);
}

// The lists are chosen from as the user does, in their own windows: the page
// list turns the bar to that page, the profile list bevels the solid in one
// step (both were never heard from the bar).
TEST_F(ThreeDToolbarTest, AChoiceInTheBarsListsReachesTheTool)
{
    // A failed ASSERT in here leaves only the lambda; the test itself goes on.
    const auto choose = [this](UINT id, int row) {
        m_app->GetMainFrame()->OnIdleUpdateCmdUI();
        auto* box = ContextBarWidget<QComboBox>(*m_bar, id);
        ASSERT_NE(box, nullptr) << id;
        ASSERT_GT(box->count(), row) << id;
        box->setCurrentIndex(row);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is
        // sent by hand.
        emit box->activated(row);
        QCoreApplication::processEvents();
        m_view->Settle();
        m_view->View().UpdateContextToolbar(m_tool, true);
    };
    choose(34745, ThreeDTool::PageView);
    EXPECT_NE(EditOf(34749), nullptr) << "the view page's rotation edits";
    // This edit belongs to the first page, so null shows the old page's controls have gone.
    EXPECT_EQ(EditOf(34714), nullptr);

    choose(34745, ThreeDTool::PageBevel);
    m_app->GetMainFrame()->OnIdleUpdateCmdUI();
    const int kind = m_solid->GetParameters().GetBevelKind();
    auto* profiles = ContextBarWidget<QComboBox>(*m_bar, 31308);
    ASSERT_NE(profiles, nullptr);
    // Picks a row that differs from the current one: 0 gives 1, 3 gives 0. The same row would
    // leave the bevel kind unchanged.
    const int other = profiles->currentIndex() == 0 ? 1 : 0;
    choose(31308, other);
    EXPECT_NE(m_solid->GetParameters().GetBevelKind(), kind);
    // Two page choices and one profile choice leave a single step, so turning pages records
    // nothing.
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 1);
}
