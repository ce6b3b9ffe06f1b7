/*
 * Checks how COldDocuments turns the raw numbers of old records into document units, places,
 * fills, colours and line styles. BeginDocument comes first in each test, because the scale, the
 * page size and the master page flags are read from the document record, and the conversions
 * depend on them. Points are then tested against page references, with and without an attached
 * COldPortfolio. The colour tests share a fixture whose small palette holds one entry for each
 * class of colour and a duplicate key, and the line style tests use the same fixture for its
 * scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OldRecords.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldPortfolio.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "settings/SchemeColour.h"

namespace {

// A letter-sized old page (1440 old units to the inch), custom paper so that
// the document's page has the old page's size.
OldRecord LetterDocument(float scale = 0)
{
    // 12240 by 15840 is 8.5 by 11 inches. At 50 new units to the old one the page becomes 612000
    // by 792000, and its half, 306000 by 396000, is the shift expected in the point tests.
    OldRecord record = OldRecords::Document(12240, 15840);
    record.SetFloat32(0, scale).SetInt32(12, 19);
    return record;
}

TEST(OldDocumentConversions, LengthsScaleAndSaturate)
{
    struct Case
    {
        float scale;
        double value;
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The scale is a percentage: 50 turns 1440 into 36000 instead of 72000. Zero, negative,
    // infinite and NaN scales count as 100. At 33, -3 comes to -49.5 and is expected as -49, not
    // -50. Results too large for a coordinate stop at kMaxCoordinate with their sign kept, also
    // when the scale itself is huge but finite.
    const Case cases[] = {
        {0, 1440, 72000},  {100, 1440, 72000}, {50, 1440, 36000}, {33, -3, -49}, {100, 1, 50},
        {nan, 1440, 72000}, {inf, 1440, 72000}, {-20, 1440, 72000},
        {100, 1e12, COldDocuments::kMaxCoordinate}, {100, -1e12, -COldDocuments::kMaxCoordinate},
        {3e38f, 1440, COldDocuments::kMaxCoordinate}, {100, double(std::numeric_limits<int>::min()), -COldDocuments::kMaxCoordinate},
    };
    for (const Case& c : cases) {
        // The scale belongs to the document record, so a new document and importer are made for
        // each case.
        DornelDoc document;
        COldDocuments importer(document);
        importer.BeginDocument(LetterDocument(c.scale));
        EXPECT_EQ(importer.ConvertLength(c.value), c.expected) << c.scale << " " << c.value;
    }
}

TEST(OldDocumentConversions, PointsArePlacedByTheirPageReference)
{
    DornelDoc document;
    COldDocuments importer(document);
    importer.BeginDocument(LetterDocument());
    importer.SetPages(OldRecords::Pages(2));
    ASSERT_EQ(document.GetNumPages(), 2);
    const CRect first = document.GetSpread(0)->GetPageRectChecked(0);
    EXPECT_EQ(first.Width(), 612000);
    EXPECT_EQ(first.Height(), 792000);
    // The old origin is the page's centre.
    EXPECT_EQ(importer.ConvertPoint(CPoint(0, 0), 1), first.CenterPoint());
    // Reference -100 scales a point and adds nothing, so 1440 becomes 72000 and the origin stays
    // at the origin.
    EXPECT_EQ(importer.ConvertPoint(CPoint(0, 0), -100), CPoint(0, 0));
    EXPECT_EQ(importer.ConvertPoint(CPoint(1440, -1440), -100), CPoint(72000, -72000));
    // References -200 and -3 add half the page size, but not the page's place in a spread. That is
    // how they differ from a real page number, whose result follows the page's rectangle.
    EXPECT_EQ(importer.ConvertPoint(CPoint(0, 0), -200), CPoint(306000, 396000));
    EXPECT_EQ(importer.ConvertPoint(CPoint(0, 0), -3), CPoint(306000, 396000));
    Spread* second = importer.PageSpread(2);
    ASSERT_NE(second, nullptr);
    // Page 2 has index 1 in the document. If its spread begins at index 1 the page is the first of
    // that spread, otherwise it is the second, after page 1. The test thus holds for both layouts.
    const CRect secondPage = second->GetPageRectChecked(document.GetDocModel()->GetFirstPageIndex(second) == 1 ? 0 : 1);
    EXPECT_EQ(importer.ConvertPoint(CPoint(0, 0), 2), secondPage.CenterPoint());
    // A page past the last has no spread, so nothing is placed for it.
    EXPECT_EQ(importer.PageSpread(3), nullptr);
    EXPECT_EQ(importer.PageSpread(0), nullptr);
    // Reference -3 has a spread of its own, the document's first special spread, although it is
    // not a page number.
    EXPECT_EQ(importer.PageSpread(-3), document.GetSpecialSpread(0));
}

TEST(OldDocumentConversions, MasterPagesWithAndWithoutDoubleMasters)
{
    for (bool doubleMasters : {false, true}) {
        DornelDoc document;
        COldDocuments importer(document);
        OldRecord record = LetterDocument();
        // The two low bits at offset 20 give both double master pages and facing pages; with 0 the
        // document has neither.
        record.SetInt32(20, doubleMasters ? 0x3 : 0);
        importer.BeginDocument(record);
        ASSERT_GT(document.GetMasterSpreadCount(), 0);
        Spread* master = document.GetMasterSpread(0);
        EXPECT_EQ(importer.PageSpread(-2), master);
        // Reference -2 finds the master spread in both modes. Reference -1 finds it just with
        // double masters, and otherwise gives null.
        EXPECT_EQ(importer.PageSpread(-1), doubleMasters ? master : nullptr) << doubleMasters;
        const CPoint scaled(306000, 396000);
        const CRect left = master->GetPageRectChecked(0);
        // With double masters the point also moves by the left page's corner in the spread.
        // Without them there is no spread for -1, and only the half page shift remains.
        const CPoint expected = doubleMasters ? CPoint(scaled.x + left.left, scaled.y + left.top) : scaled;
        EXPECT_EQ(importer.ConvertPoint(CPoint(0, 0), -1), expected) << doubleMasters;
        EXPECT_EQ(document.GetDocModel()->IsDoubleMasterPage(), doubleMasters);
        EXPECT_EQ(document.GetDocModel()->IsFacing(), doubleMasters);
    }
}

TEST(OldDocumentConversions, APortfolioItemCountsFromItsOrigin)
{
    DornelDoc document;
    COldDocuments importer(document);
    COldPortfolio portfolio(importer);
    // The portfolio is attached before the document begins, so it is already in force while the
    // document is set up.
    importer.AttachPortfolio(&portfolio);
    importer.BeginDocument(LetterDocument());
    // The item's origin is in old units and is added before scaling: (6120 + 100) * 50 is 311000
    // and (7920 - 200) * 50 is 386000.
    portfolio.SetItemOrigin(OldPoint{100, -200});
    // Every page reference means page 1, and no page's place is added.
    EXPECT_EQ(importer.PageSpread(7), document.GetSpread(0));
    EXPECT_EQ(importer.ConvertPoint(CPoint(0, 0), 5), CPoint((6120 + 100) * 50, (7920 - 200) * 50));
    // Reference -100 stays a pure scaling here too: the item's origin is not added, and 20 becomes
    // 1000.
    EXPECT_EQ(importer.ConvertPoint(CPoint(20, 0), -100), CPoint(1000, 0));
    // The portfolio is declared after the importer and so is destroyed first. Detaching it keeps
    // the importer from holding a pointer to an object that is gone.
    importer.AttachPortfolio(nullptr);
}

class OldColours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OldRecord record = LetterDocument();
        // The colour at offset 320 is the one that reference 0x60000000 must give back.
        record.SetInt32(320, 0x336699);
        importer.BeginDocument(record);
        // The last number of an entry decides the class of its colour: the tests expect RGB for 3,
        // CMYK for 2 and Pantone for 4. "Sky again" repeats the key of "Sky", to show which of the
        // two is found.
        OldRecords::PaletteColour sky{"Sky", 0x00FF8040, 0, 0, 0, 3};
        OldRecords::PaletteColour ink{"Ink", 0x00123456, 0x44332211, 0, 0, 2};
        OldRecords::PaletteColour spot{"PANTONE 123", 0x000A0B0C, 22, 11, 33, 4};
        OldRecords::PaletteColour twin{"Sky again", 0x00FF8040, 0, 0, 0, 3};
        importer.SetPalette(OldRecords::Palette({sky, ink, spot, twin}));
    }

    // The colour returned belongs to the fill, so the fill must live as long as the reference is
    // used.
    const VorelGDI::CColour& SolidColour(const VorelGDI::CFill& fill)
    {
        auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill);
        EXPECT_NE(solid, nullptr);
        return solid->GetColour();
    }

    // The colour of the reference's fill, kept for the test's length.
    const VorelGDI::CColour& Colour(std::int32_t ref)
    {
        // When the vector grows it moves the pointers and not the fills, so references returned
        // earlier remain valid.
        kept.push_back(importer.FillFromRef(ref));
        return SolidColour(*kept.back());
    }

    DornelDoc document;
    COldDocuments importer{document};
    std::vector<std::unique_ptr<VorelGDI::CFill>> kept;
};

TEST_F(OldColours, ReferencesGiveTheirColours)
{
    EXPECT_NE(dynamic_cast<const VorelGDI::CRegistrationColour*>(&Colour(0x40000000)),
              nullptr);
    // The top byte of a scheme reference is the slot plus one: slot 0 is 0x01000000 and slot 4 is
    // 0x05000000.
    for (int slot = 0; slot < 5; ++slot) {
        const auto* scheme =
            dynamic_cast<const SchemeColour*>(&Colour(((slot + 1) << 24)));
        ASSERT_NE(scheme, nullptr) << slot;
        EXPECT_EQ(scheme->GetIndex(), slot);
        EXPECT_EQ(scheme->GetScheme(), document.GetColourScheme());
    }
    EXPECT_EQ(Colour(0x60000000).GetRGB(), 0x336699u);
    // Negative references are special values and not colours: -1 and -3 give no fill, while -2
    // gives solid white.
    for (int none : {-1, -3})
        EXPECT_NE(dynamic_cast<VorelGDI::CFillNone*>(importer.FillFromRef(none).get()), nullptr) << none;
    EXPECT_EQ(Colour(-2).GetRGB(), 0xFFFFFFu);

    const VorelGDI::CColour& sky = Colour(0x00FF8040);
    ASSERT_NE(dynamic_cast<const VorelGDI::CRGBColour*>(&sky), nullptr);
    EXPECT_EQ(sky.GetRGB(), 0xFF8040u);
    // The first entry of the key wins.
    EXPECT_EQ(sky.GetName().ToQString(), QStringLiteral("Sky"));

    // The key 0x00123456 serves just to find the entry. The colour itself comes from the entry's
    // own value.
    const auto* ink = dynamic_cast<const VorelGDI::CCMYKColour*>(&Colour(0x00123456));
    ASSERT_NE(ink, nullptr);
    // Bytes 0x11 0x22 0x33 0x44 at the entry read the other way round.
    EXPECT_EQ(ink->GetKYMC(), 0x11223344u);
    EXPECT_EQ(ink->GetName().ToQString(), QStringLiteral("Ink"));

    const auto* spot =
        dynamic_cast<const VorelGDI::CPantoneColour*>(&Colour(0x000A0B0C));
    ASSERT_NE(spot, nullptr);
    // The values at 36, 34 and 40, in that order.
    EXPECT_EQ(spot->GetValue(0), 11);
    EXPECT_EQ(spot->GetValue(1), 22);
    EXPECT_EQ(spot->GetValue(2), 33);
    EXPECT_EQ(spot->GetName().ToQString(), QStringLiteral("PANTONE 123"));

    // A key that the palette lacks is read as a plain RGB value and gets no name.
    const VorelGDI::CColour& unknown = Colour(0x00010203);
    ASSERT_NE(dynamic_cast<const VorelGDI::CRGBColour*>(&unknown), nullptr);
    EXPECT_EQ(unknown.GetRGB(), 0x010203u);
    EXPECT_TRUE(unknown.GetName().IsEmpty());
}

TEST_F(OldColours, EachColourLandsInThePaletteOnce)
{
    DocFillTableSolid* table = document.GetColourTable();
    ASSERT_NE(table, nullptr);
    for (std::int32_t ref : {-2, 0x00FF8040, 0x00123456, 0x00010203}) {
        importer.FillFromRef(ref);
        // The count is taken after the first call, which may add the colour. The second call for
        // the same reference must then find it and leave the count as it is.
        const int count = table->GetCount();
        std::unique_ptr<VorelGDI::CFill> again = importer.FillFromRef(ref);
        EXPECT_EQ(table->GetCount(), count) << ref;
        EXPECT_GE(table->FindColour(SolidColour(*again), true), 0) << ref;
    }
}

TEST_F(OldColours, PatternsFixTheShade)
{
    struct Case
    {
        int pattern;
        int shade;
        bool none;
        int fillShade;
        DWORD rgb;
    };
    // Patterns 100 to 600 ignore the record's shade: 200 with 90 still gives 75, not 10. Patterns
    // 0, 700, 800 and 900 use 100 less the shade, so 30 gives 70, and -50 would give 150 but is
    // held at 100. Pattern 700 gives no fill yet still carries its shade, and 800 is white
    // whatever the colour reference says.
    const Case cases[] = {
        {0, 30, false, 70, 0x010203},   {100, 0, false, 75, 0x010203}, {200, 90, false, 75, 0x010203},
        {300, 0, false, 70, 0x010203},  {400, 0, false, 70, 0x010203}, {500, 0, false, 60, 0x010203},
        {600, 0, false, 60, 0x010203},  {700, 30, true, 70, 0},        {800, 30, false, 70, 0xFFFFFF},
        {900, 100, false, 0, 0x010203}, {0, -50, false, 100, 0x010203},
    };
    for (const Case& c : cases) {
        std::unique_ptr<VorelGDI::CFill> fill = importer.FillFromPattern(c.pattern, 0x00010203, c.shade);
        EXPECT_EQ(dynamic_cast<VorelGDI::CFillNone*>(fill.get()) != nullptr, c.none) << c.pattern;
        EXPECT_EQ(fill->GetShade(), c.fillShade) << c.pattern;
        if (!c.none)
            EXPECT_EQ(SolidColour(*fill).GetRGB(), c.rgb) << c.pattern;
    }
}

TEST_F(OldColours, LineStylesFromTheLineRecord)
{
    // The width is at 12, the dash style at 16, and the dash and gap lengths at 20 and 24, all
    // lengths in old units.
    auto line = [](int width, int dashStyle, int dash, int gap) {
        OldRecord record;
        record.SetInt32(12, width).SetInt32(16, dashStyle).SetInt32(20, dash).SetInt32(24, gap);
        return record;
    };
    // A width of 0 means no line, whatever the dash style says.
    for (int style = 0; style <= 10; ++style)
        EXPECT_NE(dynamic_cast<VorelGDI::CLineStyleNone*>(importer.LineStyleFromRecord(line(0, style, 40, 20), 0).get()),
                  nullptr)
            << style;
    // Style 1 is left out because it is the dashed one. Style 11, past the range used above, is
    // also drawn solid.
    for (int style : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        std::unique_ptr<VorelGDI::CLineStyle> solid = importer.LineStyleFromRecord(line(20, style, 40, 20), 0);
        // Compares the exact class, where a dynamic_cast would also accept a class derived from
        // it.
        EXPECT_EQ(solid->GetRuntimeClass(), RUNTIME_CLASS(VorelGDI::CLineStyleSolid)) << style;
        EXPECT_EQ(solid->GetWidth(), 1000) << style;
    }
    std::unique_ptr<VorelGDI::CLineStyle> dashed = importer.LineStyleFromRecord(line(20, 1, 40, 20), 0);
    auto* dashes = dynamic_cast<VorelGDI::CLineStyleDashed*>(dashed.get());
    ASSERT_NE(dashes, nullptr);
    EXPECT_EQ(dashed->GetWidth(), 1000);
    // Segments are stored in hundredths of the line width: a dash of 40 on a width of 20 is 200,
    // and a gap of 20 is 100.
    EXPECT_EQ(dashes->GetSegmentSpacing(), (std::vector<int>{200, 100}));
}

// A hairline that converts to no width still divides, and long dashes stay
// within the stored range.
TEST_F(OldColours, HostileLineRecordsNeitherDivideByZeroNorWrap)
{
    OldRecord hairline;
    hairline.SetInt32(12, 1).SetInt32(16, 1).SetInt32(20, 10).SetInt32(24, 10);
    DornelDoc small;
    COldDocuments tiny(small);
    OldRecord record = LetterDocument(1.0f);
    tiny.BeginDocument(record);
    // At a scale of 1 percent, a width of 1 comes to 0.5 and converts to 0. The assertion makes
    // sure that the case really reaches a zero width before the dashes are worked out.
    ASSERT_EQ(tiny.ConvertLength(1), 0);
    // The style is a temporary that is destroyed at the end of this statement, so the pointer may
    // be compared with null but must not be followed.
    auto* thin = dynamic_cast<VorelGDI::CLineStyleDashed*>(tiny.LineStyleFromRecord(hairline, 0).get());
    ASSERT_NE(thin, nullptr);

    OldRecord longDash;
    // 2000000 over a width of 1 would be 200000000 hundredths. Both segments are held at 32767,
    // the largest 16-bit signed value, instead of wrapping.
    longDash.SetInt32(12, 1).SetInt32(16, 1).SetInt32(20, 2000000).SetInt32(24, 2000000);
    std::unique_ptr<VorelGDI::CLineStyle> style = importer.LineStyleFromRecord(longDash, 0);
    auto* dashes = dynamic_cast<VorelGDI::CLineStyleDashed*>(style.get());
    ASSERT_NE(dashes, nullptr);
    ASSERT_EQ(dashes->GetSegmentSpacing().size(), 2u);
    EXPECT_EQ(dashes->GetSegmentSpacing()[0], 32767);
    EXPECT_EQ(dashes->GetSegmentSpacing()[1], 32767);
}

} // namespace
