#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QStringList>

#include "app/AppFrames.h"
#include "app/WebLink.h"
#include "platform/mfc/CWinApp.h"

class AppOptionsHost;
class CCmdUI;
class QDialog;
class ColourScheme;
class CCustomCommandLineInfo;
class AppDocumentDialogs;
class AppDocumentHost;
class AutoFlowFrameSizePrompt;
class InsertDocumentSizePrompt;
class X11CapsLockReader;
class AutomationService;
class CDornelAutomationSvr;
class FileDialogService;
class ResourcePromptsService;
class AppModelUIServices;
class FindReplaceTool;
class AppHtmlPreviewHost;
class CMainFrame;
class CView;
class MultiDocTemplate;
class SendMailTemplateFactory;
class TemplateDocumentsHintTarget;
class RecentFileList;

// The program's application object: start-up in a fixed order, idle work
// for the open documents, the program's message boxes and the save order
// at exit.
class DornelApp : public CWinApp
{
public:
    DornelApp();
    ~DornelApp() override;

    static DornelApp* Get();

    BOOL InitInstance() override;
    int Run() override;
    bool PreTranslateMessage(QObject* receiver, QEvent* event) override;
    BOOL OnIdle(long count) override;
    int DoMessageBox(const CString& prompt, UINT type, UINT promptId) override;
    int ExitInstance() override;
    void OnFileNew() override;
    // Opens the help file the installation names at the topic; message
    // 61703 when there is none or it cannot be shown.
    void WinHelpInternal(DWORD data, UINT command) override;
    BOOL ProcessShellCommand(CCommandLineInfo& info) override;
    // Each template's document type made known to the desktop for this
    // user; false when a file could not be written.
    bool RegisterShellFileTypes(bool compatibility) override;

    // The recent-file list, made and read once the settings are loaded:
    // its size is the setting "Maximum File History".
    void CreateRecentFileList();
    // The number of recent files the File menu shows; makes the list when
    // there is none yet.
    void SetRecentFileCount(int count);
    RecentFileList* GetRecentFileList() const;
    // Commands 57616 onward: the recent file of that entry; one that no
    // longer opens leaves the list. False (not handled) with no list.
    bool OnOpenRecentFile(UINT id);
    void OnUpdateRecentFile(CCmdUI* ui);
    void OnFileOpen();
    // Command 34332: the open-saved-site page on its own; the site chosen
    // there opens.
    void OnBrowseSavedSites();
    // Opens the file, as untitled when asked (its content without its
    // name), and applies every part of the colour scheme when one is
    // given. True when a site was opened.
    bool OpenChosenFile(const CString& path, bool openAsUntitled, const ColourScheme* scheme);
    // Commands 38500 onward: the web link of that entry in the browser;
    // message 2435 when the desktop cannot show it.
    void OnWebLink(UINT id);
    void OnHelp();
    // The tutorials and the HTML samples the installation names, shown by
    // the desktop.
    void OnTutorials();
    void OnHtmlSamples();
    // Whether the file is there. There are no removable-disc drive letters
    // here, so no disc is asked for.
    static bool CheckFileOnDisc(const CString& path, bool resourceDisc);

    // The start-up wizard (command 34379) and a new empty site.
    void OnStartupWizard();
    void OnNewSite();
    // A new untitled book in a book window (command 34351).
    void OnNewBook();
    // The printer's paper and orientation for the prints that follow
    // (command 57606).
    void OnFilePrintSetup();
    // The wizard while it runs (recorded by whoever runs it), also while a
    // dialog it opened is up; null otherwise.
    void SetRunningStartupWizard(QDialog* wizard) { m_pRunningWizard = wizard; }
    QDialog* GetRunningStartupWizard() const { return m_pRunningWizard; }
    // The desktop session ends: a running wizard ends with 31317.
    void EndRunningStartupWizard();

    // Restart data: the open sites recorded, unsaved ones into private
    // copies, when the session ends; reopened once at the next start.
    void SaveRestartData();
    bool RecoverRestartData();
    void DeleteRestartData();
    // Where the unsaved copies of the restart data are kept: a per-user
    // folder of mode 0700, not the shared temporary folder.
    static QString RestartFolder();
    // Asks the desktop session to start the program again at the next
    // login when it is running at logout; the restart data then brings the
    // sites back, so the command is the program alone. After a crash
    // nothing restarts it.
    void RegisterForRestart();
    // What the session is asked to run; empty until registered.
    const QStringList& GetRestartCommand() const { return m_restartCommand; }
    // A backup left by a crashed run, opened as an unsaved site that takes
    // the backup over as its own.
    bool OpenBackup(const CString& backup);

    void SetRegistryIdentity();
    // The clipboard formats of our own and older selections and of other
    // programs' data, registered once before the main window exists.
    void RegisterClipboardFormats();
    void SetupUnits();
    void LoadSettings();
    void SaveSettings();
    void LoadWebLinks();
    bool AreSettingsLoaded() const { return m_bSettingsLoaded; }
    const std::vector<WebLink>& GetWebLinks() const { return m_webLinks; }

    // Services hanging off the application.
    static CString LoadResString(UINT id);
    CMainFrame* GetMainFrame() const;
    static bool IsVistaOrLater() { return true; }
    CString GetGeneralDirectory() const;
    bool GetCmykFileName(CString& name, int n) const;
    CString GetCmykFilePath() const;
    static bool IsEcommEnabled();
    static int GetEcommConfigType();
    static bool IsSmartObjectEnabled();
    static bool IsLumiraEnabled();
    static bool HasLogoWizard();
    static int UseStartupWizard();
    static void SetUseStartupWizard(int value);
    bool IsWizardMode() const { return m_bWizardMode; }
    bool IsTemplateMode() const { return m_bTemplateMode; }
    CView* GetActiveTextView() const { return m_pActiveTextView; }
    bool SetActiveTextView(CView* view);
    void ReleaseTextView(CView* view);
    void EnableFrames(bool enable, QWidget* except);
    static void PumpPendingMessages();
    // Every document of every template gets the hint.
    void OnBroadcastUpdate(CView* sender, LONG hint, CObject* hintObject);

    // The localisation pack: only this file in the installation's data
    // folder is read, never one found by name elsewhere.
    static QString LocalisationPackPath();
    bool IsLocalisationLoaded() const { return m_bLocalisationLoaded; }
    // The per-user preview folders, emptied and made again at start-up.
    static QString PreviewFolderRoot();
    static bool ResetPreviewFolders();
    // Start-up: what killed saves left beside the sites this user works on
    // and in the backup folder, once a day old.
    void RemoveOldSaveLeftovers();

    // Set by the update check; never run, only reported at exit.
    void SetDownloadedUpdateFile(const CString& path) { m_strUpdateFile = path; }

    // What start-up and exit ran, by step number, in order.
    const std::vector<int>& GetStartupSteps() const { return m_startupSteps; }
    const std::vector<int>& GetExitSteps() const { return m_exitSteps; }
    // How many times the tables were written by SaveSettings.
    int GetSettingsSaveCount() const { return m_nSettingsSaves; }

    // Stand-ins that tests put in. Without one, start-up opens the backups
    // (VCAutoSave::LoadBackup) and the restart data itself; the wizard,
    // which is built elsewhere, counts as cancelled.
    struct Services
    {
        std::function<bool()> loadBackup;
        std::function<bool()> recoverRestartData;
        // The start-up wizard; true when it opened a document, false when
        // it was cancelled (or there is none).
        std::function<bool()> runStartupWizard;
        // The main window to create; a CMainFrame by default.
        std::function<std::unique_ptr<CMainFrame>()> makeMainFrame;
    };
    Services& GetServices() { return m_services; }

    // The program's own windows behind the seams that tests replace: the
    // file dialogs, the document's dialogs, the resource and save questions
    // and, until there is a start-up
    // wizard, a new blank site for File New. main() installs them before
    // start-up; a seam a test already holds is left to it.
    void InstallProgramServices();
    // The seams that still hold their headless default (empty in the
    // running program).
    std::vector<CString> GetHeadlessSeams() const;

    MultiDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    CDocTemplate* GetBookTemplate() const { return m_pBookTemplate; }
    SendMailTemplateFactory& GetSendMailTemplates() { return *m_pSendMailTemplates; }
    const CCustomCommandLineInfo* GetCommandLine() const { return m_pCommandLine.get(); }

protected:
    void OnIdleUpdateCmdUI() override;

private:
    void Step(int n) { m_startupSteps.push_back(n); }
    void ExitStep(int n) { m_exitSteps.push_back(n); }
    bool LoadLocalisationPack();
    // False, the reason on the error output, when the bus refuses it.
    bool StartAutomationService();
    CString LongPathOf(const CString& path) const;

    Services m_services;
    QDialog* m_pRunningWizard = nullptr;
    // Find and Replace, one engine for the program with its saved settings;
    // declared before the main frame, so it outlives the views.
    std::unique_ptr<FindReplaceTool> m_pFindReplaceTool;
    std::unique_ptr<CCustomCommandLineInfo> m_pCommandLine;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    // What the model asks of the window and the tool while settings are loaded.
    std::unique_ptr<AppModelUIServices> m_pModelUIServices;
    std::unique_ptr<AppDocumentHost> m_pDocumentHost;
    std::unique_ptr<AppHtmlPreviewHost> m_pPreviewHost;
    std::unique_ptr<FileDialogService> m_pFileDialogs;
    std::unique_ptr<AppDocumentDialogs> m_pDocumentDialogs;
    std::unique_ptr<ResourcePromptsService> m_pResourcePrompts;
    std::unique_ptr<AppOptionsHost> m_pOptionsHost;
    std::unique_ptr<AutoFlowFrameSizePrompt> m_pAutoFlowPrompt;
    std::unique_ptr<InsertDocumentSizePrompt> m_pInsertDocumentPrompt;
    std::unique_ptr<X11CapsLockReader> m_pCapsLock;
    // Started with "Automation": the automation class on the session bus.
    std::unique_ptr<CDornelAutomationSvr> m_pAutomation;
    std::unique_ptr<AutomationService> m_pAutomationService;
    AppFrames m_frames;
    MultiDocTemplate* m_pDocTemplate = nullptr;
    CDocTemplate* m_pBookTemplate = nullptr;
    // Hands the program-wide hints to the template's documents.
    std::unique_ptr<TemplateDocumentsHintTarget> m_pHintTarget;
    // The send-mail window's template, one for the run.
    std::unique_ptr<SendMailTemplateFactory> m_pSendMailTemplates;
    std::vector<WebLink> m_webLinks;
    CString m_strVwrUri;
    CString m_strUpdateFile;
    CView* m_pActiveTextView = nullptr;
    int m_nPreviewPages = 0;
    bool m_bWizardMode = false;
    bool m_bTemplateMode = false;
    bool m_bTranslationExport = false;
    bool m_bSettingsLoaded = false;
    QStringList m_restartCommand;
    bool m_bPanoseOpen = false;
    bool m_bLocalisationLoaded = false;
    bool m_bOwnsPackageReporter = false;
    bool m_bOwnsExportCacheWorkers = false;
    int m_nSettingsSaves = 0;
    std::vector<int> m_startupSteps;
    std::vector<int> m_exitSteps;
};
