#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/story/layout/CLinePart.h"

namespace Story {

class CAtt;
class CColumn;
class CFrame;
class CLayout;
class CNoteContainer;
class CStory;

// Shows the footnotes a composition set at the foot of one column. Each
// note story placed there gets a layout of its own (owned here for the
// body layout, made by its NewNoteLayout) with one note column holding the
// note's lines; the column's frame is given each note column
// (CFrame::AddNoteColumn) and takes it back when the note leaves.
class CNotePlacer
{
public:
    CNotePlacer(CLayout* layout, CNoteContainer& container);
    ~CNotePlacer();
    CNotePlacer(const CNotePlacer&) = delete;
    CNotePlacer& operator=(const CNotePlacer&) = delete;

    // The body layout.
    CLayout* GetLayout() const { return m_pLayout; }
    CNoteContainer& GetContainer() const { return m_container; }
    // The rule drawn above the notes: the footnote settings' first
    // separator line in the body story's style sheet; null for none.
    const CAtt* GetSeparator() const;

    // The notes placed, in the order of their marks.
    int GetNoteCount() const { return int(m_notes.size()); }
    bool IsEmpty() const { return m_notes.empty(); }
    CLayout* GetNoteLayout(int index) const;
    CColumn* GetNoteColumn(int index) const;
    // The note column of a note story; null when it is not placed here.
    CColumn* FindNoteColumn(const CStory* story) const;

    // Sets the notes to these lines (in the container's coordinates, in
    // mark order, each of its note story) inside the area: note columns
    // come and go with their stories, each publishing its lines. An empty
    // list takes every note away.
    void Place(const std::vector<CLinePart>& lines, const CRect& area);

private:
    struct Placed
    {
        CStory* story = nullptr;
        Kernel::CPtr<CLayout> layout;
        Kernel::CPtr<CColumn> column;
    };
    // The note column leaves the frame it was given to, if another, and
    // goes to this one (none for null).
    void GiveToFrame(Placed& note, CFrame* frame);
    void Remove(Placed& note);

    CLayout* m_pLayout;
    CNoteContainer& m_container;
    std::vector<Placed> m_notes;
};

} // namespace Story
