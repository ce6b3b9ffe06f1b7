/*
 * Checks that the geometry types survive being stored and read back in three forms: a binary
 * archive, a property tree (also by way of XML) and a CVariant. Small helpers build sample shapes
 * with awkward members, such as empty curves and extreme coordinates, and run Serialize over byte
 * arrays. The round-trip tests read into a second object and compare it with the first. The
 * refusal tests start from an object that already has content, feed it bad input and compare it
 * with what it held before, so that a partial read shows up as a difference.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVector>

#include <functional>
#include <limits>
#include <numbers>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/VCAngle.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

namespace {
// The value's archive form.
template <typename T> QByteArray Store(T value)
{
    // The parameter is a copy, so const shapes and temporaries can be passed although Serialize is
    // called on a modifiable object.
    return ArchiveBytes([&](CArchive& ar) { value.Serialize(ar); });
}

// Reads into an object the caller supplies, so a test can pass one that already has content and
// see whether the read replaces it.
template <typename T> void Load(const QByteArray& bytes, T& value)
{
    ArchiveLoad(bytes, [&](CArchive& ar) { value.Serialize(ar); });
}

// Gives back the CArchiveException cause the read ended with, which lets a test tell a refused
// count (badIndex) from data that ran out (endOfFile) or bad content (genericException).
template <typename T> int LoadCause(const QByteArray& bytes, T& value)
{
    return ArchiveLoadCause(bytes, [&](CArchive& ar) { value.Serialize(ar); });
}

// Angles count hundredths of a degree, so the arc starts at 45 degrees and sweeps 200. The final
// true makes it a pie: closed, with straight sides to the centre besides the curved part.
V2DCurve Pie()
{
    V2DCurve curve;
    curve.AppendEllipse(30000, 20000, VCAngle(4500), VCAngle(20000), 100, -200, true);
    return curve;
}

V2DCurve Rect(const CRect& r)
{
    V2DCurve curve;
    curve.AddRect(r);
    return curve;
}

// Three curves that stress different things: one with control points, one with no points at all,
// and an open one whose second point holds the largest and smallest LONG.
V2DPolyCurve SampleCurves()
{
    V2DPolyCurve curves;
    curves.AddCurve(Pie());
    curves.AddCurve(V2DCurve());
    V2DCurve open;
    const CPoint points[] = {{-1, -2}, {std::numeric_limits<LONG>::max(), std::numeric_limits<LONG>::min()}};
    open.AddPolyline(points, 2);
    curves.AddCurve(open);
    return curves;
}

// The first set mixes polygons of three, zero and two points, so the counts must be kept apart
// from the points. The second set has no polygons and is open, which checks that an empty entry is
// not dropped.
V2DOutline SampleOutline()
{
    V2DPolyPolygon first;
    const CPoint a[] = {{0, 0}, {10, 0}, {10, 10}};
    const CPoint b[] = {{-5, -5}, {5, 5}};
    first.AddPolygon(a, 3);
    first.AddPolygon(b, 0);
    first.AddPolygon(b, 2);
    V2DOutline outline(2);
    outline.Add(first, true);
    outline.Add(V2DPolyPolygon(), false);
    return outline;
}
} // namespace

TEST(GeomArchive, TransformsRoundTripExactly)
{
    const V2DLtGeneral general(0.1, -2.5e-7, 1e300, -0.0, 123456.789, -1.0 / 3.0);
    const QByteArray bytes = Store(general);
    // Six doubles of eight bytes each and nothing else: the transform's archive form carries no
    // version word, unlike the curve forms below.
    EXPECT_EQ(bytes.size(), 48);
    V2DLtGeneral readGeneral;
    Load(bytes, readGeneral);
    EXPECT_EQ(readGeneral, general);

    const V2DLtScale scale(0.3, -7);
    V2DLtScale readScale;
    Load(Store(scale), readScale);
    EXPECT_EQ(readScale, scale);
}

TEST(GeomArchive, CurvesPolygonsAndOutlinesRoundTrip)
{
    const V2DCurve pie = Pie();
    V2DCurve readCurve;
    Load(Store(pie), readCurve);
    EXPECT_EQ(readCurve, pie);

    const V2DPolyCurve curves = SampleCurves();
    V2DPolyCurve readCurves;
    readCurves.AddCurve(Rect(CRect(0, 0, 1, 1))); // replaced, not appended to
    Load(Store(curves), readCurves);
    EXPECT_EQ(readCurves, curves);

    // This set includes the polygon without points, which has to come back as a polygon of its
    // own.
    const V2DPolyPolygon polygons = SampleOutline().GetPolygons(0);
    V2DPolyPolygon readPolygons;
    Load(Store(polygons), readPolygons);
    EXPECT_EQ(readPolygons, polygons);

    const V2DOutline outline = SampleOutline();
    V2DOutline readOutline;
    Load(Store(outline), readOutline);
    EXPECT_EQ(readOutline, outline);
}

TEST(GeomArchive, HostileCountsFailWithoutChangingTheObject)
{
    // Version, closed flag and a count of a thousand million, followed by a single ten-byte point.
    // The count has to be refused against the bytes that are left, before it is used to reserve
    // memory.
    const QByteArray curveBytes = ArchiveBytes([](CArchive& ar) {
        ar << WORD(1) << true;
        ar.WriteCount(1000000000);
        ar << LONG(1) << LONG(2) << WORD(V2DCurve::Node);
    });
    V2DCurve curve = Rect(CRect(1, 2, 3, 4));
    const V2DCurve curveBefore = curve;
    EXPECT_EQ(LoadCause(curveBytes, curve), CArchiveException::badIndex);
    EXPECT_EQ(curve, curveBefore);

    const QByteArray curvesBytes = ArchiveBytes([](CArchive& ar) {
        ar << WORD(1);
        ar.WriteCount(0xFFFFFFFFull);
    });
    V2DPolyCurve curves = SampleCurves();
    EXPECT_EQ(LoadCause(curvesBytes, curves), CArchiveException::badIndex);
    EXPECT_EQ(curves, SampleCurves());

    // The count of one polygon deep inside an outline.
    const QByteArray outlineBytes = ArchiveBytes([](CArchive& ar) {
        // The fields nest: outline version, one set, its closed flag, then the polygon set's own
        // version, one polygon and that polygon's point count. Only the innermost count is wrong,
        // so the failure comes after the outer levels have been read.
        ar << WORD(1);
        ar.WriteCount(1);
        ar << true << WORD(1);
        ar.WriteCount(1);
        ar.WriteCount(0x7FFFFFFFull);
        ar << LONG(0) << LONG(0);
    });
    V2DOutline outline = SampleOutline();
    EXPECT_EQ(LoadCause(outlineBytes, outline), CArchiveException::badIndex);
    EXPECT_EQ(outline, SampleOutline());
}

TEST(GeomArchive, MalformedContentFailsWithoutChangingTheObject)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int cause;
    };
    // Each entry is wrong in one respect. With version 1 the first would be a valid empty curve. A
    // SingleControl needs a node after it, and the second entry ends on one. The kind 0x50 is the
    // Node value 16 plus the SingleControl value 64, which is no kind of its own. Three bytes hold
    // just the version word and the flag, so reading the count meets the end of the data.
    const Case cases[] = {
        {"unknown version", ArchiveBytes([](CArchive& ar) {
             ar << WORD(2) << false;
             ar.WriteCount(0);
         }),
         CArchiveException::badSchema},
        {"control without its node", ArchiveBytes([](CArchive& ar) {
             ar << WORD(1) << false;
             ar.WriteCount(2);
             ar << LONG(0) << LONG(0) << WORD(V2DCurve::Node) << LONG(5) << LONG(5)
                << WORD(V2DCurve::SingleControl);
         }),
         CArchiveException::genericException},
        {"unknown point kind", ArchiveBytes([](CArchive& ar) {
             ar << WORD(1) << false;
             ar.WriteCount(2);
             ar << LONG(0) << LONG(0) << WORD(V2DCurve::Node) << LONG(5) << LONG(5) << WORD(0x50);
         }),
         CArchiveException::genericException},
        // Cut points make the count too large for what is left.
        {"cut in the points", Store(Pie()).left(40), CArchiveException::badIndex},
        {"cut before the count", Store(Pie()).left(3), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        V2DCurve curve = Rect(CRect(1, 2, 3, 4));
        EXPECT_EQ(LoadCause(c.bytes, curve), c.cause) << c.name;
        EXPECT_EQ(curve, Rect(CRect(1, 2, 3, 4))) << c.name;
    }

    // Six values as the transform expects, with the fourth not a number, so the length is right
    // and the refusal must come from looking at the values.
    const QByteArray notFinite = ArchiveBytes([](CArchive& ar) {
        ar << 1.0 << 0.0 << 0.0 << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0.0;
    });
    V2DLtGeneral general(V2DLtScale(3));
    EXPECT_EQ(LoadCause(notFinite, general), CArchiveException::genericException);
    EXPECT_EQ(general, V2DLtGeneral(V2DLtScale(3)));

    V2DLtScale scale(2);
    EXPECT_EQ(
        LoadCause(ArchiveBytes([](CArchive& ar) { ar << 1.0 << std::numeric_limits<double>::infinity(); }),
                  scale),
        CArchiveException::genericException);
    EXPECT_EQ(scale, V2DLtScale(2));
}

TEST(GeomProperties, PolyCurveWritesOneItemPerCurve)
{
    V2DPolyCurve curves;
    curves.AddCurve(Rect(CRect(0, 0, 10, 20)));
    V2DCurve open;
    // Node is 16 and Sharp adds 1, which gives the 17 expected in the Types text below;
    // SingleControl is 64.
    open.AddPoint(CPoint(0, 0), V2DCurve::Node | V2DCurve::Sharp);
    open.AddPoint(CPoint(-3, 4), V2DCurve::SingleControl);
    open.AddPoint(CPoint(5, 6), V2DCurve::Node);
    curves.AddCurve(open);

    VCClassProperty root;
    ASSERT_TRUE(curves.GetProperties(&root));
    ASSERT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(root.GetChildName(0), CString(u"_item"));
    const VCClassProperty* first = root.GetChildAt(0);
    CVariant value;
    bool closed = false;
    ASSERT_TRUE(first->GetValue(u"IsClosed", value));
    ASSERT_TRUE(value.ToBool(closed));
    EXPECT_TRUE(closed);
    CString text;
    ASSERT_TRUE(first->GetValue(u"Points", value));
    ASSERT_TRUE(value.ToString(text));
    // A rectangle has five points, because the first corner is repeated at the end, and the Types
    // text needs one entry for each of them.
    EXPECT_EQ(text, CString(u"0,0 10,0 10,20 0,20 0,0"));
    ASSERT_TRUE(first->GetValue(u"Types", value));
    ASSERT_TRUE(value.ToString(text));
    EXPECT_EQ(text, CString(u"16 16 16 16 16"));

    // An open curve leaves its closed flag out.
    const VCClassProperty* second = root.GetChildAt(1);
    EXPECT_FALSE(second->HasValue(u"IsClosed"));
    ASSERT_TRUE(second->GetValue(u"Types", value));
    ASSERT_TRUE(value.ToString(text));
    EXPECT_EQ(text, CString(u"17 64 16"));

    V2DPolyCurve read;
    ASSERT_TRUE(read.SetProperties(&root));
    EXPECT_EQ(read, curves);
}

TEST(GeomProperties, FormsRoundTripThroughXml)
{
    VCClassProperty curvesNode;
    // The empty curve in the sample writes an item without any values, so the XML form must keep
    // an empty child or the list would come back one curve short.
    SampleCurves().GetProperties(&curvesNode);
    VCClassProperty outlineNode;
    SampleOutline().GetProperties(&outlineNode);

    VCClassProperty curvesBack;
    VCPropertyXml::Read(VCPropertyXml::Write(curvesNode), curvesBack);
    V2DPolyCurve curves;
    ASSERT_TRUE(curves.SetProperties(&curvesBack));
    EXPECT_EQ(curves, SampleCurves());

    VCClassProperty outlineBack;
    VCPropertyXml::Read(VCPropertyXml::Write(outlineNode), outlineBack);
    V2DOutline outline;
    ASSERT_TRUE(outline.SetProperties(&outlineBack));
    EXPECT_EQ(outline, SampleOutline());

    const V2DCurve pie = Pie();
    VCClassProperty curveNode;
    pie.GetProperties(&curveNode);
    V2DCurve curve;
    ASSERT_TRUE(curve.SetProperties(&curveNode));
    EXPECT_EQ(curve, pie);
}

TEST(GeomProperties, DefaultsAreLeftOutUnlessAllValuesAreWritten)
{
    VCClassProperty normal;
    V2DCurve().GetProperties(&normal);
    EXPECT_EQ(normal.GetValueCount(), 0);

    // The true argument makes the session write values even when they equal the default, so an
    // empty curve still gets all three keys.
    VCClassPropertySession session(nullptr, true);
    VCClassProperty* all = session.GetRoot();
    V2DCurve().GetProperties(all);
    EXPECT_TRUE(all->HasValue(u"IsClosed"));
    EXPECT_TRUE(all->HasValue(u"Points"));
    EXPECT_TRUE(all->HasValue(u"Types"));

    // The target starts as a rectangle, which proves that the written defaults are applied and not
    // skipped: the points and the closed flag must both go.
    V2DCurve curve = Rect(CRect(0, 0, 1, 1));
    ASSERT_TRUE(curve.SetProperties(all));
    EXPECT_EQ(curve, V2DCurve());
}

TEST(GeomProperties, MalformedCurveValuesAreRefused)
{
    struct Case
    {
        const char16_t* points;
        const char16_t* types;
    };
    // In order: a letter for a digit, a missing y, a plus sign, one more than the largest LONG,
    // too few types, a type beyond a WORD, the unknown kind 80, a control point (32) at the start,
    // a lone 32 between two nodes, and no Types key.
    const Case cases[] = {
        {u"0,0 1,x", u"16 16"},        {u"0,0 1", u"16 16"},
        {u"0,0 +1,1", u"16 16"},       {u"0,0 2147483648,0", u"16 16"},
        {u"0,0 1,1", u"16"},           {u"0,0 1,1", u"16 65536"},
        {u"0,0 1,1", u"16 80"},        {u"0,0 1,1", u"32 16"},
        {u"0,0 1,1 2,2", u"16 32 16"}, {u"0,0", nullptr},
    };
    for (const Case& c : cases) {
        VCClassProperty node;
        node.SetValue(u"Points", CVariant(c.points));
        // A null means that the key is absent, which is a different case from a key with an empty
        // text.
        if (c.types) {
            node.SetValue(u"Types", CVariant(c.types));
        }
        V2DCurve curve = Pie();
        EXPECT_FALSE(curve.SetProperties(&node)) << CString(c.points).ToUtf8().constData();
        EXPECT_EQ(curve, Pie());
    }

    // One bad curve refuses the whole list.
    VCClassProperty list;
    // The first item is good, so a reader that applied curves as it went would leave this
    // rectangle behind.
    Rect(CRect(0, 0, 5, 5)).GetProperties(list.AddChild(u"_item"));
    list.AddChild(u"_item")->SetValue(u"IsClosed", CVariant(u"maybe"));
    V2DPolyCurve curves = SampleCurves();
    EXPECT_FALSE(curves.SetProperties(&list));
    EXPECT_EQ(curves, SampleCurves());
}

TEST(GeomProperties, OutlineCountsMustMatchPoints)
{
    VCClassProperty node;
    IClassProperty* item = node.AddChild(u"_item");
    // The counts add up to four, but there are three points.
    item->SetValue(u"Counts", CVariant(u"2 2"));
    item->SetValue(u"Points", CVariant(u"0,0 1,1 2,2"));
    V2DOutline outline = SampleOutline();
    EXPECT_FALSE(outline.SetProperties(&node));
    EXPECT_EQ(outline, SampleOutline());

    item->SetValue(u"Counts", CVariant(u"2 -1"));
    EXPECT_FALSE(outline.SetProperties(&node));

    // Now the counts add up to three: the first polygon takes 0,0 and the second takes 1,1 and
    // 2,2. Without an IsClosed key the set reads as open.
    item->SetValue(u"Counts", CVariant(u"1 2"));
    ASSERT_TRUE(outline.SetProperties(&node));
    ASSERT_EQ(outline.GetCount(), 1);
    EXPECT_FALSE(outline.IsClosed(0));
    EXPECT_EQ(outline.GetPolygons(0).GetPolygonSize(1), 2);
    EXPECT_EQ(outline.GetBBox(), CRect(0, 0, 2, 2));
}

TEST(GeomVariants, TransformAndScaleConvertToAndFromValues)
{
    const V2DLtGeneral general(1.5, -2, 0.25, 4, -100, 1e-9);
    const CVariant matrix = general.ToVariant();
    EXPECT_EQ(matrix.GetType(), CVariant::Type::Matrix);
    V2DLtGeneral back;
    ASSERT_TRUE(back.FromVariant(matrix));
    EXPECT_EQ(back, general);

    const V2DLtScale scale(0.5, 3);
    V2DLtScale scaleBack;
    ASSERT_TRUE(scaleBack.FromVariant(scale.ToVariant()));
    EXPECT_EQ(scaleBack, scale);

    // Values of another kind, or not finite, leave the target as it was.
    EXPECT_FALSE(back.FromVariant(CVariant(5)));
    // A scale can be turned into a general transform through the constructor, but its variant is
    // of another type and is not converted silently.
    EXPECT_FALSE(back.FromVariant(scale.ToVariant()));
    EXPECT_FALSE(
        back.FromVariant(CVariant::FromMatrix({1, 0, 0, 1, std::numeric_limits<double>::infinity(), 0})));
    EXPECT_EQ(back, general);
    EXPECT_FALSE(scaleBack.FromVariant(CVariant::FromScale({std::numeric_limits<double>::quiet_NaN(), 1})));
    EXPECT_FALSE(scaleBack.FromVariant(matrix));
    EXPECT_EQ(scaleBack, scale);
}
