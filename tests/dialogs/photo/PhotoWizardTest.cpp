// The photo wizard: its variant lists, the tuning pages' cells, scroll bar
// and choices, the pages in turn, and the printed test sheet.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>

#include <memory>
#include <utility>
#include <vector>

#include "dialogs/photo/CDialogPrintRenderer.h"
#include "dialogs/photo/PhotoPreviewCell.h"
#include "dialogs/photo/PhotoVariants.h"
#include "dialogs/photo/PhotoWizard.h"
#include "dialogs/photo/PhotoWizardPage4.h"
#include "dialogs/photo/PhotoWizardPage5.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "support/TempDir.h"
#include "support/document/PagePicture.h"

namespace {

constexpr int kPx = 750;
constexpr QRgb kGrey = qRgb(160, 160, 160);
constexpr QRgb kBlue = qRgb(40, 80, 200);

// A picture of the given pixels, the left half grey and the right half
// blue, one pixel 750 document units.
std::unique_ptr<BitmapObject> MakePicture(int width = 40, int height = 30)
{
    // Halving is by whole pixels, so 40 pixels give columns 0 to 19 grey and 20 to 39 blue. The
    // tests take their probe points from this edge.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? kGrey : kBlue);
    // The sheet's heading and title use this name without its folder and extension: "Harbour
    // view".
    return MakePictureObject(image, CString(u"/pictures/Harbour view.png"));
}

// What the variant makes of one channel.
int Adjusted(int value, int brightness, int contrast)
{
    // Contrast stretches the distance from 128 and brightness is then added as a percentage of
    // 255. For 160 with brightness 30 and contrast -30: 32 * 0.7 + 128 + 76.5 is 226.9, so 227.
    // The clamp matters at the ends: 40 at brightness -45 comes to about -75 and becomes 0.
    const double v = (value - 128) * (100.0 + contrast) / 100 + 128 + brightness * 255.0 / 100;
    return std::clamp(int(std::lround(v)), 0, 255);
}

std::vector<std::pair<int, int>> Values(const std::vector<CBrightnessContrastParams>& variants)
{
    std::vector<std::pair<int, int>> values;
    for (const CBrightnessContrastParams& variant : variants)
        values.emplace_back(variant.GetBrightness(), variant.GetContrast());
    return values;
}

// The desktop's printer for one test.
class DesktopPrinter
{
public:
    // The source is global to the process, so only one of these should be alive at a time: the
    // destructor sets an empty source and does not bring back an earlier one. The lambda holds
    // monochrome by value and so can be called after the constructor has returned.
    explicit DesktopPrinter(bool monochrome)
    {
        VCSystemPrinters::SetSource([monochrome]() -> std::optional<VCSystemPrinters::Printer> {
            VCSystemPrinters::Printer printer;
            printer.name = CString(u"Test");
            printer.paperWidth = 595.2756;
            printer.paperHeight = 841.8898;
            printer.monochrome = monochrome;
            return printer;
        });
    }
    ~DesktopPrinter() { VCSystemPrinters::SetSource({}); }
};

// Each channel is held to the tolerance by itself, which leaves room for rounding in scaling and
// filtering; alpha is not compared.
bool NearColour(QRgb a, QRgb b, int tolerance = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

TEST(PhotoVariants, TwentyFourPairsRunFromDarkToLightInTheStepsGiven)
{
    // The order is part of the contract: the tests below address variants by their index in this
    // table, such as 11 for (0, 0) and 17 for (15, -15).
    const std::vector<std::pair<int, int>> coarse = {
        {-45, 0}, {-45, 45}, {-30, 0}, {-30, -30}, {-30, 30}, {-15, -15}, {-15, 0}, {-15, 15},
        {0, -15}, {0, -30},  {0, -45}, {0, 0},     {0, 15},   {0, 30},    {0, 45},  {15, 15},
        {15, 0},  {15, -15}, {30, 30}, {30, 0},    {30, -30}, {45, 45},   {45, 0},  {45, -45},
    };
    EXPECT_EQ(Values(PhotoVariants::Make(PhotoVariants::kCoarseStep)), coarse);
    std::vector<std::pair<int, int>> fine;
    // The values are multiples of 15, so the division is exact and yields the number of steps: -45
    // becomes -3 and then -21, 30 becomes 2 and then 14.
    for (const auto& [brightness, contrast] : coarse)
        fine.emplace_back(brightness / 15 * 7, contrast / 15 * 7);
    EXPECT_EQ(Values(PhotoVariants::Make(PhotoVariants::kFineStep)), fine);
    // An offset keeps each value within what the filter takes.
    const CBrightnessContrastParams moved = PhotoVariants::Offset(CBrightnessContrastParams(45, -45), 66, -70);
    // 45 + 66 is 111 and stops at 100; -45 - 70 is -115 and stops at -100.
    EXPECT_EQ(moved.GetBrightness(), 100);
    EXPECT_EQ(moved.GetContrast(), -100);
}

// The coarse page on its own: the scroll bar's rows, the cells' variants
// and the selection.
TEST(PhotoWizard, TheScrollBarMovesOverRowsOfThreeAndTheCellsFollow)
{
    std::unique_ptr<BitmapObject> picture = MakePicture();
    PhotoWizard wizard(picture.get());
    PhotoWizardPage4 page(wizard);
    page.InitDialog();
    QScrollBar* bar = page.GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    // 24 variants in rows of three make eight rows. Two are visible at a time, so the first
    // visible row can be at most 8 - 2 = 6, and a page step moves by those two.
    EXPECT_EQ(bar->maximum(), 6);
    EXPECT_EQ(bar->pageStep(), 2);
    const std::vector<CBrightnessContrastParams>& variants = page.GetVariants();
    struct Step
    {
        QAbstractSlider::SliderAction action;
        int row;
    };
    // Each step starts where the one before ended, so the entries must stay in this order. The
    // repeats at 6 and at 0 check that the bar stops at its ends.
    const Step steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 1}, {QAbstractSlider::SliderPageStepAdd, 3},
        {QAbstractSlider::SliderToMaximum, 6},     {QAbstractSlider::SliderSingleStepAdd, 6},
        {QAbstractSlider::SliderPageStepSub, 4},   {QAbstractSlider::SliderSingleStepSub, 3},
        {QAbstractSlider::SliderToMinimum, 0},     {QAbstractSlider::SliderSingleStepSub, 0},
    };
    for (const Step& step : steps) {
        bar->triggerAction(step.action);
        EXPECT_EQ(page.GetFirstRow(), step.row) << step.action;
        for (int cell = 0; cell < PhotoWizardTuningPage::kCells; ++cell) {
            // Row 3, cell 4 shows variant 3 * 3 + 4 = 13; at row 6, cell 5 reaches variant 23, the
            // final one.
            const CBrightnessContrastParams& expected = variants[std::size_t(step.row * 3 + cell)];
            EXPECT_EQ(page.GetShownValues(cell).GetBrightness(), expected.GetBrightness());
            EXPECT_EQ(page.GetShownValues(cell).GetContrast(), expected.GetContrast());
        }
    }
    // Rows out of range are brought to the nearest end. The last pair leaves the page at row 6,
    // which the selection check at the end builds on.
    for (const auto& [asked, kept] : {std::pair{-3, 0}, std::pair{5, 5}, std::pair{9, 6}}) {
        page.ScrollToRow(asked);
        EXPECT_EQ(page.GetFirstRow(), kept);
        EXPECT_EQ(bar->value(), kept);
    }
    // A click selects its cell and clears the one before.
    emit page.GetCell(4)->Clicked();
    for (int cell = 0; cell < PhotoWizardTuningPage::kCells; ++cell)
        EXPECT_EQ(page.GetCell(cell)->IsSelected(), cell == 4) << cell;
    EXPECT_EQ(page.GetSelectedVariant(), 6 * 3 + 4);
}

// Through the sheet: Next on the coarse page keeps its choice, the fine
// page opens on it and shows the values around it, the last page finishes.
TEST(PhotoWizard, EachNextKeepsItsChoiceAndTheFinePageOpensOnTheCoarseOne)
{
    std::unique_ptr<BitmapObject> picture = MakePicture();
    DesktopPrinter printer(false);
    PhotoWizard wizard(picture.get());
    ScriptedDialogs dialogs;
    // The whole walk through the wizard happens in this action, called while DoModal is running;
    // the answer then ends the sheet with Finish.
    dialogs.Answer(ID_WIZFINISH, [&](QWidget&) {
        EXPECT_EQ(wizard.GetPageCount(), 4);
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        // The first and last pages show the wizard's picture.
        const auto pictureShown = [&] {
            const auto* picture = wizard.GetActivePage()->findChild<QLabel*>(QStringLiteral("20019"));
            return picture && !picture->pixmap().isNull();
        };
        EXPECT_TRUE(pictureShown());
        wizard.PressButton(PSBTN_NEXT);
        PhotoWizardPage4* coarse = wizard.GetCoarsePage();
        ASSERT_EQ(wizard.GetActivePage(), coarse);
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_NEXT));
        // (15, -15): the sixth row's last variant.
        coarse->ScrollToRow(5);
        // Row 5, cell 2 is variant 5 * 3 + 2 = 17 of the coarse table, which is (15, -15).
        emit coarse->GetCell(2)->Clicked();
        wizard.PressButton(PSBTN_NEXT);
        EXPECT_EQ(wizard.GetCoarseBrightness(), 15);
        EXPECT_EQ(wizard.GetCoarseContrast(), -15);
        PhotoWizardPage5* fine = wizard.GetFinePage();
        ASSERT_EQ(wizard.GetActivePage(), fine);
        // Variant 11 is the (0, 0) step, so the cell selected at the start shows the coarse choice
        // unchanged.
        EXPECT_EQ(fine->GetSelectedVariant(), 11);
        EXPECT_TRUE(fine->GetCell(fine->GetSelectedCell())->IsSelected());
        const CBrightnessContrastParams selected = fine->GetShownValues(fine->GetSelectedCell());
        EXPECT_EQ(std::pair(selected.GetBrightness(), selected.GetContrast()), std::pair(15, -15));
        fine->ScrollToRow(0);
        // The first fine step is (-21, 0), and added to (15, -15) it gives (-6, -15).
        EXPECT_EQ(std::pair(fine->GetShownValues(0).GetBrightness(), fine->GetShownValues(0).GetContrast()),
                  std::pair(-6, -15));
        fine->ScrollToRow(6);
        // Row 6, cell 5 is the last variant: (21, -21) on top of (15, -15) gives (36, -36).
        EXPECT_EQ(std::pair(fine->GetShownValues(5).GetBrightness(), fine->GetShownValues(5).GetContrast()),
                  std::pair(36, -36));
        // (7, 7) chosen among the fine steps.
        fine->ScrollToRow(5);
        emit fine->GetCell(0)->Clicked();
        wizard.PressButton(PSBTN_NEXT);
        // The wizard keeps the fine step by itself, 7 and 7, not its sum with the coarse choice,
        // which would be 22 and -8.
        EXPECT_EQ(wizard.GetFineBrightness(), 7);
        EXPECT_EQ(wizard.GetFineContrast(), 7);
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        EXPECT_TRUE(pictureShown());
        // Back and on again: the coarse choice stands, the fine page opens
        // on it once more.
        wizard.PressButton(PSBTN_BACK);
        EXPECT_EQ(fine->GetSelectedVariant(), 11);
        wizard.PressButton(PSBTN_NEXT);
    });
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
}

// What a cell shows: the variant's values on the picture, cut to the test
// region, grey for a grey printer.
TEST(PhotoWizard, ACellShowsThePictureWithItsValuesWithinTheRegion)
{
    std::unique_ptr<BitmapObject> picture = MakePicture();
    PhotoWizard wizard(picture.get());
    PhotoWizardPage4 page(wizard);
    // Three times the 40 by 30 picture, so the probes at x = 30 and x = 90 lie in the middle of
    // the grey and blue halves.
    const QSize cell(120, 90);
    struct Case
    {
        int brightness;
        int contrast;
    };
    for (const Case c : {Case{0, 0}, Case{-45, 0}, Case{45, 0}, Case{0, 45}, Case{30, -30}}) {
        SCOPED_TRACE(std::to_string(c.brightness) + ", " + std::to_string(c.contrast));
        const QImage shown = page.MakeCellPicture(CBrightnessContrastParams(c.brightness, c.contrast), cell, false);
        ASSERT_EQ(shown.size(), QSize(120, 90)) << "the picture's proportions fill the cell";
        const int grey = Adjusted(160, c.brightness, c.contrast);
        EXPECT_TRUE(NearColour(shown.pixel(30, 45), qRgb(grey, grey, grey))) << std::hex << shown.pixel(30, 45);
        const QRgb blue = qRgb(Adjusted(40, c.brightness, c.contrast), Adjusted(80, c.brightness, c.contrast),
                               Adjusted(200, c.brightness, c.contrast));
        EXPECT_TRUE(NearColour(shown.pixel(90, 45), blue)) << std::hex << shown.pixel(90, 45);
    }
    // A grey printer: the blue half in its grey.
    const QImage grey = page.MakeCellPicture(CBrightnessContrastParams(0, 0), cell, true);
    // The weights add up to 1000: (11960 + 46960 + 22800) / 1000 is 81 in whole numbers.
    const int luminance = (299 * 40 + 587 * 80 + 114 * 200) / 1000;
    EXPECT_TRUE(NearColour(grey.pixel(90, 45), qRgb(luminance, luminance, luminance))) << std::hex << grey.pixel(90, 45);
    // The left half as the region: grey only, fitted to the cell.
    wizard.SetTestRegion(CRect(0, 0, 20 * kPx, 30 * kPx));
    const QImage region = page.MakeCellPicture(CBrightnessContrastParams(0, 0), cell, false);
    // Half the picture is 20 by 30; scaled by 3 to the cell's height of 90 it is 60 wide, less
    // than the 120 allowed.
    ASSERT_EQ(region.size(), QSize(60, 90));
    for (const QPoint at : {QPoint(2, 2), QPoint(57, 45), QPoint(30, 87)})
        EXPECT_TRUE(NearColour(region.pixel(at), kGrey)) << at.x() << "," << at.y();
    // A region off the picture shows the whole picture.
    wizard.SetTestRegion(CRect(100 * kPx, 100 * kPx, 120 * kPx, 120 * kPx));
    // The region starts at pixel 100 both ways, past the 40 by 30 picture, so the two share
    // nothing.
    EXPECT_EQ(page.MakeCellPicture(CBrightnessContrastParams(0, 0), cell, false).size(), QSize(120, 90));
}

// The test sheet: the heading, then every variant in a grid within the
// printable area, as large as the columns allow, each with its values.
TEST(PhotoWizard, TheTestSheetGridsEveryVariantUnderTheHeading)
{
    const VCPrinter printer(CString(u"Test"), 612, 792, 18, 18, 18, 18, false);
    const CRect printable = printer.GetPrintableRect(72000);
    struct Shape
    {
        int width;
        int height;
        int columns;
    };
    // 24 cells fill whole rows in each shape: 4 columns by 6 rows, 6 by 4, and 2 by 12. Wide
    // pictures get fewer columns and narrow ones more.
    for (const Shape shape : {Shape{40, 30, 4}, Shape{20, 60, 6}, Shape{80, 10, 2}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        std::unique_ptr<BitmapObject> picture = MakePicture(shape.width, shape.height);
        CDialogPrintRenderer sheet(PhotoVariants::Make(PhotoVariants::kCoarseStep), *picture, printer, CRect(), 0, 0);
        EXPECT_EQ(sheet.GetColumns(), shape.columns);
        const std::vector<CRect> cells = sheet.GetCells();
        ASSERT_EQ(cells.size(), 24u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_GE(cells[i].top, printable.top + 2 * CDialogPrintRenderer::kHeadingFont);
            EXPECT_GE(cells[i].left, printable.left);
            EXPECT_LE(cells[i].right, printable.right);
            EXPECT_LE(cells[i].bottom + CDialogPrintRenderer::kLabelHeight, printable.bottom);
            // The picture's proportions.
            EXPECT_NEAR(double(cells[i].Width()) / cells[i].Height(), double(shape.width) / shape.height, 0.01);
            if (i % shape.columns != 0) {
                EXPECT_EQ(cells[i].left - cells[i - 1].right, CDialogPrintRenderer::kColumnGap);
                EXPECT_EQ(cells[i].top, cells[i - 1].top);
            }
            // From the second row on, the cell straight above is one row's worth of indexes back.
            if (i >= std::size_t(shape.columns))
                EXPECT_EQ(cells[i].top - cells[i - shape.columns].bottom,
                          CDialogPrintRenderer::kLabelHeight + CDialogPrintRenderer::kRowGap);
        }
    }
    // The fine sheet after (15, -15): its labels run around the choice.
    std::unique_ptr<BitmapObject> picture = MakePicture();
    CDialogPrintRenderer fine(PhotoVariants::Make(PhotoVariants::kFineStep), *picture, printer, CRect(), 15, -15);
    // Labels give the final values: the step (-21, 0) on top of (15, -15) reads -6 and -15.
    EXPECT_EQ(fine.GetLabel(0), CString(u"B=-6, C=-15"));
    EXPECT_EQ(fine.GetLabel(11), CString(u"B=15, C=-15"));
    EXPECT_EQ(fine.GetLabel(23), CString(u"B=36, C=-36"));
    EXPECT_EQ(fine.GetHeading(), CString(u"Photo Optimization Sample - Harbour view"));

    // Drawn on a page at 72 dots per inch: each cell its variant's colours.
    CDialogPrintRenderer coarse(PhotoVariants::Make(PhotoVariants::kCoarseStep), *picture, printer, CRect(), 0, 0);
    VorelGDI::CBitmapRC page(612, 792, 32);
    // A thousandth of the units gives one pixel per point, which is why cell positions are divided
    // by 1000 to find their pixels.
    page.SetViewTransform(V2DLtGeneral(1.0 / 1000, 0, 0, 1.0 / 1000, 0, 0));
    coarse.Render(page, CRect(0, 0, 612000, 792000));
    const QImage drawn = page.GetBitmap()->GetImage();
    const std::vector<CRect> cells = coarse.GetCells();
    const std::vector<CBrightnessContrastParams> variants = PhotoVariants::Make(PhotoVariants::kCoarseStep);
    // The first, the unchanged and the last variant: the grey 160 is expected as 45, 160 and 255,
    // the last one cut off from about 260.
    for (int i : {0, 11, 23}) {
        const CRect& cell = cells[std::size_t(i)];
        const QPoint left((cell.left + cell.Width() / 4) / 1000, cell.CenterPoint().y / 1000);
        const int grey = Adjusted(160, variants[std::size_t(i)].GetBrightness(), variants[std::size_t(i)].GetContrast());
        EXPECT_TRUE(NearColour(drawn.pixel(left), qRgb(grey, grey, grey), 4)) << i << " " << std::hex << drawn.pixel(left);
    }
    // The heading and each label are dark text on the white page.
    const auto inked = [&](const QRect& area) {
        // The bottom and right of a QRect are the last pixels inside, so both loops include them.
        // One pixel darker than 100 is enough.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(drawn.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(QRect(printable.left / 1000, printable.top / 1000, 300, 20)));
    const CRect& last = cells.back();
    EXPECT_TRUE(inked(QRect(last.left / 1000, last.bottom / 1000, last.Width() / 1000, 8)));
}

namespace {

// The coarse page printing to a file the test names.
class CoarsePageToFile : public PhotoWizardPage4
{
public:
    // Sets the inherited switch before anything is printed, so OnPrint takes its path from the
    // file dialog that the test answers.
    explicit CoarsePageToFile(PhotoWizard& wizard) : PhotoWizardPage4(wizard) { m_bPrintToFile = true; }
    const CString& GetTitle() const { return m_strTitle; }
};

QString PdfText(const QString& file)
{
    // Needs the pdftotext tool on the path. If it is missing or takes over 30 seconds, the text
    // comes back empty or short, and the failure shows in the caller's checks for the expected
    // phrases.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

TEST(PhotoWizard, PrintMakesOneTestSheetTitledWithThePicture)
{
    std::unique_ptr<BitmapObject> picture = MakePicture();
    DesktopPrinter printer(false);
    PhotoWizard wizard(picture.get());
    CoarsePageToFile page(wizard);
    page.InitDialog();
    TempDir folder;
    const QString file = folder.File(QStringLiteral("sheet.pdf"));
    ScriptedFileDialogs files;
    files.AnswerPath(CString(file));
    page.OnPrint();
    EXPECT_EQ(page.GetTitle(), CString(u"Harbour view"));
    ASSERT_TRUE(QFile::exists(file));
    // simplified turns line breaks and runs of blanks into single spaces, so the layout in the PDF
    // cannot split an expected phrase.
    const QString text = PdfText(file).simplified();
    for (const char* expected :
         {"Photo Optimization Sample - Harbour view", "(B = Brightness, C = Contrast)", "B=-45, C=0", "B=45, C=-45"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
}
