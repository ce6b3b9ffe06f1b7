#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;

// Asks before one or several master pages are deleted, and whether links to
// anchors on them go too.
class WebMasterDeleteDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20591,
        IDC_ICON = 24888,
        IDC_REMOVE_ANCHOR_LINKS = 27377,
    };

    // Several is non-zero for more than one master page; the name is the
    // master page's for one.
    WebMasterDeleteDlg(int several, const CString& name, QWidget* parent = nullptr);

    bool GetRemoveAnchorLinks() const { return m_bRemoveAnchorLinks; }
    QCheckBox* GetAnchorCheck() const { return m_pAnchors; }

protected:
    void OnOK() override;

private:
    QCheckBox* m_pAnchors;
    bool m_bRemoveAnchorLinks = true;
};
