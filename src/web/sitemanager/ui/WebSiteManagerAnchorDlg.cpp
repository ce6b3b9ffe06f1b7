/*
 * Adds a check against the list's rows to the anchor dialog: the name it was opened with passes
 * without a lookup, and a changed name found on another shown row of the page is refused.
 */
#include "web/sitemanager/ui/WebSiteManagerAnchorDlg.h"

#include <QLineEdit>

#include "platform/ui/VUIDlgUtils.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorListCtrl.h"

WebSiteManagerAnchorDlg::WebSiteManagerAnchorDlg(WebSiteManagerAnchorListCtrl& list, int row,
                                                 const CString& openedName)
    : m_List(list), m_nRow(row), m_strOpenedName(openedName)
{
}

bool WebSiteManagerAnchorDlg::CheckName(const CString& name)
{
    if (name != m_strOpenedName && m_List.IsNameOnPage(name, m_nRow)) {
        VUIDlgUtils::InvalidInput(GetNameEdit(), WebSiteManagerAnchorListCtrl::IDS_NAME_EXISTS);
        return false;
    }
    return true;
}
