// Printing colour separations, a file per sheet and plate, and what the
// print answers when the device fails or the user cancels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/render/CDrawModeColourCount.h"
#include "platform/gdi/render/CDrawModeSeparation.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "print/IPrintProgress.h"
#include "print/PrintEngine.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"

namespace {

using VorelGDI::CDrawModeSeparation;

// Prints the given document through the plain Qt PDF device. It keeps a reference, so the document
// must outlive the engine.
class PlatePrinter : public PrintEngine
{
public:
    explicit PlatePrinter(DornelDoc& document) : m_rDocument(document) {}
    DornelDoc* GetPrintDocument() override { return &m_rDocument; }
    // What the progress showed, when one is asked for.
    bool withProgress = false;
    // CreateProgress hands out a pointer to this list, so the engine must outlive the progress.
    // Nothing here empties it: a second print would add its lines after the first's.
    std::vector<QString> progressTexts;

protected:
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices&) override
    {
        return std::make_unique<VCQtPrintDevice>(CString());
    }
    std::unique_ptr<IPrintProgress> CreateProgress() override
    {
        if (!withProgress)
            return nullptr;
        // A count of 0 makes Continue answer true every time, so this progress records but does
        // not cancel.
        return std::make_unique<CountingProgress>(0, &progressTexts);
    }

private:
    DornelDoc& m_rDocument;
};

// Each plate has the name that goes into its file's name, the kind of ink, and a colour that
// matters for spot plates; process plates leave it 0.
std::vector<VCPrintChoices::Plate> ProcessPlates()
{
    return {{CString(u"Cyan"), CDrawModeSeparation::Cyan, 0},
            {CString(u"Magenta"), CDrawModeSeparation::Magenta, 0},
            {CString(u"Yellow"), CDrawModeSeparation::Yellow, 0},
            {CString(u"Black"), CDrawModeSeparation::Black, 0}};
}

// The darkest grey on the page, 255 for a page without ink.
int DarkestGrey(const QString& file)
{
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
    if (!pdf || pdf->GetPageCount() != 1)
        return -1;
    // Pages are numbered from 1 here. At 24 dots per inch a test square, 72000 units or one inch
    // wide, is about 24 pixels across, ample for finding its darkest pixel.
    const QImage page = pdf->RenderPage(1, 24, 1 << 20).convertToFormat(QImage::Format_RGB32);
    int darkest = 255;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
    return darkest;
}

// In 0x00BBGGRR order: full blue and green, no red.
constexpr DWORD kCyan = 0xFFFF00;

} // namespace

TEST(PrintSeparations, FourPlatesOfTwoSheetsPrintEightFilesEachPlateItsOwnInk)
{
    // A cyan square on each of two pages.
    SquaresDocument squares(2);
    // SquaresDocument gives each page a colour of its own; both are repainted so that a single
    // process ink is in play.
    for (PolyCurveObject* square : squares.squares)
        ShapeTest::SetSolidBrush(*square, kCyan);
    PlatePrinter engine(squares.doc);
    TempDir folder;
    VCPrintChoices choices = ToPdf(folder.File(QStringLiteral("Report.pdf")));
    // Replaces the ToFile set by ToPdf. The output file then serves as a pattern: sheet and plate
    // go between "Report" and ".pdf".
    choices.printTo = VCPrintChoices::ToFilePerSeparation;
    choices.separations = ProcessPlates();
    choices.separateOn = true;
    VCPrinter printer = Printer(kA4W, kA4H);
    ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
    // Sorted by name, so Black comes before Cyan although the plates are listed with Cyan first.
    const QStringList files = QDir(folder.Path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({QStringLiteral("Report-p1-Black.pdf"), QStringLiteral("Report-p1-Cyan.pdf"),
                                  QStringLiteral("Report-p1-Magenta.pdf"), QStringLiteral("Report-p1-Yellow.pdf"),
                                  QStringLiteral("Report-p2-Black.pdf"), QStringLiteral("Report-p2-Cyan.pdf"),
                                  QStringLiteral("Report-p2-Magenta.pdf"), QStringLiteral("Report-p2-Yellow.pdf")}));
    // Cyan ink only: its plate carries the square, black and the others
    // stay empty.
    for (const char* sheet : {"p1", "p2"}) {
        SCOPED_TRACE(sheet);
        const QString stem = folder.File(QStringLiteral("Report-%1-").arg(QLatin1String(sheet)));
        // A plate shows its ink as grey, full ink being black. The limits of 40 and 240 leave room
        // for what the PDF's picture compression does to pure black and white.
        EXPECT_LT(DarkestGrey(stem + QStringLiteral("Cyan.pdf")), 40);
        for (const char* empty : {"Magenta", "Yellow", "Black"})
            EXPECT_GT(DarkestGrey(stem + QLatin1String(empty) + QStringLiteral(".pdf")), 240) << empty;
    }
}

TEST(PrintSeparations, ASpotColourAndItsTintPrintOnTheSpotPlateAloneAndProcessColoursOnTheirPlates)
{
    // Three squares across an A5 page: process red, the spot ink, and the
    // ink at a 50% tint.
    constexpr DWORD kBlueInk = 0xFF8000;
    // Built from PagedDocument because three squares share one page, so the coarse resolution that
    // SquaresDocument sets has to be set here by hand.
    PagedDocument paged(1, kA5W, kA5H);
    paged.doc.GetPrintInfo()->SetTransparentRes(72);
    // Each square is 72000 wide, so they cover 20000 to 92000, 110000 to 182000 and 200000 to
    // 272000. The gaps of 18000 keep neighbours out of each other's samples, and all fit the page
    // width of 297638.
    const int lefts[] = {20000, 110000, 200000};
    constexpr int kTop = 100000;
    for (int i = 0; i < 3; ++i) {
        auto* square = new PolyCurveObject;
        square->SetCurve(ShapeTest::Curves({ShapeTest::Square(lefts[i], kTop, 72000)}));
        if (i == 0) {
            ShapeTest::SetSolidBrush(*square, 0x0000FF);
        } else {
            // The last argument is how far the ink is lightened, in percent: 0 for the second
            // square's full ink, 50 for the third's tint. Both keep the same base colour.
            const VorelGDI::CFillSolid ink(
                VorelGDI::CPantoneColour(300, 1, 2, kBlueInk, CString(u"PANTONE 300 C"), i == 1 ? 0 : 50));
            square->SetBrushFill(&ink);
        }
        ShapeTest::SetNoLine(*square);
        paged.doc.GetSpread(0)->GetNextLayer()->AddObject(square, true);
    }
    PlatePrinter engine(paged.doc);
    TempDir folder;
    VCPrintChoices choices = ToPdf(folder.File(QStringLiteral("Spot.pdf")));
    choices.printTo = VCPrintChoices::ToFilePerSeparation;
    choices.separations = ProcessPlates();
    // The plate is called "Blue" and the ink "PANTONE 300 C", so the shared colour kBlueInk is
    // what ties them together, not the name. The plate's name only shows up in the file name.
    choices.separations.push_back({CString(u"Blue"), CDrawModeSeparation::Spot, kBlueInk});
    choices.separateOn = true;
    // Paper of the page's size: the page lies at the sheet's corner.
    VCPrinter printer = Printer(kA5W / 1000.0, kA5H / 1000.0);
    ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
    // Puts back the value that SquaresDocument's destructor restores for the other tests.
    DNDocPrintInfo().SetTransparentRes(300);

    // The grey of each square's centre on a plate's page.
    auto greys = [&](const char* plate) {
        std::vector<int> found;
        const std::unique_ptr<PdfDocument> pdf =
            ReadPdf(folder.File(QStringLiteral("Spot-p1-%1.pdf").arg(QLatin1String(plate))));
        // An unreadable PDF, or one without exactly one page, gives an empty list, and the size
        // check below stops the test before anything is indexed.
        if (!pdf || pdf->GetPageCount() != 1)
            return found;
        constexpr int kDpi = 36;
        const QImage page = pdf->RenderPage(1, kDpi, 1 << 22).convertToFormat(QImage::Format_RGB32);
        // From document units to pixels: the first centre is (20000 + 36000) * 36 / 72000 = 28,
        // the others 73 and 118, all in row 68. This holds only because the paper has the page's
        // size; on larger paper the squares would lie elsewhere.
        for (int left : lefts)
            found.push_back(qGray(page.pixel((left + 36000) * kDpi / 72000, (kTop + 36000) * kDpi / 72000)));
        return found;
    };
    // Ink is dark, no ink white; the tint is half the ink.
    struct Row
    {
        const char* plate;
        int low[3];
        int high[3];
    };
    // Columns follow the squares: red, full spot, half spot. Red is made of magenta and yellow, so
    // it is dark on those two plates and nearly absent from the others. The spot squares must stay
    // white on all four process plates, and on the Blue plate half ink lies near 128, within 100
    // to 160.
    const Row rows[] = {
        {"Cyan", {200, 245, 245}, {255, 255, 255}},
        {"Magenta", {0, 245, 245}, {80, 255, 255}},
        {"Yellow", {0, 245, 245}, {80, 255, 255}},
        {"Black", {200, 245, 245}, {255, 255, 255}},
        {"Blue", {245, 0, 100}, {255, 30, 160}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plate);
        const std::vector<int> found = greys(row.plate);
        ASSERT_EQ(found.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(found[size_t(i)], row.low[i]) << "square " << i;
            EXPECT_LE(found[size_t(i)], row.high[i]) << "square " << i;
        }
    }
}

TEST(PrintSeparations, TheProgressCountsPlatesAndSheets)
{
    SquaresDocument squares(2);
    PlatePrinter engine(squares.doc);
    engine.withProgress = true;
    TempDir folder;
    VCPrintChoices choices = ToPdf(folder.File(QStringLiteral("plates.pdf")));
    choices.separations = {{CString(u"Cyan"), CDrawModeSeparation::Cyan, 0},
                           {CString(u"Black"), CDrawModeSeparation::Black, 0}};
    VCPrinter printer = Printer(kA4W, kA4H);
    ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
    // The plate number moves fastest: a sheet goes through all its plates before the next sheet
    // begins.
    EXPECT_EQ(engine.progressTexts,
              (std::vector<QString>{QStringLiteral("Separation 1 of 2, Page 1 of 2"),
                                    QStringLiteral("Separation 2 of 2, Page 1 of 2"),
                                    QStringLiteral("Separation 1 of 2, Page 2 of 2"),
                                    QStringLiteral("Separation 2 of 2, Page 2 of 2")}));
    // One file, a page per sheet and plate.
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(choices.outputFile.ToQString());
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->GetPageCount(), 4);
}

TEST(PrintSeparations, APlateNamedLikeAFolderStaysBesideTheChosenFile)
{
    SquaresDocument squares(1);
    PlatePrinter engine(squares.doc);
    TempDir root;
    // The chosen folder lies one level below the temporary root, so a file that climbed out
    // through "../x" would land in the root, where the test can see it.
    const QString folder = root.File(QStringLiteral("chosen"));
    QDir().mkpath(folder);
    VCPrintChoices choices = ToPdf(folder + QStringLiteral("/Report.pdf"));
    choices.printTo = VCPrintChoices::ToFilePerSeparation;
    choices.separations = {{CString(u"../x"), CDrawModeSeparation::Spot, 0x0000FF},
                           {CString(u"/etc/y"), CDrawModeSeparation::Spot, 0x00FF00},
                           {CString(u".."), CDrawModeSeparation::Spot, 0xFF0000}};
    VCPrinter printer = Printer(kA4W, kA4H);
    ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
    EXPECT_EQ(QDir(root.Path()).entryList(QDir::Files), QStringList());
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    // An absolute name such as "/etc/y" would leave no trace in the root if it escaped. The count
    // shows it, as it would show two plates written to one file.
    EXPECT_EQ(files.size(), 3) << files.join(u' ').toStdString();
    for (const QString& file : files)
        EXPECT_FALSE(file.contains(u'/')) << file.toStdString();
}

TEST(PrintSeparations, EveryAttackStringAsAPlatesNameStaysInTheChosenFolder)
{
    const QStringList attacks = AttackStrings();
    // With an empty list the loop below would add no plates and the test would say nothing about
    // names.
    ASSERT_FALSE(attacks.isEmpty());
    SquaresDocument squares(1);
    PlatePrinter engine(squares.doc);
    TempDir root;
    const QString folder = root.File(QStringLiteral("chosen"));
    QDir().mkpath(folder);
    VCPrintChoices choices = ToPdf(folder + QStringLiteral("/Report.pdf"));
    choices.printTo = VCPrintChoices::ToFilePerSeparation;
    // Counting up from 1 gives each plate a spot colour of its own. A plate whose colour is not on
    // the page is still expected to leave a file.
    DWORD colour = 1;
    for (const QString& name : attacks)
        choices.separations.push_back({CString(name), CDrawModeSeparation::Spot, colour++});
    VCPrinter printer = Printer(kA4W, kA4H);
    ASSERT_EQ(engine.Print(choices, printer), PrintEngine::Done);
    // Nothing outside the chosen folder, and a file for each plate in it.
    EXPECT_EQ(QDir(root.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("chosen")});
    // Folders are listed too, not just files, so that a name which created a subfolder is noticed.
    const QStringList files = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Equal counts also mean that names which become alike once made fit for a file must still end
    // up in different files.
    EXPECT_EQ(files.size(), attacks.size()) << files.join(u'\n').toStdString();
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo(folder + u'/' + file).isFile()) << file.toStdString();
}

TEST(DrawModes, ASeparationDrawsItsInkAsGreyAndTheCounterNotesColours)
{
    VorelGDI::CCMYK_Mapper mapper;
    const CDrawModeSeparation cyan(CDrawModeSeparation::Cyan, mapper);
    const CDrawModeSeparation black(CDrawModeSeparation::Black, mapper);
    const CDrawModeSeparation spot(CDrawModeSeparation::Spot, mapper, 0x123456);
    // The list names spot colours that this process plate has to leave to their own plates.
    const CDrawModeSeparation cyanWithSpot(CDrawModeSeparation::Cyan, mapper, 0, {0x123456});
    // InkOf runs from 0 for no ink to 255 for full ink, the reverse of the grey drawn: ink 255
    // becomes grey 0.
    EXPECT_EQ(cyan.InkOf(kCyan), 255);
    EXPECT_EQ(black.InkOf(kCyan), 0);
    EXPECT_EQ(black.InkOf(0x000000), 255);
    EXPECT_EQ(cyan.InkOf(0xFFFFFF), 0);
    EXPECT_EQ(spot.InkOf(0x123456), 255);
    EXPECT_EQ(spot.InkOf(kCyan), 0);
    // The spot's own plate carries it, not the process plates.
    EXPECT_EQ(cyanWithSpot.InkOf(0x123456), 0);
    // Lighter tints are part inks of the spot; darker ones and other
    // colours are not the spot's.
    const std::pair<DWORD, int> tints[] = {{0x123456, 255},
                                           {VorelGDI::CColour::GetTintedRGB(0x123456, 40), 153},
                                           {VorelGDI::CColour::GetTintedRGB(0x123456, 99), 3},
                                           {0xFFFFFF, 0},
                                           {VorelGDI::CColour::GetTintedRGB(0x123456, -20), -1},
                                           {0x123457, -1},
                                           {kCyan, -1}};
    // Ink falls evenly with the tint: 40 percent lighter leaves 255 * 60 / 100 = 153, and 99
    // percent leaves 2.55, rounded to 3. White counts as the lightest tint and gives 0, while -1
    // means the colour does not belong to the spot at all, even when it differs by a single step
    // as 0x123457 does.
    for (const auto& [colour, ink] : tints)
        EXPECT_EQ(CDrawModeSeparation::SpotInkOf(colour, 0x123456), ink) << std::hex << colour;
    // InkOf agrees with SpotInkOf for tints, but answers 0 where SpotInkOf answers -1, as for cyan
    // above. The process plate leaves out the spot's tints as well as its full colour.
    EXPECT_EQ(spot.InkOf(VorelGDI::CColour::GetTintedRGB(0x123456, 40)), 153);
    EXPECT_EQ(cyanWithSpot.InkOf(VorelGDI::CColour::GetTintedRGB(0x123456, 40)), 0);

    // Drawn through a render context: a cyan rectangle on the cyan plate is
    // black, on the black plate nothing; the counter sees its colour once.
    for (const bool cyanPlate : {true, false}) {
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; the fill provides the white paper that the checks
        // below compare with.
        image.fill(Qt::white);
        VorelGDI::CDrawModeColourCount count(true);
        {
            // The inner block destroys the context before the image and the counter are read. The
            // counter is declared outside it because its notes are needed afterwards.
            VorelGDI::CRenderContextStack rc(image, 72);
            rc.SetMapMode(false);
            rc.PushImageAdjustments(count);
            rc.PushImageAdjustments(cyanPlate ? cyan : black);
            VorelGDI::CFillSolid fill(kCyan);
            rc.PushBrush(fill);
            rc.Rectangle(CRect(5, 5, 15, 15));
            rc.PopBrush();
            rc.PushBrush(fill);
            // The same fill drawn a second time, so that the count of one below proves that a
            // repeated colour is not counted twice.
            rc.Rectangle(CRect(0, 0, 2, 2));
            rc.PopBrush();
            rc.PopImageAdjustments();
            rc.PopImageAdjustments();
        }
        EXPECT_EQ(qGray(image.pixel(10, 10)), cyanPlate ? 0 : 255);
        // This pixel lies outside both rectangles, so it must keep the white of the paper on
        // either plate.
        EXPECT_EQ(qGray(image.pixel(18, 18)), 255);
        // Passes pushed later apply first: the counter sees the plate's grey.
        ASSERT_EQ(count.UsedColours(), 1);
        // On the black plate cyan has no ink, so the counter notes white, although drawing it
        // leaves no visible mark.
        EXPECT_EQ(count.GetUsedCol(0), cyanPlate ? 0x000000u : 0xFFFFFFu);
        EXPECT_TRUE(count.HasDarkest());
        EXPECT_FALSE(count.HasPictures());
    }
}
