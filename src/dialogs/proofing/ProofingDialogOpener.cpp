/*
 * Brings the container's dialog for an id to the front, making it first if there is none. Any id
 * but the Proof Reader's makes a Spell Checker.
 */
#include "dialogs/proofing/ProofingDialogOpener.h"

#include "dialogs/DialogContainer.h"
#include "dialogs/proofing/ProofReaderDlg.h"
#include "dialogs/proofing/SpellCheckerDlg.h"
#include "document/text/StoryNavigator.h"
#include "settings/AppAttributesMgr.h"

bool ProofingDialogOpener::Open(UINT dialogId, DialogContainer& container, QWidget* frame,
                                const NavigatorMaker& makeNavigator, bool inStoryEditor)
{
    BaseDialog* dialog = container.FindDialog(dialogId);
    if (!dialog) {
        // An empty maker counts the same as one that returns no navigator.
        std::unique_ptr<StoryNavigator> navigator = makeNavigator ? makeNavigator() : nullptr;
        if (!navigator)
            return false;
        // Stays 0, no zooming, when there are no application attributes.
        int zoom = 0;
        if (AppAttributesMgr* attributes = GetAppAttributes())
            attributes->Get(CString(u"Allow ProofReader Zoom"), zoom);
        navigator->SetZoomToText(zoom != 0);
        ProofReaderErrorBaseDlg* proofing = nullptr;
        if (dialogId == ProofReaderDlg::IDD)
            proofing = new ProofReaderDlg(std::move(navigator), &container, frame);
        else
            proofing = new SpellCheckerDlg(std::move(navigator), &container, frame);
        // Set before AddDialog, because the dialog's start-up code reads the flag to choose the
        // check range.
        proofing->SetInStoryEditor(inStoryEditor);
        dialog = proofing;
        container.AddDialog(dialog, frame);
        // A dialog that could not start has left the container.
        if (container.FindDialog(dialogId) != dialog)
            return false;
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}
