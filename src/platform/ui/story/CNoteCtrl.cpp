/*
 * Shows the notes found in the owning layout's story as a stack of columns in one scrolling
 * control. RefreshNotes matches the list to the story, Restack sets widths and tops and composes
 * the layouts, and Compose decides which of the two is needed. A change event just sets m_nWidth
 * to -1 and asks for a repaint, so the work waits for the next Compose. m_notes and m_heights run
 * in parallel, and m_nCurrent is the index of the edited note, or -1.
 */
#include "platform/ui/story/CNoteCtrl.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace VuiStory {

namespace {
// Unbounded downwards: the control scrolls instead.
constexpr int kUnbounded = 1073741823 / 4;
} // namespace

CNoteCtrl::CNoteCtrl(int noteType, QWidget* parent) : CBaseCtrl(parent), m_nNoteType(noteType) {}

CNoteCtrl::~CNoteCtrl()
{
    // With no owning layout there are no notes to find, so this stops listening and releases the
    // layouts and columns still held.
    SetOwningLayout(nullptr);
}

Kernel::CPtr<Story::CLayout> CNoteCtrl::NewLayout()
{
    return Kernel::CPtr<Story::CLayout>(new Story::CLayout);
}

Kernel::CPtr<Story::CColumn> CNoteCtrl::NewColumn()
{
    return Kernel::CPtr<Story::CColumn>(new Story::CColumn);
}

void CNoteCtrl::Listen(bool on)
{
    // The root that was listened to is remembered, because the owning layout may lead to another
    // root by now. Removing first also keeps a second call from listening twice.
    if (m_pListenedRoot && m_pListenedRoot->GetEventRouter())
        m_pListenedRoot->GetEventRouter()->RemoveListeners(this);
    m_pListenedRoot = nullptr;
    if (!on)
        return;
    Story::CStory* owner = m_pOwningLayout ? m_pOwningLayout->GetStory() : nullptr;
    if (!owner || !owner->GetRoot() || !owner->GetRoot()->GetEventRouter())
        return;
    m_pListenedRoot = owner->GetRoot();
    // A note added, taken out or edited anywhere shows at the next paint.
    m_pListenedRoot->GetEventRouter()->AddListener<const Story::CChangeStoryEvent>(
        Story::EventType::ChangeStory, this, [this](const Story::CChangeStoryEvent* event) {
            Story::CStory* owner = m_pOwningLayout ? m_pOwningLayout->GetStory() : nullptr;
            // Changes inside a note count as well, since the changed story is traced up to its
            // final owner. The width of -1 makes Compose take the notes again.
            if (event && owner && event->GetStory() && event->GetStory()->GetFinalOwningStory() == owner) {
                m_nWidth = -1;
                update();
            }
        });
}

void CNoteCtrl::SetOwningLayout(Story::CLayout* layout)
{
    if (layout == m_pOwningLayout.get())
        return;
    // Listening stops while the old root is still the remembered one, and starts again once the
    // new layout can lead to its own root.
    Listen(false);
    m_pOwningLayout = layout;
    RefreshNotes();
    Listen(true);
}

std::vector<Story::CStory*> CNoteCtrl::FindNotes() const
{
    std::vector<Story::CStory*> found;
    Story::CStory* owner = m_pOwningLayout ? m_pOwningLayout->GetStory() : nullptr;
    if (!owner || !owner->HoldsNotes())
        return found;
    // Paragraphs and their glyphs are walked in order, which gives the text order of the stack.
    // Notes of the other type and notes without a body are passed over.
    for (int p = 0; p < owner->GetParagraphCount(); ++p)
        for (const Story::CLogGlyphState& state : *owner->GetParagraph(p))
            if (const auto* note = dynamic_cast<const Story::CGlyphNote*>(state.GetGlyph());
                note && note->GetType() == m_nNoteType && note->GetBody())
                found.push_back(note->GetBody());
    return found;
}

void CNoteCtrl::Release(Note& note)
{
    // The selection lets go of the layout before the layout loses its story and its column.
    if (Story::CSelection* selection = GetSelection(); selection && selection->GetLayout() == note.layout.get())
        selection->SetLayout(nullptr);
    note.layout->SetStory(nullptr);
    note.column->SetFrame(nullptr);
    note.layout->Remove(note.column.get());
}

void CNoteCtrl::RefreshNotes()
{
    // Read before the list is rebuilt, as m_nCurrent is an index into the old list.
    Story::CStory* current = GetCurrentStory();
    const std::vector<Story::CStory*> stories = FindNotes();
    std::vector<Note> kept;
    kept.reserve(stories.size());
    // Stories already shown move over with their layout and column; new ones get their own. If A,
    // B and C were shown and the text now holds A, C and D, then A and C are moved, D is made, and
    // B stays behind in m_notes.
    for (Story::CStory* story : stories) {
        const auto it = std::find_if(m_notes.begin(), m_notes.end(),
                                     [&](const Note& note) { return note.story.get() == story; });
        if (it != m_notes.end()) {
            kept.push_back(std::move(*it));
            m_notes.erase(it);
            continue;
        }
        Note note;
        note.story = story;
        note.layout = NewLayout();
        note.layout->SetStory(story);
        note.column = NewColumn();
        note.column->SetFrame(this);
        note.layout->Insert(0, note.column.get());
        kept.push_back(std::move(note));
    }
    // What is left in m_notes has no place in the text any more.
    for (Note& gone : m_notes)
        Release(gone);
    m_notes = std::move(kept);
    m_nCurrent = -1;
    // The same story becomes current again at its new index; if its note is gone, none is current.
    for (int i = 0; i < GetNoteCount(); ++i)
        if (m_notes[size_t(i)].story.get() == current)
            m_nCurrent = i;
    // Forced, because the tops can change although the width did not.
    Restack(true);
    update();
}

Story::CStory* CNoteCtrl::GetNoteStory(int index) const
{
    return index >= 0 && index < GetNoteCount() ? m_notes[size_t(index)].story.get() : nullptr;
}

Story::CLayout* CNoteCtrl::GetLayout(const Story::CStory* story) const
{
    for (const Note& note : m_notes)
        if (story && note.story.get() == story)
            return note.layout.get();
    return nullptr;
}

void CNoteCtrl::SetCurrentStory(Story::CStory* story)
{
    int index = -1;
    for (int i = 0; i < GetNoteCount(); ++i)
        if (story && m_notes[size_t(i)].story.get() == story)
            index = i;
    // A story that is not shown here gives -1, the same as passing none.
    if (index == m_nCurrent)
        return;
    m_nCurrent = index;
    update();
}

Story::CStory* CNoteCtrl::GetCurrentStory() const
{
    return GetNoteStory(m_nCurrent);
}

Story::CLayout* CNoteCtrl::GetCurrentLayout() const
{
    return m_nCurrent >= 0 ? m_notes[size_t(m_nCurrent)].layout.get() : nullptr;
}

Story::CColumn* CNoteCtrl::GetColumn() const
{
    return m_nCurrent >= 0 ? m_notes[size_t(m_nCurrent)].column.get() : nullptr;
}

void CNoteCtrl::VisitColumns(const std::function<void(Story::CColumn&)>& visit) const
{
    for (const Note& note : m_notes)
        visit(*note.column);
}

bool CNoteCtrl::DoesOwnColumn(const Story::CColumn* column) const
{
    return column && std::any_of(m_notes.begin(), m_notes.end(),
                                 [&](const Note& note) { return note.column.get() == column; });
}

Story::CColumn* CNoteCtrl::GetColumnFromPoint(const CPoint& client) const
{
    const int y = ClientToColumn(client).y;
    for (size_t i = 0; i < m_notes.size(); ++i) {
        const CRect& box = m_notes[i].column->GetFlowBox();
        // The flow box has no real bottom, so the composed height gives it. With a height of 300
        // and a gap of 120, a note at 0 takes y from 0 to 419 and the next starts at 420. The gap
        // must be computed as in Restack, or points between notes would miss or overlap.
        const int bottom = box.top + (i < m_heights.size() ? m_heights[i] : 0);
        // The gap below a note belongs to it.
        const int gap = int(std::lround(kNoteGap * 100.0 / GetZoom() * kUnitsPerPixel));
        if (y >= box.top && y < bottom + gap)
            return m_notes[i].column.get();
    }
    return nullptr;
}

int CNoteCtrl::GetContentHeight() const
{
    if (m_notes.empty() || m_heights.empty())
        return 0;
    const int bottom = m_notes.back().column->GetFlowBox().top + m_heights.back();
    // Column units become pixels at the current zoom, rounded up so that the last line is not cut
    // off. No gap is counted after the last note.
    return int(std::ceil(bottom * GetZoom() / 100.0 / kUnitsPerPixel)) + GetUnusedBorder().top;
}

// Places the columns from the top down, composing each before the next, because a top depends on
// the heights above it. Heights of 300 and 500 with a gap of 120 give tops of 0, 420 and 1040.
void CNoteCtrl::Restack(bool force)
{
    const int pixels = std::max(1, GetTextArea().width() - GetSelectMarginWidth() - GetScrollMarginWidth() -
                                       GetUnusedBorder().left - GetUnusedBorder().right);
    const int width = int(std::lround(pixels * 100.0 / GetZoom() * kUnitsPerPixel));
    // Dividing by the zoom keeps the gap at the same number of screen pixels: at 200 percent it is
    // half as many units.
    const int gap = int(std::lround(kNoteGap * 100.0 / GetZoom() * kUnitsPerPixel));
    if (!force && width == m_nWidth)
        return;
    m_nWidth = width;
    m_heights.assign(m_notes.size(), 0);
    int top = 0;
    for (size_t i = 0; i < m_notes.size(); ++i) {
        Note& note = m_notes[i];
        // A moved or resized column needs a full update; one that stays in place is updated only
        // when its composition is missing or out of date.
        if (note.column->GetFlowBox() != CRect(0, top, width, top + kUnbounded)) {
            note.column->SetFlowBox(CRect(0, top, width, top + kUnbounded));
            note.layout->FullUpdate();
        } else if (!note.layout->IsComposed() || !note.layout->IsPublishedCurrent()) {
            note.layout->FastUpdate();
        }
        const auto composed = note.column->GetComposed();
        m_heights[i] = composed ? composed->usedHeight : 0;
        top += m_heights[i] + gap;
    }
    UpdateScrollBar();
}

void CNoteCtrl::UpdateColumnWidth()
{
    Restack(false);
}

void CNoteCtrl::Compose()
{
    // A negative width marks a pending change. RefreshNotes ends in a forced Restack, so nothing
    // is left to do after it.
    if (m_nWidth < 0 || FindNotes().size() != m_notes.size()) {
        RefreshNotes();
        return;
    }
    // An edit may change a note's height, and so where the next ones stand.
    bool moved = false;
    // Stops at the first note whose height changed, since the Restack below composes the remaining
    // ones.
    for (size_t i = 0; i < m_notes.size() && !moved; ++i) {
        Note& note = m_notes[i];
        if (!note.layout->IsComposed() || !note.layout->IsPublishedCurrent())
            note.layout->FastUpdate();
        const auto composed = note.column->GetComposed();
        moved = i >= m_heights.size() || (composed ? composed->usedHeight : 0) != m_heights[i];
    }
    if (moved)
        Restack(true);
}

void CNoteCtrl::TakeColumnAt(const QPoint& client)
{
    // A point outside the notes leaves the current one as it is.
    if (Story::CColumn* column = GetColumnFromPoint(CPoint(client.x(), client.y())))
        for (const Note& note : m_notes)
            if (note.column.get() == column)
                SetCurrentStory(note.story.get());
}

void CNoteCtrl::mousePressEvent(QMouseEvent* event)
{
    // The note under the pointer becomes current before the base class handles the press, so that
    // GetColumn already answers with that note's column.
    if (event->button() == Qt::LeftButton)
        TakeColumnAt(event->position().toPoint());
    CBaseCtrl::mousePressEvent(event);
}

void CNoteCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        TakeColumnAt(event->position().toPoint());
    CBaseCtrl::mouseDoubleClickEvent(event);
}

} // namespace VuiStory
