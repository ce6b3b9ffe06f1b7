/*
 * Runs searches and replacements over a document's stories for the find dialog and the find-again
 * commands. BeginSearch settles what is searched and where the run starts; NextMatch then goes
 * from the search anchor to the edge of its story, through the other stories and round to the
 * run's start. FindNext, ReplaceAll and SelectAll share this pair and have to move the search
 * anchor after a match, or the same one could be found again. The anchors, the direction and the
 * first-search flag stay in the object between calls, so the next command can go on from the last
 * match.
 */
#include "text/find/FindReplaceTool.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/visitors/StoryFinder.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmd.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "text/find/FindReplaceListener.h"
#include "text/find/FindReplaceView.h"

namespace {

enum : UINT
{
    kStrNoStories = 2509,
    kStrReplace = 2521,
    kStrReplaceAll = 2522,
    kCmdFindNext = 34415,
    kCmdFindPrevious = 34416
};

// Not owned: Set only stores the pointer, and the destructor clears it if it still names the tool
// that goes away.
FindReplaceTool* g_pTool = nullptr;

Story::CLogPos ToPos(Story::CStory* story, int offset)
{
    const int last = story->size() - 1;
    return story->ToLogPos(offset > last ? last : offset);
}

int ToOffset(const Story::CLogPos& pos)
{
    return pos.GetStory()->ToOffset(pos);
}

} // namespace

IMPLEMENT_DYNAMIC(FindReplaceTool, CCmdTarget)

void FindSearchPoint::Set(Story::CStory* story, int offset)
{
    if (!story) {
        Clear();
        return;
    }
    // The stored position is at most the last glyph, so the flag remembers a place behind it: in a
    // story of 10 glyphs, offset 10 is kept as position 9 plus the flag, and GetOffset gives 10
    // again. Negative offsets become 0.
    m_bPastEnd = offset >= story->size();
    m_anchor.Set(ToPos(story, offset < 0 ? 0 : offset));
}

void FindSearchPoint::Clear()
{
    m_anchor.Clear();
    m_bPastEnd = false;
}

int FindSearchPoint::GetOffset() const
{
    if (!m_anchor.HasPosition())
        return 0;
    return ToOffset(m_anchor.GetLogPos()) + (m_bPastEnd ? 1 : 0);
}

FindReplaceTool::FindReplaceTool()
{
    GetMessageMap().OnCommandRange(kCmdFindNext, kCmdFindPrevious, [this](UINT id) { OnFindAgain(id); });
}

FindReplaceTool::~FindReplaceTool()
{
    ResetSearch(nullptr);
    if (g_pTool == this)
        g_pTool = nullptr;
}

FindReplaceTool* FindReplaceTool::Get()
{
    return g_pTool;
}

void FindReplaceTool::Set(FindReplaceTool* tool)
{
    g_pTool = tool;
}

void FindReplaceTool::AttachListener(FindReplaceListener* listener)
{
    m_pListener = listener;
    if (listener)
        listener->RestoreState(m_state);
}

void FindReplaceTool::DetachListener(FindReplaceListener* listener)
{
    // Only the attached listener may save, so a dialog that detaches late cannot overwrite the
    // settings or cut off its successor.
    if (!listener || listener != m_pListener)
        return;
    listener->SaveState(m_state);
    m_pListener = nullptr;
}

void FindReplaceTool::ResetSearch(DornelDoc* document)
{
    // The finder goes in every case, which leaves NextMatch just the anchor's own story. The
    // anchors are cleared only for a null document, which stands for any, or for the one that owns
    // the anchored story.
    m_pStoryFinder.reset();
    if (!m_searchAnchor.HasPosition())
        return;
    Story::CStory* story = m_searchAnchor.GetStory();
    if (!document || (story && story->GetRoot() == &document->GetTextRoot())) {
        m_runStart.Clear();
        m_searchAnchor.Clear();
        m_selectionEnd.Clear();
        m_caretAnchor.Clear();
        m_bRunActive = false;
        if (document)
            m_pView = nullptr;
    }
}

void FindReplaceTool::ForgetView(FindReplaceView* view)
{
    if (!view || view != m_pView)
        return;
    m_pView = nullptr;
    m_bRunActive = false;
    m_pStoryFinder.reset();
    m_runStart.Clear();
    m_searchAnchor.Clear();
    m_selectionEnd.Clear();
    m_caretAnchor.Clear();
}

FindReplaceView* FindReplaceTool::GetCurrentView() const
{
    // The remembered view serves once the dialog has gone, which lets the find-again commands go
    // on without a listener.
    if (m_pListener)
        return m_pListener->GetView();
    return m_pView;
}

Story::CSelection* FindReplaceTool::GetTextSelection() const
{
    FindReplaceView* view = GetCurrentView();
    return view ? view->GetFindTextSelection() : nullptr;
}

void FindReplaceTool::ShowMessage(UINT stringId, const CString& text)
{
    if (m_pListener)
        m_pListener->ShowMessage(stringId, text);
}

bool FindReplaceTool::BeginSearch()
{
    m_caretAnchor.Clear();
    FindReplaceView* view = GetCurrentView();
    m_pView = view;
    if (!view)
        return false;
    Story::CSelection* selection = view->GetFindTextSelection();
    if (m_nScope == CurrentSelection) {
        if (!selection || !selection->HasPosition() || selection->IsEmpty())
            return false;
        const Story::CLogRange range(selection->GetAnchor(), selection->GetCaret());
        Story::CStory* story = range.GetFrom().GetStory();
        m_selectionEnd.Set(story, ToOffset(range.GetTo()));
        m_searchAnchor.Set(story, ToOffset(range.GetFrom()));
        m_runStart = m_searchAnchor;
    } else {
        m_pStoryFinder = std::make_unique<StoryFinder>();
        Story::CLayout* layout = selection && selection->HasPosition() ? selection->GetLayout() : nullptr;
        // Without a usable text selection the current-story scope falls through to the whole
        // document. There the current spread is visited first, to put its stories ahead in the
        // search order.
        if (m_nScope == CurrentStory && layout && layout->GetStory()) {
            // The whole chain of linked frames is one story.
            Story::CStory* story = layout->GetStory()->GetFinalOwningStory();
            m_pStoryFinder->Stories.push_back(story ? story : layout->GetStory());
        } else if (m_nScope == CurrentStory && selection && selection->HasPosition() && view->IsStoryEditorView()) {
            m_pStoryFinder->Stories.push_back(selection->GetStory());
        } else if (DornelDoc* document = view->GetFindDocument()) {
            if (Spread* spread = view->GetFindCurrentSpread())
                m_pStoryFinder->VisitSpread(spread);
            m_pStoryFinder->VisitDocument(document);
        }
        if (m_pStoryFinder->Stories.empty()) {
            ShowMessage(kStrNoStories, LoadResString(kStrNoStories));
            return false;
        }
        Story::CStory* first = m_pStoryFinder->Stories.front();
        int start = 0;
        // The run starts at the caret when its story is searched.
        if (selection && selection->HasPosition() &&
            m_pStoryFinder->Find(selection->GetStory()) != m_pStoryFinder->Stories.end()) {
            first = selection->GetStory();
            const Story::CLogRange range(selection->GetAnchor(), selection->GetCaret());
            // Starting at the far edge of the selected text leaves that text for the end of the
            // wrapped run: with 5 to 8 selected, a forward run starts at 8 and a backward one at
            // 5.
            start = ToOffset(m_bBackward ? range.GetFrom() : range.GetTo());
        }
        m_searchAnchor.Set(first, start);
        m_runStart = m_searchAnchor;
    }
    m_bRunActive = true;
    m_bFirstSearch = true;
    m_bFoundInRun = false;
    return true;
}

bool FindReplaceTool::RestrictToUnsearched(FindRange& range) const
{
    // Only a range that holds the run's start is cut. Going forward, 0 to 100 with a start at 40
    // becomes 0 to 40, since the part from 40 on was searched at the outset; going backward it
    // becomes 40 to 100. True means that this is the last piece of the run.
    if (!m_runStart.HasPosition() || range.story != m_runStart.GetStory())
        return false;
    const int start = m_runStart.GetOffset();
    if (!range.Contains(start))
        return false;
    if (m_bBackward)
        range.begin = start;
    else
        range.end = start;
    return true;
}

bool FindReplaceTool::SearchStoryRange(FindRange range, bool clip, FindRange& match, bool& last)
{
    // last is set even if the cut range turns out empty or without a match, because the caller has
    // to stop there in either case.
    if (clip && RestrictToUnsearched(range))
        last = true;
    if (range.IsEmpty())
        return false;
    return SearchRange(m_nScope, m_bBackward, range, match);
}

bool FindReplaceTool::NextMatch(FindRange& match)
{
    if (!m_searchAnchor.HasPosition())
        return false;
    Story::CStory* story = m_searchAnchor.GetStory();
    const int anchor = m_searchAnchor.GetOffset();
    if (m_nScope == CurrentSelection) {
        if (!m_selectionEnd.HasPosition() || m_selectionEnd.GetStory() != story)
            return false;
        const FindRange range{story, anchor, m_selectionEnd.GetOffset()};
        return !range.IsEmpty() && SearchRange(m_nScope, m_bBackward, range, match);
    }
    bool last = false;
    const FindRange rest = m_bBackward ? FindRange{story, 0, anchor} : FindRange{story, anchor, story->size()};
    // On the first search the anchor is the run's start itself, and clipping would cut a forward
    // range to nothing. Later, take a forward start at 40 in a story of 100: after a match at 60
    // the anchor is 61, and 61 to 100 is searched whole; once round, a match at 10 leaves 11 to
    // 100, which is cut to 11 to 40 and ends the run.
    if (SearchStoryRange(rest, !m_bFirstSearch, match, last))
        return true;
    if (last)
        return false;
    const std::vector<Story::CStory*>& stories = m_pStoryFinder ? m_pStoryFinder->Stories
                                                                : std::vector<Story::CStory*>();
    const int count = int(stories.size());
    if (count > 1) {
        int index = 0;
        while (index < count && stories[size_t(index)] != story)
            ++index;
        if (index == count)
            index = m_bBackward ? 0 : count - 1;
        for (int step = 1; step < count; ++step) {
            // Adding count keeps the left side of % from going negative: of 3 stories, a backward
            // run from index 0 goes to 2 and then to 1.
            const int at = m_bBackward ? (index - step + count) % count : (index + step) % count;
            Story::CStory* other = stories[size_t(at)];
            if (other == story)
                break;
            if (SearchStoryRange(FindRange{other, 0, other->size()}, true, match, last))
                return true;
            if (last)
                return false;
        }
    }
    const FindRange before = m_bBackward ? FindRange{story, anchor, story->size()} : FindRange{story, 0, anchor};
    return SearchStoryRange(before, !m_bFirstSearch, match, last);
}

void FindReplaceTool::SelectMatch(StoryNavigator& navigator, const FindRange& match, bool backward)
{
    const Story::CLogPos begin = ToPos(match.story, match.begin);
    const Story::CLogPos end = ToPos(match.story, match.end);
    // The caret goes to the end that lies in the search direction, and m_caretAnchor records the
    // place so that FindNext can see whether the user has moved it.
    if (backward) {
        navigator.SelectRange(end, begin);
        m_caretAnchor.Set(match.story, match.begin);
    } else {
        navigator.SelectRange(begin, end);
        m_caretAnchor.Set(match.story, match.end);
    }
}

void FindReplaceTool::KeepDialogClear(StoryNavigator& navigator, const FindRange& match)
{
    CWnd* window = m_pListener ? m_pListener->GetWindow() : nullptr;
    Story::CSelection* selection = GetTextSelection();
    Story::CLayout* layout = selection ? selection->GetLayout() : nullptr;
    if (!window || !layout || m_bReplaceAllMode)
        return;
    navigator.AvoidWindow(window, layout->MapToLayout(ToPos(match.story, match.begin)),
                          layout->MapToLayout(ToPos(match.story, match.end)));
}

bool FindReplaceTool::FindNext(bool restart, bool& found)
{
    // A false result means that no run could begin; true with found still false means that the run
    // is used up.
    found = false;
    FindReplaceView* view = GetCurrentView();
    Story::CSelection* selection = view ? view->GetFindTextSelection() : nullptr;
    bool begin = restart;
    if (!m_bReplaceAllMode) {
        if (view != m_pView || !m_searchAnchor.HasPosition())
            begin = true;
        else if (selection && selection->HasPosition() && m_caretAnchor.HasPosition()) {
            // The user moved the caret since the last match.
            Story::CStory* story = m_caretAnchor.GetStory();
            const int caretAnchor = m_caretAnchor.GetOffset();
            const Story::CLogPos caret = selection->GetCaret();
            // SelectMatch draws an end behind the last glyph back by one, so the recorded offset
            // gets the same limit before the two are compared. With the anchor on or behind the
            // last glyph, a difference does not restart the run.
            const bool atAnchor = caret.GetStory() == story && ToOffset(caret) == std::min(caretAnchor, story->size() - 1);
            if (!atAnchor && caretAnchor < story->size() - 1)
                begin = true;
        }
    }
    if (begin && !BeginSearch())
        return false;
    FindRange match;
    if (!NextMatch(match))
        return true;
    found = true;
    m_bFoundInRun = true;
    m_bFirstSearch = false;
    // Forward searching resumes one glyph after the match's begin, so overlapping matches are
    // found: aa in aaa gives 0 and then 1. Going backward the begin is enough, as the next range
    // ends there.
    if (m_bBackward)
        m_searchAnchor.Set(match.story, match.begin);
    else if (m_bReplaceAllMode && (m_bRegularExpression || m_bFormatOnly))
        m_searchAnchor.Set(match.story, match.end);
    else
        m_searchAnchor.Set(match.story, match.begin + 1);
    if (view && view->IsStoryEditorView() && view->GetCurrentStory() != match.story)
        view->SetStory(match.story);
    if (view) {
        std::unique_ptr<StoryNavigator> navigator = view->MakeFindNavigator();
        if (navigator) {
            navigator->SetZoomToText(false);
            SelectMatch(*navigator, match, m_bBackward);
            KeepDialogClear(*navigator, match);
        }
        view->FocusFindView();
    }
    return true;
}

bool FindReplaceTool::SetDirection(bool backward)
{
    if (backward == m_bBackward)
        return false;
    FindRange match;
    Story::CSelection* selection = GetTextSelection();
    // With a match still selected, the caret moves to the edge the new direction starts from, and
    // clearing the anchor keeps this move from being taken for the user's.
    if (selection && MatchIsSelected(match)) {
        const Story::CLogRange range(selection->GetAnchor(), selection->GetCaret());
        selection->SetCaret(backward ? range.GetFrom() : range.GetTo());
        m_caretAnchor.Clear();
    }
    m_bBackward = backward;
    return true;
}

bool FindReplaceTool::MatchIsSelected(FindRange& match)
{
    Story::CSelection* selection = GetTextSelection();
    if (!selection || !selection->HasPosition() || selection->IsEmpty())
        return false;
    const Story::CLogRange range(selection->GetAnchor(), selection->GetCaret());
    Story::CStory* story = range.GetFrom().GetStory();
    const FindRange selected{story, ToOffset(range.GetFrom()), ToOffset(range.GetTo())};
    FindRange found;
    // The selection counts as a match only if a search inside it finds exactly its whole extent.
    // match is filled even when a shorter one is found, so callers may rely on it only when the
    // result is true.
    if (!SearchRange(CurrentSelection, false, selected, found))
        return false;
    match = found;
    return found == selected;
}

bool FindReplaceTool::FindFromDialog(bool restart, bool backward)
{
    m_bReplaceAllMode = false;
    if (!restart) {
        if (SetDirection(backward))
            restart = true;
    } else {
        m_bBackward = backward;
    }
    bool found = false;
    FindNext(restart, found);
    if (!found && m_pListener)
        m_pListener->ReportNoMatch(m_bFoundInRun);
    return found;
}

void FindReplaceTool::ApplyReplacement(CmdTransaction& transaction, Story::CSelection& selection)
{
    Story::CStory* story = selection.GetStory();
    const Story::CLogRange old(selection.GetAnchor(), selection.GetCaret());
    // These are read before any command runs, because the commands below change the text and may
    // move the selection.
    const int oldBegin = ToOffset(old.GetFrom());
    const bool runStartHere = m_runStart.HasPosition() && m_runStart.GetStory() == story &&
                              m_runStart.GetOffset() == oldBegin;
    if (m_pReplaceGlyphFormat && !m_pReplaceGlyphFormat->IsEmpty())
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(m_pReplaceGlyphFormat.get())),
                          &selection);
    if (m_pReplaceParaFormat && !m_pReplaceParaFormat->IsEmpty())
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyParaDelta(m_pReplaceParaFormat.get())),
                          &selection);
    if (!m_bKeepText) {
        // Glyphs that stand at one place only (fields) are new for each
        // replacement.
        std::vector<Kernel::CPtr<const Story::CGlyph>> glyphs;
        for (int i = 0; i < m_replaceGlyphs.GetCount(); ++i) {
            const Story::CGlyph& glyph = m_replaceGlyphs.Get(i);
            glyphs.push_back(glyph.IsMutable() ? Kernel::CPtr<const Story::CGlyph>(glyph.BaseClone())
                                               : m_replaceGlyphs.GetPtr(i));
        }
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(std::move(glyphs), true)), &selection);
    }
    // A run that began at the replaced text must still begin there, so that the new text lies
    // behind its start and a wrapped forward search stops before it.
    if (runStartHere)
        m_runStart.Set(story, oldBegin);
    if (m_bBackward)
        m_searchAnchor.Set(story, oldBegin);
}

bool FindReplaceTool::Replace(bool restart)
{
    FindReplaceView* view = GetCurrentView();
    Story::CSelection* selection = GetTextSelection();
    FindRange match;
    // Text is replaced only if the selection is exactly a match; otherwise the call just finds the
    // next one. A first call can thus select a match and a second one replace it.
    if (view && selection && MatchIsSelected(match)) {
        if (std::unique_ptr<StoryNavigator> navigator = view->MakeFindNavigator()) {
            navigator->SetZoomToText(false);
            navigator->SelectRange(ToPos(match.story, match.begin), ToPos(match.story, match.end));
        }
        CmdTransaction transaction(view->GetFindDocument(), LoadResString(kStrReplace));
        ApplyReplacement(transaction, *selection);
        transaction.FullUpdate(false);
    }
    bool found = false;
    FindNext(restart, found);
    if (!found && m_pListener)
        m_pListener->ReportNoMatch(m_bFoundInRun);
    return found;
}

void FindReplaceTool::ReplaceAll()
{
    m_bBackward = false;
    m_bReplaceAllMode = true;
    FindReplaceView* view = GetCurrentView();
    Story::CSelection* selection = GetTextSelection();
    if (!view || !selection) {
        m_bReplaceAllMode = false;
        return;
    }
    std::unique_ptr<StoryNavigator> navigator = view->MakeFindNavigator();
    if (navigator)
        navigator->SetZoomToText(false);
    // The selection stays hidden while it serves as the working range, so any way out added after
    // this line has to show it again.
    selection->Show(false);
    int count = 0;
    {
        CmdTransaction transaction(view->GetFindDocument(), LoadResString(kStrReplaceAll));
        FindRange left;
        bool leftOver = false;
        if (BeginSearch()) {
            FindRange match;
            while (NextMatch(match)) {
                if (match.end >= match.story->size()) {
                    // A match that takes the story's final paragraph mark
                    // cannot be replaced; the search goes on after it.
                    left = match;
                    leftOver = true;
                    // In a selection such a match is the last, since nothing wraps; elsewhere the
                    // anchor moves behind it, to the story's size, and NextMatch goes on with the
                    // other stories.
                    if (m_nScope == CurrentSelection)
                        break;
                    m_searchAnchor.Set(match.story, match.end);
                    m_bFirstSearch = false;
                    continue;
                }
                ++count;
                m_bFoundInRun = true;
                // If the replaced match began at the run's start, clipping has to stay off. With a
                // start of 0 and a match from 0 to 3 replaced by nothing, the anchor is 0 too;
                // clipped, the range from 0 to the story's size would shrink to nothing and end
                // the run early.
                m_bFirstSearch = m_runStart.GetStory() == match.story && m_runStart.GetOffset() == match.begin;
                selection->SetLayout(navigator ? navigator->GetStoryLayout(match.story) : selection->GetLayout());
                selection->SetRange(ToPos(match.story, match.begin), ToPos(match.story, match.end));
                ApplyReplacement(transaction, *selection);
                const Story::CLogRange after(selection->GetAnchor(), selection->GetCaret());
                // Going on behind the new text keeps it from being searched next: replacing a by
                // aa would otherwise find its own result again and again.
                m_searchAnchor.Set(match.story, ToOffset(after.GetTo()));
                leftOver = false;
            }
        }
        // A later replacement clears leftOver, so the view goes to the skipped match only if no
        // replacement came after it.
        if (leftOver && navigator)
            navigator->GoToPos(ToPos(left.story, left.begin));
        transaction.FastUpdate();
        if (count == 0)
            transaction.Abandon();
    }
    if (m_pListener)
        m_pListener->ReportReplaced(count);
    view->FocusFindView();
    selection->Show(true);
    m_bReplaceAllMode = false;
}

int FindReplaceTool::SelectAll(bool select)
{
    m_bReplaceAllMode = false;
    m_bBackward = false;
    FindReplaceView* view = GetCurrentView();
    Story::CSelection* selection = GetTextSelection();
    if (!view || !selection || !BeginSearch())
        return 0;
    std::unique_ptr<StoryNavigator> navigator = view->MakeFindNavigator();
    if (!navigator)
        return 0;
    navigator->SetZoomToText(false);
    Story::CSelection found(selection->GetRoot());
    found.StartMultiRange();
    std::vector<Story::CLogRange> ranges;
    FindRange match;
    FindRange lastMatch;
    while (NextMatch(match)) {
        // A match lying across the run's start reaches into text already searched, so the
        // collecting stops: with a start at 5, a match from 3 to 8 is not taken.
        const int start = m_runStart.GetOffset();
        if (match.story == m_runStart.GetStory() && match.begin < start && match.end > start)
            break;
        const Story::CLogRange range(ToPos(match.story, match.begin), ToPos(match.story, match.end));
        ranges.push_back(range);
        lastMatch = match;
        // Unlike FindNext, this goes on from the match's end, so that one range does not overlap
        // the next.
        m_searchAnchor.Set(match.story, match.end);
        m_bFoundInRun = true;
        m_bFirstSearch = false;
    }
    if (ranges.empty()) {
        if (m_pListener)
            m_pListener->ReportNoMatch(false);
        return 0;
    }
    if (select) {
        selection->Show(false);
        // The ranges come in search order, which wraps round the stories;
        // the selection puts them in document order.
        for (const Story::CLogRange& range : ranges)
            found.AddRange(range);
        found.AddRange(ranges.back());
        found.CompleteMultiRange();
        found.SetLayout(navigator->GetStoryLayout(lastMatch.story));
        if (!found.IsEmpty()) {
            const Story::CLogRange current(found.GetAnchor(), found.GetCaret());
            // The navigator goes to the current range first and selects just that one; the whole
            // set is assigned afterwards, as the single range would otherwise take its place.
            navigator->SelectRange(current.GetFrom(), current.GetTo());
            *selection = found;
            KeepDialogClear(*navigator, lastMatch);
            view->FocusFindView();
        }
        selection->Show(true);
    }
    return int(ranges.size());
}

void FindReplaceTool::OnFindAgain(UINT id)
{
    if (!m_bRunActive)
        return;
    m_bReplaceAllMode = false;
    const bool backward = id == kCmdFindPrevious;
    bool found = false;
    // In an unchanged direction the run goes on. When it is used up, the beep says so and a new
    // run begins at the caret, which may find earlier matches again. A changed direction starts a
    // new run at once.
    if (!SetDirection(backward)) {
        FindNext(false, found);
        if (!found) {
            if (FindReplaceView* view = GetCurrentView())
                view->Beep();
            FindNext(true, found);
        }
    } else {
        FindNext(true, found);
    }
}
