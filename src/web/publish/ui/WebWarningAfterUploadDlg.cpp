/*
 * Shows the published site's address with a choice of browser, above the warning list inherited
 * from the base dialog. OnInitDialog fills the address history and the browser list, OnViewUrl
 * checks and launches what was typed, and OnCancel, which the Close button reaches, stores the
 * chosen browser in the document. The window's rectangle is kept between uses only when warnings
 * were shown.
 */
#include "web/publish/ui/WebWarningAfterUploadDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QUrl>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/web/HtmlTempExportData.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/BrowserCombo.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

// Shared by each instance of this dialog while the program runs; a null rectangle until one that
// had warnings is destroyed.
QRect g_SavedRect;

// FillHistory and SaveHistory must get the same name and section, or saved addresses would not be
// found again.
const CString kHistoryName(u"WebSiteUrl%d");

} // namespace

WebWarningAfterUploadDlg::WebWarningAfterUploadDlg(StoryNavigator* navigator, HTMLExport* exporter,
                                                   const CString& siteUrl, QWidget* parent)
    : WebWarningBaseDlg(IDD, navigator, exporter, parent), m_pAddress(nullptr),
      m_pBrowser(new BrowserCombo(this)), m_strSiteUrl(siteUrl)
{
    // m_pAddress is null until this call returns. The handler serves both the button and the
    // Return key in the combo.
    m_pAddress = AddViewUrlRow(IDC_VIEW_URL, IDC_ADDRESS, [this] { OnViewUrl(); });
    auto* browserRow = new QHBoxLayout;
    browserRow->addWidget(new QLabel(DialogText(IDS_IN_THIS_BROWSER), this));
    m_pBrowser->setObjectName(QString::number(IDC_BROWSER));
    browserRow->addWidget(m_pBrowser, 1);
    GetTopLayout()->addLayout(browserRow);
    auto* cache = new QLabel(DialogText(IDS_CLEAR_CACHE), this);
    cache->setWordWrap(true);
    GetTopLayout()->addWidget(cache);
    AddCloseButton();
}

WebWarningAfterUploadDlg::~WebWarningAfterUploadDlg()
{
    // Without warnings the list is hidden and the window is not sizable, so saving its rectangle
    // would overwrite the one meant for the larger layout. In a destructor the virtual HasWarnings
    // resolves to this class's version, which is the one wanted.
    if (IsInitialised() && HasWarnings())
        g_SavedRect = RzSavePosition(this);
}

BOOL WebWarningAfterUploadDlg::OnInitDialog()
{
    WebWarningBaseDlg::OnInitDialog();
    if (HasWarnings())
        RzLoadPosition(this, g_SavedRect);
    else
        setSizeGripEnabled(false);
    FillHistory(m_pAddress, LoadResString(IDS_HISTORY_SECTION), kHistoryName);
    // Comes after FillHistory, so the site address replaces anything that filling the combo left
    // in the edit field.
    m_pAddress->setEditText(m_strSiteUrl.IsEmpty() ? DialogText(IDS_HTTP) : m_strSiteUrl.ToQString());
    VUIDlgUtils::WidenToText(*m_pAddress);
    m_pBrowser->FillBrowsers();
    DornelDoc* document = GetExporter() ? GetExporter()->GetDocument() : nullptr;
    m_pBrowser->SelectBrowser(document ? document->GetKeyValues().m_strWebSiteBrowser : CString());
    UpdateButtons();
    return TRUE;
}

void WebWarningAfterUploadDlg::OnViewUrl()
{
    QString text = m_pAddress->currentText().trimmed();
    // The untouched scheme text counts as no address and leads to the empty input message below.
    if (text == DialogText(IDS_HTTP))
        text.clear();
    // Turns "C:\out\a.htm" into "C:/out/a.htm", so that path and scheme tests meet forward slashes
    // only.
    text.replace(u'\\', u'/');
    SaveHistory(CString(text), LoadResString(IDS_HISTORY_SECTION), kHistoryName, kMaxHistory, m_pAddress);
    if (text.isEmpty()) {
        InvalidInput(m_pAddress, IDS_ENTER_URL);
        return;
    }
    DornelDoc* document = GetExporter() ? GetExporter()->GetDocument() : nullptr;
    if (document) {
        // Both values keep the text as typed, not the checked form that is launched.
        document->GetKeyValues().m_strWebSiteURL = CString(text);
        document->GetKeyValues().m_strLocalWebUrl = CString(text);
    }
    // Only a web address, or a page of what was just published.
    const QString folder =
        GetExporter() ? GetExporter()->GetTempExportData().GetFolder().ToQString() : QString();
    // Without an exporter the folder is empty, and then only http and https addresses can pass.
    const QUrl address = ViewableAddress(text, folder);
    if (address.isEmpty()) {
        MessageBoxService::Show(IDS_CANNOT_LAUNCH_BROWSER, MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_pBrowser->LaunchSelected(CString(address.toString(QUrl::FullyEncoded)));
}

void WebWarningAfterUploadDlg::OnCancel()
{
    // The browser chosen here is the next summary's and quick publish's.
    DornelDoc* document = GetExporter() ? GetExporter()->GetDocument() : nullptr;
    // An index of -1 means no browser is selected; the stored name then stays as it is.
    if (document && m_pBrowser->currentIndex() >= 0)
        document->GetKeyValues().m_strWebSiteBrowser = m_pBrowser->GetSelectedName();
    WebWarningBaseDlg::OnCancel();
}

void ShowAfterUploadDialog(HTMLExport* exporter, const CString& siteUrl, QWidget* parent)
{
    const CWinApp* app = CWinApp::Get();
    if (!app || !app->GetMainWnd())
        return;
    // Declared before the dialog so that it is destroyed after it: the dialog holds only a plain
    // pointer.
    const std::unique_ptr<StoryNavigator> navigator = WebWarningBaseDlg::MakeNavigator(exporter);
    WebWarningAfterUploadDlg dialog(navigator.get(), exporter, siteUrl, parent);
    dialog.DoModal();
}
