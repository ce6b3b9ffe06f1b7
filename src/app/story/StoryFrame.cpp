#include "app/story/StoryFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <vector>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/story/StoryView.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/ui/VUIAcceleratorKeys.h"
#include "platform/ui/VUICommandBars.h"
#include "platform/ui/VUIMenuMgr.h"
#include "settings/WindowPlacement.h"

namespace {

constexpr UINT kStandardButtons[] = {57603, 0, 57635, 57634, 57637, 0, 57643, 57644, 0, 35149, 34646, 34703, 34247};
constexpr UINT kTextButtons[] = {35112, 35108, 35111, 0,     34224, 34259, 34307, 0,     34222,
                                 34219, 34223, 34221, 0,     34505, 34517, 0,     34230, 34252};
constexpr UINT kStoryButtons[] = {35047, 35048, 35053, 35050, 35027, 35049, 0, 35278, 35269, 0, 34104, 35435};
constexpr UINT kFirstToolbarCommand = 59392;
constexpr UINT kLastToolbarCommand = 59647;
constexpr UINT kDisabledCommand = 37101;
constexpr UINT kTextStoryViewMenu = 1054;
constexpr int kTextStoryViewPopup = 1;
constexpr int kIdlePeriod = 250;

QPointer<StoryFrame> g_open;

} // namespace

StoryFrame::StoryFrame(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("StoryFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* idle = new QTimer(this);
    idle->setInterval(kIdlePeriod);
    connect(idle, &QTimer::timeout, this, [this] { OnIdleUpdateCmdUI(); });
    idle->start();
}

StoryFrame::~StoryFrame()
{
    if (m_pView)
        m_pView->OnDestroy();
    SetActiveView(nullptr);
}

StoryFrame* StoryFrame::GetOpen()
{
    return g_open.data();
}

StoryFrame* StoryFrame::OpenStoryEditor(DornelDoc* document)
{
    if (!document)
        return nullptr;
    if (StoryFrame* open = g_open.data()) {
        if (open->GetDornelDoc() == document) {
            open->ActivateFrame();
            return open;
        }
        open->close();
    }
    DornelApp* app = DornelApp::Get();
    QWidget* owner = app && app->GetMainFrame() ? app->GetMainFrame()->GetWidget() : nullptr;
    auto* frame = new StoryFrame(owner);
    frame->m_pView = new StoryView(frame);
    frame->m_pView->SetDocument(document);
    frame->m_pView->SetParentFrame(frame);
    frame->SetActiveView(frame->m_pView);
    frame->setCentralWidget(frame->m_pView);
    if (frame->OnCreate() != 0) {
        delete frame;
        return nullptr;
    }
    frame->PlaceWindow();
    g_open = frame;
    frame->InitialUpdateFrame(document, true);
    frame->OnUpdateFrameTitle(true);
    frame->m_pView->OnActivateView(true, frame->m_pView, nullptr);
    frame->m_pView->GetWidget()->setFocus();
    return frame;
}

DornelDoc* StoryFrame::GetDornelDoc() const
{
    return m_pView ? m_pView->GetDornelDoc() : nullptr;
}

void StoryFrame::SetStory(Story::CStory* story, const Story::CSelection* selection)
{
    if (m_pView)
        m_pView->SetStory(story, selection);
}

int StoryFrame::OnCreate()
{
    m_pCommandBars = new VUICommandBars(*this, *this);
    if (!BuildCommandBars())
        return -1;
    QStatusBar* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar%1").arg(kStatusBarId));
    m_pCaps = new QLabel(QStringLiteral("CAP"), status);
    m_pNum = new QLabel(QStringLiteral("NUM"), status);
    status->addPermanentWidget(m_pCaps);
    status->addPermanentWidget(m_pNum);
    setStatusBar(status);
    m_pCommandBars->LoadCommandBars(CString(kProfileName));
    VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"TextStoryView"), kTextStoryViewMenu, kTextStoryViewPopup);
    VorelACC::AddFrameWindow(this, *this);
    return 0;
}

bool StoryFrame::BuildCommandBars()
{
    VUICommandBars& bars = *m_pCommandBars;
    if (!bars.SetMenu(LoadResString(3748), kResourceId))
        return false;
    const struct
    {
        UINT title;
        UINT barId;
        std::vector<UINT> buttons;
    } toolbars[] = {{5508, kStandardBar, VUICommandBars::KnownCommands(kStandardButtons)},
                    {5667, kTextBar, VUICommandBars::KnownCommands(kTextButtons)},
                    {3863, kStoryBar, VUICommandBars::KnownCommands(kStoryButtons)}};
    QToolBar* previous = nullptr;
    for (const auto& each : toolbars) {
        QToolBar* bar = bars.Add(LoadResString(each.title), VUICommandBars::Top, each.barId);
        if (!bar)
            return false;
        // A bar whose commands have not come yet stays empty.
        if (!each.buttons.empty() && !bars.SetButtons(*bar, each.buttons.data(), int(each.buttons.size())))
            return false;
        // Text sits to the right of Standard.
        if (each.barId == kTextBar && previous)
            bars.DockRightOf(*bar, *previous);
        previous = bar;
    }
    return true;
}

void StoryFrame::PlaceWindow()
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    QByteArray bytes;
    WINDOWPLACEMENT placement;
    if (registry && registry->Get(CString(), LoadResString(kStrPlacement), bytes) &&
        WindowPlacement::FromBytes(bytes, placement)) {
        setGeometry(CMainFrame::PlaceOnScreen(placement.rcNormalPosition));
        if (placement.showCmd == SW_SHOWMAXIMIZED)
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect full = screen->geometry();
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int w = full.width();
    const int h = full.height() + caption;
    setGeometry(w / 8, h / 8, w * 3 / 4, h * 3 / 4);
}

void StoryFrame::SaveWindowState()
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    if (registry && !isMinimized()) {
        WINDOWPLACEMENT placement;
        const QRect normal = isMaximized() ? normalGeometry() : geometry();
        placement.showCmd = isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        placement.rcNormalPosition = RECT{normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
        registry->Set(CString(), LoadResString(kStrPlacement), WindowPlacement::ToBytes(placement));
    }
    if (m_pCommandBars)
        m_pCommandBars->SaveCommandBars(CString(kProfileName));
}

bool StoryFrame::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    if (CFrameWnd::OnCmdMsg(id, code, extra, info))
        return true;
    auto* ui = code == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(extra) : nullptr;
    if (id == ID_FINISH) {
        if (ui)
            ui->Enable(TRUE);
        else if (code == CN_COMMAND && !info)
            QTimer::singleShot(0, this, [this] { close(); });
        return true;
    }
    if (id == kDisabledCommand) {
        if (ui)
            ui->Enable(FALSE);
        return true;
    }
    if (id >= kFirstToolbarCommand && id <= kLastToolbarCommand && m_pCommandBars) {
        QToolBar* bar = m_pCommandBars->GetToolBar(id);
        if (!bar)
            return false;
        if (ui) {
            ui->Enable(TRUE);
            ui->SetCheck(bar->isVisible());
        } else if (code == CN_COMMAND && !info) {
            bar->setVisible(!bar->isVisible());
        }
        return true;
    }
    return false;
}

void StoryFrame::OnUpdateFrameTitle(bool)
{
    DornelDoc* document = GetDornelDoc();
    // The document's frame title carries its modified mark.
    const QString title = document ? document->GetFrameTitle().ToQString() + QStringLiteral(" - ") +
                                         LoadResString(kResourceId).ToQString().section(QLatin1Char('\n'), 0, 0)
                                   : QString();
    if (windowTitle() != title)
        setWindowTitle(title);
}

void StoryFrame::OnIdleUpdateCmdUI()
{
    if (m_bClosed)
        return;
    if (m_pCommandBars)
        m_pCommandBars->UpdateCommandUI();
    OnUpdateFrameTitle(true);
}

bool StoryFrame::event(QEvent* event)
{
    // The view's keys and dialogs follow the window's activation.
    if (m_pView && !m_bClosed) {
        if (event->type() == QEvent::WindowActivate)
            m_pView->OnActivateView(true, m_pView, nullptr);
        else if (event->type() == QEvent::WindowDeactivate)
            m_pView->OnActivateView(false, nullptr, m_pView);
    }
    return QMainWindow::event(event);
}

void StoryFrame::closeEvent(QCloseEvent* event)
{
    if (m_bClosed) {
        event->accept();
        return;
    }
    m_bClosed = true;
    SaveWindowState();
    VorelACC::RemoveFrameWindow(this);
    DornelDoc* document = GetDornelDoc();
    if (m_pView) {
        m_pView->OnActivateView(false, nullptr, m_pView);
        m_pView->OnDestroy();
    }
    if (g_open == this)
        g_open = nullptr;
    // Whoever shows the story editor's state hears it has gone.
    if (document)
        document->UpdateAllViews(nullptr, 73, nullptr);
    event->accept();
}

void StoryFrame::contextMenuEvent(QContextMenuEvent* event)
{
    // Outside the view: the list of toolbars.
    if (m_pView && m_pView->geometry().contains(m_pView->parentWidget()->mapFromGlobal(event->globalPos())))
        return;
    if (QMenu* menu = createPopupMenu()) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}
