#pragma once

#include <vector>

#include <QStringList>

#include <memory>

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CString.h"

class CCommandLineInfo;
class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class QEvent;
class QObject;

// Show commands of the main window.
enum : int
{
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_RESTORE = 9,
    SW_SHOWDEFAULT = 10,
};

// Command ids the framework itself knows.
enum : UINT
{
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_APP_EXIT = 57665,
};

// The application object over the Qt application the program's main
// built. Run runs the Qt event loop; the idle work runs each time the loop
// is about to wait, OnIdle(0), OnIdle(1), ... for as long as it asks for
// more, starting again at 0 after the next input or timer event. Every
// event passes PreTranslateMessage first.
class CWinApp : public CCmdTarget
{
public:
    explicit CWinApp(const CString& appName = CString());
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The one application object, or null.
    static CWinApp* Get();

    virtual BOOL InitInstance() { return TRUE; }
    // Runs the loop until it quits, then ExitInstance; its result.
    virtual int Run();
    virtual int ExitInstance() { return 0; }
    // count 0: the command states are refreshed; true while more idle work
    // is wanted.
    virtual BOOL OnIdle(long count);
    // True swallows the event.
    virtual bool PreTranslateMessage(QObject* receiver, QEvent* event);
    // Every message box of the program; the base answers through the
    // installed shower, IDOK without one.
    virtual int DoMessageBox(const CString& prompt, UINT type, UINT promptId);
    // Shows the help for a topic; the base has no help to show.
    virtual void WinHelpInternal(DWORD /*data*/, UINT /*command*/) {}

    // The process's arguments, each handed to info.ParseParam.
    void ParseCommandLine(CCommandLineInfo& info);
    // Runs the shell command: a new document, an open, or registration.
    // False when the program should end.
    virtual BOOL ProcessShellCommand(CCommandLineInfo& info);
    // Every open document may keep or drop its changes; false when one
    // wants to stay.
    virtual bool SaveAllModified();
    // Closes every document and its windows without asking about unsaved
    // changes (the caller has asked). endSession: the session is ending.
    virtual void CloseAllDocuments(bool endSession);
    // The documents of every template, in template order.
    std::vector<CDocument*> GetAllDocuments() const;
    virtual void OnFileNew();
    virtual CDocument* OpenDocumentFile(const CString& path);
    // Shell registration of the document types; the base has none.
    virtual bool RegisterShellFileTypes(bool compatibility);
    virtual bool UnregisterShellFileTypes();

    // Takes ownership of the manager's templates; the manager is created
    // on first use unless the derived application installed its own.
    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    CDocManager* GetDocManager() const { return m_pDocManager.get(); }
    void SetDocManager(std::unique_ptr<CDocManager> manager);

    // The recent-file list, or null when the application keeps none.
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    void SetRecentFileList(std::unique_ptr<CRecentFileList> list);
    // A document opened or saved under the path; nothing without a list.
    virtual void AddToRecentFileList(const CString& path);

    // The main window (a widget the window layer owns), or null.
    QObject* GetMainWnd() const { return m_pMainWnd; }
    void SetMainWnd(QObject* window) { m_pMainWnd = window; }

    // The argument list ParseCommandLine reads; the process's by default.
    void SetArguments(const QStringList& arguments);

    CString m_pszAppName;
    CString m_pszProfileName;
    CString m_pszHelpFilePath;
    int m_nCmdShow = SW_SHOWNORMAL;
    DWORD m_dwPromptContext = 0;

protected:
    // The refresh of command states that OnIdle(0) runs; the frame layer
    // supplies it.
    virtual void OnIdleUpdateCmdUI() {}
    // Restarts the idle count, as input does; for callers that queue work.
    void WakeIdle();

private:
    class IdleDriver;
    friend class IdleDriver;

    std::unique_ptr<CDocManager> m_pDocManager;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    QObject* m_pMainWnd = nullptr;
    std::unique_ptr<IdleDriver> m_pIdle;
    QStringList m_arguments;
    bool m_bArgumentsSet = false;
};
