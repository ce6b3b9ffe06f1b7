#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <vector>

#include "StartedStudio.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/CObjectAnchorCtrl.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/TransformDockDialog.h"

namespace {

constexpr UINT kUndo = 57643;
// The site shows pixels: what an edit shows is within half of one.
constexpr double kShownWithin = 400;
using Panel = TransformDockDialog;

// The started program's new site with two boxes on its first page: A of
// 72000 by 36000, B of 36000 square, and the Transform tab in front.
class TransformPanel : public ::testing::Test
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
        m_a = AddBox(CRect(36000, 100000, 108000, 136000));
        m_b = AddBox(CRect(150000, 100000, 186000, 136000));
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        m_panel->resize(251, 114);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_panel->isVisible());
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Set(CString(u"Aspect Locked"), 1);
        Select({m_a});
    }
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    PolyCurveObject* AddBox(const CRect& box)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Polyline(
            {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}, true));
        auto* object = new PolyCurveObject;
        object->SetCurve(curves);
        m_layer->AddObject(object, true);
        return object;
    }
    // Artistic text "Heading" below the boxes, laid out.
    ArtTextObject* AddHeading()
    {
        auto* art = new ArtTextObject;
        art->FitToRect(CRect(36000, 200000, 108000, 236000), false);
        art->CreateStory(m_document->GetStoryRoot());
        art->ApplyDefaultAttributes(m_document->GetAttributesMgr(), CRect());
        art->GetArtStory()->SetText(CString(u"Heading"));
        m_layer->AddObject(art, true);
        art->Compose();
        return art;
    }
    void ClickAnchor(int area)
    {
        CObjectAnchorCtrl* anchor = m_panel->GetAnchor();
        QTest::mouseClick(anchor, Qt::LeftButton, {}, anchor->GetTurnedCentre(area).toPoint());
        QCoreApplication::processEvents();
        ASSERT_EQ(anchor->GetSelectedArea(), area);
    }
    void Select(const std::vector<DrawObject*>& objects)
    {
        Selection chosen(m_document);
        for (DrawObject* object : objects)
            chosen.AddObject(object);
        m_studio.View()->SelectObjects(chosen, true, false);
        QCoreApplication::processEvents();
    }
    double Shown(UINT id) const
    {
        double value = 0;
        m_panel->GetEdit(id)->GetValue(value);
        return value;
    }
    // Types the value, in document units, into the edit and commits it.
    void Type(UINT id, double value)
    {
        VUIUnitEdit* edit = m_panel->GetEdit(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, VUIUnitEdit::FormatValue(value, edit->GetDisplayUnit()));
        QTest::keyClick(edit, Qt::Key_Return);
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

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    DrawObject* m_a = nullptr;
    DrawObject* m_b = nullptr;
    Panel* m_panel = nullptr;
};

// One object: its anchor point and size, every edit it allows; several: the
// anchor point of their bounds, and only the position edits.
TEST_F(TransformPanel, TheSelectionDecidesWhatIsShownAndEnabled)
{
    EXPECT_EQ(m_panel->GetMode(), Panel::kOneWithPercentages);
    EXPECT_NEAR(Shown(Panel::IDC_X), 36000, kShownWithin);
    EXPECT_NEAR(Shown(Panel::IDC_Y), 100000, kShownWithin);
    EXPECT_NEAR(Shown(Panel::IDC_WIDTH), 72000, kShownWithin);
    EXPECT_NEAR(Shown(Panel::IDC_HEIGHT), 36000, kShownWithin);
    EXPECT_EQ(Shown(Panel::IDC_ROTATION), 0);
    for (UINT id : {Panel::IDC_X, Panel::IDC_Y, Panel::IDC_WIDTH, Panel::IDC_HEIGHT, Panel::IDC_ROTATION,
                    Panel::IDC_PERCENT_WIDTH})
        EXPECT_TRUE(m_panel->GetEdit(id)->isEnabled()) << id;
    EXPECT_TRUE(m_panel->GetEdit(Panel::IDC_PERCENT_WIDTH)->isVisible());
    EXPECT_FALSE(m_panel->GetEdit(Panel::IDC_SCALE_X)->isVisible()) << "shapes show percentages";

    ClickAnchor(CObjectAnchorCtrl::kBottomRight);
    Select({m_a, m_b});
    EXPECT_EQ(m_panel->GetMode(), Panel::kSeveral);
    EXPECT_NEAR(Shown(Panel::IDC_X), 186000, kShownWithin);
    EXPECT_NEAR(Shown(Panel::IDC_Y), 136000, kShownWithin);
    EXPECT_TRUE(m_panel->GetEdit(Panel::IDC_X)->isEnabled());
    EXPECT_TRUE(m_panel->GetEdit(Panel::IDC_Y)->isEnabled());
    for (UINT id : {Panel::IDC_WIDTH, Panel::IDC_HEIGHT, Panel::IDC_ROTATION, Panel::IDC_PERCENT_WIDTH})
        EXPECT_FALSE(m_panel->GetEdit(id)->isEnabled()) << id;
    EXPECT_FALSE(m_panel->GetAspectButton()->isEnabled());

    Selection none(m_document);
    m_panel->UpdateFromSelection(&none);
    EXPECT_EQ(m_panel->GetMode(), Panel::kNothing);
    EXPECT_FALSE(m_panel->GetEdit(Panel::IDC_X)->isEnabled());
}

// A typed position moves the anchor point there, one step; Undo takes it
// back.
TEST_F(TransformPanel, APositionMovesTheAnchorPointThere)
{
    ClickAnchor(CObjectAnchorCtrl::kCenter);
    Selection* selection = m_studio.View()->GetSelection();
    const LONG middle = selection->GetAnchorPoint(CObjectAnchorCtrl::kCenter).y;
    Type(Panel::IDC_X, 200000);
    EXPECT_NEAR(selection->GetAnchorPoint(CObjectAnchorCtrl::kCenter).x, 200000, kShownWithin);
    EXPECT_EQ(selection->GetAnchorPoint(CObjectAnchorCtrl::kCenter).y, middle) << "the other edit is left alone";
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Object Move")});
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_a->GetWorldBBox().left, 36000);
}

// With the lock, a width brings the height along in the box's ratio; the
// anchor point stays where it was.
TEST_F(TransformPanel, TheAspectLockKeepsTheRatio)
{
    ASSERT_TRUE(m_panel->GetAspectButton()->GetPressed());
    ClickAnchor(CObjectAnchorCtrl::kBottomRight);
    Type(Panel::IDC_WIDTH, 144000);
    const CRect box = m_a->GetWorldBBox();
    EXPECT_NEAR(box.Width(), 144000, 2);
    EXPECT_NEAR(box.Height(), 72000, 2);
    EXPECT_NEAR(box.right, 108000, 2);
    EXPECT_NEAR(box.bottom, 136000, 2);
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Object Resize")});

    // Unlocked, the height stays.
    QTest::mouseClick(m_panel->GetAspectButton(), Qt::LeftButton);
    EXPECT_FALSE(m_panel->IsAspectLocked());
    Type(Panel::IDC_WIDTH, 72000);
    EXPECT_NEAR(m_a->GetWorldBBox().Height(), 72000, 2);
    EXPECT_NEAR(m_a->GetWorldBBox().Width(), 72000, 2);
}

// Percentages scale the box; below 10 in either does nothing.
TEST_F(TransformPanel, APercentageBelowTenDoesNothing)
{
    QTest::mouseClick(m_panel->GetAspectButton(), Qt::LeftButton);
    ASSERT_FALSE(m_panel->GetAspectButton()->GetPressed());
    struct Case
    {
        UINT id;
        double percent;
        LONG width;
        LONG height;
    };
    const Case cases[] = {
        {Panel::IDC_PERCENT_WIDTH, 9, 72000, 36000},
        {Panel::IDC_PERCENT_HEIGHT, 5, 72000, 36000},
        {Panel::IDC_PERCENT_WIDTH, 50, 36000, 36000},
    };
    for (const Case& c : cases) {
        Type(c.id, c.percent);
        const CRect box = m_a->GetWorldBBox();
        EXPECT_NEAR(box.Width(), c.width, 2) << c.percent;
        EXPECT_NEAR(box.Height(), c.height, 2) << c.percent;
    }
    EXPECT_EQ(UndoSteps().size(), 1u);
    EXPECT_EQ(Shown(Panel::IDC_PERCENT_WIDTH), 100) << "the percentages start again at 100";
}

// A turned object shows its angle within -180..180 and the anchor control
// turns with it; on a mirrored object a typed angle still turns the way it
// reads.
TEST_F(TransformPanel, RotationFollowsTheObjectAndItsMirroring)
{
    Selection* selection = m_studio.View()->GetSelection();
    Kernel::CPtr<RotateCmd>(new RotateCmd(20000, 8, false))->Execute(selection, true);
    QCoreApplication::processEvents();
    m_panel->UpdateFromSelection(selection);
    EXPECT_EQ(Shown(Panel::IDC_ROTATION), -160);
    EXPECT_NEAR(m_panel->GetAnchor()->GetRotationAngle(), -160 * M_PI / 180, 1e-3);
    // The position is the anchor point after the turn.
    ClickAnchor(CObjectAnchorCtrl::kTopLeft);
    EXPECT_NEAR(Shown(Panel::IDC_X), selection->GetAnchorPoint(4).x, kShownWithin);

    m_document->GetCmdStack()->Clear();
    Type(Panel::IDC_ROTATION, 30);
    EXPECT_EQ(Shown(Panel::IDC_ROTATION), 30);
    EXPECT_EQ(UndoSteps(), std::vector<QString>{QStringLiteral("Object Rotate")});

    // Mirror B, then type 45: it shows 45 again.
    Select({m_b});
    Kernel::CPtr<TransformSelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::FlipHorizontal))
        ->Execute(m_studio.View()->GetSelection(), true);
    m_panel->UpdateFromSelection(m_studio.View()->GetSelection());
    Type(Panel::IDC_ROTATION, 45);
    m_panel->UpdateFromSelection(m_studio.View()->GetSelection());
    EXPECT_EQ(std::abs(Shown(Panel::IDC_ROTATION)), 45);
}

// Artistic text shows scales instead of percentages, and neither direction
// is scaled to more than ten times the other: a typed value is brought
// within it.
TEST_F(TransformPanel, TextIsKeptWithinTenTimesItsOtherScale)
{
    // The lock is the width and height's button, off while scales show: the
    // setting decides.
    GetAppAttributes()->Set(CString(u"Aspect Locked"), 0);
    struct Case
    {
        UINT id;
        double typed;
        double widthFactor;
        double heightFactor;
    };
    const Case cases[] = {
        {Panel::IDC_SCALE_Y, 5, 1, 0.1},
        {Panel::IDC_SCALE_Y, 40, 1, 0.4},
        {Panel::IDC_SCALE_X, 900, 9, 1},
        {Panel::IDC_SCALE_X, 1000, 10, 1},
    };
    for (const Case& c : cases) {
        ArtTextObject* art = AddHeading();
        const CRect before = art->GetWorldBBox();
        ASSERT_FALSE(before.IsRectEmpty()) << "the text is laid out";
        Select({art});
        m_panel->UpdateFromSelection(m_studio.View()->GetSelection());
        ASSERT_TRUE(m_panel->GetEdit(Panel::IDC_SCALE_X)->isVisible()) << "text offers its scales";
        ASSERT_FALSE(m_panel->GetAspectButton()->GetPressed());
        Type(c.id, c.typed);
        const CRect after = art->GetWorldBBox();
        EXPECT_NEAR(double(after.Width()) / before.Width(), c.widthFactor, 0.02) << c.typed;
        EXPECT_NEAR(double(after.Height()) / before.Height(), c.heightFactor, 0.02) << c.typed;
    }
}

// A stretch typed for text is what the tab shows after the selection is
// chosen again, and typing the shown value again changes nothing.
TEST_F(TransformPanel, TextShowsTheScaleTypedForItAfterARefresh)
{
    GetAppAttributes()->Set(CString(u"Aspect Locked"), 0);
    ArtTextObject* art = AddHeading();
    Select({art});
    Type(Panel::IDC_SCALE_X, 150);
    const CRect stretched = art->GetWorldBBox();
    Select({m_a});
    Select({art});
    m_panel->UpdateFromSelection(m_studio.View()->GetSelection());
    EXPECT_NEAR(Shown(Panel::IDC_SCALE_X), 150, 0.5);
    EXPECT_NEAR(Shown(Panel::IDC_SCALE_Y), 100, 0.5);
    Type(Panel::IDC_SCALE_X, 150);
    EXPECT_EQ(art->GetWorldBBox(), stretched);
    EXPECT_EQ(UndoSteps().size(), 1u) << "one resize, the second typing none";
}

} // namespace
