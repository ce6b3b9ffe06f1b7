#pragma once

#include "commands/DocumentCmd.h"
#include "model/commands/Connections.h"
#include "platform/kernel/CPtr.h"

class Layer;
class LayerInfo;
class Spread;

// Adds a layer to a spread, deletes one, or changes the options a layer
// shares with the layers of its name on every spread.
class LayerCmd : public DocumentCmd
{
public:
    enum Kind
    {
        AddLayer = 0,
        DeleteLayer = 1,
        EditOptions = 2
    };

    // Add (the new layer goes after the index-th layer, -1 below all, with
    // a copy of the settings) or delete (the index-th layer).
    LayerCmd(Spread* spread, int kind, int index, const LayerInfo* settings);
    // Edit: the live settings take a copy of the new ones.
    LayerCmd(Spread* spread, int kind, LayerInfo* currentInfo, const LayerInfo& newSettings);
    ~LayerCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

    // The layer an add created, from its first Do on.
    Layer* GetLayer() const { return m_pLayer; }

protected:
    // Where an add puts its layer, and how its Undo takes it out again.
    virtual void InsertNewLayer();
    virtual void TakeOutNewLayer();
    // The deletion of Do and Redo.
    virtual void RemoveLayers();

    // Detaches the layer with the hints of a removal; its record goes to
    // removed before the hints that follow the detach.
    void RemoveLayer(Layer* layer, Connections& removed);
    // The spread's position-th layer, or null.
    Layer* GetLayerAt(int position) const;
    void SendHint(LONG hint, CObject* object) const;
    // 65 after an options change, 58 after the layer list changed.
    void SendChangeHint() const;
    void RedrawPages() const;

    Spread* m_pSpread;
    int m_nKind;
    int m_nIndex;
    LayerInfo* m_pCurrentInfo = nullptr;
    Kernel::CPtr<LayerInfo> m_pNewInfo;
    Layer* m_pLayer = nullptr;
    bool m_bOwnsLayer = false;
    Connections m_Removed;

private:
    void ReconnectRemoved();
    void SwapOptions();
};
