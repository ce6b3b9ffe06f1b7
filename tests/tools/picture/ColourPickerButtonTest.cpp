// The Colour tab's picker button in the started program: a press dragged
// out of the button over the page picks the colour under the pointer for
// the selection, and a click leaves the picker on as the view's tool.
#include <gtest/gtest.h>

#include <QTest>

#include "app/SplashWnd.h"
#include "app/tile/TileEngine.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/MessageClock.h"
#include "studio/StartedStudio.h"
#include "tools/picture/ColourPickerTool.h"
#include "ui/panels/CColourPropertiesDlg.h"
#include "ui/panels/ColourPickerButton.h"

namespace {

constexpr UINT kUndo = 57643;
constexpr DWORD kOrange = VorelGDI::MakeColourWord(255, 128, 0);
constexpr DWORD kRed = VorelGDI::MakeColourWord(200, 0, 0);
constexpr DWORD kBlue = VorelGDI::MakeColourWord(0, 0, 220);
constexpr LONG kTop = 100000;
constexpr LONG kSide = 30000;
constexpr LONG kOrangeLeft = 10000;
constexpr LONG kRedLeft = 50000;
constexpr LONG kBlueLeft = 90000;

// The started program's new site with an orange box, a red one and a blue
// one side by side on its first page, the orange one selected with the
// tool the view chose for it and the Colour tab in front of its group.
class ColourPickerButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageClock::Install(&m_clock);
        ASSERT_TRUE(m_studio.IsStarted());
        SplashWnd::SetEnabled(false);
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(m_spread, nullptr);
        m_orange = AddBox(kOrangeLeft, kOrange);
        m_red = AddBox(kRedLeft, kRed);
        m_blue = AddBox(kBlueLeft, kBlue);
        Stack().Clear();
        m_panel = m_studio.ShowPanel<CColourPropertiesDlg>(CColourPropertiesDlg::kCommandId);
        ASSERT_NE(m_panel, nullptr);
        ASSERT_TRUE(m_panel->isVisible());
        m_studio.View()->SelectObject(m_orange, true);
        QCoreApplication::processEvents();
        // The tool the view chose for the selection.
        m_before = m_studio.View()->GetCurrentTool();
        ASSERT_NE(m_before, nullptr);
    }
    void TearDown() override
    {
        m_env.m_boxes.Answer(IDNO);
        m_studio.Close();
        MessageClock::Install(nullptr);
    }

    PolyCurveObject* AddBox(LONG left, DWORD colour)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, kTop, kSide));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        ShapeTest::SetSolidBrush(*box, colour);
        m_spread->GetNextLayer()->AddObject(box, true);
        return box;
    }
    // The middle of the box whose left edge is given, as the picker button
    // sees it.
    QPoint OnButton(LONG left) const
    {
        CPoint middle(left + kSide / 2, kTop + kSide / 2);
        DornelView* view = m_studio.View();
        view->GetTileEngine()->GetSpreadTransform(m_spread).ApplyTo(static_cast<POINT&>(middle));
        const CPoint client = view->PaperToClient(middle);
        return Button()->mapFromGlobal(view->viewport()->mapToGlobal(QPoint(client.x, client.y)));
    }
    ColourPickerButton* Button() const { return m_panel->GetPickerButton(); }
    DWORD FillOf(const DrawObject& box) const
    {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(box.GetBrushFill());
        return solid ? solid->GetColour().GetTintedRGB() : DWORD(-1);
    }
    // The values the tab shows, as a colour word.
    DWORD Shown() const
    {
        return VorelGDI::MakeColourWord(BYTE(m_panel->GetValue(0)), BYTE(m_panel->GetValue(1)),
                                        BYTE(m_panel->GetValue(2)));
    }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }

    ScriptedClock m_clock;
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Spread* m_spread = nullptr;
    PolyCurveObject* m_orange = nullptr;
    PolyCurveObject* m_red = nullptr;
    PolyCurveObject* m_blue = nullptr;
    CColourPropertiesDlg* m_panel = nullptr;
    Tool* m_before = nullptr;
};

} // namespace

// Dragged out of the button over the red box and on to the blue one: the
// tab shows each colour as the pointer passes and records nothing; the
// release over the blue box fills the selected box blue as one step, and
// the view has its tool back.
TEST_F(ColourPickerButtonTest, ADragOutOfTheButtonPicksWhereItIsReleased)
{
    ASSERT_EQ(Shown(), kOrange);
    QTest::mousePress(Button(), Qt::LeftButton, {}, Button()->rect().center());
    QTest::mouseMove(Button(), Button()->rect().center() + QPoint(1, 0));
    EXPECT_FALSE(Button()->IsSampling()) << "inside the button nothing is picked yet";
    EXPECT_EQ(m_studio.View()->GetCurrentTool(), m_before);

    QTest::mouseMove(Button(), OnButton(kRedLeft));
    ASSERT_TRUE(Button()->IsSampling());
    auto* picker = dynamic_cast<ColourPickerTool*>(m_studio.View()->GetCurrentTool());
    ASSERT_NE(picker, nullptr) << "the picker is the view's tool while the drag picks";
    EXPECT_EQ(picker->GetReturnTool(), m_before);
    EXPECT_EQ(Shown(), kRed) << "the live colour under the pointer";
    QTest::mouseMove(Button(), OnButton(kBlueLeft));
    EXPECT_EQ(Shown(), kBlue);
    EXPECT_EQ(Stack().UndoSize(), 0) << "passing over colours applies none";
    EXPECT_EQ(FillOf(*m_orange), kOrange);

    QTest::mouseRelease(Button(), Qt::LeftButton, {}, OnButton(kBlueLeft));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Button()->IsSampling());
    EXPECT_FALSE(picker->GetPicker().IsRunning()) << "the pick is over";
    EXPECT_EQ(m_studio.View()->GetCurrentTool(), m_before);
    EXPECT_EQ(FillOf(*m_orange), kBlue);
    EXPECT_EQ(FillOf(*m_blue), kBlue);
    EXPECT_EQ(FillOf(*m_red), kRed);
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Object Fill"));

    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(FillOf(*m_orange), kOrange);
}

// A click makes the picker the view's tool, shown pressed, with the view's
// tool kept to return to; cancelled, the picker hands back to it.
TEST_F(ColourPickerButtonTest, AClickLeavesThePickerOnUntilAPick)
{
    QTest::mouseClick(Button(), Qt::LeftButton, {}, Button()->rect().center());
    QCoreApplication::processEvents();
    auto* picker = dynamic_cast<ColourPickerTool*>(m_studio.View()->GetCurrentTool());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetReturnTool(), m_before);
    EXPECT_FALSE(Button()->IsSampling()) << "a click starts no pick";
    m_studio.TabManager().OnIdle();
    EXPECT_TRUE(Button()->GetPressed());
    EXPECT_EQ(Stack().UndoSize(), 0);

    picker->Cancel();
    EXPECT_EQ(m_studio.View()->GetCurrentTool(), m_before);
    m_studio.TabManager().OnIdle();
    EXPECT_FALSE(Button()->GetPressed()) << "the button follows the view's tool";
}
