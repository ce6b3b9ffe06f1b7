/*
 * Turns the asynchronous rendering of the base dialog into a call that returns when it is over.
 * Render starts it and runs a local event loop; page calls or the time-out lead to Finish, whose
 * OnFinished ends the loop.
 */
#include "web/navbars/ui/NavBarPreviewDlgModal.h"

#include <QEventLoop>

#include "document/DornelDoc.h"
#include "platform/browser/CCustomOccManager.h"
#include "web/navbars/ScriptNavBarObject.h"

NavBarPreviewDlgModal::NavBarPreviewDlgModal(const QString& parentFolder, CString* output, QWidget* parent)
    : NavBarPreviewDlg(parentFolder, parent), m_pOutput(output)
{
}

bool NavBarPreviewDlgModal::Render(ScriptNavBarObject* bar, DrawObject* page, int mode)
{
    if (!Prepare(bar, page))
        return false;
    // Prepare sets preview mode, so the wanted mode goes in after it, and before Start, which
    // passes it to the export.
    SetMode(mode);
    // Start can finish at once, before the loop runs. A quit would then be lost and exec would
    // wait for good, so the flag is tested first.
    m_bDone = false;
    QEventLoop loop;
    m_pLoop = &loop;
    Start();
    // The rendering ends by the page's word or the time-out.
    if (!m_bDone)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_pLoop = nullptr;
    hide();
    return !HasFailed();
}

void NavBarPreviewDlgModal::NavNoScriptWrite(const QString& text)
{
    if (m_pOutput && GetBar() && GetMode() != ModePreview)
        *m_pOutput += CString(text);
}

void NavBarPreviewDlgModal::NavNoScriptComplete()
{
    if (!GetBar() || GetMode() == ModePreview)
        return;
    KillTimeout();
    Finish();
}

void NavBarPreviewDlgModal::NavNoScriptError()
{
    if (!GetBar() || GetMode() == ModePreview)
        return;
    m_bFailed = true;
    KillTimeout();
    Finish();
}

void NavBarPreviewDlgModal::AttachExternalCalls()
{
    // The earlier target may be another dialog still rendering; it is put back on detaching,
    // provided this dialog is still the target.
    m_pSavedTarget = CCustomOccManager::Get().GetExternalTarget();
    if (m_pSavedTarget == this)
        m_pSavedTarget = nullptr;
    CCustomOccManager::Get().SetExternalTarget(this);
}

void NavBarPreviewDlgModal::DetachExternalCalls()
{
    if (CCustomOccManager::Get().GetExternalTarget() == this)
        CCustomOccManager::Get().SetExternalTarget(m_pSavedTarget);
    m_pSavedTarget = nullptr;
}

void NavBarPreviewDlgModal::OnFinished(ScriptNavBarObject* bar, DornelDoc* document)
{
    // Markup modes arrive with a null bar, so nothing is redrawn, but the loop must still end.
    if (bar && document)
        document->UpdateAllViews(nullptr, 8, bar);
    m_bDone = true;
    if (m_pLoop)
        m_pLoop->quit();
}
