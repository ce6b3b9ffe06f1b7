/*
 * Checks the command that gives a hot spot the outline and place of another object, and the rule
 * for which selections it accepts. The first test builds a shape and a hot spot on one layer, runs
 * the command in a transaction, then compares both objects in page coordinates and goes through
 * Undo and Redo. The second calls FindPair directly with selections of one, two and three objects.
 * Both use tables of rows, with SCOPED_TRACE naming the row that failed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/CmdTransaction.h"
#include "commands/shapes/HotSpotToShapeCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

constexpr int kEllipse = 1;

// The box of the object's own outline points taken to the page.
CRect WorldBox(const DrawObject& object, const V2DArrayPoint& points)
{
    // Works on a copy, as ApplyTo changes the points in place. The box is taken after the
    // transform, so it encloses the points where they stand on the page.
    V2DArrayPoint placed = points;
    const V2DLtGeneral world = object.GetWorldTransform();
    for (int i = 0; i < placed.GetSize(); ++i)
        world.ApplyTo(placed[i]);
    return placed.GetBBox();
}

// The hot spot takes the other object's outline without a repeated closing
// point, stands where that object stands, and goes on top of its spread's
// last layer, in one step "HotSpot To Shape"; Undo gives back the document
// as it was. Either order of selection works.
TEST(HotSpotToShapeCmd, TheHotSpotTakesTheShapesOutlineAndPlaceOnTop)
{
    // One case of the test: makeShape creates the other object and puts it on the given layer, and
    // points tells how the new polygon is judged.
    struct Row
    {
        const char* name;
        std::function<DrawObject*(DornelDoc&, Layer&)> makeShape;
        bool hotSpotFirst;
        // -1: a flattened curve of many points; else the exact count.
        int points;
    };
    const Row rows[] = {
        {"an ellipse",
         [](DornelDoc&, Layer& layer) {
             auto* ellipse = new QuickShape;
             ellipse->SetShapeType(kEllipse);
             ellipse->SetSize(CSize(60000, 30000));
             ellipse->SetTransform(V2DLtTranslate(150000, 200000));
             layer.AddObject(ellipse, true);
             return ellipse;
         },
         true, -1},
        {"a plain text frame, by its box, selected first",
         [](DornelDoc&, Layer& layer) {
             auto* frame = new Frame;
             frame->FitToRect(CRect(40000, 300000, 140000, 350000), false);
             layer.AddObject(frame, true);
             return frame;
         },
         false, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new document, since the command and its Redo leave the last one changed.
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        DrawObject* a = fixture.Find(u"A");
        auto* printing = dynamic_cast<Layer*>(a->GetParentDrawObject());
        ASSERT_NE(printing, nullptr);
        auto* spread = dynamic_cast<Spread*>(printing->GetSpread());
        ASSERT_NE(spread, nullptr);
        // Needed for the test to mean anything: if the hot spot started on the last layer, its
        // move there could not be seen.
        ASSERT_NE(spread->GetLastLayer(), printing) << "the fixture's spread has a layer above the printing one";
        DrawObject* shape = row.makeShape(document, *printing);
        auto* spot = new HotSpot;
        // Lies well away from both shapes, so matching boxes later show that the hot spot has
        // really moved.
        spot->FitToRect(CRect(10000, 10000, 30000, 20000), false);
        printing->AddObject(spot, true);
        // Taken once both objects are in place, so Undo is expected to keep them and revert the
        // command alone.
        const std::string before = DocumentDump::DumpDocument(document);
        // A copy, because the command replaces the hot spot's own polygon.
        const V2DArrayPoint oldPolygon = spot->GetPolygon();

        Selection chosen(&document);
        // The casts bring both branches to DrawObject pointers, which the conditional needs.
        chosen.AddObject(row.hotSpotFirst ? static_cast<DrawObject*>(spot) : shape);
        chosen.AddObject(row.hotSpotFirst ? shape : static_cast<DrawObject*>(spot));
        {
            // The text given here is the one expected on the undo stack below. The inner block
            // closes the transaction before anything is checked.
            CmdTransaction transaction(&document, LoadResString(1611));
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HotSpotToShapeCmd), &chosen);
        }
        const V2DArrayPoint& polygon = spot->GetPolygon();
        if (row.points < 0)
            EXPECT_GT(polygon.GetSize(), 8) << "the curve is flattened";
        else
            EXPECT_EQ(polygon.GetSize(), row.points);
        EXPECT_FALSE(polygon.IsClosed()) << "no repeated closing point";
        // The shape's box goes through the same helper as the polygon, so both are compared on the
        // page and not in each object's own coordinates.
        const CRect shapeBox = WorldBox(*shape, V2DArrayPoint(shape->GetBBox(true), false));
        const CRect spotBox = WorldBox(*spot, polygon);
        // Straight pieces only approximate a curve, so its box may differ a little; 300 is half a
        // percent of the ellipse's width of 60000.
        EXPECT_NEAR(spotBox.left, shapeBox.left, 300);
        EXPECT_NEAR(spotBox.top, shapeBox.top, 300);
        EXPECT_NEAR(spotBox.right, shapeBox.right, 300);
        EXPECT_NEAR(spotBox.bottom, shapeBox.bottom, 300);
        EXPECT_EQ(spot->GetParentDrawObject(), spread->GetLastLayer()) << "on top of the spread's last layer";
        // The last child of a layer is its topmost object, so being on the right layer is not
        // enough.
        EXPECT_EQ(spread->GetLastLayer()->GetLastChild(), static_cast<Tree*>(spot));
        VCCmdStack* stack = document.GetCmdStack();
        EXPECT_EQ(stack->GetUndoDescription(0, 100), LoadResString(1611));

        ASSERT_TRUE(stack->Undo());
        // Undo has to restore the layer as well as the outline.
        EXPECT_EQ(spot->GetParentDrawObject(), printing);
        EXPECT_EQ(spot->GetPolygon(), oldPolygon);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
        ASSERT_TRUE(stack->Redo());
        EXPECT_EQ(spot->GetParentDrawObject(), spread->GetLastLayer());
        EXPECT_EQ(spot->GetPolygon(), polygon);
    }
}

// Only a hot spot with one other object is a pair.
TEST(HotSpotToShapeCmd, APairIsAHotSpotAndOneOtherObject)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* printing = dynamic_cast<Layer*>(fixture.Find(u"A")->GetParentDrawObject());
    ASSERT_NE(printing, nullptr);
    auto* spot = new HotSpot;
    spot->FitToRect(CRect(10000, 10000, 30000, 20000), false);
    printing->AddObject(spot, true);
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    struct Row
    {
        const char* name;
        // In the order of selection; both pair rows use A as the other object, so the checks below
        // can expect it in either case.
        std::vector<DrawObject*> objects;
        bool pair;
    };
    const Row rows[] = {
        {"hot spot and box", {spot, a}, true},
        {"box and hot spot", {a, spot}, true},
        {"two boxes", {a, b}, false},
        {"the hot spot alone", {spot}, false},
        {"three objects", {spot, a, b}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Selection selection(&document);
        for (DrawObject* object : row.objects)
            selection.AddObject(object);
        // FindPair returns its two objects through these, and they are looked at only in rows that
        // expect a pair.
        HotSpot* found = nullptr;
        DrawObject* shape = nullptr;
        EXPECT_EQ(HotSpotToShapeCmd::FindPair(selection, found, shape), row.pair);
        if (row.pair) {
            EXPECT_EQ(found, spot);
            EXPECT_EQ(shape, a);
        }
    }
}

} // namespace
