/*
 * Answers a transfer's callbacks on the UI side: a Yes/No box decides on a host key, and progress
 * calls let pending events run.
 */
#include "platform/ui/VUIInetUploadHost.h"

#include <QCoreApplication>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"

bool VUIInetUploadHost::AskHostKey(const QString& host, const QString& key)
{
    const QString text = LoadResStringWithPlaceholders(IDS_UNKNOWN_HOST_KEY).ToQString().arg(host, key);
    return MessageBoxService::ShowText(IDS_UNKNOWN_HOST_KEY, CString(text), MB_YESNO | MB_ICONQUESTION, m_pParent)
           == IDYES;
}

bool VUIInetUploadHost::Progress(int, int, const QString&)
{
    // User input stays queued, so a click is not handled in the middle of a transfer.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}
