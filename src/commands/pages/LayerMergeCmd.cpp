/*
 * Merges layers by moving their objects and guides into a target layer, with a Connection recorded
 * for each moved object and each emptied layer. Do saves the target's own guides and then runs
 * Redo, which does the whole merge. Undo puts the saved guides back and reconnects what was
 * recorded. Layers are looked up by their LayerInfo on each run, and a missing target means
 * nothing moves. Redo fills the two connection lists and Undo empties them, so the two have to
 * alternate.
 */
#include "commands/pages/LayerMergeCmd.h"

#include <algorithm>
#include <stdexcept>

#include "commands/pages/LayerHints.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/commands/Connection.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_MERGE_LAYERS = 3575;
constexpr int kBoundsDelay = 250;

// Copies every guide of one direction with its visibility; a position the
// target holds already keeps the target's guide.
void CopyGuides(const Layer& from, Layer& to)
{
    for (const int vertical : {1, 0}) {
        const Guides& source = from.GetGuides(vertical);
        for (int i = 0; i < source.GetCount(); ++i) {
            int position = 0;
            source.GetPosition(i, position);
            to.GetGuides(vertical).InsertGuide(-1, position, source.IsVisibleAt(i));
        }
    }
}

} // namespace

LayerMergeCmd::LayerMergeCmd(Spread* spread, const std::vector<LayerInfo*>& mergedInfos,
                             LayerInfo* targetInfo)
    : m_pSpread(spread), m_MergedInfos(mergedInfos), m_pTargetInfo(targetInfo)
{
    if (!spread)
        throw std::invalid_argument("the layers of a spread are merged");
}

// After an Undo both lists are already empty, so nothing that is back in the document is touched
// here.
LayerMergeCmd::~LayerMergeCmd()
{
    // Done: the emptied layers are out of the document and go with the
    // command; the moved objects belong to the target.
    m_RemovedLayers.Clear(true);
    m_MovedObjects.Clear(false);
}

CString LayerMergeCmd::GetDescription(int) const
{
    return LoadResString(IDS_MERGE_LAYERS);
}

void LayerMergeCmd::Do()
{
    // Emptied first, so that running Do again would not save each guide twice.
    for (auto& saved : m_SavedGuides)
        saved.clear();
    // The guides have to be saved before Redo: once CopyGuides has added those of the merged
    // layers, the target's own can no longer be told apart.
    if (Layer* target = m_pSpread->FindLayerWithInfo(m_pTargetInfo)) {
        for (const int vertical : {1, 0}) {
            const Guides& guides = target->GetGuides(vertical);
            for (int i = 0; i < guides.GetCount(); ++i) {
                Guides::Guide guide;
                guides.GetPosition(i, guide.m_nPosition);
                guide.m_bVisible = guides.IsVisibleAt(i) ? 1 : 0;
                m_SavedGuides[vertical].push_back(guide);
            }
        }
    }
    Redo();
}

void LayerMergeCmd::Redo()
{
    Layer* target = m_pSpread->FindLayerWithInfo(m_pTargetInfo);
    if (target) {
        Selection targetSelection(m_pSpread->GetDocument(), target);
        SendHint(LayerHints::BeforeSelectionChange, &targetSelection);

        // The order is read once, before any layer is taken out, so the positions compared below
        // stay valid while the spread loses layers.
        std::vector<LayerInfo*> order;
        m_pSpread->GetLayerInfos(order);
        const auto targetPosition = std::find(order.begin(), order.end(), m_pTargetInfo) - order.begin();
        std::vector<Layer*> below;
        for (LayerInfo* info : m_MergedInfos) {
            Layer* layer = m_pSpread->FindLayerWithInfo(info);
            // The target may be among the merged layers and is skipped: emptied into itself, it
            // would never run out of children.
            if (!layer || layer == target)
                continue;
            if (std::find(order.begin(), order.end(), info) - order.begin() < targetPosition)
                below.push_back(layer);
            else
                MoveIntoTarget(layer, target, true);
        }
        // Layers below go in from the nearest to the farthest, since each is put beneath
        // everything already there. With the order A, B, target, C, D and the merged layers listed
        // the same way, C and D are appended first, then B goes to the bottom, then A beneath it,
        // giving A, B, target, C, D. Within each side the result follows the order of
        // m_MergedInfos.
        for (auto it = below.rbegin(); it != below.rend(); ++it)
            MoveIntoTarget(*it, target, false);

        target->InvalidateBounds(kBoundsDelay);
        SendHint(LayerHints::AfterSelectionChange, &targetSelection);
    }
    SendHint(LayerHints::LayerListChanged, nullptr);
    SpreadRect::Redraw(m_pSpread, m_pSpread->GetPagesBounds());
}

void LayerMergeCmd::MoveIntoTarget(Layer* layer, Layer* target, bool atTop)
{
    DrawObject* previous = nullptr;
    // The first child is fetched anew each round because the one before has left the layer. The
    // loop ends when there is no child or the first one is not a DrawObject.
    while (auto* object = dynamic_cast<DrawObject*>(layer->GetFirstChild())) {
        // Recorded before the object gets its new parent, so that the record holds its old place
        // for Undo.
        m_MovedObjects.Add(new Connection(object, true));
        if (atTop)
            target->AppendChild(object);
        else if (previous)
            previous->InsertAfter(object);
        else
            target->InsertFirstChild(object);
        // Placing each later object after the previous one keeps their order at the bottom: a, b,
        // c end as a, b, c and then the target's own. Inserting each as first child would give c,
        // b, a.
        previous = object;
    }
    m_RemovedLayers.Add(new Connection(layer, true));
    CopyGuides(*layer, *target);
}

void LayerMergeCmd::Undo()
{
    Layer* target = m_pSpread->FindLayerWithInfo(m_pTargetInfo);
    if (target) {
        target->InvalidateBounds(kBoundsDelay);
        target->InvalidateAllGuides();
        target->RemoveAllGuides();
        for (const int vertical : {1, 0}) {
            for (const Guides::Guide& guide : m_SavedGuides[vertical])
                target->GetGuides(vertical).InsertGuide(-1, guide.m_nPosition, guide.m_bVisible != 0);
        }
    }
    Selection targetSelection(m_pSpread->GetDocument());
    if (target)
        targetSelection.AddObject(target, true);
    SendHint(LayerHints::BeforeSelectionChange, &targetSelection);
    // The layers return first, so that the objects go back into parents that are on the spread
    // again.
    m_RemovedLayers.ReconnectAll();
    m_MovedObjects.ReconnectAll();
    // Only the records are dropped here, as the document holds the layers and objects again. The
    // next Redo starts with empty lists.
    m_RemovedLayers.Clear(false);
    m_MovedObjects.Clear(false);
    SendHint(LayerHints::AfterSelectionChange, &targetSelection);
    SendHint(LayerHints::LayerListChanged, nullptr);
    SpreadRect::Redraw(m_pSpread, m_pSpread->GetPagesBounds());
}

void LayerMergeCmd::SendHint(LONG hint, CObject* object) const
{
    if (IDornelDoc* document = m_pSpread->GetDocument())
        document->UpdateAllViews(nullptr, hint, object);
}
