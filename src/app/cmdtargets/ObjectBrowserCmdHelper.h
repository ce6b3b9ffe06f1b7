#pragma once

#include "app/cmdtargets/LayerCmdHelper.h"

class Selection;

// What the Objects tab's tree does with the layers and objects selected in
// it: the same layer operations as the Layers tab's, each an Objects-tab
// step, the properties dialog under its own caption, and deleting the
// selected layers and objects together.
class ObjectBrowserCmdHelper : public LayerCmdHelper
{
public:
    static constexpr UINT kLayerPropertiesCaption = 3569;

    // The properties dialog of the selected layers.
    void OnLayerProperties() { OnLayerOptions(); }
    // Deletes the objects and layers as one undo step.
    void DeleteObjects(const Selection& selection);

protected:
    Kernel::CPtr<LayerCmd> MakeAddLayerCmd(Spread* spread, int position, const LayerInfo* settings) override;
    Kernel::CPtr<LayerCmd> MakeEditLayerCmd(Spread* spread, LayerInfo* live, const LayerInfo& edited) override;
    std::unique_ptr<LayerOptionsDlg> MakeOptionsDialog(DornelDoc* document, const std::vector<LayerInfo*>& spreadLayers,
                                                       const std::vector<LayerInfo*>& edited) override;
};
