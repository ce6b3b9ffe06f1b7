/*
 * Wraps the user's part of a publishing run in three static calls that keep no state: picking the
 * target, offering another try, and reporting the outcome.
 */
#include "pdf/ui/PublishPDFWindows.h"

#include <QUrl>

#include "dialogs/COutputWindow.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/MessageBoxService.h"

bool PublishPDFWindows::ChooseFile(const CString& proposedName, const CString& folder, CString& path,
                                   QWidget* parent)
{
    const CString extension = LoadResString(kIdsExtension);
    VCFileDialog dialog(false, extension, proposedName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dialog.AddFilter(LoadResString(kIdsFilterName), CString(QStringLiteral("*.") + extension.ToQString()));
    dialog.SetSelectedFilter(0);
    dialog.SetTitle(LoadResString(kIdsTitle));
    if (!folder.IsEmpty())
        dialog.SetInitialDir(folder);
    if (dialog.DoModal() != IDOK)
        return false;
    // The caller's path is written only on OK, so a cancelled dialog leaves it as it was.
    path = dialog.GetPathName();
    return true;
}

bool PublishPDFWindows::AskRetry(const CString& path, QWidget* parent)
{
    CString text;
    text.Format(LoadResString(kIdsFailedToOpen), path);
    return MessageBoxService::ShowText(kIdsFailedToOpen, text, MB_RETRYCANCEL | MB_ICONWARNING, parent) ==
           IDRETRY;
}

void PublishPDFWindows::ShowResult(const PublishPDF& publish, const PublishPDFSettings& settings,
                                   const CString& path, bool finished, QWidget* parent)
{
    // A run that did not finish shows its warnings even with the report switched off; an empty
    // list opens no window in either case.
    if ((settings.m_bShowReport || !finished) && !publish.GetWarnings().empty()) {
        QStringList warnings;
        for (const CString& warning : publish.GetWarnings())
            warnings << warning.ToQString();
        COutputWindow window(warnings, parent);
        // The modal window holds the code here, so the published file opens only after the
        // warnings have been closed.
        window.DoModal();
    }
    // fromLocalFile builds a proper file URL from the path, escaping characters such as # that
    // would otherwise be read as URL syntax.
    if (finished && settings.m_bOpenAfterPublishing)
        DesktopService::OpenUrl(QUrl::fromLocalFile(path.ToQString()));
}
