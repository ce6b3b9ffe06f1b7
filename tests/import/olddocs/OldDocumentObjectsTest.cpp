/*
 * Checks the shapes, lines and groups that COldDocuments makes from old records and the calls that
 * change them afterwards. The first tests call QuickShapeFromCode directly and compare the result
 * with the quick shapes library. The rest add objects to a document under ids of their own
 * choosing; later calls such as RotateObject, SetCrop or AddObjectToGroup find the object again by
 * that id and do nothing when the id is unknown. Expected sizes are in new units, 50 to the old
 * one. The last test moves objects to pages of their own through a COldPortfolio.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "OldRecords.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldPortfolio.h"
#include "model/DrawObject.h"
#include "model/WrapOutline.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "support/document/DocumentDump.h"

namespace {

// Ties a shape code of the old records to the index of its shape in the library and to the
// parameter values it must set.
struct ShapeCase
{
    int code;
    int kind;
    std::vector<int> params; // -1 leaves the library's default
};

// Many shapes are reached by two codes, such as 400 and 452, and both must give the same kind and
// parameters. Codes of one kind may differ just in their parameters: 404, 405 and 406 are kind 4
// with 5, 6 and 8.
const ShapeCase kShapeCases[] = {
    {0, 0, {45}},    {451, 0, {45}},   {1, 1, {0, 0}},      {450, 1, {0, 0}},
    {400, 24, {50, 0, 50, 100}},        {452, 24, {50, 0, 50, 100}},
    {401, 24, {0, 0, 0, 100}},          {453, 24, {0, 0, 0, 100}},
    {402, 24, {100, 75, 0, 75}},        {455, 24, {100, 75, 0, 75}},
    {403, 24, {50, 50, 50, 100}},       {456, 24, {50, 50, 50, 100}},
    {404, 4, {5, 0}},  {457, 4, {5, 0}}, {405, 4, {6, 0}}, {458, 4, {6, 0}},
    {406, 4, {8, 0}},  {459, 4, {8, 0}}, {407, 4, {10, 0}},
    {408, 25, {60, 20, 0, 20}},         {466, 25, {60, 20, 0, 20}},
    {409, 9, {25, 0}}, {467, 9, {25, 0}}, {410, 9, {50, 0}},
    {411, 5, {400, 250, 1000}},         {412, 7, {400, 250, 1000}},
    {413, 6, {0}},     {414, 8, {0}},
    {415, 28, {50, 50}}, {416, 28, {50, 50}}, {463, 28, {50, 50}},
    {417, 2, {2, 382, 526, 900}},       {418, 2, {3, 578, 708, 900}},
    {419, 2, {5, 765, 850, 900}},       {420, 2, {7, 800, 880, 900}},
    {421, 2, {13, 800, 880, 900}},      {422, 2, {29, 800, 880, 900}},
    {423, 31, {1}},    {424, 26, {5, 20}}, {462, 26, {5, 20}}, {425, 27, {50, 0}},
    {426, 21, {140}},  {427, 16, {4, 500}}, {454, 25, {0, 50, 0, 50}}, {460, 30, {50}},
    {461, 26, {2, 63}}, {464, 29, {50, 33}}, {465, 13, {125}},
};

TEST(OldDocumentShapes, EveryCodeOfTheTableGivesItsKindAndParameters)
{
    for (const ShapeCase& c : kShapeCases) {
        // The call may change the rectangle it is given, so each code starts from a new one.
        CRect rect(0, 0, 3000, 2000);
        int kind = -1;
        // The caller owns the returned shape. The kind is passed back through the last argument
        // and starts at -1, which no code gives, so an unset kind would show.
        std::unique_ptr<V2DQuickShape> shape(COldDocuments::QuickShapeFromCode(c.code, rect, kind));
        ASSERT_NE(shape, nullptr) << c.code;
        EXPECT_EQ(kind, c.kind) << c.code;
        EXPECT_EQ(V2DQuickShapesLibrary::Instance()->GetIndex(shape.get()), c.kind) << c.code;
        std::unique_ptr<V2DQuickShape> defaults(V2DQuickShapesLibrary::Instance()->CreateQuickShape(c.kind));
        // Stops at the shorter of the two lists, because the table may name more values than the
        // shape has parameters.
        for (int i = 0; i < int(c.params.size()) && i < shape->GetParamCount(); ++i) {
            // The value as the parameter's range holds it.
            V2DQuickShapeParam expected = defaults->GetParam(i);
            // The expected value goes through a library parameter of the same kind, so it is
            // limited to the range in the same way as the shape's own.
            expected.SetValue(c.params[i]);
            EXPECT_EQ(shape->GetParam(i).GetValue(), expected.GetValue()) << c.code << " parameter " << i;
        }
        // Parameters beyond those in the table must still have the library's defaults.
        for (int i = int(c.params.size()); i < shape->GetParamCount(); ++i)
            EXPECT_EQ(shape->GetParam(i).GetValue(), defaults->GetParam(i).GetValue()) << c.code << " " << i;
        // These three codes move the left side out by a third of the width, 1000 of 3000, and
        // leave the right side where it is.
        const bool widens = c.code == 409 || c.code == 410 || c.code == 467;
        EXPECT_EQ(rect.left, widens ? -1000 : 0) << c.code;
        EXPECT_EQ(rect.right, 3000) << c.code;
        const int half = 1000;
        // The cosine of 36 degrees times 1000 rounds to 809, which leaves 191. Code 417 therefore
        // ends at 2191, and all the others stay at 2000.
        const int lengthened = half - int(std::floor(std::cos(36.0 * M_PI / 180.0) * half + 0.5));
        EXPECT_EQ(rect.bottom, c.code == 417 ? 2000 + lengthened : 2000) << c.code;
    }
}

TEST(OldDocumentShapes, ACodeOutsideTheTableIsARectangleWithItsDefaults)
{
    // 399, 428 and 468 lie just outside the runs of known codes and 2 just after the first one.
    // They fall back to kind 0, but without the 45 that code 0 sets, and the rectangle is left as
    // it was.
    for (int code : {428, 2, 399, 468, -1}) {
        CRect rect(10, 10, 310, 210);
        int kind = -1;
        std::unique_ptr<V2DQuickShape> shape(COldDocuments::QuickShapeFromCode(code, rect, kind));
        std::unique_ptr<V2DQuickShape> defaults(V2DQuickShapesLibrary::Instance()->CreateQuickShape(0));
        EXPECT_EQ(kind, 0) << code;
        for (int i = 0; i < shape->GetParamCount(); ++i)
            EXPECT_EQ(shape->GetParam(i).GetValue(), defaults->GetParam(i).GetValue()) << code;
        EXPECT_EQ(rect, CRect(10, 10, 310, 210)) << code;
    }
}

// Each test gets a letter-sized document with two pages and no objects, so the ids in one test do
// not meet those of another.
class OldObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OldRecord record = OldRecords::Document(12240, 15840);
        record.SetInt32(12, 19);
        importer.BeginDocument(record);
        importer.SetPages(OldRecords::Pages(2));
    }

    // A shape record: the rectangle (old page coordinates) and a line of
    // that width.
    static OldRecord Shape(int left, int top, int right, int bottom, int lineWidth = 0)
    {
        OldRecord record;
        // The last field is a four-byte value at 52, so the record ends at 56.
        record.Reserve(56);
        record.SetInt32(0, left).SetInt32(4, top).SetInt32(8, right).SetInt32(12, bottom);
        record.SetInt32(28, lineWidth).SetInt32(52, 0x00336699);
        return record;
    }

    static OldRecord Line(int x1, int y1, int x2, int y2)
    {
        // The end points take the offsets that Shape uses for its corners. The line is 20 old
        // units wide, which becomes 1000.
        OldRecord record;
        record.SetInt32(0, x1).SetInt32(4, y1).SetInt32(8, x2).SetInt32(12, y2).SetInt32(28, 20);
        return record;
    }

    // Gives null for an id that names no object, so tests that expect the object assert its
    // creation first.
    DrawObject* Object(int id) { return importer.FindObject(id); }

    DornelDoc document;
    COldDocuments importer{document};
};

TEST_F(OldObjects, AWidenedShapeIsClippedToItsOwnRectangle)
{
    ASSERT_EQ(importer.AddShape(1, 7, 410, Shape(-3000, -1000, 3000, 1000), nullptr), 1);
    auto* shape = dynamic_cast<QuickShape*>(Object(7));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetShapeType(), 9);
    const CRect converted(CPoint(importer.ConvertPoint(CPoint(-3000, -1000), 1)),
                          CPoint(importer.ConvertPoint(CPoint(3000, 1000), 1)));
    // The old width of 6000 converts to 300000. The shape grows by a third, 100000, to the left
    // and is then 400000 wide, so its origin lies that far left of the converted rectangle.
    EXPECT_EQ(shape->GetTransform().GetDx(), converted.left - converted.Width() / 3);
    EXPECT_EQ(shape->GetTransform().GetDy(), converted.top);
    EXPECT_EQ(shape->GetSize(), CSize(converted.Width() + converted.Width() / 3, converted.Height()));
    ASSERT_TRUE(shape->HasClipArea());
    const CRect clip = shape->GetClipArea().GetBBox();
    // The clip area is in the shape's own coordinates, which begin at the widened left side. It
    // runs from 100000 to 400000 and so shows exactly the rectangle of the record.
    EXPECT_EQ(clip, CRect(converted.Width() / 3, 0, converted.Width() / 3 + converted.Width(), converted.Height()));
    EXPECT_EQ(shape->GetParent() ? shape->GetParentDrawObject() != nullptr : false, true);
    // A rectangle that keeps its size has no clip area.
    ASSERT_EQ(importer.AddShape(1, 8, 0, Shape(-100, -100, 100, 100), nullptr), 1);
    EXPECT_FALSE(Object(8)->HasClipArea());
    // A page without a spread makes nothing.
    EXPECT_EQ(importer.AddShape(9, 9, 0, Shape(0, 0, 10, 10), nullptr), 0);
    EXPECT_EQ(Object(9), nullptr);
}

TEST_F(OldObjects, ShapesStandInsideTheirLine)
{
    ASSERT_EQ(importer.AddShape(1, 1, 0, Shape(-1000, -1000, 1000, 1000, 40), nullptr), 1);
    const CRect converted(CPoint(importer.ConvertPoint(CPoint(-1000, -1000), 1)),
                          CPoint(importer.ConvertPoint(CPoint(1000, 1000), 1)));
    // Half of the 2000-unit line on every side.
    EXPECT_EQ(Object(1)->GetSize(), CSize(converted.Width() - 2000, converted.Height() - 2000));
    EXPECT_EQ(Object(1)->GetTransform().GetDx(), converted.left + 1000);
    EXPECT_EQ(Object(1)->GetEffectiveLineStyle().GetWidth(), 2000);
}

// Coordinates at the ends of the int range build rectangles whose sides
// and widths still hold.
TEST_F(OldObjects, ExtremeCoordinatesStayWithinTheCoordinateLimit)
{
    // The width from lo to hi does not fit in an int, so the sides must be limited before they are
    // subtracted.
    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    int id = 1;
    // The three codes cover a rectangle kept as it is, one widened to the left and one lengthened
    // at the bottom. The line width is at its limit too.
    for (int code : {0, 410, 417}) {
        ASSERT_EQ(importer.AddShape(1, id, code, Shape(lo, lo, hi, hi, hi), nullptr), 1) << code;
        const CSize size = Object(id)->GetSize();
        EXPECT_GE(size.cx, 0) << code;
        // With each side held within kMaxCoordinate on either side of zero, a width can be at most
        // twice that.
        EXPECT_LE(size.cx, 2 * COldDocuments::kMaxCoordinate) << code;
        ++id;
    }
    OldRecord crop;
    crop.SetInt32(0, lo).SetInt32(4, lo).SetInt32(8, hi).SetInt32(12, hi);
    importer.SetCrop(1, 1, crop, 1, 1);
    importer.SetCrop(1, 2, crop, 1, 1);
    EXPECT_TRUE(Object(1)->HasClipArea());
}

TEST_F(OldObjects, CornerKinds)
{
    struct Case
    {
        int kind;
        int size;
        bool fromTheOtherEnd;
    };
    // Size 500 is half of the largest corner, while 2000 is more than fits and is held at the full
    // half range. Kind 0 stands for a value outside 151 to 154 and is treated like 154.
    const Case cases[] = {{151, 500, false}, {152, 500, true}, {153, 500, true}, {154, 500, false}, {0, 2000, false}};
    for (const Case& c : cases) {
        QuickShape shape;
        int kind = 0;
        CRect rect(0, 0, 4000, 2000);
        V2DQuickShape* outline = COldDocuments::QuickShapeFromCode(0, rect, kind);
        shape.SetQuickShape(outline, kind);
        OldRecord record = Shape(0, 0, 4000, 2000, 0);
        OldRecord corner;
        corner.SetInt16(0, std::int16_t(c.kind)).SetInt32(2, c.size);
        // The corner is set straight on the outline held by the shape, without the importer. The
        // parameter is read after this call, so it shows the result.
        COldDocuments::SetShapeCorner(*shape.GetQuickShape(), record, corner);
        const V2DQuickShapeParam& param = shape.GetParam(0);
        const int lo = param.GetMinimum();
        const int hi = param.GetMaximum();
        const int half = (hi - lo) / 2;
        // m is half the shorter side less the line: 1000.
        const int v = std::clamp(half * c.size / 1000, 0, half);
        // Were the range -50 to 50, half would be 50 and a size of 500 would give v = 25. The
        // first formula then yields -25 and the second 25, so the sign of the value tells the two
        // corner directions apart.
        int expected = c.fromTheOtherEnd ? lo + half - v : hi - half + v;
        if (c.kind == 151)
            expected = 0;
        // A copy of the parameter limits the expected value as the real one does, so the
        // comparison is not upset by the range.
        V2DQuickShapeParam clamped = param;
        clamped.SetValue(expected);
        EXPECT_EQ(param.GetValue(), clamped.GetValue()) << c.kind;
    }
}

TEST_F(OldObjects, RotatingALineLeavesItAlone)
{
    ASSERT_EQ(importer.AddLine(1, 3, Line(-1000, 0, 1000, 500)), 1);
    auto* line = dynamic_cast<PolyCurveObject*>(Object(3));
    ASSERT_NE(line, nullptr);
    // The dump covers the whole line object, so a change to any dumped property would show, not
    // just one to the angle.
    const std::string before = DocumentDump::DumpTree(*line);
    importer.RotateObject(1, 3, 4500);
    EXPECT_EQ(DocumentDump::DumpTree(*line), before);
    EXPECT_EQ(line->GetEffectiveLineStyle().GetWidth(), 1000);

    // Any other object turns about its top-left corner.
    ASSERT_EQ(importer.AddShape(1, 4, 0, Shape(-1000, -1000, 1000, 1000), nullptr), 1);
    const CRect box = Object(4)->GetViewBBox(nullptr);
    // Angles are in hundredths of a degree: 3000 is 30 degrees, or a sixth of pi. The test takes
    // the absolute value and so leaves the direction of the turn open.
    importer.RotateObject(1, 4, 3000);
    const CRect turned = Object(4)->GetViewBBox(nullptr);
    EXPECT_NEAR(std::abs(Object(4)->GetTransform().GetRotation()), M_PI / 6, 1e-6);
    // The top-left corner stays where it was.
    EXPECT_NE(turned, box);
    const CPoint corner(box.left, box.top);
    V2DLtGeneral transform = Object(4)->GetTransform();
    CPoint origin(0, 0);
    // The object's own origin is its top-left corner, so sending (0, 0) through the transform
    // gives the corner's place on the page. One unit is allowed for rounding.
    transform.ApplyTo(origin);
    EXPECT_NEAR(origin.x, corner.x, 1);
    EXPECT_NEAR(origin.y, corner.y, 1);
}

TEST_F(OldObjects, EndingAGroupMovesNothingOnThePage)
{
    ASSERT_EQ(importer.AddShape(1, 1, 0, Shape(-2000, -2000, -1000, -1000), nullptr), 1);
    ASSERT_EQ(importer.AddShape(1, 2, 1, Shape(500, 600, 1500, 1800), nullptr), 1);
    ASSERT_EQ(importer.AddGroup(1, 10), 1);
    // The boxes are taken in world coordinates before grouping. Members are placed relative to
    // their group, so their own transforms must change when it gets its origin, while these boxes
    // must not.
    const CRect first = Object(1)->GetWorldBBox();
    const CRect second = Object(2)->GetWorldBBox();
    importer.AddObjectToGroup(1, 1, 10);
    importer.AddObjectToGroup(1, 2, 10);
    // The group's origin depends on its members, so EndGroup comes after the last of them is
    // added.
    importer.EndGroup(1, 10);
    auto* group = dynamic_cast<GroupObject*>(Object(10));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Object(1)->GetParent(), group);
    EXPECT_EQ(Object(2)->GetParent(), group);
    EXPECT_EQ(Object(1)->GetWorldBBox(), first);
    EXPECT_EQ(Object(2)->GetWorldBBox(), second);
    // The group's origin is its top-left corner.
    EXPECT_EQ(group->GetTransform().GetDx(), std::min(first.left, second.left));
    EXPECT_EQ(group->GetTransform().GetDy(), std::min(first.top, second.top));
}

// A group put into itself, or into one of its own members, would make the
// object tree a loop.
TEST_F(OldObjects, AGroupNeverGoesIntoItselfOrItsMembers)
{
    ASSERT_EQ(importer.AddGroup(1, 10), 1);
    ASSERT_EQ(importer.AddGroup(1, 11), 1);
    // Group 11 is put into group 10 first, so that putting 10 into 11 afterwards would close the
    // loop.
    importer.AddObjectToGroup(1, 11, 10);
    ASSERT_EQ(Object(11)->GetParent(), Object(10));
    // Taken before the refused calls, so that the check shows the outer group was not even
    // detached for a moment and left elsewhere.
    Tree* parentOfOuter = Object(10)->GetParent();
    importer.AddObjectToGroup(1, 10, 10);
    importer.AddObjectToGroup(1, 10, 11);
    EXPECT_EQ(Object(10)->GetParent(), parentOfOuter);
    EXPECT_EQ(Object(11)->GetParent(), Object(10));
    // Ids that name nothing do nothing.
    importer.AddObjectToGroup(1, 99, 10);
    importer.AddObjectToGroup(1, 11, 99);
    importer.EndGroup(1, 99);
    EXPECT_EQ(Object(11)->GetParent(), Object(10));
}

TEST_F(OldObjects, LocksFlipsAndCrops)
{
    ASSERT_EQ(importer.AddShape(1, 1, 0, Shape(-1000, -500, 1000, 500), nullptr), 1);
    importer.LockObject(1, 1);
    EXPECT_TRUE(Object(1)->IsLocked());
    importer.LockObject(1, 42);
    // A flip mirrors the object within its own box. The box must therefore stay the same, and just
    // the sign of the matrix entry shows that anything happened.
    const CRect box = Object(1)->GetViewBBox(nullptr);
    // The last argument flips left to right, which makes M11 negative. The one before it flips top
    // to bottom and makes M22 negative.
    importer.FlipObject(1, 1, 0, 1);
    EXPECT_EQ(Object(1)->GetViewBBox(nullptr), box);
    EXPECT_LT(Object(1)->GetTransform().GetM11(), 0);
    importer.FlipObject(1, 1, 1, 0);
    EXPECT_EQ(Object(1)->GetViewBBox(nullptr), box);
    EXPECT_LT(Object(1)->GetTransform().GetM22(), 0);

    ASSERT_EQ(importer.AddShape(1, 2, 0, Shape(-1000, -500, 1000, 500), nullptr), 1);
    OldRecord crop;
    crop.SetInt32(0, 100).SetInt32(4, 200).SetInt32(8, 600).SetInt32(12, 700);
    importer.SetCrop(1, 2, crop, 0, 0);
    ASSERT_TRUE(Object(2)->HasClipArea());
    // The crop is in the object's own coordinates and scales by 50: 100, 200, 600 and 700 become
    // 5000, 10000, 30000 and 35000.
    EXPECT_EQ(Object(2)->GetClipArea().GetBBox(), CRect(5000, 10000, 30000, 35000));
    // A second crop counts from the first.
    importer.SetCrop(1, 2, crop, 0, 0);
    // The second crop moves by the first one's corner, 5000 and 10000, and keeps its size of
    // 25000. It is not cut to the first, whose right side was at 30000.
    EXPECT_EQ(Object(2)->GetClipArea().GetBBox(), CRect(10000, 20000, 35000, 45000));
}

TEST_F(OldObjects, WrapOutlinesFromTheWrapRecord)
{
    ASSERT_EQ(importer.AddShape(1, 1, 0, Shape(-1000, -1000, 1000, 1000), nullptr), 1);
    OldRecord rectangle;
    // The flags 0x4 and 0x20 at offset 8 give wrap style 2 and cropping to the wrap. The polygon
    // below has just 0x1, which gives a custom outline, style 4 and no cropping.
    rectangle.SetInt32(8, 0x4 | 0x20).SetInt32(12, 100).SetInt32(16, 300).SetInt32(20, 200).SetInt32(24, 400);
    importer.SetWrapOutline(1, 1, rectangle, 0);
    EXPECT_EQ(Object(1)->GetWrapOutline().GetWrapStyle(), 2);
    EXPECT_TRUE(Object(1)->IsCropToWrap());

    ASSERT_EQ(importer.AddShape(1, 2, 0, Shape(-1000, -1000, 1000, 1000), nullptr), 1);
    OldRecord polygon;
    OldRecord points;
    const int corners[][2] = {{0, 0}, {400, 0}, {400, 400}};
    for (int i = 0; i < 3; ++i)
        points.SetInt32(i * 8, corners[i][0]).SetInt32(i * 8 + 4, corners[i][1]);
    // The count asks for more points than the block holds.
    polygon.SetInt32(0, 1000000).SetBlock(4, points).SetInt32(8, 0x1);
    importer.SetWrapOutline(1, 2, polygon, 0);
    EXPECT_EQ(Object(2)->GetWrapOutline().GetWrapStyle(), 4);
    EXPECT_TRUE(Object(2)->IsCustomWrapOutline());
    EXPECT_FALSE(Object(2)->IsCropToWrap());
    const V2DPolyCurve& outline = Object(2)->GetWrapOutline().GetOutline();
    ASSERT_EQ(outline.GetCount(), 1);
    EXPECT_EQ(outline.GetBBox(), CRect(0, 0, 20000, 20000));

    // A frame id that names no frame, and an id that names nothing, do nothing.
    importer.SetWrapOutline(1, 1, polygon, 1);
    importer.SetWrapOutline(1, 77, polygon, 0);
    EXPECT_EQ(Object(1)->GetWrapOutline().GetWrapStyle(), 2);
}

TEST_F(OldObjects, PortfolioItemsGoOnPagesOfTheirOwn)
{
    // Uses a document of its own instead of the fixture's, because the portfolio must be attached
    // before the document begins.
    DornelDoc site;
    COldDocuments items(site);
    COldPortfolio portfolio(items);
    items.AttachPortfolio(&portfolio);
    items.BeginDocument(OldRecords::Document());
    items.SetPages(OldRecords::Pages(1));
    ASSERT_EQ(site.GetNumPages(), 1);
    // All the objects start on page 1. They move to pages of their own when AddPortfolioItem names
    // them.
    for (int id = 1; id <= 3; ++id)
        ASSERT_EQ(items.AddShape(1, id, 0, Shape(-100, -100, 100, 100), nullptr), 1);
    ASSERT_EQ(items.AddGroup(1, 20), 1);
    ASSERT_EQ(items.AddShape(1, 21, 0, Shape(0, 0, 100, 100), nullptr), 1);
    ASSERT_EQ(items.AddShape(1, 22, 0, Shape(0, 0, 200, 100), nullptr), 1);
    items.AddObjectToGroup(1, 21, 20);
    items.AddObjectToGroup(1, 22, 20);

    portfolio.AddPortfolioItem(1, "First", 0x2);
    // The first item takes the page that is already there; a page is added from the second item
    // on.
    EXPECT_EQ(site.GetNumPages(), 1);
    // An object on a page has one more draw object between itself and the spread, hence the two
    // steps up.
    EXPECT_EQ(items.FindObject(1)->GetParentDrawObject()->GetParentDrawObject(), site.GetSpread(0));
    EXPECT_EQ(site.GetSpread(0)->GetLabel().ToQString(), QStringLiteral("First"));
    portfolio.AddPortfolioItem(2, "Second", 0x2);
    EXPECT_EQ(site.GetNumPages(), 2);
    // An id the maps do not hold adds no page.
    portfolio.AddPortfolioItem(77, "Missing", 0x2);
    portfolio.AddPortfolioItem(5, "Not a frame", 0);
    EXPECT_EQ(site.GetNumPages(), 2);
    portfolio.AddPortfolioItem(3, "Third", 0x2);
    EXPECT_EQ(site.GetNumPages(), 3);
    // The third item lands on the third spread, so the two calls before it that placed nothing did
    // not use up a page.
    EXPECT_EQ(site.GetSpread(2)->GetLabel().ToQString(), QStringLiteral("Third"));
    // A carrier group leaves its members on the page and goes, with its id.
    portfolio.AddPortfolioItem(20, "Group", 0x3);
    // The group takes one page for all its members, which then stand directly on it as single
    // items do.
    EXPECT_EQ(site.GetNumPages(), 4);
    EXPECT_EQ(items.FindObject(20), nullptr);
    Spread* fourth = site.GetSpread(3);
    EXPECT_EQ(items.FindObject(21)->GetParentDrawObject()->GetParentDrawObject(), fourth);
    EXPECT_EQ(items.FindObject(22)->GetParentDrawObject()->GetParentDrawObject(), fourth);
    // A later call that names the carrier finds nothing.
    items.AddObjectToGroup(1, 21, 20);
    items.LockObject(1, 20);
    EXPECT_EQ(items.FindObject(21)->GetParentDrawObject()->GetParentDrawObject(), fourth);
    // The portfolio is destroyed before the importer, since it was declared later, and must be
    // detached first.
    items.AttachPortfolio(nullptr);
}

} // namespace
