/*
 * Feeds hand-built old records to the importer's setup calls and checks the page model, print
 * options, colours, summary and web settings they leave in the document. BeginDocument comes first
 * in each import and sets the publication up; SetPages, SetWebSettings, SetPageInfo, SetPalette
 * and SetDefaultAttributes then refine it, and EndDocument closes it. Records are addressed by
 * byte offset, so the offsets used here are part of what is tested. Lengths change scale on the
 * way: 1440 old units and 72,000 document units both make an inch, so old values are multiplied by
 * 50. Each test uses its own document and importer.
 */
#include <gtest/gtest.h>

#include <set>

#include "OldRecords.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "import/olddocs/COldDocuments.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRefColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "platform/story/atts/CIndexAtts.h"

namespace {

// Each code is checked twice, through the static lookup and through a whole document record, so
// that a right lookup that BeginDocument fails to apply is noticed too.
TEST(OldDocumentSetup, PaperCodesChooseSizeAndOrientation)
{
    struct Case
    {
        int code;
        int windowsPaper; // 0: the old page's own size
        bool portrait;
    };
    // Codes 13 to 18 and 23 to 28 name the same papers, upright and then sideways: 13 and 23 both
    // give paper 8. Codes 20 and 30 pair up the same way. Codes outside the table, such as 12, 31
    // and -1, fall back to the record's own page size, upright.
    const Case cases[] = {
        {13, 8, true},  {14, 9, true},   {15, 11, true},  {16, 13, true},  {17, 5, true},   {18, 3, true},
        {19, 0, true},  {20, 1, true},   {21, 0, true},   {22, 0, true},   {23, 8, false},  {24, 9, false},
        {25, 11, false}, {26, 13, false}, {27, 5, false}, {28, 3, false},  {29, 0, true},   {30, 1, false},
        {12, 0, true},  {31, 0, true},   {-1, 0, true},
    };
    for (const Case& c : cases) {
        // Starts as false so that an upright result has to be written by the call and cannot be
        // left over.
        bool portrait = false;
        EXPECT_EQ(COldDocuments::PaperFromCode(c.code, portrait), c.windowsPaper) << c.code;
        EXPECT_EQ(portrait, c.portrait) << c.code;

        DornelDoc document;
        COldDocuments importer(document);
        OldRecord record = OldRecords::Document(7200, 10080);
        // The paper name is written for each code, also for those that must ignore it, which lets
        // the name check below show that -1 alone takes it.
        record.SetInt32(12, c.code).SetText(604, 80, CString(u"Postcard"));
        importer.BeginDocument(record);
        DocModel* model = document.GetDocModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(document.GetModelType(), 2) << c.code;
        EXPECT_EQ(model->IsPortrait(), c.portrait) << c.code;
        const PageSize& size = model->GetPageSizeObject();
        // A known paper wins over the 7200 by 10080 in the record. The size is compared unturned
        // even for sideways codes, because orientation is kept apart in IsPortrait and does not
        // swap width and height.
        if (c.windowsPaper) {
            const PageSize paper(c.windowsPaper);
            EXPECT_EQ(size.GetWidth(), paper.GetWidth()) << c.code;
            EXPECT_EQ(size.GetHeight(), paper.GetHeight()) << c.code;
        } else {
            // 7200 * 50 = 360,000 and 10080 * 50 = 504,000.
            EXPECT_EQ(size.GetWidth(), 360000) << c.code;
            EXPECT_EQ(size.GetHeight(), 504000) << c.code;
            // Only code -1 names its paper.
            EXPECT_EQ(size.GetName() == CString(u"Postcard"), c.code == -1) << c.code;
        }
    }
}

// For folded kinds the size checked is that of the opened sheet, not of the folded page, so it can
// be double the record's size in one or both directions.
TEST(OldDocumentSetup, PublicationKindsAndFoldTemplates)
{
    struct Case
    {
        int kind;
        // The fold template is text, not a number. It matters for kind 3: 5402 and 5002 double
        // both sides, 5212 doubles the height alone, and the unknown 9999 falls back to a sheet of
        // double width.
        const char16_t* code;
        // Tells the fallback folds apart: with the unknown template 9999, style 30 gives subtype 0
        // and style 0 gives subtype 3, both on the same sheet.
        int style;
        int type;
        int subType;
        LONG width;
        LONG height;
    };
    // A page of 2 by 3 inches: 100,000 by 150,000 units... at 1440 old units
    // to the inch, 144,000 by 216,000 units.
    const Case cases[] = {
        {1, u"", 0, 2, -1, 144000, 216000},     {2, u"", 0, 2, -1, 144000, 216000},
        {3, u"5402", 0, 4, 4, 288000, 432000},  {3, u"5002", 0, 4, 5, 288000, 432000},
        {3, u"5212", 0, 3, 2, 144000, 432000},  {3, u"9999", 30, 3, 0, 288000, 216000},
        {3, u"9999", 0, 3, 3, 288000, 216000},  {-3, u"9999", 0, 3, 3, 288000, 216000},
    };
    for (const Case& c : cases) {
        DornelDoc document;
        COldDocuments importer(document);
        OldRecord record = OldRecords::Document(2880, 4320);
        // Kind and style are two-byte fields next to each other at 1070 and 1072, so a four-byte
        // write to the first would overwrite the second. The kind is signed, and -3 gives the same
        // setup as 3.
        record.SetInt16(1070, std::int16_t(c.kind)).SetText(684, 16, CString(c.code)).SetInt16(1072, std::int16_t(c.style));
        importer.BeginDocument(record);
        EXPECT_EQ(document.GetModelType(), c.type) << c.kind << " " << CString(c.code).ToQString().toStdString();
        EXPECT_EQ(document.GetModelSubType(), c.subType) << c.kind;
        ASSERT_NE(document.GetDocModel(), nullptr);
        const PageSize& size = document.GetDocModel()->GetPageSizeObject();
        EXPECT_EQ(size.GetWidth(), c.width) << c.kind << " " << c.style;
        EXPECT_EQ(size.GetHeight(), c.height) << c.kind << " " << c.style;
    }
}

// Kind 1 puts several pages on a sheet and kind 2 tiles one page over several sheets; each has its
// own print settings, so each is checked for its own.
TEST(OldDocumentSetup, SeveralPerSheetAndTiledSetThePrintOptions)
{
    struct Case
    {
        int kind;
        int style;
        int sheet;
        int mode;
        // Margins are automatic for a plain kind 1 only: a style of 24, a sheet value of 32 or a
        // negative kind each turn that off. The value in the kind 2 row is not checked.
        bool automatic;
    };
    const Case cases[] = {
        {1, 0, 0, 3, true}, {1, 24, 0, 2, false}, {1, 0, 32, 3, false}, {-1, 0, 0, 3, false}, {2, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        DornelDoc document;
        COldDocuments importer(document);
        OldRecord record = OldRecords::Document(2880, 4320);
        record.SetInt16(1070, std::int16_t(c.kind)).SetInt16(1072, std::int16_t(c.style));
        record.SetInt16(1068, std::int16_t(c.sheet));
        // Each field gets a different value, so that two swapped fields would show. Times 50, the
        // 20 and 40 become the left and top margins 1000 and 2000, the 60 and 80 the gaps 3000 and
        // 4000, and the 100 the tile overlap 5000.
        record.SetInt32(1074, 20).SetInt32(1078, 40).SetInt32(1090, 60).SetInt32(1094, 80).SetInt32(1150, 100);
        importer.BeginDocument(record);
        DNDocPrintInfo* print = document.GetPrintInfo();
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->GetPrintMode(), c.mode) << c.kind << " " << c.style;
        // The sign of the kind changes only the automatic margins, so 1 and -1 share these checks.
        if (std::abs(c.kind) == 1) {
            EXPECT_EQ(print->GetGapX(), 3000);
            EXPECT_EQ(print->GetGapY(), 4000);
            EXPECT_EQ(print->GetLeftMargin(), 1000);
            EXPECT_EQ(print->GetTopMargin(), 2000);
            EXPECT_EQ(print->HasAutomaticMargins(), c.automatic) << c.kind << " " << c.style << " " << c.sheet;
        } else {
            EXPECT_EQ(print->GetTileOverlap(), 5000);
        }
    }
}

TEST(OldDocumentSetup, EveryLanguageOfTheTable)
{
    struct Case
    {
        int code;
        // Picks the regional form of a language that has several: code 16 is 1033 without flags,
        // 2057 with 0x20 or 0x40, and 3081 with 0x10. Codes outside the table ignore the flags, as
        // 19 with 0x70 shows.
        int flags;
        int language;
    };
    // The results are Windows language identifiers. An unknown, zero or negative code gives 1024,
    // the neutral language with its default sublanguage.
    const Case cases[] = {
        {1, 0, 1029},  {2, 0, 1049},     {3, 0, 1027},     {4, 0, 1038},     {5, 0, 1036},  {6, 0, 1031},
        {6, 0x40, 2055}, {7, 0, 1053},   {8, 0, 1034},     {9, 0, 1040},     {10, 0, 1030}, {11, 0, 1043},
        {12, 0, 2070}, {12, 0x40, 1046}, {13, 0, 1044},    {13, 0x40, 2068}, {13, 0x10, 2068}, {14, 0, 1035},
        {15, 0, 1032}, {16, 0, 1033},    {16, 0x20, 2057}, {16, 0x40, 2057}, {16, 0x10, 3081}, {17, 0, 1078},
        {18, 0, 1045}, {0, 0, 1024},     {19, 0x70, 1024}, {-4, 0, 1024},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COldDocuments::LanguageFromCode(c.code, c.flags), c.language) << c.code << " " << c.flags;
    DornelDoc document;
    COldDocuments importer(document);
    OldRecord record = OldRecords::Document();
    // The same pair as in the table, 16 with 0x10, now read from the record: the code sits at
    // offset 28 and its flags at 32.
    record.SetInt32(28, 16).SetInt32(32, 0x10);
    importer.BeginDocument(record);
    EXPECT_EQ(importer.GetLanguage(), 3081);
}

TEST(OldDocumentSetup, SchemeNumbersAndSummaryFromTheDocumentRecord)
{
    DornelDoc document;
    COldDocuments importer(document);
    OldRecord record = OldRecords::Document();
    record.SetText(44, 264, CString(u"Harbour"));
    // The first five scheme slots are stored in a row, four bytes each, from offset 584. The
    // factor i + 1 gives each slot its own non-zero colour, so a shifted read would show.
    for (int i = 0; i < 5; ++i)
        record.SetInt32(584 + 4 * i, 0x000010 * (i + 1));
    // These three colours fill the six remaining slots checked below: the one at 308 goes to slots
    // 5, 8 and 9, the one at 312 to slot 6, and the one at 316 to slots 7 and 10.
    record.SetInt32(308, 0x0000FF).SetInt32(312, 0x00FF00).SetInt32(316, 0xFF0000);
    // Offset 24 holds the flags for the page number style, where 0x1 with 0x4 gives style 1, and
    // offset 16 the number of the first page.
    record.SetInt32(24, 0x1 | 0x4).SetInt32(16, 7);
    record.SetPointerText(1154, CString(u"Old title")).SetPointerText(1162, CString(u"An author"));
    // The revision is stored as text, so the "12" has to be parsed before it can be compared as a
    // number.
    record.SetPointerText(1178, CString(u"Last one")).SetPointerText(1182, CString(u"12"));
    record.SetInt32(1210, 3);
    // 2001-01-01 00:00 UTC as a Windows file time.
    const std::uint64_t created = (11644473600ULL + 978307200ULL) * 10000000ULL;
    // A file time counts steps of 100 nanoseconds from 1601: 11,644,473,600 seconds lead to 1970
    // and 978,307,200 more to 2001, times ten million. The 64-bit value is stored as two halves,
    // the low one first.
    record.SetInt32(1194, std::int32_t(created & 0xFFFFFFFF)).SetInt32(1198, std::int32_t(created >> 32));
    importer.BeginDocument(record);

    ColourScheme* scheme = document.GetColourScheme();
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->GetName().ToQString(), QStringLiteral("Harbour"));
    for (unsigned i = 0; i < 5; ++i) {
        ASSERT_NE(scheme->GetColour(i), nullptr);
        EXPECT_EQ(scheme->GetColour(i)->GetRGB(), 0x000010u * (i + 1)) << i;
    }
    const std::pair<unsigned, DWORD> others[] = {{5, 0x0000FF}, {6, 0x00FF00}, {7, 0xFF0000},
                                                 {8, 0x0000FF}, {9, 0x0000FF}, {10, 0xFF0000}};
    for (const auto& [slot, rgb] : others) {
        ASSERT_NE(scheme->GetColour(slot), nullptr) << slot;
        EXPECT_EQ(scheme->GetColour(slot)->GetRGB(), rgb) << slot;
    }
    const PageNumberFormat& format = document.GetSummary().GetPageNumberFormat();
    EXPECT_EQ(format.m_nFormat, 1);
    EXPECT_EQ(format.m_nFirst, 7);
    VCFFSummaryInfo& summary = document.GetSummary().GetSummaryInfo();
    EXPECT_EQ(summary.GetTitle().ToQString(), QStringLiteral("Old title"));
    EXPECT_EQ(summary.GetAuthor().ToQString(), QStringLiteral("An author"));
    EXPECT_EQ(summary.GetLastAuthor().ToQString(), QStringLiteral("Last one"));
    EXPECT_EQ(summary.GetRevisionNumber(), 12);
    EXPECT_EQ(summary.GetNumPages(), 3);
    // Converted to UTC before the date is taken, since in a time zone west of Greenwich the local
    // date would still be 31 December 2000.
    EXPECT_EQ(summary.GetCreateTime().ToQDateTime().toUTC().date(), QDate(2001, 1, 1));

    // Without a revision text the revision is 1.
    DornelDoc plain;
    COldDocuments other(plain);
    other.BeginDocument(OldRecords::Document());
    EXPECT_EQ(plain.GetSummary().GetSummaryInfo().GetRevisionNumber(), 1);
}

TEST(OldDocumentSetup, PageNumberStyles)
{
    // Bits 0x1 and 0x2 choose the kind of numbering and 0x4 its variant: 0x1 gives 2 and 0x5 gives
    // 1, 0x2 gives 4 and 0x6 gives 3. With both kinds set, 0x1 wins, so 0x3 gives 2. The variant
    // bit alone chooses nothing and gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {0x1, 2}, {0x5, 1}, {0x2, 4}, {0x6, 3}, {0x3, 2}, {0x4, 0}};
    for (const auto& [flags, style] : cases) {
        DornelDoc document;
        COldDocuments importer(document);
        OldRecord record = OldRecords::Document();
        record.SetInt32(24, flags);
        importer.BeginDocument(record);
        EXPECT_EQ(document.GetSummary().GetPageNumberFormat().m_nFormat, style) << flags;
    }
}

TEST(OldDocumentSetup, PagesAndTheirMargins)
{
    DornelDoc document;
    COldDocuments importer(document);
    OldRecord record = OldRecords::Document(12240, 15840);
    // Paper code 19 keeps the record's own size, which the margin sums depend on. The 0x4 at
    // offset 20 asks for mirrored margins.
    record.SetInt32(12, 19).SetInt32(20, 0x4);
    importer.BeginDocument(record);
    // Margin lines an inch in from each edge, in old page coordinates.
    importer.SetPages(OldRecords::Pages(4, -4680, -6480, 4680, 6480, 3, 288));
    EXPECT_EQ(document.GetNumPages(), 4);
    const Layout& layout = document.GetDocModel()->GetLayout();
    // Margins are distances from the edges, while the record holds positions from the page centre:
    // (6120 - 4680) * 50 = 72,000 across and (7920 - 6480) * 50 = 72,000 down.
    EXPECT_EQ(layout.GetMargins(), CRect(72000, 72000, 72000, 72000));
    EXPECT_TRUE(layout.m_Mirror);
    EXPECT_EQ(layout.m_Columns, 3);
    // The gap between columns is a plain length and is only scaled: 288 * 50 = 14,400.
    EXPECT_EQ(layout.m_ColGap, 14400);
    // The count is a total, not a number to add: a second record with fewer pages takes the
    // surplus pages away again.
    importer.SetPages(OldRecords::Pages(2));
    EXPECT_EQ(document.GetNumPages(), 2);
}

namespace {

// Counts how often the site's page names are worked out: each time reads
// every page of the site.
class NamingCountedDoc : public DornelDoc
{
public:
    // Counts the call and then passes it on, so the pages still get their real names and the
    // uniqueness check has something to look at.
    void EnsurePageNames(bool makeSite) override
    {
        ++namings;
        DornelDoc::EnsurePageNames(makeSite);
    }
    int namings = 0;
};

} // namespace

// The pages a record asks for are named once, not once a page (which made
// a few thousand pages take minutes), and each page still gets its own
// file name.
TEST(OldDocumentSetup, ManyPagesAreNamedOnce)
{
    NamingCountedDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    COldDocuments importer(document);
    importer.BeginDocument(OldRecords::Document());
    // Setup does its own naming, so the count is cleared here to measure SetPages alone.
    document.namings = 0;
    importer.SetPages(OldRecords::Pages(300));
    EXPECT_EQ(document.GetNumPages(), 300);
    // A limit rather than an exact count: naming the pages later would also do, but naming them
    // once a page would give about 300.
    EXPECT_LE(document.namings, 1);
    std::set<QString> names;
    // Lower case makes two names that differ only in case count as one, since they would be the
    // same file on many systems. All 300 must remain different.
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        names.insert(document.GetSpread(i)->GetPageProperties()->GetFileName().ToQString().toLower());
    EXPECT_EQ(names.size(), 300u);
    EXPECT_EQ(names.count(QString()), 0u);
    // A later document record sets the publication up again: the pages
    // put back are named once too, not once a page.
    document.namings = 0;
    // Setting up again must keep the 300 pages and not fall back to the number a new document has.
    importer.BeginDocument(OldRecords::Document());
    EXPECT_EQ(document.GetNumPages(), 300);
    // Once for the master pages, once for the pages.
    EXPECT_LE(document.namings, 2);
    importer.SetPages(OldRecords::Pages(3));
    EXPECT_EQ(document.GetNumPages(), 3);
}

// A record may ask for any number of pages: more than a document holds
// fails the import instead of making them.
TEST(OldDocumentSetup, APageCountBeyondTheLimitFails)
{
    // One page too many tests the limit itself, two thousand million a count that could never be
    // built, and -1 that a negative count is refused and not taken as nothing to do.
    for (int count : {COldDocuments::kMaxPages + 1, 2000000000, -1}) {
        DornelDoc document;
        COldDocuments importer(document);
        importer.BeginDocument(OldRecords::Document());
        const int before = document.GetNumPages();
        EXPECT_THROW(importer.SetPages(OldRecords::Pages(count)), CInvalidArgException) << count;
        // The count is refused before any page is made or removed, so the document keeps the pages
        // it had.
        EXPECT_EQ(document.GetNumPages(), before);
    }
}

TEST(OldDocumentSetup, PageNamesFileNamesGuidesAndMasters)
{
    DornelDoc document;
    COldDocuments importer(document);
    OldRecord record = OldRecords::Document(12240, 15840);
    record.SetInt32(12, 19);
    importer.BeginDocument(record);
    importer.SetPages(OldRecords::Pages(2));
    importer.SetWebSettings([] {
        OldRecord web = OldRecords::WebSettings();
        web.SetText(280, 256, CString(u"Default title"));
        return web;
    }());
    OldRecord info = OldRecords::PageInfo();
    info.SetPointerText(0, CString(u"Welcome")).SetPointerText(4, CString(u"welcome.html"));
    // Offset 16 holds a horizontal guide, 216 a vertical guide, 416 a column guide and 492 the
    // master flag, with the guide positions measured from the page centre.
    info.SetInt32(16, -6120).SetInt32(216, 0).SetInt32(416, 1440).SetInt32(492, 1);
    // Page numbers in these calls start at 1, while spreads and pages in the document are counted
    // from 0.
    importer.SetPageInfo(1, info);
    // The web settings above set a default title, but once a page has a name of its own the
    // default is dropped.
    EXPECT_TRUE(importer.GetDefaultPageTitle().IsEmpty());
    Spread* first = document.GetSpread(0);
    WebPageProperties* properties = first->GetPageProperties();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->GetPageName().ToQString(), QStringLiteral("Welcome"));
    EXPECT_EQ(properties->GetFileName().ToQString(), QStringLiteral("welcome.html"));
    Layer* layer = first->GetLastLayer();
    ASSERT_NE(layer, nullptr);
    const CRect page = first->GetPageRectChecked(0);
    int position = 0;
    ASSERT_EQ(layer->GetGuideCount(0), 1);
    ASSERT_TRUE(layer->GetGuide(0, 0, position));
    // The guide lies 6120 above the centre and the top edge 7920 above it, which leaves 1800 old
    // units, or 90,000 document units, below the top.
    EXPECT_EQ(position, page.top + (7920 - 6120) * 50);
    ASSERT_EQ(layer->GetGuideCount(1), 1);
    ASSERT_TRUE(layer->GetGuide(1, 0, position));
    // Position 0 in old coordinates is the page centre, so a guide there is a real guide and not
    // an empty entry.
    EXPECT_EQ(position, page.CenterPoint().x);
    Page* pageObject = document.GetDocModel()->GetPage(0, false);
    ASSERT_NE(pageObject->GetLayout(), nullptr);
    ASSERT_GE(pageObject->GetLayout()->GetGridGuideCount(), 1);
    const CGridGuides* column = pageObject->GetLayout()->GetGridGuide(0);
    // Column guides are measured from the left edge: 6120 to the centre plus 1440 makes 7560 old
    // units, or 378,000. Half the column gap is added to that.
    EXPECT_EQ(column->m_XCoordinate, (6120 + 1440) * 50 + pageObject->GetLayout()->m_ColGap / 2);
    EXPECT_EQ(pageObject->GetMasterSpread(), document.GetMasterSpread(0));

    // A page without the master flag has no master.
    importer.SetPageInfo(2, OldRecords::PageInfo());
    EXPECT_EQ(document.GetDocModel()->GetPage(1, false)->GetMasterSpread(), nullptr);
    // A page that does not exist takes nothing.
    importer.SetPageInfo(3, info);
}

// The page's file name comes from the document and becomes part of the
// published paths: only a single name is taken.
TEST(OldDocumentSetup, AFileNameThatIsNoSingleNameIsRefused)
{
    // The names cover climbing to a parent folder, an absolute path, a backslash as separator, the
    // bare parent folder and a plain subfolder.
    for (const char16_t* name : {u"../../escape.html", u"/etc/passwd", u"a\\b.html", u"..", u"sub/page.html"}) {
        DornelDoc document;
        COldDocuments importer(document);
        importer.BeginDocument(OldRecords::Document());
        importer.SetPages(OldRecords::Pages(1));
        WebPageProperties* properties = document.GetSpread(0)->GetPageProperties();
        const CString before = properties->GetFileName();
        OldRecord info = OldRecords::PageInfo();
        info.SetPointerText(4, CString(name));
        importer.SetPageInfo(1, info);
        // A refused name does not stop the import: the call returns normally and the page keeps
        // the file name it had.
        EXPECT_EQ(properties->GetFileName(), before) << CString(name).ToQString().toStdString();
    }
}

TEST(OldDocumentSetup, WebSettingsAndTheDefaultTitle)
{
    // Flag 0x4 shortens the page file extension from html to htm; everything else checked here
    // must be the same with and without it.
    for (int flags : {0, 0x4}) {
        DornelDoc document;
        COldDocuments importer(document);
        importer.BeginDocument(OldRecords::Document());
        importer.SetPages(OldRecords::Pages(3));
        OldRecord web = OldRecords::WebSettings(flags);
        // These three link and text colours go to scheme slots 5, 6 and 10, replacing what the
        // document record put there.
        web.SetInt32(4, 0x0000AA).SetInt32(8, 0x00BB00).SetInt32(12, 0xCC0000);
        // The text fields touch: 280 + 256 = 536 and 536 + 500 = 1036. A field read past its
        // length would take in the start of the next one.
        web.SetText(280, 256, CString(u"Everyone's page")).SetText(536, 500, CString(u"boats, sails"));
        web.SetText(1036, 1024, CString(u"A harbour site"));
        importer.SetWebSettings(web);
        CString extension;
        document.GetPageFileExtension(extension);
        EXPECT_EQ(extension.ToQString(), flags ? QStringLiteral("htm") : QStringLiteral("html"));
        EXPECT_EQ(document.GetDocMode(), 1);
        EXPECT_EQ(document.GetKeyValues().m_strWebSiteDescription.ToQString(), QStringLiteral("A harbour site"));
        EXPECT_EQ(document.GetKeyValues().m_strWebSiteSearchWords.ToQString(), QStringLiteral("boats, sails"));
        ColourScheme* scheme = document.GetColourScheme();
        EXPECT_EQ(scheme->GetColour(5)->GetRGB(), 0x0000AAu);
        EXPECT_EQ(scheme->GetColour(6)->GetRGB(), 0x00BB00u);
        EXPECT_EQ(scheme->GetColour(10)->GetRGB(), 0xCC0000u);
        // The titles and index styles below are checked only after the import has been closed.
        importer.EndDocument();
        // No page was named, so every page shows the default title.
        for (int i = 0; i < document.GetSpreadCount(); ++i) {
            WebPageProperties* properties = document.GetSpread(i)->GetPageProperties();
            EXPECT_TRUE(properties->GetUseTitle()) << i;
            EXPECT_EQ(properties->GetTitleText().ToQString(), QStringLiteral("Everyone's page")) << i;
        }
        Story::CIndexAtts* index = document.GetIndexAtts();
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->GetStyleName(0).ToQString(), QStringLiteral("Index-Title"));
        EXPECT_EQ(index->GetStyleName(1).ToQString(), QStringLiteral("Index-Separator"));
        EXPECT_EQ(index->GetStyleName(2).ToQString(), QStringLiteral("Index-Main"));
        EXPECT_EQ(index->GetStyleName(3).ToQString(), QStringLiteral("Index-Sub"));
    }
}

// Names are char[30]: one that fills its field without a NUL stops at the
// field's end and does not take in the colour value after it.
TEST(OldDocumentSetup, APaletteNameWithoutItsNulStaysInItsField)
{
    DornelDoc document;
    COldDocuments importer(document);
    importer.BeginDocument(OldRecords::Document());
    // The colour is chosen to be readable as text: its bytes 0x43, 0x42 and 0x41 are the letters
    // C, B and A, so a name that ran on past its 30 bytes would visibly end in them.
    OldRecords::PaletteColour full{QByteArray(30, 'N'), 0x00414243, 0, 0, 0, 3};
    importer.SetPalette(OldRecords::Palette({full}));
    ASSERT_EQ(importer.GetPalette().size(), 1u);
    EXPECT_EQ(importer.GetPalette()[0].name.ToQString(), QString(30, u'N'));
    EXPECT_EQ(importer.GetPalette()[0].key, 0x00414243u);
}

TEST(OldDocumentSetup, APaletteCountBeyondItsEntriesReadsOnlyTheEntries)
{
    DornelDoc document;
    COldDocuments importer(document);
    importer.BeginDocument(OldRecords::Document());
    OldRecord palette = OldRecords::Palette({{"One", 1, 0, 0, 0, 3}});
    // The count at offset 0 now claims 32,000 entries while the record holds one, so reading has
    // to stop at the end of the record.
    palette.SetInt16(0, 32000);
    importer.SetPalette(palette);
    EXPECT_EQ(importer.GetPalette().size(), 1u);
    // A negative count means no entries. The list from the call before must also be gone, which
    // shows that a new palette replaces the old one and is not added to it.
    palette.SetInt16(0, -5);
    importer.SetPalette(palette);
    EXPECT_TRUE(importer.GetPalette().empty());
}

TEST(OldDocumentSetup, DefaultAttributesFromTheAttributesRecord)
{
    DornelDoc document;
    COldDocuments importer(document);
    importer.BeginDocument(OldRecords::Document());
    OldRecord attributes;
    attributes.Reserve(56);
    // The line width at offset 28 is 20 old units, giving 20 * 50 = 1000 below. The 30 at offset
    // 48 is turned round on import: 100 - 30 gives the brush shade of 70.
    attributes.SetInt32(16, 0x0000FF).SetInt32(20, 0).SetInt32(28, 20).SetInt32(44, 0).SetInt32(48, 30);
    attributes.SetInt32(52, 0x00FF00);
    importer.SetDefaultAttributes(attributes, 0);
    VCAttributesMgr& defaults = document.GetAttributes();
    const VorelGDI::CFill* brush = nullptr;
    // The lookup fills the pointer only for an attribute of that name and type, so it is asserted
    // before the pointer is used.
    ASSERT_TRUE(defaults.GetConst(CString(u"DefaultBrushFill"), brush));
    EXPECT_EQ(brush->GetShade(), 70);
    const VorelGDI::CLineStyle* line = nullptr;
    ASSERT_TRUE(defaults.GetConst(CString(u"DefaultLineStyle"), line));
    EXPECT_EQ(line->GetWidth(), 1000);
}

} // namespace

// A scheme slot naming a scheme colour takes the colour it denotes when the
// document is read: a scheme holding a reference to itself could never be
// written (its colours would write the scheme again without end).
TEST(OldDocumentSetup, ASchemeSlotNamingASchemeColourTakesItsPlainColour)
{
    DornelDoc document;
    COldDocuments importer(document);
    OldRecord record = OldRecords::Document();
    for (int i = 0; i < 5; ++i)
        record.SetInt32(584 + 4 * i, 0x000010 * (i + 1));
    // A value with its top byte set names a scheme colour instead of giving red, green and blue.
    // The plain colour at 312 stands between two such values, so both forms are read from one
    // record.
    record.SetInt32(308, 0x02000000).SetInt32(312, 0x00FF00).SetInt32(316, 0x01000000);
    importer.BeginDocument(record);
    ColourScheme* scheme = document.GetColourScheme();
    ASSERT_NE(scheme, nullptr);
    // All slots are checked, not just those set from references, because one stored colour can
    // fill several slots. Empty slots are passed over.
    for (unsigned slot = 0; slot < ColourScheme::kColourCount; ++slot)
        if (const VorelGDI::CColour* colour = scheme->GetColour(slot))
            EXPECT_FALSE(dynamic_cast<const VorelGDI::CRefColour*>(colour)) << slot;
    // Writing the scheme and reading it back shows that the writing comes to an end, which a slot
    // referring to its own scheme would prevent.
    const std::unique_ptr<ColourScheme> read(PropertyRoundTrip<ColourScheme>(*scheme, false));
    ASSERT_TRUE(read);
    // Slot 7 was filled from the reference at offset 316. It is compared with the scheme in
    // memory, so the test does not fix which colour the reference stands for, only that it
    // survives storage.
    EXPECT_EQ(read->GetColour(7)->GetRGB(), scheme->GetColour(7)->GetRGB());
}
