// The print preview's arrangement of printer sheets: the paper of a grid of
// sheets, hit tests, the merge records a preview registers, turned sheets
// and two sheets drawn through the PDF printer.
#include <gtest/gtest.h>

#include <QImage>

#include "../../model/GoldenImage.h"
#include "../../model/shapes/ShapeTestSupport.h"
#include "TileTestSupport.h"
#include "app/tile/PasteboardColour.h"
#include "app/tile/TilePrinter.h"
#include "model/ModelServices.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/PageSize.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "print/BasePaginate.h"

using namespace TileTest;

namespace {

constexpr int kGap = TilePrinter::kSheetGap;

// While it lives, the system's printer is the given one.
class PrinterScope
{
public:
    explicit PrinterScope(VCSystemPrinters::Printer printer)
    {
        // The source keeps its own copy of the printer, so the argument may be a temporary. The
        // destructor sets an empty source and not the earlier one, so scopes must not be nested.
        VCSystemPrinters::SetSource([printer] { return std::optional<VCSystemPrinters::Printer>(printer); });
    }
    ~PrinterScope() { VCSystemPrinters::SetSource({}); }
    // A copy's destructor would clear the source while the first scope is still in use.
    PrinterScope(const PrinterScope&) = delete;
    PrinterScope& operator=(const PrinterScope&) = delete;
};

VCSystemPrinters::Printer LetterPrinter()
{
    VCSystemPrinters::Printer printer;
    printer.name = CString(u"Letter");
    // Paper sizes are in points, at 1,000 units a point, so this sheet is exactly as large as a
    // letter page.
    printer.paperWidth = 612;
    printer.paperHeight = 792;
    return printer;
}

// Qt's PDF printer, on A4 whatever the locale says.
VCSystemPrinters::Printer PdfA4()
{
    VCSystemPrinters::Printer printer = VCSystemPrinters::GetPdfPrinter();
    // In units this is 595,276 by 841,890, twice the 297,638 by 420,945 used for the pages and the
    // centres in the PDF test.
    printer.paperWidth = 595.2756;
    printer.paperHeight = 841.8898;
    return printer;
}

TilePrinter* PrinterModel(TileEngine& engine)
{
    return dynamic_cast<TilePrinter*>(engine.GetModel());
}

} // namespace

TEST(TilePrinterTest, SevenSheetsInThreeColumnsGiveThePaperOfThreeRows)
{
    // The printer has to be in place before the switch to the printer mode, as the sheets take
    // their size from its paper.
    PrinterScope letter(LetterPrinter());
    EngineFixture fixture(std::vector<CSize>(7, CSize(kLetterW, kLetterH)));
    fixture.engine.SetTileMode(TileEngine::ModePrinter, -1);
    TilePrinter* printer = PrinterModel(fixture.engine);
    ASSERT_NE(printer, nullptr);
    ASSERT_EQ(printer->GetSheetCount(), 7);
    fixture.engine.SetGrid(1, 3);
    // One gap lies outside the sheets on the left and top. On the right and bottom there are two:
    // the trailing one of the last cell and the outer one. Seven sheets in three columns fill
    // three rows, though one row was asked for.
    EXPECT_EQ(fixture.engine.GetPaperRect(),
              CRect(-kGap, -kGap, kGap + 3 * (kGap + kLetterW), kGap + 3 * (kGap + kLetterH)));
    // The sheet stepping's answers.
    EXPECT_EQ(printer->GetSpreadOfSheet(4), 4);
    EXPECT_EQ(printer->GetSheetOfSpread(fixture.site.spread(5)), 5);
    // Ten units past the first gap is on sheet 1; half a gap past the first sheet is on none.
    EXPECT_EQ(printer->GetSheetAt(CPoint(kLetterW + kGap + 10, 10)), 1);
    EXPECT_EQ(printer->GetSheetAt(CPoint(kLetterW + kGap / 2, 10)), -1);
}

TEST(TilePrinterTest, APointOnAPageFindsItsSpreadAndTheGapFindsNone)
{
    PrinterScope letter(LetterPrinter());
    EngineFixture fixture(std::vector<CSize>(2, CSize(kLetterW / 2, kLetterH / 2)));
    fixture.site.doc.GetDocModel()->SetPageSizeValues(PageSize(CString(u"Half Letter"), kLetterW / 2, kLetterH / 2));
    fixture.engine.SetTileMode(TileEngine::ModePrinter, -1);
    TilePrinter* printer = PrinterModel(fixture.engine);
    ASSERT_NE(printer, nullptr);
    ASSERT_EQ(printer->GetSheetCount(), 2);
    fixture.engine.SetGrid(1, 2);
    struct Case
    {
        const char* name;
        CPoint point;
        int spread, hitSheet;
    };
    // Each half-size page is centred on its sheet.
    const Case cases[] = {
        {"the first sheet's page", CPoint(kLetterW / 2, kLetterH / 2), 0, 0},
        {"the gap between the sheets: the last hit stays", CPoint(kLetterW + kGap / 2, kLetterH / 2), -1, 0},
        {"the second sheet's page", CPoint(kLetterW + kGap + kLetterW / 2, kLetterH / 2), 1, 1},
        {"a sheet's margin outside its page", CPoint(kLetterW + kGap + 10, 10), -1, 1},
    };
    // The order of the cases matters, since GetHitSheet tells what the last lookup left behind.
    // The gap leaves sheet 0 from the case before it, while a margin sets its sheet although it
    // finds no spread.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printer->GetSpreadIndexAt(c.point), c.spread);
        EXPECT_EQ(printer->GetHitSheet(), c.hitSheet);
    }
}

TEST(TilePrinterTest, APreviewRegistersAtMostTwoHundredMergeRecords)
{
    struct Case
    {
        int count;
        bool single;
        int current;
        std::size_t size;
        int first, last;
    };
    // 450 records are cut to the first 200, indices 0 to 199. A single preview gives just the
    // current record, 17, and no records give an empty list, whose first and last are not looked
    // at.
    for (const Case& c : {Case{450, false, 0, 200, 0, 199}, Case{3, false, 0, 3, 0, 2}, Case{450, true, 17, 1, 17, 17},
                          Case{0, false, 0, 0, 0, 0}}) {
        const std::vector<int> records = TilePrinter::RecordsToPreview(c.count, c.single, c.current);
        ASSERT_EQ(records.size(), c.size) << c.count;
        if (!records.empty()) {
            EXPECT_EQ(records.front(), c.first);
            EXPECT_EQ(records.back(), c.last);
        }
    }
}

TEST(TilePrinterTest, TurnedSheetsTurnByExactlyAQuarter)
{
    constexpr int kW = 612000, kH = 792000;
    const V2DLtGeneral first = TilePrinter::SheetTransform(0, 2, kW, kH, true);
    // Compared without tolerance: a cosine computed for 90 degrees would leave a tiny remainder
    // here instead of zero.
    EXPECT_EQ(first.GetM11(), 0.0);
    EXPECT_EQ(first.GetM22(), 0.0);
    RECT sheet = CRect(0, 0, kW, kH);
    first.ApplyTo(sheet);
    // The turn includes the shift that brings the sheet back to the origin, so width and height
    // change places and the top left corner stays at 0, 0.
    EXPECT_EQ(CRect(sheet), CRect(0, 0, kH, kW));
    RECT second = CRect(0, 0, kW, kH);
    TilePrinter::SheetTransform(1, 2, kW, kH, true).ApplyTo(second);
    EXPECT_EQ(CRect(second), CRect(kH + kGap, 0, 2 * kH + kGap, kW));
    RECT below = CRect(0, 0, kW, kH);
    // In two columns, index 2 is the first sheet of the second row. Rows of turned sheets are a
    // sheet width plus a gap apart, columns a sheet height plus a gap.
    TilePrinter::SheetTransform(2, 2, kW, kH, true).ApplyTo(below);
    EXPECT_EQ(CRect(below), CRect(0, kW + kGap, kH, 2 * kW + kGap));
}

TEST(TilePrinterTest, TwoSheetsThroughThePdfPrinter)
{
    VCAttributesMgr settings;
    ModelServices::SetAppAttributes(&settings);
    // Fixes the pasteboard's colour, so the comparison image does not depend on the system's
    // colours.
    SetPasteboardSystemColourOverride(0xA0A0A0);
    {
        PrinterScope pdf(PdfA4());
        // Two half-A4 pages, one red square and one blue.
        EngineFixture fixture(std::vector<CSize>(2, CSize(297638, 420945)), 0);
        fixture.site.doc.GetDocModel()->SetPageSizeValues(PageSize(CString(u"A5"), 297638, 420945));
        for (int i = 0; i < 2; ++i) {
            auto* square = new PolyCurveObject;
            // The square is centred on its page: 111,319 + 75,000 / 2 = 148,819, half of 297,638.
            // With the page centred on its sheet, it also marks the sheet's centre.
            square->SetCurve(ShapeTest::Curves({ShapeTest::Square(111319, 172972, 75000)}));
            // The colour's low byte is red, so 0x0000FF gives the red square and 0xFF0000 the blue
            // one.
            ShapeTest::SetSolidBrush(*square, i == 0 ? 0x0000FF : 0xFF0000);
            ShapeTest::SetNoLine(*square);
            fixture.site.spread(i)->GetNextLayer()->AddObject(square, true);
        }
        fixture.engine.SetTileMode(TileEngine::ModePrinter, -1);
        TilePrinter* printer = PrinterModel(fixture.engine);
        ASSERT_NE(printer, nullptr);
        ASSERT_EQ(printer->GetSheetCount(), 2);
        fixture.engine.SetGrid(1, 2);
        const CRect paper = fixture.engine.GetPaperRect();
        constexpr int kUnitsPerPixel = 7500;
        QImage image(paper.Width() / kUnitsPerPixel + 1, paper.Height() / kUnitsPerPixel + 1,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xA0, 0xA0, 0xA0));
        VorelGDI::CRenderContextStack rc(image, 96);
        // Scales 7,500 units to a pixel and moves the paper's top left corner, which is negative,
        // to pixel 0, 0. This is why the positions below begin with kGap.
        rc.SetViewTransform(V2DLtGeneral(1.0 / kUnitsPerPixel, 0, 0, 1.0 / kUnitsPerPixel,
                                         double(-paper.left) / kUnitsPerPixel, double(-paper.top) / kUnitsPerPixel));
        fixture.engine.Draw(rc, &fixture.site.doc);
        rc.EndPainting();
        // Each sheet white with its page's square at the centre of the sheet.
        const int sheetPx = (595276 + kGap) / kUnitsPerPixel;
        const QPoint firstCentre((kGap + 297638) / kUnitsPerPixel, (kGap + 420945) / kUnitsPerPixel);
        EXPECT_EQ(qRed(image.pixel(firstCentre)), 255);
        EXPECT_LT(qBlue(image.pixel(firstCentre)), 60);
        EXPECT_EQ(qBlue(image.pixel(firstCentre + QPoint(sheetPx, 0))), 255);
        // Three pixels inside the sheet's corner is still margin, as the page begins 148,819
        // units, about 19 pixels, further in.
        EXPECT_EQ(image.pixel(kGap / kUnitsPerPixel + 3, kGap / kUnitsPerPixel + 3), qRgb(255, 255, 255));
        ExpectMatchesGolden(image, "tile/printer-two-sheets.png");
    }
    // Undone after the block, so the fixture and the printer scope are gone before the colour and
    // the settings are withdrawn.
    SetPasteboardSystemColourOverride(-1);
    ModelServices::SetAppAttributes(nullptr);
}
