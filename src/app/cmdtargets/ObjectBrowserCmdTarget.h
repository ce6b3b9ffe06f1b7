#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DornelView;
class Layer;
class ObjectBrowserCtrl;
class Spread;

// The layer commands of the Objects tab, its menus and its toolbar: the
// same family as the Layers tab's under their own numbers, acting on the
// layers and objects selected in the tab's tree.
class ObjectBrowserCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ObjectBrowserCmdTarget)

public:
    enum : UINT
    {
        ID_OB_EDIT_ALL_LAYERS = 34866,
        ID_OB_LAYER_LOCKED = 34867,
        ID_OB_PASTE_TO_SOURCE_LAYER = 34869,
        ID_OB_PREVIEW_ACTIVE_LAYER = 34870,
        ID_OB_LAYER_PRINTABLE = 34871,
        ID_OB_ALL_LAYERS_LOCKED = 34872,
        ID_OB_ALL_LAYERS_PRINTABLE = 34873,
        ID_OB_ALL_LAYERS_VISIBLE = 34874,
        ID_OB_ALL_LAYERS_MASTER_VISIBLE = 34875,
        ID_OB_LAYER_VISIBLE = 34876,
        ID_OB_LAYER_INSERT = 34877,
        ID_OB_DELETE = 34878,
        ID_OB_LAYER_GOTO_MASTER = 34879,
        ID_OB_LAYER_MERGE = 34880,
        ID_OB_LAYER_PROPERTIES = 34881,
        ID_OB_LAYER_PREVIEW = 34882,
        ID_OB_LAYER_SELECT_OBJECTS = 34883,
        ID_OB_LAYER_MAKE_ACTIVE = 34884,
        ID_OB_LAYER_SET_MASTER = 34885,
    };

    ObjectBrowserCmdTarget();

    // The Objects tab's tree while it shows this view; null otherwise.
    ObjectBrowserCtrl* GetTree() const;

private:
    DornelView* GetPageView() const;
    Spread* GetCurrentSpread() const;
    // The layer of the tree's focus row; null when that row is no layer.
    Layer* GetFocusLayer() const;
    bool IsFocusOnLayer() const { return GetFocusLayer() != nullptr; }

    void OnUpdatePrimarySetting(CCmdUI* ui, int setting);
    void OnUpdateAllLayers(CCmdUI* ui, int setting);
    void OnInsertLayer();
    void OnDelete();
    void OnUpdateDelete(CCmdUI* ui);
    void OnUpdateMerge(CCmdUI* ui);
};
