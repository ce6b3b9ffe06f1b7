#pragma once

#include <vector>

#include "commands/DocumentCmd.h"
#include "model/Guides.h"
#include "model/commands/Connections.h"

class Layer;
class LayerInfo;
class Spread;

// Moves the objects and guides of some layers of a spread into one target
// layer and takes the emptied layers out, keeping the stacking order:
// objects of layers above the target end above its own, those of layers
// below it beneath them.
class LayerMergeCmd : public DocumentCmd
{
public:
    LayerMergeCmd(Spread* spread, const std::vector<LayerInfo*>& mergedInfos, LayerInfo* targetInfo);
    ~LayerMergeCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    // Moves the layer's objects, in their order, to the top or the bottom
    // of the target, takes the layer out and gives the target its guides.
    void MoveIntoTarget(Layer* layer, Layer* target, bool atTop);
    void SendHint(LONG hint, CObject* object) const;

    Spread* m_pSpread;
    std::vector<LayerInfo*> m_MergedInfos;
    LayerInfo* m_pTargetInfo;
    Connections m_MovedObjects;
    Connections m_RemovedLayers;
    // The target's own guides before the merge, per direction.
    std::vector<Guides::Guide> m_SavedGuides[2];
};
