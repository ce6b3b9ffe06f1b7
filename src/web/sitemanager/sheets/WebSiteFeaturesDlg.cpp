/*
 * Builds a settings page for the maps key, the colour scheme flag and the navigation tree file,
 * and turns the user's changes into document commands. Data moves in one direction: the
 * constructor copies the document's values into members, OnInitDialog shows them, OnKillActive
 * checks the controls and stores them back in the members, and Apply sends whatever differs from
 * the document. Apply never reads the controls, so it sees only what the last successful
 * OnKillActive stored. Paths keep '/' in the members and show '\' in the edit.
 */
#include "web/sitemanager/sheets/WebSiteFeaturesDlg.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/export/EnsureSiteFolders.h"
#include "web/objects/GoogleMapsAdvancedVisitor.h"
#include "web/publish/ui/FileExtensionChecker.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/sitemanager/sheets/SitePathParts.h"

namespace {

// For display only. SitePathParts::Split gets this form from the edit and the '/' form from Apply,
// so it has to accept both separators.
QString WithBackslashes(const CString& path)
{
    QString text = path.ToQString();
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return text;
}

} // namespace

WebSiteFeaturesDlg::WebSiteFeaturesDlg(DornelDoc* document) : CPropertyPage(IDD), m_pDocument(document)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Features");
    // Without a document the members keep their defaults: maps off, scheme matching off, empty key
    // and path.
    if (!document)
        return;
    const DocumentKeyValues& values = document->GetKeyValues();
    m_bAdvancedMaps = values.m_bHasMapsKey;
    m_strMapsKey = values.m_strMapsKey;
    m_bSchemeMatch = values.m_bVwrSchemeMatch;
    m_strNavTreePath = CurrentNavTreePath();
}

CString WebSiteFeaturesDlg::CurrentNavTreePath() const
{
    // Supplies both the starting value and the value Apply compares with, so an unchanged path
    // compares equal. With no output file yet, the default name from the resources stands in.
    const WebOutputFile* file = m_pDocument ? m_pDocument->GetGlobalNavTreeOutputFile() : nullptr;
    if (!file)
        return LoadResString(IDS_NAV_TREE_FILE);
    return file->GetPathName(m_pDocument->GetWebRootDir(), WebFileNameOptions(), LoadResString(IDS_NAV_TREE_FILE));
}

BOOL WebSiteFeaturesDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* maps = new QGroupBox(QStringLiteral("Google Maps"), this);
    auto* mapsBox = new QVBoxLayout(maps);
    m_pAdvancedMaps = new QCheckBox(QStringLiteral("Use Advanced Maps (requires key)"), maps);
    // The control id in decimal, here "24379", becomes the object name, so a control can be found
    // by its id.
    m_pAdvancedMaps->setObjectName(QString::number(IDC_ADVANCED_MAPS));
    m_pAdvancedMaps->setChecked(m_bAdvancedMaps);
    mapsBox->addWidget(m_pAdvancedMaps);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(QStringLiteral("Google Maps key:"), maps));
    m_pMapsKey = new QLineEdit(m_strMapsKey.ToQString(), maps);
    m_pMapsKey->setObjectName(QString::number(IDC_MAPS_KEY));
    keyRow->addWidget(m_pMapsKey, 1);
    mapsBox->addLayout(keyRow);
    m_pGetMapsKey = new QPushButton(QStringLiteral("Get Google Maps Key"), maps);
    m_pGetMapsKey->setObjectName(QString::number(IDC_GET_MAPS_KEY));
    mapsBox->addWidget(m_pGetMapsKey);
    layout->addWidget(maps);

    auto* smart = new QGroupBox(QStringLiteral("Smart Objects"), this);
    auto* smartBox = new QVBoxLayout(smart);
    m_pSchemeMatch = new QCheckBox(QStringLiteral("Apply site color scheme to Smart Objects"), smart);
    m_pSchemeMatch->setObjectName(QString::number(IDC_SCHEME_MATCH));
    m_pSchemeMatch->setChecked(m_bSchemeMatch);
    smartBox->addWidget(m_pSchemeMatch);
    smartBox->addWidget(new QLabel(QStringLiteral("Smart Object colors are updated when the site is uploaded"), smart));
    layout->addWidget(smart);

    auto* tree = new QGroupBox(QStringLiteral("&Navigation Tree"), this);
    auto* treeBox = new QVBoxLayout(tree);
    treeBox->addWidget(new QLabel(QStringLiteral("Choose the name of the file that defines the navigation tree:"), tree));
    auto* fileRow = new QHBoxLayout;
    m_pNavTreeFile = new QLineEdit(WithBackslashes(m_strNavTreePath), tree);
    m_pNavTreeFile->setObjectName(QString::number(IDC_NAV_TREE_FILE));
    m_pChangeNavTreeFile = new QPushButton(QStringLiteral("Change..."), tree);
    m_pChangeNavTreeFile->setObjectName(QString::number(IDC_CHANGE_NAV_TREE_FILE));
    fileRow->addWidget(m_pNavTreeFile, 1);
    fileRow->addWidget(m_pChangeNavTreeFile);
    treeBox->addLayout(fileRow);
    layout->addWidget(tree);
    layout->addStretch(1);

    // The boxes were set before any signal was connected, so the first enabling has to be done by
    // hand.
    OnAdvancedMaps();
    // The handler hangs on clicked, not toggled: its own setChecked(true) emits no clicked and so
    // does not call it again.
    connect(m_pAdvancedMaps, &QCheckBox::clicked, this, [this] {
        // A map with more markers than plain maps show keeps advanced maps on.
        if (!m_pAdvancedMaps->isChecked() && m_pDocument &&
            GoogleMapsAdvancedVisitor().Run(m_pDocument, nullptr, false)) {
            // The box is already cleared when clicked arrives, so refusing the change means
            // ticking it again.
            m_pAdvancedMaps->setChecked(true);
            MessageBoxService::Show(IDS_MAP_HAS_MANY_MARKERS, MB_OK | MB_ICONINFORMATION, this);
        }
        // Runs after a refusal too, and reads the state the box ended up with.
        OnAdvancedMaps();
    });
    connect(m_pGetMapsKey, &QPushButton::clicked, this, [this] { OnGetMapsKey(); });
    connect(m_pChangeNavTreeFile, &QPushButton::clicked, this, [this] { OnChangeNavTreeFile(); });
    return TRUE;
}

void WebSiteFeaturesDlg::OnAdvancedMaps()
{
    const bool on = m_pAdvancedMaps->isChecked();
    m_pMapsKey->setEnabled(on);
    m_pGetMapsKey->setEnabled(on);
}

void WebSiteFeaturesDlg::OnGetMapsKey()
{
    if (!QDesktopServices::openUrl(QUrl(LoadResString(IDS_MAPS_KEY_ADDRESS).ToQString())))
        MessageBoxService::Show(IDS_NO_BROWSER, MB_OK | MB_ICONWARNING, this);
}

void WebSiteFeaturesDlg::OnChangeNavTreeFile()
{
    // Splits the text now in the edit rather than the stored path, so a name typed but not yet
    // checked is what the browser opens with. Where no folder object is found, browsing starts at
    // the root.
    const SitePathParts parts = SitePathParts::Split(m_pDocument, CString(m_pNavTreeFile->text()));
    WebSiteDirectory* root = m_pDocument ? m_pDocument->GetWebRootDir() : nullptr;
    WebDirBrowserDlg dialog(m_pDocument, LoadResString(IDS_NAV_TREE_TITLE), LoadResString(IDS_NAV_TREE_PROMPT),
                            parts.name, false, CString(u"js"), CString(u"js"), nullptr,
                            parts.folder ? parts.folder : root, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    const WebSiteDirectory* folder = dialog.GetFolder();
    // Nothing is put between path and name, so GetWebPath has to bring its own trailing '/'. Only
    // the edit changes here; OnKillActive does the checking.
    m_pNavTreeFile->setText(WithBackslashes((folder ? folder->GetWebPath() : CString()) + dialog.GetName()));
}

BOOL WebSiteFeaturesDlg::OnKillActive()
{
    // A null control means OnInitDialog has not run, so there is nothing to check or store.
    if (!m_pAdvancedMaps)
        return TRUE;
    // A key of blanks counts as missing. With the box clear, an empty key passes.
    if (m_pAdvancedMaps->isChecked() && m_pMapsKey->text().trimmed().isEmpty()) {
        MessageBoxService::Show(IDS_MAPS_KEY_NEEDED, MB_OK | MB_ICONWARNING, this);
        m_pMapsKey->setFocus();
        return FALSE;
    }
    // Every folder and the name must be one published name, so the file
    // cannot be written outside the site.
    SitePathParts parts = SitePathParts::Split(m_pDocument, CString(m_pNavTreeFile->text()));
    if (!parts.valid) {
        VUIDlgUtils::InvalidInput(m_pNavTreeFile, IDS_INVALID_CHARACTERS);
        return FALSE;
    }
    if (parts.name.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pNavTreeFile, IDS_NAME_MISSING);
        return FALSE;
    }
    const FileExtensionChecker extensions(m_pDocument ? m_pDocument->GetGlobalNavTreeFileName() : CString(), true,
                                          CString(u"js"), CString(u"js"));
    if (!extensions.Check(this, false, parts.name))
        return FALSE;
    if (!IsWebNameComponent(parts.name)) {
        VUIDlgUtils::InvalidInput(m_pNavTreeFile, IDS_INVALID_CHARACTERS);
        return FALSE;
    }
    // Shows the tidied path before the folder question, so it stays in the edit even if the user
    // cancels. Joined(true) is the form for the edit, Joined(false) the one stored below.
    m_pNavTreeFile->setText(parts.Joined(true).ToQString());
    // Asks only about a folder the site does not have, and once for the same path: the agreed path
    // is remembered, so leaving the page again does not repeat the question, while another new
    // folder does. Nothing is created until Apply.
    if (!parts.folderPath.IsEmpty() && !parts.folder && parts.folderPath != m_strConfirmedFolder) {
        QString shown = parts.folderPath.ToQString();
        // The folder path ends in a separator, which is cut for the message: "scripts/lib/" reads
        // "scripts\lib".
        shown.chop(1);
        shown.replace(QLatin1Char('/'), QLatin1Char('\\'));
        QString text = LoadResString(IDS_CREATE_FOLDER).ToQString();
        text.replace(QStringLiteral("%s"), shown);
        if (MessageBoxService::ShowText(IDS_CREATE_FOLDER, CString(text), MB_OKCANCEL | MB_ICONQUESTION, this) != IDOK)
            return FALSE;
        m_strConfirmedFolder = parts.folderPath;
    }
    // Reached only when each check has passed, so a refusal leaves these four members as they
    // were.
    m_bAdvancedMaps = m_pAdvancedMaps->isChecked();
    m_strMapsKey = CString(m_pMapsKey->text().trimmed());
    m_bSchemeMatch = m_pSchemeMatch->isChecked();
    m_strNavTreePath = parts.Joined(false);
    return TRUE;
}

void WebSiteFeaturesDlg::Apply(CmdTransaction& transaction, WebSitePropertiesCmd& command)
{
    if (!m_pDocument || !m_pAdvancedMaps)
        return;
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    // A changed key counts only while maps are on. With maps off before and after, a key edited
    // from "a" to "b" sends nothing.
    if (m_bAdvancedMaps != values.m_bHasMapsKey || (m_bAdvancedMaps && m_strMapsKey != values.m_strMapsKey))
        command.SetMapsKey(m_bAdvancedMaps, m_strMapsKey);
    if (m_bSchemeMatch != values.m_bVwrSchemeMatch)
        command.SetSchemeMatch(m_bSchemeMatch);
    if (m_strNavTreePath != CurrentNavTreePath()) {
        // The folder is looked up afresh, so one that has joined the site since OnKillActive is
        // not created again. New folders go through the transaction, the file's path through the
        // command.
        const SitePathParts parts = SitePathParts::Split(m_pDocument, m_strNavTreePath);
        if (!parts.folderPath.IsEmpty() && !parts.folder)
            EnsureSiteFolders(transaction, parts.folderPath);
        command.SetNavTreeFile(m_strNavTreePath);
    }
}
