/*
 * Tests text set along the sub-curves of a path: how distances along a curve become points, angles
 * and decoration bands, how paragraphs compose on open and closed curves, and how objects are
 * stored, copied and redrawn. The PathText fixture builds an object over TestPath, and its Curve
 * method makes a run on one sub-curve, sets the font provider and composes any text given, in that
 * order, before a test measures it. Storage tests write an object to bytes, in some cases patch or
 * cut them, and look at the cause that reading reports. The last tests run the visitors that
 * measure or redraw path text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../support/RoundTrip.h"
#include "../LayerTestSupport.h"
#include "FrameTestSupport.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/pathtext/PathTextBBox.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/DrawObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/pathtext/PathTextVBBox.h"
#include "model/text/pathtext/PathTextVBBoxDrawer.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DCurveMetrics.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

using namespace FrameTests;

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// The first point starts the curve and each further one adds a straight side. A single point
// therefore gives a curve with no sides and no length.
V2DCurve Polyline(std::initializer_list<CPoint> points, bool closed = false)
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
    // Closing supplies the last side: the square's four points make three sides of 10,000, and the
    // close brings the length to 40,000.
    if (closed)
        curve.AddClose();
    return curve;
}

// A path of an open line 40,000 long, a closed square of the same length,
// a vertical line and a curve of a single point.
V2DPolyCurve TestPath()
{
    // Tests pick these by position: 0 is the open line, 1 the closed square, 2 the vertical line
    // and 3 the single point. The first three are all 40,000 long, so a fraction of 0.25 is a
    // distance of 10,000 on each of them.
    V2DPolyCurve path;
    path.AddCurve(Polyline({{0, 0}, {40000, 0}}));
    path.AddCurve(Polyline({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, true));
    path.AddCurve(Polyline({{0, 0}, {0, 40000}}));
    path.AddCurve(Polyline({{500, 500}}));
    return path;
}

// A path text object over a root that keeps its layouts; its curves
// compose with the fixed-metrics fonts.
struct PathText
{
    PathText() : object(std::make_unique<PathTextObject>(TestPath())) { object->SetStoryRootCache(&root); }
    // Makes a new run on the sub-curve with this index. Without text nothing is composed, and a
    // test that sets text later has to call ComposeText itself. The object keeps the run, so
    // callers do not delete the pointer.
    PathTextCurve* Curve(int index, const char16_t* text = nullptr)
    {
        PathTextCurve* curve = object->CreateCurve(index);
        // Set before any text is composed, so that widths come from the fixed metrics and not from
        // installed fonts.
        curve->GetFirstLayout()->SetFontProvider(&fonts);
        if (text) {
            curve->GetStory()->SetText(CString(text));
            curve->ComposeText(true);
        }
        return curve;
    }
    // The flow box is as wide as the stretch of curve the text may use, so this is a length along
    // the curve.
    int Width(PathTextCurve* curve) const { return curve->GetColumn()->GetFlowBox().Width(); }

    // The fonts and the root are handed out by address. Declared before the object, they are built
    // first and destroyed after it.
    Story::FixedMetricsFontProvider fonts;
    LayoutKeepingRoot root;
    std::unique_ptr<PathTextObject> object;
};

CPoint Place(const PathTextCurve& curve, double distance, double offset = 0, double width = 0, double height = 0)
{
    // Starts at a point no test expects, so a call that reports success without writing its result
    // is noticed.
    CPoint point(-1, -1);
    EXPECT_TRUE(curve.GetPlacement(&point, nullptr, distance, offset, width, height));
    return point;
}

} // namespace

TEST(PathTextCurve, FlowBoxIsTheStretchBetweenStartAndEnd)
{
    struct Case
    {
        int curve;
        double start;
        double end;
        int width;
    };
    // On a length of 40,000, 0.25 to 0.75 is 20,000. From 0.75 to 0.25 it is 10,000 up to the end
    // and 10,000 more from the beginning.
    const Case cases[] = {
        {0, 0.25, 0.75, 20000}, // plain stretch
        {0, 0.75, 0.25, 20000}, // end before start wraps once round
        {0, 0.5, 0.5, 40000},   // no stretch at all is the whole curve
        {0, -1.0, 3.0, 40000},  // fractions held within 0..1
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so that no stretch or text is carried over from the one
        // before.
        PathText text;
        PathTextCurve* curve = text.Curve(c.curve);
        // The order of these two calls is free only because the curve is open; on a closed one
        // SetStart would also move the end.
        curve->SetStart(c.start);
        curve->SetEnd(c.end);
        EXPECT_EQ(text.Width(curve), c.width) << c.start << " " << c.end;
        // The length is that of the whole curve, whatever stretch of it the text uses.
        EXPECT_DOUBLE_EQ(curve->GetLength(), 40000);
        // Composing text keeps the stretch: the text aligns within it.
        curve->GetStory()->SetText(CString(u"Along"));
        curve->ComposeText(true);
        EXPECT_EQ(text.Width(curve), c.width) << "after composing, " << c.start << " " << c.end;
    }
}

TEST(PathTextCurve, StartOnAClosedCurveAlsoSetsTheEnd)
{
    PathText text;
    PathTextCurve* curve = text.Curve(1);
    // The end is set first so that SetStart has a value to replace: 0.9 becomes 0.3.
    curve->SetEnd(0.9);
    curve->SetStart(0.3);
    EXPECT_DOUBLE_EQ(curve->GetEnd(), 0.3);
    // Start and end now coincide, which counts as the whole curve, so the text may run once round
    // all 40,000.
    EXPECT_EQ(text.Width(curve), 40000);
    // An open curve keeps its end.
    PathTextCurve* open = text.Curve(0);
    open->SetEnd(0.9);
    open->SetStart(0.3);
    EXPECT_DOUBLE_EQ(open->GetEnd(), 0.9);
}

TEST(PathTextCurve, PlacementWrapsLiftsShiftsAndOffsets)
{
    PathText text;
    PathTextCurve* line = text.Curve(0);
    // Distances past the end wrap round, on an open curve too: 60,000 less one length of 40,000
    // leaves 20,000.
    EXPECT_EQ(Place(*line, 60000), CPoint(20000, 0)); // 1.5 lengths: half way
    // With a width of 2,000 the answer is still the point at 10,000, not the glyph's middle at
    // 11,000.
    EXPECT_EQ(Place(*line, 10000, 0, 2000), CPoint(10000, 0)); // the glyph's left edge
    line->SetVerticalAdjust(0.5);
    // No cap height, no lift; with one the point rises by half of it.
    EXPECT_EQ(Place(*line, 10000), CPoint(10000, 0));
    // The last argument is the cap height: 0.5 of 800 is a lift of 400, and y falls going up the
    // page.
    EXPECT_EQ(Place(*line, 10000, 0, 0, 800), CPoint(10000, -400));
    line->SetVerticalAdjust(4.0); // used held at 1
    EXPECT_EQ(Place(*line, 10000, 0, 0, 800), CPoint(10000, -800));
    // The lift is taken back to nothing so that the next check sees the offset alone.
    line->SetVerticalAdjust(0);
    // The offset goes across the chord, anticlockwise: up on the page.
    EXPECT_EQ(Place(*line, 10000, 300), CPoint(10000, -300));
    // Starts away from the expected 0, so an angle that is never written fails the check.
    double angle = 1;
    EXPECT_TRUE(line->GetPlacement(nullptr, &angle, 10000, 0, 0, 0));
    EXPECT_DOUBLE_EQ(angle, 0);
    // Either result may be left out, but a call that asks for neither the point nor the angle
    // answers false.
    EXPECT_FALSE(line->GetPlacement(nullptr, nullptr, 10000, 0, 0, 0));
    // A closed curve takes no offset.
    PathTextCurve* square = text.Curve(1);
    // The distance of 5,000 lies on the square's top side; the offset of 300 is dropped, so y
    // stays 0.
    EXPECT_EQ(Place(*square, 5000, 300), CPoint(5000, 0));
}

TEST(PathTextCurve, CurveOfNoLengthPlacesNothingAndIgnoresDistances)
{
    PathText text;
    PathTextCurve* dot = text.Curve(3);
    // A single point still has metrics. It is the length of 0 that stops placement, not a missing
    // object.
    ASSERT_NE(dot->GetMetrics(), nullptr);
    EXPECT_DOUBLE_EQ(dot->GetLength(), 0);
    CPoint point;
    EXPECT_FALSE(dot->GetPlacement(&point, nullptr, 100, 0, 50, 0));
    V2DPolyPolygon band;
    EXPECT_FALSE(dot->GetDecorationBand(0, 10, 0, 0, band));
    // The start is set as a fraction, which needs no length. The two distances that follow cannot
    // be turned into fractions of 0, so the start stays at 0.2 and the end at the 1.0 it had from
    // the beginning.
    dot->SetStart(0.2);
    dot->SetStartDistance(100);
    dot->SetEndDistance(-100);
    EXPECT_DOUBLE_EQ(dot->GetStart(), 0.2);
    EXPECT_DOUBLE_EQ(dot->GetEnd(), 1.0);
}

TEST(PathTextCurve, CapHeightComesFromTheFirstLine)
{
    PathText text;
    PathTextCurve* empty = text.Curve(0);
    // This run was made without text, so no composed line is there to measure and the height is 0.
    EXPECT_EQ(empty->GetCapHeight(), 0);
    PathTextCurve* curve = text.Curve(2, u"Path");
    const Story::CLinePart& line = curve->GetColumn()->GetComposed()->lines.front();
    // The cap height is taken as the first line's ascent less its internal leading.
    EXPECT_EQ(curve->GetCapHeight(), line.GetAscent() - line.GetInternalLeading());
    EXPECT_GT(curve->GetCapHeight(), 0);
}

TEST(PathTextCurve, VerticalAdjustFromAPointAlongTheLift)
{
    PathText text;
    PathTextCurve* curve = text.Curve(0, u"Path");
    // A start of 0.25 on 40,000 puts the beginning of the text at x 10,000, the point from which
    // the lift is measured below.
    curve->SetStart(0.25);
    const int h = curve->GetCapHeight();
    ASSERT_GT(h, 0);
    // Up on the page from the text start, half the cap height, and off to
    // the side: only the part along the lift counts.
    curve->SetVerticalAdjustFromPoint(CPoint(10000 + 777, -h / 2));
    // Halving h in whole numbers may lose half a unit, which moves the fraction by up to 0.5 / h;
    // the tolerance allows twice that.
    EXPECT_NEAR(curve->GetVerticalAdjust(), 0.5, 1.0 / h);
    // Below the curve: kept unclamped.
    curve->SetVerticalAdjustFromPoint(CPoint(10000, h));
    // The point lies a full cap height on the wrong side of the curve, so the fraction is negative
    // and the getter answers 0.
    EXPECT_EQ(curve->GetVerticalAdjust(), 0.0); // read clamped
}

TEST(PathTextCurve, GlyphTransformTurnsTheColumnOntoTheCurve)
{
    PathText text;
    PathTextCurve* curve = text.Curve(2, u"Path"); // runs down the page
    curve->SetStart(0.25);
    const Story::CLayPos first(curve->GetFirstLayout(), 0, 0, 0);
    const CPoint at = first.GetPos();
    const V2DLtGeneral transform = curve->GetGlyphTransform(first);
    const int advance = curve->GetColumn()->GetComposed()->lines.front().GetGlyphAdvance(0);
    // The expected point is put together by hand: the start distance plus the column's x gives the
    // distance, the column's y becomes the offset, and the glyph's own advance is its width.
    const CPoint placed = Place(*curve, curve->GetStartDistance() + at.x, at.y, advance, curve->GetCapHeight());
    // A copy, because ApplyTo changes the point in place and the column position is needed again
    // below.
    POINT origin = at;
    transform.ApplyTo(origin);
    EXPECT_EQ(CPoint(origin), placed);
    // Along the column's x is down the curve.
    POINT along{at.x + 1000, at.y};
    transform.ApplyTo(along);
    // The curve runs straight down, so 1,000 more in x within the column comes out as 1,000 more
    // in y on the page.
    EXPECT_EQ(CPoint(along), CPoint(placed.x, placed.y + 1000));
    // A position that cannot be placed answers the identity.
    PathTextCurve* dot = text.Curve(3, u"x");
    // The single point has text but no length. Callers get a transform that does nothing, not an
    // error.
    EXPECT_TRUE(dot->GetGlyphTransform(Story::CLayPos(dot->GetFirstLayout(), 0, 0, 0)).IsIdentity());
}

TEST(PathTextCurve, DecorationBandFollowsTheCurve)
{
    PathText text;
    // A plain range on the square: from 5,000 round the first corner.
    PathTextCurve* square = text.Curve(1);
    V2DPolyPolygon plain;
    // Distances count from the start of the text, here the start of the curve: 5,000 is the middle
    // of the top side and 15,000 the middle of the right one.
    ASSERT_TRUE(square->GetDecorationBand(5000, 15000, 0, 0, plain));
    ASSERT_EQ(plain.GetCount(), 1);
    const V2DArrayPoint& band = plain.GetPolygon(0);
    EXPECT_EQ(band[0], CPoint(5000, 0));
    EXPECT_EQ(band[band.GetSize() - 1], CPoint(10000, 5000));
    bool corner = false;
    for (int i = 0; i < band.GetSize(); ++i)
        corner = corner || band[i] == CPoint(10000, 0);
    // The corner itself has to be among the points; without it the band would cut straight across
    // from one side to the other.
    EXPECT_TRUE(corner);
    // Crossing the end: from the last side round to the first.
    square->SetStart(0.75); // text starts at 30,000
    V2DPolyPolygon crossing;
    // Counted from 30,000, the range is 35,000 to 45,000. It runs up the left side from (0, 5000)
    // to the curve's end at 40,000 and goes on for 5,000 along the top.
    ASSERT_TRUE(square->GetDecorationBand(5000, 15000, 0, 0, crossing));
    // A range that crosses the closing point comes as two polygons, one up to the end of the curve
    // and one from its beginning.
    ASSERT_EQ(crossing.GetCount(), 2);
    EXPECT_EQ(crossing.GetPolygon(0)[0], CPoint(0, 5000));
    EXPECT_EQ(crossing.GetPolygon(1)[0], CPoint(0, 0));
    const V2DArrayPoint& second = crossing.GetPolygon(1);
    EXPECT_EQ(second[second.GetSize() - 1], CPoint(5000, 0));
}

TEST(PathTextCurve, ArchiveKeepsFractionsTextAndChoosesTheCurveWithinThePath)
{
    struct Case
    {
        int index;
        int pathCurves;
        double length; // of the curve chosen; -1 none
    };
    // Curves of lengths 10,000, 20,000 and 30,000.
    const Case cases[] = {{1, 3, 20000}, {7, 3, 30000}, {-2, 3, 10000}, {7, 0, -1}};
    for (const Case& c : cases) {
        PathText text;
        PathTextCurve* curve = text.Curve(1, u"Round");
        curve->SetStart(0.4);
        curve->SetVerticalAdjust(0.25);
        curve->SetReverse(true);
        // The index is kept as given, even outside the path. It is held to the nearest sub-curve
        // only when an owner is attached: of three, 7 chooses the last and -2 the first.
        curve->SetCurveIndex(c.index);
        V2DPolyCurve path;
        for (int i = 0; i < c.pathCurves; ++i)
            path.AddCurve(Polyline({{0, 0}, {0, 10000 * (i + 1)}}));
        PathTextObject owner(path);
        // Alone, without its object: the object's reader attaches it.
        curve->SetOwner(nullptr);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(curve); });
        // The run goes back to its object once it is written, so the fixture is whole again for
        // the next step and for its teardown.
        curve->SetOwner(text.object.get());
        EXPECT_EQ(ArchiveLoad(bytes,
                         [&](CArchive& ar) {
                             Kernel::CPtr<PathTextCurve> back(
                                 static_cast<PathTextCurve*>(ar.ReadObject(RUNTIME_CLASS(PathTextCurve))));
                             ASSERT_TRUE(back);
                             // The bytes hold the run without a path, so its metrics and length
                             // exist only from here on, taken from the new owner's path.
                             back->AttachToOwner(&owner);
                             EXPECT_DOUBLE_EQ(back->GetStart(), 0.4);
                             // The end was never set by hand. The run was made on the closed
                             // square, where setting the start to 0.4 set the end as well.
                             EXPECT_DOUBLE_EQ(back->GetEnd(), 0.4);
                             EXPECT_DOUBLE_EQ(back->GetVerticalAdjust(), 0.25);
                             EXPECT_TRUE(back->IsReverse());
                             EXPECT_EQ(back->GetStory()->GetText(), CString(u"Round"));
                             // The column has to point at the run just read, not at the one that
                             // was written.
                             EXPECT_EQ(back->GetColumn()->GetFrame(), back.get());
                             if (c.length < 0)
                                 EXPECT_EQ(back->GetMetrics(), nullptr);
                             else
                                 EXPECT_DOUBLE_EQ(back->GetLength(), c.length);
                         }),
                  0);
    }
}

TEST(PathTextObject, ArchiveRoundTripKeepsPathAndCurves)
{
    PathText text;
    text.Curve(0, u"Along")->SetStart(0.25);
    text.Curve(1, u"Round")->SetVerticalAdjust(0.5);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(text.object.get()); });
    auto read = ArchiveReadObject<PathTextObject>(bytes);
    ASSERT_TRUE(read);
    // Compares the paths by value; the object read has a path of its own.
    EXPECT_EQ(*read->GetPath(), *text.object->GetPath());
    ASSERT_EQ(read->GetCurveCount(), 2);
    EXPECT_EQ(read->GetCurve(0)->GetOwner(), read.get());
    // A quarter of 40,000. It comes out right only if the fraction, the index and the path were
    // all read and joined up.
    EXPECT_DOUBLE_EQ(read->GetCurve(0)->GetStartDistance(), 10000);
    EXPECT_EQ(read->GetStory(0)->GetText(), CString(u"Along"));
    EXPECT_DOUBLE_EQ(read->GetCurve(1)->GetVerticalAdjust(), 0.5);
    EXPECT_EQ(read->GetCurve(1)->GetFirstLayout()->GetOwner(), read.get());
}

TEST(PathTextLayout, IsArtisticTextLayoutStoredAsBefore)
{
    PathText text;
    PathTextCurve* curve = text.Curve(0, u"Along");
    PathTextLayout& layout = *curve->GetFirstLayout();
    ASSERT_TRUE(layout.IsKindOf(RUNTIME_CLASS(ArtTextLayout)));
    // Set on the object's own layout for the last check of this test, where the whole object is
    // written and read back.
    layout.SetComposeTarget(Story::ComposeTarget::Screen);
    // The form files hold: the class, the layout's schema, the engine's
    // layout and the owner, here none.
    Kernel::CPtr<PathTextLayout> alone(new PathTextLayout);
    alone->SetComposeTarget(Story::ComposeTarget::Screen);
    Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
    column->SetFlowBox(CRect(0, 0, 5000, 800));
    alone->Insert(0, column.get());
    // Builds the expected bytes by hand, so a change in what the class writes, or in its order,
    // fails the comparison even if reading was changed to match.
    const QByteArray kept = ArchiveBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(PathTextLayout));
        VCFF::SerializeSchema(ar, 0, 0);
        // The qualified call writes just the base layout's part and passes by any override in the
        // derived class.
        alone->Story::CLayout::Serialize(ar);
        ar.WriteObject(nullptr);
    });
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(alone.get()); }), kept);
    Kernel::CPtr<PathTextLayout> read;
    // Reads the bytes built by hand, not those the class wrote, so reading is checked against the
    // layout of the data by itself.
    ASSERT_EQ(ArchiveLoadCause(kept,
                               [&](CArchive& ar) {
                                   read = Kernel::CPtr<PathTextLayout>(
                                       static_cast<PathTextLayout*>(ar.ReadObject(RUNTIME_CLASS(PathTextLayout))));
                               }),
              CArchiveException::none);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetOwner(), nullptr);
    EXPECT_EQ(read->GetComposeTarget(), Story::ComposeTarget::Screen);
    ASSERT_EQ(read->GetColumnCount(), 1);
    EXPECT_EQ(read->GetColumn(0)->GetFlowBox(), CRect(0, 0, 5000, 800));
    // A whole object reads back with its layouts owned as before.
    auto object = ArchiveReadObject<PathTextObject>(
        ArchiveBytes([&](CArchive& ar) { ar.WriteObject(text.object.get()); }));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetCurve(0)->GetFirstLayout()->GetOwner(), object.get());
    EXPECT_EQ(object->GetCurve(0)->GetFirstLayout()->GetComposeTarget(), Story::ComposeTarget::Screen);
}

TEST(PathTextObject, CurveCountBeyondTheDataIsRefused)
{
    PathText text;
    // No curves: the stream ends with the count and the style ID.
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(text.object.get()); });
    // The reader hands over the object it makes, so it is deleted here at once; only the cause of
    // a failure matters to this test.
    auto read = [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(PathTextObject)); };
    // The untouched bytes have to load, or the refusals below would prove nothing about the count.
    ASSERT_EQ(ArchiveLoadCause(bytes, read), CArchiveException::none);
    for (const LONG count : {LONG(1), LONG(0x7fffffff), LONG(-1)}) {
        QByteArray bad = bytes;
        // The count fills the four bytes before the four of the style ID, so it begins 8 from the
        // end. It is written lowest byte first: a count of 1 becomes 01 00 00 00.
        for (int i = 0; i < 4; ++i)
            bad[bad.size() - 8 + i] = char((count >> (8 * i)) & 0xff);
        EXPECT_NE(ArchiveLoadCause(bad, read), CArchiveException::none) << count;
    }
    // Cutting 6 bytes takes the style ID and half of the count, so the data stops in the middle of
    // a number.
    EXPECT_NE(ArchiveLoadCause(bytes.left(bytes.size() - 6), read), CArchiveException::none);
}

TEST(PathTextObject, ObjectMadeByClassNameHoldsAnEmptyPath)
{
    // The class factory returns the base type. The smart pointer owns the object, and the pointer
    // cast from it below only borrows it.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(PathTextObject)->CreateObject());
    auto* object = dynamic_cast<PathTextObject*>(made.get());
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetPath(), nullptr);
    EXPECT_EQ(object->GetPath()->GetCount(), 0);
    // On a path without sub-curves even index 0 is out of range, and the answer is null, not a run
    // without a curve.
    EXPECT_EQ(object->CreateCurve(0), nullptr);
    EXPECT_FALSE(object->HasText());
    EXPECT_EQ(object->GetDescription(), CString(u"Path Text"));
    auto read = ArchiveReadObject<PathTextObject>(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(object); }));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetCurveCount(), 0);
}

namespace {

// Text along the open line (start 0.25) and down the vertical one (lift 0.5).
void AddTwoRuns(PathText& text)
{
    text.Curve(0, u"Along")->SetStart(0.25);
    text.Curve(2, u"Down")->SetVerticalAdjust(0.5);
}

// The copy has the path, both runs and their text, all its own.
void ExpectCopyOfTwoRuns(const V2DPolyCurve& path, const PathTextObject* copy)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on. The null check has to
    // stay first because the lines after it use the pointer.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy->GetPath(), path);
    ASSERT_EQ(copy->GetCurveCount(), 2);
    EXPECT_EQ(copy->GetCurve(0)->GetOwner(), copy);
    EXPECT_DOUBLE_EQ(copy->GetCurve(0)->GetStartDistance(), 10000);
    // A run's place in the object and its sub-curve are different numbers: the second run, at 1,
    // stands on sub-curve 2.
    EXPECT_EQ(copy->GetCurve(1)->GetCurveIndex(), 2);
    EXPECT_DOUBLE_EQ(copy->GetCurve(1)->GetVerticalAdjust(), 0.5);
    EXPECT_EQ(copy->GetStory(0)->GetText(), CString(u"Along"));
    EXPECT_EQ(copy->GetStory(1)->GetText(), CString(u"Down"));
    // Columns and layouts point back at the run and the object that hold them, and in a copy these
    // links have to name the copy's own.
    EXPECT_EQ(copy->GetColumn(1)->GetFrame(), copy->GetCurve(1));
    EXPECT_EQ(copy->GetCurve(1)->GetFirstLayout()->GetOwner(), copy);
}

} // namespace

TEST(PathTextObject, PropertyFormAndDuplicateCarryPathCurvesAndText)
{
    PathText text;
    AddTwoRuns(text);
    auto check = [&](PathTextObject* copy) { ExpectCopyOfTwoRuns(*text.object->GetPath(), copy); };
    // Writes the property form with the flag both ways, because path, runs and text have to
    // survive in either.
    for (const bool all : {false, true}) {
        auto read = PropertyRoundTrip<PathTextObject>(*text.object, all);
        check(read.get());
    }
    std::unique_ptr<DrawObject> duplicate(DrawObject::Duplicate(text.object.get()));
    check(dynamic_cast<PathTextObject*>(duplicate.get()));
    // The original keeps its text.
    EXPECT_EQ(text.object->GetStory(0)->GetText(), CString(u"Along"));
    // Making the copies must not have taken the original's column away from its run.
    EXPECT_EQ(text.object->GetColumn(0)->GetFrame(), text.object->GetCurve(0));
}

TEST(PathTextObject, CopyPathDataMakesAWholeCopyThatOutlivesItsOriginal)
{
    PathText text;
    AddTwoRuns(text);
    text.object->SetStyleID(3);
    text.object->SetTransform(V2DLtGeneral(1, 0, 0, 1, 700, 900));
    // Kept by value, since the original and its path are deleted before the last comparisons.
    const V2DPolyCurve path = *text.object->GetPath();
    // A copy that had a path and a run of its own loses both.
    PathTextObject copy(V2DPolyCurve{});
    // Both share the fixture's root. The copy is declared after the fixture, so it is destroyed
    // while the root still exists.
    copy.SetStoryRootCache(&text.root);
    copy.SetPath(TestPath());
    // A run on another sub-curve than the two copied below, so one left over would show in the
    // count of curves.
    ASSERT_NE(copy.CreateCurve(1), nullptr);
    copy.CopyPathData(*text.object);
    ExpectCopyOfTwoRuns(path, &copy);
    EXPECT_EQ(copy.GetStyleID(), 3);
    EXPECT_EQ(copy.GetTransform(), text.object->GetTransform());
    // Equal contents are not enough: the runs and stories have to be separate objects, or editing
    // the original would change the copy.
    EXPECT_NE(copy.GetCurve(0), text.object->GetCurve(0));
    EXPECT_NE(copy.GetStory(0), text.object->GetStory(0));
    // Editing or deleting the original leaves the copy as it was.
    text.object->GetCurve(0)->SetStart(0.5);
    text.object->GetStory(0)->SetText(CString(u"Changed"));
    text.object.reset();
    // Paths and bounds are worked out again after the original is gone, so the copy has to manage
    // with its own data.
    copy.UpdateAllPaths();
    copy.InvalidateBounds(0);
    ExpectCopyOfTwoRuns(path, &copy);
    EXPECT_FALSE(copy.GetTextBox().IsRectEmpty());
    // A copy of itself changes nothing.
    copy.CopyPathData(copy);
    // Copying drops the path and runs the target had. With the object as its own source that would
    // lose everything, so nothing may be dropped here.
    ExpectCopyOfTwoRuns(path, &copy);
}

TEST(PathTextObject, ReadWithoutPathHoldsAnEmptyOneAndSaves)
{
    PathTextObject source;
    auto read = PropertyRoundTrip<PathTextObject>(source, false);
    ASSERT_TRUE(read);
    // The pointer is set even though the source had no path to store; an empty path stands in for
    // it.
    ASSERT_NE(read->GetPath(), nullptr);
    EXPECT_EQ(read->GetPath()->GetCount(), 0);
    EXPECT_TRUE(ArchiveReadObject<PathTextObject>(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(read.get()); })));
}

TEST(PathTextObject, TextRectKinds)
{
    PathText text;
    text.Curve(0, u"Along");
    const CRect path = text.object->GetPath()->GetBBox();
    EXPECT_EQ(text.object->GetTextRect(Story::CLayPos(), 2, false), path);
    EXPECT_EQ(text.object->GetTextRect(Story::CLayPos(), 3, false), path);
    const CRect inner = text.object->GetTextRect(Story::CLayPos(), 0, false);
    // The first test holds when the rectangle lies wholly inside the path's box; an empty
    // rectangle is accepted as well.
    EXPECT_TRUE((CRect(inner) & path) == inner || inner.IsRectEmpty());
}

TEST(PathTextCurve, ParagraphEndsAreHiddenRoundAClosedCurve)
{
    struct Case
    {
        int curve;
        int paragraph;
        bool hidden;
    };
    // On the closed square all but the last two paragraphs run on, each
    // hidden end shown as a space.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, true}, {1, 2, false}, {1, 3, false}};
    for (const Case& c : cases) {
        PathText text;
        PathTextCurve* curve = text.Curve(c.curve, u"One\nTwo\nThree\nFour");
        Story::CParagraph& paragraph = *curve->GetStory()->GetParagraph(c.paragraph);
        // Asks the layout's expander for the whole paragraph, including its end, as the states the
        // layout would compose.
        const auto states =
            curve->GetFirstLayout()->GetFieldExpander()->ExpandParagraph(paragraph, 0, paragraph.size());
        ASSERT_FALSE(states.empty());
        const Story::CGlyph* last = states.back().GetGlyph();
        // The last state is the one for the paragraph's end. Of four paragraphs on the square, 0
        // and 1 get a space there, while 2 and 3 keep a true end.
        EXPECT_EQ(last->IsEop(), !c.hidden) << c.curve << " " << c.paragraph;
        if (c.hidden)
            EXPECT_TRUE(last->IsChar() && last->Get() == U' ');
    }
}

namespace {

// Each paragraph's first line: its baseline and where it starts.
std::vector<std::pair<int, int>> ParagraphStarts(PathTextCurve& curve)
{
    // A line part that begins at glyph 0 begins its paragraph; parts that carry on a wrapped
    // paragraph are passed over.
    std::vector<std::pair<int, int>> starts;
    for (const Story::CLinePart& line : curve.GetColumn()->GetComposed()->lines)
        if (line.GetFirst() == 0)
            starts.emplace_back(line.GetBaseline(), line.GetX());
    return starts;
}

// Where the line holding a paragraph's end ends, its end's advance counted.
int LineEnd(const Story::CLinePart& line)
{
    // Reads the last glyph, so the line must hold at least one; the paragraph's end counts as a
    // glyph here.
    return line.GetGlyphX(line.GetEnd() - 1) + line.GetGlyphAdvance(line.GetEnd() - 1);
}

} // namespace

TEST(PathTextCurve, ParagraphsRunOnAlongOneLineRoundAClosedCurve)
{
    PathText text;
    // The closed square: the first three paragraphs share a line, each one
    // starting a space after the one before; the last starts a line.
    PathTextCurve* square = text.Curve(1, u"One\nTwo\nThree\nFour");
    // This is a copy, so it can still be compared after other runs have been composed.
    auto lines = square->GetColumn()->GetComposed()->lines;
    ASSERT_EQ(lines.size(), 4u);
    auto starts = ParagraphStarts(*square);
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[1].first, starts[0].first);
    EXPECT_EQ(starts[2].first, starts[0].first);
    // The third paragraph keeps its true end, which is what sends the fourth to a new baseline.
    EXPECT_GT(starts[3].first, starts[0].first);
    EXPECT_EQ(starts[3].second, starts[0].second);
    for (int p = 0; p < 2; ++p) {
        // The end shown as a space has a space's advance, and the next paragraph begins right
        // after it, not against the last letter.
        const int space = lines[size_t(p)].GetGlyphAdvance(lines[size_t(p)].GetEnd() - 1);
        EXPECT_GT(space, 0) << p;
        EXPECT_EQ(starts[size_t(p + 1)].second, LineEnd(lines[size_t(p)])) << p;
    }
    // The open line: every paragraph on a line of its own.
    PathTextCurve* open = text.Curve(0, u"One\nTwo\nThree\nFour");
    starts = ParagraphStarts(*open);
    ASSERT_EQ(starts.size(), 4u);
    for (size_t p = 1; p < starts.size(); ++p) {
        EXPECT_GT(starts[p].first, starts[p - 1].first) << p;
        EXPECT_EQ(starts[p].second, starts[0].second) << p;
    }
    // A paragraph added at the end lets the one before it run on too, also
    // when only what changed is composed again.
    Story::CStory& story = *square->GetStory();
    // Inserted just before the story's final end, this makes five paragraphs. Ends 0, 1 and 2 are
    // now hidden, so the third paragraph composes differently although its own text was not
    // touched.
    story.InsertText(story.size() - 1, CString(u"\nFive"), nullptr);
    // An update of only what changed has to take in that third paragraph too, or "Four" would stay
    // on its old line.
    square->GetFirstLayout()->FastUpdate();
    starts = ParagraphStarts(*square);
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_EQ(starts[3].first, starts[0].first);
    EXPECT_GT(starts[4].first, starts[0].first);
}

namespace {

// The bytes with every stored copy of one double replaced by another.
QByteArray ReplaceDouble(QByteArray bytes, double from, double to)
{
    // Searches for the number's bytes as they lie in memory and replaces every match, so the value
    // must not stand for anything else in the data.
    const QByteArray was(reinterpret_cast<const char*>(&from), sizeof from);
    const QByteArray now(reinterpret_cast<const char*>(&to), sizeof to);
    // Without this check a value that is not found would leave the bytes unchanged, and the test
    // would blame the reader.
    EXPECT_TRUE(bytes.contains(was));
    return bytes.replace(was, now);
}

void ReadPathText(CArchive& ar)
{
    std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(PathTextObject)));
}

} // namespace

TEST(PathTextObject, ArchiveRefusesNonFiniteFractions)
{
    PathText text;
    PathTextCurve* curve = text.Curve(0, u"Along");
    // The three fractions differ and are exact in binary, so each byte pattern finds just the
    // field it was stored for.
    curve->SetStart(0.375);
    curve->SetEnd(0.875);
    curve->SetVerticalAdjust(0.625);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(text.object.get()); });
    ASSERT_EQ(ArchiveLoadCause(bytes, ReadPathText), CArchiveException::none);
    for (const double stored : {0.375, 0.875, 0.625})
        for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
            EXPECT_NE(ArchiveLoadCause(ReplaceDouble(bytes, stored, bad), ReadPathText), CArchiveException::none)
                << stored << " as " << bad;
}

TEST(PathTextObject, ArchiveRefusesACurveOfAnotherObject)
{
    PathText first, second;
    first.Curve(0, u"First");
    PathTextCurve* curve = second.Curve(1, u"Second");
    // The second object's curve (and with it its layout) stored as the
    // first object's.
    curve->SetOwner(first.object.get());
    // Both objects go into one stream, so the second object's run can refer to the first as its
    // owner by the time it is read.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(first.object.get());
        ar.WriteObject(second.object.get());
    });
    // Ownership is put right before anything is checked, so the fixtures are torn down with each
    // run back in its own object.
    curve->SetOwner(second.object.get());
    // Held outside the reader, so the first object outlives the failure and shows that it was the
    // second one that was refused.
    std::unique_ptr<CObject> firstRead;
    EXPECT_NE(ArchiveLoadCause(bytes,
                               [&](CArchive& ar) {
                                   firstRead.reset(ar.ReadObject(RUNTIME_CLASS(PathTextObject)));
                                   ReadPathText(ar);
                               }),
              CArchiveException::none);
    EXPECT_NE(firstRead, nullptr);
}

TEST(PathTextObject, CurveIndexesReadAreHeldWithinThePathAndUnique)
{
    // The test path has four sub-curves.
    struct Case
    {
        int first, second; // indexes stored
        int read;          // the second's index read back; -1 refused
    };
    // Indexes are first held within 0 to 3 and then compared. So 9 after 0 becomes 3 and is
    // accepted, but 7 after 3 also becomes 3 and is refused, as is -4 after 0.
    const Case cases[] = {{0, 1, 1}, {0, 9, 3}, {3, -4, 0}, {0, -4, -1}, {3, 3, -1}, {3, 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        PathText text;
        // The runs are made on valid sub-curves and given their indexes afterwards, so the stored
        // numbers can lie outside the path or coincide.
        text.Curve(0, u"One")->SetCurveIndex(c.first);
        text.Curve(1, u"Two")->SetCurveIndex(c.second);
        std::unique_ptr<PathTextObject> archived;
        const int cause = ArchiveLoadCause(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(text.object.get()); }),
                                           [&](CArchive& ar) {
                                               archived.reset(static_cast<PathTextObject*>(
                                                   ar.ReadObject(RUNTIME_CLASS(PathTextObject))));
                                           });
        EXPECT_EQ(cause != CArchiveException::none, c.read < 0);
        auto properties = PropertyRoundTrip<PathTextObject>(*text.object, false);
        // The archive and the property form have to agree on every case, both in the index held
        // and in refusing.
        for (PathTextObject* read : {archived.get(), properties.get()}) {
            if (c.read < 0) {
                EXPECT_EQ(read, nullptr);
                continue;
            }
            ASSERT_NE(read, nullptr);
            PathTextCurve* second = read->GetCurve(1);
            EXPECT_EQ(second->GetCurveIndex(), c.read);
            EXPECT_EQ(read->FindCurve(c.read), second);
            // The run has to measure the sub-curve it was moved to, not the one whose index was
            // stored.
            EXPECT_DOUBLE_EQ(second->GetLength(),
                             V2DCurveMetrics(read->GetPath()->GetCurve(c.read), false).GetLength());
        }
    }
}

namespace {

// Keeps the areas the visitor would have redrawn.
struct AreaRecorder : PathTextVBBox
{
    // Takes the place of the visitor's own ending for a column, so the area is only noted down
    // here and nothing is redrawn.
    void ColumnDone(Story::CColumn&, const CRect& area) override { areas.push_back(area); }
    std::vector<CRect> areas;
};

} // namespace

TEST(PathTextVBBox, EveryLineOfPathTextStandsForTheCurvesArea)
{
    PathText text;
    PathTextCurve* square = text.Curve(1, u"Round\nthe\nsquare\nand on");
    Story::CColumn& column = *square->GetColumn();
    const CRect curveBox(0, 0, 10000, 10000);
    AreaRecorder whole;
    whole.VisitColumn(column);
    ASSERT_EQ(whole.areas.size(), 1u);
    const CRect first = whole.areas[0];
    // Once the text's ink is known it counts too.
    const CRect ink = square->GetInkBox();
    ASSERT_FALSE(ink.IsRectEmpty());
    AreaRecorder again;
    again.VisitColumn(column);
    CRect both = curveBox;
    both |= ink;
    EXPECT_EQ(again.areas, std::vector<CRect>({both}));
    // Whether the ink was known on the first visit is left open, so either area will do; after
    // GetInkBox it has to be both together.
    EXPECT_TRUE(first == curveBox || first == both);
    // A range of one glyph in the last line: still the whole area.
    Story::CLayout& layout = *square->GetFirstLayout();
    // The story's last offset is the final paragraph's end, so the range from size - 2 to size - 1
    // is the one glyph before it.
    const Story::CLogPos end = square->GetStory()->ToLogPos(square->GetStory()->size() - 2);
    const Story::CLayPos from = layout.MapToLayout(end);
    const Story::CLayPos to = layout.MapToLayout(square->GetStory()->ToLogPos(square->GetStory()->size() - 1));
    ASSERT_TRUE(from.HasPosition() && to.HasPosition());
    AreaRecorder range;
    range.VisitRange(from, to);
    // Glyphs stand along the curve and not where the column's lines lie, so even one glyph answers
    // with the whole area.
    EXPECT_EQ(range.areas, std::vector<CRect>({both}));
    // The overflow column is never redrawn.
    AreaRecorder overflow;
    overflow.VisitColumn(*layout.GetOverflowColumn());
    EXPECT_TRUE(overflow.areas.empty());
}

TEST(PathTextVBBox, ARangeJoinsItsColumnsInvalidAreaAndDrawingRedrawsAndEmptiesIt)
{
    const CPoint offset(1000, 2000);
    struct Case
    {
        bool draw;
        bool pathText;
        bool reachesViews;
    };
    // Path text is redrawn as soon as its area is known; other text only
    // when its column draws, through its own layout.
    const Case cases[] = {{false, true, true}, {true, true, true}, {false, false, false}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", path text " << c.pathText);
        // The document is declared before the spread and outlives it. The same order keeps the
        // fixtures' fonts and roots alive until the spread has deleted the objects it is given.
        LayerTests::RedrawDocument document;
        PathText text;
        Linked frames;
        std::unique_ptr<Spread> spread = LayerTests::MakeSpread(&document, 1);
        Story::CLayout* layout = nullptr;
        Story::CColumn* column = nullptr;
        CRect area;
        if (c.pathText) {
            PathTextCurve* square = text.Curve(1, u"Round\nthe square");
            text.object->SetTransform(V2DLtGeneral(1, 0, 0, 1, offset.x, offset.y));
            // The spread takes the object over and the fixture's pointer is null from here on, so
            // the run is reached through the pointer taken before.
            spread->AppendChild(text.object.release());
            area = square->GetCurveBBox();
            area |= square->GetInkBox();
            layout = square->GetFirstLayout();
            column = square->GetColumn();
        } else {
            Frame* frame = frames.Add(1);
            frames.Story()->SetText(CString(u"Two\nlines"));
            frames.layout->Compose(true);
            frame->SetTransform(V2DLtGeneral(1, 0, 0, 1, offset.x, offset.y));
            spread->AppendChild(frame);
            layout = frames.layout;
            column = layout->GetColumn(0);
            // Ordinary text answers with the box of the glyphs asked for, here the first three of
            // the first line, and not with an area for the whole column.
            area = column->GetComposed()->lines.front().GetBBox(0, 3);
        }
        ASSERT_FALSE(area.IsRectEmpty());
        Story::CStory& story = *layout->GetStory();
        // The first three glyphs.
        const Story::CLayPos from = layout->MapToLayout(story.ToLogPos(0));
        const Story::CLayPos to = layout->MapToLayout(story.ToLogPos(3));
        ASSERT_TRUE(from.HasPosition() && to.HasPosition());
        // Building the spread may already have reported areas, so the list is emptied just before
        // the call under test.
        document.m_areas.clear();
        auto* pathLayout = dynamic_cast<PathTextLayout*>(layout);
        if (c.draw && pathLayout)
            pathLayout->DrawRange(from, to, true);
        else if (c.draw)
            PathTextVBBoxDrawer(false).VisitRange(from, to);
        else if (pathLayout)
            pathLayout->InvalidateRange(from, to);
        else
            PathTextVBBox().VisitRange(from, to);

        // Without drawing, the area stays with the column for later; drawing hands it on and
        // leaves the column with none.
        EXPECT_EQ(column->GetInvalidArea(), c.draw ? CRect() : area);
        if (!c.reachesViews) {
            EXPECT_TRUE(document.m_areas.empty());
            continue;
        }
        // Views are told in the spread's coordinates, so the area is moved by the object's offset
        // of (1000, 2000).
        CRect seen = area;
        seen.OffsetRect(offset);
        ASSERT_FALSE(document.m_areas.empty());
        for (const CRect& each : document.m_areas)
            EXPECT_EQ(seen & each, CRect(each));
        CRect all = document.m_areas.front();
        for (const CRect& each : document.m_areas)
            all |= each;
        // The redraw may arrive in several pieces. Each has to lie inside the expected area, and
        // together they have to fill it.
        EXPECT_EQ(all, seen);
    }
}

TEST(PathTextBBox, ARangeKeepsItsHyperlinkedOrAllPieces)
{
    PathText text;
    PathTextCurve* curve = text.Curve(0);
    Story::CStory& story = *curve->GetStory();
    story.SetText(CString(u"Text on a path"));
    Story::CGlyphAttsDelta link;
    link.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(new Story::CHyperLinkAtt(1)));
    // Glyphs 5 and 6 are the "on" of the text. This cuts the line into three runs: "Text ", "on"
    // and " a path".
    story.GetParagraph(0)->ApplyGlyphDelta(5, 7, link);
    // Small enough to stay within the line's length.
    story.ApplyDelta(*Story::Delta(Story::GlyphInt::Size, 4000));
    // Composed only now, after the link and the size are set, so that the line's runs and
    // positions show both.
    curve->ComposeText(true);
    Story::CLayout& layout = *curve->GetFirstLayout();
    const Story::CLinePart& line = curve->GetColumn()->GetComposed()->lines.front();
    // "on a": the linked "on" and the plain " a".
    const Story::CLayRange range(layout.MapToLayout(story.ToLogPos(5)), layout.MapToLayout(story.ToLogPos(9)));
    ASSERT_TRUE(range.GetFrom().HasPosition() && range.GetTo().HasPosition());
    struct Case
    {
        bool linksOnly;
        std::vector<std::pair<int, int>> pieces; // glyphs each kept piece spans
    };
    // The range from 5 to 9 is split where the link ends, at 7. With links only, the piece from 7
    // to 9 is left out.
    const Case cases[] = {{true, {{5, 7}}}, {false, {{5, 7}, {7, 9}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linksOnly);
        PathTextBBox measure(text.object.get(), &range, c.linksOnly);
        measure.MeasureRange(range);
        // This has to stop the test on a wrong count, because the loop below indexes the
        // rectangles by the expected pieces.
        ASSERT_EQ(measure.GetRects().size(), c.pieces.size());
        EXPECT_EQ(measure.GetAreas().GetCount(), int(c.pieces.size()));
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            // On the straight line the pieces stand where the glyphs are set.
            EXPECT_NEAR(measure.GetRects()[i].left, line.GetGlyphX(c.pieces[i].first), 1);
            EXPECT_NEAR(measure.GetRects()[i].right, line.GetGlyphX(c.pieces[i].second), 1);
        }
        // The box covers the whole range either way.
        EXPECT_NEAR(measure.GetBox().left, line.GetGlyphX(5), 1);
        // The box reaches to glyph 9 even when only the linked piece up to 7 is kept, so it is not
        // just the union of the kept rectangles.
        EXPECT_NEAR(measure.GetBox().right, line.GetGlyphX(9), 1);
    }
    // Without a range every run is kept.
    PathTextBBox all(text.object.get());
    all.RenderCurve(*curve);
    EXPECT_EQ(all.GetRects().size(), 3u);
}
