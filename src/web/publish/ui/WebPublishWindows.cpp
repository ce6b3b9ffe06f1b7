/*
 * Connects the publishing code's host interface to the windows it needs. The two summaries go to
 * free functions, a failed upload becomes a message box, and host key and progress questions are
 * passed on to one VUIInetUploadHost member, whose answers are returned unchanged.
 */
#include "web/publish/ui/WebPublishWindows.h"

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/WebWarningAfterUploadDlg.h"
#include "web/publish/ui/WebWarningBeforeUploadDlg.h"

int WebPublishWindows::ShowBeforeUploadWarnings(HTMLExport& exporter, bool unattended)
{
    // The leading :: is needed: without it the name would find this member instead of the free
    // function. A result other than the two listed, IDCANCEL included, counts as a cancel.
    switch (::ShowBeforeUploadWarnings(&exporter, unattended, m_pParent)) {
    case WebWarningBeforeUploadDlg::IDC_UPLOAD:
        return Upload;
    case WebWarningBeforeUploadDlg::IDC_PUBLISH_AGAIN:
        return ExportAgain;
    default:
        return IDCANCEL;
    }
}

void WebPublishWindows::ShowAfterUploadDialog(HTMLExport& exporter, const CString& siteUrl)
{
    ::ShowAfterUploadDialog(&exporter, siteUrl, m_pParent);
}

void WebPublishWindows::ShowUploadFailure(const QString& reason)
{
    const QString text = LoadResStringWithPlaceholders(IDS_UPLOAD_FAILED).ToQString().arg(reason);
    MessageBoxService::ShowText(IDS_UPLOAD_FAILED, CString(text), MB_OK | MB_ICONWARNING, m_pParent);
}

bool WebPublishWindows::AskHostKey(const QString& host, const QString& key)
{
    return m_questions.AskHostKey(host, key);
}

bool WebPublishWindows::Progress(int done, int total, const QString& path)
{
    return m_questions.Progress(done, total, path);
}
