/*
 * Fixture for tests of ThreeDTool: it builds a square, wraps it in a 3-D object through ThreeDCmd,
 * selects that and makes the tool current. Its helpers turn spread positions into view positions,
 * send pointer input, read the object's parameters and store the spread as bytes for comparing.
 * BallCentre, BallRadius and HoverState use the current tool directly, so they need ThreeDTool to
 * be current. Modifier keys are scripted for the length of a test and given back in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "../SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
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
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/effect/ThreeDTool.h"

// The 3-D tool on a square made 3-D (turned to face the viewer, so that
// trackball turns read back as they were dragged) on the harness's first
// page, at 100 %; snapping off, the history empty.
class ThreeDToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        SetScriptedModifiers(Qt::NoModifier);
        // MakeSquare and Paper both read spread, so it has to be set before them.
        spread = harness.Document().GetSpreads().GetAt(0);
        square = MakeSquare(u"square", 200000);
        harness.View().SetSnapping(false);
        harness.View().SetZoom(1, 1);
        harness.View().ScrollTo(Paper(100000, 150000), true);
        solid = MakeThreeD(square, FacingParameters());
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().SelectObject(solid, true);
        // Set explicitly after the selection, so the fixture does not rely on the selection to
        // bring the tool up.
        harness.UseTool(RUNTIME_CLASS(ThreeDTool));
        harness.View().RedrawAll(true);
        // MakeThreeD ran a command; clearing the stack lets the tests count their steps from zero.
        Stack().Clear();
        harness.Settle();
    }
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    static V3dApplet::Parameters FacingParameters()
    {
        V3dApplet::Parameters parameters;
        parameters.SetRotation(0, 0, 0);
        return parameters;
    }
    QuickShape* MakeSquare(const char16_t* label, int x)
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(0);
        shape->SetSize(CSize(120000, 120000));
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(x, 250000)));
        shape->SetLabel(label);
        const VorelGDI::CFillSolid fill(0x3080C0u);
        shape->SetBrushFill(&fill);
        // Appended directly and not through a command, so it leaves no undo step.
        spread->GetNextLayer()->AppendChild(shape);
        return shape;
    }
    ThreeDObject* MakeThreeD(DrawObject* object, const V3dApplet::Parameters& parameters)
    {
        Selection selection(&harness.Document(), object);
        // Held outside the block, because the made object is asked for after the transaction has
        // ended.
        Kernel::CPtr<ThreeDCmd> command(new ThreeDCmd(parameters));
        {
            CmdTransaction transaction(&harness.Document(), CString());
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
        }
        ThreeDObject* made = command->GetMadeObject(0);
        // Built as a document that was opened has it.
        if (made)
            made->UpdatePreview(made->Get3dResolution(), true);
        // Null when the command made nothing, which the preview update above allows for.
        return made;
    }

    // Looked up anew on each call, since the selection can change the tool; null while another
    // tool is current.
    ThreeDTool* Tool() { return dynamic_cast<ThreeDTool*>(harness.CurrentTool()); }
    VCCmdStack& Stack() { return *harness.Document().GetCmdStack(); }
    CPoint Paper(int x, int y)
    {
        POINT point{x, y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    QByteArray Bytes()
    {
        // Only the spread is stored, so a change elsewhere in the document does not show in a
        // comparison.
        return StoredBytes([this](CArchive& ar) { spread->Serialize(ar); });
    }
    const V3dApplet::Parameters& Current() { return solid->GetParameters(); }
    CPoint BallCentre() { return Tool()->GetTrackballRect().CenterPoint(); }
    int BallRadius()
    {
        const CRect rect = Tool()->GetTrackballRect();
        // Half the shorter side, rounded down, as the ball has to fit inside its rectangle.
        return std::min(rect.Width(), rect.Height()) / 2;
    }
    // Over the point (the hover hit test runs), pressed, moved in two
    // steps and, unless told otherwise, released.
    void Drag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool release = true)
    {
        // Set before the pointer moves, so that the hover, the press and the moves all see the
        // same keys.
        SetScriptedModifiers(modifiers);
        harness.PointerAt(from);
        harness.MoveTo(from, modifiers);
        harness.Settle();
        harness.QueueMove(to);
        harness.Press(from, Qt::LeftButton, modifiers);
        MoveHolding(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), modifiers);
        MoveHolding(to, modifiers);
        // Without the release the button stays down; the caller then has to send it after looking
        // at the state in mid-drag.
        if (release) {
            harness.Release(to, Qt::LeftButton, modifiers);
            harness.Settle();
        }
        SetScriptedModifiers(Qt::NoModifier);
    }
    // A move with the left button and the keys held, as the window system
    // reports it.
    void MoveHolding(const CPoint& paper, Qt::KeyboardModifiers modifiers)
    {
        if (modifiers == Qt::NoModifier) {
            harness.MoveTo(paper);
            return;
        }
        QWidget* area = harness.View().viewport();
        const QPoint at = harness.ToClient(paper);
        // A move names no button of its own; the held one goes into the buttons argument.
        QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(area, &move);
    }
    int HoverState(const CPoint& paper)
    {
        harness.MoveTo(paper);
        harness.Settle();
        return Tool()->GetDragState();
    }

    // Declared first, so it is built before the pointers below, which lead into its document and
    // are not deleted here.
    ViewHarness harness{800, 800};
    Spread* spread = nullptr;
    QuickShape* square = nullptr;
    ThreeDObject* solid = nullptr;
};
