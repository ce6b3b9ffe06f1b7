#pragma once

#include "platform/mfc/CString.h"
#include "web/publish/ui/WebWarningBaseDlg.h"

class BrowserCombo;
class QComboBox;

// After a successful upload: the site's address to open in a chosen
// browser, and the export's warnings when there are any.
class WebWarningAfterUploadDlg : public WebWarningBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20718,
        IDC_VIEW_URL = 27428,
        IDC_ADDRESS = 27425,
        IDC_BROWSER = 27305,
        IDS_IN_THIS_BROWSER = 51092,
        IDS_CLEAR_CACHE = 51093,
        IDS_HTTP = 3110,
        IDS_ENTER_URL = 6711,
        IDS_CANNOT_LAUNCH_BROWSER = 1437,
        IDS_HISTORY_SECTION = 4880,
    };

    WebWarningAfterUploadDlg(StoryNavigator* navigator, HTMLExport* exporter, const CString& siteUrl,
                             QWidget* parent = nullptr);
    ~WebWarningAfterUploadDlg() override;

    bool HasWarnings() const override { return GetHasWarningsField(); }
    QComboBox* GetAddressCombo() const { return m_pAddress; }
    BrowserCombo* GetBrowserCombo() const { return m_pBrowser; }
    const CString& GetSiteUrl() const { return m_strSiteUrl; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnViewUrl();

private:
    QComboBox* m_pAddress;
    BrowserCombo* m_pBrowser;
    CString m_strSiteUrl;
};

// Shows the summary after an upload; nothing without a main window.
void ShowAfterUploadDialog(HTMLExport* exporter, const CString& siteUrl, QWidget* parent = nullptr);
