#include "web/export/checks/SpreadHitBoxes.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/TreeChanges.h"
#include "model/shapes/GroupObject.h"
#include "web/export/visitors/HTMLExportHitTestVisitor.h"
#include "web/export/TypeCastCache.h"

namespace {

struct Kept
{
    std::uint64_t changes = 0;
    std::shared_ptr<const SpreadHitBoxes::Record> boxes;
    // What the walk's choices read besides where objects stand.
    std::vector<std::pair<Layer*, bool>> layers;
    std::vector<std::pair<GroupObject*, bool>> groups;
};

bool IsPrinting(const Layer* layer)
{
    return !layer->GetInfo() || layer->GetInfo()->m_Printable;
}

std::vector<std::pair<Layer*, bool>> LayersOf(Spread* spread)
{
    std::vector<std::pair<Layer*, bool>> layers;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        layers.emplace_back(layer, IsPrinting(layer));
    return layers;
}

bool StillHolds(const Kept& kept)
{
    if (kept.changes != TreeChanges::Count())
        return false;
    // No node moved, so the layers are the same ones.
    for (const auto& [layer, printing] : kept.layers)
        if (IsPrinting(layer) != printing)
            return false;
    for (const auto& [group, whole] : kept.groups)
        if (HTMLExportHitTestVisitor::IsDrawnWhole(group) != whole)
            return false;
    return true;
}

// Every drawable below the node that the hit test did not reach, layers
// apart.
void AddOtherBoxes(Tree* node, const std::vector<DrawObject*>& hits, SpreadHitBoxes::Boxes& others)
{
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
    {
        if (child->IsDrawObject() && !IsOfClass<Layer>(child))
        {
            auto* object = static_cast<DrawObject*>(child);
            if (std::find(hits.begin(), hits.end(), object) == hits.end())
                others.emplace_back(object, object->GetWorldBBox());
        }
        AddOtherBoxes(child, hits, others);
    }
}

std::mutex g_lock;
std::unordered_map<const Spread*, Kept> g_kept;
std::uint64_t g_changesSeen = 0;

} // namespace

std::shared_ptr<const SpreadHitBoxes::Record> SpreadHitBoxes::Of(Spread* spread)
{
    if (!spread)
        return std::make_shared<const Record>();
    std::lock_guard guard(g_lock);
    // After a change no kept box holds: they go, so that the store keeps
    // only what the current trees show.
    if (const std::uint64_t now = TreeChanges::Count(); now != g_changesSeen)
    {
        g_kept.clear();
        g_changesSeen = now;
    }
    if (const auto found = g_kept.find(spread); found != g_kept.end() && StillHolds(found->second))
        return found->second.boxes;
    const CRect everything(std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::min(),
                           std::numeric_limits<LONG>::max(), std::numeric_limits<LONG>::max());
    HTMLExportHitTestVisitor hits(nullptr, everything, 0, false);
    hits.WalkSpreadLayers(spread);
    auto boxes = std::make_shared<Record>();
    boxes->hits.reserve(hits.GetHits().size());
    for (size_t i = hits.GetHits().size(); i-- > 0;)
        boxes->hits.emplace_back(hits.GetHits()[i], hits.GetHitBoxes()[i]);
    AddOtherBoxes(spread, hits.GetHits(), boxes->others);
    Kept& kept = g_kept[spread];
    kept.boxes = boxes;
    kept.layers = LayersOf(spread);
    kept.groups = hits.GetGroupsMet();
    // Taken after the walk: reading bounds may have brought them up to date.
    kept.changes = TreeChanges::Count();
    g_changesSeen = kept.changes;
    return boxes;
}
