/*
 * Compares what three edit tools draw over a selected object with stored pictures. SetUp fixes the
 * zoom and the scroll, so that the same part of the spread is in view each time. Each test builds
 * its object and passes it to Show, which puts it on the page, selects it and takes the named tool
 * before the test grabs the view.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "model/GoldenImage.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "settings/AppAttributesMgr.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"

namespace {

// What the shape tools draw over the page, kept as pictures: the view at
// 100% on the harness's first page.
class ShapeToolGoldenTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        spread = harness.Document().GetSpreads().GetAt(0);
        harness.View().SetSnapping(false);
        harness.View().SetZoom(1, 1);
        // The spread point that the view is scrolled to; the objects, placed at 150000, lie a
        // little below it and to the right.
        POINT point{100000, 100000};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        harness.View().ScrollTo(CPoint(point.x, point.y), true);
    }
    void Show(DrawObject* object, const char* toolClass)
    {
        spread->GetNextLayer()->AppendChild(object);
        object->InvalidateBounds(250);
        harness.Hold(300);
        // Selecting happens under the select tool, so the edit tool finds its object already
        // selected when it becomes current.
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().SelectObject(object, true);
        harness.UseTool(CRuntimeClass::FromName(toolClass));
        harness.View().RedrawAll(true);
        harness.Settle();
    }

    ViewHarness harness{320, 240};
    Spread* spread = nullptr;
};

} // namespace

TEST_F(ShapeToolGoldenTest, TheTracksAndHandlesOfAStar)
{
    auto* star = new QuickShape;
    star->SetShapeType(2);
    star->SetSize(CSize(90000, 90000));
    star->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
    const VorelGDI::CFillSolid fill(0x3080C0u);
    star->SetBrushFill(&fill);
    star->UpdateShape();
    Show(star, "QShapeEditTool");
    ExpectMatchesGolden(harness.Grab(), "tools/tool-placement-quickshape-handles.png");
}

TEST_F(ShapeToolGoldenTest, TheNodesOfAHotSpot)
{
    auto* spot = new HotSpot;
    spot->FitToRect(CRect(150000, 150000, 240000, 220000), true);
    V2DArrayPoint polygon = spot->GetPolygon();
    // The spot is 90000 by 70000, so this extra node between the second and third corners stands
    // 20000 outside the right edge, halfway down.
    polygon.InsertAt(2, CPoint(110000, 35000));
    spot->SetPolygon(polygon);
    Show(spot, "HotSpotEditTool");
    ExpectMatchesGolden(harness.Grab(), "tools/tool-placement-hotspot-nodes.png");
}

TEST_F(ShapeToolGoldenTest, TheWrapOutlineBeingEdited)
{
    auto* ellipse = new QuickShape;
    ellipse->SetShapeType(1);
    ellipse->SetSize(CSize(90000, 60000));
    ellipse->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
    ellipse->UpdateShape();
    // Four distances and not two corners: 3000 on each side of the ellipse.
    ellipse->SetWrapOutlineRect(CRect(3000, 3000, 3000, 3000), 1, 0);
    Show(ellipse, "IrregularWrapTool");
    ExpectMatchesGolden(harness.Grab(), "tools/tool-placement-wrap-outline.png");
}
