/*
 * Tests the arithmetic that repeats one tile over the pages of a spread, and the storing of its
 * settings. A manager holds page rectangles, their margins, a tile, two gaps, a column and row
 * count and the extend flag. Fitting derives the counts from the tile or narrows the tile to suit
 * the counts; record numbers then turn into an offset and a page. Most tests build a manager
 * through the Manager helper, set the counts while the tile is valid, and then change one input.
 * The last tests compare copies and stored forms field by field and feed in shortened or odd
 * archives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/IDornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/merge/MergeAreaLayoutManager.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

namespace {

// Two facing pages of 600,000 by 800,000 units with margins of 50,000.
const CRect kLeftPage(0, 0, 600000, 800000);
// The right page begins at x 600,000, where the left one ends, so a tile crossing that line
// touches both pages.
const CRect kRightPage(600000, 0, 1200000, 800000);
// Returns the rectangle inside the margins, not the margin widths. The left page gives (50,000,
// 50,000) to (550,000, 750,000).
CRect Margins(const CRect& page)
{
    CRect inset = page;
    inset.DeflateRect(50000, 50000);
    return inset;
}

// Builds a manager without a document. In the gap calls false stands for the horizontal gap and
// true for the vertical one. Nothing is fitted here, so the column and row counts stay at their
// defaults until a test calls FitLayoutToMargins or SetTileLayout.
MergeAreaLayoutManager Manager(const CRect& tile, CSize gap, int pages = 1)
{
    MergeAreaLayoutManager manager;
    manager.SetTile(tile);
    manager.SetGap(false, gap.cx);
    manager.SetGap(true, gap.cy);
    manager.SetPage(0, kLeftPage, Margins(kLeftPage));
    if (pages > 1)
        manager.SetPage(1, kRightPage, Margins(kRightPage));
    return manager;
}

// A document whose page arrangement may stack its pages.
class ArrangedDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    // Hands out the address of a member, so the document has to outlive a manager that asks it for
    // the model.
    DocModel* GetDocModel() override { return &m_Model; }
    DocModelMultiple m_Model;
};

} // namespace

TEST(MergeAreaLayout, TheLayoutHoldsTheWholeTilesThatFitBetweenTheTileAndTheMargins)
{
    struct Case
    {
        const char* what;
        CRect tile;
        CSize gap;
        int pages;
        CSize expected;
    };
    // A count is (room + gap) / (tile + gap) rounded down, with 1 as the least. For the first row
    // that is (430,000 + 10,000) / 110,000 = 4 columns and (600,000 + 5,000) / 55,000 = 11 rows.
    // Across both pages the room runs from 500,000 to 1,150,000, which holds 3 tiles of 200,000.
    const Case cases[] = {
        // 430,000 by 600,000 left from the tile's corner to the margins.
        {"gaps", CRect(120000, 150000, 220000, 200000), CSize(10000, 5000), 1, CSize(4, 11)},
        {"no gaps", CRect(50000, 50000, 150000, 150000), CSize(0, 0), 1, CSize(5, 7)},
        {"exact fit", CRect(50000, 50000, 300000, 750000), CSize(0, 0), 1, CSize(2, 1)},
        {"bigger than the room", CRect(100000, 100000, 900000, 900000), CSize(0, 0), 1, CSize(1, 1)},
        // On the right page alone its own margins bound the layout.
        {"right page", CRect(650000, 50000, 750000, 150000), CSize(0, 0), 2, CSize(5, 7)},
        // Across both facing pages the margins of both bound it.
        {"both pages", CRect(500000, 50000, 700000, 150000), CSize(0, 0), 2, CSize(3, 7)},
        {"off the pages", CRect(2000000, 0, 2100000, 100000), CSize(0, 0), 1, CSize(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MergeAreaLayoutManager manager = Manager(c.tile, c.gap, c.pages);
        EXPECT_EQ(manager.FitLayoutToMargins(), c.expected);
        // The fitted counts must also be stored, since offsets and page numbers are worked out
        // from them later.
        EXPECT_EQ(manager.GetTileLayout(), c.expected);
    }
}

TEST(MergeAreaLayout, AnAxisWithoutTileSizeOrPitchKeepsItsCount)
{
    struct Case
    {
        const char* what;
        CRect tile;
        CSize gap;
        CSize expected;
    };
    // The counts start at 3 by 2, so a 3 or a 2 in the result marks an axis left alone. In "no
    // width" the columns stay 3 while the rows drop to 1.
    const Case cases[] = {
        // An empty tile touches no page, so the other axis has no room.
        {"no width", CRect(100000, 100000, 100000, 200000), CSize(0, 0), CSize(3, 1)},
        {"no height", CRect(100000, 100000, 200000, 100000), CSize(0, 0), CSize(1, 2)},
        {"reversed", CRect(200000, 200000, 100000, 100000), CSize(0, 0), CSize(3, 2)},
        // A gap that cancels the tile leaves nothing to divide by.
        {"cancelled pitch", CRect(100000, 100000, 200000, 200000), CSize(-100000, -100000), CSize(3, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MergeAreaLayoutManager manager = Manager(CRect(100000, 100000, 200000, 200000), CSize(0, 0));
        // The counts are set while the tile is still a valid one, because SetTileLayout fits the
        // tile to the margins and can refuse. SetTile and SetGap then bring in the odd values
        // without any fitting.
        ASSERT_TRUE(manager.SetTileLayout(3, 2));
        manager.SetTile(c.tile);
        manager.SetGap(false, c.gap.cx);
        manager.SetGap(true, c.gap.cy);
        EXPECT_EQ(manager.FitLayoutToMargins(), c.expected);
    }
}

TEST(MergeAreaLayout, RecordsFillTheGridAndRestartOnEachPageUnlessThePageExtends)
{
    struct Case
    {
        bool extend;
        int record;
        int column;
        int row;
        int page;
    };
    // With 4 columns and 10 rows a page takes 40 records. Record 85 is 5 past two full pages,
    // hence column 1, row 1, page 2. An extended page keeps adding rows instead: record 41 is in
    // row 10 of page 0. A negative record counts as record 0.
    const Case cases[] = {
        {false, 0, 0, 0, 0},  {false, 3, 3, 0, 0},  {false, 4, 0, 1, 0},  {false, 25, 1, 6, 0},
        {false, 39, 3, 9, 0}, {false, 40, 0, 0, 1}, {false, 41, 1, 0, 1}, {false, 85, 1, 1, 2},
        {true, 25, 1, 6, 0},  {true, 41, 1, 10, 0}, {true, 45, 1, 11, 0}, {false, -5, 0, 0, 0},
        {true, -5, 0, 0, 0},
    };
    MergeAreaLayoutManager manager = Manager(CRect(50000, 50000, 150000, 100000), CSize(10000, 5000));
    ASSERT_TRUE(manager.SetTileLayout(4, 10));
    // The pitch is the tile plus its gap: 100,000 + 10,000 across and 50,000 + 5,000 down. Record
    // 25 therefore lies at (110,000, 330,000).
    const int pitchX = 110000;
    const int pitchY = 55000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.extend ? "extended " : "") << "record " << c.record);
        manager.SetExtendPage(c.extend);
        EXPECT_EQ(manager.GetTileOffset(c.record), CPoint(c.column * pitchX, c.row * pitchY));
        EXPECT_EQ(manager.GetPageIndexForRecord(c.record), c.page);
    }
}

TEST(MergeAreaLayout, TheExtendedPageGrowsByOnePitchForEveryRowAfterTheFirst)
{
    Spread spread;
    spread.InsertPage(new Page(kLeftPage), nullptr, -1);
    MergeAreaLayoutManager manager = Manager(CRect(50000, 50000, 150000, 100000), CSize(10000, 5000));
    ASSERT_TRUE(manager.SetTileLayout(4, 10));
    struct Case
    {
        bool extend;
        int records;
        int rowsAdded;
    };
    // 45 records in rows of 4 fill 12 rows: 11 beyond the first.
    const Case cases[] = {{true, 45, 11}, {true, 44, 10}, {true, 4, 0},  {true, 5, 1},
                          {true, 1, 0},   {true, 0, 0},   {true, -3, 0}, {false, 45, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records" << (c.extend ? ", extended" : ""));
        manager.SetExtendPage(c.extend);
        CRect expected = kLeftPage;
        // The bottom edge alone moves. For 45 records it goes down by 11 x 55,000 = 605,000, from
        // 800,000 to 1,405,000.
        expected.bottom += c.rowsAdded * 55000;
        EXPECT_EQ(manager.GetExtendedPageRect(&spread, c.records), expected);
    }
    // Without a spread the answer is an empty rectangle, even though the manager still holds a
    // page of its own.
    EXPECT_EQ(manager.GetExtendedPageRect(nullptr, 45), CRect(0, 0, 0, 0));
}

TEST(MergeAreaLayout, TakingALayoutFitsTheTileAndALayoutThatCannotFitChangesNothing)
{
    // 430,000 wide and 600,000 high from the corner to the margins.
    const CRect tile(120000, 150000, 320000, 250000);
    MergeAreaLayoutManager manager = Manager(tile, CSize(10000, 5000));
    ASSERT_TRUE(manager.SetTileLayout(3, 2));
    // (430,000 - 2 x 10,000) / 3 is 136,666; the height fits as it is.
    EXPECT_EQ(manager.GetTile(), CRect(120000, 150000, 256666, 250000));
    EXPECT_EQ(manager.GetTileLayout(), CSize(3, 2));

    // 100 tiles of 10,000 gaps need more room than the margins give.
    EXPECT_FALSE(manager.SetTileLayout(100, 2));
    // The gaps alone rule this out: 199 gaps of 5,000 are 995,000, more than the 600,000
    // available. Zero and negative counts in the next calls are refused as well.
    EXPECT_FALSE(manager.SetTileLayout(3, 200));
    EXPECT_FALSE(manager.SetTileLayout(0, 2));
    EXPECT_FALSE(manager.SetTileLayout(3, -1));
    // A refused layout must leave both the tile and the counts untouched, so a caller can try a
    // layout without saving the old one first.
    EXPECT_EQ(manager.GetTile(), CRect(120000, 150000, 256666, 250000));
    EXPECT_EQ(manager.GetTileLayout(), CSize(3, 2));

    // Fitting again changes nothing, because 3 x 136,666 plus two gaps is 429,998 and already lies
    // within 430,000.
    EXPECT_EQ(manager.FitTileToMargins(), CRect(120000, 150000, 256666, 250000));
}

TEST(MergeAreaLayout, PagesTouchedByTheTile)
{
    struct Case
    {
        const char* what;
        CRect tile;
        int count;
        int first;
        CRect pages;
        CRect margins;
        CSize pageLayout;
    };
    const CRect both(0, 0, 1200000, 800000);
    const CRect bothMargins(50000, 50000, 1150000, 750000);
    // The last column is the layout over the whole spread. The tile's own layout is 2 by 3; when
    // the tile touches one of the two pages the facing page doubles the columns to 4, and when it
    // touches both or none the layout stays 2 by 3.
    const Case cases[] = {
        {"left", CRect(100000, 100000, 200000, 200000), 1, 0, kLeftPage, Margins(kLeftPage), CSize(4, 3)},
        {"right", CRect(700000, 100000, 800000, 200000), 1, 1, kRightPage, Margins(kRightPage), CSize(4, 3)},
        {"both", CRect(500000, 100000, 700000, 200000), 2, 0, both, bothMargins, CSize(2, 3)},
        {"none", CRect(1300000, 100000, 1400000, 200000), 0, -1, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0),
         CSize(2, 3)},
        // In the left page's margin, where only that page's margins lie.
        {"margin", CRect(10000, 10000, 40000, 40000), 1, 0, kLeftPage, CRect(0, 0, 0, 0), CSize(4, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MergeAreaLayoutManager manager = Manager(CRect(100000, 100000, 200000, 200000), CSize(0, 0), 2);
        ASSERT_TRUE(manager.SetTileLayout(2, 3));
        // Moving the tile does not refit it, so the 2 by 3 layout set above still holds wherever
        // the case puts the tile.
        manager.SetTile(c.tile);
        EXPECT_EQ(manager.CountPagesTouched(), c.count);
        EXPECT_EQ(manager.FirstPageTouched(), c.first);
        EXPECT_EQ(manager.GetTouchedPagesRect(), c.pages);
        EXPECT_EQ(manager.GetTouchedMarginsRect(), c.margins);
        // The rectangle of all pages does not depend on the tile, so it is the same even when the
        // tile touches none of them.
        EXPECT_EQ(manager.GetPagesRect(), both);
        EXPECT_EQ(manager.GetPageTileLayout(), c.pageLayout);
    }
}

TEST(MergeAreaLayout, OnOnePageOfAStackedSpreadTheFacingPageDoublesTheRows)
{
    ArrangedDocument document;
    MergeAreaLayoutManager manager(&document);
    manager.SetTile(CRect(100000, 100000, 200000, 200000));
    manager.SetPage(0, kLeftPage, Margins(kLeftPage));
    manager.SetPage(1, kRightPage, Margins(kRightPage));
    ASSERT_TRUE(manager.SetTileLayout(2, 3));
    EXPECT_EQ(manager.GetPageTileLayout(), CSize(4, 3));
    // The manager already exists when the arrangement changes, so it has to ask the document's
    // model at the time of the call. Stacked pages double the rows, 3 to 6, where side-by-side
    // pages doubled the columns.
    document.m_Model.SetVertical(true);
    EXPECT_EQ(manager.GetPageTileLayout(), CSize(2, 6));
    // A one-page spread keeps the layout.
    manager.SetPageCount(1);
    EXPECT_EQ(manager.GetPageTileLayout(), CSize(2, 3));
}

TEST(MergeAreaLayout, TheGridIsInsideThePagesWhenItsLastTileIs)
{
    struct Case
    {
        CSize layout;
        bool inside;
    };
    // Tiles of 100,000 at (50,000, 50,000) on a page 600,000 by 800,000.
    const Case cases[] = {{CSize(1, 1), true}, {CSize(5, 7), true}, {CSize(6, 7), false}, {CSize(5, 8), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout.cx << " x " << c.layout.cy);
        MergeAreaLayoutManager manager = Manager(CRect(50000, 50000, 150000, 150000), CSize(0, 0));
        // Off the margins, so no fitting shrinks the tile.
        manager.SetPage(0, kLeftPage, CRect(0, 0, 2000000, 2000000));
        // With the usual margins six columns would be narrowed to 500,000 / 6 = 83,333 each and
        // would fit the page, and the case could not show a grid that runs over the edge.
        ASSERT_TRUE(manager.SetTileLayout(c.layout.cx, c.layout.cy));
        EXPECT_EQ(manager.IsGridInsidePages(), c.inside);
    }
    EXPECT_FALSE(MergeAreaLayoutManager().IsGridInsidePages());
}

namespace {

// Gives the stored fields recognisable values: two pages with margins, unequal gaps, counts of 4
// by 11 and the extend flag on. A field that a copy or a reader forgets then shows up as a
// difference.
MergeAreaLayoutManager FilledManager()
{
    MergeAreaLayoutManager manager = Manager(CRect(120000, 150000, 220000, 200000), CSize(10000, 5000), 2);
    manager.FitLayoutToMargins();
    manager.SetExtendPage(true);
    return manager;
}

void ExpectSameFields(const MergeAreaLayoutManager& read, const MergeAreaLayoutManager& written)
{
    // The sizes are asserted before the loop because it indexes both managers by the page count. A
    // failed ASSERT leaves this helper but not the test that called it. The loop also expects a
    // margin rectangle for each page.
    ASSERT_EQ(read.GetPageCount(), written.GetPageCount());
    ASSERT_EQ(read.GetMargins().GetSize(), written.GetMargins().GetSize());
    for (INT_PTR i = 0; i < written.GetPageCount(); ++i) {
        EXPECT_EQ(read.GetPages()[i], written.GetPages()[i]);
        EXPECT_EQ(read.GetMargins()[i], written.GetMargins()[i]);
    }
    EXPECT_EQ(read.GetTile(), written.GetTile());
    EXPECT_EQ(read.GetGap(false), written.GetGap(false));
    EXPECT_EQ(read.GetGap(true), written.GetGap(true));
    EXPECT_EQ(read.GetTileLayout(), written.GetTileLayout());
    EXPECT_EQ(read.GetExtendPage(), written.GetExtendPage());
}

} // namespace

TEST(MergeAreaLayout, CopiesAndBothStoredFormsKeepEveryField)
{
    MergeAreaLayoutManager written = FilledManager();
    ASSERT_EQ(written.GetTileLayout(), CSize(4, 11));

    MergeAreaLayoutManager copy(written);
    ExpectSameFields(copy, written);
    MergeAreaLayoutManager assigned;
    // Assigned in a statement of its own so that the assignment operator runs; written as an
    // initialiser it would be the copy constructor again.
    assigned = written;
    ExpectSameFields(assigned, written);

    MergeAreaLayoutManager fromArchive;
    ArchiveRoundTrip([&](CArchive& ar) { written.Serialize(ar); }, [&](CArchive& ar) { fromArchive.Serialize(ar); });
    ExpectSameFields(fromArchive, written);

    // The property form can leave out values equal to their defaults or write them all, and the
    // reader has to arrive at the same fields from both.
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll ? "all values" : "changed values");
        const auto read = PropertyRoundTrip<MergeAreaLayoutManager>(written, writesAll);
        ASSERT_NE(read, nullptr);
        ExpectSameFields(*read, written);
    }
    // The defaults come back as defaults.
    const auto plain = PropertyRoundTrip<MergeAreaLayoutManager>(*std::make_unique<MergeAreaLayoutManager>(), false);
    ASSERT_NE(plain, nullptr);
    ExpectSameFields(*plain, MergeAreaLayoutManager());
}

TEST(MergeAreaLayout, TheFirstSchemaReadsWithoutExtendingThePage)
{
    // Schema 1 ends before the extend-page flag.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 1;
        VCFF::SerializeSchema(ar, schema);
        CArray<CRect> pages;
        pages.Add(kLeftPage);
        pages.Serialize(ar);
        // The same array is written a second time to take the place of the margins, which follow
        // the pages in the stored order.
        pages.Serialize(ar);
        RECT tile{1, 2, 3, 4};
        VCFF::Serialize(ar, tile);
        SIZE gap{5, 6};
        VCFF::Serialize(ar, gap);
        SIZE layout{7, 8};
        VCFF::Serialize(ar, layout);
    });
    MergeAreaLayoutManager read;
    // The flag is on beforehand, so the check below shows that reading an old schema turns it off
    // instead of leaving the earlier value.
    read.SetExtendPage(true);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_FALSE(read.GetExtendPage());
    EXPECT_EQ(read.GetTile(), CRect(1, 2, 3, 4));
    EXPECT_EQ(read.GetGap(true), 6);
    EXPECT_EQ(read.GetTileLayout(), CSize(7, 8));
    EXPECT_EQ(read.GetPagesRect(), kLeftPage);
}

TEST(MergeAreaLayout, BadArchivesAreRefused)
{
    const MergeAreaLayoutManager written = FilledManager();
    // Serialize serves both directions and so is not const. The archive is storing here, and the
    // cast lets a const manager be written.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { const_cast<MergeAreaLayoutManager&>(written).Serialize(ar); });
    // Tries each shorter length from 0 to one byte less than the whole. The full input is left out
    // because it is valid.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        MergeAreaLayoutManager read;
        EXPECT_NE(ArchiveLoadCause(bytes.left(size), [&](CArchive& ar) { read.Serialize(ar); }),
                  CArchiveException::none)
            << size << " bytes";
    }

    struct Case
    {
        const char* what;
        LONG schema;
        LONG pageCount;
    };
    // A page count far beyond the bytes that follow, and schemas it cannot read.
    const Case cases[] = {{"count", 2, 0x10000000}, {"new schema", 3, 0}, {"negative schema", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bad = ArchiveBytes([&](CArchive& ar) {
            ar << c.schema;
            ar.WriteCount(static_cast<ULONGLONG>(c.pageCount));
            for (int i = 0; i < 12; ++i)
                ar << LONG(0);
        });
        MergeAreaLayoutManager read;
        EXPECT_NE(ArchiveLoadCause(bad, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::none);
    }
}

TEST(MergeAreaLayout, AStoredLayoutWithoutTilesReadsAsOneTile)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        ar << LONG(2);
        ar.WriteCount(0);
        ar.WriteCount(0);
        // In order: the tile (0, 0, 100, 100), gaps of 0 and 0, then the counts 0 and -4 that must
        // be raised to 1.
        for (const LONG value : {0, 0, 100, 100, 0, 0, 0, -4})
            ar << value;
        ar << false;
    });
    MergeAreaLayoutManager read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetTileLayout(), CSize(1, 1));
    EXPECT_EQ(read.GetTileOffset(7), CPoint(0, 0));
    // One tile to a page means that the record number is the page number, and the offset is zero
    // for any record.
    EXPECT_EQ(read.GetPageIndexForRecord(7), 7);

    // The same in the property form, whose pages may also lack margins.
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* node = session.GetRoot();
    node->SetValue(u"TileLayout", CVariant(SIZE{0, -3}));
    node->SetValue(u"SpreadBBox", CVariant(RECT{0, 0, 100, 100}));
    // The page gets no margin entry. The tile still touches the page, but fitting has no margins
    // to measure against and settles on one tile, and asking for a layout of one tile succeeds.
    node->AddChild(u"Pages")->AddChild(u"_item")->SetValue(u"_value", CVariant(RECT{0, 0, 600, 800}));
    MergeAreaLayoutManager fromProperties;
    ASSERT_TRUE(fromProperties.SetProperties(node));
    EXPECT_EQ(fromProperties.GetTileLayout(), CSize(1, 1));
    EXPECT_EQ(fromProperties.CountPagesTouched(), 1);
    EXPECT_EQ(fromProperties.GetMargins().GetSize(), 0);
    EXPECT_EQ(fromProperties.FitLayoutToMargins(), CSize(1, 1));
    EXPECT_TRUE(fromProperties.SetTileLayout(1, 1));
}
