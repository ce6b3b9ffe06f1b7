#pragma once

#include "app/cmdtargets/LayerCmdHelper.h"

// The list of the Layers studio tab as the layer commands see it: its rows
// (one per layer of the view's current spread, and, when shown, master rows
// beneath a layer's row, one per page of the spread), which of them are
// selected, and the operations the list carries out itself. The list
// announces itself here while it exists.
class ILayersList : public LayerCmdHelper
{
public:
    // Selected rows that stand for layers.
    virtual int GetSelectedLayerCount() = 0;
    virtual int GetLayerRowCount() = 0;
    // Whether master rows are shown under the layer rows.
    virtual bool HasPageRows() = 0;
    // The first selected row of any kind, or -1.
    virtual int GetFirstSelectedRow() = 0;
    // The first selected row that stands for a layer, or -1.
    virtual int GetFirstSelectedLayerRow() = 0;
    // The nearest row at or above the row that stands for a layer, or -1.
    virtual int FindLayerRow(int row) = 0;
    // The settings of a layer row; null for a master row.
    virtual LayerInfo* GetRowLayerInfo(int row) = 0;

    // The list's own operations: a new layer above the selection (through
    // InsertLayer of the helper), deleting and merging the selected layers,
    // and choosing the master page of the selection.
    virtual void InsertLayerAtSelection() = 0;
    virtual void DeleteSelectedLayers() = 0;
    virtual void MergeSelectedLayers() = 0;
    virtual void SetMasterPageOfSelection() = 0;

    // The list of the studio tab; null while there is none.
    static ILayersList* GetStudioList();
    static void SetStudioList(ILayersList* list);
};
