/*
 * Builds a small two-story document and a view without a window, against which find and replace
 * can be tested. FindTestDocument lays out the frames and their text first and then makes a
 * FindTestView on the same document. The navigator made by that view writes into the view's own
 * selection, so a match that was navigated to can be read back through Selected(). Messages,
 * replacement counts and beeps pile up in the view's public members, where a test can inspect
 * them.
 */
#pragma once

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "text/find/FindReplaceListener.h"
#include "text/find/FindReplaceView.h"

// Selects in the test view's own text selection, through the layouts of
// the document's stories, as the page view's navigator does through its
// text tool.
class FindTestNavigator : public StoryNavigator
{
public:
    FindTestNavigator(DornelDoc& document, Story::CSelection& selection)
        : StoryNavigator(&document), m_selection(selection)
    {
    }
    DrawObject* GetObjectAt(const Story::CLogPos&) override { return nullptr; }
    Story::CLayout* GetStoryLayout(Story::CStory* story) override
    {
        StoryLayoutList* layouts = StoryLayoutList::Of(GetDocument()->GetStoryRoot());
        // Without a layout list or a story this is a default-constructed, empty result of the same
        // type, so both cases end in the null return below.
        const auto found = layouts && story ? layouts->GetLayouts(story) : decltype(layouts->GetLayouts(story))();
        return found.empty() ? nullptr : found.front().get();
    }
    Story::CLayout* GetCurrentLayout() override { return m_selection.GetLayout(); }
    Spread* GetCurrentSpread() override { return nullptr; }
    bool GetCaretScreenPoints(const Story::CLayPos&, CPoint&, CPoint&) override { return false; }
    bool ShowPage(Page*) override { return true; }
    bool ShowObject(DrawObject*) override { return true; }
    bool ShowStory(Story::CStory*) override { return true; }
    bool SelectRange(const Story::CLogPos& from, const Story::CLogPos& to) override
    {
        // The layout follows the story of the range's start, so a match in the other story moves
        // the selection there. Both ends are expected in that one story.
        m_selection.SetLayout(GetStoryLayout(from.GetStory()));
        m_selection.SetRange(from, to);
        return true;
    }
    bool IsRangeHidden(Story::CStory*, const Story::CLogPos&, const Story::CLogPos&) override { return false; }

private:
    Story::CSelection& m_selection;
};

// A view with a text selection and the dialog's side of the engine,
// recording what the engine reports.
class FindTestView : public FindReplaceView, public FindReplaceListener
{
public:
    // The selection starts on the text root with no layout set; SelectRange or
    // FindTestDocument::Caret gives it one.
    explicit FindTestView(DornelDoc& document) : m_document(document), m_selection(&document.GetTextRoot()) {}

    DornelDoc* GetFindDocument() override { return &m_document; }
    Story::CSelection* GetFindTextSelection() override { return &m_selection; }
    std::unique_ptr<StoryNavigator> MakeFindNavigator() override
    {
        return std::make_unique<FindTestNavigator>(m_document, m_selection);
    }
    void Beep() override { ++beeps; }
    bool IsEditingText() override { return editing; }

    CWnd* GetWindow() override { return nullptr; }
    FindReplaceView* GetView() override { return this; }
    // Recorded among the messages as an id, 2508 if something was found before and 2510 if not, so
    // tests can check it like a ShowMessage call. No text is added, so messages and texts need not
    // have equal lengths.
    void ReportNoMatch(bool foundBefore) override { messages.push_back(foundBefore ? 2508 : 2510); }
    void ReportReplaced(int count) override { replaced.push_back(count); }
    void ShowMessage(UINT stringId, const CString& text) override
    {
        messages.push_back(stringId);
        texts.push_back(text);
    }
    void RestoreState(const FindReplaceDialogState&) override {}
    void SaveState(FindReplaceDialogState&) override {}

    DornelDoc& m_document;
    Story::CSelection m_selection;
    std::vector<UINT> messages;
    std::vector<CString> texts;
    std::vector<int> replaced;
    int beeps = 0;
    bool editing = true;
};

// One story through three small linked frames, two on the first page and
// one on the second, and a second story in a frame on the third page.
struct FindTestDocument
{
    FindTestDocument(const CString& chained, const CString& second)
    {
        // Null for the first frame, which thereby starts a layout of its own. The next two frames
        // are attached to that layout and so share its story.
        FrameLayout* chain = nullptr;
        const char16_t* hosts[] = {u"A", u"A", u"E"};
        for (const char16_t* host : hosts) {
            Frame* frame = MakeFrame(chain);
            if (!chain)
                chain = frame->GetFrameLayout();
            fixture.Find(host)->InsertAfter(frame);
            frames.push_back(frame);
        }
        // The text is set once the three frames are linked, so the full update can lay it out
        // through the whole chain.
        chain->GetFrame(0)->SetText(chained);
        chain->FullUpdate();
        Frame* other = MakeFrame(nullptr);
        // Much higher than the 15000 of the chained frames, as this story has a single frame to
        // itself.
        other->SetSize(CSize(400000, 200000));
        fixture.Find(u"K")->InsertAfter(other);
        other->SetText(second);
        other->GetFrameLayout()->FullUpdate();
        frames.push_back(other);
        // Made last, since the view takes the text root of the finished document.
        view = std::make_unique<FindTestView>(Doc());
    }

    // Returns a frame that is not yet in the document; the caller inserts it. A null chain gives
    // the frame a separate layout, any other value links it to that chain.
    Frame* MakeFrame(FrameLayout* chain)
    {
        auto* frame = new Frame;
        frame->SetSize(CSize(400000, 15000));
        frame->AttachStoryLayout(&Doc().GetTextRoot(), chain);
        frame->SetColumnCount(1);
        // The layout is handed a pointer to the fonts member, with metrics that don't depend on
        // the fonts installed.
        frame->GetFrameLayout()->SetFontProvider(&fonts);
        return frame;
    }

    DornelDoc& Doc() { return fixture.GetDocument(); }
    // The constructor pushes the three chained frames first, so index 0 is the chain's start and
    // index 3 the separate frame.
    Story::CStory* Chained() { return frames[0]->GetStory(0); }
    Story::CStory* Second() { return frames[3]->GetStory(0); }
    void Caret(Story::CStory* story, int offset)
    {
        // A story other than the second is taken for the chained one.
        view->m_selection.SetLayout(frames[story == Second() ? 3 : 0]->GetFrameLayout());
        view->m_selection.SetCaret(story->ToLogPos(offset));
    }
    // The selection as "story:begin-end", the story 1 or 2.
    std::string Selected()
    {
        // Has to come first, as an unset selection has no story to take offsets from.
        if (!view->m_selection.HasPosition())
            return "none";
        const Story::CLogRange range(view->m_selection.GetAnchor(), view->m_selection.GetCaret());
        Story::CStory* story = range.GetFrom().GetStory();
        return std::to_string(story == Chained() ? 1 : 2) + ":" + std::to_string(story->ToOffset(range.GetFrom())) +
               "-" + std::to_string(story->ToOffset(range.GetTo()));
    }

    // Declared before the fixture and so destroyed after it, because the layouts in the document
    // point to it. The view comes last and goes first, as it refers to the document.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    std::vector<Frame*> frames;
    std::unique_ptr<FindTestView> view;
};
