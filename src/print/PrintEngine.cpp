/*
 * Carries out a print job from the user's choices to the device. Print paginates the document,
 * plans the copies and builds a list of sheet indexes, with special entries for a blank page and
 * for turning the stack; it then sends the entries to the device one by one, a sheet once for each
 * colour plate. m_bNewJobDue asks for a new job before the next page, and m_bJobOpen tells whether
 * there is one to end or abort. The pointers to the choices, device and duplex record are
 * borrowed, set and cleared by Print.
 */
#include "print/PrintEngine.h"

#include <algorithm>

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/visitors/EffectPrintResolution.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/printing/VCPrintDevice.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/render/CDrawModeSeparation.h"
#include "platform/gdi/render/CPrinterRC.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "print/BasePaginate.h"
#include "print/CManualDuplexPrinterSettings.h"
#include "print/CManualDuplexPrinterStore.h"
#include "print/IManualDuplexUI.h"
#include "print/CPrintRenderer.h"
#include "print/IPrintProgress.h"
#include "print/PaginateFull.h"
#include "print/PaginateMultiple.h"
#include "print/PaginateTiled.h"

namespace {

// The print-to-file dialog's texts: default extension, default name,
// filters and caption.
constexpr UINT kIdsFileExtension = 61509;
constexpr UINT kIdsFileName = 61510;
constexpr UINT kIdsFileFilter = 61511;
constexpr UINT kIdsFileCaption = 61512;
// The render-context flags: separations on, pictures left out.
constexpr DWORD kSeparateFlag = 2;
constexpr DWORD kSuppressImagesFlag = 4;
// Longest part of a file title a document's name may give.
constexpr int kLongestNamePart = 100;

} // namespace

PrintEngine::PrintEngine() = default;

// Swaps the title and keeps the folder and the last suffix: /out/report.ps with the title "report
// 3" becomes /out/report 3.ps. A name without a slash has no folder part, and one without a suffix
// gets none.
CString PrintEngine::WithFileTitle(const CString& name, const CString& title)
{
    const QString path = name.ToQString();
    const QFileInfo info(path);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash >= 0 ? path.left(slash + 1) : QString();
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return CString(folder + title.ToQString() + suffix);
}

// Drops just the last suffix, so a.b.ps gives a.b; WithFileTitle puts that suffix back.
CString PrintEngine::FileTitleOf(const CString& name)
{
    return CString(QFileInfo(name.ToQString()).completeBaseName());
}
PrintEngine::~PrintEngine() = default;

// Null means that nothing can be paginated: the print info or printer is missing, or the override
// mode is on with an override that has no case here. Print takes that as an empty job and returns
// Done. A mode without a case of its own gets PaginateFull.
std::unique_ptr<BasePaginate> PrintEngine::CreatePaginator(DornelDoc* document, DNDocPrintInfo* printInfo,
                                                           VCBasePrinter* printer)
{
    if (!printInfo || !printer)
        return nullptr;
    switch (printInfo->GetPrintOverMode()) {
    case DNDocPrintInfo::ModeTiled:
        return std::make_unique<PaginateTiled>(document, printInfo, printer);
    case DNDocPrintInfo::ModeOverride:
        switch (printInfo->GetPrintOverride()) {
        case DNDocPrintInfo::OverrideTiled:
            return std::make_unique<PaginateTiled>(document, printInfo, printer);
        case DNDocPrintInfo::OverrideFit:
        case DNDocPrintInfo::OverrideThumbnails:
        case DNDocPrintInfo::OverrideGrid:
            return std::make_unique<PaginateMultiple>(document, printInfo, printer);
        default:
            return nullptr;
        }
    case DNDocPrintInfo::ModeLabels:
    case DNDocPrintInfo::ModeMultiple:
        return std::make_unique<PaginateMultiple>(document, printInfo, printer);
    default:
        return std::make_unique<PaginateFull>(document, printInfo, printer);
    }
}

// A page counts when the bounding box of a selected object overlaps it, so an object across the
// fold of a spread gives both pages. The search of a page stops at the first hit, which keeps it
// from being listed once per object. Validation works on a copy, so the caller's selection stays
// as it is, and the walk ends at the first master spread.
std::vector<int> PrintEngine::CollectSelectedPages(const Selection& selection) const
{
    std::vector<int> indices;
    Selection valid(selection);
    valid.Validate();
    DornelDoc* document = const_cast<PrintEngine*>(this)->GetPrintDocument();
    DocModel* model = document ? document->GetDocModel() : nullptr;
    if (!model)
        return indices;
    for (Spread* spread = valid.GetFirstSpread(); spread && !spread->IsMasterSpread();
         spread = valid.GetNextSpread(spread)) {
        const int first = model->GetFirstPageIndex(spread);
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            const CRect page = spread->GetPageRectChecked(i);
            for (DrawObject* object = valid.GetFirstObjectOnSpread(spread); object;
                 object = valid.GetNextObjectOnSpread(object)) {
                const VCRect box = object->GetBBox(true);
                CRect overlap;
                if (overlap.IntersectRect(page, CRect(box.left, box.top, box.right, box.bottom))) {
                    indices.push_back(first + i);
                    break;
                }
            }
        }
    }
    return indices;
}

void PrintEngine::Paginate(const VCPrintChoices& choices, VCBasePrinter* printer)
{
    // Dropped first, so that an early return does not leave the sheets of an earlier job behind.
    m_pPaginator.reset();
    DornelDoc* document = GetPrintDocument();
    DNDocPrintInfo* printInfo = document ? document->GetPrintInfo() : nullptr;
    m_pPaginator = CreatePaginator(document, printInfo, printer);
    if (!m_pPaginator)
        return;
    const Selection* selection = GetPrintSelection();
    if (choices.rangeType == VCPrintChoices::RangeAll) {
        m_pPaginator->PaginateAll(true);
    } else if (choices.rangeType == VCPrintChoices::RangeSelection && selection && !selection->IsEmpty()) {
        m_pPaginator->PaginatePages(CollectSelectedPages(*selection), false, true);
    } else {
        std::vector<int> indices;
        const int pages = document->GetPageCount();
        for (int number : choices.range) {
            // The range holds page numbers, the paginator wants indexes from 0: with an offset of
            // 4, page 5 is index 0. Numbers outside the document are dropped. A selection range
            // with nothing selected ends up in this branch too.
            const int index = number - (GetPageNumberOffset() + 1);
            if (index >= 0 && index < pages)
                indices.push_back(index);
        }
        m_pPaginator->PaginatePages(indices, false, true);
    }
    // The job's identity for the job information mark.
    CString title;
    CString creator;
    if (const VCFFSummaryInfo* summary = document->GetDocumentSummaryInfo()) {
        title = summary->GetTitle();
        creator = summary->GetApplicationName();
    }
    if (title.IsEmpty())
        title = document->GetTitle();
    printInfo->InitForPrint(title, creator);
}

void PrintEngine::DrawSheet(VorelGDI::CRenderContextStack& rc, int sheet,
                            const PrintPlacementList& placements, const Selection* selection)
{
    DornelDoc* document = GetPrintDocument();
    if (!m_pPaginator || !document)
        return;
    // Our marks painter has one way of drawing, so the sheet's marks are
    // drawn once.
    if (const DNDocPrintInfo* printInfo = document->GetPrintInfo())
        DrawAllPageMarks(*printInfo, rc, *m_pPaginator, sheet, 0);
    CPrintRenderer renderer(placements, document, selection);
    const CSize paper = m_pPaginator->GetPaperSize();
    renderer.Render(rc, CRect(0, 0, paper.cx, paper.cy));
}

// The name comes in as the suggestion and changes only when the user confirms; when the answer is
// false it is untouched.
bool PrintEngine::ChooseOutputFile(CString& name, bool postscript, bool metafile)
{
    VCFileDialog dialog(false, LoadResString(kIdsFileExtension),
                        name.IsEmpty() ? LoadResString(kIdsFileName) : name,
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dialog.SetTitle(LoadResString(kIdsFileCaption));
    if (postscript) {
        dialog.AddFilter(CString(u"Postscript"), CString(u"*.ps"));
        dialog.AddFilter(CString(u"Encapsulated PostScript"), CString(u"*.eps"));
        dialog.SetSelectedFilter(0);
    } else if (metafile) {
        dialog.AddFilter(CString(u"Windows Enhanced Metafile"), CString(u"*.emf"));
        dialog.SetSelectedFilter(0);
    }
    // The pairs of the filter text: "description (*.ext)|*.ext|...".
    const QString filter = LoadResString(kIdsFileFilter).ToQString();
    qsizetype at = 0;
    while (true) {
        // A text such as Text (*.txt)|*.txt|Data (*.dat)|*.dat is taken pair by pair: the first
        // pass adds Text with *.txt, and the search goes on behind the bar that follows. The last
        // pair may lack a closing bar; the rest of the text is then its extension and the loop
        // ends.
        const qsizetype open = filter.indexOf(QStringLiteral(" (*."), at);
        if (open < 0)
            break;
        const QString description = filter.mid(at, open - at);
        const qsizetype pattern = filter.indexOf(QStringLiteral("|*."), open);
        if (pattern < 0)
            break;
        const qsizetype end = filter.indexOf(u'|', pattern + 3);
        const QString extension = filter.mid(pattern + 3, end < 0 ? -1 : end - pattern - 3);
        dialog.AddFilter(CString(description), CString(QStringLiteral("*.") + extension));
        if (end < 0)
            break;
        at = end + 1;
    }
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.GetPathName();
    return true;
}

// A file given with the choices wins over the dialog. That needs m_pChoices, which Print sets
// before it asks for a name; while it is null the dialog comes up.
bool PrintEngine::AskPrintFileName(CString& name, bool postscript, bool metafile)
{
    if (m_pChoices && !m_pChoices->outputFile.IsEmpty()) {
        name = m_pChoices->outputFile;
        return true;
    }
    return ChooseOutputFile(name, postscript, metafile);
}

CString PrintEngine::SanitizeFileName(const CString& text)
{
    QString clean = text.ToQString();
    // A comma directly between two words becomes a space, so that they do not run together; commas
    // before a space and square brackets simply go. The text "a,b, c[1]" becomes "a b c1".
    for (qsizetype i = 0; i + 1 < clean.size(); ++i)
        if (clean[i] == u',' && clean[i + 1] != u' ')
            clean[i] = u' ';
    clean.remove(u'[');
    clean.remove(u']');
    clean.remove(u',');
    return CString(clean);
}

// Makes a single path component out of free text: Gold/Red becomes Gold_Red. An empty text, one
// dot or two dots become an underscore, because they would name no file or a folder.
CString PrintEngine::FileNamePart(const CString& text)
{
    QString part = text.ToQString().left(kLongestNamePart);
    for (QChar& c : part)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    if (part.isEmpty() || part == u"." || part == u"..")
        part = QStringLiteral("_");
    return CString(part);
}

// Builds the name of a job by its destination: none for the printer, one name for a whole file,
// and for a file per sheet a title made from the chosen title and the sheet's lowest page number,
// to which a file per separation adds the plate's name. The name comes in as the chosen one and
// goes out as the final one. With setOutput false, job.outputFile is left alone.
void PrintEngine::PrepareOutputName(int printTo, PrintJobInfo& job, int sheet, const CString& separation,
                                    CString& name, bool setOutput)
{
    if (printTo == VCPrintChoices::ToPrinter) {
        if (setOutput)
            job.outputFile.Empty();
        return;
    }
    if (printTo == VCPrintChoices::ToFile) {
        name = MakePrintFileName(name);
    } else {
        int first = 0, last = 0;
        if (m_pPaginator)
            m_pPaginator->GetSheetPageRange(sheet, first, last);
        // Only the title is cleaned: the folder stays as the user chose it.
        CString title =
            SanitizeFileName(FormatResource(kIdsSheetFileName, FileTitleOf(name), std::min(first, last)));
        // The separation's name is the document's: it stays one part of
        // the title, so the file stays beside the chosen one.
        if (printTo == VCPrintChoices::ToFilePerSeparation)
            title = SanitizeFileName(FormatResource(kIdsSeparationFileName, title, FileNamePart(separation)));
        name = WithFileTitle(name, title);
    }
    job.outputName = name;
    job.destination = name;
    if (setOutput)
        job.outputFile = name;
}

// For parity the sheets are counted from one, so the odd sheets have the indexes 0, 2, 4. Each
// loop adds a complete run, which makes the copies collated. In reverse, the start is the last
// index of the right parity: of five sheets, the even ones in reverse give 3, 1. A single sheet
// with even parity gives an empty order.
std::vector<int> PrintEngine::BuildSheetOrder(int sheets, int loops, int parity, bool reverse)
{
    std::vector<int> order;
    if (sheets <= 0)
        return order;
    int start = 0;
    int step = 1;
    if (!reverse) {
        start = parity == VCPrintChoices::EvenSheets ? 1 : 0;
        step = parity == VCPrintChoices::AllSheets ? 1 : 2;
    } else {
        step = parity == VCPrintChoices::AllSheets ? -1 : -2;
        const int last = sheets - 1;
        if (parity == VCPrintChoices::AllSheets)
            start = last;
        else if (parity == VCPrintChoices::OddSheets)
            start = last % 2 == 0 ? last : last - 1;
        else
            start = last % 2 == 1 ? last : last - 1;
    }
    for (int loop = 0; loop < loops; ++loop)
        for (int i = start; i >= 0 && i < sheets; i += step)
            order.push_back(i);
    return order;
}

// Lists the fronts, which are the even indexes, then the turn-over entry, then the backs, which
// are the odd ones. Five sheets with face 1 and order 0 give 0, 2, 4, turn, 1, 3, blank; with face
// 0 and order 0 they give 4, 2, 0, turn, blank, 3, 1. Both times the blank stands where sheet 4
// stands among the fronts.
std::vector<int> PrintEngine::BuildManualDuplexOrder(int sheets, int loops, bool collate,
                                                     const VCPrintChoices::ManualDuplex& duplex)
{
    std::vector<int> order;
    if (sheets <= 0)
        return order;
    const int lastEven = (sheets - 1) % 2 == 0 ? sheets - 1 : sheets - 2;
    const int lastOdd = (sheets - 1) % 2 == 1 ? sheets - 1 : sheets - 2;
    std::vector<int> fronts;
    if (duplex.face == 1)
        for (int i = 0; i < sheets; i += 2)
            fronts.push_back(i);
    else
        for (int i = lastEven; i >= 0; i -= 2)
            fronts.push_back(i);
    std::vector<int> backs;
    // The backs run down for face 0 unless order is 1, and for face 1 only if order is 1.
    const bool backsDown = (duplex.face == 0) != (duplex.order == 1);
    if (backsDown)
        for (int i = lastOdd; i >= 1; i -= 2)
            backs.push_back(i);
    else
        for (int i = 1; i < sheets; i += 2)
            backs.push_back(i);
    // The last front of an odd count has no back: a blank stands for it,
    // first when the backs run down, last otherwise.
    if (sheets % 2 == 1) {
        if (backsDown)
            backs.insert(backs.begin(), kBlankPage);
        else
            backs.push_back(kBlankPage);
    }
    // With fronts 0 and 2 and two loops, collating gives 0, 2, 0, 2, and otherwise the run is 0,
    // 0, 2, 2. Fronts and backs go through the same repetition, so that the two passes keep
    // matching.
    auto append = [&](const std::vector<int>& run) {
        if (collate) {
            for (int loop = 0; loop < loops; ++loop)
                order.insert(order.end(), run.begin(), run.end());
        } else {
            for (int entry : run)
                order.insert(order.end(), size_t(std::max(loops, 1)), entry);
        }
    };
    append(fronts);
    order.push_back(kTurnOver);
    append(backs);
    return order;
}

// Shares the copies out between the program, which sends the sheets again, and the driver. Five
// copies on a driver that can make three are all sent by the program, not split. A driver that
// collates takes both the copies and the collate setting; one that does not gets the copies only
// when no collating is asked for or there is a single sheet. Files per sheet or per separation are
// written once, whatever the number of copies.
PrintEngine::CopyPlan PrintEngine::PlanCopies(int printTo, int copies, bool collate, int driverMaxCopies,
                                              bool driverCollates, int sheets)
{
    CopyPlan plan;
    if (printTo == VCPrintChoices::ToFilePerSheet || printTo == VCPrintChoices::ToFilePerSeparation ||
        copies <= 1)
        return plan;
    if (driverMaxCopies < copies) {
        plan.loops = copies;
    } else if (driverCollates) {
        plan.driverCollate = collate;
        plan.driverCopies = copies;
    } else if (collate && sheets > 1) {
        plan.loops = copies;
        plan.programCollates = true;
    } else {
        plan.driverCopies = copies;
    }
    return plan;
}

// A setting of 0 counts as 72 and one of 1200 as 600, which bounds the size of the sheet pictures.
int PrintEngine::GetSheetResolution(const DNDocPrintInfo& printInfo)
{
    return std::clamp(printInfo.GetTransparentRes(), 72, 600);
}

// Supplies no device by itself; Print returns Failed when it receives none.
std::unique_ptr<VCPrintDevice> PrintEngine::CreatePrintDevice(const VCPrintChoices&)
{
    return nullptr;
}

bool PrintEngine::ConfirmSecondSide(const QImage& firstSheet, const CManualDuplexPrinterSettings& record)
{
    IManualDuplexUI* ui = IManualDuplexUI::Get();
    return ui && ui->ConfirmSecondSide(firstSheet, record);
}

// Done does not mean that there is a record: when the user settles for one side, record stays null
// and Print goes on single-sided. Without a user interface, one side is assumed unless manual
// duplex was chosen; in that case a missing record ends in DuplexDeclined. Print keeps the pointer
// for the whole job.
int PrintEngine::FindManualDuplexRecord(const VCPrintChoices& choices, const CString& printerName,
                                        const CManualDuplexPrinterSettings*& record)
{
    record = nullptr;
    IManualDuplexUI* ui = IManualDuplexUI::Get();
    // Two sides asked of a printer that prints one: the user may settle
    // for one side.
    if (choices.duplexMode != VCPrintChoices::DuplexManual) {
        switch (ui ? ui->AskManualDuplex() : IManualDuplexUI::OneSide) {
        case IManualDuplexUI::OneSide:
            return Done;
        case IManualDuplexUI::SidesCancelled:
            return Cancelled;
        case IManualDuplexUI::ManualDuplex:
            break;
        }
    }
    CManualDuplexPrinterStore& store = GetManualDuplexStore();
    record = store.Find(printerName, false);
    if (record)
        return Done;
    if (!ui || !ui->AskSetUpPrinter() || !ui->RunSetupWizard(printerName))
        return DuplexDeclined;
    // Looked up again, since a finished wizard is no proof that the store now holds a record for
    // this printer.
    record = store.Find(printerName, false);
    return record ? Done : DuplexDeclined;
}

CManualDuplexPrinterStore& PrintEngine::GetManualDuplexStore()
{
    return CManualDuplexPrinterStore::Instance();
}

// The fronts' job is ended before the prompt, because the pages have to come out before the stack
// can be turned, and the backs then start as a new job. m_bJobOpen is cleared before EndDoc, so
// that Print does not abort a job that was already ended here. An answer other than Done stops the
// print.
int PrintEngine::TurnOver()
{
    m_bJobOpen = false;
    if (!m_pDevice->EndDoc()) {
        m_bError = true;
        return Failed;
    }
    m_bNewJobDue = true;
    if (!ConfirmSecondSide(m_FirstSheet, *m_pDuplex))
        return Cancelled;
    if (m_pChoices->printTo == VCPrintChoices::ToPrinter)
        return Done;
    CString name;
    // An output file given with the choices comes back here unchanged, so the comparison below
    // then opens the dialog; picking the same name again there cancels the print.
    bool named = AskPrintFileName(name, false, false);
    // The backs never overwrite the fronts' file.
    if (named && name == m_strChosenName)
        named = ChooseOutputFile(name, false, false) && name != m_strChosenName;
    if (!named)
        return Cancelled;
    m_strChosenName = name;
    return Done;
}

void PrintEngine::ShowMessage(UINT stringId)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(LoadResString(stringId), MB_OK | MB_ICONWARNING, stringId);
}

// Returns false when the name would leave the chosen folder or the device refuses the job.
// m_bJobOpen follows the device's answer, so a job that did not begin is not ended or aborted
// later.
bool PrintEngine::StartJob(int sheet, const CString& separation)
{
    // Each job's name comes from the one chosen for the whole print.
    CString name = m_strChosenName;
    PrepareOutputName(m_pChoices->printTo, m_Job, sheet, separation, name, true);
    // A file of a sheet or plate goes beside the chosen one, or nowhere.
    if (m_pChoices->printTo != VCPrintChoices::ToPrinter && !m_strChosenName.IsEmpty() &&
        QFileInfo(name.ToQString()).absolutePath() != QFileInfo(m_strChosenName.ToQString()).absolutePath())
        return false;
    const CSize paper = m_pPaginator->GetPaperSize();
    m_bJobOpen =
        m_pDevice->StartDoc(m_Job.documentName, m_Job.outputFile, CSize(paper.cx / 1000, paper.cy / 1000));
    return m_bJobOpen;
}

// Just raises the flag; the loops in PrintSheet and Print stop when they next test it, and Print
// does the clean-up.
void PrintEngine::DeviceFailed()
{
    m_bError = true;
}

void PrintEngine::JobCouldNotStart()
{
    // The progress goes first: the message is the last word.
    m_pProgress.reset();
    ShowMessage(kIdsCouldNotStart);
}

QImage PrintEngine::SheetPicture(int sheet, int dpi, const VorelGDI::CDrawModeSeparation* plate)
{
    const DNDocPrintInfo& printInfo = *GetPrintDocument()->GetPrintInfo();
    // The whole paper at the sheet resolution, white, drawn from its
    // corner; what the printer cannot reach is left out as the preview
    // shows it.
    const CSize paper = m_pPaginator->GetPaperSize();
    const int upi = BasePaginate::kUnitsPerInch;
    // The product is taken in 64 bits, as paper units times dots could overflow an int; 8.5 inches
    // at 72 dpi give 612 pixels. A side is at least one pixel, so tiny paper does not make a null
    // image.
    QImage image(std::max(1, int(qint64(paper.cx) * dpi / upi)),
                 std::max(1, int(qint64(paper.cy) * dpi / upi)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    {
        VorelGDI::CRenderContextStack rc(image, dpi);
        rc.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        rc.SetPrinterDC(true);
        DrawPlateOfSheet(rc, sheet, plate);
    }
    return image;
}

void PrintEngine::DrawPlateOfSheet(VorelGDI::CRenderContextStack& rc, int sheet,
                                   const VorelGDI::CDrawModeSeparation* plate)
{
    const DNDocPrintInfo& printInfo = *GetPrintDocument()->GetPrintInfo();
    rc.SetRCFlag(kSuppressImagesFlag, printInfo.GetSuppressImages() || (m_pChoices && m_pChoices->suppressOn));
    rc.SetRCFlag(kSeparateFlag, plate != nullptr);
    // The plate's draw mode colours every pen and brush pushed after it.
    if (plate)
        rc.PushImageAdjustments(*plate);
    const CRect printable = m_pPaginator->GetPrintableRect();
    const bool clipped = !printable.IsRectEmpty();
    // Pushes and pops are nested: the plate goes on first and comes off last, with the clip inside
    // it. An empty printable rectangle means no clip, rather than clipping everything away.
    if (clipped)
        rc.PushClipArea(printable);
    const bool selectionOnly = m_pChoices && m_pChoices->rangeType == VCPrintChoices::RangeSelection;
    DrawSheet(rc, sheet, m_pPaginator->GetSheet(sheet), selectionOnly ? GetPrintSelection() : nullptr);
    if (clipped)
        rc.PopClipArea();
    if (plate)
        rc.PopImageAdjustments();
}

bool PrintEngine::DrawSheetOnDevice(int sheet, const VorelGDI::CDrawModeSeparation* plate)
{
    const DNDocPrintInfo& printInfo = *GetPrintDocument()->GetPrintInfo();
    // There are two ways to the device: straight through its page painter, or as a picture of the
    // whole sheet when it offers no painter or the settings ask for bitmaps. A picture that could
    // not be created counts as a failure.
    QPainter* painter = printInfo.GetAllAsBitmap() ? nullptr : m_pDevice->GetPagePainter();
    if (!painter) {
        const QImage image = SheetPicture(sheet, GetSheetResolution(printInfo), plate);
        return !image.isNull() && m_pDevice->DrawSheet(image);
    }
    VorelGDI::CPrinterRC rc(m_pDevice->GetResolution());
    if (!rc.Attach(*painter))
        return false;
    rc.StartPage();
    const int imageOption = printInfo.GetStripImage() ? 1 : printInfo.GetMaskImage() ? 2 : 0;
    // Here the setting is used as it stands, without the limits of GetSheetResolution, and 0 falls
    // back to the device's own resolution.
    const int transparentRes =
        printInfo.GetTransparentRes() > 0 ? printInfo.GetTransparentRes() : m_pDevice->GetResolution();
    rc.SetTransparentOptions(transparentRes, false, printInfo.GetPolyClipTrans(), imageOption);
    DrawPlateOfSheet(rc, sheet, plate);
    rc.Detach();
    return true;
}

// Prints the plates of one sheet, or the sheet once when there are none. It returns false only
// when a job could not start; a device failure or a cancel returns true with m_bError set, so the
// caller has to test both.
bool PrintEngine::PrintSheet(int sheet)
{
    const int printTo = m_pChoices->printTo;
    const int plates = m_Plates.empty() ? 1 : int(m_Plates.size());
    const unsigned sheets = unsigned(m_pPaginator->GetSheetCount());
    for (int s = 0; s < plates && !m_bError; ++s) {
        const VorelGDI::CDrawModeSeparation* plate = m_Plates.empty() ? nullptr : m_Plates[size_t(s)].get();
        // m_Plates was filled in the order of the separations, so one index serves both.
        const CString plateName = plate ? m_pChoices->separations[size_t(s)].name : CString();
        // For a file per separation the job starts here, plate by plate; for the other
        // destinations Print has already started it and cleared the flag.
        if (m_bNewJobDue) {
            m_bNewJobDue = false;
            if (!StartJob(sheet, plateName)) {
                JobCouldNotStart();
                return false;
            }
        }
        if (m_pProgress) {
            m_pProgress->SetProgress(plate ? FormatResource(kIdsSeparationPage, unsigned(s + 1), unsigned(plates),
                                                            unsigned(sheet + 1), sheets)
                                           : FormatResource(kIdsPage, unsigned(sheet + 1), sheets));
            QString destination =
                FormatResource(m_Job.destinationMessage, m_Job.destination).ToQString().trimmed();
            // Long destinations are cut at the front, so the end of the text, where a file name
            // stands, stays visible.
            m_pProgress->SetDestination(CString(destination.right(35)));
        }
        if (!m_pDevice->StartPage() || !DrawSheetOnDevice(sheet, plate) || !m_pDevice->EndPage()) {
            DeviceFailed();
            break;
        }
        if (m_pProgress && !m_pProgress->Continue()) {
            // Both flags are needed: m_bError stops the loops and has the open job aborted, while
            // m_bCancelled keeps the result from turning into Failed.
            m_bCancelled = true;
            m_bError = true;
            break;
        }
        if (printTo == VCPrintChoices::ToFilePerSeparation) {
            m_bJobOpen = false;
            if (!m_pDevice->EndDoc())
                DeviceFailed();
            m_bNewJobDue = true;
        }
    }
    // A file per sheet holds all plates of that sheet, so it is closed after the plate loop and
    // not inside it; m_bNewJobDue then makes the next entry open its own file.
    if (printTo == VCPrintChoices::ToFilePerSheet && !m_bError) {
        m_bJobOpen = false;
        if (!m_pDevice->EndDoc())
            DeviceFailed();
        m_bNewJobDue = true;
    }
    return true;
}

int PrintEngine::Print(const VCPrintChoices& choices, VCBasePrinter& printer)
{
    DornelDoc* document = GetPrintDocument();
    if (!document || !document->GetPrintInfo())
        return Done;
    // Effects are drawn at the print resolution for the whole job.
    EffectPrintResolution effects(document, 0);
    effects.VisitDocument(document);

    Paginate(choices, &printer);
    if (!m_pPaginator || m_pPaginator->GetSheetCount() == 0)
        return Done;
    const int sheets = m_pPaginator->GetSheetCount();

    std::unique_ptr<VCPrintDevice> device = CreatePrintDevice(choices);
    if (!device)
        return Failed;
    // Both sides by the printer when it can; otherwise one side, or two
    // passes with the printer's manual duplex record.
    device->SetSides(VCPrintDevice::Sides::One);
    const CManualDuplexPrinterSettings* duplex = nullptr;
    if (choices.duplexMode != VCPrintChoices::DuplexNone) {
        if (choices.duplexMode != VCPrintChoices::DuplexManual && device->CanPrintBothSides()) {
            device->SetSides(choices.duplexMode == VCPrintChoices::DuplexShortEdge
                                 ? VCPrintDevice::Sides::ShortEdge
                                 : VCPrintDevice::Sides::LongEdge);
        } else {
            const int answer = FindManualDuplexRecord(choices, device->GetDeviceName(), duplex);
            if (answer != Done)
                return answer;
        }
    }

    // Set before the file name is asked for, since AskPrintFileName looks into it. From here on,
    // each way out has to clear it again.
    m_pChoices = &choices;
    m_Job = PrintJobInfo();
    m_Job.documentName = CString(document->GetTitle().ToQString().left(31));
    m_strChosenName.Empty();
    if (choices.printTo != VCPrintChoices::ToPrinter) {
        CString name;
        // A PostScript printer's file is offered as PostScript.
        const auto* named = dynamic_cast<const VCPrinter*>(&printer);
        if (!AskPrintFileName(name, named && named->IsPostscript(), false)) {
            m_pChoices = nullptr;
            return Cancelled;
        }
        m_strChosenName = name;
        m_Job.outputFile = name;
        m_Job.destination = CString(QFileInfo(name.ToQString()).fileName().left(260));
        m_Job.destinationMessage = PrintJobInfo::kIdsToFile;
    }
    if (choices.printTo == VCPrintChoices::ToPrinter) {
        m_Job.destination = device->GetDeviceName();
        m_Job.destinationMessage = PrintJobInfo::kIdsOnPrinter;
    }
    const CopyPlan copies = PlanCopies(choices.printTo, choices.copies, choices.collate,
                                       device->GetMaxCopies(), device->CanCollate(), sheets);
    const bool manualDuplex = duplex != nullptr;
    m_pDuplex = duplex;
    device->SetCopies(copies.driverCopies);
    device->SetCollate(copies.driverCollate);
    // Pages are measured in pixels of the sheet resolution, at which
    // whatever the page cannot carry is flattened.
    device->SetResolution(GetSheetResolution(*document->GetPrintInfo()));
    m_pDevice = device.get();

    m_pProgress = CreateProgress();
    if (m_pProgress) {
        m_pProgress->SetDocumentName(m_Job.documentName);
        m_pProgress->SetPrinterName(device->GetDeviceName());
        m_pProgress->SetDestination(FormatResource(m_Job.destinationMessage, m_Job.destination));
    }

    const std::vector<int> order =
        manualDuplex ? BuildManualDuplexOrder(sheets, copies.loops, copies.programCollates,
                                              {duplex->m_nFace, duplex->m_nOrder})
                     : BuildSheetOrder(sheets, copies.loops, choices.parity, choices.reverse);
    // The plates, each through the program's CMYK conversion; the process
    // plates leave the spot colours to their own plates.
    m_Plates.clear();
    std::vector<DWORD> spots;
    // The spot colours are gathered before the first plate is made, since each plate is given the
    // complete list.
    for (const VCPrintChoices::Plate& plate : choices.separations)
        if (plate.kind == VorelGDI::CDrawModeSeparation::Spot)
            spots.push_back(plate.colour);
    for (const VCPrintChoices::Plate& plate : choices.separations)
        m_Plates.push_back(std::make_unique<VorelGDI::CDrawModeSeparation>(
            VorelGDI::CDrawModeSeparation::Plate(std::clamp(plate.kind, 0, 4)), VorelGDI::CCMYK_Mapper::Instance(),
            plate.colour, spots));
    int result = Done;
    m_bError = false;
    m_bCancelled = false;
    m_bJobOpen = false;
    m_bNewJobDue = true;
    m_FirstSheet = QImage();
    for (int entry : order) {
        if (m_bError)
            break;
        // The first entry opens a job, and so does the first one after a job was closed. A file
        // per separation is left to PrintSheet, which knows the plate's name.
        if (m_bNewJobDue && choices.printTo != VCPrintChoices::ToFilePerSeparation) {
            m_bNewJobDue = false;
            if (!StartJob(entry, CString())) {
                JobCouldNotStart();
                result = Failed;
                m_bError = true;
                break;
            }
        }
        if (entry == kTurnOver) {
            // TurnOver has already ended the fronts' job, so leaving the loop here finds no open
            // job to abort.
            result = TurnOver();
            if (result != Done)
                break;
        } else if (entry == kBlankPage) {
            // A white page: no ink, but the printer feeds the sheet.
            QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
            blank.fill(Qt::white);
            if (!device->StartPage() || !device->DrawSheet(blank) || !device->EndPage())
                DeviceFailed();
        } else if (entry >= 0) {
            // What the turn-over prompt shows of the stack.
            if (manualDuplex && m_FirstSheet.isNull())
                m_FirstSheet = SheetPicture(entry, 72);
            if (!PrintSheet(entry)) {
                m_bError = true;
                result = Failed;
            }
        }
    }
    // A page or job the device refused is a failure the dialog shows
    // again; the user's cancel is not.
    if (m_bError && !m_bCancelled && result == Done)
        result = Failed;
    // A job still open is aborted after an error and ended otherwise. Jobs already closed by a
    // sheet, a plate or the turn-over have m_bJobOpen false and are left alone.
    if (m_bError) {
        if (m_bJobOpen)
            device->AbortDoc();
    } else if (m_bJobOpen) {
        if (!device->EndDoc()) {
            device->AbortDoc();
            if (result == Done)
                result = Failed;
        }
    }
    m_bJobOpen = false;
    m_Plates.clear();
    m_FirstSheet = QImage();
    m_pProgress.reset();
    // The device is destroyed on return and the choices belong to the caller, so no pointer to
    // them may stay behind.
    m_pDevice = nullptr;
    m_pDuplex = nullptr;
    m_pChoices = nullptr;
    return result;
}
