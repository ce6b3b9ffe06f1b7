/*
 * Connects the layer command ids to the view's current spread, the application settings and the
 * Layers tab's list. The constructor fills the message map; each command has an update handler
 * that sets its check mark or enabled state from the current state, so nothing is cached here.
 * List commands go through GetList, which yields the list only while it serves this target's view,
 * and most do their work in the list itself. Settings shared by all layers are read and set by the
 * static functions of LayerCmdHelper.
 */
#include "app/cmdtargets/LayerCmdTarget.h"

#include "app/cmdtargets/ILayersList.h"
#include "app/cmdtargets/LayerCmdHelper.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "dialogs/LayerPreviewDlg.h"
#include "platform/ui/CFrameWnd.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CString.h"
#include "settings/AppAttributesMgr.h"

// Pairs with DECLARE_DYNCREATE in the class and lets the framework create the target at run time,
// which is why the constructor takes no arguments.
IMPLEMENT_DYNCREATE(LayerCmdTarget, BaseCmdTarget)

namespace {

// A command and the layer setting it shows or sets.
struct SettingCommand
{
    UINT id;
    int setting;
};

// Used for update handlers only; a new row here shows a state but does not make the command do
// anything.
constexpr SettingCommand kPrimaryLayerSwitches[] = {
    {LayerCmdTarget::ID_LAYER_LOCKED, LayerCmdHelper::SettingLocked},
    {LayerCmdTarget::ID_LAYER_VISIBLE, LayerCmdHelper::SettingVisible},
    {LayerCmdTarget::ID_LAYER_PRINTABLE, LayerCmdHelper::SettingPrintable},
    {LayerCmdTarget::ID_LAYER_MASTER_VISIBLE, LayerCmdHelper::SettingMasterpageVisible},
};

// Each row gets both a command and an update handler, so one new row is enough for a further
// setting.
constexpr SettingCommand kAllLayersSwitches[] = {
    {LayerCmdTarget::ID_ALL_LAYERS_LOCKED, LayerCmdHelper::SettingLocked},
    {LayerCmdTarget::ID_ALL_LAYERS_VISIBLE, LayerCmdHelper::SettingVisible},
    {LayerCmdTarget::ID_ALL_LAYERS_PRINTABLE, LayerCmdHelper::SettingPrintable},
    {LayerCmdTarget::ID_ALL_LAYERS_MASTER_VISIBLE, LayerCmdHelper::SettingMasterpageVisible},
};

} // namespace

// Registers all handlers once. The lambdas hold this and look up view, spread and list when
// called, because those can change between calls.
LayerCmdTarget::LayerCmdTarget()
{
    CMessageMap& map = GetMessageMap();

    // The current layer's switches are shown here and set elsewhere.
    for (const SettingCommand& entry : kPrimaryLayerSwitches)
        map.OnUpdate(entry.id,
                     [this, setting = entry.setting](CCmdUI* ui) { OnUpdatePrimarySetting(ui, setting); });
    for (const SettingCommand& entry : kAllLayersSwitches) {
        // The setting is copied into the lambda, since entry is gone once the loop ends.
        map.OnCommand(entry.id, [this, setting = entry.setting] {
            LayerCmdHelper::SetAllLayers(GetPageView(), setting);
        });
        map.OnUpdate(entry.id,
                     [this, setting = entry.setting](CCmdUI* ui) { OnUpdateAllLayers(ui, setting); });
    }

    map.OnCommand(ID_EDIT_ALL_LAYERS, [this] { ToggleEditAllLayers(GetPageView()); });
    // Needs no target object: the check mark comes from the application setting alone, whichever
    // view is active.
    map.OnUpdate(ID_EDIT_ALL_LAYERS,
                 [](CCmdUI* ui) { ui->SetCheck(IsAppSettingOn(kEditAllLayers) ? 1 : 0); });
    map.OnCommand(ID_PASTE_TO_SOURCE_LAYER, [] { ToggleAppSetting(kPasteToSourceLayer); });
    map.OnUpdate(ID_PASTE_TO_SOURCE_LAYER,
                 [](CCmdUI* ui) { ui->SetCheck(IsAppSettingOn(kPasteToSourceLayer) ? 1 : 0); });

    // The layer preview panel of the primary layer, or of the list's first
    // selected layer: opened, switched, or closed by a second use for the
    // same layer.
    map.OnCommand(ID_PREVIEW_ACTIVE_LAYER, [this] { OnPreviewActiveLayer(); });
    map.OnUpdate(ID_PREVIEW_ACTIVE_LAYER, [this](CCmdUI* ui) {
        DornelView* view = GetPageView();
        ui->Enable(view && view->GetCurrentSpread());
    });
    map.OnCommand(ID_LAYER_PREVIEW, [this] { OnPreviewSelectedLayer(); });
    // Exactly one layer is required, the same test OnPreviewSelectedLayer makes before it opens
    // anything.
    map.OnUpdate(ID_LAYER_PREVIEW, [this](CCmdUI* ui) { ui->Enable(GetSelectedLayerCount() == 1); });

    // The commands on the list's selection.
    map.OnCommand(ID_LAYER_INSERT, [this] {
        if (ILayersList* list = GetList())
            list->InsertLayerAtSelection();
    });
    map.OnCommand(ID_LAYER_CREATE, [this] {
        if (ILayersList* list = GetList())
            list->InsertLayerAtSelection();
    });
    // Inserting needs a list but no selection, unlike the commands below.
    map.OnUpdate(ID_LAYER_INSERT, [this](CCmdUI* ui) { ui->Enable(GetList() != nullptr); });
    map.OnUpdate(ID_LAYER_CREATE, [this](CCmdUI* ui) { ui->Enable(GetList() != nullptr); });
    map.OnCommand(ID_LAYER_DELETE, [this] {
        if (ILayersList* list = GetList())
            list->DeleteSelectedLayers();
    });
    map.OnUpdate(ID_LAYER_DELETE, [this](CCmdUI* ui) {
        ILayersList* list = GetList();
        const int selected = GetSelectedLayerCount();
        // At least one layer must remain after deleting. With three layer rows, one or two
        // selected enable the command and three disable it.
        ui->Enable(list && selected > 0 && selected < list->GetLayerRowCount());
    });
    map.OnCommand(ID_LAYER_MERGE, [this] {
        if (ILayersList* list = GetList())
            list->MergeSelectedLayers();
    });
    map.OnCommand(ID_LAYER_SELECT_OBJECTS, [this] {
        if (ILayersList* list = GetList())
            list->SelectLayerObjects();
    });
    // Merge and select accept several layers, so one or more is enough; without a list the count
    // is 0 and both are disabled.
    for (UINT id : {ID_LAYER_MERGE, ID_LAYER_SELECT_OBJECTS})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetSelectedLayerCount() > 0); });
    map.OnCommand(ID_LAYER_OPTIONS, [this] {
        if (ILayersList* list = GetList())
            list->OnLayerOptions();
    });
    map.OnCommand(ID_LAYER_MAKE_ACTIVE, [this] { OnMakeActive(); });
    // These two are offered for a single layer only, although OnLayerOptions in the helper can
    // edit several at once.
    for (UINT id : {ID_LAYER_OPTIONS, ID_LAYER_MAKE_ACTIVE})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetSelectedLayerCount() == 1); });
    map.OnCommand(ID_LAYER_GOTO_MASTER, [this] { OnGotoMaster(); });
    map.OnUpdate(ID_LAYER_GOTO_MASTER, [this](CCmdUI* ui) { OnUpdateGotoMaster(ui); });
    map.OnCommand(ID_LAYER_SET_MASTER, [this] {
        if (ILayersList* list = GetList())
            list->SetMasterPageOfSelection();
    });
    map.OnUpdate(ID_LAYER_SET_MASTER, [this](CCmdUI* ui) { OnUpdateSetMaster(ui); });
}

DornelView* LayerCmdTarget::GetPageView() const
{
    // Null when there is no view or the view is not a DornelView; callers must test for it.
    return dynamic_cast<DornelView*>(GetView());
}

Spread* LayerCmdTarget::GetCurrentSpread() const
{
    DornelView* view = GetPageView();
    return view ? view->GetCurrentSpread() : nullptr;
}

bool LayerCmdTarget::IsOnMasterSpread() const
{
    Spread* spread = GetCurrentSpread();
    return spread && spread->IsMasterSpread();
}

// The Studio list can be serving another view. Returning null then keeps this target from changing
// layers of a spread the user is not looking at, and it makes the selected count 0, which disables
// the list commands.
ILayersList* LayerCmdTarget::GetList() const
{
    ILayersList* list = ILayersList::GetStudioList();
    DornelView* view = GetPageView();
    return list && view && list->GetView() == view ? list : nullptr;
}

int LayerCmdTarget::GetSelectedLayerCount() const
{
    ILayersList* list = GetList();
    return list ? list->GetSelectedLayerCount() : 0;
}

bool LayerCmdTarget::IsAppSettingOn(const char16_t* key)
{
    // Starts at 0 so that a missing attributes manager reads as off. Any value other than 0 counts
    // as on.
    int value = 0;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(key), value);
    return value != 0;
}

void LayerCmdTarget::ToggleAppSetting(const char16_t* key)
{
    // Stores 0 or 1 only, so a stored 5 reads as on and is switched to 0. Without a manager
    // nothing is stored.
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Set(CString(key), IsAppSettingOn(key) ? 0 : 1);
}

void LayerCmdTarget::OnUpdatePrimarySetting(CCmdUI* ui, int setting)
{
    // The master page switch is unchecked and disabled while a master spread is current, whatever
    // its layers hold.
    if (setting == LayerCmdHelper::SettingMasterpageVisible && IsOnMasterSpread()) {
        ui->SetCheck(0);
        ui->Enable(false);
        return;
    }
    DornelView* view = GetPageView();
    const LayerInfo* primary = view ? view->GetPrimaryLayerInfo() : nullptr;
    // Without a primary layer the switch shows as off.
    ui->SetCheck(primary && LayerCmdHelper::GetSetting(*primary, setting) ? 1 : 0);
}

void LayerCmdTarget::OnUpdateAllLayers(CCmdUI* ui, int setting)
{
    if (setting == LayerCmdHelper::SettingMasterpageVisible && IsOnMasterSpread()) {
        ui->Enable(false);
        ui->SetCheck(0);
        return;
    }
    // Both 0 and kMixed show as unchecked. This agrees with SetAllLayers, where either state leads
    // to turning the setting on for every layer.
    ui->SetCheck(LayerCmdHelper::GetAllLayersState(GetCurrentSpread(), setting) == 1 ? 1 : 0);
}

void LayerCmdTarget::ToggleEditAllLayers(DornelView* view)
{
    // Read before the toggle, because afterwards the old value is lost. Only a change from on to
    // off needs the selection trimmed.
    const bool wasOn = IsAppSettingOn(kEditAllLayers);
    ToggleAppSetting(kEditAllLayers);
    Selection* selection = view ? view->GetSelection() : nullptr;
    if (!wasOn || !selection)
        return;
    // Off now: only the current layer's objects may stay selected.
    const LayerInfo* primary = view->GetPrimaryLayerInfo();
    // Objects are removed from a copy while the loop walks the original, so the indexes do not
    // shift and no object is skipped.
    Selection kept(*selection);
    bool dropped = false;
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        // An object whose layer is not a Layer gives null here and is dropped as well.
        const auto* layer = dynamic_cast<const Layer*>(object->GetLayer());
        if (!layer || layer->GetInfo() != primary) {
            kept.RemoveObject(object);
            dropped = true;
        }
    }
    // The view is given a new selection only when something was removed.
    if (dropped)
        view->SelectObjects(kept, true, false);
}

void LayerCmdTarget::OnMakeActive()
{
    ILayersList* list = GetList();
    // Tested again here because the command can arrive without its update handler having run
    // first.
    if (!list || list->GetSelectedLayerCount() != 1)
        return;
    const int row = list->GetFirstSelectedLayerRow();
    // A negative row means no layer row is selected, and then the current layer stays as it is.
    if (LayerInfo* info = row >= 0 ? list->GetRowLayerInfo(row) : nullptr)
        LayerCmdHelper::MakePrimaryLayer(GetPageView(), info);
}

void LayerCmdTarget::OnGotoMaster()
{
    ILayersList* list = GetList();
    Spread* spread = GetCurrentSpread();
    TileEngine* engine = GetTileEngine();
    if (!list || !spread || !engine)
        return;
    const int first = list->GetFirstSelectedRow();
    // The selected row may be a page row beneath its layer, so the layer's own row is looked up
    // first; -1 stands for none.
    const int layerRow = first >= 0 ? list->FindLayerRow(first) : -1;
    Layer* layer = layerRow >= 0 ? spread->FindLayer(list->GetRowLayerInfo(layerRow)) : nullptr;
    if (!layer)
        return;
    if (list->HasPageRows())
        engine->ShowMasterOfPage(layer, first - layerRow - 1);
    else
        engine->ShowMasterOfLayer(layer);
}

void LayerCmdTarget::OnUpdateGotoMaster(CCmdUI* ui)
{
    ILayersList* list = GetList();
    Spread* spread = GetCurrentSpread();
    if (!list || !spread) {
        ui->Enable(false);
        return;
    }
    const bool pageRows = list->HasPageRows();
    // One selected layer in a list without page rows: the command needs a master in the layer's
    // first slot.
    if (list->GetSelectedLayerCount() == 1 && !pageRows) {
        const int row = list->GetFirstSelectedLayerRow();
        Layer* layer = row >= 0 ? spread->FindLayer(list->GetRowLayerInfo(row)) : nullptr;
        ui->Enable(layer && layer->GetMasterSpread(0u) != nullptr);
        return;
    }
    const int first = list->GetFirstSelectedRow();
    const int layerRow = first >= 0 ? list->FindLayerRow(first) : -1;
    Layer* layer = layerRow >= 0 ? spread->FindLayer(list->GetRowLayerInfo(layerRow)) : nullptr;
    // With page rows the index counts from the row after the layer, so a selected layer row gives
    // -1 and disables the command below. Without page rows the first slot is tested.
    const int index = pageRows ? first - layerRow - 1 : 0;
    // The index is checked against the count before the lookup, and the cast to unsigned relies on
    // the test for 0 before it. A slot in range can still hold no master, hence the last test.
    ui->Enable(layer && index >= 0 && index < layer->GetMasterSpreadCount() &&
               layer->GetMasterSpread(static_cast<unsigned>(index)) != nullptr);
}

void LayerCmdTarget::OnUpdateSetMaster(CCmdUI* ui)
{
    ILayersList* list = GetList();
    if (!list || IsOnMasterSpread()) {
        ui->Enable(false);
        return;
    }
    const int first = list->GetFirstSelectedRow();
    // A selected layer row qualifies only when the list shows no page rows; with them, the master
    // is set on a page row instead.
    if (list->GetSelectedLayerCount() == 1) {
        ui->Enable(!list->HasPageRows() && list->GetFirstSelectedLayerRow() >= 0);
        return;
    }
    // A row without layer settings is a page row, so this accepts a selected page and refuses an
    // empty selection.
    ui->Enable(first >= 0 && list->GetRowLayerInfo(first) == nullptr);
}

void LayerCmdTarget::OnPreviewActiveLayer()
{
    DornelView* view = GetPageView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // The primary layer can be null; TogglePreview then does nothing.
    if (spread)
        TogglePreview(*view, view->GetPrimaryLayer(spread));
}

void LayerCmdTarget::OnPreviewSelectedLayer()
{
    DornelView* view = GetPageView();
    ILayersList* list = GetList();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // The same conditions as the update handler, plus a current spread to look the layer up in.
    if (!list || !spread || list->GetSelectedLayerCount() != 1)
        return;
    const int row = list->GetFirstSelectedLayerRow();
    if (Layer* layer = row >= 0 ? spread->FindLayer(list->GetRowLayerInfo(row)) : nullptr)
        TogglePreview(*view, layer);
}

void LayerCmdTarget::TogglePreview(DornelView& view, Layer* layer)
{
    if (!layer)
        return;
    CFrameWnd* frame = view.GetParentFrame();
    // The lambda keeps a pointer to the view and asks for the current spread at each call, so the
    // panel follows a change of spread instead of holding the one current now.
    DornelView* shown = &view;
    LayerPreviewDlg::Toggle(
        view, view.GetDornelDoc(), layer, [shown] { return shown->GetCurrentSpread(); },
        frame ? frame->GetWidget() : nullptr);
}
