/*
 * Runs a chain of frames through which one story flows. The order of m_frames fixes the order of
 * the columns, and each frame points back to its layout, so inserting and removing change the
 * list, the back pointer and the columns together. Lookups from a column to its frame serve
 * repainting and the conversion of wrap shapes between frames. Reading an archive collects and
 * checks the whole chain before it replaces the old one.
 */
#include "model/text/FrameLayout.h"

#include <algorithm>
#include <stdexcept>

#include "model/text/ColumnProxy.h"
#include "model/text/Frame.h"
#include "model/text/TextEffects.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/layout/CWrapShape.h"

IMPLEMENT_SERIAL(FrameLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kEffectsPreviewDelay = 500;
} // namespace

FrameLayout::~FrameLayout()
{
    DetachFrames();
}

void FrameLayout::DetachFrames()
{
    // The list is emptied first, and each back pointer is cleared before the delete, so a frame's
    // destructor does not call RemoveFrame on this layout in the middle of the loop.
    std::vector<Frame*> frames = std::move(m_frames);
    m_frames.clear();
    for (Frame* frame : frames) {
        frame->RemoveColumnsFromLayout();
        frame->SetFrameLayout(nullptr);
        // A frame in an object tree belongs to its parent.
        if (!frame->GetParent())
            delete frame;
    }
}

void FrameLayout::InsertFrame(int index, Frame* frame)
{
    if (!frame)
        return;
    if (index < 0 || index > GetFrameCount())
        throw std::out_of_range("frame index");
    // A frame belongs to one chain at a time, so it leaves its old layout first. One already in
    // this chain stays where it is, whatever index was asked for.
    if (frame->GetFrameLayout() && frame->GetFrameLayout() != this)
        frame->GetFrameLayout()->RemoveFrame(frame);
    if (IndexOfFrame(frame) >= 0)
        return;
    // List and back pointer must be set before the columns go in: InsertColumnsIntoLayout needs
    // the layout, and finds the place from the frame's index. Without that index the columns would
    // land at the front.
    m_frames.insert(m_frames.begin() + index, frame);
    frame->SetFrameLayout(this);
    frame->InsertColumnsIntoLayout();
}

void FrameLayout::AppendFrame(Frame* frame)
{
    InsertFrame(GetFrameCount(), frame);
}

// The frame is only unlinked, not deleted, even when it has no parent; from then on the caller has
// to see to it.
void FrameLayout::RemoveFrame(Frame* frame)
{
    if (!frame)
        return;
    if (frame->GetFrameLayout() == this) {
        frame->RemoveColumnsFromLayout();
        frame->SetFrameLayout(nullptr);
    }
    const auto it = std::find(m_frames.begin(), m_frames.end(), frame);
    if (it != m_frames.end())
        m_frames.erase(it);
}

int FrameLayout::IndexOfFrame(const Frame* frame) const
{
    const auto it = std::find(m_frames.begin(), m_frames.end(), frame);
    return it == m_frames.end() ? -1 : int(it - m_frames.begin());
}

int FrameLayout::IndexOfFrameForColumn(const Story::CColumn* column) const
{
    if (!column)
        return -1;
    for (size_t f = 0; f < m_frames.size(); ++f) {
        const auto& columns = m_frames[f]->GetTextColumns();
        // Note columns count too, so a repaint in a note finds the frame that shows it.
        const auto& notes = m_frames[f]->GetNoteColumns();
        const auto holds = [&](const auto& held) { return held.get() == column; };
        if (std::any_of(columns.begin(), columns.end(), holds) || std::any_of(notes.begin(), notes.end(), holds))
            return int(f);
    }
    return -1;
}

Frame* FrameLayout::GetFrameForColumn(const Story::CColumn* column) const
{
    const int index = IndexOfFrameForColumn(column);
    return index < 0 ? nullptr : m_frames[size_t(index)];
}

DrawObject* FrameLayout::GetObjectForColumn(Story::CColumn* column, void*)
{
    return GetFrameForColumn(column);
}

void FrameLayout::InvalidateColumnArea(void* view, int, int, Story::CColumn* column, const CRect& rect)
{
    if (Frame* frame = GetFrameForColumn(column))
        InvalidateObjectArea(view, frame, rect);
}

void FrameLayout::OnUncompose()
{
    // Effects are built from the look of the frame, so changed text makes their preview stale;
    // frames without an effects object are left alone.
    for (Frame* frame : m_frames)
        if (frame->HasLayerEffectsObject())
            frame->InvalidatePreview(kEffectsPreviewDelay);
    BaseLayout::OnUncompose();
}

Kernel::CPtr<Story::CWrapShape> FrameLayout::GetConvertedWrapShape(Story::CColumn* a, Story::CColumn* b,
                                                                   Story::CWrapShape* shape)
{
    if (!shape)
        return nullptr;
    TextObject* objectA = GetColumnTextObject(a);
    TextObject* objectB = GetColumnTextObject(b);
    if (objectA && objectA == objectB)
        return Kernel::CPtr<Story::CWrapShape>(shape);
    // Objects on different spreads, or on none, share no coordinates, so there is no shape to
    // give.
    if (!objectA || !objectB || !objectA->GetSpread() || objectA->GetSpread() != objectB->GetSpread())
        return nullptr;
    // Points go from B's space to the spread and from there into A's space. With B moved by 100
    // and A by 300, x = 10 in B becomes 110 on the spread and -190 in A.
    V2DLtGeneral map = objectB->GetWorldTransform();
    map += objectA->GetWorldTransform().GetInverse();
    std::vector<CPoint> points = shape->GetPoints();
    if (!points.empty())
        map.ApplyTo(points.data(), int(points.size()));
    // A copy is changed, because the given shape still serves column B in its own coordinates.
    Kernel::CPtr<Story::CWrapShape> converted(new Story::CWrapShape(*shape));
    if (!points.empty())
        converted->SetPolygon(points, shape->GetCounts());
    return converted;
}

void FrameLayout::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    // The base reads the columns, which must be there before the frames' stored counts can be
    // checked against them and shared out.
    BaseLayout::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_frames.size());
        for (const Frame* frame : m_frames)
            ar.WriteObject(frame);
        return;
    }
    const ULONGLONG count = ar.ReadCount(1);
    if (count > kMaxFrames)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<Frame*> frames;
    try {
        int wanted = 0;
        for (ULONGLONG i = 0; i < count; ++i) {
            auto* frame = static_cast<Frame*>(ar.ReadObject(RUNTIME_CLASS(Frame)));
            // A frame listed twice would claim columns twice and be deleted twice in the cleanup.
            // One that already has a layout is refused before it enters the list, so the cleanup
            // does not touch it.
            if (!frame || frame->GetFrameLayout() || std::find(frames.begin(), frames.end(), frame) != frames.end())
                throw CArchiveException(CArchiveException::badIndex);
            frames.push_back(frame);
            wanted += frame->GetStoredColumnCount();
        }
        // Every column of the layout belongs to one frame, in chain order.
        if (wanted != GetColumnCount())
            throw CArchiveException(CArchiveException::badIndex);
        for (int c = 0; c < GetColumnCount(); ++c)
            if (!dynamic_cast<ColumnProxy*>(GetColumn(c)))
                throw CArchiveException(CArchiveException::badIndex);
    } catch (...) {
        // A frame in no tree belonged to this read alone.
        for (Frame* frame : frames)
            if (!frame->GetParent())
                delete frame;
        throw;
    }
    // The old chain goes only after all checks have passed; a throw before this point leaves
    // m_frames as it was.
    DetachFrames();
    int next = 0;
    for (Frame* frame : frames) {
        std::vector<Kernel::CPtr<ColumnProxy>> columns;
        // Columns are dealt out in chain order: with stored counts 1 and 2, the first frame takes
        // column 0 and the second takes 1 and 2. The check of wanted keeps next within range.
        for (int c = 0; c < frame->GetStoredColumnCount(); ++c)
            columns.emplace_back(static_cast<ColumnProxy*>(GetColumn(next++)));
        frame->AdoptColumns(std::move(columns));
        // Set directly instead of through InsertFrame, since the columns already stand in the
        // layout in the right order.
        frame->SetFrameLayout(this);
        m_frames.push_back(frame);
    }
    // Left to the end, when the columns have their frames again; a layout without a story has
    // nothing to strip.
    if (GetStory())
        TextEffects::StripTextEffects(GetStory());
}
