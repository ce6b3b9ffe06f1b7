/*
 * Keeps the footnotes shown at the foot of one column in step with the lines a composition hands
 * over. Place groups the lines by note story, reuses the entry a story already has, makes a layout
 * and a note column for a new story, and removes the entries whose story has gone. Frames gain and
 * lose note columns through GiveToFrame, which Place and the destructor reach with the root's
 * rendering lock held. The lines themselves are published after that, one set per note column,
 * when Place has let its lock go.
 */
#include "platform/story/layout/CNotePlacer.h"

#include <algorithm>
#include <memory>

#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

namespace {

// The root comes from the story's final owning story. Null when there is no layout or no story,
// and then FrameListLock locks nothing.
CRoot* RootOf(const CLayout* layout)
{
    CStory* story = layout ? layout->GetStory() : nullptr;
    return story ? story->GetFinalOwningStory()->GetRoot() : nullptr;
}

// Frames hand their note columns to drawing threads: the list changes only
// under the rendering lock.
class FrameListLock
{
public:
    explicit FrameListLock(CRoot* root) : m_pRoot(root)
    {
        if (m_pRoot)
            m_pRoot->LockRendering();
    }
    ~FrameListLock()
    {
        if (m_pRoot)
            m_pRoot->UnlockRendering();
    }
    // A copy would unlock a second time for a single lock.
    FrameListLock(const FrameListLock&) = delete;
    FrameListLock& operator=(const FrameListLock&) = delete;

private:
    CRoot* m_pRoot;
};

} // namespace

CNotePlacer::CNotePlacer(CLayout* layout, CNoteContainer& container) : m_pLayout(layout), m_container(container) {}

CNotePlacer::~CNotePlacer()
{
    const FrameListLock lock(RootOf(m_pLayout));
    for (Placed& note : m_notes)
        Remove(note);
}

const CAtt* CNotePlacer::GetSeparator() const
{
    const CRoot* root = RootOf(m_pLayout);
    const CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    return sheet ? sheet->GetNoteAtts(Note::Footnote).GetInitialLine() : nullptr;
}

CLayout* CNotePlacer::GetNoteLayout(int index) const
{
    // A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as
    // for one past the end.
    return m_notes.at(size_t(index)).layout.get();
}

CColumn* CNotePlacer::GetNoteColumn(int index) const
{
    return m_notes.at(size_t(index)).column.get();
}

CColumn* CNotePlacer::FindNoteColumn(const CStory* story) const
{
    for (const Placed& note : m_notes)
        if (note.story == story)
            return note.column.get();
    return nullptr;
}

// Leaves the old frame first and then joins the new one. When the column already has this frame
// neither step runs, so Place can call it for every kept note without adding the column twice.
void CNotePlacer::GiveToFrame(Placed& note, CFrame* frame)
{
    // A frame that went first has let its note columns go already.
    if (CFrame* was = note.column->GetFrame(); was != frame && was != CFrame::GetNullFrame()) {
        was->RemoveNoteColumn(m_container, *note.column);
        note.column->m_pFrame = CFrame::GetNullFrame();
    }
    if (frame && frame != CFrame::GetNullFrame() && note.column->GetFrame() != frame) {
        // Set here, not through SetFrame: nothing is to be composed again.
        note.column->m_pFrame = frame;
        frame->AddNoteColumn(m_container, *note.column);
    }
}

// The entry itself stays in m_notes; the caller drops it.
void CNotePlacer::Remove(Placed& note)
{
    GiveToFrame(note, nullptr);
    note.layout->Remove(note.column.get());
}

void CNotePlacer::Place(const std::vector<CLinePart>& lines, const CRect& area)
{
    // The lines by note story, in mark order.
    std::vector<CStory*> stories;
    // groups[i] holds the lines of stories[i]. Lines of the stories A, B, A give stories {A, B}
    // with two lines in the first group and one in the second.
    std::vector<std::vector<CLinePart>> groups;
    for (const CLinePart& line : lines) {
        CStory* story = line.GetStory();
        const auto it = std::find(stories.begin(), stories.end(), story);
        if (it == stories.end()) {
            stories.push_back(story);
            groups.emplace_back(1, line);
        } else {
            groups[size_t(it - stories.begin())].push_back(line);
        }
    }
    // The cast is unchecked: the container has to be a CColumn.
    auto& column = static_cast<CColumn&>(m_container);
    std::vector<Placed> placed;
    placed.reserve(stories.size());
    {
        const FrameListLock lock(RootOf(m_pLayout));
        for (CStory* story : stories) {
            const auto it = std::find_if(m_notes.begin(), m_notes.end(),
                                         [&](const Placed& note) { return note.story == story; });
            if (it != m_notes.end()) {
                // Its column may have moved to another frame.
                GiveToFrame(*it, column.GetFrame());
                placed.push_back(std::move(*it));
                // Kept notes leave the old list here, so what m_notes still holds after the loop
                // are the notes no line belongs to any more.
                m_notes.erase(it);
                continue;
            }
            Placed note;
            note.story = story;
            note.layout = m_pLayout->NewNoteLayout();
            note.layout->m_pOwningLayout = m_pLayout;
            note.layout->SetStory(story);
            note.column = Kernel::CPtr<CColumn>(new CColumn);
            note.layout->ClientAppend(note.column.get());
            GiveToFrame(note, column.GetFrame());
            placed.push_back(std::move(note));
        }
        for (Placed& gone : m_notes)
            Remove(gone);
        // The new list follows the order of stories, so from here on m_notes[i] goes with
        // groups[i].
        m_notes = std::move(placed);
    }
    for (size_t i = 0; i < m_notes.size(); ++i) {
        Placed& note = m_notes[i];
        auto composed = std::make_shared<CComposedColumn>();
        composed->lines = std::move(groups[i]);
        // A group is created with its first line, so front() exists. Lines at 700 to 712 and 712
        // to 730 give a box from 700 to 730, 30 high.
        CRect box(area.left, composed->lines.front().GetLineRect().top, area.right,
                  composed->lines.front().GetLineRect().bottom);
        for (const CLinePart& line : composed->lines)
            box.bottom = std::max(box.bottom, line.GetLineRect().bottom);
        composed->usedHeight = box.Height();
        // Set here, not through SetFlowBox: nothing is to be composed again.
        note.column->m_flowBox = box;
        if (note.column->SwapComposed(std::move(composed))) {
            note.layout->InvalidateColumnArea(nullptr, 0, 0, note.column.get(), box);
            note.layout->OnComposed(note.column.get());
        }
        note.layout->MarkPublishedCurrent();
    }
}

} // namespace Story
