/*
 * Drives the shadow tool with simulated pointer moves, key presses and commands, then checks what
 * ends up on a square in the document. The fixture selects the square with one tool, switches to
 * the shadow tool and empties the undo stack, so a test counts just the steps it causes itself.
 * Input goes through the view harness; results come back from the square's shadow parameters, the
 * tool's handles and lock, the undo stack and whole document dumps. The parameters hold distance
 * and blur in pixels while handles are placed in units, 750 to the pixel, so the checks convert
 * between the two.
 */
#include <gtest/gtest.h>

#include <QAction>

#include <cmath>
#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/DropShadowParams.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/KeyState.h"
#include "settings/AppAttributesMgr.h"
#include "support/ColourSelectorScript.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/ShadowTool.h"

namespace {

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

constexpr double kPi = 3.14159265358979323846;

// The shadow tool on one selected square (120,000 units, without a shadow)
// on the harness's first page; snapping off.
class ShadowToolTest : public ::testing::Test
{
public:
    // The order matters: Paper() reads `spread`, so that is set first; the square joins the layer
    // before it is selected, and the selection is in place when the shadow tool takes over.
    // Clearing the stack comes after both tool changes so that no step from the set-up is left to
    // be counted.
    void SetUp() override
    {
        spread = harness.Document().GetSpreads().GetAt(0);
        Layer* layer = spread->GetNextLayer();
        square = new QuickShape;
        square->SetShapeType(0);
        square->SetSize(CSize(120000, 120000));
        // With half the size added, the centre lies at 200,000 + 60,000 = 260,000 and 250,000 +
        // 60,000 = 310,000, the point from which the drags that make a shadow start.
        square->SetTransform(V2DLtGeneral(V2DLtTranslate(200000, 250000)));
        square->SetLabel(u"square");
        const VorelGDI::CFillSolid fill(0x3080C0u);
        square->SetBrushFill(&fill);
        layer->AppendChild(square);
        // Snapping could pull the pointer off the exact points that the expected values are worked
        // out from.
        harness.View().SetSnapping(false);
        harness.View().SetZoom(1, 1);
        harness.View().ScrollTo(Paper(100000, 150000), true);
        harness.View().RedrawAll(true);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().SelectObject(square, true);
        harness.UseTool(RUNTIME_CLASS(ShadowTool));
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    // The modifiers are set through a free function and not through the fixture's harness, so they
    // are cleared here for the test that follows.
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    // Null as soon as a tool of another class is current, as after the remove command, so tests
    // ask again instead of keeping the pointer.
    ShadowTool* Tool() { return dynamic_cast<ShadowTool*>(harness.CurrentTool()); }
    // Turns a point of the spread into the view's paper coordinates. ApplyTo changes the local
    // point in place, and `spread` must already be set.
    CPoint Paper(int x, int y)
    {
        POINT point{x, y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // A point of the square's own coordinates on paper.
    CPoint FromObject(const V2DDblPoint& point)
    {
        // Handles are fractional points, pointer positions whole ones. Rounding comes after the
        // transform, so it costs at most half a unit on each axis.
        double x = point.x, y = point.y;
        harness.View().GetTileEngine()->GetObjectTransform(square, false).ApplyTo(x, y);
        return CPoint(LONG(std::lround(x)), LONG(std::lround(y)));
    }
    // Reads the square afresh at each call. The returned copy does not follow later edits, so a
    // check made after a change has to call this again.
    DropShadowParams Shadow()
    {
        DropShadowParams params;
        params.ReadFrom(*square);
        return params;
    }
    // Without `release` the button is still down at `to` when this returns, and the caller has to
    // end the drag itself, as the Escape test does.
    void Drag(const CPoint& from, const CPoint& to, bool release = true)
    {
        harness.PointerAt(from);
        harness.MoveTo(from);
        harness.Settle();
        harness.QueueMove(to);
        harness.Press(from);
        // The halfway stop gives the tool more than one move per drag, so a result that added up
        // moves wrongly would show at the end point.
        const CPoint half((from.x + to.x) / 2, (from.y + to.y) / 2);
        harness.MoveTo(half);
        harness.MoveTo(to);
        if (release) {
            harness.Release(to);
            harness.Settle();
        }
    }
    // A shadow made by dragging from the square's centre far to the lower
    // right, its handles well apart.
    void MakeShadow()
    {
        // 100,000 units each way make a line of about 141,400 units, or 189 pixels, which leaves
        // room to hit one handle and not its neighbour.
        Drag(Paper(260000, 310000), Paper(360000, 410000));
        harness.Document().GetCmdStack()->Clear();
    }
    // Owns the document that the two pointers below lead into; they are only good while it lives.
    ViewHarness harness{800, 800};
    Spread* spread = nullptr;
    QuickShape* square = nullptr;
};

} // namespace

TEST_F(ShadowToolTest, DraggingAwayFromTheHandlesMakesAStandardShadowThatFollowsThePointer)
{
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->GetLock(), ShadowTool::LockNone);
    // Both dumps cover the whole document, so undo and redo are held to more than the shadow's own
    // values.
    const std::string before = DumpDocument(harness.Document());
    const CPoint from = Paper(260000, 310000), to = Paper(300000, 340000);
    Drag(from, to);

    const DropShadowParams shadow = Shadow();
    EXPECT_TRUE(shadow.GetOn());
    EXPECT_EQ(Tool()->GetLock(), ShadowTool::LockCentre);
    // The position handle started where the object's default shadow has it
    // and moved as far as the pointer did.
    const CPoint moved = Tool()->GetDragPoint() - Tool()->GetDragStart();
    const V2DDblPoint anchor = Tool()->GetAnchor();
    // The default shadow is 8 pixels long, 8 * 750 = 6,000 units, at an angle of 3/4 pi. Less pi
    // that is -45 degrees, so the handle starts about 4,243 units to the positive side of the
    // anchor in x and as far to the negative side in y.
    const double startX = anchor.x + 8 * 750 * std::cos(3 * kPi / 4 - kPi);
    const double startY = anchor.y + 8 * 750 * std::sin(3 * kPi / 4 - kPi);
    EXPECT_NEAR(Tool()->GetPositionHandle().x, startX + moved.x, 1);
    EXPECT_NEAR(Tool()->GetPositionHandle().y, startY + moved.y, 1);
    const double dx = startX + moved.x - anchor.x, dy = startY + moved.y - anchor.y;
    EXPECT_NEAR(shadow.GetDistance() * 750, std::hypot(dx, dy), 1);
    // The stored angle looks from the position back to the anchor, hence the added pi: the default
    // offset has an atan2 of -pi/4 and gives 3/4 pi, or 135 degrees.
    EXPECT_NEAR(shadow.GetAngle(), std::atan2(dy, dx) + kPi, 1e-6);
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Edit Shadow"});

    const std::string after = DumpDocument(harness.Document());
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
    ASSERT_TRUE(harness.Document().GetCmdStack()->Redo());
    EXPECT_PRED_FORMAT2(SameDump, after, DumpDocument(harness.Document()));
}

TEST_F(ShadowToolTest, TheOpacityAndBlurHandlesStopAtTheirLimits)
{
    MakeShadow();
    // A blur handle clear of the position handle's square.
    Tool()->EditParameter(35010, 20 * 750);
    // Drops the step of the blur edit, so that the count at the end covers the drags alone.
    harness.Document().GetCmdStack()->Clear();
    struct Row
    {
        const char* name;
        int handle;
        // Where the pointer goes, from the handle's place: along the line
        // anchor -> position (in lengths of it) and across it (in units).
        double along;
        double across;
        double opacity; // -1: not checked
        double blur;    // -1: not checked
    };
    // The rows build on one another and must keep their order: the second needs the opacity handle
    // where the first left it, and the last brings the blur down from the limit reached in the
    // third.
    const Row rows[] = {
        {"opacity beyond the position is 1", ShadowTool::HandleOpacity, 3.0, 0, 1.0, -1},
        // From nine tenths of the way (opacity 1) back onto the anchor.
        {"opacity onto the anchor is 0", ShadowTool::HandleOpacity, -0.9, 0, 0.0, -1},
        {"blur far away stops at 200", ShadowTool::HandleBlur, 0, 400000, -1, 200.0},
        {"blur across the line is 0", ShadowTool::HandleBlur, 0, -400000, -1, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const V2DDblPoint anchor = Tool()->GetAnchor(), position = Tool()->GetPositionHandle();
        const double dx = position.x - anchor.x, dy = position.y - anchor.y;
        const double length = std::hypot(dx, dy);
        const V2DDblPoint start =
            row.handle == ShadowTool::HandleOpacity ? Tool()->GetOpacityHandle() : Tool()->GetBlurHandle();
        // If another handle lay over this one, the drag would change the wrong value, so the row
        // stops here.
        ASSERT_EQ(Tool()->HitTestHandles(FromObject(start)), row.handle);
        // (-dy, dx) / length is the unit vector at right angles to the line. With dx 300, dy 400
        // and 100 units across, the end moves by (-80, 60).
        const V2DDblPoint end{start.x + dx * row.along - dy / length * row.across,
                              start.y + dy * row.along + dx / length * row.across};
        Drag(FromObject(start), FromObject(end));
        // The effect keeps opacity in 255ths.
        if (row.opacity >= 0)
            EXPECT_NEAR(Shadow().GetOpacity(), row.opacity, 1.0 / 255);
        if (row.blur >= 0)
            EXPECT_NEAR(Shadow().GetBlur(), row.blur, 1e-9);
    }
    // Each drag is a step of its own, even two in a row on the same handle.
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 4u);
}

TEST_F(ShadowToolTest, EditsOfOneBoxMakeOneStepAndOfAnotherBoxANewOne)
{
    MakeShadow();
    // This box works in units: writing back the value just read must give the same blur, which the
    // shadow holds divided by 750.
    const double blur = Tool()->GetParameterValue(35010);
    Tool()->EditParameter(35010, blur);
    EXPECT_DOUBLE_EQ(Shadow().GetBlur(), blur / 750);
    harness.Document().GetCmdStack()->Clear();

    // This box takes percent, so the last edit, 50, is an opacity of 0.5.
    Tool()->EditParameter(35019, 30);
    Tool()->EditParameter(35019, 40);
    Tool()->EditParameter(35019, 50);
    EXPECT_NEAR(Shadow().GetOpacity(), 0.5, 1.0 / 255);
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
    Tool()->EditParameter(35010, 7500);
    EXPECT_DOUBLE_EQ(Shadow().GetBlur(), 10);
    EXPECT_EQ(UndoSteps(harness.Document()), (std::vector<std::u16string>{u"Edit Shadow", u"Edit Shadow"}));
    // Takes back the blur alone; the opacity must stay at the last of its three edits.
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    EXPECT_DOUBLE_EQ(Shadow().GetBlur(), blur / 750);
    EXPECT_NEAR(Shadow().GetOpacity(), 0.5, 1.0 / 255);
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    // The three edits go in one undo. Their starting value is not written here, only that it lies
    // clearly away from 0.5.
    EXPECT_GT(std::abs(Shadow().GetOpacity() - 0.5), 0.01);
}

TEST_F(ShadowToolTest, LockToTheRightMirrorsTheShadowAndShowsTheYShearBox)
{
    MakeShadow();
    Tool()->ChangeLock(ShadowTool::LockRight);
    const DropShadowParams shadow = Shadow();
    EXPECT_EQ(shadow.GetLock(), ShadowTool::LockRight);
    EXPECT_DOUBLE_EQ(shadow.GetScaleX(), -1);
    EXPECT_DOUBLE_EQ(shadow.GetShearY(), -0.6);
    EXPECT_DOUBLE_EQ(shadow.GetAngle(), kPi);
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
    // The anchor is the middle of the right edge; the position mirrors the
    // width to the left and the shear raises it.
    const CRect box(square->GetBBox(true));
    EXPECT_DOUBLE_EQ(Tool()->GetAnchor().x, box.right);
    EXPECT_DOUBLE_EQ(Tool()->GetPositionHandle().x, box.right - box.Width());
    // For a box 120,000 units wide the shear gives a difference of -72,000.
    EXPECT_DOUBLE_EQ(Tool()->GetPositionHandle().y - Tool()->GetAnchor().y, -0.6 * box.Width());
    // A press on the position handle now offers skewing.
    EXPECT_EQ(Tool()->HitTestHandles(FromObject(Tool()->GetPositionHandle())), ShadowTool::HandlePosition);
}

TEST_F(ShadowToolTest, RemoveTakesTheShadowAwayAndIsDisabledWithoutOne)
{
    // Asks as a menu or toolbar would: a new CCmdUI is sent through the update message, and the
    // tool's handler decides its state.
    const auto enabled = [this] {
        CCmdUI ui(35021);
        Tool()->OnCmdMsg(35021, CN_UPDATE_COMMAND_UI, &ui);
        return ui.IsEnabled();
    };
    EXPECT_FALSE(enabled());
    MakeShadow();
    EXPECT_TRUE(enabled());
    // Removing also ends the shadow tool, so Tool() is not used after this line; the square and
    // the harness answer the remaining checks.
    Tool()->OnCmdMsg(35021, CN_COMMAND);
    EXPECT_FALSE(Shadow().GetOn());
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
    EXPECT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(SelectTool));
}

TEST_F(ShadowToolTest, EscapeDuringADragLeavesTheShadowAsItWasAndRecordsNothing)
{
    const std::string before = DumpDocument(harness.Document());
    Drag(Paper(260000, 310000), Paper(300000, 340000), false);
    ASSERT_TRUE(Tool()->IsDragging());
    harness.Key(Qt::Key_Escape);
    // The button comes up after Escape has ended the drag, and this late release must not bring
    // the shadow back.
    harness.Release(Paper(300000, 340000));
    harness.Settle();
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(harness.Document()));
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());
    // A cancelled drag must not survive as a step that could be redone either.
    EXPECT_FALSE(harness.Document().GetCmdStack()->CanRedo());
    EXPECT_EQ(Tool()->GetLock(), ShadowTool::LockNone);
}

TEST_F(ShadowToolTest, TheStatusAndCursorFollowTheHandleUnderThePointer)
{
    CString text;
    Tool()->GetStatusText(text);
    // Just the end of the text is compared, so whatever the status line puts before the hint does
    // not matter here.
    EXPECT_TRUE(QString::fromStdU16String(text.GetString())
                    .endsWith(QStringLiteral("|Drag| to create a standard shadow, or change lock type for a skewed shadow.")));
    MakeShadow();
    harness.MoveTo(FromObject(Tool()->GetOpacityHandle()));
    EXPECT_EQ(Tool()->GetHoveredHandle(), ShadowTool::HandleOpacity);
    Tool()->GetStatusText(text);
    EXPECT_TRUE(QString::fromStdU16String(text.GetString()).endsWith(QStringLiteral("|Drag| to adjust opacity.")));
    harness.MoveTo(FromObject(Tool()->GetPositionHandle()));
    Tool()->GetStatusText(text);
    EXPECT_TRUE(QString::fromStdU16String(text.GetString())
                    .endsWith(QStringLiteral("|Drag| to adjust shadow position. Drag colors here to change color.")));
}

TEST_F(ShadowToolTest, TheColourChooserColoursTheShadowAsAStepOfItsOwn)
{
    MakeShadow();
    {
        ScriptedDialogs dialogs;
        AnswerSelectorWith(dialogs, DWORD(200 | 40 << 8 | 10 << 16));
        Tool()->OnCmdMsg(35014, CN_COMMAND);
        // Nothing left over proves that the command did open the chooser and used the scripted
        // answer.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_EQ(Shadow().GetColour(), DWORD(200 | 40 << 8 | 10 << 16));
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Edit Shadow"});
    {
        // Cancelled: nothing changes.
        ScriptedDialogs dialogs;
        // The block gives this script its own lifetime, after the first one has been destroyed.
        dialogs.AnswerCancel();
        Tool()->OnCmdMsg(35014, CN_COMMAND);
    }
    EXPECT_EQ(UndoSteps(harness.Document()).size(), 1u);
}
