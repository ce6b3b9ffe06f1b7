#include <gtest/gtest.h>

#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtGeneral.h"
#include "support/TestShape.h"

namespace {

// A wrapping rectangle of the size at (x, y) in its spread's coordinates.
TestShape* Rectangle(int x, int y, int width, int height)
{
    auto* shape = new TestShape(VCRect(0, 0, width, height));
    shape->SetTransform(V2DLtGeneral(1, 0, 0, 1, x, y));
    shape->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    return shape;
}

} // namespace

// Hint 17 is the document's own: without an object every page spread's wrap
// is recomputed, with a selection the wrap around its objects.
TEST(DornelDocTextWrapTest, HintSeventeenRecomputesTheWrapOfEverySpreadOrOfTheSelectionsObjects)
{
    DornelDoc doc;
    Frame* frames[2] = {};
    for (Frame*& frame : frames) {
        auto* spread = new Spread;
        spread->InsertPage(new Page(CRect(0, 0, 720000, 720000)), nullptr, -1);
        doc.GetSpreads().Add(spread);
        frame = new Frame;
        frame->SetSize(CSize(300000, 200000));
        frame->SetColumnCount(1);
        spread->AddObject(frame, true);
        // Added without recomputing the wrap.
        spread->AddObject(Rectangle(0, 0, 50000, 50000), true);
        EXPECT_TRUE(frame->GetWrapShapes().empty());
    }
    doc.UpdateAllViews(nullptr, 17, nullptr);
    for (Frame* frame : frames)
        EXPECT_EQ(frame->GetWrapShapes().size(), 1u);

    TestShape* more = Rectangle(100000, 0, 50000, 50000);
    static_cast<Spread*>(frames[1]->GetSpread())->AddObject(more, true);
    EXPECT_EQ(frames[1]->GetWrapShapes().size(), 1u);
    Selection selection(&doc, more);
    doc.UpdateAllViews(nullptr, 17, &selection);
    EXPECT_EQ(frames[1]->GetWrapShapes().size(), 2u);
    EXPECT_EQ(frames[0]->GetWrapShapes().size(), 1u);
}

// While a deferral is held the hint only notes the spreads it names; the
// last deferral to end recomputes them, leaving alone a spread the step took
// out of the document (and deleted) meanwhile.
TEST(DornelDocTextWrapTest, ADeferralHoldsHintSeventeenUntilItsEndAndSkipsASpreadTakenOut)
{
    DornelDoc doc;
    Frame* frames[2] = {};
    TestShape* shapes[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* spread = new Spread;
        spread->InsertPage(new Page(CRect(0, 0, 720000, 720000)), nullptr, -1);
        doc.GetSpreads().Add(spread);
        frames[i] = new Frame;
        frames[i]->SetSize(CSize(300000, 200000));
        frames[i]->SetColumnCount(1);
        spread->AddObject(frames[i], true);
        shapes[i] = Rectangle(0, 0, 50000, 50000);
        spread->AddObject(shapes[i], true);
    }
    {
        DornelDoc::TextWrapDeferral outer(doc);
        {
            DornelDoc::TextWrapDeferral inner(doc);
            for (TestShape* shape : {shapes[0], shapes[1], shapes[0]}) {
                Selection selection(&doc, shape);
                doc.UpdateAllViews(nullptr, 17, &selection);
            }
        }
        for (Frame* frame : frames)
            EXPECT_TRUE(frame->GetWrapShapes().empty()) << "the outer deferral still holds";
        Spread* gone = doc.GetSpread(1);
        doc.GetSpreads().RemoveAt(doc.GetSpreads().Find(gone));
        delete gone;
    }
    EXPECT_EQ(frames[0]->GetWrapShapes().size(), 1u);

    // Without a deferral the hint works at once again.
    TestShape* more = Rectangle(100000, 0, 50000, 50000);
    static_cast<Spread*>(frames[0]->GetSpread())->AddObject(more, true);
    Selection selection(&doc, more);
    doc.UpdateAllViews(nullptr, 17, &selection);
    EXPECT_EQ(frames[0]->GetWrapShapes().size(), 2u);
}
