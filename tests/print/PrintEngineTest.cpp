// Printing a document: the sheet order, who makes the copies, the names of
// the files printed to, the pages a range or a selection chooses, and whole
// jobs through Qt's PDF printer read back with poppler.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "../model/shapes/ShapeTestSupport.h"
#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/printing/VCPrintDevice.h"
#include "platform/common/VCRegistry.h"
#include "platform/pdfimport/PdfDocument.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "print/CManualDuplexPrinterSettings.h"
#include "print/CManualDuplexPrinterStore.h"
#include "print/IPrintProgress.h"
#include "print/PrintEngine.h"
#include "support/TempDir.h"

namespace {

// A progress that cancels once it has seen that many sheets.
class CancellingProgress : public IPrintProgress
{
public:
    // The texts go into a list owned by the caller, which must outlive this object: the engine
    // owns the progress through a unique_ptr, and the test reads the texts after the print has
    // ended.
    CancellingProgress(int sheets, std::vector<QString>& texts) : m_nLeft(sheets), m_rTexts(texts) {}
    void SetDocumentName(const CString&) override {}
    void SetPrinterName(const CString&) override {}
    void SetDestination(const CString&) override {}
    void SetProgress(const CString& text) override { m_rTexts.push_back(text.ToQString()); }
    // Counts down before comparing, so with 2 the first call goes on (1 left) and the second
    // cancels (0 left). A start value of 1 cancels at the first call.
    bool Continue() override { return --m_nLeft > 0; }

private:
    int m_nLeft;
    std::vector<QString>& m_rTexts;
};

// The engine of the print command over a document, printing through Qt's
// printer.
class DocumentPrinter : public PrintEngine
{
public:
    // The document is held by reference and must outlive the engine. The offset is how many page
    // numbers come before this document's first page, as for a later chapter of a book.
    explicit DocumentPrinter(DornelDoc& document, int pageOffset = 0)
        : m_rDocument(document), m_nOffset(pageOffset)
    {
    }
    DornelDoc* GetPrintDocument() override { return &m_rDocument; }
    const Selection* GetPrintSelection() override { return selection; }
    int GetPageNumberOffset() const override { return m_nOffset; }
    // Borrowed, not owned. Null stands for no selection, so a test that prints RangeSelection sets
    // it first.
    const Selection* selection = nullptr;
    // Zero runs the job without a progress at all; a higher number is the Continue call at which
    // the job is cancelled.
    int cancelAfter = 0;
    // What the progress showed.
    std::vector<QString> progressTexts;

protected:
    // Puts Qt's printer behind the engine, so that whole jobs run in the tests and leave a PDF
    // that can be read back.
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices& choices) override
    {
        return std::make_unique<VCQtPrintDevice>(choices.printerName);
    }
    std::unique_ptr<IPrintProgress> CreateProgress() override
    {
        if (cancelAfter == 0)
            return nullptr;
        return std::make_unique<CancellingProgress>(cancelAfter, progressTexts);
    }

private:
    DornelDoc& m_rDocument;
    int m_nOffset;
};

// Turns zero-based page indices into the colours their squares are filled with, so an expected
// page order can be written as {2, 1, 0}.
std::vector<DWORD> ColoursOf(std::initializer_list<int> pages)
{
    std::vector<DWORD> colours;
    for (int page : pages)
        colours.push_back(kColours[page]);
    return colours;
}

} // namespace

// The results are zero-based sheet indices while parity counts from one, so the odd sheets of five
// are 0, 2 and 4. Reversing keeps the same sheets and only turns the order: 4, 2, 0. Loops repeat
// the finished order as a whole, and a parity without sheets, such as the even ones of a single
// sheet, gives an empty job.
TEST(PrintEngine, TheSheetOrderTakesParityReverseAndLoops)
{
    struct Case
    {
        int sheets, loops, parity;
        bool reverse;
        std::vector<int> order;
    };
    const Case cases[] = {
        {5, 1, VCPrintChoices::OddSheets, true, {4, 2, 0}},
        {5, 1, VCPrintChoices::AllSheets, false, {0, 1, 2, 3, 4}},
        {5, 1, VCPrintChoices::AllSheets, true, {4, 3, 2, 1, 0}},
        {5, 1, VCPrintChoices::EvenSheets, false, {1, 3}},
        {5, 1, VCPrintChoices::EvenSheets, true, {3, 1}},
        {4, 1, VCPrintChoices::OddSheets, true, {2, 0}},
        {4, 1, VCPrintChoices::EvenSheets, true, {3, 1}},
        {3, 2, VCPrintChoices::AllSheets, false, {0, 1, 2, 0, 1, 2}},
        {1, 1, VCPrintChoices::EvenSheets, false, {}},
        {0, 3, VCPrintChoices::AllSheets, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sheets << " sheets, parity " << c.parity << (c.reverse ? " reversed" : ""));
        EXPECT_EQ(PrintEngine::BuildSheetOrder(c.sheets, c.loops, c.parity, c.reverse), c.order);
    }
}

// The face decides the order of the fronts: 1 prints them rising, 0 falling. The order decides how
// the backs follow: with 0 they come in the sequence of their fronts, with 1 in the opposite one.
// For four sheets with face 1 and order 1 the fronts are 0, 2 and the backs 3, 1.
TEST(PrintEngine, ManualDuplexPrintsTheFrontsThenTheBacksAsTheStackTurns)
{
    // An odd number of sheets leaves the last front without a back. The blank takes that place, so
    // both passes feed the same number of papers and each back meets its own front.
    constexpr int B = PrintEngine::kBlankPage;
    constexpr int T = PrintEngine::kTurnOver;
    struct Case
    {
        int sheets, face, order, loops;
        bool collate;
        std::vector<int> expected;
    };
    // With two loops, collating repeats the pass (0, 2, 0, 2) and not collating repeats the sheet
    // (0, 0, 2, 2); the backs repeat the same way. A job of no sheets has no turn-over either, so
    // nobody is asked to turn an empty stack.
    const Case cases[] = {
        {5, 1, 0, 1, false, {0, 2, 4, T, 1, 3, B}},
        {5, 0, 0, 1, false, {4, 2, 0, T, B, 3, 1}},
        {4, 1, 1, 1, false, {0, 2, T, 3, 1}},
        {4, 0, 1, 1, false, {2, 0, T, 1, 3}},
        {1, 1, 0, 1, false, {0, T, B}},
        {3, 1, 0, 2, true, {0, 2, 0, 2, T, 1, B, 1, B}},
        {3, 1, 0, 2, false, {0, 0, 2, 2, T, 1, 1, B, B}},
        {3, 0, 0, 2, true, {2, 0, 2, 0, T, B, 1, B, 1}},
        {0, 1, 0, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheets << " sheets, face " << c.face << ", order " << c.order
                                        << ", loops " << c.loops << (c.collate ? " collated" : ""));
        EXPECT_EQ(PrintEngine::BuildManualDuplexOrder(c.sheets, c.loops, c.collate,
                                                      VCPrintChoices::ManualDuplex{c.face, c.order}),
                  c.expected);
    }
}

// The copies come from either the driver or the program, so one of loops and driverCopies is 1 in
// each plan; if both carried the number, two copies would become four. Collation asked of a driver
// that cannot do it moves the work to the program, except for a single sheet, where collated and
// uncollated copies are the same.
TEST(PrintEngine, CopiesAreMadeByTheDriverWhenItCanElseByRepeatingTheJob)
{
    struct Case
    {
        const char* name;
        int printTo, copies;
        bool collate;
        // The most copies the driver can make itself; 1 means it makes none beyond the original.
        int driverMax;
        bool driverCollates;
        int sheets;
        int loops, driverCopies;
        bool driverCollate;
    };
    const Case cases[] = {
        {"a driver that makes no copies: the program repeats the job", 0, 2, false, 1, false, 3, 2, 1, false},
        {"a collating driver makes them as asked", 0, 3, true, 99, true, 3, 1, 3, true},
        {"no driver collation, collate asked, one sheet: the driver", 0, 2, true, 99, false, 1, 1, 2, false},
        {"no driver collation, collate asked, three sheets: the program", 0, 2, true, 99, false, 3, 2, 1,
         false},
        {"no collation asked: the driver", 0, 2, false, 99, false, 3, 1, 2, false},
        {"one file per sheet: no copies", VCPrintChoices::ToFilePerSheet, 4, true, 1, false, 3, 1, 1, false},
        {"one copy", 1, 1, true, 1, false, 3, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintEngine::CopyPlan plan =
            PrintEngine::PlanCopies(c.printTo, c.copies, c.collate, c.driverMax, c.driverCollates, c.sheets);
        EXPECT_EQ(plan.loops, c.loops);
        EXPECT_EQ(plan.driverCopies, c.driverCopies);
        EXPECT_EQ(plan.driverCollate, c.driverCollate);
    }
}

// Brackets are dropped and a comma becomes a space, as "a,b" shows. The space after the comma in
// "Report, final" must not leave two in a row, and the one from a closing comma is trimmed, so
// "[x]," ends as "x".
TEST(PrintEngine, FileNamesLoseTheirBracketsAndCommas)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Report, final [old]-p3", u"Report final old-p3"},
        {u"a,b", u"a b"},
        {u"[x],", u"x"},
        {u"plain", u"plain"},
    };
    for (const auto& [text, clean] : cases)
        EXPECT_EQ(PrintEngine::SanitizeFileName(CString(text)), CString(clean))
            << CString(text).ToQString().toStdString();
}

// A number becomes a page index by taking off the offset and one: 13 - 10 - 1 = 2. Numbers before
// the document's first page (3 with offset 10) or past its last (6 of five pages) drop out, and
// the rest keep the order they were given in.
TEST(PrintEngine, RangeNumbersCountFromTheBooksFirstPage)
{
    PagedDocument paged(5, kA5W, kA5H);
    VCPrinter printer = Printer(kA4W, kA4H);
    struct Case
    {
        int offset;
        std::vector<int> range;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {10, {13, 14, 15}, {2, 3, 4}},
        {10, {3, 4, 5}, {}},
        {0, {5, 1, 6}, {4, 0}},
    };
    for (const Case& c : cases) {
        DocumentPrinter engine(paged.doc, c.offset);
        VCPrintChoices choices;
        choices.rangeType = VCPrintChoices::RangePages;
        choices.range = c.range;
        engine.Paginate(choices, &printer);
        // The paginator must exist even when no number of the range matches: that case is a layout
        // with no sheets, not a missing layout.
        ASSERT_NE(engine.GetPaginator(), nullptr);
        std::vector<int> pages;
        for (int sheet = 0; sheet < engine.GetPaginator()->GetSheetCount(); ++sheet)
            for (int page : PagesOn(*engine.GetPaginator(), paged.doc, sheet))
                pages.push_back(page);
        EXPECT_EQ(pages, c.pages) << "offset " << c.offset;
    }
}

// The objects are selected with page 3 before page 1, yet the sheets come in document order. The
// first half looks at the layout alone, the second prints it, since a right choice of pages does
// not show that unselected objects stay off them.
TEST(PrintEngine, TheSelectionPrintsOnlyThePagesItsObjectsLieOn)
{
    SquaresDocument squares(4);
    Selection selection(&squares.doc);
    selection.AddObject(squares.squares[3]);
    selection.AddObject(squares.squares[1]);
    DocumentPrinter engine(squares.doc);
    engine.selection = &selection;
    VCPrinter printer = Printer(kA4W, kA4H);
    VCPrintChoices choices;
    choices.rangeType = VCPrintChoices::RangeSelection;
    engine.Paginate(choices, &printer);
    ASSERT_NE(engine.GetPaginator(), nullptr);
    ASSERT_EQ(engine.GetPaginator()->GetSheetCount(), 2);
    EXPECT_EQ(PagesOn(*engine.GetPaginator(), squares.doc, 0), std::vector<int>{1});
    EXPECT_EQ(PagesOn(*engine.GetPaginator(), squares.doc, 1), std::vector<int>{3});

    // Printed, the sheets carry the selected squares and nothing else of
    // their pages: an unselected square near page 2's corner stays off.
    auto* other = new PolyCurveObject;
    other->SetCurve(ShapeTest::Curves({ShapeTest::Square(36000, 36000, 72000)}));
    // Black, so that it would stand out clearly in the grey check at the end if it were printed.
    ShapeTest::SetSolidBrush(*other, 0x000000);
    ShapeTest::SetNoLine(*other);
    squares.doc.GetSpread(1)->GetNextLayer()->AddObject(other, true);
    TempDir folder;
    const QString file = folder.File(QStringLiteral("selection.pdf"));
    VCPrintChoices toFile = ToPdf(file);
    toFile.rangeType = VCPrintChoices::RangeSelection;
    ASSERT_EQ(engine.Print(toFile, printer), PrintEngine::Done);
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
    ASSERT_NE(pdf, nullptr);
    const std::vector<DWORD> colours = CentreColours(*pdf);
    // Guards the indexing below and repeats the sheet count on the real output: two pages, not
    // four.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_TRUE(NearlyTheColour(colours[0], kColours[1]));
    EXPECT_TRUE(NearlyTheColour(colours[1], kColours[3]));
    // The corner square's middle: the page's corner on the sheet plus an
    // inch, at 24 dots per inch.
    const QImage sheet = pdf->RenderPage(1, 24, 1 << 20);
    // The page is centred on the sheet, so its corner lies at half the difference of the two
    // sizes. The page size is divided by 1000 to reach the sheet's points, and the sum goes from
    // points to pixels by 24 / 72.
    const QPoint corner(int(((kA4W - kA5W / 1000.0) / 2 + 72) / 72 * 24),
                        int(((kA4H - kA5H / 1000.0) / 2 + 72) / 72 * 24));
    EXPECT_GT(qGray(sheet.pixel(corner)), 240) << "the unselected square is not printed";
}

// An object placed by its own transform (a moved box, say) prints where it
// stands on its page when it is printed as the selection.
TEST(PrintEngine, ASelectedObjectPlacedByItsTransformPrintsWhereItStands)
{
    SquaresDocument squares(1);
    auto* moved = new PolyCurveObject;
    // Drawn at the origin so that its place comes from the transform alone. If printing dropped
    // the transform, the square would land at the page's corner and the centre would stay empty.
    moved->SetCurve(ShapeTest::Curves({ShapeTest::Square(0, 0, 72000)}));
    ShapeTest::SetSolidBrush(*moved, kColours[2]);
    ShapeTest::SetNoLine(*moved);
    // Half the square's 72000 side is taken off the page's middle, which puts the centres of both
    // on the same point.
    moved->SetTransform(V2DLtGeneral(V2DLtTranslate(kA5W / 2 - 36000, kA5H / 2 - 36000)));
    squares.doc.GetSpread(0)->GetNextLayer()->AddObject(moved, true);
    Selection selection(&squares.doc);
    selection.AddObject(moved);
    DocumentPrinter engine(squares.doc);
    engine.selection = &selection;
    VCPrinter printer = Printer(kA4W, kA4H);
    TempDir folder;
    const QString file = folder.File(QStringLiteral("moved.pdf"));
    VCPrintChoices toFile = ToPdf(file);
    toFile.rangeType = VCPrintChoices::RangeSelection;
    ASSERT_EQ(engine.Print(toFile, printer), PrintEngine::Done);
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
    ASSERT_NE(pdf, nullptr);
    const std::vector<DWORD> colours = CentreColours(*pdf);
    ASSERT_EQ(colours.size(), 1u);
    // The page's own square has colour 0 and is not selected, so colour 2 in the centre proves
    // both the right place and the right object.
    EXPECT_TRUE(NearlyTheColour(colours[0], kColours[2])) << std::hex << colours[0];
}

// Each page has a square of its own colour in the middle, so the colours read from the finished
// file give the order in which the sheets were printed. Range numbers count from one: pages 2 to 3
// are colours 1 and 2.
TEST(PrintEngine, PrintingToAFileWritesTheSheetsInTheirOrder)
{
    struct Case
    {
        const char* name;
        std::function<void(VCPrintChoices&)> choose;
        std::vector<DWORD> colours;
    };
    const Case cases[] = {
        {"all pages", [](VCPrintChoices&) {}, ColoursOf({0, 1, 2})},
        {"reversed", [](VCPrintChoices& c) { c.reverse = true; }, ColoursOf({2, 1, 0})},
        {"odd sheets reversed",
         [](VCPrintChoices& c) {
             c.parity = VCPrintChoices::OddSheets;
             c.reverse = true;
         },
         ColoursOf({2, 0})},
        {"pages 2 to 3",
         [](VCPrintChoices& c) {
             c.rangeType = VCPrintChoices::RangePages;
             c.range = {2, 3};
         },
         ColoursOf({1, 2})},
        // The PDF printer makes no copies: the program prints the job twice.
        {"two collated copies",
         [](VCPrintChoices& c) {
             c.copies = 2;
             c.collate = true;
         },
         ColoursOf({0, 1, 2, 0, 1, 2})},
    };
    TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquaresDocument squares(3);
        DocumentPrinter engine(squares.doc);
        const QString file = folder.Path() + QStringLiteral("/out.pdf");
        // The cases share one file name. Removing the last result keeps a job that wrote nothing
        // from passing on an older file.
        QFile::remove(file);
        VCPrintChoices choices = ToPdf(file);
        c.choose(choices);
        VCPrinter printer = Printer(kA4W, kA4H);
        ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
        const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
        ASSERT_NE(pdf, nullptr);
        const std::vector<DWORD> colours = CentreColours(*pdf);
        // Checked before the loop, which would otherwise read past the shorter list.
        ASSERT_EQ(colours.size(), c.colours.size());
        for (std::size_t i = 0; i < colours.size(); ++i)
            EXPECT_TRUE(NearlyTheColour(colours[i], c.colours[i]))
                << "page " << i << ": " << std::hex << colours[i];
        // Each page is the printer's A4 sheet.
        const QRectF box = pdf->GetPageBox(1);
        EXPECT_NEAR(box.width(), kA4W, 1.0);
        EXPECT_NEAR(box.height(), kA4H, 1.0);
    }
}

// With four pages to a sheet, eight pages make two sheets, which begin with pages 1 and 5 and are
// named p1 and p5. The suffix goes before the extension, and the name also loses its comma and
// brackets.
TEST(PrintEngine, OneFilePerSheetIsNamedByTheSheetsFirstPage)
{
    // A5 pages fill an A4 sheet two by two.
    SquaresDocument squares(8);
    squares.doc.GetPrintInfo()->SetFillPage(true);
    DocumentPrinter engine(squares.doc);
    TempDir folder;
    VCPrintChoices choices = ToPdf(folder.Path() + QStringLiteral("/Report, final [old].pdf"));
    choices.printTo = VCPrintChoices::ToFilePerSheet;
    choices.copies = 3;
    VCPrinter printer = Printer(kA4W, kA4H);
    ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
    // Listed by name, so the comparison does not depend on the order in which the file system
    // returns the files.
    QStringList files = QDir(folder.Path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({QStringLiteral("Report final old-p1.pdf"),
                                  QStringLiteral("Report final old-p5.pdf")}));
    for (const QString& name : files) {
        const std::unique_ptr<PdfDocument> pdf = ReadPdf(folder.Path() + u'/' + name);
        ASSERT_NE(pdf, nullptr);
        // One sheet each, however many copies were asked.
        EXPECT_EQ(pdf->GetPageCount(), 1) << name.toStdString();
    }
}

// Three ways for a job to end early, each with its own result: Failed with a message when the file
// cannot be opened, Done when stopped from the progress, and Cancelled when no file name was
// given.
TEST(PrintEngine, AJobThatCannotStartSaysSoAndACancelledOneLeavesNoFile)
{
    AnsweringApp app(true);
    SquaresDocument squares(3);
    VCPrinter printer = Printer(kA4W, kA4H);
    TempDir folder;
    {
        DocumentPrinter engine(squares.doc);
        // The folder "missing" is never created, so the printer cannot open its file there.
        const QString file = folder.Path() + QStringLiteral("/missing/out.pdf");
        EXPECT_EQ(engine.Print(ToPdf(file), printer), PrintEngine::Failed);
        EXPECT_EQ(app.m_asked, std::vector<UINT>{PrintEngine::kIdsCouldNotStart});
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    {
        // Cancelled at the second of three sheets: the job ends, as done,
        // and what it began goes.
        DocumentPrinter engine(squares.doc);
        // The progress allows the first sheet and stops at the second, so "Page 3 of 3" must not
        // appear among the texts.
        engine.cancelAfter = 2;
        const QString file = folder.Path() + QStringLiteral("/cancelled.pdf");
        EXPECT_EQ(engine.Print(ToPdf(file), printer), PrintEngine::Done);
        EXPECT_EQ(engine.progressTexts,
                  (std::vector<QString>{QStringLiteral("Page 1 of 3"), QStringLiteral("Page 2 of 3")}));
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    {
        // The file dialog refused: nothing printed.
        DocumentPrinter engine(squares.doc);
        VCPrintChoices choices = ToPdf(QString());
        EXPECT_EQ(engine.Print(choices, printer), PrintEngine::Cancelled);
    }
    // Still the one message of the failed start: cancelling and refusing a name are the user's own
    // choices and bring up no message.
    EXPECT_EQ(app.m_asked.size(), 1u);
}

// With no paginator there is nothing to print. The engine ends this as Done, not Failed, and
// creates no file.
TEST(PrintEngine, ALayoutTheSettingsDoNotKnowPrintsNothing)
{
    SquaresDocument squares(2);
    squares.doc.GetPrintInfo()->SetPrintMode(DNDocPrintInfo::ModeOverride);
    squares.doc.GetPrintInfo()->SetPrintOverride(7);
    DocumentPrinter engine(squares.doc);
    TempDir folder;
    const QString file = folder.File(QStringLiteral("none.pdf"));
    VCPrinter printer = Printer(kA4W, kA4H);
    EXPECT_EQ(engine.Print(ToPdf(file), printer), PrintEngine::Done);
    EXPECT_EQ(engine.GetPaginator(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(file));
}

namespace {

// Manual duplex through Qt's PDF printer: the backs go to a file of their
// own, named for each pass in turn; the turn-over may be refused.
class DuplexPrinter : public DocumentPrinter
{
public:
    // The store is a member, so its setting is in place before Print looks for it and nothing
    // carries over to another engine. Face 1 makes the fronts print in rising order, which the
    // colours expected below rely on.
    DuplexPrinter(DornelDoc& document, bool turn) : DocumentPrinter(document), m_bTurn(turn)
    {
        // The PDF printer's stack comes out face down and goes back in order.
        m_Store.Find(CString(u"PDF"), true)->m_nFace = 1;
    }
    // Hands out the prepared names one for each call. An empty list answers like a file dialog
    // that was refused, which also ends the asking when a name is turned down.
    bool AskPrintFileName(CString& name, bool, bool) override
    {
        if (names.empty())
            return false;
        name = CString(names.front());
        names.erase(names.begin());
        return true;
    }
    std::vector<QString> names;
    // A copy of the image given to the prompt, kept for checking after the job. It stays null if
    // the prompt never came.
    QImage shown;

protected:
    // Called between the two passes. False ends the job there, with the fronts already printed.
    bool ConfirmSecondSide(const QImage& firstSheet, const CManualDuplexPrinterSettings&) override
    {
        shown = firstSheet;
        return m_bTurn;
    }
    CManualDuplexPrinterStore& GetManualDuplexStore() override { return m_Store; }

private:
    bool m_bTurn;
    // Must stay above the store: members are initialised in the order of declaration, and the
    // store is given this object's address.
    VCRegistry m_Registry{0};
    CManualDuplexPrinterStore m_Store{&m_Registry};
};

} // namespace

// Three pages give the passes 0, 2 and then 1, blank. Each pass is a print job with a file of its
// own, so the engine asks for a name twice.
TEST(PrintEngine, AManualDuplexJobEndsAfterTheFrontsAndPrintsTheBacksOnceTurned)
{
    SquaresDocument squares(3);
    VCPrinter printer = Printer(kA4W, kA4H);
    TempDir folder;
    const QString fronts = folder.Path() + QStringLiteral("/fronts.pdf");
    const QString backs = folder.Path() + QStringLiteral("/backs.pdf");
    // The empty file name makes the engine ask for one, which brings AskPrintFileName into play.
    VCPrintChoices choices = ToPdf(QString());
    // The PDF printer prints one side: two sides take two passes.
    choices.duplexMode = VCPrintChoices::DuplexManual;
    {
        DuplexPrinter engine(squares.doc, true);
        engine.names = {fronts, backs};
        EXPECT_EQ(engine.Print(choices, printer), PrintEngine::Done);
        ExpectPageColours(fronts, {kColours[0], kColours[2]});
        // The odd front's blank back comes last.
        ExpectPageColours(backs, {kColours[1], 0xFFFFFF});
        // The prompt is shown the first sheet.
        ASSERT_FALSE(engine.shown.isNull());
        // The squares lie in the middle of their pages, so the centre pixel tells which sheet was
        // shown. QRgb keeps red in the high byte and the DWORD colours keep it in the low one, so
        // the parts are put together anew.
        const QRgb centre = engine.shown.pixel(engine.shown.width() / 2, engine.shown.height() / 2);
        EXPECT_TRUE(NearlyTheColour(
            DWORD(qRed(centre)) | DWORD(qGreen(centre)) << 8 | DWORD(qBlue(centre)) << 16, kColours[0]));
    }
    // Both files go before the next job; otherwise the check that no backs were written would find
    // the ones from this pass.
    QFile::remove(fronts);
    QFile::remove(backs);
    {
        // Not turned: the fronts stay printed, nothing of the backs goes.
        DuplexPrinter engine(squares.doc, false);
        // The name for the backs is ready, so a missing file can only come from the refused turn
        // and not from a missing name.
        engine.names = {fronts, backs};
        EXPECT_EQ(engine.Print(choices, printer), PrintEngine::Cancelled);
        const std::unique_ptr<PdfDocument> front = ReadPdf(fronts);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->GetPageCount(), 2);
        EXPECT_FALSE(QFileInfo::exists(backs));
    }
    {
        // The backs named as the fronts: asked again, and refused.
        DuplexPrinter engine(squares.doc, true);
        // The first name serves the fronts and the second is turned down as the same file. The
        // next request finds the list empty and is refused, so the job ends as Cancelled with the
        // two front pages intact.
        engine.names = {fronts, fronts};
        EXPECT_EQ(engine.Print(choices, printer), PrintEngine::Cancelled);
        const std::unique_ptr<PdfDocument> front = ReadPdf(fronts);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->GetPageCount(), 2) << "the fronts are not printed over";
    }
    {
        // Two sides asked of a one-sided printer, with no windows to ask
        // whether by hand: one pass of every sheet.
        VCPrintChoices oneSided = ToPdf(fronts);
        oneSided.duplexMode = VCPrintChoices::DuplexLongEdge;
        DocumentPrinter engine(squares.doc);
        EXPECT_EQ(engine.Print(oneSided, printer), PrintEngine::Done);
        const std::unique_ptr<PdfDocument> all = ReadPdf(fronts);
        ASSERT_NE(all, nullptr);
        // Three pages show that the file was written anew in one pass; the fronts left there by
        // the job above had two.
        EXPECT_EQ(all->GetPageCount(), 3);
    }
}

// An empty file name sends the engine to the file dialog. Its first filter is the kind offered at
// the start, and it must follow the printer's PostScript setting, so the other printer is tried as
// well.
TEST(PrintEngine, APostScriptPrintersFileIsOfferedAsPostScript)
{
    for (const bool postscript : {true, false}) {
        SCOPED_TRACE(postscript ? "PostScript" : "other");
        SquaresDocument squares(1);
        DocumentPrinter engine(squares.doc);
        TempDir folder;
        ScriptedFileDialogs files;
        // The path is answered in advance, which lets the job run through without a window and
        // keep the dialog for inspection.
        files.AnswerPath(CString(folder.File(QStringLiteral("out.pdf"))));
        VCPrintChoices choices = ToPdf(QString());
        VCPrinter printer = Printer(kA4W, kA4H);
        printer.SetPostscript(postscript);
        ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
        ASSERT_EQ(files.GetAsked().size(), 1u);
        const std::vector<VCFileDialog::Filter>& filters = files.GetAsked().front().GetFilters();
        ASSERT_FALSE(filters.empty());
        EXPECT_EQ(filters.front().description == CString(u"Postscript"), postscript);
    }
}
