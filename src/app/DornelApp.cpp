/*
 * Runs the program from start to end. The constructor connects the commands, InitInstance loads
 * settings, registers the document templates, creates the main frame and opens the first document,
 * and ExitInstance writes the state back. InstallProgramServices fills the global service slots
 * that are still empty, and the destructor clears those this object filled. Callbacks in
 * m_services can stand in for single steps such as the frame, the wizard and the recovery. An
 * embedded run has no main frame, so code that uses the frame tests for it first.
 */
#include "app/DornelApp.h"
#include "app/AppOptionsHost.h"
#include "app/book/BookTemplate.h"
#include "app/CDornelAutomationSvr.h"

#include "app/AppShortcutContexts.h"
#include "web/navbars/NavBarPreviewQueue.h"
#include "web/export/publish/FlashSecurityManager.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/find/FindReplaceTool.h"

#include "app/AppStartupWizardHost.h"
#include "app/print/AppManualDuplexUI.h"
#include "dialogs/document/PackageExtraction.h"
#include "app/cmdtargets/AppCellPictureFills.h"
#include "print/IManualDuplexUI.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/AppLineStyleTable.h"
#include "settings/AppFillTables.h"

#include <cstdio>
#include <QApplication>
#include <QSessionManager>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/AppDocumentDialogs.h"
#include "app/AppDocumentHost.h"
#include "app/preview/AppHtmlPreviewHost.h"
#include "app/AppModelUIServices.h"
#include "app/CMainFrame.h"
#include "gallery/albums/AlbumCollection.h"
#include "gallery/ui/CMediaBar.h"
#include "app/view/MediaBarPageDrag.h"
#include "app/SplashWnd.h"
#include "app/cmdtargets/HelpCmdTarget.h"
#include "platform/automation/AutomationService.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/mfc/CCmdUI.h"
#include "app/TemplateDocumentsHintTarget.h"
#include "app/view/DornelView.h"
#include "document/DNDocManager.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/DocumentWorkLock.h"
#include "document/gallery/CExportCache.h"
#include "model/ModelServices.h"
#include "model/resources/ResourcePrompts.h"
#include "commands/ui/AutoFlowFrameSizeDlg.h"
#include "commands/ui/InsertDocumentSizePrompt.h"
#include "model/ui/ResourcePromptsService.h"
#include "platform/common/strings/LocalisedStrings.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCAutoSave.h"
#include "platform/common/VCCapsLock.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCPrivateFolder.h"
#include "platform/common/VCSingleInstance.h"
#include "platform/common/strings/VCTranslateFolders.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/VCPrintSetupDialog.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/services/VUIShellRegistration.h"
#include "platform/ui/services/X11CapsLockReader.h"
#include "settings/AppAttributesMgr.h"
#include "settings/CCustomCommandLineInfo.h"
#include "settings/RecentFileList.h"
#include "styles/AppObjectStyleSheet.h"
#include "web/export/CExportCacheThread.h"
#include "web/export/publish/SendMailTemplateFactory.h"
#include "wizard/StartupWizardOpen.h"
#include "wizard/StartupWizardWeb.h"

#include <cerrno>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set by the constructor and cleared by the destructor; it does not own the application.
DornelApp* g_pDornelApp = nullptr;

constexpr UINT kFileOpen = 57601;
constexpr UINT kStartupWizard = 34379;
constexpr UINT kNewSite = 34352;
constexpr UINT kNewBook = 34351;
constexpr UINT kPrintSetup = 57606;
constexpr UINT kBrowseSavedSites = 34332;

// Called by nftw for each entry. The walk is depth first, so a folder arrives as FTW_DP after its
// contents and rmdir finds it empty. Any other entry is unlinked, and a non-zero result stops the
// walk.
int RemoveEntry(const char* path, const struct stat* /*st*/, int type, struct FTW* /*ftw*/)
{
    return type == FTW_DP ? ::rmdir(path) : ::unlink(path);
}

// Removes the folder and what it holds; a symbolic link is removed itself,
// never followed.
bool RemoveTreeNoFollow(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    // lstat looks at the link itself, where stat would look at its target. A path that does not
    // exist counts as removed, so a first run succeeds.
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    // A file or a link standing where the folder should be is removed as a single entry.
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0;
    // 16 is the number of folders nftw may hold open at once, not a limit on depth. FTW_PHYS keeps
    // the walk from going through links.
    return ::nftw(path.constData(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS) == 0;
}

// The registry that the installation's values are read from. It can be null, and the callers here
// test for that before they read.
VCRegistry* InstallRegistry()
{
    return VCAppRegistry::Instance()->GetRegistry(2);
}

// Eleven commands, 38500 to 38510. The distance from the first is the index into m_webLinks.
constexpr UINT kFirstWebLink = 38500;
constexpr UINT kLastWebLink = 38510;
constexpr UINT kHelpFinder = 57670;
constexpr UINT kHelpMenu = 34557;
constexpr UINT kTutorials = 34559;
constexpr UINT kHtmlSamples = 35045;
constexpr UINT kCannotPreview = 2435;
constexpr UINT kCannotOpenFile = 1438;
constexpr UINT kDirectoriesSection = 4865;
constexpr UINT kTutorialsPath = 4992;
constexpr UINT kTutorialsResPath = 4993;
constexpr UINT kHelpFinderCommand = 11;

} // namespace

// The handlers capture this and look at members only when a command runs, so they can be connected
// before the main frame, the templates and the settings exist.
DornelApp::DornelApp() : CWinApp(CString()), m_pSendMailTemplates(std::make_unique<SendMailTemplateFactory>())
{
    g_pDornelApp = this;
    SetDocManager(std::make_unique<DNDocManager>());
    GetMessageMap().OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    // Ctrl+N: a new empty site, without the start-up wizard.
    GetMessageMap().OnCommand(kNewSite, [this] { OnNewSite(); });
    GetMessageMap().OnCommand(kNewBook, [this] { OnNewBook(); });
    GetMessageMap().OnCommand(kPrintSetup, [this] { OnFilePrintSetup(); });
    GetMessageMap().OnCommand(kStartupWizard, [this] { OnStartupWizard(); });
    GetMessageMap().OnCommand(kFileOpen, [this] { OnFileOpen(); });
    GetMessageMap().OnCommand(kBrowseSavedSites, [this] { OnBrowseSavedSites(); });
    for (UINT i = 0; i < UINT(CRecentFileList::kCommandCount); ++i)
        GetMessageMap().OnCommandEx(CRecentFileList::kFirstCommand + i, [this](UINT id) { return OnOpenRecentFile(id); });
    GetMessageMap().OnUpdateRange(CRecentFileList::kFirstCommand,
                                  CRecentFileList::kFirstCommand + CRecentFileList::kCommandCount - 1,
                                  [this](CCmdUI* ui) { OnUpdateRecentFile(ui); });
    GetMessageMap().OnCommandRange(kFirstWebLink, kLastWebLink, [this](UINT id) { OnWebLink(id); });
    GetMessageMap().OnCommand(kHelpFinder, [this] { OnHelp(); });
    // F3 and Shift+F3 go on with the last search.
    GetMessageMap().OnCommandRange(34415, 34416, [this](UINT id) {
        if (m_pFindReplaceTool)
            m_pFindReplaceTool->OnFindAgain(id);
    });
    GetMessageMap().OnCommand(kHelpMenu, [this] { OnHelp(); });
    GetMessageMap().OnCommand(kTutorials, [this] { OnTutorials(); });
    GetMessageMap().OnCommand(kHtmlSamples, [this] { OnHtmlSamples(); });
    // With no site window open the Help menu's update check and support
    // upload are answered here, as the view's help target answers them.
    GetMessageMap().OnCommand(HelpCmdTarget::ID_HELP_AUTOUPDATE, [] { HelpCmdTarget::CheckForProductUpdate(false); });
    // The item stays disabled in the menu when the update is answered here.
    GetMessageMap().OnUpdate(HelpCmdTarget::ID_HELP_AUTOUPDATE, [](CCmdUI* ui) { ui->Enable(FALSE); });
    GetMessageMap().OnCommand(HelpCmdTarget::ID_HELP_UPLOADTECHFILES,
                              [this] { HelpCmdTarget::UploadSupportFiles(nullptr, m_pMainFrame.get()); });
    GetMessageMap().OnUpdate(HelpCmdTarget::ID_HELP_UPLOADTECHFILES,
                             [](CCmdUI* ui) { ui->Enable(HelpCmdTarget::IsSupportUploadConfigured()); });
    // A command that throws shows one message and the program goes on.
    CCmdTarget::SetExceptionReporter([this](const CString& message) {
        // An exception without a text of its own is reported with string 61704.
        DoMessageBox(message.IsEmpty() ? LoadResString(61704) : message, MB_OK | MB_ICONERROR, 61704);
    });
}

// Takes the application's services out of the global slots before the members that own them are
// destroyed. A slot is cleared only when it still holds this object's service, so one installed by
// someone else stays in place.
DornelApp::~DornelApp()
{
    if (m_pModelUIServices && ModelServices::GetUIServices() == m_pModelUIServices.get())
        ModelServices::SetUIServices(nullptr);
    if (m_pDocumentHost && IDocumentHost::Get() == m_pDocumentHost.get())
        IDocumentHost::Set(nullptr);
    if (m_pPreviewHost && IHtmlPreviewHost::Get() == m_pPreviewHost.get())
        IHtmlPreviewHost::Set(nullptr);
    // The reporter captured this, so it has to go before the object does.
    CCmdTarget::SetExceptionReporter({});
    if (m_pFileDialogs && VCFileDialog::GetRunner() == m_pFileDialogs.get())
        VCFileDialog::SetRunner(nullptr);
    if (m_pDocumentDialogs && IDocumentDialogs::Get() == m_pDocumentDialogs.get())
        IDocumentDialogs::Set(nullptr);
    if (m_pResourcePrompts && IResourcePrompts::Get() == m_pResourcePrompts.get())
        IResourcePrompts::Set(nullptr);
    PackageExtraction::Remove();
    if (m_pOptionsHost && IOptionsAppHost::Get() == m_pOptionsHost.get())
        IOptionsAppHost::Set(nullptr);
    if (m_pAutoFlowPrompt && IAutoFlowPrompts::Get() == m_pAutoFlowPrompt.get())
        IAutoFlowPrompts::Set(nullptr);
    if (m_pInsertDocumentPrompt && IInsertDocumentPrompt::Get() == m_pInsertDocumentPrompt.get())
        IInsertDocumentPrompt::Set(nullptr);
    // A callback cannot be compared with the one installed, so a flag remembers whether it came
    // from here.
    if (m_bOwnsPackageReporter)
        VCCompressionArchive::SetReporter({});
    if (m_pCapsLock && VCCapsLock::GetReader() == m_pCapsLock.get())
        VCCapsLock::SetReader(nullptr);
    VCAutoSave::SetBackupOpener({});
    // Whatever points at the main frame lets go of it before the frame is destroyed.
    CDocTemplate::SetFrames(nullptr);
    m_frames.SetMainFrame(nullptr);
    SetMainWnd(nullptr);
    m_pMainFrame.reset();
    // Sites and books still open (no window closed them) go with the
    // application.
    for (CDocTemplate* docTemplate : {static_cast<CDocTemplate*>(m_pDocTemplate), m_pBookTemplate}) {
        if (!docTemplate)
            continue;
        // Works on a copy, as closing a document can change the template's own list.
        const std::vector<CDocument*> documents = docTemplate->GetDocuments();
        for (CDocument* document : documents)
            document->OnCloseDocument();
    }
    if (m_bOwnsExportCacheWorkers) {
        // The factory goes before the lock, so that no new worker is made once the lock that
        // guards the documents is gone.
        CExportCache::SetWorkerFactory({});
        DocumentWorkLock::Uninstall();
    }
    if (g_pDornelApp == this)
        g_pDornelApp = nullptr;
}

// Fills each global service slot only if it is empty, so a service installed earlier keeps its
// place. Services held in a member stay owned by the application, and the destructor compares that
// member with the slot.
void DornelApp::InstallProgramServices()
{
    if (!VCFileDialog::GetRunner()) {
        m_pFileDialogs = std::make_unique<FileDialogService>();
        VCFileDialog::SetRunner(m_pFileDialogs.get());
    }
    // An opening package asks whether to extract its files.
    PackageExtraction::Install();
    if (!IResourcePrompts::Get()) {
        m_pResourcePrompts = std::make_unique<ResourcePromptsService>();
        IResourcePrompts::Set(m_pResourcePrompts.get());
    }
    if (!IOptionsAppHost::Get()) {
        m_pOptionsHost = std::make_unique<AppOptionsHost>(*this);
        IOptionsAppHost::Set(m_pOptionsHost.get());
    }
    if (!IAutoFlowPrompts::Get()) {
        m_pAutoFlowPrompt = std::make_unique<AutoFlowFrameSizePrompt>();
        IAutoFlowPrompts::Set(m_pAutoFlowPrompt.get());
    }
    if (!IInsertDocumentPrompt::Get()) {
        m_pInsertDocumentPrompt = std::make_unique<InsertDocumentSizePrompt>();
        IInsertDocumentPrompt::Set(m_pInsertDocumentPrompt.get());
    }
    // AutoCorrect reads and switches off the keyboard's Caps Lock.
    if (!VCCapsLock::GetReader()) {
        m_pCapsLock = std::make_unique<X11CapsLockReader>();
        VCCapsLock::SetReader(m_pCapsLock.get());
    }
    // A package that cannot be written or read is told in a box.
    if (!VCCompressionArchive::HasReporter()) {
        m_bOwnsPackageReporter = true;
        VCCompressionArchive::SetReporter([this](const CString& message) {
            MessageBoxService::ShowText(0, message, MB_OK | MB_ICONWARNING, GetMainFrame());
        });
    }
    if (!IDocumentDialogs::Get()) {
        m_pDocumentDialogs = std::make_unique<AppDocumentDialogs>(*this);
        IDocumentDialogs::Set(m_pDocumentDialogs.get());
    }
    // The in-program preview's windows in the main frame.
    if (!IHtmlPreviewHost::Get()) {
        // Passes a function instead of the frame, because the frame may not exist yet and is
        // looked up at each use.
        m_pPreviewHost = std::make_unique<AppHtmlPreviewHost>([this] { return GetMainFrame(); });
        IHtmlPreviewHost::Set(m_pPreviewHost.get());
    }
    // Bitmaps handed to an export cache are drawn ahead of the export while
    // the UI thread waits for events.
    // Without the UI thread's hold no worker may touch a document.
    if (!DocumentWorkLock::IsInstalled()) {
        DocumentWorkLock::InstallOnUiThread();
        // Read back after the attempt: the worker factory is set only if the lock really took
        // hold.
        m_bOwnsExportCacheWorkers = DocumentWorkLock::IsInstalled();
        if (m_bOwnsExportCacheWorkers)
            CExportCache::SetWorkerFactory(
                [](CExportCache& cache) { return std::make_unique<CExportCacheThread>(cache); });
    }
    // Two-sided printing on a printer that prints one side asks through
    // the program's windows.
    if (!IManualDuplexUI::Get())
        AppManualDuplexUI::InstallForProgram();
    // The media bar's pictures dragged onto the page views.
    if (!CMediaBar::HasPageDropFactory())
        CMediaBar::SetPageDropFactory([](CMediaBar& bar) { return std::make_unique<MediaBarPageDrag>(bar); });
    // Pictures picked on the table cell fill pages.
    if (!ICellPictureFills::Get())
        AppCellPictureFills::InstallForProgram();
    // The start-up wizard over the main window.
    if (!m_services.runStartupWizard) {
        // The callback shares ownership of the host, which therefore lives as long as any copy of
        // the callback.
        auto host = std::make_shared<AppStartupWizardHost>(*this);
        m_services.runStartupWizard = [host] { return host->RunWizard(); };
    }
}

// Names the services that are still absent, in a fixed order; an empty result means that each one
// tested here is present. The document host and the model windows come from LoadSettings, not from
// InstallProgramServices, so they are listed until the settings are loaded.
std::vector<CString> DornelApp::GetHeadlessSeams() const
{
    std::vector<CString> seams;
    if (!VCFileDialog::GetRunner())
        seams.emplace_back(u"file dialogs");
    if (!IDocumentDialogs::Get())
        seams.emplace_back(u"document dialogs");
    if (!m_services.runStartupWizard)
        seams.emplace_back(u"start-up wizard");
    if (!IDocumentHost::Get())
        seams.emplace_back(u"document host");
    if (!VCCompressionArchive::HasReporter())
        seams.emplace_back(u"package errors");
    if (!ModelServices::GetUIServices())
        seams.emplace_back(u"model windows");
    if (!IResourcePrompts::Get())
        seams.emplace_back(u"resource prompts");
    if (!IManualDuplexUI::Get())
        seams.emplace_back(u"manual duplex windows");
    if (!ICellPictureFills::Get())
        seams.emplace_back(u"cell picture fills");
    if (!VCCapsLock::GetReader())
        seams.emplace_back(u"caps lock");
    return seams;
}

DornelApp* DornelApp::Get()
{
    return g_pDornelApp;
}

CString DornelApp::LoadResString(UINT id)
{
    return ::LoadResString(id);
}

CMainFrame* DornelApp::GetMainFrame() const
{
    return m_pMainFrame.get();
}

// The string pack is looked for in the folder of the default installation file.
QString DornelApp::LocalisationPackPath()
{
    return QFileInfo(VCAppRegistry::DefaultInstallFile()).absoluteDir().filePath(QStringLiteral("TessaryLoc.tsv"));
}

// Reads lines of the form id, tab, text into the localised strings. Blank lines, lines starting
// with # and lines whose id is no number are passed over. False means that the file is absent or
// cannot be opened; a file without a usable line still gives true and installs an empty table.
bool DornelApp::LoadLocalisationPack()
{
    const QFileInfo info(LocalisationPackPath());
    if (!info.isFile())
        return false;
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::unordered_map<UINT, CString> strings;
    while (!file.atEnd()) {
        // Both characters are removed, so files with Windows line ends read the same as others.
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        bool ok = false;
        const UINT id = line.section(QLatin1Char('\t'), 0, 0).toUInt(&ok);
        if (!ok)
            continue;
        // Takes everything after the first tab, so later tabs stay part of the text: fields "5",
        // "a" and "b" give id 5 and a text of a, tab, b.
        QString text = line.section(QLatin1Char('\t'), 1);
        // Line breaks and tabs are written in the file as a backslash and a letter, since a real
        // line break would end the entry.
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        // When an id appears twice, the later line wins.
        strings[id] = CString(text);
    }
    SetLocalisedStrings(std::move(strings));
    return true;
}

void DornelApp::SetRegistryIdentity()
{
    // The test looks at the plain string, while the name used has its placeholders filled in. An
    // empty string falls back to the built-in name.
    m_pszAppName = ::LoadResString(34960).IsEmpty() ? CString(u"Tessary") : LoadResStringWithPlaceholders(34960);
    m_pszProfileName = LoadResStringWithPlaceholders(34961);
    QCoreApplication::setApplicationName(m_pszAppName.ToQString());
}

void DornelApp::SetupUnits()
{
    VCUnit::SetupTable(72000);
    // One row holds the arguments of one SetPrecision call. Units without a row get no call here.
    struct UnitPrecision
    {
        int unit;
        bool flag;
        int decimals;
        double step;
    };
    static constexpr UnitPrecision kPrecisions[] = {
        {VCUnit::Angle, false, 2, 1.0}, {VCUnit::Inches, true, 3, 0.005}, {10, true, 3, 0.005},
        {VCUnit::Pixels, false, 1, 1.0}, {20, false, 2, 0.1},
    };
    for (const UnitPrecision& p : kPrecisions)
        VCUnit::SetPrecision(p.unit, p.flag, p.decimals, p.step);
}

// Loads the user's settings and hands them to the model and the documents. The order counts: the
// attributes are loaded before ModelServices receives them and before the recent file list reads
// its length from them.
void DornelApp::LoadSettings()
{
    if (VCRegistry* user = VCAppRegistry::User())
        m_nPreviewPages = user->GetInt(CString(u"Settings"), CString(u"PreviewPages"), 0);
    GetAppLineStyleTable().LoadDefaultConfiguration();
    GetAppAttributes()->LoadDefaultConfiguration();
    // The model reads the same settings: without this it would see only
    // its own defaults.
    ModelServices::SetAppAttributes(GetAppAttributes());
    // The service is stored in its member before it goes into the global slot, so the slot points
    // at an object that is owned.
    m_pModelUIServices = std::make_unique<AppModelUIServices>(*this);
    ModelServices::SetUIServices(m_pModelUIServices.get());
    // The documents' questions and modes come from this run.
    m_pDocumentHost = std::make_unique<AppDocumentHost>(*this);
    IDocumentHost::Set(m_pDocumentHost.get());
    CreateRecentFileList();
    // A missing or unreadable file leaves the reset values.
    GetAutoCorrectOptions().LoadDefaultConfiguration();
    // Documents read their object styles against the application's.
    GetAppObjectStyleSheet();
    // Set last; until then SaveSettings does nothing, so a start that ended early cannot write
    // unloaded tables over the stored ones.
    m_bSettingsLoaded = true;
}

void DornelApp::CreateRecentFileList()
{
    // No system policy here forbids a history of recent documents.
    int size = 100;
    // The default is set again after a failed lookup, so the size does not depend on what the
    // lookup did to it.
    if (!GetAppAttributes()->Get(CString(u"Maximum File History"), size))
        size = 100;
    // An existing list is kept, so a second call changes nothing.
    if (GetRecentFileList())
        return;
    auto list = std::make_unique<RecentFileList>(0, CString(u"Recent File List"), CString(u"File%d"), size, 30);
    // Read before the list is handed over, so the program does not see it unfilled.
    list->ReadList();
    SetRecentFileList(std::move(list));
}

void DornelApp::SetRecentFileCount(int count)
{
    if (GetRecentFileList())
        GetAppAttributes()->Set(CString(u"Recently Used Files"), count);
    else
        CreateRecentFileList();
}

// Gives null both when there is no list and when the base class holds a list of another type.
RecentFileList* DornelApp::GetRecentFileList() const
{
    return dynamic_cast<RecentFileList*>(CWinApp::GetRecentFileList());
}

// Opens the file behind a recent-file command. False, for no list, tells the caller that the
// command was not handled; an empty entry counts as handled and does nothing.
bool DornelApp::OnOpenRecentFile(UINT id)
{
    RecentFileList* list = GetRecentFileList();
    if (!list)
        return false;
    // The ids run on from kFirstCommand, so kFirstCommand + 2 means the third file, index 2.
    const int index = int(id - CRecentFileList::kFirstCommand);
    const CString path = list->GetName(index);
    // The open shows its own message when the file no longer opens.
    if (!path.IsEmpty() && !OpenDocumentFile(path))
        list->Remove(index);
    return true;
}

void DornelApp::OnUpdateRecentFile(CCmdUI* ui)
{
    const RecentFileList* list = GetRecentFileList();
    if (!list)
        return;
    // With three files stored, the commands at distance 0, 1 and 2 are enabled and the rest are
    // greyed.
    ui->Enable(int(ui->m_nID - CRecentFileList::kFirstCommand) < list->GetCount());
}

bool DornelApp::OpenChosenFile(const CString& path, bool openAsUntitled, const ColourScheme* scheme)
{
    // The request travels in a static flag that the template reads during the open. It is reset
    // straight afterwards so that the next open is an ordinary one.
    MultiDocTemplate::OpenAsUntitledRequested = openAsUntitled;
    CDocument* opened = OpenDocumentFile(path);
    MultiDocTemplate::OpenAsUntitledRequested = false;
    // The scheme applies to sites alone; a book or a failed open gives a null cast and skips it.
    if (auto* site = dynamic_cast<DornelDoc*>(opened); site && scheme)
        site->ApplyColourScheme(*scheme, 7);
    return opened != nullptr;
}

void DornelApp::OnWebLink(UINT id)
{
    // Fewer links than commands may be loaded, so an id without a link is ignored.
    const std::size_t index = id - kFirstWebLink;
    if (index >= m_webLinks.size())
        return;
    // Strict parsing keeps Qt from repairing a malformed address. One that is invalid or lacks a
    // scheme is answered with the message instead of being passed to the desktop.
    const QUrl url(m_webLinks[index].m_strUrl.ToQString(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || !DesktopService::OpenUrl(url))
        DoMessageBox(::LoadResString(kCannotPreview), MB_OK, kCannotPreview);
}

void DornelApp::OnHelp()
{
    // WinHelpInternal reads neither argument; it opens the one help file.
    WinHelpInternal(0, kHelpFinderCommand);
}

// The second argument is not used. A folder counts as present too, since only existence is tested.
bool DornelApp::CheckFileOnDisc(const CString& path, bool)
{
    return !path.IsEmpty() && QFileInfo::exists(path.ToQString());
}

// Opens the tutorials from one of two installation values. The second is tried when the first is
// empty or names something that is not on the disk.
void DornelApp::OnTutorials()
{
    VCRegistry* install = InstallRegistry();
    const CString section = ::LoadResString(kDirectoriesSection);
    CString path = install ? install->GetString(section, ::LoadResString(kTutorialsResPath), CString()) : CString();
    if (path.IsEmpty() || !CheckFileOnDisc(path, true))
        path = install ? install->GetString(section, ::LoadResString(kTutorialsPath), CString()) : CString();
    if (!CheckFileOnDisc(path, false)) {
        QString text = ::LoadResString(kCannotOpenFile).ToQString();
        // The path goes in by plain replacement, so a percent sign inside it is not taken as a
        // format.
        text.replace(QStringLiteral("%s"), path.ToQString());
        DoMessageBox(CString(text), MB_OK | MB_ICONWARNING, kCannotOpenFile);
        return;
    }
    // Made absolute first, because a file address needs the whole path.
    if (!DesktopService::OpenUrl(QUrl::fromLocalFile(QFileInfo(path.ToQString()).absoluteFilePath())))
        DoMessageBox(::LoadResString(kCannotPreview), MB_OK, kCannotPreview);
}

void DornelApp::OnHtmlSamples()
{
    VCRegistry* install = InstallRegistry();
    const CString path = install ? install->GetString(::LoadResString(kDirectoriesSection), CString(u"HTMLSamplesPath"),
                                                      CString())
                                 : CString();
    // An empty value opens nothing and says so, as a failed open does.
    if (path.IsEmpty() || !DesktopService::OpenUrl(QUrl::fromLocalFile(QFileInfo(path.ToQString()).absoluteFilePath())))
        DoMessageBox(::LoadResString(kCannotPreview), MB_OK, kCannotPreview);
}

void DornelApp::OnFileOpen()
{
    CString name;
    // The list is written after the prompt whatever its outcome, so a newly opened file is on disk
    // without waiting for the program to end.
    GetDocManager()->DoPromptFileName(name, 61440, 0, true, nullptr);
    if (RecentFileList* list = GetRecentFileList())
        list->WriteList();
}

void DornelApp::OnBrowseSavedSites()
{
    StartupWizardOpen page(nullptr);
    // The path is tested as well as the result, as the page can be accepted without naming a file.
    if (page.DoModal() == IDOK && !page.GetPath().IsEmpty())
        OpenChosenFile(page.GetPath(), page.GetOpenAsUntitled(), nullptr);
}

void DornelApp::SaveSettings()
{
    // The flag makes the tables' writes happen once per run.
    if (!m_bSettingsLoaded)
        return;
    m_bSettingsLoaded = false;
    GetAppAttributes()->SaveDefaultConfiguration();
    GetAppLineStyleTable().SaveDefaultConfiguration();
    GetAppColourSchemeTable().SaveDefaultConfiguration();
    SaveAppFillTables();
    GetAutoCorrectOptions().SaveDefaultConfiguration();
    // Counts the saves carried out. Calls stopped by the flag are not counted, so it rises at most
    // once for each LoadSettings.
    ++m_nSettingsSaves;
}

// Reads the web links that OnWebLink opens, one subkey per link. The list is cleared first, so
// without an installation registry there are no links instead of old ones.
void DornelApp::LoadWebLinks()
{
    m_webLinks.clear();
    VCRegistry* install = InstallRegistry();
    if (!install)
        return;
    // The root key's name comes from the string table, with "WebSites" used when that string is
    // empty.
    const CString root = ::LoadResString(4291).IsEmpty() ? CString(u"WebSites") : ::LoadResString(4291);
    for (const CString& name : install->GetKeyList(root)) {
        const CString key = CString(root.ToQString() + QLatin1Char('\\') + name.ToQString());
        WebLink link;
        link.m_strKeyName = name;
        link.m_strHint = install->GetString(key, CString(u"HINT"));
        link.m_strRadioHint = install->GetString(key, CString(u"RADIOHINT"));
        link.m_strUrl = install->GetString(key, CString(u"URL"));
        link.m_nWebSpace = install->GetInt(key, CString(u"WEBSPACE"), 0);
        // The order of the keys decides the commands: the third key becomes index 2 and answers to
        // 38502.
        m_webLinks.push_back(link);
    }
}

CString DornelApp::LongPathOf(const CString& path) const
{
    // The whole path, however long: a cut one could name another file.
    const QFileInfo info(path.ToQString());
    // A path that does not exist is returned as it came, so the open that follows can report it as
    // the user wrote it.
    return info.exists() ? CString(info.absoluteFilePath()) : path;
}

// Lies in the user's cache. ResetPreviewFolders deletes and remakes folders below it at each start
// with a main window, so nothing lasting belongs in them.
QString DornelApp::PreviewFolderRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tessary");
}

void DornelApp::RegisterClipboardFormats()
{
    ClipboardFormatIds::RegisterAll();
}

// Brings the program up in a fixed order and returns FALSE to end the start. The command line is
// parsed first because the later choices depend on it: whether to hand a file to a running
// program, whether to register file types, whether to make a window and what to open.
BOOL DornelApp::InitInstance()
{
    m_startupSteps.clear();
    Step(1);
    Step(2);
    m_pCommandLine = std::make_unique<CCustomCommandLineInfo>();
    ParseCommandLine(*m_pCommandLine);
    // Kept for ExitInstance, where the export takes place.
    m_bTranslationExport = m_pCommandLine->m_bTranslationExport;
    Step(3);
    // Loaded ahead of SetRegistryIdentity, which takes the program's names from the string table.
    m_bLocalisationLoaded = LoadLocalisationPack();
    Step(4);
    Step(5);
    Step(6);
    Step(7);
    Step(8);
    Step(9);
    SetRegistryIdentity();
    Step(10);
    Step(11);
    if (VCRegistry* install = InstallRegistry())
        m_strVwrUri = install->GetString(CString(u"Misc"), CString(u"VwrUri"));
    Step(12);
    Step(13);
    VCSingleInstance* instance = VCSingleInstance::Instance();
    // The file is named before Create, because a false result there ends this start and leaves no
    // later chance to pass it on.
    if (m_pCommandLine->m_nShellCommand == CCommandLineInfo::FileOpen)
        instance->SetFileToHandOver(m_pCommandLine->m_strFileName);
    Step(14);
    if (!instance->Create(100, 1, 0))
        return FALSE;
    const CCustomCommandLineInfo& info = *m_pCommandLine;
    // Either form of automated start; it leads to the early return below, without a window.
    const bool embedded = info.m_bRunEmbedded || info.m_bRunAutomated;
    if (!embedded && !info.m_bRegistrationRun)
        Step(15);
    // A folder of PANTONE palettes, when the installation names one.
    if (InstallRegistry())
        InstallRegistry()->GetString(CString(u"Directories"), CString(u"PantoneDir"));
    Step(16);
    Step(17);
    Step(18);
    Step(19);
    SetupUnits();
    // The CMYK output profile the ink colours convert through; a file that is
    // missing or no CMYK profile leaves the plain formulas.
    VorelGDI::CCMYK_Mapper::Instance(GetCmykFilePath());
    LoadSettings();
    // The tool reads its stored settings before it is published through Set, so users of the
    // global pointer see them loaded.
    m_pFindReplaceTool = std::make_unique<FindReplaceTool>();
    if (VCRegistry* user = VCAppRegistry::User())
        m_pFindReplaceTool->LoadSettings(*user);
    FindReplaceTool::Set(m_pFindReplaceTool.get());
    LoadWebLinks();
    Step(20);
    auto docTemplate = std::make_unique<MultiDocTemplate>(101, RUNTIME_CLASS(DornelDoc));
    // The plain pointer is taken before ownership moves to the document manager. It is for use
    // only, not for deleting.
    m_pDocTemplate = docTemplate.get();
    AddDocTemplate(std::move(docTemplate));
    auto bookTemplate = std::make_unique<BookTemplate>();
    m_pBookTemplate = bookTemplate.get();
    AddDocTemplate(std::move(bookTemplate));
    // Built on the site template, so it has to follow the template's registration.
    m_pHintTarget = std::make_unique<TemplateDocumentsHintTarget>(m_pDocTemplate);
    SetUpdateHintTarget(m_pHintTarget.get());
    Step(21);
    Step(22);
    if (!info.m_bRegistrationRun) {
        Step(23);
        RegisterClipboardFormats();
    }
    // Set before Show, so that the command line can keep the splash window away.
    SplashWnd::SetEnabled(info.m_bShowSplash);
    SplashWnd::Show(nullptr);
    SplashWnd::Repaint();
    Step(24);
    m_bWizardMode = info.m_bWizard;
    m_bTemplateMode = info.m_bTemplate;
    Step(25);
    // An automated run ends its start here: no main frame, no file type registration and no
    // recovery of documents. A service that fails to start fails the whole run.
    if (embedded && !info.m_bRegistrationRun) {
        Step(26);
        if (info.m_bRunAutomated && !StartAutomationService())
            return FALSE;
        return TRUE;
    }
    if (info.m_nShellCommand == CCommandLineInfo::AppUnregister)
        m_pCommandLine->m_bRunEmbedded = true;
    else
        RegisterShellFileTypes(false);
    Step(27);
    AlbumCollection::Instance().Load();
    Step(28);
    // The name becomes an absolute path before the document is opened, so it no longer depends on
    // the current folder.
    if (!m_pCommandLine->m_strFileName.IsEmpty())
        m_pCommandLine->m_strFileName = LongPathOf(m_pCommandLine->m_strFileName);
    Step(29);
    std::unique_ptr<CMainFrame> frame = m_services.makeMainFrame ? m_services.makeMainFrame()
                                                                 : std::make_unique<CMainFrame>();
    // On failure the local pointer destroys the frame; m_pMainFrame is still empty, so nothing
    // refers to it. The splash is switched off as the start ends.
    if (!frame || !frame->LoadFrame(100)) {
        SplashWnd::SetEnabled(false);
        return FALSE;
    }
    m_pMainFrame = std::move(frame);
    // The frame is owned by its member before the application, the frame list and the templates
    // are pointed at it. The templates need it before the first document is opened further down.
    SetMainWnd(m_pMainFrame.get());
    m_frames.SetMainFrame(m_pMainFrame.get());
    CDocTemplate::SetFrames(&m_frames);
    Step(30);
    InitShortcutContexts(*m_pMainFrame);
    ResetPreviewFolders();
    Step(31);
    // Another start hands over a file; nothing else it asked for applies here.
    instance->SetOpenHandler([this](const CString& path) {
        if (!path.IsEmpty())
            OpenDocumentFile(path);
        // The window comes forward even when no file was handed over, so a plain second start
        // shows the running program.
        if (m_pMainFrame) {
            m_pMainFrame->raise();
            m_pMainFrame->activateWindow();
        }
    });
    // The end of the session records the open sites for the next start,
    // unless a dialog is up.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, m_pMainFrame.get(),
                         [this](QSessionManager& session) {
                             // Records whether the session manager allowed a dialog. Permission is
                             // asked for only if the frame really needs one.
                             bool asked = false;
                             const bool allowed = m_pMainFrame->OnQueryEndSession([&session, &asked] {
                                 asked = session.allowsInteraction();
                                 return asked;
                             });
                             if (asked)
                                 session.release();
                             if (!allowed) {
                                 // Cancelling asks the session manager to stop the shutdown; the
                                 // open sites are then not recorded.
                                 session.cancel();
                                 return;
                             }
                             m_pMainFrame->OnEndSession(true);
                         });
    RegisterForRestart();
    m_pMainFrame->ShowWindow(m_nCmdShow);
    Step(32);
    RemoveOldSaveLeftovers();
    // Registered before the recovery below, which may need it to open what it finds.
    VCAutoSave::SetBackupOpener([this](const CString& backup) { return OpenBackup(backup); });
    // Tries the backups first and the restart data only when those opened nothing. A callback in
    // m_services takes the place of either step.
    bool opened = m_services.loadBackup ? m_services.loadBackup() : VCAutoSave::LoadBackup(0);
    if (!opened)
        opened = m_services.recoverRestartData ? m_services.recoverRestartData() : RecoverRestartData();
    // The file the user named opens beside recovered work; a new empty
    // site only when nothing else did.
    if (!opened || m_pCommandLine->m_nShellCommand == CCommandLineInfo::FileOpen)
        opened = ProcessShellCommand(*m_pCommandLine) || opened;
    Step(33);
    // Nothing recovered, nothing opened and no new site: there is no document to show, so the
    // start fails.
    if (!opened)
        return FALSE;
    Step(34);
    // Flash bars may play from the preview folder.
    FlashSecurityManager::Get().SetPreviewFolder(PreviewFolderRoot() + QLatin1Char('/') +
                                                 LoadResStringWithPlaceholders(7123).ToQString());
    // Written after the folder is set, since the file is to cover that folder.
    FlashSecurityManager::Get().WriteTrustFile();
    // The system's packages update the program, so this check never asks
    // for the window to close; it stands where an update would be found.
    if (HelpCmdTarget::CheckForProductUpdate(true))
        QMetaObject::invokeMethod(m_pMainFrame.get(), &QWidget::close, Qt::QueuedConnection);
    return TRUE;
}

void DornelApp::RemoveOldSaveLeftovers()
{
    // One day in seconds, 86,400, passed on as the age for the cleanup.
    constexpr qint64 kDay = 24 * 60 * 60;
    VCAutoSave::RemoveOldLeftovers();
    std::vector<CString> documents = CDocManager::GetRecentFiles();
    // The file named on the command line may not be in the recent list, so it is added to the
    // documents looked at.
    if (m_pCommandLine && m_pCommandLine->m_nShellCommand == CCommandLineInfo::FileOpen)
        documents.push_back(m_pCommandLine->m_strFileName);
    for (const CString& path : documents)
        if (!path.IsEmpty())
            AtomicReplace::RemoveLeftoversOf(path.ToQString(), kDay);
}

// Answers an open request whose path is not a regular file, and leaves everything else to the base
// class.
BOOL DornelApp::ProcessShellCommand(CCommandLineInfo& info)
{
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && !QFileInfo(info.m_strFileName.ToQString()).isFile()) {
        // The open shows its own message; start-up then ends.
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    }
    // An existing file, a new document and the other commands take the ordinary route.
    return CWinApp::ProcessShellCommand(info);
}

// Registers the file type of each document template with the desktop and returns false if one of
// them failed. The argument is not used.
bool DornelApp::RegisterShellFileTypes(bool)
{
    if (!GetDocManager())
        return false;
    bool ok = true;
    for (const auto& docTemplate : GetDocManager()->GetTemplates()) {
        CString typeId;
        // A template without a type id has nothing to register and does not count as a failure.
        if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty())
            continue;
        CString typeName;
        // With no readable name the type id is shown instead.
        if (!docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName) || typeName.IsEmpty())
            typeName = typeId;
        CString extension;
        docTemplate->GetDocString(extension, CDocTemplate::filterExt);
        VUIShellRegistration::Type type;
        type.typeId = typeId.ToQString();
        type.typeName = typeName.ToQString();
        type.extension = extension.ToQString();
        // A second start hands the file to the running program.
        type.programPath = QCoreApplication::applicationFilePath();
        type.programName = m_pszAppName.ToQString();
        // resources/desktop's entry, where the program is installed.
        type.installedEntry = QStringLiteral("tessary.desktop");
        // Register stands before ok, so a failure with one type does not keep the later ones from
        // being registered.
        ok = VUIShellRegistration::Register(type) && ok;
    }
    return ok;
}

// Uses the stored choice: any value but 0 starts the wizard, and 0 opens an empty site at once.
void DornelApp::OnFileNew()
{
    if (UseStartupWizard() != 0)
        OnStartupWizard();
    else
        OnNewSite();
}

void DornelApp::OnNewSite()
{
    if (m_pDocTemplate)
        m_pDocTemplate->OpenDocumentFile(nullptr, true);
}

void DornelApp::OnNewBook()
{
    if (m_pBookTemplate)
        m_pBookTemplate->OpenDocumentFile(nullptr, true);
}

void DornelApp::OnFilePrintSetup()
{
    // A copy of the current setup, or of the PDF printer when there is none. The dialog works on
    // the copy, so cancelling leaves the chosen setup as it was.
    VCSystemPrinters::Printer printer =
        VCSystemPrinters::GetCurrentPrinter().value_or(VCSystemPrinters::GetPdfPrinter());
    CString paperName;
    if (VCPrintSetupDialog::Run(printer, paperName, m_pMainFrame ? m_pMainFrame->GetWidget() : nullptr))
        VCSystemPrinters::SetChosenSetup(printer);
}

// Runs the wizard and makes sure that a site is open afterwards. Having no wizard callback counts
// the same as cancelling it.
void DornelApp::OnStartupWizard()
{
    if (!m_pDocTemplate)
        return;
    const bool finished = m_services.runStartupWizard && m_services.runStartupWizard();
    // The keyboard goes back to the page view once the wizard's window has closed.
    if (m_pMainFrame) {
        if (DornelView* view = m_pMainFrame->GetActiveDornelView())
            view->setFocus();
    }
    // Cancelled at start-up, the wizard still leaves a site open.
    if (!finished && m_pDocTemplate->GetDocuments().empty())
        OnNewSite();
}

void DornelApp::EndRunningStartupWizard()
{
    // Ends the wizard's dialog with its own result code, so its caller can tell the end of the
    // session from a choice by the user.
    if (m_pRunningWizard)
        m_pRunningWizard->done(StartupWizardWeb::kEndSession);
}

// Empties and remakes the two preview folders under the private root. Without that root nothing is
// deleted and the result is false.
bool DornelApp::ResetPreviewFolders()
{
    const QString root = PreviewFolderRoot();
    if (!VCPrivateFolder::Make(root))
        return false;
    bool ok = true;
    for (UINT id : {7123u, 7124u}) {
        const QString name = LoadResStringWithPlaceholders(id).ToQString();
        // The names come from the string table and the folder is deleted next, so a name that
        // would mean the root itself, its parent or a deeper path is passed over.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString folder = root + QLatin1Char('/') + name;
        // The folder is created only after its removal succeeded, and ok comes last so that a
        // failure with the first folder does not skip the second.
        ok = RemoveTreeNoFollow(folder) && QDir().mkdir(folder) && ok;
    }
    return ok;
}

// Opens the help file with the desktop. The installation's value is preferred and
// m_pszHelpFilePath serves as its default. Both arguments are ignored, so every request opens the
// same file.
void DornelApp::WinHelpInternal(DWORD /*data*/, UINT /*command*/)
{
    CString path = m_pszHelpFilePath;
    if (VCRegistry* install = InstallRegistry())
        path = install->GetString(CString(u"DIRECTORIES"), CString(u"Help"), m_pszHelpFilePath);
    const QFileInfo help(path.ToQString());
    if (!help.isFile() || !DesktopService::OpenUrl(QUrl::fromLocalFile(help.absoluteFilePath())))
        DoMessageBox(::LoadResString(61703), MB_OK | MB_ICONWARNING, 61703);
}

int DornelApp::Run()
{
    return CWinApp::Run();
}

bool DornelApp::PreTranslateMessage(QObject* receiver, QEvent* event)
{
    // The splash window sees each event first; one it takes goes no further.
    if (SplashWnd::FilterAppMessage(event))
        return true;
    return CWinApp::PreTranslateMessage(receiver, event);
}

void DornelApp::OnIdleUpdateCmdUI()
{
    // Idle passes also happen in runs without a main frame.
    if (m_pMainFrame)
        m_pMainFrame->OnIdleUpdateCmdUI();
}

// Does background work in small pieces between events. TRUE asks for another pass, so returning
// after one document's step lets waiting input in before the next.
BOOL DornelApp::OnIdle(long count)
{
    // The first pass runs the base class's work alone and asks for more whatever the base class
    // answered, so the steps below start at count 1.
    if (count == 0) {
        CWinApp::OnIdle(0);
        return TRUE;
    }
    // One unit of a document's work per call; the rest waits its turn.
    if (m_pDocTemplate) {
        // A copy, so that a step which opens or closes a document does not upset the loop.
        const std::vector<CDocument*> documents = m_pDocTemplate->GetDocuments();
        for (CDocument* document : documents) {
            // The first site with work left takes the pass. Later sites, the script bar pictures
            // and the menus wait until none has any.
            if (auto* site = dynamic_cast<DornelDoc*>(document); site && site->IdleStep())
                return TRUE;
        }
    }
    // One script bar's picture a pass.
    NavBarPreviewQueue::Get().OnIdle();
    VUIMenuMgr::Instance()->OnIdle(count);
    // The base class's answer decides whether the idle passes go on.
    return CWinApp::OnIdle(count);
}

// Shows a message box and returns the id of the chosen answer. The help context is set for the
// time of the box and put back afterwards, so a box opened from within another leaves the outer
// one's context intact.
int DornelApp::DoMessageBox(const CString& prompt, UINT type, UINT promptId)
{
    const DWORD savedContext = m_dwPromptContext;
    if (promptId != 0)
        m_dwPromptContext = 0x30000 + promptId;
    const UINT buttonsType = type & MB_TYPEMASK;
    // A caller that names no icon gets a question mark for yes/no questions and a warning sign for
    // the rest; an icon that is given is kept.
    if ((type & MB_ICONMASK) == 0) {
        const bool question = buttonsType == MB_YESNO || buttonsType == MB_YESNOCANCEL;
        type |= question ? MB_ICONQUESTION : MB_ICONWARNING;
    }
    std::vector<int> buttons;
    switch (buttonsType) {
    case MB_OKCANCEL:
        buttons = {IDOK, IDCANCEL};
        break;
    case MB_ABORTRETRYIGNORE:
        // Shown with the buttons Retry, Cancel and Close; the answers are turned back into those
        // of the requested type below.
        buttons = {IDRETRY, IDCANCEL, IDCLOSE};
        break;
    case MB_YESNOCANCEL:
        buttons = {IDYES, IDNO, IDCANCEL};
        break;
    case MB_YESNO:
        buttons = {IDYES, IDNO};
        break;
    case MB_RETRYCANCEL:
        buttons = {IDRETRY, IDCANCEL};
        break;
    case MB_YESNOTOALL:
        // The program's own question for many items keeps its four answers.
        buttons = {IDYES, IDNO, IDYESTOALL, IDNOTOALL};
        break;
    default:
        // An unknown type is shown with OK alone, so the box can still be closed.
        buttons = {IDOK};
        break;
    }
    // During the start the frame exists before it is shown. A hidden window is not used as owner;
    // the box then has none.
    QWidget* owner = m_pMainFrame && m_pMainFrame->isVisible() ? m_pMainFrame.get() : nullptr;
    int result = MessageBoxService::ShowButtons(promptId, prompt, type, buttons, m_pszAppName.ToQString(), owner);
    // Close stands for Abort and Cancel for Ignore, so callers get the results that belong to the
    // type they asked for. Retry needs no change.
    if (buttonsType == MB_ABORTRETRYIGNORE) {
        if (result == IDCLOSE)
            result = IDABORT;
        else if (result == IDCANCEL)
            result = IDIGNORE;
    }
    m_dwPromptContext = savedContext;
    return result;
}

// Shuts the program down in a fixed order: user data is written before the objects and tables it
// comes from are released.
int DornelApp::ExitInstance()
{
    // Albums first: nothing later may keep them from the disk.
    AlbumCollection::Instance().SaveAll();
    // The service was given a reference to the automation object, so it goes first.
    m_pAutomationService.reset();
    m_pAutomation.reset();
    m_exitSteps.clear();
    m_pSendMailTemplates->CloseAllDocuments();
    // Comes before the AutoCorrect options are reset just below; the other way round the defaults
    // would be saved over the user's settings.
    SaveSettings();
    // The AutoCorrect settings end with the run that loaded them.
    GetAutoCorrectOptions() = AppAutoCorrectCfgOptions();
    // Its settings go to the user registry apart from the tables, outside the once-only flag of
    // SaveSettings.
    if (m_pFindReplaceTool) {
        if (VCRegistry* user = VCAppRegistry::User())
            m_pFindReplaceTool->SaveSettings(*user);
    }
    ExitStep(1);
    ExitStep(2);
    ExitStep(3);
    ExitStep(4);
    ExitStep(5);
    m_bPanoseOpen = false;
    ExitStep(6);
    m_webLinks.clear();
    ExitStep(7);
    SetLocalisedStrings({});
    m_bLocalisationLoaded = false;
    ExitStep(8);
    if (!m_strUpdateFile.IsEmpty()) {
        // A downloaded program is never run from here: the user is told
        // where it is and decides.
        CString text = ::LoadResString(1310);
        text.Replace(CString(u"%s"), m_strUpdateFile);
        DoMessageBox(text, MB_OK | MB_ICONINFORMATION, 1310);
    }
    ExitStep(9);
    ExitStep(10);
    if (m_bTranslationExport)
        VCTranslateFolders::ExportTranslation(CString(u"C:\\translation"));
    ExitStep(11);
    ExitStep(12);
    // Reached only by an orderly end. A run that is cut short leaves its auto-saves behind, and
    // LoadBackup can find them at the next start.
    VCAutoSave::DeleteAllAutoSaves();
    ExitStep(13);
    // Closed after the auto-saves are deleted, so the instance is still held while they are being
    // removed.
    VCSingleInstance::Instance()->Close();
    ExitStep(14);
    m_pHintTarget.reset();
    return CWinApp::ExitInstance();
}

// Creates the automation object and offers it on the session bus. On failure both members are
// empty again and InitInstance ends the start.
bool DornelApp::StartAutomationService()
{
    m_pAutomation = std::make_unique<CDornelAutomationSvr>();
    m_pAutomationService = std::make_unique<AutomationService>(*m_pAutomation);
    QString reason;
    if (m_pAutomationService->Register(QDBusConnection::sessionBus(), &reason))
        return true;
    // Told on the error stream, as an automated run has no window to show a message in.
    std::fprintf(stderr, "tessary: the automation service cannot start: %s\n", reason.toLocal8Bit().constData());
    // Released in reverse order, because the service refers to the object.
    m_pAutomationService.reset();
    m_pAutomation.reset();
    return false;
}

CString DornelApp::GetGeneralDirectory() const
{
    CString folder;
    if (VCRegistry* install = InstallRegistry())
        folder = install->GetString(::LoadResString(4865), ::LoadResString(4878));
    // Without an installed value the folder of the running program serves instead.
    if (folder.IsEmpty())
        folder = CString(QCoreApplication::applicationDirPath());
    return folder;
}

// Finds the name of a CMYK profile in the user's settings. Number 0 uses the plain value name and
// others append their number, so 2 looks for the name followed by "2". Only number 0 has a
// built-in default; for another number without a value the result is false and name stays
// untouched.
bool DornelApp::GetCmykFileName(CString& name, int n) const
{
    const CString valueName = n == 0 ? ::LoadResString(4860) : CString(::LoadResString(4860).ToQString() + QString::number(n));
    CString value;
    if (VCRegistry* user = VCAppRegistry::User())
        value = user->GetString(::LoadResString(4871), valueName);
    if (!value.IsEmpty()) {
        name = value;
        return true;
    }
    if (n != 0)
        return false;
    name = CString(u"CMYK.DAT");
    return true;
}

CString DornelApp::GetCmykFilePath() const
{
    CString name;
    GetCmykFileName(name, 0);
    // QDir::filePath returns an absolute name unchanged, so the user's value may be a whole path
    // or just a file in the general folder.
    return CString(QDir(GetGeneralDirectory().ToQString()).filePath(name.ToQString()));
}

// On unless the installation says otherwise: a missing registry or value gives true, and only a
// stored 0 turns it off.
bool DornelApp::IsEcommEnabled()
{
    VCRegistry* install = InstallRegistry();
    return install ? install->GetInt(CString(u"Misc"), CString(u"EcommEnableType"), 1) != 0 : true;
}

int DornelApp::GetEcommConfigType()
{
    VCRegistry* install = InstallRegistry();
    // Here a missing registry or value gives 0, unlike the switches around it, which default to
    // on.
    return install ? install->GetInt(CString(u"Misc"), CString(u"EcommConfigType"), 0) : 0;
}

bool DornelApp::IsSmartObjectEnabled()
{
    VCRegistry* install = InstallRegistry();
    return install ? install->GetInt(CString(u"Misc"), CString(u"SmartObjectType"), 1) != 0 : true;
}

bool DornelApp::IsLumiraEnabled()
{
    VCRegistry* install = InstallRegistry();
    return install ? install->GetInt(CString(u"Misc"), CString(u"LumiraType"), 1) != 0 : true;
}

bool DornelApp::HasLogoWizard()
{
    VCRegistry* install = InstallRegistry();
    if (!install)
        return false;
    // The presence of the key is what counts, in any letter case; its content is not read.
    for (const CString& key : install->GetKeyList(CString(u"Misc"))) {
        if (key.ToQString().compare(QLatin1String("LogoWizard"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Returns 1, so the wizard is used, until the user has stored another value.
int DornelApp::UseStartupWizard()
{
    VCRegistry* user = VCAppRegistry::User();
    return user ? user->GetInt(CString(), ::LoadResString(4995), 1) : 1;
}

void DornelApp::SetUseStartupWizard(int value)
{
    // Without a user registry the choice is dropped and the next read gives the default again.
    if (VCRegistry* user = VCAppRegistry::User())
        user->Set(CString(), ::LoadResString(4995), value);
}

// Remembers the view being edited, without owning it, and tells its document's views about the
// change. Null clears it.
bool DornelApp::SetActiveTextView(CView* view)
{
    // Setting the same view again returns early, so the views are not updated a second time.
    if (view == m_pActiveTextView)
        return true;
    m_pActiveTextView = view;
    if (view) {
        if (auto* document = dynamic_cast<DornelDoc*>(view->GetDocument()))
            document->UpdateAllViews(nullptr, 76, nullptr);
    }
    return true;
}

void DornelApp::ReleaseTextView(CView* view)
{
    // Only the remembered view is cleared, so a late release by an earlier view does not drop its
    // successor. A view that goes away has to be released, or the pointer would be left behind.
    if (view == m_pActiveTextView)
        m_pActiveTextView = nullptr;
}

// Switches the child windows and then the main frame on or off, leaving out the one given. A null
// except leaves out none.
void DornelApp::EnableFrames(bool enable, QWidget* except)
{
    if (m_pMainFrame) {
        for (CMDIChildWnd* child : m_pMainFrame->GetChildFrames()) {
            if (static_cast<QWidget*>(child) != except)
                child->setEnabled(enable);
        }
        if (m_pMainFrame.get() != except)
            m_pMainFrame->setEnabled(enable);
    }
}

void DornelApp::PumpPendingMessages()
{
    // Handlers run inside this call, so documents, views and windows may have changed when it
    // returns; callers should look them up again.
    QCoreApplication::processEvents();
}

// Passes a change on to the views of every open site, across all templates. Documents of other
// kinds, such as books, are passed over by the cast.
void DornelApp::OnBroadcastUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    if (!GetDocManager())
        return;
    for (const auto& docTemplate : GetDocManager()->GetTemplates()) {
        // Copied, so that a view's reaction that closes or opens a document does not upset the
        // loop.
        const std::vector<CDocument*> documents = docTemplate->GetDocuments();
        for (CDocument* document : documents) {
            if (auto* site = dynamic_cast<DornelDoc*>(document))
                site->UpdateAllViews(sender, hint, hintObject);
        }
    }
}
