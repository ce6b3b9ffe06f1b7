/*
 * Puts the site checker's questions, font choices and progress on screen, each window parented to
 * whatever window is active at that moment.
 */
#include "web/sitecheck/ui/SiteCheckHost.h"

#include <QApplication>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIProgressDlg.h"
#include "web/sitecheck/ui/TypeFaceSelectDlg.h"

SiteCheckHost::SiteCheckHost() = default;

// Defined here because unique_ptr needs the full VUIProgressDlg to delete it, and the header only
// declares the class.
SiteCheckHost::~SiteCheckHost() = default;

int SiteCheckHost::Ask(UINT stringId, const CString& text, UINT type)
{
    return MessageBoxService::ShowText(stringId, text, type, QApplication::activeWindow());
}

bool SiteCheckHost::ReplaceFonts(const std::vector<CString>& fonts, std::map<CString, CString>& replacements)
{
    TypeFaceSelectDlg dialog(QApplication::activeWindow());
    dialog.SetFonts(fonts);
    // On Cancel the caller's map stays as it was.
    if (dialog.DoModal() != IDOK)
        return false;
    replacements = dialog.GetReplacements();
    return true;
}

void SiteCheckHost::BeginProgress(const CString& title, int steps)
{
    m_pProgress = std::make_unique<VUIProgressDlg>(title.ToQString(), steps, QApplication::activeWindow());
    m_pProgress->Open();
}

bool SiteCheckHost::StepProgress(const CString& text, int step)
{
    return !m_pProgress || m_pProgress->SetStep(text.ToQString(), step);
}

void SiteCheckHost::EndProgress()
{
    m_pProgress.reset();
}

void SiteCheckHost::Install()
{
    // Static, since the address handed over must stay valid after this function returns.
    static SiteCheckHost host;
    ISiteCheckHost::Set(&host);
}
