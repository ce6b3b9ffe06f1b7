/*
 * Creates, finds, activates, closes and swaps the windows that show a document. Ordinary documents
 * live in MDI children of the main frame, while books and the story editor have frames of their
 * own. No list is kept here: each lookup walks the open frames and compares their active document,
 * so a frame counts for its new document as soon as SwapViews has moved its view.
 */
#include "app/AppFrames.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/DNMdiClient.h"
#include "app/book/BookFrame.h"
#include "app/story/StoryFrame.h"
#include "app/view/DornelView.h"
#include "document/HintManager.h"
#include "document/book/Book.h"

std::vector<CChildFrame*> AppFrames::FramesOf(const CDocument& document) const
{
    std::vector<CChildFrame*> frames;
    if (!m_pMainFrame)
        return frames;
    for (CMDIChildWnd* child : m_pMainFrame->GetChildFrames()) {
        // Children of other types fail the cast and are skipped.
        auto* frame = dynamic_cast<CChildFrame*>(child);
        if (frame && frame->GetActiveDocument() == &document)
            frames.push_back(frame);
    }
    return frames;
}

bool AppFrames::CreateNewFrame(CDocTemplate& /*docTemplate*/, CDocument& document)
{
    // A book has a window of its own beside the main one.
    if (auto* book = dynamic_cast<Book*>(&document))
        return BookFrame::Create(*book, m_pMainFrame ? m_pMainFrame->GetWidget() : nullptr) != nullptr;
    if (!m_pMainFrame || !m_pMainFrame->GetMdiArea())
        return false;
    auto* frame = new CChildFrame;
    auto* view = new DornelView;
    // View, document and frame are joined before the title is updated below, so the title can be
    // built from the document.
    view->SetDocument(&document);
    frame->SetView(view);
    m_pMainFrame->GetMdiArea()->addSubWindow(frame);
    // Three quarters of the area: 1200 by 800 gives a 900 by 600 window.
    frame->resize(m_pMainFrame->GetMdiArea()->size() * 3 / 4);
    frame->OnUpdateFrameTitle(true);
    return true;
}

void AppFrames::InitialUpdateFrames(CDocument& document, bool makeVisible)
{
    for (CChildFrame* frame : FramesOf(document))
        frame->InitialUpdateFrame(&document, makeVisible);
    for (BookFrame* frame : BookFrame::FramesOf(document))
        frame->InitialUpdateFrame(&document, makeVisible);
}

void AppFrames::ActivateFrame(CDocument& document)
{
    if (const std::vector<BookFrame*> books = BookFrame::FramesOf(document); !books.empty()) {
        books.front()->ActivateFrame();
        return;
    }
    const std::vector<CChildFrame*> frames = FramesOf(document);
    if (!frames.empty())
        frames.front()->ActivateFrame();
    // Runs even when the document has no window, so the main frame still comes forward. Books
    // returned earlier and don't reach this.
    if (m_pMainFrame)
        m_pMainFrame->ActivateFrame();
}

// The story editor doesn't count here, though GetViewFrames lists it.
bool AppFrames::HasViews(const CDocument& document) const
{
    return !FramesOf(document).empty() || !BookFrame::FramesOf(document).empty();
}

std::vector<CFrameWnd*> AppFrames::GetViewFrames(const CDocument& document) const
{
    std::vector<CFrameWnd*> frames;
    // The story editor first: it closes before the document's last window.
    if (StoryFrame* story = StoryFrame::GetOpen(); story && story->GetActiveDocument() == &document)
        frames.push_back(story);
    for (CChildFrame* frame : FramesOf(document))
        frames.push_back(frame);
    for (BookFrame* frame : BookFrame::FramesOf(document))
        frames.push_back(frame);
    return frames;
}

bool AppFrames::IsStoryFrame(const CFrameWnd* frame) const
{
    return dynamic_cast<const StoryFrame*>(frame) != nullptr;
}

// The type decides which close() is called. A null pointer or another frame type matches no cast
// and nothing happens.
void AppFrames::CloseFrame(CFrameWnd* frame)
{
    if (auto* child = dynamic_cast<CMDIChildWnd*>(frame))
        child->close();
    else if (auto* story = dynamic_cast<StoryFrame*>(frame))
        story->close();
    else if (auto* book = dynamic_cast<BookFrame*>(frame))
        book->close();
}

// Exchanges the documents behind two sets of MDI windows, leaving the windows in place. With
// oneWay, the windows of first turn to second and those of second stay, so first ends up with
// none. Book windows are not touched.
void AppFrames::SwapViews(CDocument& first, CDocument& second, bool oneWay)
{
    if (&first == &second)
        return;
    // Both lists are taken before anything moves. If the second were read after the first loop, it
    // would include the frames just moved to second and send them straight back.
    const std::vector<CChildFrame*> firsts = FramesOf(first);
    const std::vector<CChildFrame*> seconds = oneWay ? std::vector<CChildFrame*>() : FramesOf(second);
    CMDIChildWnd* active = m_pMainFrame ? m_pMainFrame->MDIGetActive() : nullptr;
    const auto move = [this, active](CChildFrame* frame, CDocument& to) {
        CView* view = frame->GetActiveView();
        // The panels follow the active window's document: they let go of
        // the old one first.
        if (frame == active && m_pMainFrame)
            m_pMainFrame->GetHintManager().BroadcastViewDeactivate(view);
        view->SetDocument(&to);
        if (auto* page = dynamic_cast<DornelView*>(view))
            page->ShowSwappedDocument();
        // The title is refreshed before the panels are told of the view again, so they meet it
        // with the new document already in place.
        frame->OnUpdateFrameTitle(true);
        if (frame == active && m_pMainFrame)
            m_pMainFrame->GetHintManager().BroadcastViewActivate(view);
    };
    for (CChildFrame* frame : firsts)
        move(frame, second);
    for (CChildFrame* frame : seconds)
        move(frame, first);
}
