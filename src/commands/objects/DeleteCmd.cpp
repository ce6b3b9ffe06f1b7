#include "commands/objects/DeleteCmd.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/commands/TreeConnection.h"
#include "model/connect/Link.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(DeleteCmd, SelectionCmd)

namespace {
constexpr UINT IDS_DELETE = 1922;
// The export cache and previews of the removed objects go stale.
constexpr LONG kHintPreviewsChanged = 79;

void DeleteLinkArray(LinkArray& links)
{
    for (Link* link : std::as_const(links))
        delete link;
    links.clear();
}
} // namespace

DeleteCmd::DeleteCmd(bool mapThreeDParts) : m_bMapThreeDParts(mapThreeDParts)
{
}

DeleteCmd::~DeleteCmd()
{
    m_Connections.Clear(m_bObjectsRemoved);
    ClearSavedLinks();
}

void DeleteCmd::ClearSavedLinks()
{
    for (auto& [object, links] : m_SavedLinks)
        DeleteLinkArray(links);
    m_SavedLinks.clear();
}

CString DeleteCmd::GetDescription(int) const
{
    return LoadResString(IDS_DELETE);
}

void DeleteCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    selection->MoveContainersLast();
    const auto isFace = [this](const DrawObject* object) {
        const DrawObject* parent = object ? object->GetParentDrawObject() : nullptr;
        return m_bMapThreeDParts && parent && parent->IsKindOf(RUNTIME_CLASS(ThreeDObject));
    };
    bool anyFace = false;
    for (int i = 0; i < selection->GetCount() && !anyFace; ++i)
        anyFace = isFace(selection->GetAt(i));
    Selection objects(selection->GetDocument());
    for (int i = 0; anyFace && i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        DrawObject* target = isFace(object) ? object->GetParentDrawObject() : object;
        if (target && !objects.Contains(target))
            objects.AddObject(target);
    }
    // An object whose container is deleted too goes inside it: taken out
    // on its own as well, it would be freed twice.
    SetSelection(OutermostOf(anyFace ? objects : *selection));
    Remove(true);
}

void DeleteCmd::Redo()
{
    Remove(false);
}

void DeleteCmd::Remove(bool firstRun)
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    for (int i = 0; i < stored->GetCount(); ++i)
        stored->GetAt(i)->NotifyRemovedFromDocument();
    IDornelDoc* document = stored->GetDocument();
    Selection spreads(document);
    UpdateViews(SelectionHint::BeforeChange);
    if (document && GetUpdateViews())
        document->UpdateAllViews(nullptr, SelectionHint::Deselect, stored);

    ClearSavedLinks();
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject* object = stored->GetAt(i);
        if (object->GetLinkCount() > 0)
            object->CopyLinksTo(m_SavedLinks[object]);
        object->DetachLinks();
    }

    m_Connections.Clear(false);
    std::vector<DrawObject*> emptied;
    // The containers the selected objects leave, each once and once they
    // have all left, rather than once for every object.
    std::vector<DrawObject*> left;
    std::unordered_set<const DrawObject*> leftSeen;
    bool deferInvalidation = true;
    auto takeOut = [&](DrawObject* object) {
        if (DrawObject* spread = object->GetSpread(); spread && !spreads.Contains(spread))
            spreads.AddObject(spread);
        DrawObject* parent = object->GetParentDrawObject();
        if (firstRun && parent) {
            if (!deferInvalidation)
                parent->InvalidateBounds(0);
            else if (leftSeen.insert(parent).second)
                left.push_back(parent);
        }
        m_Connections.Add(object->Disconnect());
        // Every container the delete empties goes too, however deep; one
        // that is selected itself goes in its turn.
        if (firstRun && parent && !parent->GetFirstChild() && parent->IsDeletedWhenEmpty() &&
            !stored->Contains(parent) && std::find(emptied.begin(), emptied.end(), parent) == emptied.end())
            emptied.push_back(parent);
    };
    const int selected = stored->GetCount();
    for (int i = 0; i < selected; ++i)
        takeOut(stored->GetAt(i));
    for (DrawObject* parent : left)
        parent->InvalidateBounds(0);
    deferInvalidation = false;
    for (std::size_t i = 0; i < emptied.size(); ++i) {
        DrawObject* parent = emptied[i];
        stored->AddObject(parent, true);
        parent->NotifyRemovedFromDocument();
        takeOut(parent);
    }
    m_bObjectsRemoved = true;

    Selection none(document);
    UpdateViews(SelectionHint::AfterChange, &none);
    UpdateViews(kHintPreviewsChanged);
    UpdateViews(SelectionHint::TextWrap, &spreads);
    for (int i = 0; i < stored->GetCount(); ++i)
        stored->GetAt(i)->NotifyDetachedFromDocument();
}

void DeleteCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored || !m_bObjectsRemoved)
        return;
    for (int i = m_Connections.GetCount() - 1; i >= 0; --i) {
        m_Connections.GetAt(i)->Reconnect();
        if (DrawObject* object = stored->GetAt(i))
            object->InvalidateBounds(0);
    }
    m_bObjectsRemoved = false;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = stored->GetCount() - 1; i >= 0; --i)
        stored->GetAt(i)->NotifyReturnedToDocument();
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject* object = stored->GetAt(i);
        if (auto saved = m_SavedLinks.find(object); saved != m_SavedLinks.end()) {
            object->SetLinks(saved->second);
            DeleteLinkArray(saved->second);
            m_SavedLinks.erase(saved);
        }
        object->AttachLinks();
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(kHintPreviewsChanged);
    UpdateViews(SelectionHint::TextWrap);
    UpdateViews(SelectionHint::Select);
}
