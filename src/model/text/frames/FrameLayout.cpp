/*
 * Keeps the ordered chain of frames a story flows through and ties it to the frames, the story and
 * two storage forms. Chain and frames hold raw pointers to one another, so inserting, removing,
 * detaching and archive reading change m_frames and the frame's layout pointer together. Questions
 * about a column are answered by searching the chain for the frame that holds it. In an archive,
 * frames and story travel as object references; in the property form, a key looked up in a map of
 * the loading document leads the frames of one chain back to one layout.
 */
#include "model/text/frames/FrameLayout.h"

#include <algorithm>
#include <stdexcept>

#include "model/text/ArchiveSharedRead.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/IDornelDoc.h"
#include "model/text/IObjectMoveQueue.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextEffects.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/StringFormat.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(FrameLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kEffectsPreviewDelay = 500;
constexpr int kSchema = 1;

// Null at any step (no node, no session, a document that is no ITextLoadContext) gives null, which
// the callers take as having no story root and no map of layouts to share.
ITextLoadContext* LoadContextOf(IClassProperty* node)
{
    VCClassPropertySession* session = node ? node->GetSession() : nullptr;
    return dynamic_cast<ITextLoadContext*>(session ? session->GetDocument() : nullptr);
}
} // namespace

FrameLayout::~FrameLayout()
{
    DetachFrames();
}

void FrameLayout::DetachFrames()
{
    // The chain is moved to a local and the members emptied before any frame is touched, so a call
    // that comes back into RemoveFrame finds nothing to erase and cannot upset the loop.
    std::vector<Frame*> frames = std::move(m_frames);
    m_frames.clear();
    m_readAhead.clear();
    for (Frame* frame : frames) {
        frame->DetachColumnsFromLayout();
        frame->SetLayout(nullptr);
        // A frame in an object tree belongs to its parent.
        if (!frame->GetParent())
            delete frame;
    }
}

void FrameLayout::InsertFrame(int index, Frame* frame)
{
    if (!frame)
        return;
    // The frame count itself is a valid index and means append: with 3 frames, 0 to 3 pass and 4
    // throws. The check comes before the frame leaves its former layout, so a bad index changes
    // nothing.
    if (index < 0 || index > GetFrameCount())
        throw std::out_of_range("frame index");
    if (frame->GetFrameLayout() && frame->GetFrameLayout() != this)
        frame->GetFrameLayout()->RemoveFrame(frame);
    // A frame already in this chain keeps its place; inserting it again does not move it to the
    // new index.
    if (IndexOfFrame(frame) >= 0)
        return;
    m_frames.insert(m_frames.begin() + index, frame);
    // The back pointer is set before the columns are attached, since attaching is done by the
    // frame and needs to know which layout to go to.
    frame->SetLayout(this);
    frame->AttachColumnsToLayout();
}

void FrameLayout::AppendFrame(Frame* frame)
{
    InsertFrame(GetFrameCount(), frame);
}

void FrameLayout::RemoveFrame(Frame* frame)
{
    if (!frame)
        return;
    // The back pointer is checked apart from the chain, so a frame that points here without being
    // listed is still let go, and one that points to another layout keeps its columns there.
    if (frame->GetFrameLayout() == this) {
        frame->DetachColumnsFromLayout();
        frame->SetLayout(nullptr);
    }
    const auto it = std::find(m_frames.begin(), m_frames.end(), frame);
    if (it != m_frames.end())
        m_frames.erase(it);
    // The read-ahead list must not outlast the chain entry, or it would keep a pointer to a frame
    // that may be deleted next.
    std::erase(m_readAhead, frame);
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
    // Columns are matched by address among both the text columns and the note columns, so a note
    // column also leads to its frame. The first frame that holds it wins; -1 means none does.
    for (size_t f = 0; f < m_frames.size(); ++f) {
        const auto& columns = m_frames[f]->GetTextColumns();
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

void FrameLayout::OnComposed(Story::CColumn* column)
{
    BaseLayout::OnComposed(column);
    Frame* frame = GetFrameForColumn(column);
    IDornelDoc* document = frame ? frame->GetDocument() : nullptr;
    // Without a frame, a document or a queue there is nobody to hand the objects to, and they stay
    // as they are.
    IObjectMoveQueue* queue = document ? document->GetMoveQueue() : nullptr;
    if (!queue)
        return;
    // Only children with an inline anchor whose glyph no longer belongs to a story are queued.
    // Children without an anchor were not placed by the text and are left alone. The loop itself
    // unlinks nothing, so the walk along the siblings stays valid.
    for (Tree* child = frame->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        const Story::CGlyphPlaceHolder* anchor = object ? object->GetInlineAnchor() : nullptr;
        if (anchor && !anchor->GetStory())
            queue->QueueRemove(object);
    }
}

void FrameLayout::OnUncompose()
{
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
    // Two columns without an object must not count as one object, hence the test of objectA for
    // null; they fall through to the null result below.
    if (objectA && objectA == objectB)
        return Kernel::CPtr<Story::CWrapShape>(shape);
    if (!objectA || !objectB || !objectA->GetSpread() || objectA->GetSpread() != objectB->GetSpread())
        return nullptr;
    // Points go from B's own coordinates to the spread and from there back into A's. With plain
    // offsets, B at x 300 and A at x 100, a point at 10 in B lies at 310 on the spread and at 210
    // in A.
    V2DLtGeneral map = objectB->GetWorldTransform();
    map += objectA->GetWorldTransform().GetInverse();
    std::vector<CPoint> points = shape->GetPoints();
    if (!points.empty())
        map.ApplyTo(points.data(), int(points.size()));
    // The mapping is put into a copy, as the given shape still serves its own column. Points are
    // mapped one for one, so the counts that divide them into polygons stay valid.
    Kernel::CPtr<Story::CWrapShape> converted(new Story::CWrapShape(*shape));
    if (!points.empty())
        converted->SetPolygon(points, shape->GetCounts());
    return converted;
}

void FrameLayout::EnsureStory(IClassProperty* source)
{
    if (GetStory())
        return;
    Kernel::CPtr<Story::CStory> story = GetTextStoryFactory()->NewStory();
    ITextLoadContext* context = LoadContextOf(source);
    // A story made during a load joins the root being loaded before the layout attaches to it;
    // without a root it stays loose.
    if (Story::CRoot* root = context ? context->GetLoadingStoryRoot() : nullptr)
        root->Append(story);
    AttachToStory(story.get());
}

void FrameLayout::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    BaseLayout::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_frames.size());
        for (const Frame* frame : m_frames)
            ar.WriteObject(frame);
        ar.WriteObject(GetStory());
        return;
    }
    // A frame reference is at least two bytes.
    const ULONGLONG count = ar.ReadCount(2);
    // The limit is tested before the loop, so a damaged count cannot make it read on for millions
    // of frames.
    if (count > kMaxFrames)
        throw CArchiveException(CArchiveException::badIndex);
    for (int c = 0; c < GetColumnCount(); ++c)
        if (!dynamic_cast<ColumnProxy*>(GetColumn(c)))
            throw CArchiveException(CArchiveException::badIndex);
    // The new chain is gathered in locals, and m_frames is replaced only once everything has been
    // read. If reading throws, the former chain is still in place.
    std::vector<Frame*> frames;
    std::vector<Frame*> readHere;
    Kernel::CPtr<Story::CStory> story;
    try {
        for (ULONGLONG i = 0; i < count; ++i) {
            // The frame whose reading reached this layout is still being
            // read further up; every other frame is read here and must name
            // this layout as its own.
            bool reference = false;
            auto* frame = static_cast<Frame*>(ReadSharedObject(ar, RUNTIME_CLASS(Frame), &reference));
            if (frame && !reference)
                readHere.push_back(frame);
            // Three things are refused: a null frame, a frame read here that names another layout,
            // and a frame listed twice. A mere reference is excused from the second test because
            // its own layout pointer may not have been read yet.
            if (!frame || (!reference && frame->GetFrameLayout() != this) ||
                std::find(frames.begin(), frames.end(), frame) != frames.end())
                throw CArchiveException(CArchiveException::badIndex);
            frames.push_back(frame);
        }
        // An archive of schema 0 ends with the frames; reading on for a story would eat into
        // whatever is stored next.
        if (schema >= 1)
            story = Kernel::CPtr<Story::CStory>(
                static_cast<Story::CStory*>(ar.ReadObject(RUNTIME_CLASS(Story::CStory))));
    } catch (...) {
        // Frames read here in no tree belonged to this read alone.
        for (Frame* frame : readHere) {
            // The pointer is cleared for frames that have a parent too, since they live on and
            // must not point to a layout whose read failed.
            frame->SetLayout(nullptr);
            if (!frame->GetParent())
                delete frame;
        }
        throw;
    }
    // This has to come before the two assignments, because it empties m_readAhead as well as
    // m_frames.
    DetachFrames();
    m_frames = frames;
    m_readAhead.assign(readHere.begin(), readHere.end());
    // This also links the frame that came in as a reference, which was not required to name this
    // layout.
    for (Frame* frame : frames)
        frame->SetLayout(this);
    if (story)
        AttachToStory(story.get());
    if (GetStory())
        TextEffects::StripTextEffects(GetStory());
}

bool FrameLayout::HoldsReadAhead(const Frame* frame) const
{
    // m_readAhead is not updated when a tree takes a frame, so the missing parent is what shows
    // that the frame is still waiting.
    return frame && !frame->GetParent() &&
           std::find(m_readAhead.begin(), m_readAhead.end(), frame) != m_readAhead.end() && IndexOfFrame(frame) >= 0;
}

bool FrameLayout::GetProperties(IClassProperty* node)
{
    if (!BaseLayout::GetProperties(node))
        return false;
    if (Story::CStory* story = GetStory())
        node->AddChild(CString(u"Story"))->PutObject(story->GetOutputRuntimeClassName(), story);
    return true;
}

bool FrameLayout::SetProperties(IClassProperty* node)
{
    if (!Story::CLayout::SetProperties(node))
        return false;
    // The frames bring their columns.
    if (GetColumnCount() > 0)
        Remove(0, GetColumnCount());
    if (IClassProperty* child = node->FindChild(CString(u"Story"))) {
        IPropHandler* object = nullptr;
        if (child->TakeObject(object, RUNTIME_CLASS(Story::CStory))) {
            Kernel::CPtr<Story::CStory> story(dynamic_cast<Story::CStory*>(object));
            if (!story) {
                child->DiscardObject(object);
                return true;
            }
            ITextLoadContext* context = LoadContextOf(node);
            if (Story::CRoot* root = context ? context->GetLoadingStoryRoot() : nullptr)
                root->Append(story);
            AttachToStory(story.get());
        }
    }
    // Reached with no story when the node has no "Story" child or its object could not be taken.
    if (!GetStory())
        CreateMissingStory(node);
    return true;
}

namespace {

// The layout's place among the layouts of the stories of its root.
CString LayoutKey(FrameLayout* layout)
{
    Story::CStory* story = layout ? layout->GetStory() : nullptr;
    Story::CRoot* root = story ? story->GetRoot() : nullptr;
    if (!root)
        return CString();
    // The index tells apart several layouts of one story; it stays 0 when the root has no list or
    // the list does not hold this layout.
    int index = 0;
    if (StoryLayoutList* list = StoryLayoutList::Of(root)) {
        const auto layouts = list->GetLayouts(story);
        const auto it = std::find_if(layouts.begin(), layouts.end(),
                                     [&](const auto& held) { return held.get() == layout; });
        index = it == layouts.end() ? 0 : int(it - layouts.begin());
    }
    // The first layout of the story at index 2 gets "2/0", its second "2/1".
    CString key;
    key.Format(CString(u"%d/%d"), root->GetStoryIndex(story), index);
    return key;
}

} // namespace

void FrameLayout::WriteFrameLayout(IClassProperty* frameNode, FrameLayout* layout)
{
    if (!layout)
        return;
    // A layout whose story has no root gets no key; its properties are still written, but no other
    // frame can find it by key on reading.
    const CString key = LayoutKey(layout);
    if (!key.IsEmpty())
        frameNode->SetValue(CString(u"LayoutKey"), CVariant(key));
    frameNode->AddChild(CString(u"Layout"))->PutObject(layout->GetOutputRuntimeClassName(), layout);
}

Kernel::CPtr<FrameLayout> FrameLayout::ReadFrameLayout(IClassProperty* frameNode)
{
    ITextLoadContext* context = LoadContextOf(frameNode);
    auto* known = context ? context->GetLoadingFrameLayouts() : nullptr;
    CString key;
    CVariant value;
    // A key that cannot be turned into a string counts as no key, so the layout is read for this
    // frame alone.
    if (frameNode->GetValue(CString(u"LayoutKey"), value) && !value.ToString(key))
        key = CString();
    if (known && !key.IsEmpty()) {
        const auto it = known->find(key);
        if (it != known->end())
            return it->second;
    }
    IClassProperty* child = frameNode->FindChild(CString(u"Layout"));
    IPropHandler* object = nullptr;
    if (!child || !child->TakeObject(object, RUNTIME_CLASS(FrameLayout)))
        return nullptr;
    Kernel::CPtr<FrameLayout> layout(dynamic_cast<FrameLayout*>(object));
    if (!layout) {
        child->DiscardObject(object);
        return nullptr;
    }
    // Entered only after a successful read, so a later frame with the same key gets this very
    // layout instead of reading a second one.
    if (known && !key.IsEmpty())
        (*known)[key] = layout;
    return layout;
}
