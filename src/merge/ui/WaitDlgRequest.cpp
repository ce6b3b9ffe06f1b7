#include "merge/ui/WaitDlgRequest.h"

#include "dialogs/objects/WaitDlg.h"
#include "platform/ui/services/DialogText.h"

namespace {
constexpr UINT IDS_WAIT_TITLE = 24069;
}

IMPLEMENT_DYNCREATE(WaitDlgRequest, CObject)

WaitDlgRequest::WaitDlgRequest() = default;

WaitDlgRequest::~WaitDlgRequest() = default;

void WaitDlgRequest::Show()
{
    if (!m_pDialog) {
        const CString title(DialogText(IDS_WAIT_TITLE));
        m_pDialog = std::make_unique<WaitDlg>(&title);
    }
}

void WaitDlgRequest::SetProgress(int percent, const CString& text)
{
    if (!m_pDialog)
        return;
    m_pDialog->SetProgress(percent);
    m_pDialog->SetText(text);
    // Cancel can be pressed between the steps; a quit of the program
    // stops the task as Cancel does.
    if (!m_pDialog->Pump())
        m_bQuitting = true;
}

bool WaitDlgRequest::IsCancelled() const
{
    return m_bQuitting || (m_pDialog && m_pDialog->IsCancelled());
}

void WaitDlgRequest::Hide()
{
    m_pDialog.reset();
}
