/*
 * Runs a top-level window around one view, from creation to close. Create gives the view its book
 * before OnCreate builds the bars, then places and titles the window, and a repeating timer keeps
 * commands and caption current from then on. A process-wide list of guarded pointers lets FramesOf
 * find the windows on a document, and m_bClosed takes a window out of that answer as soon as it
 * starts to close. An accepted close, or destruction without one, goes through LeaveDocument,
 * which closes the document when no other window shows it.
 */
#include "app/book/BookFrame.h"

#include <QCloseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/book/BookView.h"
#include "document/book/Book.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

constexpr UINT kStandardButtons[] = {57603, 34074, 34075, 0,     34095, 34097, 34100,
                                     34099, 0,     34699, 34650, 0,     34102, 34096};
constexpr UINT kFirstToolbarCommand = 59392;
constexpr UINT kLastToolbarCommand = 59647;
constexpr int kIdlePeriod = 250;

// The pointers are guarded, so an entry whose window is gone reads as null instead of dangling.
std::vector<QPointer<BookFrame>>& OpenFrames()
{
    static std::vector<QPointer<BookFrame>> frames;
    return frames;
}

} // namespace

BookFrame::BookFrame(QWidget* parent) : QMainWindow(parent, Qt::Window), m_pView(std::make_unique<BookView>())
{
    setObjectName(QStringLiteral("BookFrame"));
    // An accepted close also deletes the window, so a pointer kept past that point must be
    // guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    m_pView->SetParentFrame(this);
    SetActiveView(m_pView.get());
    setCentralWidget(m_pView->GetWidget());
    OpenFrames().emplace_back(this);
    auto* idle = new QTimer(this);
    idle->setInterval(kIdlePeriod);
    connect(idle, &QTimer::timeout, this, [this] { OnIdleUpdateCmdUI(); });
    idle->start();
}

BookFrame::~BookFrame()
{
    auto& frames = OpenFrames();
    // Qt clears the guarded pointer to this window only in the base destructors, so its entry is
    // matched by address here. Entries that are already null go in the same sweep.
    frames.erase(std::remove_if(frames.begin(), frames.end(),
                                [this](const QPointer<BookFrame>& frame) { return frame.isNull() || frame == this; }),
                 frames.end());
    // Reached without an accepted close, for instance when the owner deletes its child windows. It
    // repeats the steps of closeEvent except the question to the book and the saving of the window
    // state.
    if (!m_bClosed) {
        m_bClosed = true;
        VorelACC::RemoveFrameWindow(this);
        LeaveDocument();
    }
    SetActiveView(nullptr);
    // The view's widget is the view's own, not the window's.
    if (QWidget* central = takeCentralWidget())
        central->setParent(nullptr);
}

BookFrame* BookFrame::Create(Book& book, QWidget* owner)
{
    auto* frame = new BookFrame(owner);
    frame->m_pView->SetDocument(&book);
    if (frame->OnCreate() != 0) {
        // With the document detached and the window marked closed, the destructor neither removes
        // a registration that was not made nor closes the book, which stays with the caller.
        frame->m_pView->SetDocument(nullptr);
        frame->m_bClosed = true;
        delete frame;
        return nullptr;
    }
    frame->PlaceWindow();
    frame->OnUpdateFrameTitle(true);
    return frame;
}

std::vector<BookFrame*> BookFrame::FramesOf(const CDocument& document)
{
    // A closed window can stay in the list until Qt deletes it, so m_bClosed is tested as well as
    // the pointer.
    std::vector<BookFrame*> found;
    for (const QPointer<BookFrame>& frame : OpenFrames())
        if (frame && !frame->m_bClosed && frame->m_pView->GetDocument() == &document)
            found.push_back(frame.data());
    return found;
}

Book* BookFrame::GetBook() const
{
    return m_pView->GetBook();
}

int BookFrame::OnCreate()
{
    m_pCommandBars = new VUICommandBars(*this, *this);
    if (!BuildCommandBars())
        return -1;
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar%1").arg(kStatusBarId));
    setStatusBar(status);
    m_pCommandBars->LoadCommandBars(CString(kProfileName));
    // Registered last, so a creation that fails at the bars leaves no registration behind.
    VorelACC::AddFrameWindow(this, *this, kShortcutContext);
    return 0;
}

bool BookFrame::BuildCommandBars()
{
    VUICommandBars& bars = *m_pCommandBars;
    if (!bars.SetMenu(LoadResString(3748), kResourceId))
        return false;
    QToolBar* standard = bars.Add(LoadResString(5508), VUICommandBars::Top, kStandardBar);
    if (!standard)
        return false;
    const std::vector<UINT> buttons = VUICommandBars::KnownCommands(kStandardButtons);
    // An empty button list counts as success and leaves the toolbar without buttons.
    return buttons.empty() || bars.SetButtons(*standard, buttons.data(), int(buttons.size()));
}

void BookFrame::PlaceWindow()
{
    CMainFrame::PlaceFrameWindow(*this, LoadResString(kStrPlacement));
}

void BookFrame::SaveWindowState()
{
    if (m_pCommandBars)
        m_pCommandBars->SaveCommandBars(CString(kProfileName));
    CMainFrame::SaveFrameWindowPlacement(*this, LoadResString(kStrPlacement));
}

bool BookFrame::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    // The base class gets each command first. Only what it leaves unhandled is tried as the id of
    // a toolbar, such as kStandardBar (59415), whose command shows or hides that bar.
    if (CFrameWnd::OnCmdMsg(id, code, extra, info))
        return true;
    if (id >= kFirstToolbarCommand && id <= kLastToolbarCommand) {
        auto* ui = code == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(extra) : nullptr;
        QToolBar* bar = m_pCommandBars ? m_pCommandBars->GetToolBar(id) : nullptr;
        if (ui) {
            ui->Enable(bar != nullptr);
            ui->SetCheck(bar && bar->isVisible());
        } else if (bar && code == CN_COMMAND && !info) {
            // A non-null info only asks whether the command has a handler, so the bar is not
            // toggled then.
            bar->setVisible(!bar->isVisible());
        }
        // An update request counts as handled even without a bar, because the item has just been
        // disabled.
        return bar != nullptr || ui;
    }
    return false;
}

void BookFrame::OnUpdateFrameTitle(bool)
{
    const Book* book = GetBook();
    const QString title = book ? book->GetTitleWithMark().ToQString() : LoadResString(kStrTitle).ToQString();
    // The idle timer comes here four times a second, so the caption is touched only when its text
    // differs.
    if (windowTitle() != title)
        setWindowTitle(title);
}

void BookFrame::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    CFrameWnd::InitialUpdateFrame(document, makeVisible);
    OnUpdateFrameTitle(true);
}

void BookFrame::OnIdleUpdateCmdUI()
{
    // The timer lives until the window is deleted, which comes after the accepted close, so late
    // ticks are ignored.
    if (m_bClosed)
        return;
    if (m_pCommandBars)
        m_pCommandBars->UpdateCommandUI();
    OnUpdateFrameTitle(true);
}

void BookFrame::closeEvent(QCloseEvent* event)
{
    if (m_bClosed) {
        event->accept();
        return;
    }
    // The book is asked before anything changes, so a refusal leaves the window fully working.
    if (Book* book = GetBook(); book && !book->CanCloseFrame(this)) {
        event->ignore();
        return;
    }
    // Set before the steps below, so that a second close or an idle tick arriving during them
    // returns at once.
    m_bClosed = true;
    SaveWindowState();
    VorelACC::RemoveFrameWindow(this);
    LeaveDocument();
    event->accept();
}

void BookFrame::LeaveDocument()
{
    CDocument* document = m_pView->GetDocument();
    if (!document)
        return;
    // Detached before counting, so this window no longer matches its document. With two windows
    // open, the first to close still finds the other and the document stays; the second finds none
    // and closes it.
    m_pView->SetDocument(nullptr);
    if (FramesOf(*document).empty())
        document->OnCloseDocument();
}
