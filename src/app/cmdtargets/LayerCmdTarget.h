#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DornelView;
class ILayersList;
class Layer;
class LayerInfo;
class Spread;

// The layer commands of the Layers tab, its menus and its toolbar: the
// current layer's switches, the same switches for all layers at once, the
// two layer settings of the application, and the commands on the layers
// selected in the Layers tab's list.
class LayerCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(LayerCmdTarget)

public:
    enum : UINT
    {
        ID_LAYER_CREATE = 34765,
        ID_EDIT_ALL_LAYERS = 34767,
        ID_LAYER_LOCKED = 34768,
        ID_LAYER_MASTER_VISIBLE = 34769,
        ID_PASTE_TO_SOURCE_LAYER = 34771,
        ID_PREVIEW_ACTIVE_LAYER = 34772,
        ID_LAYER_PRINTABLE = 34773,
        ID_ALL_LAYERS_LOCKED = 34774,
        ID_ALL_LAYERS_PRINTABLE = 34775,
        ID_ALL_LAYERS_VISIBLE = 34776,
        ID_ALL_LAYERS_MASTER_VISIBLE = 34777,
        ID_LAYER_VISIBLE = 34778,
        ID_LAYER_INSERT = 34779,
        ID_LAYER_DELETE = 34780,
        ID_LAYER_GOTO_MASTER = 34781,
        ID_LAYER_MERGE = 34782,
        ID_LAYER_OPTIONS = 34783,
        ID_LAYER_PREVIEW = 34784,
        ID_LAYER_SELECT_OBJECTS = 34785,
        ID_LAYER_MAKE_ACTIVE = 34786,
        ID_LAYER_SET_MASTER = 34787,
    };

    LayerCmdTarget();

    // "Edit All Layers" flipped; turned off, only the current layer's
    // objects stay selected in the view.
    static void ToggleEditAllLayers(DornelView* view);
    static void ToggleAppSetting(const char16_t* key);
    static bool IsAppSettingOn(const char16_t* key);
    static constexpr const char16_t* kEditAllLayers = u"Edit All Layers";
    static constexpr const char16_t* kPasteToSourceLayer = u"Paste To Source Layer";

private:
    DornelView* GetPageView() const;
    Spread* GetCurrentSpread() const;
    bool IsOnMasterSpread() const;
    // The Layers tab's list while it serves this view; null otherwise.
    ILayersList* GetList() const;
    int GetSelectedLayerCount() const;

    void OnUpdatePrimarySetting(CCmdUI* ui, int setting);
    void OnUpdateAllLayers(CCmdUI* ui, int setting);
    void OnGotoMaster();
    void OnUpdateGotoMaster(CCmdUI* ui);
    void OnUpdateSetMaster(CCmdUI* ui);
    void OnMakeActive();
    void OnPreviewActiveLayer();
    void OnPreviewSelectedLayer();
    void TogglePreview(DornelView& view, Layer* layer);
};
