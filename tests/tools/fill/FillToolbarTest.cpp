// The fill and transparency tools' bars in the main frame, used as the user
// uses them: the kind list and the level edits reach the tool.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"
#include "tools/ContextBarWidgets.h"
#include "tools/SelectTool.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillEditTool.h"
#include "tools/fill/TransEditTool.h"

namespace {

// Separators come out as 0, so a comparison checks the grouping as well as the order. An action
// without a commandId property also reads as 0, because an empty QVariant converts to 0.
std::vector<UINT> Shown(const QToolBar& bar)
{
    std::vector<UINT> ids;
    for (const QAction* action : bar.actions())
        ids.push_back(action->isSeparator() ? 0 : action->property("commandId").toUInt());
    return ids;
}

// A box with a linear red-to-white fill and a linear transparency from
// opaque to clear, selected, with the frame's bar routed to its view.
class FillToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application has to be initialised before it is asked for its frame, and the frame's
        // bar must exist before a view is routed to it. The ASSERTs end the setup at the first
        // step that fails.
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        m_bar = m_app->GetMainFrame()->GetContextToolbar();
        ASSERT_NE(m_bar, nullptr);
        m_view = std::make_unique<ViewHarness>();
        Spread* spread = m_view->Document().GetSpreads().GetAt(0);
        m_box = new QuickShape;
        m_box->SetShapeType(0);
        m_box->SetSize(CSize(240000, 120000));
        m_box->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
        // Stops are placed from 0 at the start to 10000 at the end. The colour's low byte is red,
        // so 0x0000FF is pure red and not blue.
        VorelGDI::ColourIntPairs colours;
        colours.Add(0, VorelGDI::CRGBColour(0x0000FF));
        colours.Add(10000, VorelGDI::CRGBColour(0xFFFFFF));
        VorelGDI::CFillLinear fill(colours);
        // The control points are in the box's own coordinates: x runs over the full width of
        // 240000, and y stays at 60000, half of the height of 120000. The transparency below uses
        // the same line.
        fill.SetControlPoints(CPoint(0, 60000), CPoint(240000, 60000));
        m_box->SetBrushFill(&fill);
        VorelGDI::ColourIntPairs levels;
        // Level 0 is opaque and 255 is clear, so the start edit of the transparency bar has 0 per
        // cent to show.
        levels.Add(0, VorelGDI::CMonoColour(0));
        levels.Add(10000, VorelGDI::CMonoColour(255));
        VorelGDI::CTransparencyLinear clearing(levels);
        clearing.SetControlPoints(CPoint(0, 60000), CPoint(240000, 60000));
        m_box->SetBrushTransparency(&clearing);
        spread->GetNextLayer()->AppendChild(m_box);
        m_view->UseTool(RUNTIME_CLASS(SelectTool));
        m_view->View().SelectObject(m_box, true);
        // Cleared after the box is in place, so that UndoSize counts only the steps a test makes
        // itself.
        m_view->Document().GetCmdStack()->Clear();
        m_routed = std::make_unique<RoutedToView>(*m_app, m_view->View());
    }
    void TearDown() override
    {
        // Taken down in reverse order: the routing was given both the application and the view, so
        // it goes first, and the application exits once the view is gone.
        m_routed.reset();
        m_view.reset();
        m_app->ExitInstance();
    }
    // Gives null when the tool made current is not a fill or transparency tool; the bar is then
    // not updated for it, so callers assert the result before going on. The idle update at the end
    // brings the bar's widgets up to date.
    BaseFillTransEditTool* Use(const CRuntimeClass* tool)
    {
        auto* used = dynamic_cast<BaseFillTransEditTool*>(m_view->UseTool(tool));
        if (used)
            m_view->View().UpdateContextToolbar(used, true);
        m_app->GetMainFrame()->OnIdleUpdateCmdUI();
        return used;
    }
    // Lets pending events and the view finish first, so that the bar is updated from the fill as
    // it stands after the edit and not from the one before.
    void Refresh(BaseFillTransEditTool* tool)
    {
        QCoreApplication::processEvents();
        m_view->Settle();
        m_view->View().UpdateContextToolbar(tool, true);
        m_app->GetMainFrame()->OnIdleUpdateCmdUI();
    }
    // Stores the whole first spread as bytes, so that two states of it can be compared exactly,
    // beyond the kind of fill alone.
    QByteArray Bytes()
    {
        Spread* spread = m_view->Document().GetSpreads().GetAt(0);
        return StoredBytes([spread](CArchive& ar) { spread->Serialize(ar); });
    }

    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    QToolBar* m_bar = nullptr;
    std::unique_ptr<ViewHarness> m_view;
    std::unique_ptr<RoutedToView> m_routed;
    // Made with new and handed to the layer in SetUp, so no test deletes it; it is usable only
    // while m_view lives.
    QuickShape* m_box = nullptr;
};

} // namespace

// The list names every kind with the fill's own chosen; choosing Ellipse
// from it makes the fill elliptical as one step that Undo takes back.
TEST_F(FillToolbarTest, TheKindListShowsTheFillsKindAndAChoiceChangesIt)
{
    BaseFillTransEditTool* tool = Use(RUNTIME_CLASS(FillEditTool));
    ASSERT_NE(tool, nullptr);
    auto* kinds = ContextBarWidget<QComboBox>(*m_bar, 34387);
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->count(), tool->GetFillTypeCount());
    EXPECT_EQ(kinds->itemText(1), QStringLiteral("Linear"));
    EXPECT_EQ(kinds->currentIndex(), 1);
    const QByteArray before = Bytes();
    // QComboBox sends activated only for a choice made by the user. Setting the index from code
    // does not send it, so the signal is emitted by hand with the same index.
    kinds->setCurrentIndex(2);
    emit kinds->activated(2);
    Refresh(tool);
    EXPECT_NE(dynamic_cast<const VorelGDI::CFillEllipse*>(m_box->GetBrushFill()), nullptr);
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 1);
    // Looked up again because Refresh has updated the bar, and the list found earlier may no
    // longer be the one in it.
    kinds = ContextBarWidget<QComboBox>(*m_bar, 34387);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->currentIndex(), 2) << "the list shows the new kind";
    ASSERT_TRUE(m_view->Document().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == before);
}

// The start edit shows the start's level in per cent; 50 typed into it
// sets the level 128 as one step, and the edit shows 50 again.
TEST_F(FillToolbarTest, ALevelTypedIntoTheTransparencyBarSetsItsStop)
{
    BaseFillTransEditTool* tool = Use(RUNTIME_CLASS(TransEditTool));
    ASSERT_NE(tool, nullptr);
    auto* kinds = ContextBarWidget<QComboBox>(*m_bar, 35292);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->currentIndex(), 2) << "None, Flat, then Linear";
    QLineEdit* start = ContextBarWidget<QLineEdit>(*m_bar, 35286);
    ASSERT_NE(start, nullptr);
    // Only the beginning is compared, so a unit after the number does not matter.
    EXPECT_TRUE(start->text().startsWith(u'0')) << start->text().toStdString();
    start->setFocus();
    // With everything selected, the typed digits replace the old text instead of being added to
    // it; Return then commits the value.
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("50"));
    QTest::keyClick(start, Qt::Key_Return);
    Refresh(tool);
    const auto* gradient = dynamic_cast<const VorelGDI::CFillGradient*>(m_box->GetBrushTransparency());
    ASSERT_NE(gradient, nullptr);
    // Entry 0 is the start stop. The colour is reached through its base type, and only a
    // CMonoColour has the level to compare.
    const auto* level =
        dynamic_cast<const VorelGDI::CMonoColour*>(&gradient->GetColourIntPairs().GetColour(0));
    ASSERT_NE(level, nullptr);
    // 50 per cent of 255 is 127.5, which is stored as 128.
    EXPECT_EQ(level->GetLevel(), 128);
    EXPECT_EQ(m_view->Document().GetCmdStack()->UndoSize(), 1);
    // Read back, 128 of 255 is 50.2 per cent, which must show as the 50 that was typed.
    EXPECT_EQ(tool->GetLevelForCommand(35286), 50);
}

// A creating drag on a solid box makes a two-stop fill: the bar, built for
// the solid fill, is built again with the start and end colours.
TEST_F(FillToolbarTest, ACreatingDragGivesTheBarOfTheTwoStopsItMade)
{
    const VorelGDI::CFillSolid red(0x0000FFu);
    // Replaced before the tool is taken up, so that Use shows the bar for a solid fill.
    m_box->SetBrushFill(&red);
    BaseFillTransEditTool* tool = Use(RUNTIME_CLASS(FillEditTool));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(Shown(*m_bar), (std::vector<UINT>{34382, 0, 34387, 0, 34385, 0, 34381}));
    // Turns a point in the box's own coordinates into one that the drag can use. ApplyTo changes
    // px and py in place, and the results are rounded to whole units.
    const auto onPaper = [this](int x, int y) {
        double px = x, py = y;
        m_view->View().GetTileEngine()->GetObjectTransform(m_box, false).ApplyTo(px, py);
        return CPoint(LONG(std::lround(px)), LONG(std::lround(py)));
    };
    m_view->Drag(onPaper(30000, 60000), onPaper(200000, 60000));
    // Refresh is deliberately not called here: it would update the bar itself, and the test could
    // no longer tell whether the drag had caused the new bar.
    m_view->Settle();
    m_app->GetMainFrame()->OnIdleUpdateCmdUI();
    ASSERT_NE(dynamic_cast<const VorelGDI::CFillLinear*>(m_box->GetBrushFill()), nullptr);
    // The single entry 34385 of the solid bar has given way to 34384 and 34386, and 34390 has
    // joined in a group of its own.
    EXPECT_EQ(Shown(*m_bar), (std::vector<UINT>{34382, 0, 34387, 0, 34384, 34386, 0, 34390, 0, 34381}));
}
