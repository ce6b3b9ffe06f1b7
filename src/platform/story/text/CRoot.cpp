/*
 * Keeps a document's stories in order and ties each to its root through a back pointer, which also
 * marks a story as taken. Single stories come and go through Insert and Remove, while both ways of
 * reading, archive and property tree, build a complete new list first and swap it in through
 * Replace. The style sheet is likewise read into a local one and handed over after the swap, so
 * bad input met before that leaves stories and styles as they were. Listeners hear of a removed
 * story once the list no longer holds it.
 */
#include "platform/story/text/CRoot.h"

#include <QVector>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/CClassRegistry.h"
#include "platform/story/PropertyObjects.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CSpell.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_SERIAL(CRoot, VCObject, 0)

CRoot::CRoot() : m_styleSheet(new CStyleSheet), m_eventRouter(new CEventRouter), m_fontMap(new VCFontMap)
{
    // The sheet is made before it can know its owner, so the link back is set here.
    m_styleSheet->m_pRoot = this;
}

CRoot::~CRoot()
{
    // The loop runs over a copy, so a selection that takes itself off m_selections during SetRoot
    // cannot invalidate it.
    for (CSelection* selection : std::vector<CSelection*>(m_selections))
        selection->SetRoot(nullptr);
    // Stories are reference counted and may outlive the root in other hands, so their back
    // pointers must not dangle.
    for (const auto& story : m_stories)
        story->m_pRoot = nullptr;
}

void CRoot::Append(const Kernel::CPtr<CStory>& story)
{
    Insert(GetStoryCount(), story);
}

void CRoot::Insert(int index, const Kernel::CPtr<CStory>& story)
{
    // The null test has to come first, as the other two dereference the story. Both checks precede
    // the insertion, so a refused call changes nothing.
    if (!story || story->m_pRoot || story->IsNote())
        throw std::invalid_argument("story missing, in a root already, or a note");
    if (index < 0 || index > GetStoryCount())
        throw std::out_of_range("story index out of range");
    m_stories.insert(m_stories.begin() + index, story);
    story->m_pRoot = this;
}

bool CRoot::Remove(CStory* story)
{
    // A story not held here gives index -1, which the overload by index answers with false.
    return Remove(GetStoryIndex(story));
}

bool CRoot::Remove(int index)
{
    if (index < 0 || index >= GetStoryCount())
        return false;
    // Held until the root has let go of it.
    const Kernel::CPtr<CStory> story = m_stories[size_t(index)];
    m_stories.erase(m_stories.begin() + index);
    story->m_pRoot = nullptr;
    // Sent last, so a listener that asks for the story's index already gets -1.
    m_eventRouter->OnRemoveStory(story.get());
    return true;
}

void CRoot::SetEventRouter(CEventRouter* router)
{
    // Remove and Replace use the router without a null test, so null is turned into a fresh
    // router.
    m_eventRouter =
        router ? Kernel::CPtr<CEventRouter>(router) : Kernel::CPtr<CEventRouter>(new CEventRouter);
}

void CRoot::SetSpellChecker(CSpell* checker)
{
    m_spellChecker = checker;
}

void CRoot::SetFontMap(VCFontMap* map)
{
    m_fontMap = map ? Kernel::CPtr<VCFontMap>(map) : Kernel::CPtr<VCFontMap>(new VCFontMap);
    OnFontMapChanged();
}

void CRoot::OnFontMapChanged()
{
    // Nothing is composed yet, so no layout depends on the map.
}

void CRoot::AppendSelection(CSelection* selection)
{
    // Null and repeated selections are ignored, so a selection is listed at most once.
    if (selection && std::find(m_selections.begin(), m_selections.end(), selection) == m_selections.end())
        m_selections.push_back(selection);
}

void CRoot::RemoveSelection(CSelection* selection)
{
    m_selections.erase(std::remove(m_selections.begin(), m_selections.end(), selection), m_selections.end());
}

std::unique_ptr<CSelection> CRoot::NewRootSelection()
{
    return std::make_unique<CSelection>(this);
}

Kernel::CPtr<CStory> CRoot::NewStory(bool temporary)
{
    Kernel::CPtr<CStory> story = CClassRegistry::NewStory();
    // Set before Append, which is virtual, so an override already sees which kind of story it is
    // given.
    story->SetIsTemporary(temporary);
    Append(story);
    return story;
}

CStory* CRoot::GetStory(int index) const
{
    if (index < 0 || index >= GetStoryCount())
        throw std::out_of_range("story index out of range");
    return m_stories[size_t(index)].get();
}

int CRoot::GetStoryIndex(const CStory* story) const
{
    for (size_t i = 0; i < m_stories.size(); ++i)
        if (m_stories[i].get() == story)
            return int(i);
    return -1;
}

std::vector<CStory*> CRoot::GetPermanentStories() const
{
    std::vector<CStory*> out;
    for (const auto& story : m_stories)
        if (!story->IsTemporary())
            out.push_back(story.get());
    return out;
}

std::vector<CStory*> CRoot::GetTemporaryStories() const
{
    std::vector<CStory*> out;
    for (const auto& story : m_stories)
        if (story->IsTemporary())
            out.push_back(story.get());
    return out;
}

void CRoot::Replace(std::vector<Kernel::CPtr<CStory>> stories)
{
    // Each story must be held by this vector alone. One listed twice has a reference count of 2,
    // so the whole set is refused before anything changes. Entries must not be null; both callers
    // test for that.
    for (const auto& story : stories)
        if (story->m_pRoot || story->IsNote() || story->GetRefCount() != 1)
            throw std::invalid_argument("story already held elsewhere");
    for (const auto& story : m_stories)
        story->m_pRoot = nullptr;
    // The old stories stay alive until every listener has heard of them.
    const std::vector<Kernel::CPtr<CStory>> removed = std::exchange(m_stories, std::move(stories));
    for (const auto& story : m_stories) {
        // The hook runs with the new list in place and the story linked to this root, but before
        // the old stories are reported as removed.
        story->m_pRoot = this;
        BindLoadedObject(story.get());
    }
    for (const auto& story : removed)
        m_eventRouter->OnRemoveStory(story.get());
}

// Schema 0: the style sheet, then the count of permanent stories and each
// as an object.
void CRoot::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    MapDocumentObjects(ar);
    if (ar.IsStoring()) {
        m_styleSheet->Serialize(ar);
        const std::vector<CStory*> stories = GetPermanentStories();
        ar.WriteCount(stories.size());
        for (CStory* story : stories)
            ar.WriteObject(story);
        return;
    }
    CStyleSheet sheet;
    sheet.Serialize(ar);
    const ULONGLONG count = ar.ReadCount(1);
    std::vector<Kernel::CPtr<CStory>> stories;
    for (ULONGLONG i = 0; i < count; ++i) {
        Kernel::CPtr<CStory> story(static_cast<CStory*>(ar.ReadObject(RUNTIME_CLASS(CStory))));
        // Replace dereferences its entries untested, so a null object has to be stopped here.
        if (!story)
            throw CArchiveException(CArchiveException::badIndex);
        stories.push_back(std::move(story));
    }
    try {
        Replace(std::move(stories));
    } catch (const std::invalid_argument&) {
        // For the caller a story that cannot be taken over is bad data, so the argument error
        // leaves as an archive error.
        throw CArchiveException(CArchiveException::badIndex);
    }
    // The content moves into the existing sheet object, so pointers handed out by GetStyleSheet
    // stay valid.
    m_styleSheet->TakeContent(sheet);
}

// Properties: the child "StyleSheet", then a "Story" child per permanent story.
bool CRoot::GetProperties(IClassProperty* node)
{
    node->AddChild(CString(u"StyleSheet"))
        ->PutObject(m_styleSheet->GetOutputRuntimeClassName(), m_styleSheet.get());
    // A story of the engine's own class writes its text on another thread;
    // one holding objects of any other class is written here.
    const std::vector<CStory*> stories = GetPermanentStories();
    const std::vector<IPropHandler*> objects(stories.begin(), stories.end());
    static const CRuntimeClass* const storyClasses[] = {CClassRegistry::GetEngineClassRecord("Story::CStory")};
    // Only the exact class counts: a story of a class derived from CStory answers false.
    VCClassProperty::PutObjectsInOrder(node, u"Story", objects, storyClasses, [&stories](qsizetype i) {
        return stories[std::size_t(i)]->GetRuntimeClass() == RUNTIME_CLASS(CStory);
    });
    return true;
}

bool CRoot::SetProperties(IClassProperty* node)
{
    // A root without a sheet reads as one with an empty sheet.
    CStyleSheet sheet;
    if (IClassProperty* child = node->FindChild(CString(u"StyleSheet")))
        if (!sheet.SetProperties(child))
            return false;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Story"), children);
    std::vector<Kernel::CPtr<CStory>> stories;
    for (IClassProperty* child : children) {
        std::unique_ptr<CStory> story = TakeOwnedObject<CStory>(child);
        if (!story)
            return false;
        // Ownership passes to a counted pointer, whose single reference is what Replace asks for.
        stories.emplace_back(story.release());
    }
    try {
        Replace(std::move(stories));
    } catch (const std::invalid_argument&) {
        return false;
    }
    m_styleSheet->TakeContent(sheet);
    return true;
}

} // namespace Story
