#pragma once

#include <memory>

#include "model/HyperlinkTarget.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUITooltipHelper.h"

class CmdTransaction;
class DornelDoc;
class Hyperlink;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Spread;
class WebPagePropertiesCmd;
class WebSiteDirectory;
class WebTree;

// "Navigation": the page's name in menus, its title, its file's name and
// folder, how its site-tree node takes part in navigation, and a timed
// redirect to another page.
class WebPageNavigationDlg : public CPropertyPage, public VUIDlgUtils, public VUITooltipHelper
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20655,
        IDC_PAGE_NAME = 28401,
        IDC_USE_TITLE = 28402,
        IDC_TITLE = 28403,
        IDC_FILE_NAME = 28404,
        IDC_CHANGE_FILE = 28405,
        IDC_IN_NAVIGATION = 28406,
        IDC_SEPARATOR_BEFORE = 28407,
        IDC_SEPARATOR_AFTER = 28408,
        IDC_DESCRIPTION = 28409,
        IDC_REDIRECT_LINK = 28410,
        IDC_REDIRECT_DELAY = 28411,
        IDS_CHOOSE_PATH_TITLE = 6828,
        IDS_CHOOSE_PATH_PROMPT = 6827,
        IDS_PAGE_EXTENSIONS = 4339,
        IDS_INVALID_CHARACTERS = 6213,
        IDS_NAME_MISSING = 6317,
        IDS_CREATE_FOLDER = 53000,
        IDS_ENTER_DELAY = 53001,
    };

    // Without a spread the page describes a new page.
    WebPageNavigationDlg(DornelDoc* document, Spread* spread);
    ~WebPageNavigationDlg() override;

    BOOL OnKillActive() override;
    void OnOK() override;
    // Records the changes for the page (for a new page, the one just made).
    void Apply(CmdTransaction& transaction, Spread* spread, WebPagePropertiesCmd& command);

    void OnLink();
    void OnChangeFile();
    // The checks of leaving the page; false keeps it open.
    bool Validate();

    QLineEdit* GetPageNameEdit() const { return m_pPageName; }
    QCheckBox* GetUseTitleBox() const { return m_pUseTitle; }
    QLineEdit* GetTitleEdit() const { return m_pTitle; }
    QLineEdit* GetFileNameEdit() const { return m_pFileName; }
    QCheckBox* GetInNavigationBox() const { return m_pInNavigation; }
    QCheckBox* GetSeparatorBeforeBox() const { return m_pBefore; }
    QCheckBox* GetSeparatorAfterBox() const { return m_pAfter; }
    QPlainTextEdit* GetDescriptionEdit() const { return m_pDescription; }
    QPushButton* GetLinkButton() const { return m_pLink; }
    QLineEdit* GetDelayEdit() const { return m_pDelay; }
    const Hyperlink* GetRedirectLink() const { return m_pRedirectLink.get(); }
    // The link the redirect goes to from now on (the page keeps a copy).
    void SetRedirectLink(const Hyperlink* link);
    // The file path as the page holds it, '/'-separated.
    const CString& GetFilePath() const { return m_strFilePath; }

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();
    void ReadControls();
    WebTree* FindNode(Spread* spread) const;

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    CString m_strPageName;
    bool m_bUseTitle = false;
    CString m_strTitle;
    CString m_strFilePath;
    CString m_strCurrentFileName;
    bool m_bInNavigation = true;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strDescription;
    bool m_bHomePage = false;
    std::unique_ptr<Hyperlink> m_pRedirectLink;
    int m_nRedirectInterval = 0;
    CString m_strConfirmedFolder;
    bool m_bActiveFrameRedirect = false;
    HyperlinkTarget m_Target;

    QLineEdit* m_pPageName = nullptr;
    QCheckBox* m_pUseTitle = nullptr;
    QLineEdit* m_pTitle = nullptr;
    QLineEdit* m_pFileName = nullptr;
    QPushButton* m_pChange = nullptr;
    QCheckBox* m_pInNavigation = nullptr;
    QLabel* m_pSeparatorsLabel = nullptr;
    QCheckBox* m_pBefore = nullptr;
    QCheckBox* m_pAfter = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
    QPushButton* m_pLink = nullptr;
    QLineEdit* m_pDelay = nullptr;
};
