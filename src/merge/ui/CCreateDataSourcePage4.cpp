/*
 * Offers the summary items and, on Finish, writes the database from what the earlier pages left
 * behind. The file path and the folder come from the settings, the picture names from the sheet
 * and the items from the ticked rows. A failed write is reported and keeps the wizard open.
 */
#include "merge/ui/CCreateDataSourcePage4.h"

#include <memory>

#include "commands/DialogByName.h"
#include "merge/IWaitDlg.h"
#include "merge/ui/CCreateDataSourceSheet.h"
#include "merge/ui/PhotoDataSourceWriter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

CCreateDataSourcePage4::CCreateDataSourcePage4(CCreateDataSourceSheet* sheet)
    : CheckedListPage(IDD, IDC_LIST, IDS_SUMMARY_ITEM), m_pSheet(sheet)
{
    CCreateDataSourceSheet::SetPageCaption(*this);
}

CCreateDataSourcePage4::~CCreateDataSourcePage4() = default;

BOOL CCreateDataSourcePage4::OnInitDialog()
{
    CheckedListPage::OnInitDialog();
    QStringList names;
    // Names are added in order of item number, so row n stands for item n. Finish relies on this
    // when it passes the ticked rows to the writer.
    for (int item = 0; item < PhotoDataSourceWriter::ItemCount; ++item)
        names.append(PhotoDataSourceWriter::GetItemName(item));
    SetRows(names);
    return TRUE;
}

BOOL CCreateDataSourcePage4::OnSetActive()
{
    m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CheckedListPage::OnSetActive();
}

BOOL CCreateDataSourcePage4::OnWizardFinish()
{
    const CString database = CCreateDataSourceSheet::GetSetting(CCreateDataSourceSheet::IDS_WIZARD_LOCATION);
    const CString folder = CCreateDataSourceSheet::GetSetting(CCreateDataSourceSheet::IDS_CREATE_FROM);
    // The wait dialog is optional: when none can be made, the writer gets a null pointer and the
    // work goes on without it.
    std::unique_ptr<IWaitDlg> wait(CreateDialogByName<IWaitDlg>("WaitDlgRequest"));
    if (wait)
        wait->Show();
    const bool written = PhotoDataSourceWriter::Write(database.ToQString(), folder.ToQString(), m_pSheet->GetFiles(),
                                                      GetTickedRows(), wait.get());
    // Hidden before the result is looked at, so it is gone on success and on failure, and before
    // the message box appears.
    if (wait)
        wait->Hide();
    if (!written) {
        CString text = LoadResString(IDS_UNABLE_TO_OPEN);
        text.Replace(CString(u"%s"), database);
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(text, MB_OK | MB_ICONWARNING, IDS_UNABLE_TO_OPEN);
        return FALSE;
    }
    return TRUE;
}
