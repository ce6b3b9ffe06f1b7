/*
 * Handles the print and manual duplex commands. OnFilePrint fills a property sheet from the
 * document and selection, passes the user's choices to Print, and shows the sheet again until an
 * answer or result ends the loop. The remaining methods supply a document, selection, printer
 * device and progress dialog, looked up or made anew on each call.
 */
#include "app/cmdtargets/PrintCmdTarget.h"

#include <QCursor>
#include <QGuiApplication>

#include "app/CMainFrame.h"
#include "app/CPrintingDialog.h"
#include "app/DornelApp.h"
#include "dialogs/print/CPrintDlgDuplex.h"
#include "app/print/ManualDuplexWizard.h"
#include "dialogs/print/PrintPropertySheet.h"
#include "document/print/DNDocPrintInfo.h"
#include "app/view/DornelView.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "platform/ui/services/VCSystemPrinters.h"

IMPLEMENT_DYNCREATE(PrintCmdTarget, BaseCmdTarget)

namespace {

// Print Publication: its part is not here yet.
constexpr UINT kWaitingCommands[] = {34941};

} // namespace

PrintCmdTarget::PrintCmdTarget()
{
    // These ids get only an update handler, which keeps their menu entries disabled.
    for (UINT id : kWaitingCommands)
        GetMessageMap().OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
    GetMessageMap().OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    GetMessageMap().OnCommand(ID_MANUAL_DUPLEX_SETUP, [this] { OnManualDuplexSetup(); });
    GetMessageMap().OnUpdate(ID_FILE_PRINT,
                             [this](CCmdUI* ui) { ui->Enable(GetPrintDocument() != nullptr); });
}

DornelDoc* PrintCmdTarget::GetPrintDocument()
{
    return dynamic_cast<DornelDoc*>(BaseCmdTarget::GetDocument());
}

const Selection* PrintCmdTarget::GetPrintSelection()
{
    return GetSelection();
}

// The spread of the first selected object wins over the view's current spread, which is used when
// nothing is selected or that object gives no spread. The index counts from zero and the result
// from one, so index 4 gives page 5; 0 means that no page is known.
int PrintCmdTarget::GetCurrentPageNumber() const
{
    auto* document = dynamic_cast<DornelDoc*>(BaseCmdTarget::GetDocument());
    DocModel* model = document ? document->GetDocModel() : nullptr;
    if (!model)
        return 0;
    const Spread* spread = nullptr;
    if (Selection* selection = GetSelection(); selection && !selection->IsEmpty())
        if (DrawObject* first = selection->GetAt(0))
            spread = dynamic_cast<const Spread*>(first->GetSpread());
    if (!spread)
        if (auto* view = dynamic_cast<DornelView*>(GetView()))
            spread = view->GetCurrentSpread();
    return spread ? model->GetFirstPageIndex(spread) + 1 : 0;
}

std::unique_ptr<VCPrintDevice> PrintCmdTarget::CreatePrintDevice(const VCPrintChoices& choices)
{
    return std::make_unique<VCQtPrintDevice>(choices.printerName);
}

std::unique_ptr<IPrintProgress> PrintCmdTarget::CreateProgress()
{
    CMainFrame* frame = GetMainFrame();
    return std::make_unique<CPrintingDialog>(frame ? frame->GetWidget() : nullptr);
}

void PrintCmdTarget::OnManualDuplexSetup()
{
    // No printer given: the wizard's first page lets the user choose one.
    CMainFrame* frame = GetMainFrame();
    RunManualDuplexWizard(CString(), frame ? frame->GetWidget() : nullptr);
}

void PrintCmdTarget::OnFilePrint()
{
    DornelDoc* document = GetPrintDocument();
    if (!document)
        return;
    // Background work is paused from here to the resume at the end. The loop is left by break, not
    // return, so that the last lines still run; a new exit must keep to that.
    document->SuspendBackgroundWork(true, true, false);
    CMainFrame* frame = GetMainFrame();
    PrintPropertySheet sheet(document, true, false, frame ? frame->GetWidget() : nullptr);
    const Selection* selection = GetSelection();
    sheet.SetSelection(selection && !selection->IsEmpty());
    sheet.SetCurrentPage(GetCurrentPageNumber());
    sheet.SetNumPages(document->GetPageCount());
    sheet.SetDocumentName(document->GetTitle());
    bool update = false;
    // Saving the settings, cancelling, having no printer, or a Done or Cancelled result ends the
    // loop. Any other result from Print brings the same sheet back, so the user can choose again.
    for (;;) {
        const INT_PTR answer = sheet.DoModal();
        if (answer == PrintPropertySheet::kSaveSettings) {
            if (DNDocPrintInfo* printInfo = document->GetPrintInfo())
                sheet.SetDPI(*printInfo);
            update = true;
            break;
        }
        if (answer != IDOK || !sheet.GetCurrentPrinter())
            break;
        const int result = Print(sheet.GetChoices(), *sheet.GetCurrentPrinter());
        if (result == Done) {
            update = true;
            // The print time is recorded only for a finished job, not when settings are merely
            // saved.
            document->GetSummary().GetSummaryInfo().SetPrintTime(COleDateTime::GetCurrentTime());
            break;
        }
        if (result == Cancelled)
            break;
    }
    // Views are told after saved settings or a finished job; a cancelled dialog or job leaves them
    // alone.
    if (update) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        document->UpdateAllViews(nullptr, kHintPrinted, nullptr);
        QGuiApplication::restoreOverrideCursor();
    }
    document->ResumeBackgroundWork();
}
