// The program's print dialog, offscreen through the dialog service: what
// each page's controls choose is what printing reads back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

#include "../../model/shapes/ShapeTestSupport.h"
#include "../../print/PrintTestSupport.h"
#include "model/Layer.h"
#include "model/shapes/PolyCurveObject.h"
#include "dialogs/print/PrintPropertySheet.h"
#include "document/DocFillTableSolid.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "print/BasePaginate.h"
#include "support/DatabaseFixtures.h"
#include "support/KeptAppSettings.h"
#include "ui/previews/PrintPreviewWnd.h"

namespace {

// One desktop printer, "Office", with Letter, A6 and A7 paper.
struct OfficePrinter
{
    // Sets a process-wide source that builds the printer anew whenever it is asked. The printer's
    // own paper is in points and the list is in inches: 612 by 792 is 8.5 by 11 times 72.
    OfficePrinter()
    {
        VCSystemPrinters::SetSource([] {
            VCSystemPrinters::Printer printer;
            printer.name = CString(u"Office");
            printer.paperWidth = 612;
            printer.paperHeight = 792;
            // The order matters, because tests choose paper by row: A6 is row 2 and A7 row 3 in
            // the dialog, so one other row stands before Letter.
            for (const auto& [name, w, h] : {std::tuple{u"Letter", 8.5, 11.0}, std::tuple{u"A6", 4.1339, 5.8268},
                                            std::tuple{u"A7", 2.9134, 4.1339}}) {
                VCSystemPrinters::Paper paper;
                paper.name = CString(name);
                paper.widthInches = w;
                paper.heightInches = h;
                printer.papers.push_back(paper);
            }
            return std::optional(printer);
        });
    }
    // Takes the source away again, so Office exists only as long as this object and does not reach
    // other tests.
    ~OfficePrinter() { VCSystemPrinters::SetSource({}); }
};

// Pages count from zero here, and the colour is 0x00BBGGRR, so 0x0000FF is red. The outline is
// removed so that the fill is the only colour the square brings to the separations.
void AddSquare(PagedDocument& paged, int page, DWORD colour)
{
    auto* square = new PolyCurveObject;
    square->SetCurve(ShapeTest::Curves({ShapeTest::Square(36000, 36000, 72000)}));
    ShapeTest::SetSolidBrush(*square, colour);
    ShapeTest::SetNoLine(*square);
    paged.doc.GetSpread(page)->GetNextLayer()->AddObject(square, true);
}

// A small dark green photo on the page.
void AddPicture(PagedDocument& paged, int page)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(u"photo.png"));
    paged.doc.GetResourceManager()->AddResource(resource.get());
    auto* picture = new BitmapObject(resource.get());
    // Placed well away from AddSquare's square, which ends at 108000 while the picture starts at
    // 300000, so neither covers the other.
    picture->FitToRect(CRect(36000, 300000, 108000, 372000), false);
    paged.doc.GetSpread(page)->GetNextLayer()->AddObject(picture, true);
}

// Makes the page current, then looks the control up by object name and type. findChild gives null
// if either does not match, and the callers use the result at once, so the names must be exactly
// those the sheet gives its controls.
template <typename Widget> Widget* Find(PrintPropertySheet& sheet, int page, const char* name)
{
    sheet.SetActivePage(page);
    return sheet.findChild<Widget*>(QLatin1String(name));
}

// These are positions in the sheet, passed straight to SetActivePage, so they must follow the
// order of its pages.
enum Page { kPrinter = 0, kRange = 1, kLayout = 2, kMarks = 3, kSeparations = 4, kOutput = 5 };

} // namespace

// Each case has two halves: choose works the controls while the dialog is open, and read looks at
// the results after OK. Read is given both the choices and the document's print info, because some
// pages store into one and some into the other.
TEST(PrintPropertySheet, EachPagesChoiceIsWhatPrintingReads)
{
    OfficePrinter office;
    KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
    struct Case
    {
        const char* name;
        std::function<void(PrintPropertySheet&)> choose;
        std::function<bool(PrintPropertySheet&, const VCPrintChoices&, const DNDocPrintInfo&)> read;
    };
    const Case cases[] = {
        {"copies",
         [](PrintPropertySheet& s) { Find<QSpinBox>(s, kRange, "copies")->setValue(3); },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) { return c.copies == 3; }},
        {"collate off, reverse on",
         [](PrintPropertySheet& s) {
             Find<QCheckBox>(s, kRange, "collate")->setChecked(false);
             Find<QCheckBox>(s, kRange, "reverse")->setChecked(true);
         },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) { return !c.collate && c.reverse; }},
        {"even sheets",
         [](PrintPropertySheet& s) { Find<QComboBox>(s, kRange, "parity")->setCurrentIndex(2); },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             return c.parity == VCPrintChoices::EvenSheets;
         }},
        {"a page list, backwards and past the end",
         [](PrintPropertySheet& s) { Find<QLineEdit>(s, kRange, "pages")->setText(QStringLiteral("3-2, 5, 1")); },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             // The order typed is kept: 3-2 gives 3 and 2, 5 is dropped because the sheet was told
             // there are 3 pages, and 1 follows.
             return c.rangeType == VCPrintChoices::RangePages && c.range == std::vector<int>{3, 2, 1};
         }},
        {"the current page",
         [](PrintPropertySheet& s) { Find<QAbstractButton>(s, kRange, "rangeCurrent")->click(); },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             // Page 2 comes from SetCurrentPage(2) below; page numbers in the range count from
             // one.
             return c.rangeType == VCPrintChoices::RangeCurrent && c.range == std::vector<int>{2};
         }},
        {"a file per sheet, named",
         [](PrintPropertySheet& s) {
             Find<QComboBox>(s, kPrinter, "printTo")->setCurrentIndex(2);
             Find<QLineEdit>(s, kPrinter, "outputFile")->setText(QStringLiteral("/tmp/out.pdf"));
         },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             return c.printTo == VCPrintChoices::ToFilePerSheet && c.outputFile == CString(u"/tmp/out.pdf") &&
                    c.printerName == CString(u"Office");
         }},
        {"the PDF printer prints to a file",
         [](PrintPropertySheet& s) { Find<QComboBox>(s, kPrinter, "printer")->setCurrentIndex(1); },
         [](PrintPropertySheet& s, const VCPrintChoices& c, const DNDocPrintInfo&) {
             // The PDF printer is the one with an empty name. Choosing it switches to printing to
             // a file, though the test never touches that control.
             return c.printerName.IsEmpty() && c.printTo == VCPrintChoices::ToFile &&
                    s.GetCurrentPrinter()->IsFilePrinter();
         }},
        {"A6 paper, landscape",
         [](PrintPropertySheet& s) {
             // The paper stays as chosen: no turning to fit the page.
             s.GetPrintInfo()->SetAskedBestFit(true);
             s.GetPrintInfo()->SetBestFit(false);
             Find<QComboBox>(s, kPrinter, "paper")->setCurrentIndex(2);
             Find<QCheckBox>(s, kPrinter, "landscape")->setChecked(true);
         },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             // A6 is 4.1339 by 5.8268 inches. Landscape swaps the sides, so the width is about
             // 419.5 points and the height about 297.6, with half a point allowed for rounding.
             return std::abs(c.paperWidth - 5.8268 * 72) < 0.5 && std::abs(c.paperHeight - 4.1339 * 72) < 0.5;
         }},
        {"two sides on the long edge",
         [](PrintPropertySheet& s) { Find<QComboBox>(s, kPrinter, "duplex")->setCurrentIndex(2); },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             return c.duplexMode == VCPrintChoices::DuplexLongEdge;
         }},
        {"manual duplex on the Duplex page",
         [](PrintPropertySheet& s) {
             s.SetActivePage(6);
             // Controls on this page are named by their numeric id, written out as text.
             s.findChild<QCheckBox*>(QString::number(CPrintDlgDuplex::IDC_MANUAL_DUPLEX))->setChecked(true);
         },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             return c.duplexMode == VCPrintChoices::DuplexManual;
         }},
        {"two pages across and down",
         [](PrintPropertySheet& s) {
             // The enum value serves as the row number, so the rows of this list must stay in the
             // enum's order. The crop list below relies on the same.
             Find<QComboBox>(s, kLayout, "mode")->setCurrentIndex(DNDocPrintInfo::ModeMultiple);
             Find<QSpinBox>(s, kLayout, "across")->setValue(3);
         },
         [](PrintPropertySheet&, const VCPrintChoices&, const DNDocPrintInfo& i) {
             return i.GetPrintOverMode() == DNDocPrintInfo::ModeMultiple && i.Get_nUp_NumX() == 3;
         }},
        {"crop marks and bleed",
         [](PrintPropertySheet& s) {
             Find<QComboBox>(s, kMarks, "crop")->setCurrentIndex(DNDocPrintInfo::CropAll);
             Find<QCheckBox>(s, kMarks, "bleedOn")->setChecked(true);
         },
         [](PrintPropertySheet&, const VCPrintChoices&, const DNDocPrintInfo& i) {
             return i.GetCrop() == DNDocPrintInfo::CropAll && i.GetBleedOn();
         }},
        {"separations of a red page: magenta and yellow only",
         [](PrintPropertySheet& s) { Find<QCheckBox>(s, kSeparations, "separate")->setChecked(true); },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo&) {
             std::vector<CString> names;
             for (const auto& plate : c.separations)
                 names.push_back(plate.name);
             // Pure red has no cyan and no black in it, so those plates are left out. The
             // comparison also fixes the order of the plates.
             return c.separateOn && names == std::vector<CString>{CString(u"Magenta"), CString(u"Yellow")};
         }},
        {"pictures left out, each sheet one picture at 600 dpi",
         [](PrintPropertySheet& s) {
             Find<QCheckBox>(s, kOutput, "suppressImages")->setChecked(true);
             Find<QCheckBox>(s, kOutput, "allAsBitmap")->setChecked(true);
             Find<QSpinBox>(s, kOutput, "resolution")->setValue(600);
         },
         [](PrintPropertySheet&, const VCPrintChoices& c, const DNDocPrintInfo& i) {
             return c.suppressOn && i.GetAllAsBitmap() && i.GetTransparentRes() == 600;
         }},
    };
    for (const Case& c : cases) {
        // Every case gets its own document and sheet, so no choice carries over to the next. The
        // page is the size of Letter, so it fits the printer's default paper.
        PagedDocument paged(3, 612 * kPt, 792 * kPt);
        // A red square on the first page.
        AddSquare(paged, 0, 0x0000FF);
        PrintPropertySheet sheet(&paged.doc, true, false);
        // Both calls come before the dialog runs, since the page list is cut to this count and the
        // current page case reads the number set here.
        sheet.SetNumPages(3);
        sheet.SetCurrentPage(2);
        ScriptedMessageBoxes messages;
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget&) { c.choose(sheet); });
        ASSERT_EQ(sheet.DoModal(), IDOK) << c.name;
        EXPECT_TRUE(c.read(sheet, sheet.GetChoices(), *paged.doc.GetPrintInfo())) << c.name;
    }
}

// The squares carry plain colours, not the ink itself, so a spot plate comes from matching a
// sheet's colour, or a lighter tint of it, with an ink in the document's palette.
TEST(PrintPropertySheet, EachSpotColourTheSheetsUseIsAPlateOfItsOwnAndLeavesTheProcessPlates)
{
    OfficePrinter office;
    KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
    // A blue ink whose screen colour would need cyan and magenta.
    constexpr DWORD kBlueInk = 0xFF8000;
    const VorelGDI::CPantoneColour blue(300, 1, 2, kBlueInk, CString(u"PANTONE 300 C"));
    // In the palette but on no square, so it must not get a plate.
    const VorelGDI::CPantoneColour unused(185, 1, 2, 0x3010E0, CString(u"PANTONE 185 C"));
    struct Case
    {
        const char* name;
        std::vector<DWORD> squares;
        // The expected plates in order. The number is the ink's colour for a spot plate and 0 for
        // a process plate.
        std::vector<std::pair<CString, DWORD>> plates;
        bool picture = false;
    };
    const CString magenta(u"Magenta"), yellow(u"Yellow"), cyan(u"Cyan"), black(u"Black"), spot(u"PANTONE 300 C");
    // A positive tint is the ink printed lighter, so it stays on the ink's plate, which keeps the
    // full ink colour. A darkened ink cannot be had from less of it, so it is split into cyan,
    // magenta and black. In the photo row the square is pure ink, so all four process plates come
    // from the picture.
    const Case cases[] = {
        {"red and the ink", {0x0000FF, kBlueInk}, {{magenta, 0}, {yellow, 0}, {spot, kBlueInk}}},
        {"a tint of the ink alone", {VorelGDI::CColour::GetTintedRGB(kBlueInk, 40)}, {{spot, kBlueInk}}},
        {"the ink's colour darkened is process colour",
         {VorelGDI::CColour::GetTintedRGB(kBlueInk, -40)},
         {{cyan, 0}, {magenta, 0}, {black, 0}}},
        {"a photo needs every process plate", {kBlueInk}, {{cyan, 0}, {magenta, 0}, {yellow, 0}, {black, 0}, {spot, kBlueInk}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagedDocument paged(1, 612 * kPt, 792 * kPt);
        for (DWORD colour : c.squares)
            AddSquare(paged, 0, colour);
        if (c.picture)
            AddPicture(paged, 0);
        DocFillTableSolid& palette = *paged.doc.GetColourTable();
        // Both inks go in before the sheet is made, so they are there when the plates are worked
        // out.
        palette.AddColour(VorelGDI::CFillSolid(blue), false);
        palette.AddColour(VorelGDI::CFillSolid(unused), false);
        PrintPropertySheet sheet(&paged.doc, true, false);
        ScriptedMessageBoxes messages;
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget&) { Find<QCheckBox>(sheet, kSeparations, "separate")->setChecked(true); });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        std::vector<std::pair<CString, DWORD>> plates;
        for (const VCPrintChoices::Plate& plate : sheet.GetChoices().separations) {
            // Checks both directions: a spot plate must have a colour, and a process plate must
            // have none.
            EXPECT_EQ(plate.kind == VCPrintChoices::kSpotPlate, plate.colour != 0) << plate.name.ToQString().toStdString();
            plates.emplace_back(plate.name, plate.colour);
        }
        EXPECT_EQ(plates, c.plates);
    }
}

TEST(PrintPropertySheet, APreviewTurnedOffStaysOffTheNextTime)
{
    OfficePrinter office;
    KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
    PagedDocument paged(1, 612 * kPt, 792 * kPt);
    {
        // The inner block destroys the first sheet before the second is made, so only the stored
        // setting can carry the choice over.
        PrintPropertySheet sheet(&paged.doc, true, false);
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget&) {
            ASSERT_TRUE(sheet.IsPreviewShown()) << "shown at first";
            sheet.findChild<QCheckBox*>(QStringLiteral("showPreview"))->setChecked(false);
        });
        // The dialog is cancelled and the choice is still remembered: showing the preview is not
        // among the settings Cancel undoes.
        sheet.DoModal();
    }
    PrintPropertySheet again(&paged.doc, true, false);
    ScriptedDialogs script;
    script.AnswerCancel();
    again.DoModal();
    EXPECT_FALSE(again.IsPreviewShown());
    // Turned off means hidden: the preview window is still created.
    ASSERT_NE(again.GetPreview(), nullptr);
    EXPECT_TRUE(again.GetPreview()->isHidden());
}

TEST(PrintPropertySheet, ASmallerPaperWarnsOnceAndCancelPutsTheSettingsBack)
{
    OfficePrinter office;
    KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
    PagedDocument paged(1, 612 * kPt, 792 * kPt);
    // At full scale and without filling the page, a Letter page keeps its 612 by 792 points, so A6
    // is too small for it.
    paged.doc.GetPrintInfo()->SetScale(1.0);
    paged.doc.GetPrintInfo()->SetFillPage(false);
    // Read before the sheet exists, to compare with after Cancel.
    const int crop = paged.doc.GetPrintInfo()->GetCrop();
    PrintPropertySheet sheet(&paged.doc, true, false);
    ScriptedMessageBoxes messages;
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget&) {
        EXPECT_TRUE(messages.GetShownIds().empty()) << "Letter fits";
        QComboBox* paper = Find<QComboBox>(sheet, kPrinter, "paper");
        paper->setCurrentIndex(2);
        EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{PrintPropertySheet::kIdsDoesNotFit}) << "A6";
        paper->setCurrentIndex(3);
        EXPECT_EQ(messages.GetShownIds().size(), 1u) << "A7 does not warn again";
        // Only the message is held back after the first time; the check itself still says the page
        // does not fit.
        EXPECT_FALSE(sheet.CheckFits(nullptr));
        // Changes a document setting, so that Cancel has something to put back.
        Find<QComboBox>(sheet, kMarks, "crop")->setCurrentIndex(DNDocPrintInfo::CropEdge);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(paged.doc.GetPrintInfo()->GetCrop(), crop) << "cancelled";
}

TEST(PrintPropertySheet, SaveSettingsEndsWithTheResolutionAndNoPrint)
{
    OfficePrinter office;
    KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
    PagedDocument paged(1, 612 * kPt, 792 * kPt);
    PrintPropertySheet sheet(&paged.doc, true, false);
    ScriptedDialogs script;
    script.Answer(PrintPropertySheet::kSaveSettings,
                  [&](QWidget&) { Find<QSpinBox>(sheet, kOutput, "resolution")->setValue(450); });
    // The dialog ends with its own code and not IDOK, so a caller can tell saving from printing.
    EXPECT_EQ(sheet.DoModal(), PrintPropertySheet::kSaveSettings);
    DNDocPrintInfo other;
    // The target is a fresh print info that the dialog never saw, so 450 can only have come from
    // the sheet.
    sheet.SetDPI(other);
    EXPECT_EQ(other.GetTransparentRes(), 450);
}

TEST(PrintPropertySheet, ABooksChosenChaptersAreTheRange)
{
    OfficePrinter office;
    KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
    PagedDocument paged(3, 612 * kPt, 792 * kPt);
    PrintPropertySheet sheet(&paged.doc, true, true);
    // Each pair is a first and last page, both included: 1 to 3 and 6 to 7 give 1, 2, 3, 6, 7. The
    // page count set afterwards does not replace this range.
    sheet.SetSelectedPageRanges({{1, 3}, {6, 7}});
    sheet.SetNumPages(8);
    EXPECT_EQ(sheet.GetPrintRangeType(), VCPrintChoices::RangeChosen);
    EXPECT_EQ(sheet.GetRange(), (std::vector<int>{1, 2, 3, 6, 7}));
    PrintPropertySheet plain(&paged.doc, true, false);
    plain.SetSelection(false);
    // With no selection in the document, asking for it falls back to all pages, so the range type
    // read back can differ from the one set.
    plain.SetPrintRangeType(VCPrintChoices::RangeSelection);
    EXPECT_EQ(plain.GetPrintRangeType(), VCPrintChoices::RangeAll) << "no selection to print";
}

TEST(PrintPropertySheet, AClosedMergeSourceIsCountedAndLeftClosed)
{
    OfficePrinter office;
    KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
    // Declared before the document, so the folder is removed only after the merge source that uses
    // its file is gone.
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("members.vdb"));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersVdb(data, 7));
    PagedDocument paged(1, 612 * kPt, 792 * kPt);
    auto source = std::make_unique<CVDB_MM_Provider>(CString(data));
    // The document takes over the provider in the move below. This plain pointer is kept to look
    // at it afterwards, and is good only while the document lives.
    CVDB_MM_Provider* closed = source.get();
    paged.doc.SetMergeSource(std::move(source));
    // The count must start from a closed source, or the check that it is left closed would prove
    // nothing.
    ASSERT_FALSE(closed->IsOpen());
    PrintPropertySheet sheet(&paged.doc, true, false);
    EXPECT_EQ(sheet.GetMergeRecordCount(), 7);
    EXPECT_FALSE(closed->IsOpen()) << "the question leaves the source as it was";
    PagedDocument without(1, 612 * kPt, 792 * kPt);
    PrintPropertySheet none(&without.doc, true, false);
    // A document with no merge source has no records to count, so the answer is 0.
    EXPECT_EQ(none.GetMergeRecordCount(), 0);
}
