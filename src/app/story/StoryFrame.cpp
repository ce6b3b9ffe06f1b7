/*
 * Runs the story editor's window, of which g_open tracks the current one. OpenStoryEditor creates
 * the frame and its view, has OnCreate build the bars, then shows the document and activates the
 * view. From there commands pass through OnCmdMsg, a timer refreshes the buttons and title, and
 * event() passes window activation on to the view. closeEvent saves the layout and detaches the
 * view; the frame itself is deleted afterwards.
 */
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
#include "app/CommandBarControlTable.h"
#include "app/TextToolbarCombos.h"
#include "app/story/DNXTPStoryNameCombo.h"
#include "app/story/DNXTPStoryZoomCombo.h"
#include "app/DornelApp.h"
#include "app/story/StoryView.h"
#include "dialogs/options/AppWindowsDisabler.h"
#include "dialogs/options/OptionsManager.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "settings/WindowPlacement.h"

namespace {

constexpr UINT kStandardButtons[] = {57603, 0, 57635, 57634, 57637, 0, 57643, 57644, 0, 35149, 34646, 34703, 34247};
constexpr UINT kTextButtons[] = {35112, 35108, 35111, 0,     34224, 34259, 34307, 0,     34222,
                                 34219, 34223, 34221, 0,     34505, 34517, 0,     34230, 34252};
constexpr UINT kStoryButtons[] = {35047, 35048, 35053, 35050, 35027, 35049, 0, 35278, 35269, 0, 34104, 35435};
constexpr UINT kUndo = 57643;
constexpr UINT kRedo = 57644;
constexpr UINT kShowMarks = 35027;
constexpr UINT kStoryCombo = 35047;
constexpr UINT kZoomCombo = 35048;
// The marks button drops its two states.
constexpr UINT kShowMarksItems[] = {35029, 35028};
constexpr UINT kFirstToolbarCommand = 59392;
constexpr UINT kLastToolbarCommand = 59647;
constexpr UINT kDisabledCommand = 37101;
constexpr UINT kOptions = 35254;
constexpr UINT kTextStoryViewMenu = 1054;
constexpr int kTextStoryViewPopup = 1;
constexpr int kIdlePeriod = 250;

// Turns null by itself if the frame is destroyed without a close event, for example along with its
// owner window.
QPointer<StoryFrame> g_open;

} // namespace

StoryFrame::StoryFrame(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("StoryFrame"));
    // Closing the window also frees the frame, so pointers to it must not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    // A child of the frame, so the ticks end when the frame is destroyed.
    auto* idle = new QTimer(this);
    idle->setInterval(kIdlePeriod);
    connect(idle, &QTimer::timeout, this, [this] { OnIdleUpdateCmdUI(); });
    idle->start();
}

StoryFrame::~StoryFrame()
{
    // After a normal close this is the second OnDestroy the view gets, as closeEvent has made one
    // already.
    if (m_pView)
        m_pView->OnDestroy();
    // The view is a child widget and dies after this body, so the frame lets go of it first.
    SetActiveView(nullptr);
}

StoryFrame* StoryFrame::GetOpen()
{
    return g_open.data();
}

// Asking again for the same document brings its window forward; another document replaces the open
// editor. The result is null without a document or when the bars cannot be built.
StoryFrame* StoryFrame::OpenStoryEditor(DornelDoc* document)
{
    if (!document)
        return nullptr;
    if (StoryFrame* open = g_open.data()) {
        if (open->GetDornelDoc() == document) {
            open->ActivateFrame();
            return open;
        }
        // The close event clears g_open at once, although Qt deletes the old frame later, so the
        // new one can take its place.
        open->close();
    }
    DornelApp* app = DornelApp::Get();
    QWidget* owner = app && app->GetMainFrame() ? app->GetMainFrame()->GetWidget() : nullptr;
    auto* frame = new StoryFrame(owner);
    // The view gets its document and frame before OnCreate and the first update.
    frame->m_pView = new StoryView(frame);
    frame->m_pView->SetDocument(document);
    frame->m_pView->SetParentFrame(frame);
    frame->SetActiveView(frame->m_pView);
    frame->setCentralWidget(frame->m_pView);
    // g_open is set only after this succeeds, so a half-built frame is never found by GetOpen.
    // Deleting it takes the view, its child, along.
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

// Returns 0 for success and -1 for failure, in the manner of MFC; OpenStoryEditor deletes the
// frame on anything but 0.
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
    // Read once the bars exist, under the same profile name that SaveWindowState writes.
    m_pCommandBars->LoadCommandBars(CString(kProfileName));
    VUIMenuMgr::Instance()->RegisterDefaultMenu(CString(u"TextStoryView"), kTextStoryViewMenu, kTextStoryViewPopup);
    // Undone by RemoveFrameWindow in closeEvent.
    VorelACC::AddFrameWindow(this, *this, StoryView::kStoryEditorContext);
    return 0;
}

// The factories are set before the menu and the buttons are added, and m_pCombos is made before
// FillTextBar, which asks it for the boxes. Any false return makes OnCreate fail.
bool StoryFrame::BuildCommandBars()
{
    VUICommandBars& bars = *m_pCommandBars;
    bars.SetControlFactory(
        [](UINT id, CXTPCommandBar& bar) { return CommandBarControlTable::CreateUndoPopupControl(id, bar); });
    // The Story bar's boxes: the stories and the zoom.
    bars.SetBarControlFactory([](UINT id, CXTPCommandBar& bar) -> std::unique_ptr<CXTPControl> {
        if (id == kStoryCombo)
            return std::make_unique<DNXTPStoryNameCombo>(id, &bar);
        if (id == kZoomCombo)
            return std::make_unique<DNXTPStoryZoomCombo>(id, &bar);
        return nullptr;
    });
    // What the boxes do goes to the editor's view through the frame.
    m_pCombos = std::make_unique<TextToolbarCombos>(
        [this](UINT id, int code, CmdNotifyInfo& info) { OnCmdMsg(id, code, &info); }, TextToolbarCombos::Bar::Window);
    if (!bars.SetMenu(LoadResString(3748), kResourceId))
        return false;
    QToolBar* standard = bars.Add(LoadResString(5508), VUICommandBars::Top, kStandardBar);
    QToolBar* text = bars.Add(LoadResString(5667), VUICommandBars::Top, kTextBar);
    QToolBar* story = bars.Add(LoadResString(3863), VUICommandBars::Top, kStoryBar);
    if (!standard || !text || !story)
        return false;
    // A bar whose commands have not come yet stays empty.
    for (const auto& [bar, buttons] : {std::pair{standard, VUICommandBars::KnownCommands(kStandardButtons)},
                                      std::pair{story, VUICommandBars::KnownCommands(kStoryButtons)}})
        if (!buttons.empty() && !bars.SetButtons(*bar, buttons.data(), int(buttons.size())))
            return false;
    if (!FillTextBar(*text) || !AddDropDowns(*standard, *story))
        return false;
    // Text sits to the right of Standard.
    bars.DockRightOf(*text, *standard);
    return true;
}

bool StoryFrame::FillTextBar(QToolBar& bar)
{
    // The boxes are controls, not buttons: they need no icon.
    std::vector<UINT> buttons;
    // Boxes go onto the bar as they are met, while the other ids are gathered for later. The boxes
    // therefore come first, wherever they stand in kTextButtons.
    for (const UINT id : kTextButtons) {
        if (!TextToolbarCombos::IsComboId(id)) {
            buttons.push_back(id);
            continue;
        }
        QAction* box = m_pCombos->CreateControl(id, &bar);
        if (!box)
            return false;
        box->setToolTip(VUICommandBars::CommandTip(id));
        bar.addAction(box);
    }
    // With no known command the boxes alone are a valid bar; the separator is added only when
    // something stands before the buttons.
    const std::vector<UINT> known = VUICommandBars::KnownCommands(buttons);
    if (known.empty())
        return true;
    if (!bar.actions().isEmpty())
        bar.addSeparator();
    return m_pCommandBars->SetButtons(bar, known.data(), int(known.size()));
}

bool StoryFrame::AddDropDowns(QToolBar& standard, QToolBar& story)
{
    VUICommandBars& bars = *m_pCommandBars;
    for (const UINT id : {kUndo, kRedo, kShowMarks}) {
        // Undo and redo sit on the Standard bar, the marks button on the Story bar.
        QToolBar& bar = id == kShowMarks ? story : standard;
        const CXTPCommandBar* commandBar = bars.GetCommandBar(bar);
        const auto* record = CommandBarControlTable::FindControlRecord(id);
        // A button left out for want of its texts has no drop-down either.
        if (!commandBar || !commandBar->FindControl(id) || !record)
            continue;
        const DWORD flags = CommandBarControlTable::FlyoutUserFlags(*record);
        const UINT history[] = {id, id};
        const bool made = id == kShowMarks
                              ? bars.SetDropDown(bar, id, kShowMarksItems, int(std::size(kShowMarksItems)), flags)
                              : bars.SetDropDown(bar, id, history, int(std::size(history)), flags);
        // A missing button is merely skipped above, but a drop-down that cannot be made fails the
        // whole build.
        if (!made)
            return false;
    }
    return true;
}

ITextToolbarCombo::Finder StoryFrame::GetComboFinder() const
{
    // An empty finder until BuildCommandBars has made the boxes.
    return m_pCombos ? m_pCombos->GetFinder() : ITextToolbarCombo::Finder();
}

void StoryFrame::PlaceWindow()
{
    CMainFrame::PlaceFrameWindow(*this, LoadResString(kStrPlacement));
}

// Called from closeEvent while the bars still exist, so their layout can be read.
void StoryFrame::SaveWindowState()
{
    CMainFrame::SaveFrameWindowPlacement(*this, LoadResString(kStrPlacement));
    if (m_pCommandBars)
        m_pCommandBars->SaveCommandBars(CString(kProfileName));
}

// Answers both state queries, where extra is the CCmdUI to fill in, and commands. A non-null info
// only asks whether the id is handled, so true is returned without running anything. Options is
// taken before the base class routes the command; the ids below it are reached only if the base
// finds no handler.
bool StoryFrame::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    auto* ui = code == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(extra) : nullptr;
    // The editor's own Options, ahead of the page view's.
    if (id == kOptions) {
        if (ui)
            ui->Enable(GetDornelDoc() != nullptr);
        else if (code == CN_COMMAND && !info)
            OnOptions();
        return true;
    }
    if (CFrameWnd::OnCmdMsg(id, code, extra, info))
        return true;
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
    // These 256 ids stand for toolbars: a query checks the item while its bar is visible, and a
    // command switches the bar between shown and hidden. An id without a bar is reported as not
    // handled.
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

// Joins the document's title and the first line of the resource string with a dash; "A\nB"
// contributes only "A". Without a document the title is empty.
void StoryFrame::OnUpdateFrameTitle(bool)
{
    DornelDoc* document = GetDornelDoc();
    // The document's frame title carries its modified mark.
    const QString title = document ? document->GetFrameTitle().ToQString() + QStringLiteral(" - ") +
                                         LoadResString(kResourceId).ToQString().section(QLatin1Char('\n'), 0, 0)
                                   : QString();
    // The timer comes here four times a second, so the window is touched only when the text has
    // changed.
    if (windowTitle() != title)
        setWindowTitle(title);
}

void StoryFrame::OnIdleUpdateCmdUI()
{
    // The timer can still fire between the close and the deferred deletion, when the view has
    // already been through OnDestroy.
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
        // Activation always reaches the view, but deactivation only when the focus has left the
        // editor and its dialogs. The base class still handles the event afterwards.
        if (event->type() == QEvent::WindowActivate)
            m_pView->OnActivateView(true, m_pView, nullptr);
        else if (event->type() == QEvent::WindowDeactivate && !OwnsActiveWindow())
            m_pView->OnActivateView(false, nullptr, m_pView);
    }
    return QMainWindow::event(event);
}

// Walks up the parents of the active window, so a dialog opened from another dialog of the editor
// counts too. When another application is active there is no active window, and the result is
// false.
bool StoryFrame::OwnsActiveWindow() const
{
    // Its own dialogs (find, spelling) take the activation from the frame
    // while the editor stays the one they work for.
    for (const QWidget* window = QApplication::activeWindow(); window; window = window->parentWidget())
        if (window == this)
            return true;
    return false;
}

void StoryFrame::closeEvent(QCloseEvent* event)
{
    // A second close event is accepted without repeating the teardown.
    if (m_bClosed) {
        event->accept();
        return;
    }
    // Set first, so that events and timer ticks during the teardown no longer reach the view or
    // the bars.
    m_bClosed = true;
    SaveWindowState();
    VorelACC::RemoveFrameWindow(this);
    // Fetched before OnDestroy, since the document is found through the view, and used again for
    // the notice at the end.
    DornelDoc* document = GetDornelDoc();
    if (m_pView) {
        m_pView->OnActivateView(false, nullptr, m_pView);
        m_pView->OnDestroy();
    }
    // Cleared before the views are told, so a view that calls GetOpen in answer finds no editor.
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
    // Qt returns null when the window has no toolbars or docks to list. popup() does not wait for
    // a choice, so the menu deletes itself once it closes.
    if (QMenu* menu = createPopupMenu()) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

void StoryFrame::OnOptions()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    // Declared before the dialog and so destroyed after it: the disabler lasts for the dialog's
    // whole life.
    AppWindowsDisabler disabler(this);
    OptionsManager dialog(document, nullptr, 0);
    dialog.DoModal();
}
