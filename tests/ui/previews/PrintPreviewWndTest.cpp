// The print dialog's sheet preview: pages on the paper with their order
// signs, blanks as bare marks, the tile grid, and a set from inside a set.
#include <gtest/gtest.h>

#include <QImage>

#include "../../model/GoldenImage.h"
#include "../../print/PrintTestSupport.h"
#include "print/IPrintRange.h"
#include "ui/previews/PrintPreviewWnd.h"
#include "ui/previews/SetupPreviewWnd.h"

namespace {

struct AllPages : IPrintRange
{
    int GetPrintRangeType() const override { return 0; }
    std::vector<int> GetRange() const override { return {}; }
};

// Pixels of exactly that colour inside the rectangle.
int CountOf(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) | 0xFF000000) == (colour | 0xFF000000) ? 1 : 0;
    return count;
}

// The sign's pixels of the cell, as a mask around the cell's centre.
std::vector<bool> SignOf(const QImage& image, const QRect& cell, QRgb sign)
{
    std::vector<bool> mask;
    const QPoint c = cell.center();
    for (int y = -15; y <= 15; ++y)
        for (int x = -15; x <= 15; ++x)
            mask.push_back((image.pixel(c.x() + x, c.y() + y) | 0xFF000000) == (sign | 0xFF000000));
    return mask;
}

QTransform ToWindow(const PrintPreviewWnd& preview)
{
    const V2DLtGeneral t = preview.GetTransform();
    return QTransform(t.GetM11(), 0, 0, t.GetM22(), t.GetDx(), t.GetDy());
}

struct Fixture
{
    Fixture(int pages, int width, int height) : paged(pages, width, height), printer(Printer(612, 792))
    {
        preview.resize(200, 200);
        preview.SetDocument(&paged.doc, &range);
    }
    // Cell i of sheet 0 in window pixels.
    QRect Cell(int i) const
    {
        const QTransform map = ToWindow(preview);
        const CRect r = (*preview.GetPaginator()->GetSheetCropMarks(0))[size_t(i)].DataExtents();
        return map.mapRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    }
    PagedDocument paged;
    VCPrinter printer;
    AllPages range;
    PrintPreviewWnd preview;
};

} // namespace

TEST(PrintPreviewWnd, TwoPagesTwoUpCarryDifferentSignsAndBlanksAreBareMarks)
{
    Fixture f(2, 300 * kPt, 396 * kPt);
    DNDocPrintInfo& info = *f.paged.doc.GetPrintInfo();
    info.SetPrintMode(DNDocPrintInfo::ModeMultiple);
    info.SetPrintMulti(DNDocPrintInfo::MultiRepeat);
    info.Set_nUpPrint(2, 1);
    info.Set_MM_Copies(1);
    f.preview.SetPrintInfo(&info, &f.printer);
    f.preview.UpdatePreview();
    ASSERT_NE(f.preview.GetPaginator(), nullptr);
    ASSERT_GE(f.preview.GetPaginator()->GetSheetCropMarks(0)->size(), 2u);
    EXPECT_EQ(f.preview.GetPrintedPageCount(), 2);
    const QImage& image = f.preview.GetPreviewImage();
    const QRgb sign = f.preview.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRect first = f.Cell(0);
    const QRect second = f.Cell(1);
    EXPECT_GT(CountOf(image, first, PrintPreviewWnd::kLightGrey), first.width() * first.height() / 2)
        << "a page that fits is light grey";
    EXPECT_NE(SignOf(image, first, sign), SignOf(image, second, sign)) << "a triangle, then a square";

    // One blank label first: the first cell is its mark alone.
    info.Set_InsertedBlanks(1);
    f.preview.SetPrintInfo(&info, &f.printer);
    f.preview.UpdatePreview();
    const QImage& blanked = f.preview.GetPreviewImage();
    const QRect blank = f.Cell(0);
    EXPECT_EQ(CountOf(blanked, blank.adjusted(2, 2, -2, -2), PrintPreviewWnd::kLightGrey), 0);
    EXPECT_EQ(CountOf(blanked, blank.adjusted(2, 2, -2, -2), sign), 0);
}

TEST(PrintPreviewWnd, APageThatDoesNotFitIsRed)
{
    // A page larger than the paper at full scale.
    Fixture f(1, 1224 * kPt, 1584 * kPt);
    DNDocPrintInfo& info = *f.paged.doc.GetPrintInfo();
    info.SetPrintMode(DNDocPrintInfo::ModeFull);
    info.SetScale(1.0);
    info.SetFillPage(false);
    f.preview.SetPrintInfo(&info, &f.printer);
    f.preview.UpdatePreview();
    ASSERT_FALSE(f.preview.GetPaginator()->Fits());
    const QImage& image = f.preview.GetPreviewImage();
    EXPECT_GT(CountOf(image, image.rect(), PrintPreviewWnd::kRed), 100);
    EXPECT_EQ(CountOf(image, image.rect(), PrintPreviewWnd::kLightGrey), 0);
}

TEST(PrintPreviewWnd, TiledPrintingShowsTheGridOverTheWholePage)
{
    Fixture f(1, 1100 * kPt, 1500 * kPt);
    DNDocPrintInfo& info = *f.paged.doc.GetPrintInfo();
    info.SetPrintMode(DNDocPrintInfo::ModeTiled);
    info.SetScale(1.0);
    f.preview.SetPrintInfo(&info, &f.printer);
    f.preview.UpdatePreview();
    int rows = 0;
    int columns = 0;
    ASSERT_NE(f.preview.GetPaginator(), nullptr);
    f.preview.GetPaginator()->GetTileCounts(rows, columns);
    ASSERT_EQ(rows, 2);
    ASSERT_EQ(columns, 2);
    // The grid fills the window less its frame: two sheets across.
    const QTransform map = ToWindow(f.preview);
    const QRect whole = map.mapRect(QRect(0, 0, 2 * 612 * kPt, 2 * 792 * kPt));
    EXPECT_NEAR(std::max(whole.width(), whole.height()), 190, 2);
    const QImage& image = f.preview.GetPreviewImage();
    // The dotted line between the columns.
    const int x = map.map(QPoint(612 * kPt, 0)).x();
    int dots = 0;
    for (int y = whole.top(); y <= whole.bottom(); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            dots += (image.pixel(x + dx, y) | 0xFF000000) == qRgb(192, 192, 192) ? 1 : 0;
    EXPECT_GT(dots, whole.height() / 4);
}

// The pictures a user sees: every page's sign, fill and place, each mark
// of a blank, the whole tile grid.
TEST(PrintPreviewWnd, PicturesOfCopiesBlanksAndTiles)
{
    struct Case
    {
        const char* golden;
        int pages;
        int width;
        int height;
        int mode;
        int across;
        int down;
        int copies;
        int blanks;
    };
    const Case cases[] = {
        // Two pages, two copies collated: each copy of the set is a sheet of
        // two, its pages with different signs.
        {"previews/print-two-up-collated.png", 2, 300 * kPt, 396 * kPt, DNDocPrintInfo::ModeMultiple, 2, 1, 1, 0},
        // Two pages, two copies of each on one sheet of four.
        {"previews/print-four-up-two-copies.png", 2, 300 * kPt, 396 * kPt, DNDocPrintInfo::ModeMultiple, 2, 2, 2, 0},
        // One blank label before the pages: its mark only.
        {"previews/print-two-up-blank-first.png", 2, 300 * kPt, 396 * kPt, DNDocPrintInfo::ModeMultiple, 2, 2, 1, 1},
        {"previews/print-tiled-grid.png", 1, 1100 * kPt, 1500 * kPt, DNDocPrintInfo::ModeTiled, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        Fixture f(c.pages, c.width, c.height);
        DNDocPrintInfo& info = *f.paged.doc.GetPrintInfo();
        info.SetPrintMode(c.mode);
        if (c.mode == DNDocPrintInfo::ModeTiled) {
            info.SetScale(1.0);
        } else {
            info.SetPrintMulti(DNDocPrintInfo::MultiRepeat);
            info.Set_nUpPrint(c.across, c.down);
            info.Set_MM_Copies(c.copies);
            info.Set_InsertedBlanks(c.blanks);
        }
        f.preview.SetPrintInfo(&info, &f.printer);
        f.preview.UpdatePreview();
        ASSERT_NE(f.preview.GetPaginator(), nullptr);
        ExpectMatchesGolden(f.preview.GetPreviewImage(), c.golden);
    }
}

namespace {

// Sets other print settings from inside its own recount.
class ReenteringPreview : public PrintPreviewWnd
{
public:
    void RecountPrintedPages() override
    {
        PrintPreviewWnd::RecountPrintedPages();
        if (other)
            SetPrintInfo(other, printer);
    }
    DNDocPrintInfo* other = nullptr;
    VCPrinter* printer = nullptr;
};

} // namespace

TEST(PrintPreviewWnd, ASetFromInsideASetIsIgnored)
{
    PagedDocument paged(1, 612 * kPt, 792 * kPt);
    VCPrinter printer = Printer(612, 792);
    VCPrinter second = Printer(300, 400);
    DNDocPrintInfo other;
    AllPages range;
    ReenteringPreview preview;
    preview.SetDocument(&paged.doc, &range);
    preview.other = &other;
    preview.printer = &second;
    preview.SetPrintInfo(paged.doc.GetPrintInfo(), &printer);
    EXPECT_EQ(preview.GetPrintInfo(), paged.doc.GetPrintInfo());
    EXPECT_EQ(preview.GetPrinter(), &printer);
}

TEST(SetupPreviewWnd, ASamplePictureStandsOnItsOwnPaper)
{
    PagedDocument paged(1, 612 * kPt, 792 * kPt);
    VCPrinter printer = Printer(612, 792);
    SetupPreviewWnd preview;
    preview.resize(100, 100);
    preview.SetDocument(&paged.doc, nullptr);
    preview.SetPrintInfo(paged.doc.GetPrintInfo(), &printer, 300 * kPt, 600 * kPt, 20001);
    EXPECT_EQ(preview.GetPaperSize(), CSize(300 * kPt, 600 * kPt)) << "the picture's paper, not the printer's";
    preview.SetPrintInfo(paged.doc.GetPrintInfo(), &printer, 300 * kPt, 600 * kPt, 0);
    paged.doc.GetPrintInfo()->SetPrintMode(DNDocPrintInfo::ModeMultiple);
    EXPECT_EQ(preview.GetPaperSize(), printer.GetPaperSize(BasePaginate::kUnitsPerInch));
}
