/*
 * Lays out pages on sheets and checks where they land, printing nothing. A test builds a document
 * of equal pages, a DNDocPrintInfo holding the choices and a printer with a paper size in points,
 * then gives pointers to all three to a paginator. After a pagination call the sheets are read
 * back as placements: which page, its origin on the sheet, its clip and its transform. Because the
 * paginator reads the settings through its pointer, a test can change them and paginate again with
 * the same object.
 */
#include <gtest/gtest.h>

#include "print/PaginateFull.h"
#include "print/PaginateMultiple.h"
#include "print/PaginateSingle.h"
#include "print/PaginateTiled.h"
#include "PrintTestSupport.h"

namespace {

// The remembered print settings go back to their defaults after each
// test, so that no test starts from another's choices.
class Paginate : public testing::Test
{
protected:
    // The local object dies at the closing brace, so this works only because these setters also
    // write the remembered settings that later DNDocPrintInfo objects start from. A test that
    // changes a further remembered setting needs it put back here as well.
    void TearDown() override
    {
        DNDocPrintInfo reset;
        reset.SetPrintMulti(DNDocPrintInfo::MultiRepeat);
        reset.SetCrop(DNDocPrintInfo::CropNone);
        reset.SetBleedOn(false);
        reset.SetBleed(0);
        reset.SetMargins(true, 0, 0, 0, 0);
    }
};

// Document lengths are in thousandths of a point, so half of this width is the 306000 seen in the
// origins below. The Printer helper takes plain points instead: 612, not 612000.
constexpr int kLetterW = 612 * kPt;
constexpr int kLetterH = 792 * kPt;

} // namespace

// Half-letter pages fit a letter sheet two across and two down, so five pages need 2 sheets when
// filling and 5 when not. A single cell is centred by halving the spare room: (612 - 306) / 2 =
// 153 points across and (792 - 396) / 2 = 198 down.
TEST_F(Paginate, OnePagePerSheetOrAFilledSheetOfConsecutivePages)
{
    struct Case
    {
        const char* name;
        bool fill;
        int sheets;
        std::vector<int> firstSheet;
        std::vector<CPoint> origins;
    };
    const Case cases[] = {
        {"fill page: 2 x 2 cells of consecutive pages", true, 2, {0, 1, 2, 3},
         {{0, 0}, {306000, 0}, {0, 396000}, {306000, 396000}}},
        {"without fill page: one centred cell", false, 5, {0}, {{153000, 198000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagedDocument paged(5, kLetterW / 2, kLetterH / 2);
        DNDocPrintInfo info;
        info.SetFillPage(c.fill);
        VCPrinter printer = Printer(612, 792);
        PaginateFull paginator(&paged.doc, &info, &printer);
        paginator.PaginateAll(false);
        // Stops the case on a wrong count, since the sheets are indexed below and a missing one
        // could not be read.
        ASSERT_EQ(paginator.GetSheetCount(), c.sheets);
        EXPECT_EQ(PagesOn(paginator, paged.doc, 0), c.firstSheet);
        // The position in the list is the cell order: left to right along a row, then the next row
        // down.
        for (std::size_t i = 0; i < c.origins.size(); ++i)
            EXPECT_EQ(OriginOf(paginator.GetSheet(0)[i]), c.origins[i]) << i;
    }
}

// Five pages on 2 x 2 cells leave one page on the second sheet, in the top left cell. The marks
// close the grid below that row, so its cells carry a bottom edge although the grid has a second
// row.
TEST_F(Paginate, CropMarksOnTheEdgesFollowTheLastUsedRow)
{
    PagedDocument paged(5, kLetterW / 2, kLetterH / 2);
    DNDocPrintInfo info;
    info.SetFillPage(true);
    info.SetCrop(DNDocPrintInfo::CropEdge);
    VCPrinter printer = Printer(612, 792);
    PaginateFull paginator(&paged.doc, &info, &printer);
    EXPECT_EQ(paginator.PaginateAll(false), 5);
    ASSERT_EQ(paginator.GetSheetCount(), 2);
    const CropMarkList* marks = paginator.GetSheetCropMarks(1);
    ASSERT_NE(marks, nullptr);
    // The one used cell, then the rest of its row.
    ASSERT_EQ(marks->size(), 2u);
    EXPECT_EQ((*marks)[0].GetEdges(), CCropMark::Left | CCropMark::Top | CCropMark::Bottom);
    EXPECT_EQ((*marks)[1].GetEdges(), CCropMark::Top | CCropMark::Bottom | CCropMark::Right);
    // A full sheet: marks only on the outside of the grid.
    const CropMarkList& full = *paginator.GetSheetCropMarks(0);
    // Cell 0 is the top left and cell 3 the bottom right of the 2 x 2 grid. Edges shared with a
    // neighbouring cell get no mark.
    EXPECT_EQ(full[0].GetEdges(), CCropMark::Left | CCropMark::Top);
    EXPECT_EQ(full[3].GetEdges(), CCropMark::Right | CCropMark::Bottom);
}

// An upright letter page is 792 points high and the sheet lying on its side only 612, so the page
// cannot fit as it is. Yes turns the paper upright and switches best fit on; No leaves both as
// they were, and the page still gets its cell.
TEST_F(Paginate, APageThatDoesNotFitTheSheetAsksOnceWhetherToTurnIt)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Stands in for the user: it gives the same answer to each question and keeps the message
        // numbers, so the test can count how often it was asked.
        AnsweringApp app(yes);
        PagedDocument paged(1, kLetterW, kLetterH);
        DNDocPrintInfo info;
        info.SetBestFit(false);
        VCPrinter printer = Printer(792, 612);
        PaginateFull paginator(&paged.doc, &info, &printer);
        paginator.PaginateAll(false);
        ASSERT_EQ(app.m_asked, std::vector<UINT>{4663});
        EXPECT_TRUE(info.GetAskedBestFit());
        EXPECT_EQ(info.GetBestFit(), yes);
        EXPECT_EQ(printer.IsLandscape(), !yes);
        EXPECT_EQ(paginator.Fits(), yes);
        // Printed clipped with No: one cell all the same.
        EXPECT_EQ(paginator.GetSheetCount(), 1);
        // The answer is held in the settings by the asked flag, so a second pagination with the
        // same settings stays silent. The strict layout that follows reports 0 cells after No,
        // where the ordinary one settles for a clipped cell.
        paginator.PaginateAll(false);
        EXPECT_EQ(app.m_asked.size(), 1u) << "asked again";
        EXPECT_EQ(paginator.Layout(info, true), yes ? 1 : 0) << "a strict layout";
    }
}

// Two pages of 396 points fill the 792 points across. Page 1 of a facing document is a right-hand
// page, so the blank before it counts as a position: 1 + 3 pages gives the 4 returned, and two
// sheets of two.
TEST_F(Paginate, FacingPagesTwoUpStartWithABlankLeftCell)
{
    PagedDocument paged(3, 396000, kLetterW, true, false);
    DNDocPrintInfo info;
    info.SetFillPage(true);
    VCPrinter printer = Printer(792, 612);
    PaginateFull paginator(&paged.doc, &info, &printer);
    EXPECT_EQ(paginator.PaginateAll(false), 4);
    ASSERT_EQ(paginator.GetColumns(), 2);
    ASSERT_EQ(paginator.GetSheetCount(), 2);
    ASSERT_EQ(PagesOn(paginator, paged.doc, 0), std::vector<int>{0});
    EXPECT_EQ(OriginOf(paginator.GetSheet(0)[0]), CPoint(396000, 0));
    // Pages 2 and 3 share the second spread: its left, then its right page.
    ASSERT_EQ(PagesOn(paginator, paged.doc, 1), (std::vector<int>{1, 1}));
    // PagesOn gives the first page of a placement's spread, so both cells read 1 there. Only the
    // clip rectangle tells the left page from the right one.
    EXPECT_EQ(paginator.GetSheet(1)[0].m_Clip, paged.doc.GetSpread(1)->GetPageRect(0));
    EXPECT_EQ(paginator.GetSheet(1)[1].m_Clip, paged.doc.GetSpread(1)->GetPageRect(1));
}

// The count is rounded up to a multiple of four, 6 to 8. Each group of four positions makes two
// sheets, holding positions 0 and 3, then 2 and 1. The second group therefore pairs 4 with the
// empty 7, and the empty 6 with 5.
TEST_F(Paginate, WorkAndTurnPrintsInFoursWithTheLowerCellTurned)
{
    PagedDocument paged(6, kLetterW, kLetterH / 2);
    DNDocPrintInfo info;
    info.SetFillPage(true);
    info.SetWorkAndTurn(true);
    VCPrinter printer = Printer(612, 792);
    PaginateFull paginator(&paged.doc, &info, &printer);
    EXPECT_EQ(paginator.PaginateAll(false), 8);
    ASSERT_TRUE(paginator.CanWorkAndTurn());
    ASSERT_EQ(paginator.GetSheetCount(), 4);
    EXPECT_EQ(PagesOn(paginator, paged.doc, 0), (std::vector<int>{0, 3}));
    EXPECT_EQ(PagesOn(paginator, paged.doc, 1), (std::vector<int>{2, 1}));
    // Positions 6 and 7 are past the pages: empty cells.
    EXPECT_EQ(PagesOn(paginator, paged.doc, 2), (std::vector<int>{4}));
    EXPECT_EQ(PagesOn(paginator, paged.doc, 3), (std::vector<int>{5}));
    // The horizontal scale shows the turn: 1 for an upright cell, -1 for one turned by 180
    // degrees.
    EXPECT_DOUBLE_EQ(paginator.GetSheet(0)[0].m_Transform.GetM11(), 1.0);
    EXPECT_DOUBLE_EQ(paginator.GetSheet(0)[1].m_Transform.GetM11(), -1.0);
    // Turned about its own centre: the lower cell still covers the lower
    // half of the sheet.
    RECT lower = paginator.GetSheet(0)[1].m_Clip;
    // The clip is in the spread's coordinates. Passing it through the placement's transform gives
    // the area covered on the sheet, which must be from 396000 down to 792000.
    paginator.GetSheet(0)[1].m_Transform.ApplyTo(lower);
    EXPECT_EQ(CRect(lower), CRect(0, kLetterH / 2, kLetterW, kLetterH));
}

// Two pages times three records make 6 cells, four on the first sheet and two on the second. The
// record is the outer loop, so both pages of record 10 come before the first page of record 11.
TEST_F(Paginate, MergeRecordsRepeatThePagesRecordByRecord)
{
    PagedDocument paged(2, kLetterW / 2, kLetterH / 2);
    DNDocPrintInfo info;
    info.SetFillPage(true);
    info.SetDbaseEntries({10, 11, 12});
    VCPrinter printer = Printer(612, 792);
    PaginateFull paginator(&paged.doc, &info, &printer);
    EXPECT_EQ(paginator.PaginateAll(true), 6);
    ASSERT_EQ(paginator.GetSheetCount(), 2);
    std::vector<std::pair<int, int>> cells;
    for (int s = 0; s < 2; ++s)
        for (const PrintPlacement& placement : paginator.GetSheet(s))
            cells.emplace_back(paged.doc.GetDocModel()->GetFirstPageIndex(placement.m_pSpread), placement.m_nIndex);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 10}, {1, 10}, {0, 11}, {1, 11}, {0, 12}, {1, 12}}));
    // Without merging, one pass without a record.
    EXPECT_EQ(paginator.PaginateAll(false), 2);
    EXPECT_EQ(paginator.GetSheet(0)[0].m_nIndex, 10);
}

// The list is followed as given, neither sorted nor stripped of repeats: 2, 0, 2 makes three
// sheets. An empty list gives 0 rather than falling back to the whole document.
TEST_F(Paginate, ChosenPagesPrintInTheirOrderRepeatsIncluded)
{
    PagedDocument paged(3, kLetterW, kLetterH);
    DNDocPrintInfo info;
    VCPrinter printer = Printer(612, 792);
    PaginateFull paginator(&paged.doc, &info, &printer);
    EXPECT_EQ(paginator.PaginatePages({2, 0, 2}, false, false), 3);
    ASSERT_EQ(paginator.GetSheetCount(), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(PagesOn(paginator, paged.doc, s), (std::vector<int>{std::vector<int>{2, 0, 2}[std::size_t(s)]})) << s;
    EXPECT_EQ(paginator.PaginatePages({}, false, false), 0);
    // By spread: indices that do not increase start a new group.
    EXPECT_EQ(paginator.PaginatePages({0, 1, 1}, true, false), 3);
    EXPECT_EQ(PagesOn(paginator, paged.doc, 2), std::vector<int>{1});
    // A page that does not exist prints nothing.
    EXPECT_EQ(paginator.PaginatePages({7}, false, false), 0);
}

// A label is 204 points wide, so three fill the 612 across. Seven rows take 7 x 113142 = 791994 of
// the 792000 units down, which makes 21 cells. A label six units taller than the spare room allows
// would lose the last row, so the height matters to the unit.
TEST_F(Paginate, SeveralPerSheetStylesAndBlankLabels)
{
    constexpr int kLabelW = 204000;
    constexpr int kLabelH = 113142;
    struct Case
    {
        const char* name;
        int pages, blanks, style, copies;
        int sheets;
        std::vector<int> firstSheet; // empty: checked by count below
        std::size_t firstSheetCells;
    };
    std::vector<int> labels;
    for (int i = 0; i < 18; ++i)
        labels.push_back(i);
    // Blanks use up cells of the first sheet: 21 - 3 leaves 18 for pages, and the other 2 of 20 go
    // to a second sheet. Copies of a page stay next to each other. Filling all cells cycles
    // through the pages, so an odd 21 cells with two pages ends on page 0 again.
    const Case cases[] = {
        {"3 blanks on a 3 x 7 sheet", 20, 3, DNDocPrintInfo::MultiRepeat, 1, 2, labels, 18},
        {"4 copies of each page", 3, 0, DNDocPrintInfo::MultiRepeat, 4, 1, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}, 12},
        {"a sheet of each page", 3, 0, DNDocPrintInfo::MultiFillSheet, 1, 3, std::vector<int>(21, 0), 21},
        {"every cell used, pages repeating", 2, 0, DNDocPrintInfo::MultiFillAll, 1, 1,
         {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagedDocument paged(c.pages, kLabelW, kLabelH);
        DNDocPrintInfo info;
        info.SetPrintMode(DNDocPrintInfo::ModeLabels);
        info.SetMargins(false, 0, 0, 0, 0);
        info.Set_InsertedBlanks(c.blanks);
        info.SetPrintMulti(c.style);
        info.Set_MM_Copies(c.copies);
        VCPrinter printer = Printer(612, 792);
        PaginateMultiple paginator(&paged.doc, &info, &printer);
        paginator.PaginateAll(false);
        ASSERT_EQ(paginator.GetColumns(), 3);
        ASSERT_EQ(paginator.GetRows(), 7);
        EXPECT_EQ(paginator.GetSheetCount(), c.sheets);
        EXPECT_EQ(PagesOn(paginator, paged.doc, 0), c.firstSheet);
        EXPECT_EQ(paginator.GetSheet(0).size(), c.firstSheetCells);
        // Blanks make no placements of their own. The first entry is page 0, already moved past
        // the three cells of the top row to the start of the second.
        if (c.blanks == 3) {
            EXPECT_EQ(OriginOf(paginator.GetSheet(0)[0]), CPoint(0, kLabelH)) << "the fourth cell";
        }
        // The first sheet alone would not show that the page changes from sheet to sheet, so each
        // sheet is checked to hold 21 cells of its own page.
        if (c.style == DNDocPrintInfo::MultiFillSheet) {
            for (int s = 0; s < c.sheets; ++s)
                EXPECT_EQ(PagesOn(paginator, paged.doc, s), std::vector<int>(21, s));
        }
    }
}

// The grid follows from the override chosen. Thumbnails look for the column count giving the
// largest scale, the fixed grid takes its numbers even where more cells would fit, and the fit
// makes one cell whatever the across and down values say.
TEST_F(Paginate, FittedGridsThumbnailsAndFixedGrids)
{
    struct Case
    {
        const char* name;
        int override;
        int pageW, pageH;
        int thumbnails, across, down;
        int columns, rows, perSheet;
    };
    const Case cases[] = {
        // One column 0.16, two 0.327, three 0.3255: the search stops at two.
        {"six thumbnails on a portrait sheet", DNDocPrintInfo::OverrideThumbnails, kLetterW, kLetterH, 6, 2, 2, 2, 3,
         6},
        {"a 2 x 2 grid on paper that holds more", DNDocPrintInfo::OverrideGrid, 100000, 50000, 4, 2, 2, 2, 2, 4},
        {"one page fitted to the sheet", DNDocPrintInfo::OverrideFit, 100000, 100000, 4, 2, 2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagedDocument paged(8, c.pageW, c.pageH);
        DNDocPrintInfo info;
        info.SetPrintMode(DNDocPrintInfo::ModeOverride);
        info.SetPrintOverride(c.override);
        info.SetNumThumbnails(c.thumbnails);
        info.Set_nUpPrint(c.across, c.down);
        VCPrinter printer = Printer(612, 792);
        PaginateMultiple paginator(&paged.doc, &info, &printer);
        paginator.PaginateAll(false);
        EXPECT_EQ(paginator.GetColumns(), c.columns);
        EXPECT_EQ(paginator.GetRows(), c.rows);
        EXPECT_EQ(paginator.GetCellsPerSheet(), c.perSheet);
        // The spare room is spread evenly: the grid and its gaps fill the
        // sheet.
        const int usedH = paginator.GetRows() * (paginator.GetCellHeight() + paginator.GetGapY());
        // Whole-number division can lose up to a unit in each row, hence a tolerance equal to the
        // number of rows.
        EXPECT_NEAR(usedH, kLetterH, paginator.GetRows());
        // Rounds up: 8 pages at 6 a sheet give 13 / 6 = 2 sheets, at 4 give 11 / 4 = 2, and at 1
        // give 8.
        EXPECT_EQ(paginator.GetSheetCount(), (8 + c.perSheet - 1) / c.perSheet);
    }
}

// Zero thumbnails, a zero or negative scale and a grid of 0 by -3 could each lead to a division by
// zero or an empty cell. The layout has to come out with at least one usable cell instead.
TEST_F(Paginate, BadLayoutNumbersStillGiveCellsOfAtLeastAUnit)
{
    PagedDocument paged(2, kLetterW, kLetterH);
    DNDocPrintInfo info;
    info.SetPrintMode(DNDocPrintInfo::ModeOverride);
    info.SetPrintOverride(DNDocPrintInfo::OverrideThumbnails);
    info.SetNumThumbnails(0);
    info.SetScale(0.0);
    VCPrinter printer = Printer(612, 792);
    PaginateMultiple paginator(&paged.doc, &info, &printer);
    EXPECT_GT(paginator.PaginateAll(false), 0);
    EXPECT_GE(paginator.GetCellWidth(), 1);
    info.SetPrintOverride(DNDocPrintInfo::OverrideGrid);
    info.Set_nUpPrint(0, -3);
    EXPECT_GT(paginator.PaginateAll(false), 0);
    PaginateFull full(&paged.doc, &info, &printer);
    // Set after the paginator is built and still in force, since the settings are read when it
    // paginates. Both pages keep a cell.
    info.SetScale(-2.0);
    EXPECT_EQ(full.PaginateAll(false), 2);
}

// The first tile covers the whole paper and each further one adds the paper less the overlap. At
// 10 inches with 1 of overlap, 10 + 9 = 19 takes two columns. Half-inch margins on both sides
// raise the overlap to 2, so 10 + 8 = 18 falls short and a third is needed. An overlap of the full
// 720 points leaves no step at all, hence no tiles.
TEST_F(Paginate, TilesCoverThePageWithTheirOverlap)
{
    struct Case
    {
        const char* name;
        bool printableOnly;
        double margin; // points
        int overlap;
        int columns, rows, sheets;
    };
    const Case cases[] = {
        {"19 x 10 in on 10 in paper, 1 in overlap", true, 0, kInch, 2, 1, 2},
        {"the unprintable margins join the overlap", false, 36, kInch, 3, 1, 3},
        {"an overlap as large as the paper tiles nothing", true, 0, 720 * kPt, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagedDocument paged(1, 19 * kInch, 10 * kInch);
        DNDocPrintInfo info;
        info.SetPrintMode(DNDocPrintInfo::ModeTiled);
        info.SetTileOverlap(c.overlap);
        info.SetTileToPrintableOnly(c.printableOnly);
        VCPrinter printer = Printer(720, 720, c.margin);
        PaginateTiled paginator(&paged.doc, &info, &printer);
        paginator.PaginateAll(false);
        int rows = 0, columns = 0;
        paginator.GetTileCounts(rows, columns);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(paginator.GetSheetCount(), c.sheets);
        EXPECT_EQ(paginator.Fits(), c.sheets > 0);
    }
    // Each tile moves the page left by a tile less the overlap.
    PagedDocument paged(1, 19 * kInch, 10 * kInch);
    DNDocPrintInfo info;
    info.SetPrintMode(DNDocPrintInfo::ModeTiled);
    info.SetTileOverlap(kInch);
    VCPrinter printer = Printer(720, 720);
    PaginateTiled paginator(&paged.doc, &info, &printer);
    // The return value counts pages, not tiles: one page here, spread over two sheets.
    ASSERT_EQ(paginator.PaginateAll(false), 1);
    ASSERT_EQ(paginator.GetSheetCount(), 2);
    EXPECT_EQ(OriginOf(paginator.GetSheet(1)[0]).x - OriginOf(paginator.GetSheet(0)[0]).x, kInch - 10 * kInch);
}

// The spare room is halved on each side: (612 - 500) / 2 = 56 and (792 - 700) / 2 = 46 points. In
// the chosen list the repeated page 2 prints twice, while 9 does not exist and is dropped without
// ending the run.
TEST_F(Paginate, PdfSheetsHoldOnePageEachCentred)
{
    PagedDocument paged(3, 500 * kPt, 700 * kPt);
    DNDocPrintInfo info;
    VCPrinter printer = Printer(612, 792);
    PaginateSingle paginator(&paged.doc, &info, &printer);
    EXPECT_EQ(paginator.PaginateAll(false), 3);
    EXPECT_EQ(OriginOf(paginator.GetSheet(1)[0]), CPoint(56000, 46000));
    EXPECT_EQ(paginator.PaginatePages({2, 2, 9}, false, false), 2);
    EXPECT_EQ(PagesOn(paginator, paged.doc, 1), std::vector<int>{2});
}
