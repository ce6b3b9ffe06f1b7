/*
 * Tests the visitors that turn selected objects into curves, text frames or picture frames, and
 * the one that tells whether a selection can be converted. The helpers put shapes and curves into
 * a fixture document right after object A, and the tests select them by label, run a visitor and
 * inspect what took their place. Boxes, dumps and the undo count are read before the conversion,
 * because the source objects leave the tree. Most conversions must add exactly one undo step, and
 * selections with nothing to convert must add none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/shapes/ConvertToCurvesVisitor.h"
#include "commands/shapes/ConvertToFrameInfoVisitor.h"
#include "commands/shapes/ConvertToPictureFrameVisitor.h"
#include "commands/text/ConvertToTextFrameVisitor.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/pictures/PictureObject.h"
#include "model/FillBitmap.h"
#include "model/resources/ResourceManager.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CSharpenParams.h"
#include "model/WrapOutline.h"
#include "support/TempDir.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "document/text/StoryRoot.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/mfc/CException.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "model/shapes/ShapeTestSupport.h"

namespace {

// The lowest byte of a colour value is red, so 0x0000FF is red and 0xFF0000 is blue. Fill and line
// differ so that a mix-up of the two would show in the comparisons.
const VorelGDI::CFillSolid kRed(0x0000FFu);
const VorelGDI::CFillSolid kBlue(0xFF0000u);
const VorelGDI::CLineStyleSolid kLine(400);

// A rectangle shape of 20000 by 10000, red with a blue line of 400, after A.
QuickShape* AddShape(DocumentFixture& fixture, const char16_t* label, const V2DLtGeneral& place)
{
    // The shape is complete before it enters the tree. Tests read UndoSize only after these
    // helpers have run, so their expected counts do not depend on what the insertion does to the
    // stack.
    auto* shape = new QuickShape;
    shape->SetLabel(label);
    shape->SetSize(CSize(20000, 10000));
    shape->SetBrushFill(&kRed);
    shape->SetPenFill(&kBlue);
    shape->SetLineStyle(&kLine);
    shape->SetTransform(place);
    fixture.Find(u"A")->InsertAfter(shape);
    return shape;
}

// A closed square curve (or an open one), after A.
PolyCurveObject* AddSquare(DocumentFixture& fixture, const char16_t* label, LONG left, LONG top, LONG side,
                           bool closed = true)
{
    // Four corners, starting at the top left: left 0, top 20000 and side 10000 gives (0, 20000),
    // (10000, 20000), (10000, 30000) and (0, 30000). The open variant has the same corners and
    // lacks only the closing side.
    const V2DCurve square = ShapeTest::Polyline(
        {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}}, closed);
    V2DPolyCurve curves;
    curves.AddCurve(square);
    auto* curve = new PolyCurveObject;
    curve->SetCurve(curves);
    curve->SetLabel(label);
    curve->SetBrushFill(&kRed);
    fixture.Find(u"A")->InsertAfter(curve);
    return curve;
}

VCCmdStack& Stack(DocumentFixture& fixture)
{
    return *fixture.GetDocument().GetCmdStack();
}

// Brings an object's own box into the coordinates of its spread, so that objects under different
// parents or with different transforms can be compared. The object must be in the tree, since the
// spread is looked up from it; measure a source object before converting it.
CRect WorldBox(const DrawObject& object)
{
    CRect box = const_cast<DrawObject&>(object).GetBBox(true);
    Selection::GetTransformToAncestor(&object, object.GetSpread()).ApplyTo(static_cast<RECT&>(box));
    // A transform can swap the edges, and the width and intersection checks need left below right
    // and top below bottom.
    box.NormalizeRect();
    return box;
}

// Each edge is checked on its own, so with a tolerance of 20 the width may differ by up to 40.
void ExpectNear(const CRect& expected, const CRect& actual, int tolerance)
{
    EXPECT_NEAR(expected.left, actual.left, tolerance);
    EXPECT_NEAR(expected.top, actual.top, tolerance);
    EXPECT_NEAR(expected.right, actual.right, tolerance);
    EXPECT_NEAR(expected.bottom, actual.bottom, tolerance);
}

// The objects of the kind on A's layer, in tree order.
template <class Kind> std::vector<Kind*> AllOf(DocumentFixture& fixture)
{
    std::vector<Kind*> found;
    // The walk begins at A's parent, so A must still be in the tree when this is called, even
    // after a conversion.
    std::vector<Tree*> pending{static_cast<Tree*>(fixture.Find(u"A")->GetParent())};
    while (!pending.empty()) {
        Tree* node = pending.back();
        pending.pop_back();
        if (auto* object = dynamic_cast<Kind*>(node))
            found.push_back(object);
        std::vector<Tree*> children;
        for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            children.push_back(child);
        // Pushed in reverse because the last entry is taken first. With children a and b the list
        // ends in b, a; a and everything below it is visited before b, which gives tree order
        // without recursion.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
}

std::string Dump(DocumentFixture& fixture)
{
    return DocumentDump::DumpDocument(fixture.GetDocument());
}

// Selects by label and converts in one visit. The visitor and the selection are destroyed on
// return, so callers look at the stack only after the visitor has finished.
void ConvertToCurves(DocumentFixture& fixture, const std::vector<const char16_t*>& labels)
{
    Selection selection = fixture.Select(labels);
    ConvertToCurvesVisitor visitor(&fixture.GetDocument());
    visitor.VisitObjectArray(&selection);
}

} // namespace

TEST(ConvertToCurvesVisitorTest, AShapeBecomesOneCurveWithItsFillLineAndPlaceInOneStep)
{
    // Straight, then turned by 30 degrees: the curve keeps no turn of its
    // own, only its place, and lands where the shape was.
    for (const double degrees : {0.0, 30.0}) {
        SCOPED_TRACE(degrees);
        DocumentFixture fixture;
        const V2DLtGeneral place = V2DLtRotate(degrees * 3.14159265358979 / 180) + V2DLtTranslate(50000, 40000);
        QuickShape* shape = AddShape(fixture, u"S", place);
        // Measured now because the conversion takes the shape out of the tree, and WorldBox needs
        // its spread.
        const CRect before = WorldBox(*shape);
        const std::string dumpBefore = Dump(fixture);
        const int steps = Stack(fixture).UndoSize();

        ConvertToCurves(fixture, {u"S"});

        EXPECT_EQ(fixture.Find(u"S"), nullptr);
        // Fatal on purpose: the description below is read from the top step, which must be the one
        // this conversion made.
        ASSERT_EQ(Stack(fixture).UndoSize(), steps + 1);
        EXPECT_EQ(Stack(fixture).GetUndoDescription(0, 100), CString(u"Convert to Curves"));
        std::vector<PolyCurveObject*> curves = AllOf<PolyCurveObject>(fixture);
        ASSERT_EQ(curves.size(), 1u);
        const PolyCurveObject& curve = *curves.front();
        EXPECT_TRUE(*curve.GetBrushFill() == kRed);
        ASSERT_TRUE(curve.GetPenFill());
        EXPECT_TRUE(*curve.GetPenFill() == kBlue);
        ASSERT_TRUE(curve.GetLineStyle());
        EXPECT_TRUE(*curve.GetLineStyle() == kLine);
        EXPECT_TRUE(curve.GetPolyCurve().IsClosed());
        // For the turned row the shape's own matrix has entries of 0.5 in size here, the sine of
        // 30 degrees. Zero in the curve means the turn has gone into its points.
        EXPECT_NEAR(curve.GetTransform().GetM12(), 0.0, 1e-9);
        EXPECT_NEAR(curve.GetTransform().GetM21(), 0.0, 1e-9);
        ExpectNear(before, WorldBox(curve), 20);

        // Taken before ExpectUndoRedo moves through the stack, so it holds the state directly
        // after the conversion.
        const std::string dumpAfter = Dump(fixture);
        DocumentDump::ExpectUndoRedo(fixture.GetDocument(), dumpBefore, dumpAfter);
    }
}

TEST(ConvertToCurvesVisitorTest, AGroupKeepsItsPlaceAndItsMembersBecomeCurves)
{
    DocumentFixture fixture;
    fixture.UseGroupObjects();
    auto* group = new GroupObject;
    group->SetLabel(u"GG");
    fixture.Find(u"A")->InsertAfter(group);
    // Two squares of 10000 with a gap of 20000 between them, so the members do not touch.
    for (const auto& [label, x] : {std::pair{u"S1", 0}, std::pair{u"S2", 30000}}) {
        auto* shape = new QuickShape;
        shape->SetLabel(label);
        shape->SetSize(CSize(10000, 10000));
        shape->SetBrushFill(&kRed);
        shape->SetTransform(V2DLtTranslate(x, 0));
        group->AppendChild(shape);
    }
    // Comes after both members are in, since a box taken earlier would leave one of them out.
    group->SetOriginToBBox();

    ConvertToCurves(fixture, {u"GG"});

    EXPECT_EQ(fixture.Find(u"S1"), nullptr);
    EXPECT_EQ(fixture.Find(u"S2"), nullptr);
    // The same group object must still be there, not a new group under the old label.
    ASSERT_EQ(fixture.Find(u"GG"), group);
    int members = 0;
    // Each child must be a curve and the count must be two, so a shape left behind fails the first
    // check and a lost or split member the second.
    for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling()) {
        EXPECT_NE(dynamic_cast<PolyCurveObject*>(child), nullptr);
        ++members;
    }
    EXPECT_EQ(members, 2);
}

// An object that draws nothing neither stops the walk nor splits the step.
TEST(ConvertToCurvesVisitorTest, EverySelectedShapeIsConvertedPastOneThatDrawsNothing)
{
    DocumentFixture fixture;
    AddShape(fixture, u"S1", V2DLtTranslate(10000, 10000));
    AddShape(fixture, u"S2", V2DLtTranslate(60000, 10000));
    const std::string before = Dump(fixture);
    const int steps = Stack(fixture).UndoSize();

    // A is named between the two shapes, so a walk that gave up at it would leave a shape
    // unconverted. In the tree the order is A, S2, S1, because each AddShape inserts directly
    // after A.
    ConvertToCurves(fixture, {u"S1", u"A", u"S2"});

    EXPECT_EQ(fixture.Find(u"S1"), nullptr);
    EXPECT_EQ(fixture.Find(u"S2"), nullptr);
    EXPECT_NE(fixture.Find(u"A"), nullptr);
    EXPECT_EQ(AllOf<PolyCurveObject>(fixture).size(), 2u);
    ASSERT_EQ(Stack(fixture).UndoSize(), steps + 1);
    DocumentDump::ExpectUndoRedo(fixture.GetDocument(), before, Dump(fixture));
}

// The curve keeps what the shape had beyond its look: its layer effects
// and how text wraps round it.
TEST(ConvertToCurvesVisitorTest, TheCurveTakesTheShapesEffectsAndWrap)
{
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture, u"S", V2DLtTranslate(10000, 10000));
    // A must carry effects, as the pointer is dereferenced at once. The local copy is what the
    // curve's effects are compared with after the conversion.
    const CLayerEffects effects = *fixture.Find(u"A")->GetEffects();
    *shape->GetEffects(true) = effects;
    // The four borders all differ, as do the style 2 and the side 1, so values that changed places
    // on the way to the curve would be noticed.
    shape->SetWrapOutlineRect(CRect(500, 600, 700, 800), 2, 1);
    const std::string before = Dump(fixture);

    ConvertToCurves(fixture, {u"S"});

    std::vector<PolyCurveObject*> curves = AllOf<PolyCurveObject>(fixture);
    ASSERT_EQ(curves.size(), 1u);
    const PolyCurveObject& curve = *curves.front();
    ASSERT_NE(curve.GetEffects(), nullptr);
    EXPECT_TRUE(*curve.GetEffects() == effects);
    EXPECT_EQ(curve.GetWrapOutline().GetWrapStyle(), 2);
    EXPECT_EQ(curve.GetWrapOutline().GetWrapToSide(), 1);
    EXPECT_EQ(curve.GetWrapOutline().GetBorders(), CRect(500, 600, 700, 800));
    DocumentDump::ExpectUndoRedo(fixture.GetDocument(), before, Dump(fixture));
}

// A visit that converts nothing must not push a step, or the user would meet an Undo that does
// nothing visible.
TEST(ConvertToCurvesVisitorTest, ACurveThatDrawsNothingIsLeftAndRecordsNoStep)
{
    DocumentFixture fixture;
    const std::string before = Dump(fixture);
    const int steps = Stack(fixture).UndoSize();
    // The fixture's boxes draw nothing of their own.
    ConvertToCurves(fixture, {u"A"});
    EXPECT_NE(fixture.Find(u"A"), nullptr);
    EXPECT_EQ(Stack(fixture).UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

TEST(ConvertToFrameInfoVisitorTest, ClosedOutlinesCountAndFramesSetTheCountBack)
{
    struct Row
    {
        const char* name;
        std::vector<const char16_t*> labels;
        bool can;
    };
    // The last two rows select the same objects in a different order. With T first, the count is
    // set back and Q then raises it, so conversion is possible; with Q first, T wipes out what Q
    // added. The answer therefore depends on the order of the visit.
    const Row rows[] = {
        {"nothing selected", {}, false},
        {"a closed curve", {u"Q"}, true},
        {"an open curve", {u"O"}, false},
        {"a rectangle shape", {u"S"}, true},
        {"a text frame", {u"T"}, false},
        {"a frame, then a closed curve", {u"T", u"Q"}, true},
        {"a closed curve, then a frame", {u"Q", u"T"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row gets the same four objects in a new document, so only the selection differs
        // between rows.
        DocumentFixture fixture;
        AddSquare(fixture, u"Q", 0, 0, 10000);
        AddSquare(fixture, u"O", 0, 20000, 10000, false);
        AddShape(fixture, u"S", V2DLtTranslate(40000, 0));
        auto* frame = new Frame;
        frame->SetLabel(u"T");
        frame->FitToRect(CRect(0, 40000, 20000, 50000), false);
        fixture.Find(u"A")->InsertAfter(frame);
        Selection selection = fixture.Select(row.labels);
        ConvertToFrameInfoVisitor info;
        info.VisitObjectArray(&selection);
        EXPECT_EQ(info.CanConvert(), row.can);
    }
    // A null selection is accepted and gives the same answer as an empty one.
    ConvertToFrameInfoVisitor none;
    none.VisitObjectArray(static_cast<Selection*>(nullptr));
    EXPECT_FALSE(none.CanConvert());
}

TEST(ConvertToTextFrameVisitorTest, AClosedCurveBecomesACurveFrameOfItsOutlineInOneStep)
{
    DocumentFixture fixture;
    PolyCurveObject* curve = AddSquare(fixture, u"Q", 10000, 20000, 30000);
    // The square runs from 10000 to 40000 across in its own coordinates; the move makes that 15000
    // to 45000 in its parent's. A frame built from the bare points, without the transform, would
    // be 5000 off and fail the check below.
    curve->SetTransform(V2DLtTranslate(5000, 0));
    const CRect box = WorldBox(*curve);
    const std::string before = Dump(fixture);
    const int steps = Stack(fixture).UndoSize();
    Selection selection = fixture.Select({u"Q"});
    // The braces end the visitor before the document and the stack are examined, so the results
    // are copied out while it still exists.
    std::vector<DrawObject*> made;
    {
        ConvertToTextFrameVisitor visitor(&fixture.GetDocument(), nullptr);
        visitor.VisitObjectArray(&selection);
        for (int i = 0; i < visitor.GetResult().GetCount(); ++i)
            made.push_back(visitor.GetResult().GetAt(i));
    }
    EXPECT_EQ(fixture.Find(u"Q"), nullptr);
    ASSERT_EQ(made.size(), 1u);
    // Stays null for a frame of another class, which tells a frame that follows a curve from one
    // with a standard shape.
    auto* frame = dynamic_cast<CurveFrame*>(made.front());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(*frame->GetBrushFill() == kRed);
    EXPECT_NE(frame->GetFrameLayout(), nullptr);
    // The outline, not the box that takes in the frame's line.
    CRect outline = frame->GetCurve().GetBBox();
    frame->GetLocalTransform().ApplyTo(static_cast<RECT&>(outline));
    ExpectNear(box, outline, 20);
    ASSERT_EQ(Stack(fixture).UndoSize(), steps + 1);
    EXPECT_EQ(Stack(fixture).GetUndoDescription(0, 100), CString(u"Convert to Shaped Frame"));
    DocumentDump::ExpectUndoRedo(fixture.GetDocument(), before, Dump(fixture));
}

TEST(ConvertToTextFrameVisitorTest, AShapeBecomesAShapedFrameOfItsKindAndSize)
{
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture, u"S", V2DLtTranslate(30000, 60000));
    // Kind and box are read while the shape is still in the tree; afterwards only these copies are
    // used.
    const int type = shape->GetShapeType();
    const CRect box = WorldBox(*shape);
    Selection selection = fixture.Select({u"S"});
    ConvertToTextFrameVisitor visitor(&fixture.GetDocument(), nullptr);
    visitor.VisitObjectArray(&selection);
    ASSERT_EQ(visitor.GetResult().GetCount(), 1);
    auto* frame = dynamic_cast<ShapedFrame*>(visitor.GetResult().GetAt(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetShapeType(), type);
    // The tolerance is much wider than the 20 used for curves because the frame's box also takes
    // in the frame's own line, which the shape's box does not have.
    ExpectNear(box, WorldBox(*frame), 900);
    EXPECT_EQ(fixture.Find(u"S"), nullptr);
}

TEST(ConvertToTextFrameVisitorTest, OpenCurvesAndTextFramesAreLeftAlone)
{
    DocumentFixture fixture;
    AddSquare(fixture, u"O", 0, 20000, 10000, false);
    auto* text = new Frame;
    text->SetLabel(u"T");
    text->FitToRect(CRect(0, 40000, 20000, 50000), false);
    fixture.Find(u"A")->InsertAfter(text);
    const std::string before = Dump(fixture);
    const int steps = Stack(fixture).UndoSize();
    // Both objects are refused for different reasons: O is a curve but not closed, and T is a text
    // frame already.
    Selection selection = fixture.Select({u"O", u"T"});
    {
        ConvertToTextFrameVisitor visitor(&fixture.GetDocument(), nullptr);
        visitor.VisitObjectArray(&selection);
        EXPECT_TRUE(visitor.GetResult().IsEmpty());
    }
    // Checked after the visitor is gone, so a step recorded as late as its destructor would be
    // caught too.
    EXPECT_EQ(Stack(fixture).UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture));
}

TEST(ConvertToPictureFrameVisitorTest, OverlappingShapesGiveOneOutlineAndShapesApartTwo)
{
    struct Row
    {
        const char* name;
        LONG secondLeft;
        int contours;
    };
    // Q1 spans 0 to 30000 across. A second square starting at 20000 shares a strip of 10000 with
    // it, and the two merge into one contour; one starting at 60000 leaves a gap of 30000 and
    // keeps its own.
    const Row rows[] = {{"overlapping", 20000, 1}, {"apart", 60000, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        AddSquare(fixture, u"Q1", 0, 0, 30000);
        AddSquare(fixture, u"Q2", row.secondLeft, 10000, 30000);
        const std::string before = Dump(fixture);
        const int steps = Stack(fixture).UndoSize();
        Selection selection = fixture.Select({u"Q1", u"Q2"});
        // Read before CreateFrame, which takes the selected squares out of the document.
        const CRect bounds = selection.GetBounds();
        PictureObject* frame = nullptr;
        {
            ConvertToPictureFrameVisitor visitor(&fixture.GetDocument());
            visitor.VisitObjectArray(&selection);
            EXPECT_EQ(visitor.GetOutline().GetCount(), row.contours);
            // Visiting gathers the outline, and the frame is made only by this call, so the
            // outline can be checked in between. The frame pointer is copied out before the
            // visitor goes.
            const Selection& made = visitor.CreateFrame();
            ASSERT_EQ(made.GetCount(), 1);
            frame = dynamic_cast<PictureObject*>(made.GetAt(0));
        }
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsFrameObject());
        // The frame starts without a picture; what it takes from the squares is their outline,
        // held as its clip area.
        EXPECT_EQ(frame->GetResource(), nullptr);
        EXPECT_EQ(frame->GetClipArea().GetCount(), row.contours);
        ExpectNear(bounds, WorldBox(*frame), 20);
        EXPECT_EQ(fixture.Find(u"Q1"), nullptr);
        EXPECT_EQ(fixture.Find(u"Q2"), nullptr);
        ASSERT_EQ(Stack(fixture).UndoSize(), steps + 1);
        EXPECT_EQ(Stack(fixture).GetUndoDescription(0, 100), CString(u"Convert to Picture Frame"));
        DocumentDump::ExpectUndoRedo(fixture.GetDocument(), before, Dump(fixture));
    }
}

TEST(ConvertToPictureFrameVisitorTest, AnEmptySelectionIsRefused)
{
    DocumentFixture fixture;
    Selection none(&fixture.GetDocument());
    ConvertToPictureFrameVisitor visitor(&fixture.GetDocument());
    // Visiting an empty selection is allowed. The refusal comes from CreateFrame, as an exception,
    // because there is no outline to build a frame from.
    visitor.VisitObjectArray(&none);
    EXPECT_THROW(visitor.CreateFrame(), CInvalidArgException);
}

// Two chained frames and one of its own, after A, with text.
TEST(ConvertToCurvesVisitorTest, FramesGoWithTheTextTheyShowAndAnotherStoryStays)
{
    // Declared before the fixture and so destroyed after it: the layouts in the document are given
    // this object's address.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    DrawObject* after = fixture.Find(u"A");
    FrameLayout* chain = nullptr;
    Frame* frames[3] = {};
    const char16_t* labels[] = {u"F1", u"F2", u"F3"};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new Frame;
        frame->SetLabel(labels[i]);
        frame->SetSize(CSize(200000, 100000));
        frame->SetTransform(V2DLtTranslate(0, 120000 * i));
        // The first frame passes null and starts a layout, the second joins that layout, and the
        // third passes null again to get a story of its own.
        frame->AttachStoryLayout(&doc.GetTextRoot(), i == 2 ? nullptr : chain);
        frame->SetColumnCount(1);
        frame->GetFrameLayout()->SetFontProvider(&fonts);
        if (i == 0)
            chain = frame->GetFrameLayout();
        after->InsertAfter(frame);
        // Moving the insertion point on gives the tree order A, F1, F2, F3; inserting after A each
        // time would reverse the frames.
        after = frame;
        frames[i] = frame;
    }
    frames[0]->SetText(CString(u"A chained story"));
    frames[2]->SetText(CString(u"Its own story"));
    // Composed after the text is set and before the dump, so that F3 has laid-out glyphs to
    // convert and the dump shows the composed state.
    frames[0]->GetFrameLayout()->ComposeClient(true);
    frames[2]->GetFrameLayout()->ComposeClient(true);
    const std::string before = Dump(fixture);
    const int steps = Stack(fixture).UndoSize();

    // F2 is in the chain but shows none of its text (no laid-out place).
    ConvertToCurves(fixture, {u"F3", u"F2"});

    // F3's glyphs are curves now and its text went with it; F2 drew only
    // its box; the chain's story is untouched.
    EXPECT_EQ(fixture.Find(u"F3"), nullptr);
    EXPECT_EQ(fixture.Find(u"F2"), nullptr);
    // Position 0 means the story still begins with its text. F1 was not selected, so its pointer
    // remains valid here.
    EXPECT_EQ(frames[0]->GetFrameLayout()->GetStory()->GetText().Find(CString(u"A chained story")), 0);
    EXPECT_FALSE(AllOf<PolyCurveObject>(fixture).empty());
    ASSERT_EQ(Stack(fixture).UndoSize(), steps + 1);
    DocumentDump::ExpectUndoRedo(doc, before, Dump(fixture));
}

// The glyphs of artistic text become curves in the text's place, coloured
// as the text was, and the text object with its story goes, in one step.
TEST(ConvertToCurvesVisitorTest, ArtisticTextBecomesCurvesOfItsGlyphsInOneStep)
{
    // Outlives the fixture for the same reason as in the frame test: the layout in the document
    // gets its address.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* art = new ArtTextObject;
    art->SetLabel(u"T");
    // Has to come first: the layout and the story used in the next lines belong to the text this
    // call creates.
    art->CreateStory(&doc.GetTextRoot());
    art->GetArtLayout()->SetFontProvider(&fonts);
    art->GetArtStory()->SetText(CString(u"Hi"));
    // A sixth of pi is 30 degrees, so the test also covers glyphs that must land in a turned
    // place.
    art->SetTransform(V2DLtRotate(3.14159265358979 / 6) + V2DLtTranslate(40000, 30000));
    fixture.Find(u"A")->InsertAfter(art);
    const CRect before = WorldBox(*art);
    const std::string dumpBefore = Dump(fixture);
    const int steps = Stack(fixture).UndoSize();

    ConvertToCurves(fixture, {u"T"});

    EXPECT_EQ(fixture.Find(u"T"), nullptr);
    EXPECT_TRUE(AllOf<ArtTextObject>(fixture).empty());
    std::vector<PolyCurveObject*> curves = AllOf<PolyCurveObject>(fixture);
    ASSERT_FALSE(curves.empty());
    CRect made;
    for (PolyCurveObject* curve : curves) {
        ASSERT_TRUE(curve->GetBrushFill());
        EXPECT_NE(curve->GetBrushFill()->GetKind(), VorelGDI::CFill::Kind::None);
        // An empty rectangle adds nothing to a union, so the first curve's box starts it and the
        // others widen it.
        made.UnionRect(made, WorldBox(*curve));
    }
    // The glyphs lie within the text's box, and fill most of it.
    CRect inside;
    inside.IntersectRect(before, made);
    // The intersection equals the curves' box only if that box lies wholly within the text's. The
    // width check after it rules out a result that is inside but far too small.
    EXPECT_EQ(inside, made);
    EXPECT_GT(made.Width(), before.Width() / 2);
    ASSERT_EQ(Stack(fixture).UndoSize(), steps + 1);
    EXPECT_EQ(Stack(fixture).GetUndoDescription(0, 100), CString(u"Convert to Curves"));
    DocumentDump::ExpectUndoRedo(doc, dumpBefore, Dump(fixture));
}

// A picture becomes a curve filled with its own pixels, tied to the
// resource the picture used: no second copy joins the document, whether the
// picture is embedded or linked to a file. A sharpened or brightened picture
// draws other pixels: they become a new embedded resource, which Undo takes
// out again.
TEST(ConvertToCurvesVisitorTest, APictureBecomesACurveFilledFromTheSameResource)
{
    // Lives outside the loop, so the linked picture's file is there for as long as the document
    // that refers to it.
    TempDir folder;
    const QImage photo = BitmapTests::Photo(40, 30);
    const CSharpenParams sharpen(50);
    const CBrightnessContrastParams brighter(40, 0);
    enum class Kind
    {
        Embedded,
        Linked,
        Sharpened,
        Brightened
    };
    for (const Kind kind : {Kind::Embedded, Kind::Linked, Kind::Sharpened, Kind::Brightened}) {
        SCOPED_TRACE(int(kind));
        DocumentFixture fixture;
        Kernel::CPtr<VorelGDI::BitmapResource> resource =
            kind == Kind::Linked ? BitmapTests::Linked(folder.File(QStringLiteral("photo.png")), photo)
                                 : BitmapTests::Embedded(photo);
        ASSERT_TRUE(resource);
        auto* picture = new BitmapObject(resource.get());
        picture->SetLabel(u"Pic");
        picture->ApplyScale(V2DLtScale(BitmapTests::kPx, BitmapTests::kPx));
        // Sharpened pixels are handed over ready-made, here as the mirrored photo, while the
        // brightened kind passes null and its pixels must come from applying the parameters.
        Kernel::CPtr<VorelGDI::BitmapResource> sharpened = BitmapTests::Embedded(photo.mirrored());
        if (kind == Kind::Sharpened)
            picture->SetFilterParams(&sharpen, sharpened.get(), false);
        if (kind == Kind::Brightened)
            picture->SetFilterParams(&brighter, nullptr, false);
        fixture.Find(u"A")->InsertAfter(picture);
        ResourceManager& resources = *fixture.GetDocument().GetResourceManager();
        // Added before the count is taken, so the count already includes the picture's own
        // resource. A plain picture must leave it as it is, and a sharpened or brightened one must
        // raise it by exactly one.
        resources.AddResource(resource.get());
        const int resourceCount = resources.GetCount();
        const CRect before = WorldBox(*picture);
        const std::string dumpBefore = Dump(fixture);

        ConvertToCurves(fixture, {u"Pic"});

        EXPECT_EQ(fixture.Find(u"Pic"), nullptr);
        std::vector<PolyCurveObject*> curves = AllOf<PolyCurveObject>(fixture);
        ASSERT_EQ(curves.size(), 1u);
        const auto* fill = dynamic_cast<const FillBitmap*>(curves.front()->GetBrushFill());
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(fill->GetResource(), nullptr);
        if (kind == Kind::Brightened) {
            // The curve shows the picture as brightened, not as stored.
            const Kernel::CPtr<VorelGDI::CBitmap> made = fill->GetResource()->GetBitmap(true);
            const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(made.get());
            ASSERT_NE(pixels, nullptr);
            // A margin of 60 out of 255 keeps rounding from passing as brightening: a stored red
            // of 100 needs at least 161 in the curve's bitmap.
            EXPECT_GT(qRed(pixels->GetImage().pixel(0, 0)), qRed(photo.pixel(0, 0)) + 60);
        }
        if (kind == Kind::Sharpened || kind == Kind::Brightened) {
            EXPECT_NE(fill->GetResource(), resource.get());
            EXPECT_EQ(resources.GetCount(), resourceCount + 1);
            EXPECT_TRUE(resources.Contains(fill->GetResource()));
        } else {
            // Compared by address, since a second resource with equal pixels would be just the
            // copy that must not appear.
            EXPECT_EQ(fill->GetResource(), resource.get());
            EXPECT_EQ(resources.GetCount(), resourceCount);
        }
        ExpectNear(before, WorldBox(*curves.front()), 20);
        DocumentDump::ExpectUndoRedo(fixture.GetDocument(), dumpBefore, Dump(fixture));
    }
}
