#pragma once

class TessaryLayerList;

// What a page master list tells the window that owns it.
class TessaryLayerListOwner
{
public:
    virtual ~TessaryLayerListOwner() = default;
    // Entries were added, removed or moved by the user.
    virtual void OnLayersChanged() {}
    // The user clicked the check box of the entry at the position.
    virtual void OnLayerChecked(TessaryLayerList& /*list*/, int /*position*/) {}
    // The selection or the content changed: buttons and view follow.
    virtual void OnListSelectionChanged() {}
};
