#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillEdit.h"
#include "tools/fill/FillEditTool.h"
#include "tools/fill/TransEditTool.h"

// A tool of the fill family on one selected box (240,000 by 120,000 units,
// solid red) on the harness's first page, with a second box beside it;
// snapping off, at 1:1.
class FillToolFixture : public ::testing::Test
{
public:
    static constexpr int kWidth = 240000;
    static constexpr int kHeight = 120000;

    void SetUp() override
    {
        spread = harness.Document().GetSpreads().GetAt(0);
        Layer* layer = spread->GetNextLayer();
        box = AddBox(layer, u"box", 150000, 150000, kWidth, kHeight);
        other = AddBox(layer, u"other", 150000, 420000, 90000, 90000);
        harness.View().SetSnapping(false);
        harness.View().SetZoom(1, 1);
        harness.View().ScrollTo(Paper(50000, 50000), true);
        harness.View().RedrawAll(true);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().SelectObject(box, true);
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    QuickShape* AddBox(Layer* layer, const char16_t* label, int x, int y, int width, int height)
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(0);
        shape->SetSize(CSize(width, height));
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
        shape->SetLabel(label);
        const VorelGDI::CFillSolid red(0x0000FFu);
        shape->SetBrushFill(&red);
        layer->AppendChild(shape);
        return shape;
    }
    BaseFillTransEditTool* UseFillTool(bool transparency = false)
    {
        harness.UseTool(transparency ? RUNTIME_CLASS(TransEditTool) : RUNTIME_CLASS(FillEditTool));
        harness.Settle();
        return Tool();
    }
    BaseFillTransEditTool* Tool() { return dynamic_cast<BaseFillTransEditTool*>(harness.CurrentTool()); }
    FillEdit* Handles() { return Tool() ? Tool()->GetHandleSet() : nullptr; }

    CPoint Paper(int x, int y)
    {
        POINT point{x, y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // A point of the box's own coordinates on paper, and back.
    CPoint FromObject(const CPoint& point)
    {
        double x = point.x, y = point.y;
        harness.View().GetTileEngine()->GetObjectTransform(box, false).ApplyTo(x, y);
        return CPoint(LONG(std::lround(x)), LONG(std::lround(y)));
    }
    CPoint ToObject(const CPoint& paper)
    {
        double x = paper.x, y = paper.y;
        harness.View().GetTileEngine()->GetObjectTransform(box, false).GetInverse().ApplyTo(x, y);
        return CPoint(LONG(std::lround(x)), LONG(std::lround(y)));
    }
    // Where the pointer ended up, in the box's coordinates (the pointer
    // moves in whole pixels).
    CPoint DragPointInObject() { return ToObject(Tool()->GetDragPoint()); }
    CPoint DragStartInObject() { return ToObject(Tool()->GetDragStart()); }

    void SetBoxFill(const VorelGDI::CFill& fill, bool transparency = false)
    {
        if (transparency)
            box->SetBrushTransparency(&fill);
        else
            box->SetBrushFill(&fill);
        harness.Document().UpdateAllViews(nullptr, 7, nullptr);
        harness.Settle();
    }
    const VorelGDI::CFill* BoxFill(bool transparency = false)
    {
        return transparency ? box->GetBrushTransparency() : box->GetBrushFill();
    }
    const VorelGDI::CFillGradient* BoxGradient(bool transparency = false)
    {
        return dynamic_cast<const VorelGDI::CFillGradient*>(BoxFill(transparency));
    }
    QByteArray Bytes()
    {
        return StoredBytes([this](CArchive& ar) { spread->Serialize(ar); });
    }

    // A drag away from the handles: pressed with a move queued, so that
    // the wait for a drag sees it coming.
    void CreatingDrag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      bool release = true)
    {
        PressAndMove(harness, from, to, modifiers);
        if (modifiers != Qt::NoModifier)
            MoveHeld(to, modifiers);
        if (release) {
            harness.Release(to, Qt::LeftButton, modifiers);
            harness.Settle();
        }
    }
    // A move with the button held and the keys in the event's flags.
    void MoveHeld(const CPoint& paper, Qt::KeyboardModifiers modifiers)
    {
        QWidget* area = harness.View().viewport();
        const QPoint at = harness.ToClient(paper);
        QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(area, &move);
    }
    // A drag of a handle: it starts at once.
    void HandleDrag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    bool release = true)
    {
        harness.PointerAt(from);
        harness.MoveTo(from);
        harness.Settle();
        harness.Press(from, Qt::LeftButton, modifiers);
        const CPoint half((from.x + to.x) / 2, (from.y + to.y) / 2);
        MoveHeld(half, modifiers);
        MoveHeld(to, modifiers);
        if (release) {
            harness.Release(to, Qt::LeftButton, modifiers);
            harness.Settle();
        }
    }
    // Checks that the last edit is one step of that description which Undo
    // takes back to the bytes before and Redo forward to those after, and
    // that the view then shows what a fresh render does.
    void ExpectOneStep(const QByteArray& before, const std::u16string& description)
    {
        const QByteArray after = Bytes();
        EXPECT_NE(after, before);
        EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{description});
        VCCmdStack* stack = harness.Document().GetCmdStack();
        ASSERT_TRUE(stack->Undo());
        harness.Settle();
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        ASSERT_TRUE(stack->Redo());
        harness.Settle();
        EXPECT_EQ(Bytes(), after);
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
    }

    ViewHarness harness{800, 800};
    Spread* spread = nullptr;
    QuickShape* box = nullptr;
    QuickShape* other = nullptr;
};
