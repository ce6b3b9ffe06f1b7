#pragma once

#include "import/ui/WebImportHtmlProgressDlg.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// "Import Web Pages": names a web address or a local file, a single page
// or a site with its depth, the page width and the kinds of content to
// import, then runs the import in its progress dialog.
class WebImportHtmlDlg : public VCResourceDialog
{
    Q_OBJECT
public:
    enum : UINT
    {
        IDD = 20584,
        IDC_SOURCE = 24790,
        IDC_SINGLE = 26258,
        IDC_SITE = 26259,
        IDC_DEPTH = 24802,
        IDC_DEPTH_LABEL = 25345,
        IDC_BROWSE = 24202,
        IDC_BROWSE_URL = 24204,
        IDC_ADVANCED = 24198,
        IDC_USE_TABLES = 24432,
        IDC_PAGE_WIDTH = 27592,
        IDS_NO_TYPES = 3130,
        IDS_LESS = 1095,
        IDS_MORE = 1096,
    };

    WebImportHtmlDlg(DornelDoc* document, QWidget* parent = nullptr);
    ~WebImportHtmlDlg() override;

    // The members, as the controls show them after OK or before opening.
    CString m_strSource;
    int m_nScope = 0;  // 0 one page, 1 a site
    int m_nDepth = 1;
    WebImportHtmlProgressDlg::Options m_options;
    int m_nPageWidth = 800;  // pixels
    bool IsExpanded() const { return m_bExpanded; }

    // What the last import did, for the caller and the tests.
    bool WasImportCancelled() const { return m_bImportCancelled; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ReadSettings();
    void WriteSettings() const;
    void ReadControls();
    void UpdateOk();
    void UpdateDepth();
    void SetExpanded(bool expanded);
    void OnBrowse();
    void OnBrowseUrl();

    DornelDoc* m_pDocument;
    int m_nPageHeight = 600;
    bool m_bExpanded = false;
    bool m_bImportCancelled = false;
    QComboBox* m_pSource = nullptr;
    QRadioButton* m_pSingle = nullptr;
    QRadioButton* m_pSite = nullptr;
    QLabel* m_pDepthLabel = nullptr;
    QSpinBox* m_pDepth = nullptr;
    QWidget* m_pAdvanced = nullptr;
    QPushButton* m_pAdvancedButton = nullptr;
    QPushButton* m_pOk = nullptr;
    QSpinBox* m_pPageWidth = nullptr;
    QCheckBox* m_pUseTables = nullptr;
    std::vector<std::pair<QCheckBox*, bool WebImportHtmlProgressDlg::Options::*>> m_kinds;
};
