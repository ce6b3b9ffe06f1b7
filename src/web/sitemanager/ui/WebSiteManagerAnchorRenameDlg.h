#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class QPushButton;
class WebSiteManagerAnchorListCtrl;

// "Anchor Name": one new name for every checked anchor of the list,
// refused where it would give two anchors of one page the same name.
class WebSiteManagerAnchorRenameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20702;
    static constexpr int kNameEdit = 25647;

    explicit WebSiteManagerAnchorRenameDlg(WebSiteManagerAnchorListCtrl& list, QWidget* parent = nullptr);

    // After OK.
    const CString& GetName() const { return m_strName; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QPushButton* GetOkButton() const { return m_pOk; }

protected:
    void OnOK() override;

private:
    WebSiteManagerAnchorListCtrl& m_List;
    CString m_strName;
    QLineEdit* m_pName;
    QPushButton* m_pOk;
};
