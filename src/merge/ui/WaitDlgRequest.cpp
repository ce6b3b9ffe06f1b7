#include "merge/ui/WaitDlgRequest.h"

#include <QApplication>

#include "merge/ui/WaitDlg.h"

IMPLEMENT_DYNCREATE(WaitDlgRequest, CObject)

WaitDlgRequest::WaitDlgRequest() = default;

WaitDlgRequest::~WaitDlgRequest() = default;

void WaitDlgRequest::Show()
{
    if (!m_pDialog)
        m_pDialog = std::make_unique<WaitDlg>(QApplication::activeWindow());
    m_pDialog->Open();
}

void WaitDlgRequest::SetProgress(int percent, const CString& text)
{
    if (m_pDialog)
        m_pDialog->SetStep(text.ToQString(), percent);
}

bool WaitDlgRequest::IsCancelled() const
{
    return m_pDialog && m_pDialog->IsCancelled();
}

void WaitDlgRequest::Hide()
{
    if (m_pDialog)
        m_pDialog->hide();
}
