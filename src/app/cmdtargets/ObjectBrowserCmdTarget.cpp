/*
 * Binds the Objects tab's command ids to its tree, the current view and the shared layer helpers.
 * The constructor fills the message map from small tables where commands differ only in a setting,
 * and by hand elsewhere. Handlers reach the tree through GetTree, which gives null unless the tree
 * shows this target's view, so tree commands do nothing for another view. Update handlers work out
 * their state from the tree, spread or settings on each call, and no state is kept in this class.
 */
#include "app/cmdtargets/ObjectBrowserCmdTarget.h"

#include "app/CMainFrame.h"
#include "app/cmdtargets/LayerCmdHelper.h"
#include "app/cmdtargets/LayerCmdTarget.h"
#include "app/studio/ObjectBrowserCtrl.h"
#include "app/studio/ObjectBrowserDlg.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/mfc/CCmdUI.h"
#include "ui/panels/TZDockTabManager.h"

IMPLEMENT_DYNCREATE(ObjectBrowserCmdTarget, BaseCmdTarget)

namespace {

struct SettingCommand
{
    UINT id;
    int setting;
};

// Pairs each command with the layer setting whose value its check mark shows, read from the view's
// primary layer.
constexpr SettingCommand kPrimaryLayerSwitches[] = {
    {ObjectBrowserCmdTarget::ID_OB_LAYER_LOCKED, LayerCmdHelper::SettingLocked},
    {ObjectBrowserCmdTarget::ID_OB_LAYER_VISIBLE, LayerCmdHelper::SettingVisible},
    {ObjectBrowserCmdTarget::ID_OB_LAYER_PRINTABLE, LayerCmdHelper::SettingPrintable},
};

constexpr SettingCommand kAllLayersSwitches[] = {
    {ObjectBrowserCmdTarget::ID_OB_ALL_LAYERS_LOCKED, LayerCmdHelper::SettingLocked},
    {ObjectBrowserCmdTarget::ID_OB_ALL_LAYERS_VISIBLE, LayerCmdHelper::SettingVisible},
    {ObjectBrowserCmdTarget::ID_OB_ALL_LAYERS_PRINTABLE, LayerCmdHelper::SettingPrintable},
    {ObjectBrowserCmdTarget::ID_OB_ALL_LAYERS_MASTER_VISIBLE, LayerCmdHelper::SettingMasterpageVisible},
};

// The commands enabled when the focus row is a layer.
constexpr UINT kFocusLayerCommands[] = {
    ObjectBrowserCmdTarget::ID_OB_LAYER_GOTO_MASTER, ObjectBrowserCmdTarget::ID_OB_LAYER_SET_MASTER,
    ObjectBrowserCmdTarget::ID_OB_LAYER_SELECT_OBJECTS, ObjectBrowserCmdTarget::ID_OB_LAYER_MAKE_ACTIVE,
    ObjectBrowserCmdTarget::ID_OB_LAYER_PROPERTIES};

} // namespace

ObjectBrowserCmdTarget::ObjectBrowserCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const SettingCommand& entry : kPrimaryLayerSwitches)
        map.OnUpdate(entry.id, [this, setting = entry.setting](CCmdUI* ui) { OnUpdatePrimarySetting(ui, setting); });
    // The setting is copied into each lambda because the handlers run long after the loop variable
    // is gone. The command passes true to SetAllLayers, while the check mark is worked out
    // separately in OnUpdateAllLayers.
    for (const SettingCommand& entry : kAllLayersSwitches) {
        map.OnCommand(entry.id,
                      [this, setting = entry.setting] { LayerCmdHelper::SetAllLayers(GetPageView(), setting, true); });
        map.OnUpdate(entry.id, [this, setting = entry.setting](CCmdUI* ui) { OnUpdateAllLayers(ui, setting); });
    }

    // Switching this needs the page view, unlike the paste setting below, which is toggled without
    // one. Both check marks read the application's setting, not the document's.
    map.OnCommand(ID_OB_EDIT_ALL_LAYERS, [this] { LayerCmdTarget::ToggleEditAllLayers(GetPageView()); });
    map.OnUpdate(ID_OB_EDIT_ALL_LAYERS, [](CCmdUI* ui) {
        ui->SetCheck(LayerCmdTarget::IsAppSettingOn(LayerCmdTarget::kEditAllLayers) ? 1 : 0);
    });
    map.OnCommand(ID_OB_PASTE_TO_SOURCE_LAYER,
                  [] { LayerCmdTarget::ToggleAppSetting(LayerCmdTarget::kPasteToSourceLayer); });
    map.OnUpdate(ID_OB_PASTE_TO_SOURCE_LAYER, [](CCmdUI* ui) {
        ui->SetCheck(LayerCmdTarget::IsAppSettingOn(LayerCmdTarget::kPasteToSourceLayer) ? 1 : 0);
    });

    // The layer preview window is not built yet: both previews stay
    // disabled.
    for (UINT id : {ID_OB_PREVIEW_ACTIVE_LAYER, ID_OB_LAYER_PREVIEW}) {
        map.OnCommand(id, [] {});
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(false); });
    }

    // Going to and setting a master page have nothing to do from this tab.
    map.OnCommand(ID_OB_LAYER_GOTO_MASTER, [] {});
    map.OnCommand(ID_OB_LAYER_SET_MASTER, [] {});
    map.OnCommand(ID_OB_LAYER_SELECT_OBJECTS, [this] {
        if (ObjectBrowserCtrl* tree = GetTree())
            tree->SelectLayerObjects();
    });
    map.OnCommand(ID_OB_LAYER_MAKE_ACTIVE, [this] {
        // A focus layer can only come from a tree that GetTree returned, so the tree is not tested
        // again before its use.
        if (Layer* layer = GetFocusLayer())
            GetTree()->MakeLayerCurrent(layer);
    });
    map.OnCommand(ID_OB_LAYER_PROPERTIES, [this] {
        if (ObjectBrowserCtrl* tree = GetTree()) {
            tree->OnLayerProperties();
            // The tree is repainted after the properties dialog so that its rows show the layers
            // as they are now.
            tree->viewport()->update();
        }
    });
    // Shares one rule among the five ids of the table; a focus row that is an object rather than a
    // layer disables them together.
    for (UINT id : kFocusLayerCommands)
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(IsFocusOnLayer()); });

    map.OnCommand(ID_OB_LAYER_MERGE, [this] {
        if (ObjectBrowserCtrl* tree = GetTree())
            tree->MergeSelectedLayers();
    });
    map.OnUpdate(ID_OB_LAYER_MERGE, [this](CCmdUI* ui) { OnUpdateMerge(ui); });
    map.OnCommand(ID_OB_LAYER_INSERT, [this] { OnInsertLayer(); });
    map.OnCommand(ID_OB_DELETE, [this] { OnDelete(); });
    map.OnUpdate(ID_OB_DELETE, [this](CCmdUI* ui) { OnUpdateDelete(ui); });
}

// Walks from the main frame to the tab manager, the panel and its tree, any of which may be
// absent. The last test compares views: a tree showing view A gives null to a target whose view is
// B, which keeps commands from acting on another view's rows.
ObjectBrowserCtrl* ObjectBrowserCmdTarget::GetTree() const
{
    CMainFrame* frame = GetMainFrame();
    TZDockTabManager* tabs = frame ? frame->GetDockTabManager() : nullptr;
    auto* panel = tabs ? dynamic_cast<ObjectBrowserDlg*>(tabs->FindPanelByCommand(ObjectBrowserDlg::kCommandId))
                       : nullptr;
    ObjectBrowserCtrl* tree = panel ? panel->GetTree() : nullptr;
    DornelView* view = GetPageView();
    return tree && view && tree->GetView() == view ? tree : nullptr;
}

DornelView* ObjectBrowserCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

Spread* ObjectBrowserCmdTarget::GetCurrentSpread() const
{
    DornelView* view = GetPageView();
    return view ? view->GetCurrentSpread() : nullptr;
}

Layer* ObjectBrowserCmdTarget::GetFocusLayer() const
{
    ObjectBrowserCtrl* tree = GetTree();
    return tree ? dynamic_cast<Layer*>(tree->GetFocusObject()) : nullptr;
}

void ObjectBrowserCmdTarget::OnUpdatePrimarySetting(CCmdUI* ui, int setting)
{
    DornelView* view = GetPageView();
    const LayerInfo* primary = view ? view->GetPrimaryLayerInfo() : nullptr;
    ui->SetCheck(primary && LayerCmdHelper::GetSetting(*primary, setting) ? 1 : 0);
}

// A master spread turns the master page switch off and unchecks it. Otherwise only a state of
// exactly 1 sets the check; other results, such as 0, leave it clear.
void ObjectBrowserCmdTarget::OnUpdateAllLayers(CCmdUI* ui, int setting)
{
    Spread* spread = GetCurrentSpread();
    if (setting == LayerCmdHelper::SettingMasterpageVisible && spread && spread->IsMasterSpread()) {
        ui->Enable(false);
        ui->SetCheck(0);
        return;
    }
    ui->SetCheck(LayerCmdHelper::GetAllLayersState(spread, setting) == 1 ? 1 : 0);
}

// The row is made first and the layer list read afterwards, since the list must already hold the
// new layer for its front entry to be the right one. An empty list or a missing row leaves the
// selection alone.
void ObjectBrowserCmdTarget::OnInsertLayer()
{
    ObjectBrowserCtrl* tree = GetTree();
    Spread* spread = GetCurrentSpread();
    if (!tree || !spread)
        return;
    tree->ShowNewLayerRow();
    // The new layer, first of the spread, is the tree's selection.
    std::vector<LayerInfo*> infos;
    spread->GetLayerInfos(infos);
    if (infos.empty())
        return;
    if (QTreeWidgetItem* row = tree->FindRow(spread->FindLayer(infos.front()))) {
        tree->SelectRow(row);
        tree->SelectOnly(row);
    }
}

// Copies the tree's selected objects into a Selection bound to the view's document, so what is
// deleted follows the tree's rows and not the selection on the page.
void ObjectBrowserCmdTarget::OnDelete()
{
    ObjectBrowserCtrl* tree = GetTree();
    DornelView* view = GetPageView();
    if (!tree || !view)
        return;
    Selection objects(view->GetDornelDoc());
    for (DrawObject* object : tree->GetSelectedObjects())
        objects.AddObject(object, true);
    tree->DeleteObjects(objects);
}

void ObjectBrowserCmdTarget::OnUpdateDelete(CCmdUI* ui)
{
    ObjectBrowserCtrl* tree = GetTree();
    if (!tree || tree->GetSelectedCount() == 0) {
        ui->Enable(false);
        return;
    }
    // The spread's only layer is never deleted.
    bool layerSelected = false;
    for (DrawObject* object : tree->GetSelectedObjects())
        layerSelected = layerSelected || dynamic_cast<Layer*>(object);
    // With one layer in the tree, selecting that layer disables Delete even if objects are
    // selected beside it, while selecting only objects leaves it enabled. With two layers the
    // count test fails and Delete stays enabled.
    ui->Enable(!(layerSelected && tree->GetLayerCount() == 1));
}

// Merging needs at least two selected rows, each of them a layer: one layer fails the size test, a
// layer with a shape fails the cast, two layers pass. Without a tree the list is empty and the
// command is disabled.
void ObjectBrowserCmdTarget::OnUpdateMerge(CCmdUI* ui)
{
    ObjectBrowserCtrl* tree = GetTree();
    const std::vector<DrawObject*> objects = tree ? tree->GetSelectedObjects() : std::vector<DrawObject*>();
    bool allLayers = objects.size() > 1;
    for (DrawObject* object : objects)
        allLayers = allLayers && dynamic_cast<Layer*>(object);
    ui->Enable(allLayers);
}
