#include "platform/mfc/CWinApp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QObject>

#include "platform/mfc/CCommandLineInfo.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/DialogResults.h"

namespace {

CWinApp* g_pApp = nullptr;

// Events after which the idle work starts again from count 0, as after a
// message that is not a paint: input, timers and posted work. Paints, the
// driver's own events and Qt's bookkeeping do not, or updating the command
// states (which sends change events) would never end.
bool RestartsIdle(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::Timer:
    case QEvent::Drop:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::ApplicationActivate:
    case QEvent::FileOpen:
        return true;
    default:
        return type >= QEvent::User && type <= QEvent::MaxUser;
    }
}

} // namespace

// Watches the loop: each time it is about to wait, one idle step runs in a
// queued call, and as long as OnIdle wants more the next one is queued.
class CWinApp::IdleDriver : public QObject
{
public:
    explicit IdleDriver(CWinApp& app) : m_app(app)
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            m_connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                                            [this] { AboutToBlock(); });
    }
    ~IdleDriver() override
    {
        QObject::disconnect(m_connection);
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    void Restart()
    {
        m_lCount = 0;
        m_bWanted = true;
        m_bRestartedInStep = m_bStepping;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (receiver != this && RestartsIdle(event->type()))
            Restart();
        return m_app.PreTranslateMessage(receiver, event);
    }

private:
    void AboutToBlock()
    {
        // A step that runs a loop of its own (a modal window, a page being
        // rendered) is not stepped into again from that loop: the step would
        // start the same work once more inside itself, without end.
        if (!m_bWanted || m_bQueued || m_bStepping)
            return;
        m_bQueued = true;
        QMetaObject::invokeMethod(this, [this] { Step(); }, Qt::QueuedConnection);
    }

    void Step()
    {
        m_bQueued = false;
        if (!m_bWanted)
            return;
        const long count = m_lCount++;
        m_bStepping = true;
        m_bRestartedInStep = false;
        const BOOL more = m_app.OnIdle(count);
        m_bStepping = false;
        // Input during the step's own loop asks for a fresh round.
        if (!more && !m_bRestartedInStep)
            m_bWanted = false;
    }

    CWinApp& m_app;
    QMetaObject::Connection m_connection;
    long m_lCount = 0;
    bool m_bWanted = true;
    bool m_bQueued = false;
    bool m_bStepping = false;
    bool m_bRestartedInStep = false;
};

CWinApp::CWinApp(const CString& appName) : m_pszAppName(appName)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    m_pIdle.reset();
    if (g_pApp == this)
        g_pApp = nullptr;
}

CWinApp* CWinApp::Get()
{
    return g_pApp;
}

int CWinApp::Run()
{
    m_pIdle = std::make_unique<IdleDriver>(*this);
    QCoreApplication::exec();
    m_pIdle.reset();
    return ExitInstance();
}

BOOL CWinApp::OnIdle(long count)
{
    if (count <= 0) {
        OnIdleUpdateCmdUI();
        return TRUE;
    }
    return FALSE;
}

bool CWinApp::PreTranslateMessage(QObject* /*receiver*/, QEvent* /*event*/)
{
    return false;
}

int CWinApp::DoMessageBox(const CString& /*prompt*/, UINT type, UINT /*promptId*/)
{
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

void CWinApp::WakeIdle()
{
    if (m_pIdle)
        m_pIdle->Restart();
}

void CWinApp::SetArguments(const QStringList& arguments)
{
    m_arguments = arguments;
    m_bArgumentsSet = true;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    const QStringList arguments = m_bArgumentsSet ? m_arguments : QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        QString param = arguments[i];
        // '/' also starts every absolute path here: only a single word that
        // names no file is a switch.
        const bool slashFlag = param.startsWith(QLatin1Char('/')) && param.indexOf(QLatin1Char('/'), 1) < 0 &&
                               !QFileInfo::exists(param);
        const bool flag = slashFlag || param.startsWith(QLatin1Char('-'));
        if (flag)
            param.remove(0, 1);
        info.ParseParam(CString(param), flag ? TRUE : FALSE, i + 1 == arguments.size() ? TRUE : FALSE);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printing from the shell needs the print layer; the file opens.
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::AppRegister:
        RegisterShellFileTypes(false);
        return FALSE;
    case CCommandLineInfo::AppUnregister:
        UnregisterShellFileTypes();
        return FALSE;
    }
    return TRUE;
}

std::vector<CDocument*> CWinApp::GetAllDocuments() const
{
    std::vector<CDocument*> all;
    if (!m_pDocManager)
        return all;
    for (const auto& docTemplate : m_pDocManager->GetTemplates()) {
        const std::vector<CDocument*> documents = docTemplate->GetDocuments();
        all.insert(all.end(), documents.begin(), documents.end());
    }
    return all;
}

bool CWinApp::SaveAllModified()
{
    for (CDocument* document : GetAllDocuments())
        if (!document->SaveModified())
            return false;
    return true;
}

void CWinApp::CloseAllDocuments(bool /*endSession*/)
{
    // The list is taken first: a document may delete itself as it closes.
    for (CDocument* document : GetAllDocuments())
        document->CloseWithoutAsking();
}

void CWinApp::OnFileNew()
{
    if (!m_pDocManager || m_pDocManager->GetTemplates().empty())
        return;
    m_pDocManager->GetTemplates().front()->OpenDocumentFile(nullptr);
}

CDocument* CWinApp::OpenDocumentFile(const CString& path)
{
    if (!m_pDocManager)
        return nullptr;
    return m_pDocManager->OpenDocumentFile(&path);
}

bool CWinApp::RegisterShellFileTypes(bool /*compatibility*/)
{
    return false;
}

bool CWinApp::UnregisterShellFileTypes()
{
    return false;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    if (!m_pDocManager)
        m_pDocManager = std::make_unique<CDocManager>();
    m_pDocManager->AddDocTemplate(std::move(docTemplate));
}

void CWinApp::SetRecentFileList(std::unique_ptr<CRecentFileList> list)
{
    m_pRecentFileList = std::move(list);
}

void CWinApp::AddToRecentFileList(const CString& path)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

void CWinApp::SetDocManager(std::unique_ptr<CDocManager> manager)
{
    m_pDocManager = std::move(manager);
}
