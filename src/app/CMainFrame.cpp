/*
 * Builds and runs the main window. LoadFrame reads the stored placement, then OnCreate makes the
 * MDI client, status bar, command bars, document tabs and studio panels, in that order because
 * later parts use earlier ones. Commands arrive through the message map, and handlers check the
 * bars they need, which may be missing. Progress calls are counted so that nested work shares one
 * display, while tab rebuilds and posted commands wait for the event loop. OnClose asks the
 * documents, closes their windows and then stores the layout.
 */
#include "app/CMainFrame.h"
#include "platform/gdi/fonts/VCFontFolderWatch.h"

#include <QAction>
#include <QBoxLayout>
#include <QMdiSubWindow>
#include <QTimer>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>

#include "app/AboutDlg.h"
#include "app/DNXTPControlWindowList.h"
#include "document/MultiDocTemplate.h"
#include "dialogs/MoreWindowsDlg.h"
#include "app/CChildFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/CPrintPreviewStatusBar.h"
#include "app/view/DornelView.h"
#include "platform/ui/CMDIChildWnd.h"
#include "app/DNMdiClient.h"
#include "app/DornelApp.h"
#include "app/MainFrameHintSite.h"
#include "app/ProgressHint.h"
#include "app/StatusBarProgressDisplay.h"
#include "document/DNProgress.h"
#include "app/UITabControlBar.h"
#include "model/settings/AdjustImageThreadManager.h"
#include "document/DornelDoc.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCSingleInstance.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/VUITheme.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/TZDockTabManager.h"

namespace {

constexpr UINT kAbout = 57664;
constexpr UINT kCascade = 57650;
constexpr UINT kTile = 57651;
constexpr UINT kTileVertically = 57652;
// "Adjusting Image"
constexpr UINT kAdjustingImageString = 4701;
constexpr UINT kStatusBarCommand = 59393;

} // namespace

CMainFrame::CMainFrame()
{
    // Closing the window must leave the object alive; with this attribute on, Qt would delete the
    // frame itself after a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Its How To tab may show a browser: the window is made for one from
    // the start, before the tab or a floating bar that belongs to it.
    WebBrowserMaker::PrepareHost(this);
    // This publishes the address of a member, so the destructor has to withdraw it.
    HintManager::SetMainFrameManager(&m_hintManager);
    GetMessageMap().OnCommand(ID_APP_EXIT, [this] { close(); });
    GetMessageMap().OnCommand(kAbout, [this] { OnAbout(); });
    GetMessageMap().OnCommand(kCascade, [this] {
        if (GetMdiArea())
            GetMdiArea()->cascadeSubWindows();
    });
    GetMessageMap().OnCommand(kTile, [this] {
        if (GetMdiArea())
            GetMdiArea()->tileSubWindows();
    });
    // The ids from kWindowTabsNone to kWindowTabsRight have to stay consecutive, because the loop
    // registers each number between them.
    for (UINT id = kWindowTabsNone; id <= kWindowTabsRight; ++id) {
        GetMessageMap().OnCommand(id, [this, id] { OnWindowTabs(id); });
        GetMessageMap().OnUpdate(id, [this, id](CCmdUI* ui) { OnUpdateWindowTabs(id, ui); });
    }
    GetMessageMap().OnCommand(kTileVertically, [this] { TileVertically(); });
    GetMessageMap().OnCommand(kCloseAllButThis, [this] { CloseAllButThis(); });
    // The state stays as the item has it.
    GetMessageMap().OnUpdate(kCloseAllButThis, [](CCmdUI*) {});
    GetMessageMap().OnCommandRange(kFirstWindowCommand, kLastWindowCommand,
                                   [this](UINT id) { OnWindowListCommand(id); });
    GetMessageMap().OnCommand(kMorePublications, [this] { OnMorePublications(); });
    GetMessageMap().OnCommand(kStatusBarCommand, [this] { ShowStatusBar(!IsStatusBarVisible()); });
    GetMessageMap().OnUpdate(kStatusBarCommand, [this](CCmdUI* ui) {
        ui->Enable(m_pStatusBar != nullptr);
        ui->SetCheck(IsStatusBarVisible() ? 1 : 0);
    });
}

CMainFrame::~CMainFrame()
{
    // The windows closing below activate one another on a frame half gone.
    if (m_pMdiClient)
        QObject::disconnect(m_pMdiClient, &QMdiArea::subWindowActivated, this, nullptr);
    // Cleared early, so a rebuild requested during the rest of the teardown finds no bar and
    // returns.
    m_pTabBar = nullptr;
    // The global display is withdrawn only if it is still this frame's, and before the reset below
    // destroys it.
    if (m_pProgressDisplay && DNProgress::GetDisplay() == m_pProgressDisplay.get())
        DNProgress::SetDisplay(nullptr);
    m_pProgressDisplay.reset();
    // Members such as m_hintManager are destroyed before the QWidget base deletes the child
    // widgets. The status bar would outlive the hint manager it follows, so it has to let go here.
    if (m_pStatusBar)
        m_pStatusBar->StopFollowingViews();
    if (HintManager::GetMainFrameManager() == &m_hintManager)
        HintManager::SetMainFrameManager(nullptr);
    // The panels go before the bars they build menus on.
    m_pDockTabManager.reset();
    if (DockMenus::GetCommandBars() == m_pCommandBars)
        DockMenus::SetCommandBars(nullptr);
}

bool CMainFrame::LoadFrame(UINT /*resourceId*/)
{
    // The order matters: PreCreateWindow sets m_bHavePlacement and m_placement, which OnCreate
    // reads.
    if (!PreCreateWindow())
        return false;
    return OnCreate() == 0;
}

bool CMainFrame::ReadWindowPlacement(WINDOWPLACEMENT& placement) const
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    QByteArray bytes;
    if (!registry || !registry->Get(CString(), LoadResString(4905), bytes))
        return false;
    return WindowPlacement::FromBytes(bytes, placement);
}

QRect CMainFrame::PlaceOnScreen(const RECT& normal)
{
    // The right and bottom of a RECT lie one past the last pixel, while the corners of a QRect are
    // inclusive. A left of 100 and a right of 900 become 100 to 899, still 800 wide.
    const QRect rect(QPoint(normal.left, normal.top), QPoint(normal.right - 1, normal.bottom - 1));
    if (WindowPlacement::RectVisible(normal))
        return rect;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return rect;
    const QRect area = primary->availableGeometry();
    // A rectangle that is not visible on a screen is cut to the primary working area and centred
    // there. A window of 800 by 600 in an area of 1920 by 1040 at the origin lands at 560, 220.
    QRect placed(QPoint(0, 0), rect.size().boundedTo(area.size()));
    placed.moveCenter(area.center());
    return placed;
}

void CMainFrame::PlaceFrameWindow(QWidget& frame, const CString& valueName)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    QByteArray bytes;
    WINDOWPLACEMENT placement;
    if (registry && registry->Get(CString(), valueName, bytes) && WindowPlacement::FromBytes(bytes, placement)) {
        // The normal rectangle is set before the maximised state, so restoring the window later
        // returns it to this place.
        frame.setGeometry(PlaceOnScreen(placement.rcNormalPosition));
        if (placement.showCmd == SW_SHOWMAXIMIZED)
            frame.setWindowState(frame.windowState() | Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect full = screen->geometry();
    const int caption = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int w = full.width();
    // The default leaves a margin of an eighth on each side, with the caption counted into the
    // height. On a 1920 by 1080 screen with a 24 pixel caption, h is 1104 and the frame opens at
    // 240, 138 with a size of 1440 by 828.
    const int h = full.height() + caption;
    frame.setGeometry(w / 8, h / 8, w * 3 / 4, h * 3 / 4);
}

void CMainFrame::SaveFrameWindowPlacement(const QWidget& frame, const CString& valueName)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    // A minimised window stores nothing, so the placement saved earlier stays in force.
    if (!registry || frame.isMinimized())
        return;
    WINDOWPLACEMENT placement;
    // The geometry of a maximised window is its full size; the rectangle to come back to is in
    // normalGeometry().
    const QRect normal = frame.isMaximized() ? frame.normalGeometry() : frame.geometry();
    placement.showCmd = frame.isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // Adds back the pixel that PlaceOnScreen takes off: an inclusive right edge of 899 is stored
    // as 900, so repeated saving and loading does not shrink the window.
    placement.rcNormalPosition = RECT{normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
    registry->Set(CString(), valueName, WindowPlacement::ToBytes(placement));
}

bool CMainFrame::PreCreateWindow()
{
    setObjectName(VCSingleInstance::Instance()->GetClassName().ToQString());
    CWinApp* app = CWinApp::Get();
    m_bHavePlacement = ReadWindowPlacement(m_placement);
    if (m_bHavePlacement) {
        // A stored placement also replaces the show command the program started with. Without one,
        // a minimised start is respected and any other becomes maximised.
        if (app)
            app->m_nCmdShow = static_cast<int>(m_placement.showCmd);
        setGeometry(PlaceOnScreen(m_placement.rcNormalPosition));
    } else if (app && app->m_nCmdShow != SW_MINIMIZE) {
        app->m_nCmdShow = SW_SHOWMAXIMIZED;
        // A first run opens maximised; where nothing maximises windows (no
        // window manager) it still covers the screen's working area.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
    }
    // Only the first line of the string is the caption; OnUpdateFrameTitle cuts it the same way,
    // so the two agree.
    setWindowTitle(LoadResStringWithPlaceholders(100).ToQString().section(QLatin1Char('\n'), 0, 0));
    return true;
}

bool CMainFrame::CreateFrame()
{
    return true;
}

bool CMainFrame::CreateMdiClient()
{
    // The client sits in a box of its own, where the document tab bar docks
    // beside it.
    auto* host = new QWidget(this);
    host->setObjectName(QStringLiteral("MDIClientHost"));
    auto* box = new QBoxLayout(QBoxLayout::TopToBottom, host);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_pMdiClient = new DNMdiClient(host);
    // The stretch factor of 1 gives the client the room that a docked tab bar leaves.
    box->addWidget(m_pMdiClient, 1);
    SetMdiArea(m_pMdiClient, host);
    QObject::connect(m_pMdiClient, &QMdiArea::subWindowActivated, this, [this] { RequestTabRebuild(); });
    return true;
}

void CMainFrame::RequestTabRebuild()
{
    // Requests made while one is pending are merged: a close that changes the active window twice
    // still costs one rebuild.
    if (!m_pTabBar || m_bTabRebuildPending)
        return;
    // After the event that asked: a closing window has left the client by then.
    m_bTabRebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a request made during it schedules a new one and is not
        // lost. The bar is checked again because it may have gone since the request.
        m_bTabRebuildPending = false;
        if (m_pTabBar)
            m_pTabBar->RebuildTabs();
    });
}

void CMainFrame::BeginProgress(const ProgressHint& hint)
{
    if (!m_pStatusBar)
        return;
    // The outermost call makes the display and later ones just count. After two begins the count
    // is 2, the first end leaves the display up with 1, and the second removes it.
    if (m_nProgressNesting == 0) {
        m_pStatusBar->CreateProgress(hint);
        m_nLastProgress = 0;
    }
    ++m_nProgressNesting;
}

void CMainFrame::SetProgressRange(const ProgressHint& hint)
{
    if (m_pStatusBar)
        m_pStatusBar->SetProgressRange(hint.m_nLower, hint.m_nUpper, hint.m_nPosition);
}

void CMainFrame::SetProgress(const ProgressHint& hint)
{
    const int position = hint.m_nPosition;
    // Progress does not run backwards, except that 0 starts it over. After 40, a 30 or another 40
    // is dropped and 41 is shown; a 0 is passed on and lowers the mark, so that 5 counts again.
    if (position != 0 && position <= m_nLastProgress)
        return;
    m_nLastProgress = position;
    if (m_pStatusBar)
        m_pStatusBar->SetProgress(position);
}

void CMainFrame::StepProgress()
{
    if (m_pStatusBar)
        m_pStatusBar->StepProgress();
}

void CMainFrame::EndProgress()
{
    // An end without a begin is ignored, which also covers a begin that was not counted because
    // there was no status bar.
    if (m_nProgressNesting == 0)
        return;
    if (--m_nProgressNesting == 0 && m_pStatusBar)
        m_pStatusBar->DestroyProgress();
}

void CMainFrame::BeginImageAdjustProgress()
{
    const QPalette colours = palette();
    // A COLORREF keeps red in its lowest byte, the reverse of the usual RGB notation: red 0x33,
    // green 0x66 and blue 0x99 give 0x00996633.
    const auto toColourRef = [](const QColor& colour) {
        return COLORREF(colour.red()) | (COLORREF(colour.green()) << 8) | (COLORREF(colour.blue()) << 16);
    };
    const ProgressHint hint(LoadResString(kAdjustingImageString), 0,
                            toColourRef(colours.color(QPalette::Active, QPalette::Highlight)),
                            toColourRef(colours.color(QPalette::WindowText)), 0, 100, 0, 1, 0);
    // The first of several overlapping adjustments opens the progress and starts the timer. Later
    // ones raise the count alone, and OnImageAdjustTimer brings it down again as jobs finish.
    if (m_nImageAdjustments == 0) {
        BeginProgress(hint);
        // The timer is made once and then reused; as a child of the frame it is deleted with it.
        if (!m_pImageAdjustTimer) {
            m_pImageAdjustTimer = new QTimer(this);
            m_pImageAdjustTimer->setObjectName(QStringLiteral("timer-102"));
            m_pImageAdjustTimer->setInterval(1);
            QObject::connect(m_pImageAdjustTimer, &QTimer::timeout, this, [this] { OnImageAdjustTimer(); });
        }
        m_pImageAdjustTimer->start();
    }
    ++m_nImageAdjustments;
}

void CMainFrame::OnImageAdjustTimer()
{
    AdjustImageThreadManager& workers = GetAdjustImageThreadManager();
    SetProgress(ProgressHint(CString(), 0, 0, 0, 0, 100, workers.GetProgress(), 1, 0));
    // Adjustments whose results were handed over are done.
    const int running = workers.GetJobCount();
    if (running >= m_nImageAdjustments)
        return;
    // The count follows the manager downwards only, since new adjustments raise it in
    // BeginImageAdjustProgress. With 3 counted and 1 job left it becomes 1; when no job is left it
    // becomes 0, which ends the progress and stops the polling.
    m_nImageAdjustments = std::max(0, running);
    if (m_nImageAdjustments == 0) {
        EndProgress();
        m_pImageAdjustTimer->stop();
    }
}

void CMainFrame::SetMessageText(const QString& text)
{
    if (m_pStatusBar)
        m_pStatusBar->showMessage(text);
}

bool CMainFrame::IsStatusBarVisible() const
{
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the frame is not on screen, and the menu's check mark would then be wrong.
    return m_pStatusBar && !m_pStatusBar->isHidden();
}

void CMainFrame::ShowStatusBar(bool show)
{
    if (m_pStatusBar)
        m_pStatusBar->setVisible(show);
}

void CMainFrame::TileVertically()
{
    // Side by side, each window the full height of the area.
    if (!m_pMdiClient)
        return;
    QList<QMdiSubWindow*> windows;
    // Minimised and hidden windows get no column, so the width is shared among those that can be
    // seen.
    for (QMdiSubWindow* window : m_pMdiClient->subWindowList(QMdiArea::StackingOrder))
        if (!window->isMinimized() && !window->isHidden())
            windows << window;
    if (windows.isEmpty())
        return;
    const QRect area = m_pMdiClient->viewport()->rect();
    const int width = area.width() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        // Restored first, as a maximised window would otherwise be given a column's geometry while
        // still in the maximised state.
        windows[i]->showNormal();
        // Integer division can leave some pixels over, and the last window takes them. Three
        // windows in an area 1000 wide get a width of 333 and the columns 0 to 332, 333 to 665 and
        // 666 to 999.
        const int right = i + 1 == windows.size() ? area.right() : area.left() + (i + 1) * width - 1;
        windows[i]->setGeometry(QRect(QPoint(area.left() + i * width, area.top()), QPoint(right, area.bottom())));
    }
}

int CMainFrame::GetDocumentWindowCount() const
{
    return m_pMdiClient ? int(m_pMdiClient->subWindowList().size()) : 0;
}

namespace {

// The window-tab commands and the sides they dock the tab bar on.
struct WindowTabsSide
{
    UINT command;
    int side;
};
// Read in both directions: OnWindowTabs finds the side for a command, and OnUpdateWindowTabs the
// command for a side. kWindowTabsNone has no row, because it hides the bar.
constexpr WindowTabsSide kWindowTabsSides[] = {
    {CMainFrame::kWindowTabsTop, UITabControl::kTop},
    {CMainFrame::kWindowTabsLeft, UITabControl::kLeft},
    {CMainFrame::kWindowTabsBottom, UITabControl::kBottom},
    {CMainFrame::kWindowTabsRight, UITabControl::kRight},
};

} // namespace

void CMainFrame::OnWindowTabs(UINT id)
{
    if (!m_pTabBar)
        return;
    if (id == kWindowTabsNone) {
        m_pTabBar->ShowBar(false, false, false);
        return;
    }
    int side = UITabControl::kTop;
    for (const WindowTabsSide& entry : kWindowTabsSides)
        if (entry.command == id)
            side = entry.side;
    // Read before Create sets the bar up again for its new side. A bar that was showing gets its
    // tabs rebuilt and is shown again, while a hidden one is brought up through ShowBar.
    const bool visible = !m_pTabBar->isHidden();
    m_pTabBar->Create(UITabControlBar::kBarId, UITabControlBar::StylesOfSide(side),
                      LoadResString(UITabControlBar::kCaptionString), *this);
    if (visible) {
        m_pTabBar->RebuildTabs();
        m_pTabBar->show();
    } else {
        m_pTabBar->ShowBar(true, true, false);
    }
}

void CMainFrame::OnUpdateWindowTabs(UINT id, CCmdUI* ui)
{
    // Tabs are a choice between windows, so these commands are disabled with one document window
    // or none.
    ui->Enable(GetDocumentWindowCount() > 1);
    const bool visible = m_pTabBar && !m_pTabBar->isHidden();
    const int side = m_pTabBar ? m_pTabBar->GetDockSide() : 0;
    // Stands when the bar is hidden or missing, so the check mark then falls on the None command.
    UINT shown = kWindowTabsNone;
    for (const WindowTabsSide& entry : kWindowTabsSides)
        if (visible && entry.side == side)
            shown = entry.command;
    ui->SetCheck(id == shown ? 1 : 0);
}

bool CMainFrame::CreateStatusBar()
{
    auto* bar = new CTessaryStatusBar;
    if (!bar->Create(this, kStatusBarId)) {
        // The bar has not reached setStatusBar yet, so it is deleted here when it cannot be
        // created.
        delete bar;
        return false;
    }
    m_pStatusBar = bar;
    setStatusBar(bar);
    // Long operations that ask for the status bar show their progress here.
    if (!m_pProgressDisplay)
        m_pProgressDisplay = std::make_unique<StatusBarProgressDisplay>(*this);
    // This method runs again when print preview ends. The display object is kept from the first
    // time and is just registered once more.
    DNProgress::SetDisplay(m_pProgressDisplay.get());
    return true;
}

void CMainFrame::OnSetPreviewMode(bool preview, CPrintPreviewState* state)
{
    // The state pointer doubles as the mode flag, so asking for the current mode does nothing.
    // Entering needs a non-null state, or the later call to leave would look like no change.
    if (preview == (m_pPreviewState != nullptr))
        return;
    // Qt's window deletes the bar it replaces, so the normal bar is made
    // again on the way back; its panes follow the views from then on.
    if (m_pStatusBar)
        m_pStatusBar->StopFollowingViews();
    if (preview) {
        m_pPreviewState = state;
        auto* bar = new CPrintPreviewStatusBar;
        bar->Create(this, kStatusBarId);
        if (m_pCommandBars)
            bar->CreatePreviewPanes(*m_pCommandBars);
        m_pStatusBar = bar;
        setStatusBar(bar);
        if (m_pDockTabManager) {
            // Noted before the panes are hidden, so leaving the preview brings them back only if
            // some were showing when it began.
            m_bStudioShownBeforePreview = m_pDockTabManager->HasShownPane();
            m_pDockTabManager->ShowAllPanes(false);
        }
        return;
    }
    m_pPreviewState = nullptr;
    if (CreateStatusBar() && m_pStatusBar && m_pCommandBars)
        m_pStatusBar->CreatePanes(*m_pCommandBars, &m_hintManager);
    ShowStatusBar(true);
    if (m_pDockTabManager && m_bStudioShownBeforePreview)
        m_pDockTabManager->ShowAllPanes(true);
}

bool CMainFrame::InitCommandBars()
{
    m_pCommandBars = new VUICommandBars(*this, *this);
    return true;
}

// Returns 0 on success and -1 on failure, which LoadFrame turns into false. BuildCommandBars and
// the panes after it rely on InitCommandBars having made m_pCommandBars.
int CMainFrame::OnCreate()
{
    if (!CreateFrame())
        return -1;
    if (!CreateMdiClient())
        return -1;
    if (m_bHavePlacement && m_placement.showCmd != SW_SHOWMAXIMIZED)
        setWindowState(Qt::WindowNoState);
    setAcceptDrops(true);
    if (!CreateStatusBar())
        return -1;
    if (!InitCommandBars())
        return -1;
    int theme = VUITheme::kFallback;
    GetAppAttributes()->Get(CString(u"UI Theme"), theme);
    // The theme is applied before the command bars are built. m_nTheme keeps what Apply returns,
    // not the number read from the settings.
    m_nTheme = VUITheme::Apply(theme);
    if (BuildCommandBars() != 1)
        return -1;
    // The panes are made from the command bars, so they wait until those are built, although the
    // status bar itself was created earlier.
    if (m_pStatusBar)
        m_pStatusBar->CreatePanes(*m_pCommandBars, &m_hintManager);
    m_pTabBar = new UITabControlBar(this);
    m_pTabBar->LoadStateAndCreate(*this);
    VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"MainFrame"), kContextMenuResource, 0);
    VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"Wizard Context"), kContextMenuResource, 1);
    // The tab bar's window menu; the view's own menus join it at 2 and 3.
    VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"TessaryDocTab"), kContextMenuResource, 4);
    CreateStudio();
    InitTwain(this);
    // The callback holds a pointer to this frame, and the frame owns the watcher, so the watcher
    // goes when the frame does.
    m_pFontWatch = std::make_unique<VCFontFolderWatch>([this] { OnFontChange(); });
    return 0;
}

void CMainFrame::CreateStudio()
{
    // Published before the dock manager is made, because the panels need the bars for their menus;
    // the destructor goes the other way round.
    DockMenus::SetCommandBars(m_pCommandBars);
    m_pHintSite = std::make_unique<MainFrameHintSite>(*this);
    m_pDockTabManager = std::make_unique<TZDockTabManager>(this, this, m_pHintSite.get(), &m_hintManager);
    m_pDockTabManager->LoadLayout();
    // Show/Hide Studio Tabs: every field minimised, or those that were
    // open opened again.
    GetMessageMap().OnCommand(DockTabManager::kShowHideStudioTabs, [this] {
        if (m_pDockTabManager)
            m_pDockTabManager->MinimizeAllFields(!m_pDockTabManager->AreAllFieldsMinimized());
    });
    GetMessageMap().OnUpdate(DockTabManager::kShowHideStudioTabs, [this](CCmdUI* ui) {
        ui->Enable(m_pDockTabManager && m_pDockTabManager->HasShownPane());
        // Checked while at least one field is open, which is also when the command would minimise
        // them.
        ui->SetCheck(m_pDockTabManager && !m_pDockTabManager->AreAllFieldsMinimized() ? 1 : 0);
    });
}

void CMainFrame::ShowWindow(int cmdShow)
{
    switch (cmdShow) {
    case SW_HIDE:
        hide();
        break;
    case SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        showMinimized();
        break;
    // SW_SHOWNORMAL and each value not listed above end up as a restored window.
    default:
        showNormal();
        break;
    }
}

WINDOWPLACEMENT CMainFrame::GetWindowPlacement() const
{
    WINDOWPLACEMENT placement;
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    // Maximised is tested first: a window that was minimised from the maximised state carries both
    // flags in Qt and is reported as maximised.
    placement.showCmd = isMaximized() ? SW_SHOWMAXIMIZED : isMinimized() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    placement.rcNormalPosition = RECT{normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
    return placement;
}

void CMainFrame::SaveWindowState()
{
    // A minimised frame keeps the placement stored before, so the next start
    // does not open minimised; the bars are stored either way.
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    if (registry && !isMinimized())
        registry->Set(CString(), LoadResString(4905), WindowPlacement::ToBytes(GetWindowPlacement()));
    if (m_pCommandBars) {
        GetAppAttributes()->Set(CString(kToolbarTooltipsAttribute), m_pCommandBars->GetToolbarTooltips() ? 1 : 0);
        GetAppAttributes()->Set(CString(kTooltipAcceleratorsAttribute),
                                m_pCommandBars->GetTooltipAccelerators() ? 1 : 0);
        m_pCommandBars->SaveCommandBars(CString(kCommandBarsProfile));
    }
}

QToolBar* CMainFrame::GetContextToolbar() const
{
    return m_pCommandBars ? m_pCommandBars->GetToolBar(kContextBar) : nullptr;
}

CDocument* CMainFrame::GetActiveDoc() const
{
    return GetActiveDocument();
}

DornelView* CMainFrame::GetActiveDornelView() const
{
    CMDIChildWnd* child = MDIGetActive();
    // Also null when the active window shows another kind of view, so callers need a check even
    // while a document window is open.
    return child ? dynamic_cast<DornelView*>(child->GetActiveView()) : nullptr;
}

CString CMainFrame::GetMessageString(UINT id)
{
    // Only the text before the first line break is returned; a string without one comes back
    // whole.
    return CString(LoadResStringWithPlaceholders(id).ToQString().section(QLatin1Char('\n'), 0, 0));
}

void CMainFrame::OnUpdateFrameTitle(bool /*addToTitle*/)
{
    const QString base = LoadResStringWithPlaceholders(100).ToQString().section(QLatin1Char('\n'), 0, 0);
    QString title = base;
    // The caption marks a modified site with " *"; the document's own
    // title stays as it is.
    if (auto* document = dynamic_cast<DornelDoc*>(GetActiveDocument()))
        title = document->GetFrameTitle().ToQString() + QStringLiteral(" - ") + base;
    // A maximised document window adds " - [its title]" to the caption, as
    // MDI frames do; setting ours again would only make it add it again.
    const CMDIChildWnd* child = MDIGetActive();
    // Qt itself adds the child's title to the caption. With the title "Home - App" and a maximised
    // child called "Home", the window reads "Home - App - [Home]", which counts as up to date
    // below.
    const QString withChild = child && child->isMaximized() && !child->windowTitle().isEmpty()
                                  ? title + QStringLiteral(" - [%1]").arg(child->windowTitle())
                                  : QString();
    if (windowTitle() != title && windowTitle() != withChild)
        setWindowTitle(title);
}

void CMainFrame::OnIdleUpdateCmdUI()
{
    if (m_pCommandBars)
        m_pCommandBars->UpdateCommandUI();
    // The pane actions are refreshed only while the bar can be seen, which saves the work on each
    // idle pass.
    if (m_pCommandBars && m_pStatusBar && m_pStatusBar->isVisible())
        m_pCommandBars->UpdateActions(m_pStatusBar->GetPaneActions());
    // The children go first, since the main caption is then compared with the title of a maximised
    // child.
    for (CMDIChildWnd* child : GetChildFrames())
        child->OnUpdateFrameTitle(true);
    OnUpdateFrameTitle(true);
    if (m_pDockTabManager)
        m_pDockTabManager->OnIdle();
}

bool CMainFrame::OnClose()
{
    // Every document is asked first, so one refusal keeps everything open;
    // what the user chose not to save then closes without asking again.
    CWinApp* app = CWinApp::Get();
    if (app) {
        // A refusal here ends the close before any window has gone or any document has been marked
        // as answered.
        if (!app->SaveAllModified())
            return false;
        for (CDocument* document : app->GetAllDocuments())
            document->SetCloseAnswered(true);
    }
    for (CMDIChildWnd* child : GetChildFrames()) {
        // A window can still refuse after the documents were asked. The frame then stays open, but
        // windows closed earlier in the loop do not come back.
        if (!child->close()) {
            // What stays open asks again next time.
            if (app)
                for (CDocument* document : app->GetAllDocuments())
                    document->SetCloseAnswered(false);
            return false;
        }
    }
    // The studio's arrangement is stored before the bars are.
    if (m_pDockTabManager)
        m_pDockTabManager->SaveDockState();
    // Reached once no window can refuse any more, so a cancelled close writes nothing.
    SaveWindowState();
    // A picture adjustment still running would outlive the window it reports to.
    GetAdjustImageThreadManager().StopOldest();
    return true;
}

void CMainFrame::OnAbout()
{
    AboutDlg about(this);
    DialogService::RunModal(about);
}

void CMainFrame::CloseAllButThis()
{
    CMDIChildWnd* active = MDIGetActive();
    if (!active)
        return;
    // The closes are queued, not run here, so the loop and the command finish before a window goes
    // or asks about its changes.
    for (CMDIChildWnd* child : GetChildFrames())
        if (child != active)
            QMetaObject::invokeMethod(child, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::SetWindowListEntry(UINT id, CView* view)
{
    // An id outside the window command range would have no handler, so it is ignored. A null view
    // frees the id's entry.
    if (id < kFirstWindowCommand || id > kLastWindowCommand)
        return;
    if (view)
        m_windowList[id] = view;
    else
        m_windowList.erase(id);
}

void CMainFrame::OnWindowListCommand(UINT id)
{
    const auto found = m_windowList.find(id);
    if (found == m_windowList.end() || !found->second)
        return;
    QWidget* window = found->second->GetWidget();
    // Climbs from the view's widget to the nearest window around it. A document window is made
    // active in the MDI area, a separate frame activates itself, and the climb stops at whichever
    // comes first.
    for (QWidget* parent = window ? window->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (auto* child = dynamic_cast<CMDIChildWnd*>(parent)) {
            if (GetMdiArea())
                GetMdiArea()->setActiveSubWindow(child);
            return;
        }
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) {
            frame->ActivateFrame(-1);
            return;
        }
    }
}

void CMainFrame::OnMorePublications()
{
    constexpr UINT kMorePublicationsCaption = 3828;
    const DornelApp* app = DornelApp::Get();
    const MultiDocTemplate* docTemplate = app ? app->GetDocTemplate() : nullptr;
    if (!docTemplate)
        return;
    // Collects the view of each document window in the frame, from which the dialog's list is
    // worked out together with the template.
    std::vector<CView*> frameViews;
    for (CMDIChildWnd* child : GetChildFrames())
        frameViews.push_back(DNXTPControlWindowList::ViewOfWindow(child));
    MoreWindowsDlg dialog(LoadResString(kMorePublicationsCaption), MoreWindowsDlg::ViewsOf(*docTemplate, frameViews),
                          this);
    dialog.DoModal();
}

void CMainFrame::PostCommand(UINT id)
{
    // Runs after the current event, so a dialog or menu that posts a command can finish first. The
    // widget is the timer's context: if it is destroyed before then, the command is dropped.
    QTimer::singleShot(0, GetWidget(), [this, id] { OnCmdMsg(id, CN_COMMAND); });
}
