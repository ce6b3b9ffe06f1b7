/*
 * Runs a print job synchronously from start to finish. Print picks the printer, asks for a file
 * name when printing to a file, creates the device and then drives the virtual hooks in a fixed
 * order: BeginPrinting, PrintPage for each page, EndPrinting. The hooks steer the loop through
 * shared members: the page range and m_bContinue. A progress dialog lives for the length of the
 * loop and is polled after each page, so a cancel takes effect only between pages.
 */
#include "ui/previews/CPrinterJob.h"

#include <QApplication>
#include <QPainter>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/printing/VCPrintDevice.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/render/CPrinterRC.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "ui/previews/CPrintingDlg.h"

namespace {

// The print-to-file dialog's texts, the two destinations and the message
// of a job that cannot start.
constexpr UINT kIdsFileExtension = 61509;
constexpr UINT kIdsFileName = 61510;
constexpr UINT kIdsFileFilter = 61511;
constexpr UINT kIdsFileCaption = 61512;
constexpr UINT kIdsOnPort = 61504;
constexpr UINT kIdsToFile = 61513;
constexpr UINT kIdsCouldNotStart = 61702;
// Pages are drawn at this many dots per inch on a printer's page.
constexpr int kResolution = 300;

CString FormatWith(UINT id, const CString& argument)
{
    CString text;
    text.Format(LoadResString(id), argument);
    return text;
}

} // namespace

CPrinterJob::CPrinterJob(const CString& title) : m_strTitle(title) {}

// Defaulted here, where VCPrinter is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CPrinterJob::~CPrinterJob() = default;

bool CPrinterJob::GetPrinter()
{
    // Both pointers are cleared first, so a failed lookup cannot leave m_pPrinter pointing at the
    // printer just freed.
    m_pOwnedPrinter.reset();
    m_pPrinter = nullptr;
    if (!VCSystemPrinters::GetCurrentPrinter())
        return false;
    m_pOwnedPrinter = VCSystemPrinters::CreateCurrentPrinter();
    m_pPrinter = m_pOwnedPrinter.get();
    return m_pPrinter != nullptr;
}

void CPrinterJob::BeginPrinting(VorelGDI::CPrinterRC&, VCPrinter&)
{
    // Print's loop tests this flag before each page and it starts out false, so an override that
    // neither calls the base nor sets it prints no pages.
    m_bContinue = true;
    m_nFirstPage = 1;
    m_nLastPage = 1;
}

void CPrinterJob::PrintPage(VorelGDI::CPrinterRC& rc, VCPrinter&, int)
{
    EndPrinting(rc);
}

void CPrinterJob::EndPrinting(VorelGDI::CPrinterRC&) {}

std::unique_ptr<VCPrintDevice> CPrinterJob::CreatePrintDevice()
{
    // Needs m_pPrinter set, so GetPrinter must have succeeded. A file printer is passed on as an
    // empty device name.
    return std::make_unique<VCQtPrintDevice>(m_pPrinter->IsFilePrinter() ? CString() : m_pPrinter->GetName());
}

void CPrinterJob::ShowMessage(UINT stringId)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(LoadResString(stringId), MB_OK | MB_ICONWARNING, stringId);
}

void CPrinterJob::Print()
{
    if (!GetPrinter())
        return;
    CString file;
    if (m_bPrintToFile) {
        VCFileDialog dialog(false, LoadResString(kIdsFileExtension), LoadResString(kIdsFileName),
                            OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        dialog.AddFormattedFilterString(LoadResString(kIdsFileFilter));
        dialog.SetTitle(LoadResString(kIdsFileCaption));
        // The user asked for a file: without one nothing is printed.
        if (dialog.DoModal() != IDOK)
            return;
        file = dialog.GetPathName();
    }
    // An empty file name means the job goes to the printer's port.
    const CString location =
        file.IsEmpty() ? FormatWith(kIdsOnPort, m_pPrinter->GetPortName()) : FormatWith(kIdsToFile, file);
    std::unique_ptr<VCPrintDevice> device = CreatePrintDevice();
    if (!device)
        return;
    device->SetResolution(kResolution);
    VorelGDI::CPrinterRC rc(device->GetResolution());
    // Must come before the range is read below, since overrides set the first and last page here.
    BeginPrinting(rc, *m_pPrinter);
    bool ended = false;
    {
        CPrintingDlg progress(QApplication::activeWindow());
        progress.SetItemText(CPrintingDlg::IDC_DOCUMENT, m_strTitle);
        progress.SetItemText(CPrintingDlg::IDC_PRINTER, device->GetDeviceName());
        progress.SetItemText(CPrintingDlg::IDC_DESTINATION, location);
        const CSize paper = m_pPrinter->GetPaperSize(72);
        if (!device->StartDoc(m_strTitle, file, paper)) {
            EndPrinting(rc);
            ended = true;
        } else {
            rc.StartDocW();
            const int step = m_nLastPage < m_nFirstPage ? -1 : 1;
            // The end is exclusive: pages 2 to 4 give step 1 and end 5, while 5 to 3 give step -1
            // and end 2, printing 5, 4, 3. An open range stops short of 65535 unless PrintPage
            // clears m_bContinue earlier, which finishes the job normally through EndDoc.
            const int end = unsigned(m_nLastPage) == kLastPageOpen ? int(kLastPageOpen) : m_nLastPage + step;
            bool aborted = false;
            // The loop runs until the page passes the end in its own
            // direction, so a range may run backwards.
            for (int page = m_nFirstPage; (step > 0 ? page < end : page > end) && m_bContinue && page >= 0;
                 page += step) {
                CString number;
                number.Format(LoadResString(kIdsPrintPageNumber), unsigned(page));
                progress.SetItemText(CPrintingDlg::IDC_PROGRESS, number);
                if (!device->StartPage()) {
                    device->AbortDoc();
                    aborted = true;
                    break;
                }
                if (QPainter* painter = device->GetPagePainter())
                    rc.Attach(*painter);
                rc.StartPage();
                PrintPage(rc, *m_pPrinter, page);
                // The page's painter is let go before EndPage closes the page it draws on.
                rc.Detach();
                // Continue is also asked after the last page, so a cancel made while that page was
                // drawn still aborts the whole document.
                if (!device->EndPage() || !progress.Continue()) {
                    device->AbortDoc();
                    aborted = true;
                    break;
                }
            }
            if (!aborted)
                device->EndDoc();
        }
    }
    // The message waits until the progress dialog is destroyed, which enables the blocked window
    // again. EndPrinting has already run on this path.
    if (ended) {
        ShowMessage(kIdsCouldNotStart);
        return;
    }
    // Reached after an abort as well as a completed job, so cleanup in an override runs either
    // way.
    EndPrinting(rc);
}
