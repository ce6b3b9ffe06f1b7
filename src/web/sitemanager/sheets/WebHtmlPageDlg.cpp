/*
 * Edits the properties of an HTML page of the site in a dialog and writes the differences to the
 * document as one command. The constructor copies the node's values into members, OnInitDialog
 * builds the controls from them, and OnOK checks the input and copies it back. The node itself is
 * not changed by the dialog. EditHtmlPageProperties runs it and, after OK, compares the members
 * with the node, sets just what differs on a ModifyHtmlPageCmd and executes that inside a
 * transaction.
 */
#include "web/sitemanager/sheets/WebHtmlPageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/EnsureSiteFolders.h"
#include "web/export/commands/ModifyHtmlPageCmd.h"
#include "web/export/visitors/WebAbsoluteLinkVisitor.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"
#include "web/sitemanager/sheets/SitePathParts.h"
#include "web/sitemanager/sheets/WebPageBrowserDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"

namespace {

using Bits = WebSearchEngineDlg;

// The bits an HTML page keeps of its own word.
constexpr int kOwnBits = Bits::Override | Bits::Index | Bits::LastModified | Bits::ShowFrequency | Bits::ShowPriority;


// Folder and name are joined with nothing between them, so the folder's web path has to bring its
// own closing slash. Without a document or a folder the result is the bare file name.
CString NodePath(DornelDoc* document, const WebTreeHtmlPage& node)
{
    const WebSiteDirectory* folder =
        document ? node.GetOutputFile().GetDirectory(document->GetWebRootDir()) : nullptr;
    return (folder ? folder->GetWebPath() : CString()) + node.GetFileName();
}

} // namespace

WebHtmlPageDlg::WebHtmlPageDlg(DornelDoc* document, WebTreeHtmlPage& node, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_Node(node)
{
    setObjectName(QStringLiteral("WebHtmlPageDlg"));
    setWindowTitle(QStringLiteral("HTML Page Properties"));
    m_strPageName = node.GetTitle();
    m_strCurrentFileName = node.GetFileName();
    m_strFilePath = NodePath(document, node);
    m_bInNavigation = node.IsInNavigation();
    // Separators and description are taken over just for a page in the navigation; otherwise these
    // members keep their initial values.
    if (m_bInNavigation) {
        m_bBefore = node.GetSeparatorBefore();
        m_bAfter = node.GetSeparatorAfter();
        m_strDescription = node.GetNavDescription();
    }
    const int site = document ? document->GetKeyValues().m_nWebSearchEngineFlags : 496;
    m_bSiteRobots = site & Bits::RobotsFile;
    m_bSiteSitemap = site & Bits::SitemapFile;
    // With Override set, the node's own values are shown. Without it, the site's values fill the
    // boxes and Override is masked out, so the user sees what applies now and starts from there
    // when ticking the box.
    if (node.GetSearchEngineFlags() & Bits::Override) {
        m_nFlags = node.GetSearchEngineFlags() & kOwnBits;
        m_nFrequency = node.GetSitemapFrequency();
        m_nPriority = node.GetSitemapPriority();
    } else {
        m_nFlags = site & (kOwnBits & ~Bits::Override);
        m_nFrequency = document ? document->GetKeyValues().m_nSitemapFrequencyOption : 4;
        m_nPriority = document ? document->GetKeyValues().m_nSitemapPriorityOption : 5;
    }
}

BOOL WebHtmlPageDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pPageName = new QLineEdit(m_strPageName.ToQString(), this);
    m_pPageName->setObjectName(QString::number(IDC_PAGE_NAME));
    form->addRow(QStringLiteral("&Page name:"), m_pPageName);
    auto* fileRow = new QHBoxLayout;
    // The user sees backslashes while m_strFilePath keeps '/'; Split reads both.
    m_pFileName = new QLineEdit(QString(m_strFilePath.ToQString()).replace(QLatin1Char('/'), QLatin1Char('\\')), this);
    m_pFileName->setObjectName(QString::number(IDC_FILE_NAME));
    m_pChange = new QPushButton(QStringLiteral("Change..."), this);
    m_pChange->setObjectName(QString::number(IDC_CHANGE));
    fileRow->addWidget(m_pFileName, 1);
    fileRow->addWidget(m_pChange);
    // A row of two controls has no buddy of its own: without one the
    // label would show its ampersand.
    auto* fileLabel = new QLabel(QStringLiteral("File &name:"), this);
    fileLabel->setBuddy(m_pFileName);
    form->addRow(fileLabel, fileRow);
    layout->addLayout(form);

    auto* navigation = new QGroupBox(this);
    auto* nav = new QVBoxLayout(navigation);
    m_pInNavigation = new QCheckBox(QStringLiteral("&Include in Navigation"), navigation);
    m_pInNavigation->setObjectName(QString::number(IDC_IN_NAVIGATION));
    nav->addWidget(m_pInNavigation);
    auto* separators = new QHBoxLayout;
    m_pSeparators = new QLabel(QStringLiteral("Separators:"), navigation);
    m_pBefore = new QCheckBox(QStringLiteral("&Before"), navigation);
    m_pBefore->setObjectName(QString::number(IDC_SEPARATOR_BEFORE));
    m_pAfter = new QCheckBox(QStringLiteral("&After"), navigation);
    m_pAfter->setObjectName(QString::number(IDC_SEPARATOR_AFTER));
    separators->addWidget(m_pSeparators);
    separators->addWidget(m_pBefore);
    separators->addWidget(m_pAfter);
    separators->addStretch(1);
    nav->addLayout(separators);
    m_pDescriptionLabel = new QLabel(QStringLiteral("Description:"), navigation);
    m_pDescription = new QPlainTextEdit(m_strDescription.ToQString(), navigation);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    nav->addWidget(m_pDescriptionLabel);
    nav->addWidget(m_pDescription);
    layout->addWidget(navigation);

    m_pOverride = new QCheckBox(QStringLiteral("Override site search engine settings"), this);
    m_pOverride->setObjectName(QString::number(IDC_OVERRIDE));
    layout->addWidget(m_pOverride);
    m_pIndex = new QCheckBox(QStringLiteral("Allow search engines to index this page"), this);
    m_pIndex->setObjectName(QString::number(IDC_INDEX));
    layout->addWidget(m_pIndex);
    auto* sitemap = new QGroupBox(QStringLiteral("Sitemap Settings"), this);
    auto* grid = new QGridLayout(sitemap);
    m_pLastModified = new QCheckBox(QStringLiteral("Display when page was last modified"), sitemap);
    m_pLastModified->setObjectName(QString::number(IDC_LAST_MODIFIED));
    m_pShowFrequency = new QCheckBox(QStringLiteral("Display page change frequency:"), sitemap);
    m_pShowFrequency->setObjectName(QString::number(IDC_SHOW_FREQUENCY));
    m_pFrequency = new QComboBox(sitemap);
    m_pFrequency->setObjectName(QString::number(IDC_FREQUENCY));
    m_pShowPriority = new QCheckBox(QStringLiteral("Display page priority:"), sitemap);
    m_pShowPriority->setObjectName(QString::number(IDC_SHOW_PRIORITY));
    m_pPriority = new QComboBox(sitemap);
    m_pPriority->setObjectName(QString::number(IDC_PRIORITY));
    WebSearchEngineDlg::FillSitemapLists(m_pFrequency, m_pPriority);
    grid->addWidget(m_pLastModified, 0, 0, 1, 2);
    grid->addWidget(m_pShowFrequency, 1, 0);
    grid->addWidget(m_pFrequency, 1, 1);
    grid->addWidget(m_pShowPriority, 2, 0);
    grid->addWidget(m_pPriority, 2, 1);
    layout->addWidget(sitemap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Goes to OnOK and not straight to accept, so a failed check can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);

    m_pInNavigation->setChecked(m_bInNavigation);
    m_pBefore->setChecked(m_bBefore);
    m_pAfter->setChecked(m_bAfter);
    m_pOverride->setChecked(m_nFlags & Bits::Override);
    m_pIndex->setChecked(m_nFlags & Bits::Index);
    m_pLastModified->setChecked(m_nFlags & Bits::LastModified);
    m_pShowFrequency->setChecked(m_nFlags & Bits::ShowFrequency);
    m_pShowPriority->setChecked(m_nFlags & Bits::ShowPriority);
    // A stored value outside the list falls back to a fixed item. Frequency allows 0 to 6, so 7
    // shows item 4; priority allows 0 to 10, so 10 stays and 11 shows item 5.
    m_pFrequency->setCurrentIndex(m_nFrequency >= 0 && m_nFrequency < 7 ? m_nFrequency : 4);
    m_pPriority->setCurrentIndex(m_nPriority >= 0 && m_nPriority <= 10 ? m_nPriority : 5);
    // Connected after the boxes are set, so the single UpdateEnabling call at the end does the
    // work once with all values in place.
    for (QCheckBox* check : {m_pInNavigation, m_pIndex, m_pShowFrequency, m_pShowPriority})
        connect(check, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    // Uses clicked, not toggled: the starting tick must not ask for the site address, and
    // OnOverride can untick the box without calling itself again.
    connect(m_pOverride, &QCheckBox::clicked, this, [this](bool on) { OnOverride(on); });
    connect(m_pChange, &QPushButton::clicked, this, [this] { OnChange(); });
    UpdateEnabling();
    return TRUE;
}

// Sets the enabling from the boxes and the two site flags read in the constructor. Disabled boxes
// keep their ticks, and OnOK reads the search engine boxes whether enabled or not.
void WebHtmlPageDlg::UpdateEnabling()
{
    const bool navigation = m_pInNavigation->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(m_pSeparators), static_cast<QWidget*>(m_pBefore),
                             static_cast<QWidget*>(m_pAfter), static_cast<QWidget*>(m_pDescriptionLabel),
                             static_cast<QWidget*>(m_pDescription)})
        control->setEnabled(navigation);
    const bool own = m_pOverride->isChecked();
    // Indexing matters if the site writes either file, but the sitemap entries below need the
    // sitemap itself and an indexed page. With a robots file alone, this box opens and the entries
    // stay grey.
    m_pIndex->setEnabled(own && (m_bSiteRobots || m_bSiteSitemap));
    const bool entries = own && m_bSiteSitemap && m_pIndex->isChecked();
    m_pLastModified->setEnabled(entries);
    m_pShowFrequency->setEnabled(entries);
    m_pShowPriority->setEnabled(entries);
    m_pFrequency->setEnabled(entries && m_pShowFrequency->isChecked());
    m_pPriority->setEnabled(entries && m_pShowPriority->isChecked());
}

void WebHtmlPageDlg::OnOverride(bool on)
{
    // Own settings need the site's address, for the sitemap's absolute links.
    if (on && m_pDocument) {
        WebAbsoluteLinkVisitor links(m_pDocument);
        // The callback asks for the address and reports whether the user pressed OK. When the
        // check fails the tick is taken back, so Override cannot be switched on here without it.
        // Switching it off asks nothing.
        if (!links.CheckSiteUrl(true, [this] {
                WebSiteBaseUrlDlg ask(m_pDocument, LoadResString(IDS_SITE_URL_NEEDED), this);
                return DialogService::RunModal(ask) == IDOK;
            }))
            m_pOverride->setChecked(false);
    }
    UpdateEnabling();
}

void WebHtmlPageDlg::OnChange()
{
    // The browser starts from what the edit holds now, typed changes included. The folder is null
    // if the typed one does not exist yet or a part of the path is not allowed.
    const SitePathParts parts = SitePathParts::Split(m_pDocument, CString(m_pFileName->text()));
    WebPageBrowserDlg dialog(m_pDocument, -1, &m_Node, parts.name, m_strCurrentFileName, parts.folder, this,
                             CString(windowTitle()), LoadResString(IDS_CHOOSE_PATH_PROMPT));
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    const WebSiteDirectory* folder = dialog.GetFolder();
    // The choice goes back into the edit alone; OnOK checks it like a typed path.
    const QString path = ((folder ? folder->GetWebPath() : CString()) + dialog.GetName()).ToQString();
    m_pFileName->setText(QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

void WebHtmlPageDlg::OnOK()
{
    SitePathParts parts;
    // There is no spread index for an HTML page, so -1 is passed and the node tells the check
    // which page is being edited. Lower case is not offered, and with no folder memory a new
    // folder is asked about at each OK.
    if (!SitePathParts::Check(m_pFileName, m_pDocument, m_strCurrentFileName, -1, &m_Node, false, nullptr, parts))
        return;
    m_bInNavigation = m_pInNavigation->isChecked();
    // A page out of the navigation gives up its separators and its description, even if their
    // boxes still hold something.
    m_bBefore = m_bInNavigation && m_pBefore->isChecked();
    m_bAfter = m_bInNavigation && m_pAfter->isChecked();
    m_strDescription = m_bInNavigation ? CString(m_pDescription->toPlainText()) : CString();
    // The flags are built anew from the boxes, so bits outside kOwnBits cannot come in.
    int flags = 0;
    if (m_pOverride->isChecked())
        flags |= Bits::Override;
    if (m_pIndex->isChecked())
        flags |= Bits::Index;
    if (m_pLastModified->isChecked())
        flags |= Bits::LastModified;
    if (m_pShowFrequency->isChecked())
        flags |= Bits::ShowFrequency;
    if (m_pShowPriority->isChecked())
        flags |= Bits::ShowPriority;
    m_nFlags = flags;
    m_nFrequency = m_pFrequency->currentIndex();
    m_nPriority = m_pPriority->currentIndex();
    // A name of spaces alone counts as missing. Returning here keeps the dialog open, and the
    // members set above are simply set again at the next OK.
    if (m_pPageName->text().trimmed().isEmpty()) {
        MessageBoxService::Show(IDS_PAGE_NAME_MISSING, MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_strPageName = CString(m_pPageName->text());
    // Kept with '/', and split again by EditHtmlPageProperties after the dialog closes.
    m_strFilePath = parts.Joined(false);
    EndDialog(IDOK);
}

// False means there was nothing to edit or the dialog was cancelled. After OK the result is true
// even when no value differs from the node.
bool EditHtmlPageProperties(DornelDoc* document, WebTreeHtmlPage* node, QWidget* parent)
{
    if (!document || !node)
        return false;
    WebHtmlPageDlg dialog(document, *node, parent);
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    // Opened after the dialog, so a cancel starts no transaction; new folders and the page change
    // then share this one.
    CmdTransaction transaction(document, CString());
    SitePathParts parts = SitePathParts::Split(document, dialog.GetFilePath());
    // The first Split found no folder because it did not exist. Once it is made, a second Split is
    // needed to get the pointer to it.
    if (!parts.folder && EnsureSiteFolders(transaction, parts.folderPath))
        parts = SitePathParts::Split(document, dialog.GetFilePath());
    Kernel::CPtr<ModifyHtmlPageCmd> command(new ModifyHtmlPageCmd(*document, *node));
    if (dialog.GetPageName() != node->GetTitle())
        command->SetName(dialog.GetPageName());
    // The folder must be compared as well as the name: moving "news/today.html" to "today.html"
    // leaves the name equal and changes just the folder.
    if (parts.name != node->GetFileName() ||
        node->GetOutputFile().GetDirectory(document->GetWebRootDir()) != parts.folder)
        *command->NewOutputFile() = WebOutputFile(parts.name, parts.folder);
    if (dialog.GetInNavigation() != node->IsInNavigation())
        command->SetInNavigation(dialog.GetInNavigation());
    // Both separators are set in one call, so a change to one passes the other along with its
    // present value.
    if (dialog.GetSeparatorBefore() != node->GetSeparatorBefore() ||
        dialog.GetSeparatorAfter() != node->GetSeparatorAfter())
        command->SetSeparators(dialog.GetSeparatorBefore(), dialog.GetSeparatorAfter());
    if (dialog.GetDescription() != node->GetNavDescription())
        command->SetNavDescription(dialog.GetDescription());
    // A page that follows the site before and after keeps its word.
    const bool follows = !(dialog.GetFlags() & Bits::Override) && !(node->GetSearchEngineFlags() & Bits::Override);
    // While the page follows the site, the dialog holds the site's values, which can differ from
    // the node's stored ones without the user having touched them. Comparing them would record a
    // change nobody made. Turning Override on or off makes follows false, and the new values are
    // compared.
    if (!follows && (dialog.GetFlags() != node->GetSearchEngineFlags() ||
                     dialog.GetFrequency() != node->GetSitemapFrequency() ||
                     dialog.GetPriority() != node->GetSitemapPriority()))
        command->SetSearchEngine(dialog.GetFlags(), dialog.GetFrequency(), dialog.GetPriority());
    // With no difference found no command is run, so pressing OK on an untouched dialog does not
    // modify the page.
    if (command->HasChanges())
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    return true;
}
