#pragma once

#include "dialogs/AnchorDlg.h"

class WebSiteManagerAnchorListCtrl;

// The anchor dialog for a row of the Anchor list: a changed name that
// another shown anchor on the row's page has is refused too.
class WebSiteManagerAnchorDlg : public AnchorDlg
{
    Q_OBJECT

public:
    WebSiteManagerAnchorDlg(WebSiteManagerAnchorListCtrl& list, int row, const CString& openedName);

protected:
    bool CheckName(const CString& name) override;

private:
    WebSiteManagerAnchorListCtrl& m_List;
    int m_nRow;
    CString m_strOpenedName;
};
