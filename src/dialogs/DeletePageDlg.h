#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class WebTree;

// Asks before a page of the site tree is deleted and what becomes of the
// links to it: removed, or redirected to another page; links to anchors on
// the page may go too. The caller deletes.
class DeletePageDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20057,
        IDC_ICON = 24888,
        IDC_QUESTION = 27139,
        IDC_REMOVE = 26325,
        IDC_REDIRECT = 26301,
        IDC_REDIRECT_COMBO = 25989,
        IDC_REMOVE_ANCHOR_LINKS = 26321,
        IDS_QUESTION = 4796,
        IDS_DELETING_INDEX = 1931,
    };

    DeletePageDlg(WebTree* node, DornelDoc* document, QWidget* parent = nullptr);

    // After OK: null unless "Redirect to:" was chosen with a page.
    WebTree* GetRedirectTarget() const { return m_pRedirect; }
    bool GetRemoveAnchorLinks() const { return m_bRemoveAnchorLinks; }

    QRadioButton* GetRemoveButton() const { return m_pRemove; }
    QRadioButton* GetRedirectButton() const { return m_pRedirectTo; }
    QComboBox* GetRedirectCombo() const { return m_pCombo; }
    QCheckBox* GetAnchorCheck() const { return m_pAnchors; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillCombo();
    void EnableRedirect(bool redirect);

    QLabel* m_pIcon;
    QLabel* m_pQuestion;
    QRadioButton* m_pRemove;
    QRadioButton* m_pRedirectTo;
    QComboBox* m_pCombo;
    QCheckBox* m_pAnchors;
    bool m_bRemoveAnchorLinks = true;
    WebTree* m_pRedirect = nullptr;
    WebTree* m_pNode;
    DornelDoc* m_pDocument;
};
