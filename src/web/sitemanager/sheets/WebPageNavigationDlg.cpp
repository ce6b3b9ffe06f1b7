/*
 * Shows and records a page's name, title, file path, place in navigation and timed redirect. The
 * constructor copies the current values into members, OnInitDialog fills the controls from them,
 * and Apply later compares the members with the document to record what differs. Values come back
 * by two routes: Validate, run on leaving the page, takes the file path and the redirect delay,
 * while OnOK takes the rest through ReadControls. Both leave the constructor's values alone if the
 * controls were never built, so Apply works for a page that was not shown.
 */
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "commands/web/WebTreeCmd.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "web/export/EnsureSiteFolders.h"
#include "web/sitemanager/sheets/SitePathParts.h"
#include "web/sitemanager/sheets/WebPageBrowserDlg.h"
#include "platform/ui/VUIWrappedLabel.h"

// Without page properties, as for a new page, the name and file name are the document's defaults
// for the number after the existing pages, and the other members keep the defaults from the class.
// m_strCurrentFileName stays empty then, since no file name is in use yet.
WebPageNavigationDlg::WebPageNavigationDlg(DornelDoc* document, Spread* spread)
    : CPropertyPage(IDD), m_pDocument(document), m_pSpread(spread)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Navigation");
    if (!document)
        return;
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties) {
        const int next = document->GetPageCount();
        m_strPageName = DornelDoc::GetDefaultPageName(next);
        m_strFilePath = document->GetDefaultPageFileName(next);
        return;
    }
    m_strPageName = properties->GetPageName();
    m_bUseTitle = properties->GetUseTitle();
    m_strTitle = properties->GetTitle();
    const int index = document->GetSpreadIndex(spread, false);
    m_strCurrentFileName = document->GetPageFileName(index);
    const WebSiteDirectory* folder = properties->GetDirectory(document->GetWebRootDir());
    // The path is kept with '/' and turned to '\' for display alone. A page without a folder gives
    // just its file name.
    m_strFilePath = (folder ? folder->GetWebPath() : CString()) + m_strCurrentFileName;
    if (WebTree* node = FindNode(spread)) {
        WebSiteProperties* site = document->GetWebSiteProperties();
        // The site's first node is its home page, which counts as being in navigation whatever its
        // own flag says. UpdateEnabling and ReadControls hold to the same rule.
        m_bHomePage = site && site->GetFirstNode() == node;
        m_bInNavigation = m_bHomePage || node->IsInNavigation();
        m_bSeparatorBefore = node->GetSeparatorBefore();
        m_bSeparatorAfter = node->GetSeparatorAfter();
        m_strDescription = node->GetNavDescription();
    }
    if (const Hyperlink* link = properties->GetRedirectLink()) {
        // The dialog owns a clone, so editing the redirect leaves the page's own link untouched
        // until Apply. The interval is loaded only together with a link.
        m_pRedirectLink.reset(link->Clone());
        m_nRedirectInterval = properties->GetRedirectInterval();
    }
    m_bActiveFrameRedirect = properties->GetActiveFrameRedirect();
}

WebPageNavigationDlg::~WebPageNavigationDlg() = default;

// Gives null for a new page or without a document, so callers must test the result before using
// the node.
WebTree* WebPageNavigationDlg::FindNode(Spread* spread) const
{
    return spread && m_pDocument ? m_pDocument->FindSitePage(spread) : nullptr;
}

// Replaces the owned link with a clone of the given one; null and a link of type NoLink both clear
// the redirect. From then on a null m_pRedirectLink is the one sign for "no redirect" that the
// other methods test. It may be called before the controls exist: the tooltip is then skipped and
// UpdateEnabling returns at once.
void WebPageNavigationDlg::SetRedirectLink(const Hyperlink* link)
{
    m_pRedirectLink.reset(link && link->GetType() != Hyperlink::NoLink ? link->Clone() : nullptr);
    if (m_pLink && m_pDocument) {
        // The button's face always reads "Link...", so the tooltip is where the target can be
        // seen. With no link the tip stays empty, which removes an earlier one.
        CString tip;
        if (m_pRedirectLink)
            m_pRedirectLink->GetDescription(tip, m_pDocument, false);
        m_pLink->setToolTip(tip.ToQString());
    }
    UpdateEnabling();
}

// Builds the controls from the members. The order matters at the end: the signals are connected
// after every control exists, because UpdateEnabling tests just m_pPageName, the first one made,
// and then uses the others unchecked.
BOOL WebPageNavigationDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pPageName = new QLineEdit(m_strPageName.ToQString(), this);
    m_pPageName->setObjectName(QString::number(IDC_PAGE_NAME));
    form->addRow(QStringLiteral("&Page name:"), m_pPageName);
    m_pUseTitle = new QCheckBox(QStringLiteral("Specify page title"), this);
    m_pUseTitle->setObjectName(QString::number(IDC_USE_TITLE));
    m_pUseTitle->setChecked(m_bUseTitle);
    m_pTitle = new QLineEdit(m_strTitle.ToQString(), this);
    m_pTitle->setObjectName(QString::number(IDC_TITLE));
    form->addRow(m_pUseTitle, m_pTitle);
    auto* fileRow = new QHBoxLayout;
    m_pFileName = new QLineEdit(QString(m_strFilePath.ToQString()).replace(QLatin1Char('/'), QLatin1Char('\\')), this);
    m_pFileName->setObjectName(QString::number(IDC_FILE_NAME));
    m_pChange = new QPushButton(QStringLiteral("Change..."), this);
    m_pChange->setObjectName(QString::number(IDC_CHANGE_FILE));
    fileRow->addWidget(m_pFileName, 1);
    fileRow->addWidget(m_pChange);
    // A row of two controls has no buddy of its own: without one the
    // label would show its ampersand.
    auto* fileLabel = new QLabel(QStringLiteral("File &name:"), this);
    fileLabel->setBuddy(m_pFileName);
    form->addRow(fileLabel, fileRow);
    layout->addLayout(form);

    auto* navigation = new QGroupBox(QStringLiteral("Navigation Options"), this);
    auto* navBox = new QVBoxLayout(navigation);
    m_pInNavigation = new QCheckBox(QStringLiteral("&Include in Navigation"), navigation);
    m_pInNavigation->setObjectName(QString::number(IDC_IN_NAVIGATION));
    m_pInNavigation->setChecked(m_bInNavigation);
    navBox->addWidget(m_pInNavigation);
    auto* separators = new QHBoxLayout;
    m_pSeparatorsLabel = new QLabel(QStringLiteral("Separators:"), navigation);
    m_pBefore = new QCheckBox(QStringLiteral("&Before"), navigation);
    m_pBefore->setObjectName(QString::number(IDC_SEPARATOR_BEFORE));
    m_pBefore->setChecked(m_bSeparatorBefore);
    m_pAfter = new QCheckBox(QStringLiteral("&After"), navigation);
    m_pAfter->setObjectName(QString::number(IDC_SEPARATOR_AFTER));
    m_pAfter->setChecked(m_bSeparatorAfter);
    separators->addWidget(m_pSeparatorsLabel);
    separators->addWidget(m_pBefore);
    separators->addWidget(m_pAfter);
    separators->addStretch(1);
    navBox->addLayout(separators);
    m_pDescriptionLabel = new QLabel(QStringLiteral("Description:"), navigation);
    m_pDescription = new QPlainTextEdit(m_strDescription.ToQString(), navigation);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    navBox->addWidget(m_pDescriptionLabel);
    navBox->addWidget(m_pDescription);
    layout->addWidget(navigation);

    auto* redirect = new QGroupBox(QStringLiteral("Redirect"), this);
    auto* redirectBox = new QVBoxLayout(redirect);
    auto* text = new VUIWrappedLabel(
        QStringLiteral("You can set this page to automatically redirect to another page after a given time interval."),
        redirect);
    redirectBox->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Redirect to:"), redirect));
    m_pLink = new QPushButton(QStringLiteral("Link..."), redirect);
    m_pLink->setObjectName(QString::number(IDC_REDIRECT_LINK));
    row->addWidget(m_pLink);
    row->addWidget(new QLabel(QStringLiteral("Time delay:"), redirect));
    m_pDelay = new QLineEdit(redirect);
    m_pDelay->setObjectName(QString::number(IDC_REDIRECT_DELAY));
    // The validator limits typing to digits that fit an int, but an empty field can still be left
    // behind, so Validate checks the number again.
    m_pDelay->setValidator(new QIntValidator(0, 2147483647, m_pDelay));
    // Without a redirect the field offers 10 seconds, ready for when a link is chosen. A stored
    // interval is shown only if its link exists.
    m_pDelay->setText(QString::number(m_pRedirectLink ? m_nRedirectInterval : 10));
    row->addWidget(m_pDelay);
    row->addWidget(new QLabel(QStringLiteral("seconds"), redirect));
    redirectBox->addLayout(row);
    layout->addWidget(redirect);
    layout->addStretch(1);

    connect(m_pUseTitle, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pInNavigation, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pLink, &QPushButton::clicked, this, [this] { OnLink(); });
    connect(m_pChange, &QPushButton::clicked, this, [this] { OnChangeFile(); });
    SetTooltipWidth(300);
    EnableTooltips(this);
    // The link is already held from the constructor; this call is for its tooltip, which could not
    // be set before the button existed. The temporary copy lives until the call has returned, long
    // enough to be cloned again.
    SetRedirectLink(m_pRedirectLink ? std::unique_ptr<Hyperlink>(m_pRedirectLink->Clone()).get() : nullptr);
    UpdateEnabling();
    return TRUE;
}

// Brings the enabled state in line with the check boxes and the redirect link. It must be called
// after each change to one of them; SetRedirectLink does so itself.
void WebPageNavigationDlg::UpdateEnabling()
{
    if (!m_pPageName)
        return;
    m_pTitle->setEnabled(m_pUseTitle->isChecked());
    m_pInNavigation->setEnabled(!m_bHomePage);
    // On the home page the separators and description stay editable even if the disabled "Include
    // in Navigation" box is unchecked.
    const bool navigation = m_bHomePage || m_pInNavigation->isChecked();
    m_pSeparatorsLabel->setEnabled(navigation);
    m_pBefore->setEnabled(navigation);
    m_pAfter->setEnabled(navigation);
    m_pDescriptionLabel->setEnabled(navigation);
    m_pDescription->setEnabled(navigation);
    m_pDelay->setEnabled(m_pRedirectLink != nullptr);
}

// Lets the user choose the redirect's target. Cancel keeps the present link; after OK the result
// goes through SetRedirectLink, so choosing no link removes the redirect and disables the delay.
// The created link is freed here, as SetRedirectLink keeps its own clone.
void WebPageNavigationDlg::OnLink()
{
    WebHyperlinkSetup dialog(m_pDocument, m_pSpread, 0, this);
    // A page's redirect has no access key, target or title.
    dialog.OmitLinkProperties();
    dialog.SetHyperlink(m_pRedirectLink.get());
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    std::unique_ptr<Hyperlink> link(dialog.CreateHyperlink());
    SetRedirectLink(link.get());
}

void WebPageNavigationDlg::OnChangeFile()
{
    // Starts from the text in the field, not from m_strFilePath, so that a path typed but not yet
    // validated is carried into the dialog.
    const SitePathParts parts = SitePathParts::Split(m_pDocument, CString(m_pFileName->text()));
    const int index = m_pSpread && m_pDocument ? m_pDocument->GetSpreadIndex(m_pSpread, false) : -1;
    WebPageBrowserDlg dialog(m_pDocument, index, nullptr, parts.name, m_strCurrentFileName, parts.folder, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    const WebSiteDirectory* folder = dialog.GetFolder();
    const CString path = (folder ? folder->GetWebPath() : CString()) + dialog.GetName();
    // Just the field changes here. The member follows when Validate accepts the text.
    m_pFileName->setText(QString(path.ToQString()).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

// Checks the file path and the delay and, unlike a pure test, stores them: this is where
// m_strFilePath and m_nRedirectInterval take the user's input, as ReadControls does not read those
// two fields. It must therefore have succeeded before Apply if either field was edited. A failing
// delay returns false with the new path already stored, which does no more than repeat the text in
// the field.
bool WebPageNavigationDlg::Validate()
{
    if (!m_pFileName)
        return true;
    SitePathParts parts;
    const int index = m_pSpread && m_pDocument ? m_pDocument->GetSpreadIndex(m_pSpread, false) : -1;
    // Capitals are offered only for a page whose own name has none.
    const bool wasLower = m_strCurrentFileName.ToQString() == m_strCurrentFileName.ToQString().toLower();
    if (!SitePathParts::Check(m_pFileName, m_pDocument, m_strCurrentFileName, index, nullptr, wasLower,
                              &m_strConfirmedFolder, parts))
        return false;
    m_strFilePath = parts.Joined(false);
    if (m_pRedirectLink) {
        bool number = false;
        const uint delay = m_pDelay->text().trimmed().toUInt(&number);
        // Parsing as unsigned and then comparing keeps the value within int: "2147483647" passes,
        // "2147483648" parses but is refused, and an empty field or "-1" fails to parse.
        if (!number || delay > 2147483647u) {
            InvalidInput(m_pDelay, IDS_ENTER_DELAY);
            return false;
        }
        m_nRedirectInterval = int(delay);
    } else {
        m_nRedirectInterval = 0;
    }
    return true;
}

BOOL WebPageNavigationDlg::OnKillActive()
{
    return Validate() ? TRUE : FALSE;
}

// Needs the controls to exist; OnOK tests that first. The home page is stored as in navigation
// regardless of its box.
void WebPageNavigationDlg::ReadControls()
{
    m_strPageName = CString(m_pPageName->text());
    m_bUseTitle = m_pUseTitle->isChecked();
    m_strTitle = CString(m_pTitle->text());
    m_bInNavigation = m_bHomePage || m_pInNavigation->isChecked();
    m_bSeparatorBefore = m_pBefore->isChecked();
    m_bSeparatorAfter = m_pAfter->isChecked();
    m_strDescription = CString(m_pDescription->toPlainText());
}

void WebPageNavigationDlg::OnOK()
{
    if (m_pPageName)
        ReadControls();
}

// Compares each value with the document and records just the differences, so an unchanged value
// adds no step. Page settings are collected in the caller's command, while new folders and the
// site-tree change go straight into the transaction.
void WebPageNavigationDlg::Apply(CmdTransaction& transaction, Spread* spread, WebPagePropertiesCmd& command)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties || !m_pDocument)
        return;
    // The dialog was made without a spread for a new page, but the one passed here exists by now.
    // Its name is recorded even if it equals the one the page was created with.
    const bool newPage = m_pSpread == nullptr;
    SitePathParts parts = SitePathParts::Split(m_pDocument, m_strFilePath);
    // A folder path without a folder object names a folder the site does not have yet. It is
    // created first and the path split again, since parts.folder is still null from the first
    // split and would be recorded as no folder.
    if (!parts.folderPath.IsEmpty() && !parts.folder) {
        EnsureSiteFolders(transaction, parts.folderPath);
        parts = SitePathParts::Split(m_pDocument, m_strFilePath);
    }
    if (newPage || m_strPageName != properties->GetPageName())
        command.SetPageName(m_strPageName);
    // The title text counts only while the title is in use; with the box unchecked, editing the
    // text alone records nothing.
    if (m_bUseTitle != properties->GetUseTitle() ||
        (m_bUseTitle && m_strTitle != properties->GetTitleText()))
        command.SetTitle(m_bUseTitle, m_strTitle);
    const int index = m_pDocument->GetSpreadIndex(spread, false);
    if (m_pDocument->GetPageFileName(index) != parts.name ||
        properties->GetDirectory(m_pDocument->GetWebRootDir()) != parts.folder)
        command.SetFileNameAndFolder(parts.name, parts.folder);
    // The page shows no target controls, so its link target stays as it
    // is: rewriting it to the default would make a step of an untouched OK.
    if (WebTree* node = FindNode(spread)) {
        const bool before = m_bSeparatorBefore;
        const bool after = m_bSeparatorAfter;
        const CString& description = m_strDescription;
        if (m_bInNavigation != node->IsInNavigation() || before != node->GetSeparatorBefore() ||
            after != node->GetSeparatorAfter() || description != node->GetNavDescription()) {
            // One command carries the navigation flag, separators and description together, so a
            // change to one of them also writes the others with their present values.
            Kernel::CPtr<WebTreeCmd> tree(new WebTreeCmd(*m_pDocument, *node));
            tree->SetInNavigation(m_bInNavigation);
            tree->SetSeparators(before, after);
            tree->SetNavDescription(description);
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(tree.get()));
        }
    }
    const Hyperlink* old = properties->GetRedirectLink();
    // Links are the same if both are missing or both exist and compare equal by content. Comparing
    // pointers would not do, as the dialog holds a clone.
    const bool sameLink = (!old && !m_pRedirectLink) || (old && m_pRedirectLink && old->IsEqual(*m_pRedirectLink));
    if (!sameLink || m_nRedirectInterval != properties->GetRedirectInterval())
        command.SetRedirect(m_pRedirectLink.get(), m_nRedirectInterval);
}
