/*
 * Drives the effects panel of a started program through real mouse and key events, then checks the
 * outcome in the model and not just in the widgets. The fixture adds two boxes to the page,
 * empties the command stack, fetches the panel and selects the first box, so a test starts with
 * one plain object and no undo steps. A test then clicks or types into a control, Shadow() reads
 * the stored parameters back from the first box, and UndoSteps() shows how many commands that
 * took.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include <cmath>
#include <vector>

#include "StartedStudio.h"
#include "commands/objects/DropShadowParams.h"
#include "commands/objects/ReflectionParams.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIPopupAngleCtrl.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "ui/panels/CEffectPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"

namespace {

constexpr UINT kUndo = 57643;
using Panel = CEffectPropertiesDlg;

// The started program's new site with two boxes on its first page and the
// Effects tab in front of its group.
class EffectsPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Layer* layer = m_studio.View()->GetCurrentSpread()->GetNextLayer();
        // The first box starts at 36000 and is 60000 wide, so it ends at 96000 and does not
        // overlap the second one at 150000.
        for (const LONG left : {36000, 150000}) {
            V2DPolyCurve curves;
            curves.AddCurve(ShapeTest::Square(left, 100000, 60000));
            auto* box = new PolyCurveObject;
            box->SetCurve(curves);
            ShapeTest::SetSolidBrush(*box, 0x0000FF);
            layer->AddObject(box, true);
            m_boxes.push_back(box);
        }
        // The tests count undo steps from zero, so whatever the setup left on the stack has to go
        // before they begin.
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        QCoreApplication::processEvents();
        Select({m_boxes[0]});
    }
    // The members are destroyed after TearDown, so the answer No is already in place for a message
    // box raised while the program closes.
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    // The first object is selected with true and the rest with false, which adds them to the
    // selection instead of replacing it. The list must not be empty, as objects[0] is read first.
    // ReadSelection() is called directly so that the controls are up to date on return.
    void Select(const std::vector<DrawObject*>& objects)
    {
        DornelView* view = m_studio.View();
        view->SelectObject(objects[0], true);
        for (std::size_t i = 1; i < objects.size(); ++i)
            view->SelectObject(objects[i], false);
        QCoreApplication::processEvents();
        m_panel->ReadSelection();
    }
    // Types the text into the edit and leaves it with Return.
    void Type(VUIUnitEdit* edit, const QString& text)
    {
        edit->setFocus();
        // Without this the keys would be inserted into the text already shown, so "65" could end
        // up inside an older value.
        edit->selectAll();
        QTest::keyClicks(edit, text);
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
    // Reads the first box anew on each call, so a check sees what is stored in the object and not
    // what the controls display.
    DropShadowParams Shadow() const
    {
        DropShadowParams params;
        params.ReadFrom(static_cast<const DrawObject&>(*m_boxes[0]));
        return params;
    }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    std::vector<DrawObject*> m_boxes;
    Panel* m_panel = nullptr;
};

// Two objects: every control is disabled and none takes a value.
TEST_F(EffectsPanel, TwoObjectsDisableEveryControl)
{
    EXPECT_TRUE(m_panel->GetShadowBox()->isEnabled());
    Select(m_boxes);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_panel->GetShadowBox(), m_panel->GetFeatherBox(), m_panel->GetReflectionBox(),
             m_panel->GetAngleEdit(), m_panel->GetDistanceEdit(), m_panel->GetShadowOpacityEdit(),
             m_panel->GetFeatherBlurEdit(), m_panel->GetHeightEdit(), m_panel->GetDial()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(m_panel->GetShadowBox()->isChecked());
}

// Switching the shadow on is one step that Undo takes back; typing a value
// is another, and typing the same value again records nothing.
TEST_F(EffectsPanel, EachChangeIsOneStepAndARetypedValueNone)
{
    ASSERT_FALSE(Shadow().GetOn());
    EXPECT_EQ(m_boxes[0]->GetEffects(), nullptr) << "showing an object's effects gives it none";
    // Clicks near the left edge, where the check mark is. QTest's default is the widget's centre,
    // which may miss the label of a wide check box.
    QTest::mouseClick(m_panel->GetShadowBox(), Qt::LeftButton, {},
                      QPoint(4, m_panel->GetShadowBox()->height() / 2));
    EXPECT_TRUE(Shadow().GetOn());
    ASSERT_EQ(UndoSteps().size(), 1u);
    EXPECT_TRUE(m_panel->GetShadowOpacityEdit()->isEnabled());

    Type(m_panel->GetShadowOpacityEdit(), QStringLiteral("65"));
    // 0.65 * 255 is 165.75, so the stored byte is 165 (0.647) or 166 (0.651); both lie within 1 /
    // 255 of 0.65.
    EXPECT_NEAR(Shadow().GetOpacity(), 0.65, 1.0 / 255) << "kept as a byte";
    ASSERT_EQ(UndoSteps().size(), 2u);
    Type(m_panel->GetShadowOpacityEdit(), QStringLiteral("65"));
    Type(m_panel->GetDistanceEdit(), m_panel->GetDistanceEdit()->text());
    EXPECT_EQ(UndoSteps().size(), 2u) << "the same values again";

    m_studio.Run(kUndo);
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shadow().GetOn());
}

// A full turn is stored as no turn, typed or dragged on the dial.
TEST_F(EffectsPanel, AFullTurnIsStoredAsNone)
{
    QTest::mouseClick(m_panel->GetShadowBox(), Qt::LeftButton, {},
                      QPoint(4, m_panel->GetShadowBox()->height() / 2));
    // The edit takes degrees and the model keeps radians, while the dial counts degrees the other
    // way round: 90 becomes pi / 2 in the object and 360 - 90 = 270 on the dial.
    Type(m_panel->GetAngleEdit(), QStringLiteral("90"));
    EXPECT_NEAR(Shadow().GetAngle(), M_PI / 2, 1e-9);
    EXPECT_NEAR(m_panel->GetDial()->GetAngle(), 270, 1e-9) << "the dial points the same way";
    Type(m_panel->GetAngleEdit(), QStringLiteral("360"));
    EXPECT_EQ(Shadow().GetAngle(), 0.0);
    EXPECT_EQ(m_panel->GetAngleEdit()->text(), QStringLiteral("0"));

    // Moves away from the zero of the step before, so that a zero after the click can come from
    // the dial alone.
    Type(m_panel->GetAngleEdit(), QStringLiteral("45"));
    // Straight right of the centre is no turn of the dial.
    VUIPopupAngleCtrl* dial = m_panel->GetDial();
    const QPoint right(dial->width() - 1, dial->height() / 2);
    QTest::mousePress(dial, Qt::LeftButton, {}, right);
    QTest::mouseRelease(dial, Qt::LeftButton, {}, right);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shadow().GetAngle(), 0.0);
    EXPECT_EQ(m_panel->GetAngleEdit()->text(), QStringLiteral("0"));
}

// The flat colour button shows the shadow colour of the object selected,
// black for an object without a shadow.
TEST_F(EffectsPanel, TheColourButtonShowsTheShadowColour)
{
    DropShadowParams red;
    // Reading first fills in the box's present values, so just the switch and the colour change.
    // ApplyTo() writes to the object without going through the panel; Select() below makes the
    // panel read it.
    red.ReadFrom(static_cast<const DrawObject&>(*m_boxes[1]));
    red.SetOn(true);
    red.SetColour(VorelGDI::MakeColourWord(200, 10, 20));
    red.ApplyTo(*m_boxes[1]);
    VUIColourButton* button = m_panel->GetColourButton();
    EXPECT_TRUE(button->IsFlat());
    for (const auto& [box, colour] : {std::pair{0, VorelGDI::MakeColourWord(0, 0, 0)},
                                      std::pair{1, VorelGDI::MakeColourWord(200, 10, 20)}}) {
        Select({m_boxes[size_t(box)]});
        EXPECT_FALSE(button->IsColourNone()) << box;
        EXPECT_EQ(button->GetColour(), colour) << box;
        EXPECT_EQ(button->isEnabled(), box == 1) << "enabled with the shadow on";
    }
}

} // namespace
