/*
 * Adapts LayerCmd to a panel where layers and other objects can be selected together. The base
 * class supplies the command steps, and the two overrides here decide where a new layer goes and
 * what a delete takes out. The command keeps its own Selection, which RemoveLayers splits into
 * layers and the rest.
 */
#include "commands/objects/ObjectBrowserCmd.h"

#include <vector>

#include "commands/objects/DeleteCmd.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT IDS_DELETE_LAYER = 3573;

} // namespace

ObjectBrowserCmd::ObjectBrowserCmd(Spread* spread, int kind, int index, const LayerInfo* settings)
    : LayerCmd(spread, kind, index, settings), m_Selection(spread ? spread->GetDocument() : nullptr)
{
}

ObjectBrowserCmd::ObjectBrowserCmd(Spread* spread, int kind, LayerInfo* currentInfo,
                                   const LayerInfo& newSettings)
    : LayerCmd(spread, kind, currentInfo, newSettings), m_Selection(spread ? spread->GetDocument() : nullptr)
{
}

ObjectBrowserCmd::ObjectBrowserCmd(Spread* spread, const Selection& selection)
    : LayerCmd(spread, DeleteLayer, -1, nullptr), m_Selection(selection)
{
}

ObjectBrowserCmd::~ObjectBrowserCmd() = default;

CString ObjectBrowserCmd::GetDescription(int maxLength) const
{
    if (m_nKind == DeleteLayer && !m_pCurrentInfo) {
        CString text;
        text.Format(LoadResString(IDS_DELETE_LAYER), CString(u" sample text "));
        return text;
    }
    return LayerCmd::GetDescription(maxLength);
}

void ObjectBrowserCmd::InsertNewLayer()
{
    // The first child of the spread is the bottom of its stacking order.
    m_pSpread->InsertFirstChild(m_pLayer);
}

void ObjectBrowserCmd::RemoveLayers()
{
    // Sorting comes before removing, so the selection is read in full while the layers are still
    // in place. With two layers and one rectangle selected, layers gets two entries and others
    // gets the rectangle.
    std::vector<Layer*> layers;
    Selection others(m_Selection.GetDocument());
    for (int i = 0; i < m_Selection.GetCount(); ++i) {
        DrawObject* object = m_Selection.GetAt(i);
        if (auto* layer = dynamic_cast<Layer*>(object))
            layers.push_back(layer);
        else
            others.AddObject(object, true);
    }
    for (Layer* layer : layers) {
        // A layer that is not a direct child of this spread is skipped; it is not handed to the
        // object delete either.
        if (layer->GetParent() == m_pSpread)
            RemoveLayer(layer, m_Removed);
    }
    // The objects' delete is a step of its own, undone and redone by the
    // stack beside this one: it runs only the first time.
    if (m_pDeleteCmd || others.IsEmpty())
        return;
    m_pDeleteCmd = new DeleteCmd(true);
    m_pDeleteCmd->Execute(&others, true);
}
