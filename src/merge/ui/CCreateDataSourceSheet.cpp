/*
 * Builds the photo wizard and holds what its pages share. Pages pass the folder and file path on
 * through application settings, and the picture names through the sheet's list.
 */
#include "merge/ui/CCreateDataSourceSheet.h"

#include "merge/ui/CCreateDataSourcePage1.h"
#include "merge/ui/CCreateDataSourcePage2.h"
#include "merge/ui/CCreateDataSourcePage3.h"
#include "merge/ui/CCreateDataSourcePage4.h"
#include "platform/common/ResourceStrings.h"
#include "settings/AppAttributesMgr.h"

CCreateDataSourceSheet::CCreateDataSourceSheet(QWidget* parent) : VUIPropSheet(IDS_CAPTION, parent) {}

CCreateDataSourceSheet::~CCreateDataSourceSheet() = default;

INT_PTR CCreateDataSourceSheet::DoModal()
{
    // Pages are built on the first call only; a later call reuses them, since adding them again
    // would double the steps. The order of AddPage is the order of the steps.
    if (!m_pPage1) {
        m_pPage1 = std::make_unique<CCreateDataSourcePage1>(this);
        m_pPage2 = std::make_unique<CCreateDataSourcePage2>(this);
        m_pPage3 = std::make_unique<CCreateDataSourcePage3>(this);
        m_pPage4 = std::make_unique<CCreateDataSourcePage4>(this);
        AddPage(m_pPage1.get());
        AddPage(m_pPage2.get());
        AddPage(m_pPage3.get());
        AddPage(m_pPage4.get());
        SetWizardMode();
    }
    return VUIPropSheet::DoModal();
}

void CCreateDataSourceSheet::SetPageCaption(CPropertyPage& page)
{
    // A property page uses pszTitle only when this flag is set.
    page.m_psp.dwFlags |= PSP_USETITLE;
    page.m_psp.pszTitle = CString(u"Photo Data Source Wizard");
}

// The setting's key is the resource string, not the number. Without a settings store the value
// stays empty, just as for an unset name.
CString CCreateDataSourceSheet::GetSetting(UINT nameId)
{
    CString value;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(LoadResString(nameId), value);
    return value;
}

void CCreateDataSourceSheet::SetSetting(UINT nameId, const CString& value)
{
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(LoadResString(nameId), value);
}
