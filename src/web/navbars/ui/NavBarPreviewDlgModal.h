#pragma once

#include "platform/mfc/CString.h"
#include "web/navbars/ui/NavBarPreviewDlg.h"

class IHostedPageCalls;
class QEventLoop;

// A preview dialog for one rendering that the caller waits for: the bar's
// picture at once (mode 7), or the markup its no-script script writes
// (modes 8 and 9), appended to the output. Input to the program's windows
// waits meanwhile; the external-call target of the moment is put back at
// the end.
class NavBarPreviewDlgModal : public NavBarPreviewDlg
{
    Q_OBJECT

public:
    NavBarPreviewDlgModal(const QString& parentFolder, CString* output, QWidget* parent = nullptr);

    // Prepares and renders the bar in the mode; true when the rendering
    // succeeded (no time-out, no error of the page).
    bool Render(ScriptNavBarObject* bar, DrawObject* page, int mode);

    // IHostedPageCalls.
    void NavNoScriptWrite(const QString& text) override;
    void NavNoScriptComplete() override;
    void NavNoScriptError() override;

protected:
    void AttachExternalCalls() override;
    void DetachExternalCalls() override;
    void OnFinished(ScriptNavBarObject* bar, DornelDoc* document) override;

private:
    CString* m_pOutput;
    IHostedPageCalls* m_pSavedTarget = nullptr;
    QEventLoop* m_pLoop = nullptr;
    bool m_bDone = false;
};
