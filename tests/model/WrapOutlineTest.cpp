/*
 * Checks the two stored forms of WrapOutline, the archive and the property tree: defaults, round
 * trips, an older archive schema, and refusals that must leave the object as it was. Sample
 * supplies an object with no field at its default, and ExpectSame compares style, side, borders
 * and outline, so a lost or half-read field shows. HandWritten builds archive bytes without
 * WrapOutline's own writer, to reach layouts such as two differing border copies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/NeighbourTestSupport.h"
#include "model/WrapOutline.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

V2DPolyCurve Square(int side)
{
    V2DCurve curve;
    curve.AddRect(RECT{0, 0, side, side});
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// Also the starting state of the refusal tests, where any field taken from the refused input would
// differ from these values.
WrapOutline Sample()
{
    WrapOutline outline;
    outline.SetWrapStyle(3);
    outline.SetWrapToSide(2);
    outline.SetBorders(100, 200, 300, 400);
    outline.SetOutline(Square(7200));
    return outline;
}

void ExpectSame(const WrapOutline& a, const WrapOutline& b)
{
    EXPECT_EQ(a.GetWrapStyle(), b.GetWrapStyle());
    EXPECT_EQ(a.GetWrapToSide(), b.GetWrapToSide());
    EXPECT_TRUE(EqualRect(a.GetBorders(), b.GetBorders()));
    EXPECT_TRUE(a.GetOutline() == b.GetOutline());
}

// The archive form written field by field: an older schema, or two border
// copies that differ.
QByteArray HandWritten(int schema, RECT first, RECT second)
{
    return ArchiveBytes([&](CArchive& ar) {
        VCFF::SerializeSchema(ar, schema);
        // Style 1 and side 4, both unlike Sample's 3 and 2.
        ar << DWORD(1) << DWORD(4);
        ar << first << second;
        // Schema 0 gets a polygon outline, anything higher a curve outline. Schema 2 therefore has
        // the same body as schema 1 and differs only in its number.
        if (schema >= 1) {
            V2DPolyCurve curves = Square(100);
            curves.Serialize(ar);
        } else {
            V2DPolyPolygon polygons;
            const POINT points[] = {{0, 0}, {50, 0}, {50, 50}};
            polygons.AddPolygon(points, 3);
            polygons.Serialize(ar);
        }
    });
}

} // namespace

TEST(WrapOutlineTest, ANewOutlineHasTheDefaultsAndWritesNothing)
{
    WrapOutline outline;
    EXPECT_TRUE(outline.IsNoWrap());
    EXPECT_EQ(outline.GetWrapToSide(), 0);
    const CRect borders(5000, 5000, 5000, 5000);
    EXPECT_TRUE(EqualRect(outline.GetBorders(), borders));
    EXPECT_EQ(outline.GetOutline().GetCount(), 0);

    // Writing defaults still succeeds. Values and children are both checked, because the outline
    // is kept as a child and the style as a value.
    Pass pass;
    ASSERT_TRUE(outline.GetProperties(pass.Root()));
    QVector<CString> values;
    QVector<CString> children;
    pass.Root()->GetValueNames(values);
    pass.Root()->GetChildNames(children);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_TRUE(children.isEmpty());
}

TEST(WrapOutlineTest, BothFormsRoundTrip)
{
    WrapOutline original = Sample();

    WrapOutline fromArchive;
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { original.Serialize(ar); });
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { fromArchive.Serialize(ar); }), 0);
    ExpectSame(fromArchive, original);

    Pass pass;
    ASSERT_TRUE(original.GetProperties(pass.Root()));
    // Style and side are stored by name, never as numbers.
    EXPECT_EQ(Str(StringValue(pass.Root(), u"WrapStyle")), "Outline");
    // These are the names of Sample's style 3 and side 2.
    EXPECT_EQ(Str(StringValue(pass.Root(), u"WrapToSide")), "Right");
    WrapOutline fromProperties;
    Pass reading = pass.CopyForReading(false);
    ASSERT_TRUE(fromProperties.SetProperties(reading.Root()));
    ExpectSame(fromProperties, original);
}

TEST(WrapOutlineTest, ArchiveReadsTheSecondBordersAndOlderOutlines)
{
    WrapOutline outline;
    // The two border copies differ on purpose: the reader has to consume both and keep the second,
    // or the outline after them would be read from the wrong place.
    EXPECT_EQ(ArchiveLoad(HandWritten(1, RECT{1, 1, 1, 1}, RECT{9, 8, 7, 6}),
                          [&](CArchive& ar) { outline.Serialize(ar); }),
              0);
    const CRect second(9, 8, 7, 6);
    EXPECT_TRUE(EqualRect(outline.GetBorders(), second));
    EXPECT_EQ(outline.GetWrapStyle(), 1);
    EXPECT_EQ(outline.GetWrapToSide(), 4);
    EXPECT_TRUE(outline.GetOutline() == Square(100));

    // Schema 0 held polygons; they come back as curves.
    WrapOutline old;
    EXPECT_EQ(ArchiveLoad(HandWritten(0, RECT{}, RECT{}), [&](CArchive& ar) { old.Serialize(ar); }), 0);
    ASSERT_EQ(old.GetOutline().GetCount(), 1);
    // The triangle's three points come back as three, with no closing point added.
    EXPECT_EQ(old.GetOutline().GetCurve(0).GetPointCount(), 3);
}

TEST(WrapOutlineTest, ArchiveOfAnUnknownSchemaOrShortIsRefusedAndChangesNothing)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int cause;
    };
    QByteArray shortBytes = HandWritten(1, RECT{}, RECT{});
    // Style and side take eight bytes and a rectangle sixteen, so ten bytes end before the first
    // rectangle is complete.
    shortBytes.truncate(10);
    const std::vector<Case> cases = {
        {"schema 2", HandWritten(2, RECT{}, RECT{}), CArchiveException::badSchema},
        {"short", shortBytes, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WrapOutline outline = Sample();
        // Stays none if nothing is thrown, which then fails the comparison with the expected
        // cause.
        int cause = CArchiveException::none;
        try {
            ArchiveLoad(c.bytes, [&](CArchive& ar) { outline.Serialize(ar); });
        } catch (const CArchiveException& e) {
            cause = e.m_cause;
        }
        EXPECT_EQ(cause, c.cause);
        // A reader that set fields while reading would leave style 1 here in the short case
        // instead of Sample's 3.
        ExpectSame(outline, Sample());
    }
}

TEST(WrapOutlineTest, PropertyReaderTakesDefaultsForWhatIsMissingOrUnknown)
{
    Pass pass;
    pass.Root()->SetValue(u"WrapStyle", CVariant(CString(u"Outlin")));
    pass.Root()->SetValue(u"WrapToSide", CVariant(CString(u"Left")));
    // Starting from Sample shows that the reader sets defaults for missing entries instead of
    // keeping old values: the borders go from 100, 200, 300, 400 to 5000 on each side.
    WrapOutline outline = Sample();
    ASSERT_TRUE(outline.SetProperties(pass.Root()));
    // A misspelled name is style 0; no "Borders" and no "Outline" are the defaults.
    EXPECT_EQ(outline.GetWrapStyle(), 0);
    EXPECT_EQ(outline.GetWrapToSide(), 1);
    const CRect borders(5000, 5000, 5000, 5000);
    EXPECT_TRUE(EqualRect(outline.GetBorders(), borders));
    EXPECT_EQ(outline.GetOutline().GetCount(), 0);
}

TEST(WrapOutlineTest, AnUnreadableOutlineIsRefusedAndChangesNothing)
{
    Pass pass;
    // Style 3 is stored as "Outline", so taking this other name would change Sample's style. It
    // must stay 3, although the style comes before the outline that fails.
    pass.Root()->SetValue(u"WrapStyle", CVariant(CString(u"Column")));
    IClassProperty* item = pass.Root()->AddChild(u"Outline")->AddChild(u"_item");
    item->SetValue(u"Points", CVariant(CString(u"0,0 10,0")));
    item->SetValue(u"Types", CVariant(CString(u"16")));
    WrapOutline outline = Sample();
    // One unreadable item in the outline fails the whole call; it is not dropped or replaced by an
    // empty outline, as a missing one would be.
    EXPECT_FALSE(outline.SetProperties(pass.Root()));
    ExpectSame(outline, Sample());
}
