#pragma once

#include <QIcon>

#include "platform/ui/services/VCResourceDialog.h"

class CView;
class DornelDoc;
class QComboBox;
class QListWidget;
class QPushButton;
class SiteTreeCombo;
class Spread;
class WebBackgroundInfo;

// "Master Page Manager": the document's master pages as icons, added,
// copied, deleted, viewed and edited here, and the master page the site's
// pages use set. Every operation is its own undoable step at once.
class WebMasterPageMgrDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20596,
        IDC_LIST = 27372,
        IDC_ADD = 27363,
        IDC_COPY = 27366,
        IDC_DELETE = 27371,
        IDC_VIEW = 27383,
        IDC_PROPERTIES = 27376,
        IDC_PAGES = 27380,
        IDC_MASTER = 27379,
        IDC_SET = 27378,
    };
    static constexpr int kIconSize = 32;

    // Master index -1 preselects none.
    WebMasterPageMgrDlg(DornelDoc* document, CView* view, int preselect = -1, QWidget* parent = nullptr);

    void FillList();
    void UpdateButtons();
    // The master combo follows the page combo's choice.
    void UpdateMasterCombo();
    void OnAdd();
    void OnCopy();
    void OnDelete();
    void OnView();
    void OnProperties();
    void OnSet();

    // A master page's icon: the plain page, or the page tinted towards its
    // own background colour (unless near white), with a badge for a picture.
    static QIcon MakeIcon(const WebBackgroundInfo* background);
    static bool IsTinted(const WebBackgroundInfo* background);
    // "Copy Master Page" from the source index and, on OK, one step that
    // appends the copy; false on Cancel.
    static bool CopyMasterPage(DornelDoc* document, int source, QWidget* parent = nullptr);

    QListWidget* GetList() const { return m_pList; }
    SiteTreeCombo* GetPageCombo() const { return m_pPages; }
    QComboBox* GetMasterCombo() const { return m_pMaster; }
    QPushButton* GetButton(UINT id) const;
    // The selected master indexes, in list order.
    std::vector<int> GetSelection() const;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowMaster(int index);
    void SelectOnly(int index);

    DornelDoc* m_pDocument;
    CView* m_pView;
    int m_nPreselect;
    QListWidget* m_pList = nullptr;
    SiteTreeCombo* m_pPages = nullptr;
    QComboBox* m_pMaster = nullptr;
    std::vector<QPushButton*> m_Buttons;
};
