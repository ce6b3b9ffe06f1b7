/*
 * Closes all open documents behind one save question: the modified ones are collected first, the
 * answer decides whether they are saved, and the application then closes everything without a
 * prompt of its own.
 */
#include "app/cmdtargets/WindowCmdTarget.h"

#include "app/view/CloseAllDocumentsDlg.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/CView.h"

IMPLEMENT_DYNCREATE(WindowCmdTarget, BaseCmdTarget)

WindowCmdTarget::WindowCmdTarget()
{
    GetMessageMap().OnCommand(ID_WINDOW_CLOSEALL, [this] { CloseAll(); });
}

void WindowCmdTarget::CloseAll()
{
    CWinApp* app = CWinApp::Get();
    if (!app || !app->GetDocManager())
        return;
    QWidget* owner = GetView() ? GetView()->GetWidget() : nullptr;
    CloseAllDocumentsDlg dialog(owner ? owner->window() : nullptr);
    // A count of zero modified documents is treated as Yes without showing the dialog, so closing
    // goes straight ahead.
    const int result = dialog.CollectModified(*app->GetDocManager()) == 0 ? CloseAllDocumentsDlg::kYes
                                                                           : dialog.DoModal();
    if (result == CloseAllDocumentsDlg::kYes) {
        for (CDocument* document : dialog.GetModified())
            if (!document->DoFileSave())
                return;
    } else if (result != CloseAllDocumentsDlg::kNo) {
        return;
    }
    app->CloseAllDocuments(false);
}
