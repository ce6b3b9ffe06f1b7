/*
 * Collects the properties of one HTML page node and keeps the results in plain members, apart from
 * the widgets that edit them. A caller that uses the class directly reads those members through
 * the value getters, while the widget getters expose the live controls. The document and the node
 * come in through the constructor. EditHtmlPageProperties is the wrapper for callers that want the
 * whole round: show the dialog and carry the result over to the node.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIDlgUtils.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WebTreeHtmlPage;

// "HTML Page Properties": an HTML page of the site tree kept as a file of
// its own: its name in menus, its output file's name and folder, how it
// takes part in navigation, and its search-engine and sitemap settings.
class WebHtmlPageDlg : public VCResourceDialog, public VUIDlgUtils
{
    Q_OBJECT

public:
    // An unscoped enum over UINT, so the ids are reached through the class name, as in
    // WebHtmlPageDlg::IDC_CHANGE, and turn into integers without a cast.
    enum : UINT
    {
        IDD = 20561,
        IDC_PAGE_NAME = 28510,
        IDC_FILE_NAME = 28511,
        IDC_CHANGE = 28512,
        IDC_IN_NAVIGATION = 28513,
        IDC_SEPARATOR_BEFORE = 28514,
        IDC_SEPARATOR_AFTER = 28515,
        IDC_DESCRIPTION = 28516,
        IDC_OVERRIDE = 28517,
        IDC_INDEX = 28518,
        IDC_LAST_MODIFIED = 28519,
        IDC_SHOW_FREQUENCY = 28520,
        IDC_FREQUENCY = 28521,
        IDC_SHOW_PRIORITY = 28522,
        IDC_PRIORITY = 28523,
        IDS_PAGE_EXTENSIONS = 4339,
        IDS_INVALID_CHARACTERS = 6213,
        IDS_NAME_MISSING = 6317,
        IDS_CREATE_FOLDER = 53000,
        IDS_PAGE_NAME_MISSING = 53005,
        IDS_CHOOSE_PATH_PROMPT = 53006,
        IDS_SITE_URL_NEEDED = 6012,
    };

    WebHtmlPageDlg(DornelDoc* document, WebTreeHtmlPage& node, QWidget* parent = nullptr);

    // The values taken on OK.
    const CString& GetPageName() const { return m_strPageName; }
    // '/'-separated.
    const CString& GetFilePath() const { return m_strFilePath; }
    // Until something assigns the members, these getters answer with the initialisers below: in
    // navigation, no separator on either side, flags 0, frequency 4 and priority 5.
    bool GetInNavigation() const { return m_bInNavigation; }
    bool GetSeparatorBefore() const { return m_bBefore; }
    bool GetSeparatorAfter() const { return m_bAfter; }
    // Like the page name and the file path, this is a reference into the dialog. Copy the string
    // if it has to outlive the dialog object.
    const CString& GetDescription() const { return m_strDescription; }
    int GetFlags() const { return m_nFlags; }
    int GetFrequency() const { return m_nFrequency; }
    int GetPriority() const { return m_nPriority; }

    // The widget getters hand out plain pointers that start as null, so they are of use only once
    // the controls have been created.
    QLineEdit* GetPageNameEdit() const { return m_pPageName; }
    QLineEdit* GetFileNameEdit() const { return m_pFileName; }
    QCheckBox* GetInNavigationBox() const { return m_pInNavigation; }
    QCheckBox* GetSeparatorBeforeBox() const { return m_pBefore; }
    QPlainTextEdit* GetDescriptionEdit() const { return m_pDescription; }
    QCheckBox* GetOverrideBox() const { return m_pOverride; }
    QCheckBox* GetIndexBox() const { return m_pIndex; }
    QCheckBox* GetShowFrequencyBox() const { return m_pShowFrequency; }
    QComboBox* GetFrequencyCombo() const { return m_pFrequency; }

    void OnChange();
    void OnOverride(bool on);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateEnabling();

    DornelDoc* m_pDocument;
    // Held by reference: it is bound at construction and can't be pointed at another node later,
    // so the node has to live at least as long as the dialog.
    WebTreeHtmlPage& m_Node;
    CString m_strPageName;
    CString m_strFilePath;
    CString m_strCurrentFileName;
    bool m_bInNavigation = true;
    bool m_bBefore = false;
    bool m_bAfter = false;
    CString m_strDescription;
    bool m_bSiteRobots = false;
    bool m_bSiteSitemap = false;
    int m_nFlags = 0;
    int m_nFrequency = 4;
    int m_nPriority = 5;

    QLineEdit* m_pPageName = nullptr;
    QLineEdit* m_pFileName = nullptr;
    QPushButton* m_pChange = nullptr;
    QCheckBox* m_pInNavigation = nullptr;
    QLabel* m_pSeparators = nullptr;
    QCheckBox* m_pBefore = nullptr;
    QCheckBox* m_pAfter = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
    QCheckBox* m_pOverride = nullptr;
    QCheckBox* m_pIndex = nullptr;
    QCheckBox* m_pLastModified = nullptr;
    QCheckBox* m_pShowFrequency = nullptr;
    QComboBox* m_pFrequency = nullptr;
    QCheckBox* m_pShowPriority = nullptr;
    QComboBox* m_pPriority = nullptr;
};

// Runs the dialog on the HTML page and applies it as one step; true when
// the user pressed OK.
bool EditHtmlPageProperties(DornelDoc* document, WebTreeHtmlPage* node, QWidget* parent = nullptr);
