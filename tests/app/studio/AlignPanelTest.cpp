#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "StartedStudio.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/panels/CAlignPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"

namespace {

constexpr UINT kUndo = 57643;
using Panel = CAlignPropertiesDlg;

// The started program's new site with three squares of 36000 on its first
// page, at different places, and the Align tab in front of its group.
class AlignPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Spread* spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        m_layer = spread->GetNextLayer();
        m_boxes = {AddBox(36000, 100000), AddBox(100000, 150000), AddBox(200000, 120000)};
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_panel->isVisible());
        Panel::SetRememberedChoice(Panel::kPage);
        Select({0});
    }
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    PolyCurveObject* AddBox(LONG left, LONG top)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, top, 36000));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        m_layer->AddObject(box, true);
        return box;
    }
    void Select(const std::vector<int>& boxes)
    {
        Selection chosen(m_document);
        for (int box : boxes)
            chosen.AddObject(m_boxes[std::size_t(box)]);
        m_studio.View()->SelectObjects(chosen, true, false);
        QCoreApplication::processEvents();
    }
    void Click(UINT id)
    {
        QTest::mouseClick(m_panel->GetButton(id), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    std::vector<QString> UndoSteps() const
    {
        std::vector<QString> steps;
        VCCmdStack& stack = *m_document->GetCmdStack();
        for (int i = 0; i < stack.UndoSize(); ++i)
            steps.push_back(stack.GetUndoDescription(i, 100).ToQString());
        return steps;
    }
    CRect Box(int box) { return m_boxes[std::size_t(box)]->GetWorldBBox(); }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    std::vector<DrawObject*> m_boxes;
    Panel* m_panel = nullptr;
};

// Several objects switch "Relative to" to Selection; one restores the
// choice made for single objects; a choice made for several is not kept.
TEST_F(AlignPanel, RelativeToFollowsTheNumberOfObjects)
{
    QComboBox* combo = m_panel->GetRelativeTo();
    EXPECT_EQ(combo->currentIndex(), Panel::kPage);
    EXPECT_FALSE(m_panel->GetButton(Panel::IDC_SPACE_ACROSS)->isEnabled()) << "one object is not spaced";
    EXPECT_FALSE(m_panel->GetSpaced()->isEnabled());
    EXPECT_TRUE(m_panel->GetButton(Panel::IDC_LEFT)->isEnabled());
    Select({0, 1});
    EXPECT_EQ(combo->currentIndex(), Panel::kSelection);
    EXPECT_TRUE(m_panel->GetButton(Panel::IDC_SPACE_ACROSS)->isEnabled());
    EXPECT_TRUE(m_panel->GetSpaced()->isEnabled());
    EXPECT_FALSE(m_panel->GetSpacing()->isEnabled()) << "until Spaced is checked";
    // A choice while several are selected is theirs alone.
    combo->setCurrentIndex(Panel::kMargins);
    emit combo->activated(Panel::kMargins);
    Select({2});
    EXPECT_EQ(combo->currentIndex(), Panel::kPage);
    // One object's own choice is remembered.
    combo->setCurrentIndex(Panel::kMargins);
    emit combo->activated(Panel::kMargins);
    Select({0, 2});
    EXPECT_EQ(combo->currentIndex(), Panel::kSelection);
    Select({1});
    EXPECT_EQ(combo->currentIndex(), Panel::kMargins);
    m_panel->OnViewDeactivate(m_studio.View());
    EXPECT_FALSE(m_panel->GetButton(Panel::IDC_LEFT)->isEnabled());
}

// Each press is one step: Left lines the selection up on its leftmost edge,
// and Undo puts them back.
TEST_F(AlignPanel, APressAlignsAsOneStep)
{
    Select({0, 1, 2});
    const CRect before1 = Box(1);
    ASSERT_EQ(m_studio.View()->GetSelection()->GetCount(), 3);
    ASSERT_EQ(m_panel->GetRelativeTo()->currentIndex(), Panel::kSelection);
    Click(Panel::IDC_LEFT);
    EXPECT_EQ(Box(1).left, Box(0).left);
    EXPECT_EQ(Box(2).left, Box(0).left);
    EXPECT_EQ(Box(1).top, before1.top) << "only the horizontal mode";
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Align Objects")});
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(Box(1), before1);
}

// "Spaced" unchecked spreads the objects evenly; checked, they take the
// typed gap edge to edge.
TEST_F(AlignPanel, SpacedUsesTheTypedGap)
{
    Select({0, 1, 2});
    QTest::mouseClick(m_panel->GetSpaced(), Qt::LeftButton);
    ASSERT_TRUE(m_panel->GetSpaced()->isChecked());
    EXPECT_TRUE(m_panel->GetSpacing()->isEnabled());
    // Typed in the document's unit; the button commits the text.
    VUIUnitSpinningEdit* spacing = m_panel->GetSpacing();
    spacing->selectAll();
    QTest::keyClicks(spacing, QStringLiteral("12"));
    Click(Panel::IDC_SPACE_ACROSS);
    double gap = 0;
    ASSERT_TRUE(spacing->GetValue(gap));
    ASSERT_GT(gap, 1000);
    EXPECT_EQ(Box(1).left - Box(0).right, std::lround(gap));
    EXPECT_EQ(Box(2).left - Box(1).right, std::lround(gap));

    m_studio.Run(kUndo);
    QTest::mouseClick(m_panel->GetSpaced(), Qt::LeftButton);
    ASSERT_FALSE(m_panel->GetSpaced()->isChecked());
    Click(Panel::IDC_SPACE_DOWN);
    // Evenly between the outermost: the same gap twice (the boxes are the
    // same size, so their tops are evenly apart).
    std::vector<LONG> tops = {Box(0).top, Box(1).top, Box(2).top};
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops[1] - tops[0], tops[2] - tops[1]);
    EXPECT_EQ(tops[2] - tops[0], 50000) << "the outermost stay";
    EXPECT_EQ(UndoSteps().size(), 1u);
}

} // namespace
