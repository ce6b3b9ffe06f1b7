#pragma once

#include "platform/mfc/CString.h"
#include "web/publish/ui/WebWarningBaseDlg.h"

class BrowserCombo;
class QComboBox;

// The summary after a publish to a folder: the local home page or a typed
// address in the chosen browser, the folder in the file manager, and the
// warnings when there are any.
class WebWarningFolderDlg : public WebWarningBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20720,
        IDC_VIEW_SITE = 27427,
        IDC_BROWSER_LABEL = 27306,
        IDC_BROWSER = 27305,
        IDC_VIEW_URL = 27428,
        IDC_ADDRESS = 27425,
        IDC_VIEW_FILES = 27320,
        IDS_HTTP = 3110,
        IDS_CANNOT_LAUNCH_BROWSER = 1437,
    };

    WebWarningFolderDlg(StoryNavigator* navigator, HTMLExport* exporter, const CString& homePagePath,
                        QWidget* parent = nullptr);
    ~WebWarningFolderDlg() override;

    bool HasWarnings() const override { return GetHasWarningsField(); }
    const CString& GetHomePagePath() const { return m_strHomePagePath; }
    QComboBox* GetAddressCombo() const { return m_pAddress; }
    BrowserCombo* GetBrowserCombo() const { return m_pBrowser; }

protected:
    BOOL OnInitDialog() override;

    void OnViewSite();
    void OnViewUrl();
    void OnViewFiles();

private:
    QComboBox* m_pAddress;
    BrowserCombo* m_pBrowser;
    CString m_strHomePagePath;
};

// Shows the summary of a publish to a folder with the exporter's warnings;
// nothing without a main window.
void ShowFolderWarnings(HTMLExport* exporter, const CString& homePagePath, QWidget* parent = nullptr);
