// The view's current layer.

#include "app/view/DornelView.h"

#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCAttributesMgr.h"

namespace {

constexpr LONG kHintCurrentLayer = 59;

// One for the process: a hint-59 handler that makes a layer current again
// must not start another round.
bool g_bSettingCurrentLayer = false;

} // namespace

LayerInfo* DornelView::GetPrimaryLayerInfo() const
{
    Spread* spread = GetCurrentSpread();
    if (!spread)
        return nullptr;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        if (LayerInfo* info = layer->GetInfo(); info && info->m_IsPrimaryLayer)
            return info;
    return nullptr;
}

Layer* DornelView::GetPrimaryLayer(Spread* spread)
{
    if (!spread)
        return nullptr;
    if (Layer* primary = spread->FindLayer(GetPrimaryLayerInfo()))
        return primary;
    // A spread other than the current one, or one with no layer flagged.
    return spread->GetLastLayer();
}

int DornelView::SetCurrentLayer(LayerInfo* info)
{
    if (g_bSettingCurrentLayer)
        return 0;
    struct Guard
    {
        Guard() { g_bSettingCurrentLayer = true; }
        ~Guard() { g_bSettingCurrentLayer = false; }
    } guard;
    Spread* spread = GetCurrentSpread();
    if (!spread || !info || !spread->FindLayer(info))
        return 0;
    int editAllLayers = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Edit All Layers"), editAllLayers);
    if (editAllLayers == 0)
        if (Layer* primary = spread->FindLayer(GetPrimaryLayerInfo()); primary && primary->GetInfo() != info)
            RemoveSelectedOnLayer(primary);
    if (DornelDoc* document = GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintCurrentLayer, nullptr);
    return 1;
}

void DornelView::SelectInitialLayer()
{
    Spread* spread = GetCurrentSpread();
    if (!spread)
        return;
    if (const LayerInfo* primary = GetPrimaryLayerInfo(); primary && primary->m_Visible && !primary->m_Locked)
        return;
    std::vector<Layer*> layers;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        layers.push_back(layer);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        LayerInfo* info = (*it)->GetInfo();
        if (info && info->m_Visible && !info->m_Locked) {
            SetCurrentLayer(info);
            return;
        }
    }
}

void DornelView::ResetToLastLayer()
{
    if (!HasLayout())
        return;
    m_pTileEngine->Reset();
    if (Spread* spread = GetCurrentSpread())
        if (Layer* last = spread->GetLastLayer())
            SetCurrentLayer(last->GetInfo());
    ZoomToFit(true);
}
