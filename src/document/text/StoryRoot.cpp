/*
 * Connects the text engine's root to its document: rendering locks, the merge source and the
 * colour scheme are passed on to the document, and the active selection comes from one finder
 * shared by all roots. It also tidies the story list. PurgeOrphanStories repeats single removals
 * until nothing is left to remove, and MergeCarriedStories replaces duplicates after a load by
 * comparing their written properties.
 */
#include "document/text/StoryRoot.h"

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/text/BaseLayout.h"
#include "model/text/TextObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/text/CStory.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(StoryRoot, Story::CRoot)

namespace {
// Set through SetActiveTextView and not owned, so whoever installs a finder must reset this before
// destroying it.
IActiveTextView* g_activeTextView = nullptr;
} // namespace

StoryRoot::StoryRoot(DornelDoc* document) : m_pDocument(document)
{
}

StoryRoot::~StoryRoot() = default;

IDornelDoc* StoryRoot::GetRootDocument() const
{
    return m_pDocument;
}

void StoryRoot::LockRendering()
{
    if (m_pDocument)
        m_pDocument->LockRendering();
}

void StoryRoot::UnlockRendering()
{
    if (m_pDocument)
        m_pDocument->UnlockRendering();
}

void StoryRoot::SetActiveTextView(IActiveTextView* finder)
{
    g_activeTextView = finder;
}

Story::CMailMergeProvider* StoryRoot::GetMergeProvider() const
{
    return m_pDocument ? m_pDocument->GetMergeSource() : nullptr;
}

Story::CSelection* StoryRoot::GetActiveSelection() const
{
    CDocument* document = nullptr;
    Story::CSelection* selection = nullptr;
    if (!g_activeTextView || !g_activeTextView->GetActiveView(document, selection))
        return nullptr;
    // A view of another document has nothing to say about this one's text.
    return document == static_cast<CDocument*>(m_pDocument) ? selection : nullptr;
}

void StoryRoot::MapDocumentObjects(CArchive& ar)
{
    // The flag is off only while SerializeContents runs.
    if (m_bMapScheme)
        m_pDocument->MapCurrentSchemeInArchive(ar);
}

void StoryRoot::SerializeContents(CArchive& ar)
{
    m_bMapScheme = false;
    try {
        Serialize(ar);
    } catch (...) {
        // Restored on failure too, or later archives of this root would go on leaving the scheme
        // out of their map.
        m_bMapScheme = true;
        throw;
    }
    m_bMapScheme = true;
}

namespace {

// Whether the object or one of its parents stands in text.
bool IsInsideText(const DrawObject* object)
{
    for (const Tree* node = object; node; node = node->GetParent())
        if (const auto* drawable = dynamic_cast<const DrawObject*>(node); drawable && drawable->GetInlineAnchor())
            return true;
    return false;
}

} // namespace

void StoryRoot::PurgeOrphanStories()
{
    // Each pass that returns true must really have taken something away, or this loop would not
    // end.
    while (PurgeOnePass())
        if (m_pDocument)
            m_pDocument->ClearUndoHistory();
}

bool StoryRoot::PurgeOnePass()
{
    // Returns straight after the first removal, because removing changes the story and layout
    // lists being walked here; the next pass starts afresh.
    for (int s = GetStoryCount() - 1; s >= 0; --s) {
        Story::CStory* story = GetStory(s);
        if (story->IsTemporary() || !m_layouts.Knows(story))
            continue;
        for (const Kernel::CPtr<BaseLayout>& layout : m_layouts.GetLayouts(story)) {
            if (layout->GetColumnCount() > 0 || story->IsNote()) {
                TextObject* object = layout->GetColumnCount() > 0 ? GetColumnTextObject(layout->GetColumn(0)) : nullptr;
                // The layout stays when its first column has no text object, or when that object
                // is on a spread or inside other text. A note's layout without columns also ends
                // up here and stays.
                if (!object || object->GetSpread() || IsInsideText(object))
                    continue;
                object->DisconnectAndDelete();
                return true;
            }
            // Reached only for a layout without columns whose story is not a note. The story goes
            // along with its last layout.
            m_layouts.Remove(story, layout.get());
            if (m_layouts.GetLayouts(story).empty()) {
                m_layouts.RemoveStory(story);
                Remove(story);
            }
            return true;
        }
        // A note that still has a place in its owning text is kept even with no layouts.
        if (story->IsNote() && story->GetOwningLogPos().HasPosition())
            continue;
        if (!m_layouts.GetLayouts(story).empty())
            continue;
        m_layouts.RemoveStory(story);
        Remove(story);
        return true;
    }
    return false;
}

namespace {

// The story's property form: two stories written from one are equal here.
QByteArray StoredForm(Story::CStory& story)
{
    VCClassPropertySession session;
    VCClassProperty* node = session.GetRoot();
    node->PutObject(story.GetOutputRuntimeClassName(), &story);
    return VCPropertyXml::Write(*node);
}

} // namespace

void StoryRoot::MergeCarriedStories(int firstCarried)
{
    // Out-of-range values are harmless: -1 becomes 0, which leaves no earlier stories to match,
    // and a value above the count leaves no carried ones.
    firstCarried = std::clamp(firstCarried, 0, GetStoryCount());
    std::vector<bool> taken(static_cast<size_t>(firstCarried), false);
    std::vector<QByteArray> forms(static_cast<size_t>(firstCarried));
    for (int s = firstCarried; s < GetStoryCount();) {
        const Kernel::CPtr<Story::CStory> carried(GetStory(s));
        const CString text = carried->GetText();
        QByteArray form;
        int match = -1;
        for (int f = 0; f < firstCarried && match < 0; ++f) {
            // The cheap text comparison comes first, so the property form is written only for
            // stories with equal text. Forms of earlier stories are kept in forms and written once
            // at most.
            if (taken[size_t(f)] || GetStory(f)->GetText() != text)
                continue;
            if (form.isEmpty())
                form = StoredForm(*carried);
            if (forms[size_t(f)].isEmpty())
                forms[size_t(f)] = StoredForm(*GetStory(f));
            if (forms[size_t(f)] == form)
                match = f;
        }
        if (match < 0) {
            ++s;
            continue;
        }
        // The carried story moves into its copy's place: the stories keep
        // the order they were saved in.
        taken[size_t(match)] = true;
        // The later index goes first, so match still points at the right story. With A, B, B', C
        // and firstCarried 2, s = 2 matches 1 and the list becomes A, B', C. The next carried
        // story is now at 2, so s does not advance.
        Remove(s);
        Remove(match);
        Insert(match, carried);
    }
}
