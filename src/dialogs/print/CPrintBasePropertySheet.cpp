/*
 * Holds the choices of the print dialog and turns them into what printing reads. The constructor
 * lists the printers, selects one and only then builds the pages, which work on the sheet by
 * reference. A change of printer, paper or orientation makes a new VCPrinter and then calls
 * OnPrintSettingsChanged, the hook for derived sheets. GetChoices gathers the state into one
 * VCPrintChoices, parsing the page list and finding the colour plates when they are needed. The
 * document's print settings are edited in place, and a copy taken when the dialog runs lets Cancel
 * restore them.
 */
#include "dialogs/print/CPrintBasePropertySheet.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>

#include "dialogs/print/DNColourCounter.h"
#include "dialogs/print/PrintLayoutPage.h"
#include "dialogs/print/PrintMarksPage.h"
#include "dialogs/print/PrintOutputPage.h"
#include "dialogs/print/PrintPrinterPage.h"
#include "dialogs/print/PrintRangePage.h"
#include "dialogs/print/PrintSeparationsPage.h"
#include "document/print/DNDocPrintInfo.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/render/CDrawModeSeparation.h"
#include "platform/mfc/CWinApp.h"
#include "ui/previews/PrintPreviewWnd.h"

namespace {

constexpr DWORD kHelpTopic = 163;
constexpr UINT kHelpContext = 1;

// The inks of the four process plates a colour word needs (cyan, magenta,
// yellow, black), by the plain under-colour removal.
std::array<bool, 4> InksOf(DWORD colour)
{
    // Red is the low byte. 0x0000FF gives r = 1 and g = b = 0, so k = 0, c = 0 and m = y = 1: the
    // magenta and yellow plates.
    const double r = (colour & 0xFF) / 255.0;
    const double g = ((colour >> 8) & 0xFF) / 255.0;
    const double b = ((colour >> 16) & 0xFF) / 255.0;
    const double k = 1.0 - std::max({r, g, b});
    // Less than half of one 8-bit step (1/255), so rounding noise in a grey does not call for a
    // colour plate, while the faintest real tint still does.
    constexpr double kNone = 1.0 / 512;
    // Pure black leaves here, because 1 - k is the divisor below and would be zero.
    if (k >= 1.0 - kNone)
        return {false, false, false, true};
    const double c = (1.0 - r - k) / (1.0 - k);
    const double m = (1.0 - g - k) / (1.0 - k);
    const double y = (1.0 - b - k) / (1.0 - k);
    return {c > kNone, m > kNone, y > kNone, k > kNone};
}

} // namespace

// Selecting the printer comes before the pages are made, since they are handed a sheet that must
// already answer for its printer and papers.
CPrintBasePropertySheet::CPrintBasePropertySheet(DNDocPrintInfo* printInfo, QWidget* parent, bool option,
                                                 bool bookMode)
    : CPropertySheet(CString(u"Print"), parent), m_pPrintInfo(printInfo),
      m_pSavedInfo(printInfo ? printInfo->Clone() : nullptr), m_bOption(option), m_bBookMode(bookMode)
{
    setObjectName(QStringLiteral("CPrintBasePropertySheet"));
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    if (m_pPrintInfo)
        m_nResolution = m_pPrintInfo->GetTransparentRes();
    m_PrinterNames = VCSystemPrinters::GetPrinterNames();
    // The desktop's current printer first, else the PDF printer.
    const std::optional<VCSystemPrinters::Printer> current = VCSystemPrinters::GetCurrentPrinter();
    // The PDF entry must stay last: IsPdfPrinter knows it by position, not by name. The search
    // below stops before it, so a desktop printer that is also called "PDF" is still treated as a
    // desktop printer.
    m_PrinterNames.emplace_back(kPdfPrinter);
    m_nPrinter = int(m_PrinterNames.size()) - 1;
    if (current)
        for (int i = 0; i + 1 < int(m_PrinterNames.size()); ++i)
            if (m_PrinterNames[size_t(i)] == current->name)
                m_nPrinter = i;
    // Sends no change notice, as the pages do not exist yet (see SettingsChanged).
    SelectPrinter(m_nPrinter);
    m_pPrinterPage = std::make_unique<PrintPrinterPage>(*this);
    m_pRangePage = std::make_unique<PrintRangePage>(*this);
    m_pLayoutPage = std::make_unique<PrintLayoutPage>(*this);
    m_pMarksPage = std::make_unique<PrintMarksPage>(*this);
    m_pSeparationsPage = std::make_unique<PrintSeparationsPage>(*this);
    m_pOutputPage = std::make_unique<PrintOutputPage>(*this);
    // The sheet's members own the pages; AddPage gets plain pointers. The order here is the order
    // of the pages.
    AddPage(m_pPrinterPage.get());
    AddPage(m_pRangePage.get());
    AddPage(m_pLayoutPage.get());
    AddPage(m_pMarksPage.get());
    AddPage(m_pSeparationsPage.get());
    AddPage(m_pOutputPage.get());
}

// The pages leave the sheet as they go (CPropertyPage forgets itself).
CPrintBasePropertySheet::~CPrintBasePropertySheet() = default;

// Withdrawing the selection also drops a range type that depended on it, which SetPrintRangeType
// would now refuse.
void CPrintBasePropertySheet::SetSelection(bool hasSelection)
{
    m_bHasSelection = hasSelection;
    if (!hasSelection && m_nRangeType == VCPrintChoices::RangeSelection)
        m_nRangeType = VCPrintChoices::RangeAll;
}

void CPrintBasePropertySheet::SetCurrentPage(int page)
{
    m_nCurrentPage = std::max(page, 0);
}

void CPrintBasePropertySheet::SetNumPages(int pages)
{
    // A page list is proposed only while there is none: 12 pages give "1-12", and a later call
    // with another count leaves that text alone.
    m_nNumPages = std::max(pages, 0);
    if (m_strPageList.IsEmpty() && m_nNumPages > 0)
        m_strPageList = CString(QStringLiteral("1-%1").arg(m_nNumPages));
}

void CPrintBasePropertySheet::SetSelectedPageRanges(std::vector<std::pair<int, int>> ranges)
{
    // Sets the range type directly, without the checks or the change notice of SetPrintRangeType.
    m_BookRanges = std::move(ranges);
    if (m_bBookMode && !m_BookRanges.empty())
        m_nRangeType = VCPrintChoices::RangeChosen;
}

void CPrintBasePropertySheet::SetDocumentName(const CString& name)
{
    m_strDocumentName = name;
    // A proposal made by an earlier call counts as a file too, so a second document name does not
    // replace it.
    if (!m_strOutputFile.IsEmpty())
        return;
    // Drops the last extension only: "Report.v2.doc" proposes "Report.v2.pdf".
    QString title = QFileInfo(name.ToQString()).completeBaseName();
    if (title.isEmpty())
        title = QStringLiteral("print");
    // Falls back to the home folder when the platform names no documents folder or the folder does
    // not exist.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    m_strOutputFile = CString(QDir(folder).filePath(title + QStringLiteral(".pdf")));
}

void CPrintBasePropertySheet::SetDPI(DNDocPrintInfo& printInfo) const
{
    // The resolution lives in the sheet until the caller asks for it here; SetResolution alone
    // does not touch the print settings.
    printInfo.SetTransparentRes(m_nResolution);
}

void CPrintBasePropertySheet::SetResolution(int dpi)
{
    // Out-of-range values are moved to the nearest limit: 50 becomes 72, 5000 becomes 2400.
    m_nResolution = std::clamp(dpi, 72, 2400);
    SettingsChanged();
}

// Corrects the answer but not m_nPrintTo, so the user's choice is back when a desktop printer is
// selected again.
int CPrintBasePropertySheet::GetPrintTo() const
{
    // Qt's PDF printer writes files only.
    if (IsPdfPrinter() && m_nPrintTo == VCPrintChoices::ToPrinter)
        return VCPrintChoices::ToFile;
    return m_nPrintTo;
}

void CPrintBasePropertySheet::SetPrintTo(int printTo)
{
    m_nPrintTo = std::clamp(printTo, int(VCPrintChoices::ToPrinter), int(VCPrintChoices::ToFilePerSeparation));
}

void CPrintBasePropertySheet::SetNumCopies(int copies)
{
    m_nCopies = std::clamp(copies, 1, DNDocPrintInfo::kMaxCopies);
}

// A type that cannot be met now is refused silently: the previous type stays and no notice goes
// out. A caller that must know reads GetPrintRangeType afterwards.
void CPrintBasePropertySheet::SetPrintRangeType(int type)
{
    if (type == VCPrintChoices::RangeSelection && !m_bHasSelection)
        return;
    if (type == VCPrintChoices::RangeChosen && m_BookRanges.empty())
        return;
    if (type == VCPrintChoices::RangeCurrent && m_nCurrentPage <= 0)
        return;
    if (!m_bOption && type != VCPrintChoices::RangeAll)
        return;
    m_nRangeType = std::clamp(type, int(VCPrintChoices::RangeAll), int(VCPrintChoices::RangeChosen));
    SettingsChanged();
}

void CPrintBasePropertySheet::SetPageList(const CString& pages)
{
    // Kept as typed and parsed in GetRange. The text matters to the print only while the range
    // type is RangePages, hence the condition on the notice.
    m_strPageList = pages;
    if (m_nRangeType == VCPrintChoices::RangePages)
        SettingsChanged();
}

// The result is empty for RangeAll and RangeSelection, so callers must look at the range type
// before taking an empty list as no pages. Order and repeats are kept: "5,2,2" gives 5, 2, 2.
std::vector<int> CPrintBasePropertySheet::GetRange() const
{
    std::vector<int> pages;
    switch (m_nRangeType) {
    case VCPrintChoices::RangeCurrent:
        if (m_nCurrentPage > 0)
            pages.push_back(m_nCurrentPage);
        break;
    case VCPrintChoices::RangeChosen:
        // Both ends are included; a range whose last page is below its first adds nothing.
        for (const auto& [first, last] : m_BookRanges)
            for (int page = first; page <= last; ++page)
                pages.push_back(page);
        break;
    case VCPrintChoices::RangePages:
        // Runs and single numbers, separated by commas or spaces; what is
        // not a page of the document is left out.
        for (const QString& part : m_strPageList.ToQString().split(QRegularExpression(QStringLiteral("[,;\\s]+")),
                                                                     Qt::SkipEmptyParts)) {
            // Spaces have already split the text, so "1 - 3" arrives as "1", "-" and "3": the lone
            // dash is dropped and pages 1 and 3 remain, not 2.
            const QStringList ends = part.split(QLatin1Char('-'));
            bool firstOk = false;
            bool lastOk = false;
            const int first = ends.value(0).toInt(&firstOk);
            const int last = ends.size() == 2 ? ends.value(1).toInt(&lastOk) : first;
            // Drops a part with a missing or non-numeric end, such as "-3" or "4-", and one with
            // more than two ends, such as "1-2-3".
            if (!firstOk || (ends.size() == 2 && !lastOk) || ends.size() > 2)
                continue;
            // A run may go down: "7-5" gives 7, 6, 5.
            const int step = last >= first ? 1 : -1;
            for (int page = first;; page += step) {
                // With 5 pages, "3-9" gives 3, 4, 5. While the page count is 0 there is no upper
                // limit.
                if (page >= 1 && (m_nNumPages <= 0 || page <= m_nNumPages))
                    pages.push_back(page);
                // Tested after the page is taken, so the last page is included in either direction
                // and a single number runs once.
                if (page == last)
                    break;
            }
        }
        break;
    default:
        break;
    }
    return pages;
}

bool CPrintBasePropertySheet::IsSeparateOn() const
{
    return m_pPrintInfo && m_pPrintInfo->GetEnableSeps();
}

bool CPrintBasePropertySheet::IsSuppressOn() const
{
    return m_pPrintInfo && m_pPrintInfo->GetSuppressImages();
}

std::vector<VCPrintChoices::Plate> CPrintBasePropertySheet::GetSepRange()
{
    std::vector<VCPrintChoices::Plate> plates;
    if (!IsSeparateOn())
        return plates;
    // Done at most once from here; later colour changes are picked up only by calling FindPlates
    // again.
    if (!m_bPlatesFound)
        FindPlates();
    for (const PlateChoice& choice : m_Plates)
        if (choice.on)
            plates.push_back(choice.plate);
    return plates;
}

// Works out the needed plates and carries over the user's on and off choices. It replaces the
// contents of m_Plates, so references to single entries got through GetPlates do not survive the
// call.
void CPrintBasePropertySheet::FindPlates()
{
    static const char16_t* const kNames[] = {u"Cyan", u"Magenta", u"Yellow", u"Black"};
    const std::vector<VCPrintChoices::Plate> spots = GetSpotColours();
    // Without a counter every plate counts as needed, which may offer too many but leaves none
    // out.
    std::array<bool, 4> needed = {true, true, true, true};
    std::vector<bool> spotNeeded(spots.size(), true);
    if (std::unique_ptr<DNColourCounter> counter = CountColours()) {
        // Pictures keep all four process plates, whatever the listed colours need.
        const bool pictures = counter->HasPictures();
        needed = {pictures, pictures, pictures, pictures};
        spotNeeded.assign(spots.size(), false);
        for (DWORD colour : counter->GetColours()) {
            // A spot colour and its tints are the spot plate's alone.
            bool spot = false;
            // Goes through all spot colours without stopping at the first match, so a colour that
            // matches two of them marks both plates.
            for (size_t i = 0; i < spots.size(); ++i)
                if (VorelGDI::CDrawModeSeparation::SpotInkOf(colour, spots[i].colour) > 0) {
                    spotNeeded[i] = true;
                    spot = true;
                }
            if (spot)
                continue;
            const std::array<bool, 4> inks = InksOf(colour);
            for (size_t i = 0; i < 4; ++i)
                needed[i] = needed[i] || inks[i];
        }
    }
    std::vector<PlateChoice> plates;
    // Matches old and new plates by kind. Spot plates share one kind, so for them the colour
    // decides as well. A plate with no match starts on, and one that drops out of the list loses
    // its choice.
    auto keep = [&](const VCPrintChoices::Plate& plate) {
        PlateChoice choice;
        choice.plate = plate;
        // A plate the user turned off stays off.
        for (const PlateChoice& old : m_Plates)
            if (old.plate.kind == plate.kind &&
                (plate.kind != VCPrintChoices::kSpotPlate || old.plate.colour == plate.colour))
                choice.on = old.on;
        plates.push_back(choice);
    };
    // The index serves as plate kind, as place in kNames and as place in the result of InksOf, so
    // the three must keep the same order.
    for (int kind = 0; kind < 4; ++kind)
        if (needed[size_t(kind)])
            keep({CString(kNames[kind]), kind, 0});
    for (size_t i = 0; i < spots.size(); ++i)
        if (spotNeeded[i])
            keep(spots[i]);
    // Replaced only now, because keep reads the old choices from m_Plates until the last plate is
    // added.
    m_Plates = std::move(plates);
    m_bPlatesFound = true;
}

// Not const, since GetSepRange may first have to find the plates.
VCPrintChoices CPrintBasePropertySheet::GetChoices()
{
    VCPrintChoices choices;
    choices.printerName = IsPdfPrinter() ? CString() : m_PrinterNames[size_t(m_nPrinter)];
    if (m_pCurrentPrinter) {
        // Asked for at 72000 to the inch and divided by 1000, which gives points with three
        // decimals from whole numbers: a width of 612000 becomes 612.0.
        const CSize paper = m_pCurrentPrinter->GetPaperSize(72000);
        choices.paperWidth = paper.cx / 1000.0;
        choices.paperHeight = paper.cy / 1000.0;
        const CRect margins = m_pCurrentPrinter->GetUnprintableMargins(72000);
        choices.margins[0] = margins.left / 1000.0;
        choices.margins[1] = margins.top / 1000.0;
        choices.margins[2] = margins.right / 1000.0;
        choices.margins[3] = margins.bottom / 1000.0;
    }
    choices.printTo = GetPrintTo();
    // Tests the corrected value from GetPrintTo, so the PDF printer gets its file name even if the
    // user's choice was the printer.
    choices.outputFile = choices.printTo == VCPrintChoices::ToPrinter ? CString() : m_strOutputFile;
    choices.copies = m_nCopies;
    choices.collate = m_bCollate;
    choices.reverse = m_bReverse;
    choices.parity = m_nParity;
    choices.rangeType = m_nRangeType;
    choices.range = GetRange();
    choices.duplexMode = GetDuplexMode();
    choices.separations = GetSepRange();
    choices.separateOn = IsSeparateOn();
    choices.suppressOn = IsSuppressOn();
    return choices;
}

bool CPrintBasePropertySheet::IsPdfPrinter() const
{
    return m_nPrinter == int(m_PrinterNames.size()) - 1;
}

void CPrintBasePropertySheet::SelectPrinter(int index)
{
    if (index < 0 || index >= int(m_PrinterNames.size()))
        return;
    // Set first, because IsPdfPrinter in the next step reads it. FindPrinter may come back empty;
    // RebuildPrinter then falls back to the PDF printer's data.
    m_nPrinter = index;
    m_Printer = IsPdfPrinter() ? std::optional<VCSystemPrinters::Printer>(VCSystemPrinters::GetPdfPrinter())
                               : VCSystemPrinters::FindPrinter(m_PrinterNames[size_t(index)]);
    if (m_Printer && IsPdfPrinter() && m_Printer->papers.empty()) {
        // Qt's PDF printer takes any paper: the common ones.
        const std::pair<const char16_t*, std::pair<double, double>> kPapers[] = {
            {u"A4", {8.2677, 11.6929}}, {u"Letter", {8.5, 11}}, {u"Legal", {8.5, 14}},
            {u"A5", {5.8268, 8.2677}},  {u"A3", {11.6929, 16.5354}}};
        for (const auto& [name, size] : kPapers) {
            VCSystemPrinters::Paper paper;
            paper.name = CString(name);
            paper.widthInches = size.first;
            paper.heightInches = size.second;
            m_Printer->papers.push_back(paper);
        }
    }
    // The old index belongs to the previous printer's list. It must be cleared before
    // RebuildPrinter, which uses it to index the new list unchecked.
    m_nPaper = -1;
    RebuildPrinter();
}

const std::vector<VCSystemPrinters::Paper>& CPrintBasePropertySheet::GetPapers() const
{
    // Lives as long as the program, so the returned reference is valid even with no printer.
    static const std::vector<VCSystemPrinters::Paper> kNone;
    return m_Printer ? m_Printer->papers : kNone;
}

void CPrintBasePropertySheet::SelectPaper(int index)
{
    // An index outside the list selects -1, the printer's own paper.
    m_nPaper = index >= 0 && index < int(GetPapers().size()) ? index : -1;
    RebuildPrinter();
}

void CPrintBasePropertySheet::SetLandscape(bool landscape)
{
    m_bLandscape = landscape;
    RebuildPrinter();
}

// Makes the VCPrinter from the printer, paper and orientation now chosen.
void CPrintBasePropertySheet::RebuildPrinter()
{
    const VCSystemPrinters::Printer printer = m_Printer.value_or(VCSystemPrinters::GetPdfPrinter());
    // Sizes are in points. With no size known the paper is Letter: 8.5 x 72 = 612 by 11 x 72 =
    // 792.
    double width = printer.paperWidth > 0 ? printer.paperWidth : 612.0;
    double height = printer.paperHeight > 0 ? printer.paperHeight : 792.0;
    if (m_nPaper >= 0 && printer.papers[size_t(m_nPaper)].widthInches > 0) {
        width = printer.papers[size_t(m_nPaper)].widthInches * 72.0;
        height = printer.papers[size_t(m_nPaper)].heightInches * 72.0;
    }
    // The paper as it stands upright; landscape turns it.
    if (width > height)
        std::swap(width, height);
    // Destroys the previous VCPrinter, so a pointer from GetCurrentPrinter must be fetched again
    // after each change of printer, paper or orientation.
    m_pCurrentPrinter = std::make_unique<VCPrinter>(IsPdfPrinter() ? CString() : printer.name, width, height,
                                                    printer.margins[0], printer.margins[1], printer.margins[2],
                                                    printer.margins[3], printer.monochrome);
    m_pCurrentPrinter->SetFilePrinter(IsPdfPrinter());
    if (m_bLandscape)
        m_pCurrentPrinter->SwitchOrientation();
    SettingsChanged();
}

// The output page is the last one the constructor makes, so its presence means that all the pages
// exist.
void CPrintBasePropertySheet::SettingsChanged()
{
    // Not before the pages exist: the sheet is still being built.
    if (m_pOutputPage)
        OnPrintSettingsChanged();
}

void CPrintBasePropertySheet::SetPreview(PrintPreviewWnd* preview)
{
    // Must be set before OnInitDialog, which places the preview in the layout and enables the
    // check box only if there is one.
    m_pPreview = preview;
}

void CPrintBasePropertySheet::ShowPreview(bool show)
{
    m_bShowPreview = show;
    // setChecked emits toggled, which calls this method again; the comparison ends the recursion
    // because the box then agrees.
    if (m_pShowPreview && m_pShowPreview->isChecked() != show)
        m_pShowPreview->setChecked(show);
    if (m_pPreview)
        m_pPreview->setVisible(show);
    if (show)
        OnPrintSettingsChanged();
}

BOOL CPrintBasePropertySheet::OnInitDialog()
{
    // The base class comes first: the row built here goes into the layout that GetSheetLayout
    // returns.
    if (!CPropertySheet::OnInitDialog())
        return FALSE;
    auto* row = new QHBoxLayout;
    if (m_pPreview) {
        m_pPreview->setMinimumSize(180, 180);
        row->addWidget(m_pPreview, 1);
    }
    auto* side = new QVBoxLayout;
    m_pShowPreview = new QCheckBox(QStringLiteral("Show &preview"), this);
    m_pShowPreview->setObjectName(QStringLiteral("showPreview"));
    // Set before the signal is connected, so the starting state does not run ShowPreview.
    m_pShowPreview->setChecked(m_bShowPreview);
    m_pShowPreview->setEnabled(m_pPreview != nullptr);
    connect(m_pShowPreview, &QCheckBox::toggled, this, [this](bool on) { ShowPreview(on); });
    side->addWidget(m_pShowPreview);
    auto* save = new QPushButton(QStringLiteral("&Save Settings"), this);
    save->setObjectName(QString::number(kIdSaveSettings));
    // Qt makes push buttons in a dialog auto-default; without this, Enter could save the settings
    // and close the sheet.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { OnSaveSettings(); });
    side->addWidget(save);
    side->addStretch(1);
    row->addLayout(side);
    // Position 0 puts the preview row above what the sheet already holds.
    if (QBoxLayout* layout = GetSheetLayout())
        layout->insertLayout(0, row);
    if (m_pPreview)
        m_pPreview->setVisible(m_bShowPreview);
    OnPrintSettingsChanged();
    return TRUE;
}

// Runs the closing step itself, then ends the dialog with a result other than IDCANCEL, so the
// edited settings are kept.
void CPrintBasePropertySheet::OnSaveSettings()
{
    OnSheetClosing(kSaveSettings);
    EndDialog(kSaveSettings);
}

INT_PTR CPrintBasePropertySheet::DoModal()
{
    // Copied afresh, since the settings may have changed after construction; Cancel then undoes
    // this run only.
    if (m_pPrintInfo)
        m_pSavedInfo = m_pPrintInfo->Clone();
    return CPropertySheet::DoModal();
}

void CPrintBasePropertySheet::PressScripted(int result)
{
    // Save Settings is this class's own button, so its result is handled here and the others go to
    // the base class.
    if (result == kSaveSettings) {
        OnSaveSettings();
        return;
    }
    CPropertySheet::PressScripted(result);
}

void CPrintBasePropertySheet::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(kHelpTopic, kHelpContext);
}

// Assigns into the existing object, so pointers to the print settings stay valid. Only those
// settings are restored; the sheet's own members, such as copies and range, keep their values.
void CPrintBasePropertySheet::OnSheetClosing(int result)
{
    // Cancel leaves the print settings as they were; OK and Save Settings
    // keep what the pages set.
    if (result == IDCANCEL && m_pPrintInfo && m_pSavedInfo)
        *m_pPrintInfo = *m_pSavedInfo;
}
