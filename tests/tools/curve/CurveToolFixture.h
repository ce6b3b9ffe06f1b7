#pragma once

#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/ui/services/KeyState.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"

// A page view with the curve tools at hand: curves are placed in the
// spread's coordinates around the middle of what the view shows, and the
// input helpers tell clicks from drags the way the tools' wait for a drag
// does (a quick click has its release queued before the press; a drag its
// first move).
class CurveToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        spread = harness.Document().GetSpreads().GetAt(0);
        layer = spread->GetNextLayer();
        const CRect visible = harness.View().GetVisiblePaperRect();
        CPoint centre = visible.CenterPoint();
        Engine()->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(centre));
        middle = centre;
        const CSize pixel = harness.View().V2DScrollView32::ClientToPaper(CSize(1, 1));
        px = std::max<LONG>(std::abs(pixel.cx), 1);
        harness.View().RedrawAll(true);
        harness.Settle();
    }
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    TileEngine* Engine() { return harness.View().GetTileEngine(); }
    // A point so many pixels right and down from the middle, in the spread.
    CPoint At(double x, double y) const
    {
        return CPoint(middle.x + LONG(x * px), middle.y + LONG(y * px));
    }
    CPoint Paper(const CPoint& onSpread)
    {
        CPoint point = onSpread;
        Engine()->GetSpreadTransform(spread).ApplyTo(static_cast<POINT&>(point));
        return point;
    }
    PolyCurveObject* AddCurve(const V2DPolyCurve& curves)
    {
        auto* object = new PolyCurveObject;
        object->SetCurve(curves);
        layer->AppendChild(object);
        object->InvalidateBounds(250);
        harness.Hold(300);
        harness.View().RedrawAll(true);
        harness.Settle();
        return object;
    }
    PolyCurveObject* AddCurve(const V2DCurve& curve)
    {
        V2DPolyCurve curves;
        curves.AddCurve(curve);
        return AddCurve(curves);
    }
    static V2DCurve Polyline(std::initializer_list<CPoint> points, bool closed = false)
    {
        V2DCurve curve;
        bool first = true;
        for (const CPoint& point : points) {
            if (first)
                curve.StartCurve(point);
            else
                curve.AddLine(point);
            first = false;
        }
        if (closed)
            curve.AddClose();
        return curve;
    }
    void Select(DrawObject* object)
    {
        harness.View().SelectObject(object, true);
        harness.Settle();
    }
    Tool* Use(const char* className)
    {
        Tool* tool = harness.UseTool(CRuntimeClass::FromName(className));
        harness.Settle();
        return tool;
    }

    // The document as stored: the spread's archive bytes, once the delayed
    // bounds are worked out.
    QByteArray Bytes()
    {
        harness.Hold(300);
        harness.Settle();
        return StoredBytes([this](CArchive& ar) { spread->Serialize(ar); });
    }
    VCCmdStack& Stack() { return *harness.Document().GetCmdStack(); }
    CString LastStep() { return Stack().CanUndo() ? Stack().GetUndoDescription(0, 100) : CString(); }

    void Modifiers(Qt::KeyboardModifiers modifiers) { SetScriptedModifiers(modifiers); }
    void Hover(const CPoint& onSpread, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Modifiers(modifiers);
        QCursor::setPos(harness.View().viewport()->mapToGlobal(harness.ToClient(Paper(onSpread))));
        harness.MoveTo(Paper(onSpread), modifiers);
    }
    void QuickClick(const CPoint& onSpread, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Hover(onSpread, modifiers);
        harness.QueueRelease(Paper(onSpread));
        harness.Press(Paper(onSpread), Qt::LeftButton, modifiers);
        harness.Settle();
        harness.Settle();
    }
    // Press, the first move queued so the wait sees a drag, then the moves
    // in steps; released unless asked to hold.
    void Drag(const CPoint& from, const CPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool release = true, int steps = 4)
    {
        Hover(from, modifiers);
        const CPoint first(from.x + (to.x - from.x) / steps, from.y + (to.y - from.y) / steps);
        harness.QueueMove(Paper(first));
        harness.Press(Paper(from), Qt::LeftButton, modifiers);
        harness.Settle();
        for (int i = 1; i <= steps; ++i) {
            const CPoint at(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
            harness.MoveTo(Paper(at), modifiers);
        }
        if (release) {
            harness.Release(Paper(to), Qt::LeftButton, modifiers);
            harness.Settle();
        }
    }
    // One stroke through the points (spread coordinates), pressed at the
    // first and released at the last.
    void Stroke(const std::vector<CPoint>& points)
    {
        Hover(points.front());
        harness.QueueMove(Paper(points[1]));
        harness.Press(Paper(points.front()));
        harness.Settle();
        for (std::size_t i = 1; i < points.size(); ++i)
            harness.MoveTo(Paper(points[i]));
        harness.Release(Paper(points.back()));
        harness.Settle();
    }
    void Release(const CPoint& at)
    {
        harness.Release(Paper(at));
        harness.Settle();
    }
    void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        harness.Key(qtKey, modifiers);
        harness.Settle();
    }

    // One step more on the stack, with the description; Undo gives back the
    // bytes from before, Redo those from after.
    void ExpectOneStep(const QByteArray& before, int undoCount, UINT descriptionId)
    {
        EXPECT_EQ(Stack().UndoSize(), undoCount + 1);
        EXPECT_EQ(LastStep(), LoadResString(descriptionId));
        const QByteArray after = Bytes();
        EXPECT_NE(after, before);
        ASSERT_TRUE(Stack().Undo());
        EXPECT_EQ(Bytes(), before);
        ASSERT_TRUE(Stack().Redo());
        EXPECT_EQ(Bytes(), after);
    }
    // Nothing recorded and nothing changed.
    void ExpectNoStep(const QByteArray& before, int undoCount)
    {
        EXPECT_EQ(Stack().UndoSize(), undoCount);
        EXPECT_EQ(Bytes(), before);
    }

    ViewHarness harness;
    Spread* spread = nullptr;
    Layer* layer = nullptr;
    CPoint middle;
    LONG px = 1;
};
