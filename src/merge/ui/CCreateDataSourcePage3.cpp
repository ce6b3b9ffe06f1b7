/*
 * Lists the files of the chosen folder that the picture filters accept and hands the ticked names
 * to the sheet on Next. The folder comes from the IDS_CREATE_FROM setting, and the names kept in
 * the sheet are what the last page writes.
 */
#include "merge/ui/CCreateDataSourcePage3.h"

#include <QDir>

#include "merge/ui/CCreateDataSourceSheet.h"
#include "model/IFilterManager.h"
#include "platform/gdi/DocResource.h"
#include "model/ModelServices.h"

CCreateDataSourcePage3::CCreateDataSourcePage3(CCreateDataSourceSheet* sheet)
    : CheckedListPage(IDD, IDC_LIST, IDS_FILE_NAME), m_pSheet(sheet)
{
    CCreateDataSourceSheet::SetPageCaption(*this);
}

CCreateDataSourcePage3::~CCreateDataSourcePage3() = default;

BOOL CCreateDataSourcePage3::OnSetActive()
{
    m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    const QDir folder(CCreateDataSourceSheet::GetSetting(CCreateDataSourceSheet::IDS_CREATE_FROM).ToQString());
    IFilterManager* filters = ModelServices::GetFilterManager();
    QStringList pictures;
    if (filters && !folder.path().isEmpty()) {
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            // The filters get the full path, but the list holds bare names; the folder is passed
            // to the writer separately at Finish.
            if (filters->ImportResource(CString(folder.filePath(name)), nullptr, false))
                pictures.append(name);
        }
    }
    // Filled on each activation, not once, because the user may have gone back and chosen another
    // folder. Without a filter manager the list is empty.
    SetRows(pictures);
    return CheckedListPage::OnSetActive();
}

LRESULT CCreateDataSourcePage3::OnWizardNext()
{
    // Chosen afresh each time, so going back and on lists no file twice.
    m_pSheet->GetFiles() = GetTicked();
    return 0;
}
