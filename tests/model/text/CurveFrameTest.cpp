/*
 * Exercises a text frame whose shape is a curve: placing and replacing the curve, drawing,
 * storing, copying, undoing a transform, and setting text inside it. Most tests add a CurveFrame
 * to a Chain, give it a curve with SetCurve, and then compare the curve, the outline derived from
 * it and the column shapes that confine the text, which have to stay in step. The flag passed to
 * SetCurve decides whether the frame moves to the curve's corner or keeps its placement, so
 * expected coordinates depend on it. One test covers the related CurveObject archive, and the last
 * compares a drawn circle of text with a stored picture.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "platform/mfc/StringFormat.h"
#include "../GoldenImage.h"
#include "OutlineFrameTestSupport.h"
#include "model/ModelServices.h"
#include "model/shapes/CurveObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/CurveFramePosition.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "support/RoundTrip.h"

using namespace OutlineFrameTests;

namespace {


// Counts the column shapes in the frame's own list. FirstColumnShapeCount counts those the first
// column sees, and tests compare both so that a shape added to one list but not the other is
// noticed.
int ColumnShapeCount(const Frame& frame)
{
    int count = 0;
    for (const auto& shape : frame.GetWrapShapes())
        count += shape->IsColumn() ? 1 : 0;
    return count;
}

// Needs a frame that has a first column, since the pointer is used without a test.
int FirstColumnShapeCount(const Frame& frame)
{
    int count = 0;
    for (auto it = frame.GetFirstColumn()->wbegin(); it != frame.GetFirstColumn()->wend(); ++it)
        count += (*it)->IsColumn() ? 1 : 0;
    return count;
}


// Mirrors the writing side, which also calls MapObject before Serialize, so that object numbering
// agrees in both directions. The object is captured by reference and must outlive the returned
// function.
std::function<void(CArchive&)> ReadInto(CObject& object)
{
    return [&object](CArchive& ar) {
        ar.MapObject(&object);
        object.Serialize(ar);
    };
}

} // namespace

TEST(CurveFrameTest, SetCurveReBasesTheFrameUnlessThePlacementIsKept)
{
    // A box from (500, 300) to (40500, 20300) in frame coordinates.
    const V2DPolyCurve curve = Box(CRect(500, 300, 40500, 20300));
    struct Case
    {
        bool keepPlacement;
        CPoint moved;
        CRect curveBox;
    };
    // Without keepPlacement the translation goes from (10000, 20000) to (10500, 20300), the curve
    // is shifted to start at (0, 0) and the frame takes its size, 40000 by 20000. With it,
    // transform, curve and the 90000 square size all stay as they were.
    const Case cases[] = {{false, {500, 300}, CRect(0, 0, 40000, 20000)},
                          {true, {0, 0}, CRect(500, 300, 40500, 20300)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepPlacement);
        Chain chain;
        auto* frame = chain.Add(new CurveFrame, CSize(90000, 90000));
        frame->SetTransform(V2DLtGeneral(V2DLtTranslate(10000, 20000)));
        frame->SetCurve(&curve, c.keepPlacement);
        EXPECT_TRUE(frame->GetTransform().IsEqual(V2DLtTranslate(10000 + c.moved.x, 20000 + c.moved.y)));
        EXPECT_EQ(frame->GetCurve().GetBBox(), c.curveBox);
        EXPECT_EQ(frame->GetSize(), c.keepPlacement ? CSize(90000, 90000) : CSize(40000, 20000));
        // The outline follows the curve and is the column's one shape.
        EXPECT_EQ(frame->GetCurveOutline().GetBBox(), c.curveBox);
        EXPECT_EQ(ColumnShapeCount(*frame), 1);
        EXPECT_EQ(FirstColumnShapeCount(*frame), 1);
    }
}

TEST(CurveFrameTest, ATurnedFrameMovesAlongItsOwnAxes)
{
    Chain chain;
    auto* frame = chain.Add(new CurveFrame, CSize(90000, 90000));
    // A quarter turn: the frame's +x runs down the page.
    frame->SetTransform(V2DLtGeneral(0, 1, -1, 0, 0, 0));
    const V2DPolyCurve curve = Box(CRect(500, 300, 40500, 20300));
    // The corner (500, 300) has to pass through the turn before it is added to the frame's
    // position. This matrix sends it to (-300, 500), so adding the plain offset would put the
    // frame in the wrong place.
    frame->SetCurve(&curve, false);
    // What was at the curve's corner stays where it was on the page.
    POINT corner{0, 0};
    // ApplyTo changes the point in place. After the move the curve's corner is the frame's origin,
    // hence the start at (0, 0).
    frame->GetTransform().ApplyTo(corner);
    POINT expected{500, 300};
    V2DLtGeneral(0, 1, -1, 0, 0, 0).ApplyTo(expected);
    EXPECT_EQ(CPoint(corner), CPoint(expected));
}

TEST(CurveFrameTest, ReplacingTheCurveKeepsOneOutlineShape)
{
    Chain chain;
    auto* frame = chain.Add(new CurveFrame);
    const V2DPolyCurve big = Ellipse(50000, 50000, 50000, 50000);
    const V2DPolyCurve small = Box(CRect(0, 0, 20000, 20000));
    frame->SetCurve(&big, false);
    frame->SetCurve(&small, false);
    // Resetting the shapes between two SetCurve calls checks that the outline shape is neither
    // lost nor doubled, whichever of the two put it there.
    frame->ResetWrapShapes(false);
    frame->SetCurve(&small, true);
    // Stops the test here if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(ColumnShapeCount(*frame), 1);
    EXPECT_EQ(frame->GetWrapShapes().front()->GetPolyPolygonBBox(), CRect(0, 0, 20000, 20000));
}

TEST(CurveFrameTest, ACurveWithoutPointsDrawsItsBoxAndGivesNoOutlineShape)
{
    // The colour is stored with red in the low byte, so 0x3050A0 is red A0, green 50 and blue 30,
    // which is the order qRgb is given below.
    const VorelGDI::CFillSolid fill(0x3050A0);
    struct Case
    {
        const char* name;
        bool withCurve;
        bool cornerFilled;
    };
    const Case cases[] = {{"no points", false, true}, {"a circle", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain;
        auto* frame = chain.Add(new CurveFrame, CSize(40 * kPx, 40 * kPx));
        // The circle fills the 40-pixel box exactly, so the two shapes differ only near the
        // corners.
        const V2DPolyCurve circle = Ellipse(20 * kPx, 20 * kPx, 20 * kPx, 20 * kPx);
        // A null curve is a valid argument and leaves the frame with no points.
        frame->SetCurve(c.withCurve ? &circle : nullptr, true);
        frame->SetBrushFill(&fill);
        EXPECT_EQ(ColumnShapeCount(*frame), c.withCurve ? 1 : 0);
        EXPECT_EQ(FirstColumnShapeCount(*frame), c.withCurve ? 1 : 0);
        const QImage image = Draw(*frame, 48, 48);
        // The middle is filled either way; the box's corner only without a curve.
        EXPECT_EQ(image.pixel(24, 24), qRgb(0xA0, 0x50, 0x30));
        // Pixel (6, 6) lies 18 pixels from the middle on each axis: inside the box, which reaches
        // 20, but about 25 away in a straight line and so outside the circle's radius of 20.
        EXPECT_EQ(image.pixel(6, 6) == qRgb(0xA0, 0x50, 0x30), c.cornerFilled);
    }
}

TEST(CurveFrameTest, StoredFormsRebuildTheOutlineBeforeTheFirstDraw)
{
    Chain chain;
    auto* frame = chain.Add(new CurveFrame);
    const V2DPolyCurve circle = Ellipse(30000, 20000, 30000, 20000);
    frame->SetCurve(&circle, false);
    chain.Story()->SetText(CString(u"Round text"));

    // The frame is stored in two ways, as an archive and as properties, and both must yield the
    // same curve and outline without anything being drawn first.
    std::unique_ptr<CurveFrame> archived = ArchiveObjectRoundTrip<CurveFrame>(*frame);
    ASSERT_TRUE(archived);
    std::unique_ptr<CurveFrame> fromProperties(PropertyRoundTrip<CurveFrame>(*frame, false));
    ASSERT_TRUE(fromProperties);
    for (const CurveFrame* read : {archived.get(), fromProperties.get()}) {
        SCOPED_TRACE(read == archived.get() ? "archive" : "properties");
        EXPECT_EQ(read->GetCurve(), frame->GetCurve());
        EXPECT_EQ(read->GetCurveOutline(), frame->GetCurveOutline());
        // Two empty outlines would also compare equal, so the line above proves nothing without
        // this one.
        EXPECT_FALSE(read->GetCurveOutline().IsEmpty());
        EXPECT_EQ(ColumnShapeCount(*read), 1);
    }

    // Another schema is refused.
    CurveFrame loose;
    // This frame belongs to no chain, so its bytes can be written and read back without a story or
    // layout around it.
    loose.SetCurve(&circle, false);
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        ar.MapObject(&loose);
        loose.Serialize(ar);
    });
    CurveFrame again;
    EXPECT_EQ(ArchiveLoad(bytes, ReadInto(again)), 0);
    EXPECT_EQ(again.GetCurveOutline(), loose.GetCurveOutline());
    // The first byte holds the schema. The unchanged bytes have just loaded, so the refusal below
    // can come only from this change.
    bytes[0] = char(2);
    CurveFrame refused;
    EXPECT_EQ(ArchiveLoadCause(bytes, ReadInto(refused)), CArchiveException::badSchema);
}

TEST(CurveFrameTest, DefaultsKeptAndAppliedWithAbsentKeysGivingOneColumnAndNoSpacing)
{
    VCAttributesMgr empty;
    Chain chain;
    auto* frame = chain.Add(new CurveFrame);
    // Sets values that differ from the expected defaults, so the checks after
    // ApplyDefaultAttributes show that absent keys reset them instead of leaving them alone.
    frame->SetColumnCount(3);
    frame->SetColumnGap(4000);
    frame->SetLeftMargin(100);
    frame->ApplyDefaultAttributes(&empty, CRect(0, 0, 50000, 50000));
    EXPECT_EQ(frame->GetTextColumns().size(), 1u);
    EXPECT_EQ(frame->GetColumnGap(), 0);
    EXPECT_EQ(frame->GetLeftMargin(), 0);
    EXPECT_EQ(frame->GetRightMargin(), 0);
    EXPECT_EQ(frame->GetVAlignment(), 0);

    // What one frame keeps, another takes.
    const VorelGDI::CFillSolid fill(0x102030);
    frame->SetBrushFill(&fill);
    frame->SetColumnCount(2);
    frame->SetColumnGap(3000);
    frame->SetRightMargin(700);
    frame->SetVAlignment(2);
    frame->SetTextAutoFit(1);
    VCAttributesMgr kept;
    frame->StoreDefaultAttributes(&kept);
    for (const char16_t* key : {u"DefaultFrameBrushFill", u"DefaultShapedFramePenFill", u"DefaultShapedFrameLineStyle",
                                u"DefaultShapedFrameAutoFit", u"DefaultShapedFrameVerticalAlign"}) {
        CVariant value;
        const IPropHandler* object = nullptr;
        SCOPED_TRACE(QString::fromUtf16(key).toStdString());
        // A default may be kept as a plain value or as an object, and either kind counts as
        // present.
        EXPECT_TRUE(kept.Get(CString(key), value) || kept.GetConst(CString(key), object));
    }
    // A new frame takes the defaults, so each value checked below must have travelled through the
    // attributes.
    auto* other = chain.Add(new CurveFrame);
    other->ApplyDefaultAttributes(&kept, CRect(0, 0, 50000, 50000));
    EXPECT_EQ(other->GetTextColumns().size(), 2u);
    EXPECT_EQ(other->GetColumnGap(), 3000);
    EXPECT_EQ(other->GetRightMargin(), 700);
    EXPECT_EQ(other->GetVAlignment(), 2);
    EXPECT_EQ(other->GetTextAutoFit(), 1);
    // The pointer is dereferenced on the next line, so a missing fill has to end the test here.
    ASSERT_TRUE(other->GetBrushFill());
    EXPECT_TRUE(*other->GetBrushFill() == fill);
}

TEST(CurveFrameTest, TextInACircleLiesInsideItOnEveryLine)
{
    Chain chain;
    auto* frame = chain.Add(new CurveFrame);
    const int r = 60000;
    // The arguments are the radii and then the centre. The circle's box starts at (5000, 7000),
    // and SetCurve without keepPlacement shifts it to the origin, so the lines are checked against
    // a centre of (60000, 60000).
    const V2DPolyCurve circle = Ellipse(r, r, r + 5000, r + 7000);
    frame->SetCurve(&circle, false);
    chain.Story()->SetText(FrameTests::Paragraphs(6));
    // The line rectangles exist only once the text has been laid out for the new shape.
    chain.layout->FullUpdate();
    const std::vector<CRect> lines = LineRects(*frame);
    // Several lines, the middle ones wider than the first.
    ASSERT_GT(lines.size(), 4u);
    EXPECT_GT(lines[lines.size() / 2].Width(), lines.front().Width());
    ExpectLinesInsideEllipse(lines, r, r, r, r, 0);

    // A smaller circle in its place: the text is set again for it before
    // the frame is next drawn.
    const V2DPolyCurve smaller = Ellipse(r / 2, r / 2, r, r);
    // The placement is kept so that the circle of radius 30000 stays centred on (60000, 60000).
    // Re-basing would move its centre to (30000, 30000), and the check below would use the wrong
    // one.
    frame->SetCurve(&smaller, true);
    // No FullUpdate is called here: recalculating the boxes has to be enough to set the text again
    // for the new curve.
    frame->RecalcBoundingBoxes();
    const std::vector<CRect> after = LineRects(*frame);
    ExpectLinesInsideEllipse(after, r, r, r / 2, r / 2, 0);
}

TEST(CurveFrameTest, DescriptionNamesThePlaceInTheChain)
{
    Chain chain;
    auto* first = chain.Add(new CurveFrame);
    auto* second = chain.Add(new CurveFrame);
    // The line break starts a second paragraph, which must not appear in the description.
    chain.Story()->SetText(CString(u"A story whose name is rather long\nsecond"));
    CString expected;
    expected.Format(LoadResString(1944), 2, 2, CString(u"A story whose name is rather long"));
    EXPECT_EQ(second->GetDescription(), expected);
    // The whole first line was passed to Format above, yet the result ends after 17 characters of
    // it, so the shortening is done by the format string and not by the frame.
    EXPECT_EQ(second->GetDescription(), CString(u"Curved Frame - 2 of 2 - A story whose nam"));
    EXPECT_EQ(first->GetTypeName(), CString(u"Curved Frame"));
}

TEST(CurveFrameTest, ClonesTransformsAndSnapshotsCarryTheCurve)
{
    Chain chain;
    auto* frame = chain.Add(new CurveFrame);
    const V2DPolyCurve box = Box(CRect(0, 0, 40000, 20000));
    frame->SetCurve(&box, false);
    frame->SetColumnGap(1234);

    // Clone hands over a new object that the caller owns, and the cast confirms that it has kept
    // the frame's own type.
    std::unique_ptr<DrawObject> clone(frame->Clone());
    auto* copy = dynamic_cast<CurveFrame*>(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetCurve(), frame->GetCurve());
    EXPECT_EQ(copy->GetCurveOutline(), frame->GetCurveOutline());
    EXPECT_EQ(copy->GetColumnGap(), 1234);
    EXPECT_EQ(copy->GetSize(), frame->GetSize());

    // The snapshot has to be taken before the transform, as it records the state that Restore
    // brings back.
    std::unique_ptr<ObjectPosition> before(frame->CreatePosition(1));
    ASSERT_TRUE(dynamic_cast<CurveFramePosition*>(before.get()));
    // Scaling by 2 and 3 turns the 40000 by 20000 box into 80000 by 60000. Curve and outline are
    // checked separately, both here and after the restore, since an outline left at the old size
    // would let text run outside the frame.
    frame->Transform(V2DLtGeneral(V2DLtScale(2, 3)));
    EXPECT_EQ(frame->GetCurve().GetBBox(), CRect(0, 0, 80000, 60000));
    EXPECT_EQ(frame->GetCurveOutline().GetBBox(), CRect(0, 0, 80000, 60000));
    before->Restore(true);
    EXPECT_EQ(frame->GetCurve().GetBBox(), CRect(0, 0, 40000, 20000));
    EXPECT_EQ(frame->GetCurveOutline().GetBBox(), CRect(0, 0, 40000, 20000));
}

TEST(CurveObjectTest, ReadsAndWritesThePolyCurveArchive)
{
    V2DPolyCurve curves = Box(CRect(0, 0, 3000, 4000));
    CurveObject object;
    object.SetCurve(curves);
    PolyCurveObject plain;
    plain.SetCurve(curves);
    // The same body as the poly-curve object's.
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) {
                  ar.MapObject(&object);
                  object.Serialize(ar);
              }),
              ArchiveBytes([&](CArchive& ar) {
                  ar.MapObject(&plain);
                  plain.Serialize(ar);
              }));
    std::unique_ptr<CurveObject> read = ArchiveObjectRoundTrip<CurveObject>(object);
    ASSERT_TRUE(read);
    // Although the body matches that of PolyCurveObject, the object read back must still report
    // its own class.
    EXPECT_STREQ(read->GetRuntimeClass()->m_lpszClassName, "CurveObject");
    EXPECT_EQ(read->GetPolyCurve(), curves);
    // Archives name the class of a stored object, so it has to be found by that name and be able
    // to create an instance.
    const CRuntimeClass* byName = CRuntimeClass::FromName("CurveObject");
    ASSERT_TRUE(byName);
    std::unique_ptr<CObject> made(byName->CreateObject());
    EXPECT_TRUE(dynamic_cast<CurveObject*>(made.get()));
}

TEST(CurveFrameGolden, DejaVuTextInACircle)
{
    VCAttributesMgr attributes;
    // The application attributes are a shared pointer to a local object here, so they must be
    // reset before the test returns or later tests would follow a dangling pointer.
    ModelServices::SetAppAttributes(&attributes);
    // Declared outside the block so that it outlives the chain, whose layout is given its address.
    Story::QtHarfBuzzFontProvider realFonts;
    {
        // The inner block destroys the chain while the application attributes are still set.
        Chain chain;
        auto* frame = chain.Add(new CurveFrame);
        // Replaces the layout's font provider before any text is set, so the picture shows real
        // glyph shapes and line breaks.
        chain.layout->SetFontProvider(&realFonts);
        const V2DPolyCurve circle = Ellipse(60 * kPx, 60 * kPx, 60 * kPx, 60 * kPx);
        frame->SetCurve(&circle, false);
        StyleForPicture(*frame, 0xE0F0FF, 0x804000,
                        CString(u"Text set inside a circle runs in lines that grow towards the middle "
                                       u"and shrink again towards the bottom, each line kept within the "
                                       u"round outline of the frame."));
        chain.layout->FullUpdate();
        // The circle is 120 pixels across, which leaves a little room around it in the 128-pixel
        // image, so its whole edge is part of the comparison.
        ExpectMatchesGolden(Draw(*frame, 128, 128), "curve-frame-circle-text.png");
    }
    ModelServices::SetAppAttributes(nullptr);
}
