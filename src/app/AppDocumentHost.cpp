/*
 * Answers the document's questions from the running program. The mode queries and the author name
 * are read afresh at each call, while the two Ask methods block on a modal box over the main
 * window and return the user's answer.
 */
#include "app/AppDocumentHost.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "dialogs/VersionCompatWarningDlg.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

bool AppDocumentHost::IsWizardMode() const
{
    return m_App.IsWizardMode();
}

bool AppDocumentHost::IsMarkOfTheWebOn() const
{
    return WizardModeCmdTarget::IsMarkOfTheWebOn();
}

bool AppDocumentHost::IsTemplateMode() const
{
    return m_App.IsTemplateMode();
}

CString AppDocumentHost::GetAuthorNameSetting() const
{
    CString author;
    // Without a settings object the name stays empty.
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Author Name"), author);
    return author;
}

int AppDocumentHost::AskSaveOverOtherVersion(bool older)
{
    VersionCompatWarningDlg dialog(older, m_App.GetMainFrame());
    // The result is narrowed to int to compare it with the two button ids. Whatever else ends the
    // box becomes IDCANCEL, so a caller has just three answers to handle.
    const int answer = static_cast<int>(dialog.DoModal());
    // Anything but the two choices (a closed box) keeps the file as it is.
    if (answer == VersionCompatWarningDlg::IDC_SAVE_TO_NEW_FILE || answer == VersionCompatWarningDlg::IDC_OVERWRITE)
        return answer;
    return IDCANCEL;
}

int AppDocumentHost::AskWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId,
                                     bool& checked)
{
    return MessageBoxService::ShowWithCheckBox(stringId, text, type, checkStringId, checked, m_App.GetMainFrame());
}
