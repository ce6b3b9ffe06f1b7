/*
 * Builds and runs the modal summary shown after publishing a site to a folder. ShowFolderWarnings
 * makes the navigator, then the dialog, whose constructor lays out the controls and whose
 * OnInitDialog fills them. The home page path given at construction drives the site and folder
 * buttons, while the typed address is kept in the document's key values. Both browser buttons
 * launch through the same browser combo. The window position is kept in a file-level rectangle,
 * and only runs with warnings read or write it.
 */
#include "web/publish/ui/WebWarningFolderDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QUrl>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/BrowserCombo.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

// For the rest of the run.
QRect g_SavedRect;

const CString kHistorySection(u"Web");
const CString kHistoryName(u"WebSiteUrl%d");

} // namespace

WebWarningFolderDlg::WebWarningFolderDlg(StoryNavigator* navigator, HTMLExport* exporter,
                                         const CString& homePagePath, QWidget* parent)
    : WebWarningBaseDlg(IDD, navigator, exporter, parent), m_pAddress(nullptr),
      m_pBrowser(new BrowserCombo(this)), m_strHomePagePath(homePagePath)
{
    auto* top = GetTopLayout();
    auto* siteRow = new QHBoxLayout;
    auto* viewSite = new QPushButton(DialogText(IDC_VIEW_SITE), this);
    viewSite->setObjectName(QString::number(IDC_VIEW_SITE));
    siteRow->addWidget(viewSite);
    auto* browserLabel = new QLabel(DialogText(IDC_BROWSER_LABEL), this);
    browserLabel->setObjectName(QString::number(IDC_BROWSER_LABEL));
    browserLabel->setBuddy(m_pBrowser);
    siteRow->addWidget(browserLabel);
    m_pBrowser->setObjectName(QString::number(IDC_BROWSER));
    siteRow->addWidget(m_pBrowser, 1);
    top->addLayout(siteRow);
    m_pAddress = AddViewUrlRow(IDC_VIEW_URL, IDC_ADDRESS, [this] { OnViewUrl(); });
    auto* viewFiles = new QPushButton(DialogText(IDC_VIEW_FILES), this);
    viewFiles->setObjectName(QString::number(IDC_VIEW_FILES));
    top->addWidget(viewFiles);
    AddCloseButton();
    connect(viewSite, &QPushButton::clicked, this, [this] { OnViewSite(); });
    connect(viewFiles, &QPushButton::clicked, this, [this] { OnViewFiles(); });
}

// A dialog that was never initialised has no position worth keeping, and one without warnings was
// never placed from the saved rectangle, so neither overwrites it.
WebWarningFolderDlg::~WebWarningFolderDlg()
{
    if (IsInitialised() && HasWarnings())
        g_SavedRect = RzSavePosition(this);
}

BOOL WebWarningFolderDlg::OnInitDialog()
{
    WebWarningBaseDlg::OnInitDialog();
    if (HasWarnings())
        RzLoadPosition(this, g_SavedRect);
    else
        setSizeGripEnabled(false);
    GetControl(IDC_VIEW_SITE)->setEnabled(!m_strHomePagePath.IsEmpty());
    FillHistory(m_pAddress, kHistorySection, kHistoryName);
    DornelDoc* document = GetExporter() ? GetExporter()->GetDocument() : nullptr;
    // Set after the history is filled, so the field shows the document's own address, or nothing
    // without a document.
    m_pAddress->setEditText(document ? document->GetKeyValues().m_strLocalWebUrl.ToQString() : QString());
    VUIDlgUtils::WidenToText(*m_pAddress);
    m_pBrowser->FillBrowsers();
    m_pBrowser->SelectBrowser(CString());
    UpdateButtons();
    return TRUE;
}

// OnViewUrl also comes here, where the greyed button is no guard, so the path is tested again.
void WebWarningFolderDlg::OnViewSite()
{
    if (!m_strHomePagePath.IsEmpty())
        m_pBrowser->LaunchSelected(m_strHomePagePath);
}

void WebWarningFolderDlg::OnViewUrl()
{
    const QString text = m_pAddress->currentText().trimmed();
    // An empty field or the bare prefix text counts as nothing typed: the home page opens and the
    // stored address stays as it was.
    if (text.isEmpty() || text == DialogText(IDS_HTTP)) {
        OnViewSite();
        return;
    }
    // Stored as typed, before the check below, so even an address that is refused is shown again
    // next time.
    if (DornelDoc* document = GetExporter() ? GetExporter()->GetDocument() : nullptr)
        document->GetKeyValues().m_strLocalWebUrl = CString(text);
    // The address may come from the document: only a web address or a page
    // of the published folder is opened.
    const QUrl address = ViewableAddress(text, QFileInfo(m_strHomePagePath.ToQString()).path());
    // An empty result means the address was refused, and nothing is launched.
    if (address.isEmpty()) {
        MessageBoxService::Show(IDS_CANNOT_LAUNCH_BROWSER, MB_OK | MB_ICONWARNING, this);
        return;
    }
    // The launch reports its own failure.
    m_pBrowser->LaunchSelected(CString(address.toString(QUrl::FullyEncoded)));
}

void WebWarningFolderDlg::OnViewFiles()
{
    // For a home page C:/site/index.html this is C:/site.
    const QString folder = QFileInfo(m_strHomePagePath.ToQString()).path();
    if (!m_strHomePagePath.IsEmpty())
        DesktopService::OpenUrl(QUrl::fromLocalFile(folder));
}

void ShowFolderWarnings(HTMLExport* exporter, const CString& homePagePath, QWidget* parent)
{
    const CWinApp* app = CWinApp::Get();
    if (!app || !app->GetMainWnd())
        return;
    // Declared before the dialog so that it is destroyed after it; the dialog gets only the raw
    // pointer.
    const std::unique_ptr<StoryNavigator> navigator = WebWarningBaseDlg::MakeNavigator(exporter);
    WebWarningFolderDlg dialog(navigator.get(), exporter, homePagePath, parent);
    dialog.DoModal();
}
