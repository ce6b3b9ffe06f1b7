/*
 * Turns the layer choices of a control into commands on the document and answers questions about a
 * spread's layers. A derived control supplies the view and the selected layers; the spread comes
 * from that view at each call. An edit takes a copy of the live LayerInfo, changes the copy, and
 * hands both to a LayerCmd inside a CmdTransaction, so the live settings change through the
 * command. MakePrimaryLayer differs: it writes the flags straight into the live layers. The
 * virtual Make functions let a derived class substitute its own commands and dialog.
 */
#include "app/cmdtargets/LayerCmdHelper.h"

#include <algorithm>

#include "app/dialogs/LayerOptionsDlg.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/LayerCmd.h"
#include "commands/objects/ObjectBrowserCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/docmodel/DocModel.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT IDS_INSERT_LAYER = 3563;
constexpr UINT IDS_LAYER_OPTIONS = 3567;
constexpr UINT IDS_LAYER_NAME = 5545;

// Red sits in the low byte and blue in the third, the COLORREF layout. Rgb(255, 120, 0) is 255 +
// 120 * 256 = 30975, or 0x0078FF.
constexpr COLORREF Rgb(unsigned red, unsigned green, unsigned blue)
{
    return red | (green << 8) | (blue << 16);
}

// The order matters: ProposeLayerColour offers the first unused entry. The entries must match
// kLayerColourCount, since a shorter list would be filled up with zeros, which is black.
constexpr COLORREF kLayerColours[LayerCmdHelper::kLayerColourCount] = {
    Rgb(160, 160, 160), Rgb(255, 0, 0),   Rgb(0, 255, 0),     Rgb(0, 0, 255),  Rgb(169, 236, 0),  Rgb(0, 236, 169),
    Rgb(0, 169, 236),   Rgb(240, 11, 136), Rgb(255, 238, 0),  Rgb(255, 120, 0), Rgb(128, 0, 0),    Rgb(0, 128, 0),
    Rgb(128, 128, 0),   Rgb(0, 0, 128),   Rgb(128, 0, 128),   Rgb(0, 128, 128),
};

// The pointers lead to the spread's own settings, not to copies, so writing through them changes
// the layers directly. A null spread gives an empty list, which callers need not tell apart from a
// spread without layers.
std::vector<LayerInfo*> LayerInfosOf(Spread* spread)
{
    std::vector<LayerInfo*> infos;
    if (spread)
        spread->GetLayerInfos(infos);
    return infos;
}

} // namespace

Kernel::CPtr<LayerCmd> LayerCmdHelper::MakeAddLayerCmd(Spread* spread, int position, const LayerInfo* settings)
{
    return Kernel::CPtr<LayerCmd>(new LayerCmd(spread, LayerCmd::AddLayer, position, settings));
}

Kernel::CPtr<LayerCmd> LayerCmdHelper::MakeEditLayerCmd(Spread* spread, LayerInfo* live, const LayerInfo& edited)
{
    return Kernel::CPtr<LayerCmd>(new LayerCmd(spread, LayerCmd::EditOptions, live, edited));
}

// An edited copy equal to the live settings adds no command, so callers can pass every candidate
// without comparing first. The command is made through the virtual MakeEditLayerCmd, so a derived
// class's own step is used here too.
void LayerCmdHelper::EditLayer(CmdTransaction& transaction, Spread* spread, LayerInfo* live, const LayerInfo& edited)
{
    if (!spread || !live || edited == *live)
        return;
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(MakeEditLayerCmd(spread, live, edited).get()));
}

DornelDoc* LayerCmdHelper::GetDocument()
{
    DornelView* view = GetView();
    return view ? view->GetDornelDoc() : nullptr;
}

bool LayerCmdHelper::GetSetting(const LayerInfo& info, int setting)
{
    switch (setting) {
    case SettingVisible:
        return info.m_Visible;
    case SettingPrintable:
        return info.m_Printable;
    case SettingLocked:
        return info.m_Locked;
    case SettingMasterpageVisible:
        return info.m_MasterpageVisible;
    default:
        return false;
    }
}

// The callers here pass a copy of the layer's settings, never the live one; a direct write to the
// live layer would bypass the undo step.
void LayerCmdHelper::SetSetting(LayerInfo& info, int setting, bool value)
{
    switch (setting) {
    case SettingVisible:
        info.SetVisible(value);
        break;
    case SettingPrintable:
        info.SetPrintable(value);
        break;
    case SettingLocked:
        info.SetLocked(value);
        break;
    case SettingMasterpageVisible:
        info.SetMasterpageVisible(value);
        break;
    default:
        break;
    }
}

// Compares each layer with the first one. Layers reading on, on, off return kMixed at the third.
// No spread or no layers gives 0, the same answer as all off.
int LayerCmdHelper::GetAllLayersState(Spread* spread, int setting)
{
    const std::vector<LayerInfo*> infos = LayerInfosOf(spread);
    if (infos.empty())
        return 0;
    const bool first = GetSetting(*infos.front(), setting);
    for (std::size_t i = 1; i < infos.size(); ++i)
        if (GetSetting(*infos[i], setting) != first)
            return kMixed;
    return first ? 1 : 0;
}

void LayerCmdHelper::SetAllLayers(DornelView* view, int setting, bool objectBrowserSteps)
{
    // Indexed by the setting's number, so the order must follow the Setting enum.
    static const char16_t* const kDescriptions[] = {
        u"Toggle All Layers Visible",
        u"Toggle All Layers Printable",
        u"Toggle Lock All layers",
        u"Toggle View Master Pages for All Layers",
    };
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // The range test also guards the index into kDescriptions.
    if (!spread || !document || setting < SettingVisible || setting > SettingMasterpageVisible)
        return;
    // Only a clear 1 turns the setting off; 0 and kMixed both turn it on. With layers visible,
    // hidden, visible the state is 255, so all become visible, and the next call finds 1 and hides
    // all. It is read once before the loop, because the commands change the state it is derived
    // from.
    const bool value = GetAllLayersState(spread, setting) != 1;
    CmdTransaction transaction(document, CString(kDescriptions[setting]));
    // Every layer gets its command, whether it changes or not.
    for (LayerInfo* live : LayerInfosOf(spread)) {
        LayerInfo edited(*live);
        SetSetting(edited, setting, value);
        // A static function cannot call the virtual MakeEditLayerCmd, so the flag picks the
        // command class here.
        LayerCmd* step = objectBrowserSteps ? new ObjectBrowserCmd(spread, LayerCmd::EditOptions, live, edited)
                                            : new LayerCmd(spread, LayerCmd::EditOptions, live, edited);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(step));
    }
}

COLORREF LayerCmdHelper::GetLayerColour(int index)
{
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second remainder. Index 18 gives entry 2, and -1 gives -1 + 16 = 15.
    return kLayerColours[((index % kLayerColourCount) + kLayerColourCount) % kLayerColourCount];
}

CString LayerCmdHelper::ProposeLayerName(Spread* spread)
{
    const std::vector<LayerInfo*> infos = LayerInfosOf(spread);
    // Returns the lowest free number: with 1 and 3 taken, the name for 2 is offered. The loop ends
    // only because the resource text is expected to contain the number, which makes each n a
    // different name.
    for (int n = 1;; ++n) {
        CString name;
        name.Format(LoadResString(IDS_LAYER_NAME), n);
        if (std::none_of(infos.begin(), infos.end(), [&](const LayerInfo* info) { return info->GetName() == name; }))
            return name;
    }
}

COLORREF LayerCmdHelper::ProposeLayerColour(Spread* spread)
{
    const std::vector<LayerInfo*> infos = LayerInfosOf(spread);
    for (COLORREF colour : kLayerColours)
        if (std::none_of(infos.begin(), infos.end(), [&](const LayerInfo* info) { return info->m_Colour == colour; }))
            return colour;
    // Reached when all 16 table colours are in use, so there are at least 16 layers and colours
    // start to repeat: 16 layers give entry 0, 17 give entry 1.
    return GetLayerColour(static_cast<int>(infos.size()));
}

void LayerCmdHelper::MakePrimaryLayer(DornelView* view, LayerInfo* info)
{
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // The layer must belong to the current spread. With a foreign one the loop below would match
    // nothing and clear the flag on every layer.
    if (!spread || !info || !spread->FindLayer(info))
        return;
    // The view leaves the old layer's objects behind and tells everyone;
    // the flags say which layer is current from then on.
    view->SetCurrentLayer(info);
    // Written directly to the live settings without a command, so this change of flags is not an
    // undo step of its own, unlike the one in InsertLayer.
    for (LayerInfo* other : LayerInfosOf(spread))
        other->SetPrimaryLayer(other == info);
}

std::unique_ptr<LayerOptionsDlg> LayerCmdHelper::MakeOptionsDialog(DornelDoc* document,
                                                                   const std::vector<LayerInfo*>& spreadLayers,
                                                                   const std::vector<LayerInfo*>& edited)
{
    return std::make_unique<LayerOptionsDlg>(document, spreadLayers, edited, LoadResString(IDS_LAYER_OPTIONS),
                                             GetView());
}

void LayerCmdHelper::OnLayerOptions()
{
    DornelView* view = GetView();
    DornelDoc* document = GetDocument();
    Spread* current = view ? view->GetCurrentSpread() : nullptr;
    if (!current || !document)
        return;
    std::vector<LayerInfo*> selected;
    GetSelectedLayerInfos(selected);
    if (selected.empty())
        return;
    const std::vector<LayerInfo*> spreadLayers = LayerInfosOf(current);
    std::unique_ptr<LayerOptionsDlg> dialog = MakeOptionsDialog(document, spreadLayers, selected);
    if (dialog->DoModal() != IDOK)
        return;

    // Candidates for the same-name option: ordinary spreads and master spreads alike. Without a
    // model the list stays empty and only the selected layers are edited.
    std::vector<Spread*> others;
    if (DocModel* model = document->GetDocModel()) {
        for (int i = 0; i < model->GetSpreadCount(); ++i)
            others.push_back(model->GetSpread(i));
        for (int i = 0; i < model->GetMasterSpreadCount(); ++i)
            others.push_back(model->GetMasterSpread(i));
    }
    // The current spread is taken out because its selected layers get their own edit below; left
    // in, they would be found by name and edited twice.
    std::erase_if(others, [current](const Spread* spread) { return !spread || spread == current; });

    CmdTransaction transaction(document, CString());
    for (LayerInfo* live : selected) {
        if (dialog->GetApplyToSameName()) {
            // The name is copied before the live layer is edited. If the dialog renames A to B,
            // the other spreads must still be searched for A.
            const CString name = live->GetName();
            for (Spread* spread : others) {
                Layer* namesake = spread->FindLayerByName(name);
                if (!namesake || !namesake->GetInfo())
                    continue;
                // Starts from the namesake's own settings, so anything ApplyTo does not write
                // keeps that layer's value.
                LayerInfo edited(*namesake->GetInfo());
                dialog->ApplyTo(edited);
                EditLayer(transaction, spread, namesake->GetInfo(), edited);
            }
        }
        LayerInfo edited(*live);
        dialog->ApplyTo(edited);
        EditLayer(transaction, current, live, edited);
    }
}

void LayerCmdHelper::InsertLayer(int position)
{
    DornelView* view = GetView();
    DornelDoc* document = GetDocument();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!spread || !document)
        return;
    // The proposal is a local that belongs to no spread yet. The dialog only gets its address, so
    // it must outlive the dialog, and Cancel leaves the document untouched.
    LayerInfo proposed;
    proposed.SetName(ProposeLayerName(spread));
    proposed.SetColour(ProposeLayerColour(spread));
    LayerOptionsDlg dialog(document, LayerInfosOf(spread), {&proposed}, LoadResString(IDS_INSERT_LAYER), view);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.ApplyTo(proposed);
    CmdTransaction transaction(document, CString());
    // The command pointer is kept after running, because it is asked below for the layer it added.
    Kernel::CPtr<LayerCmd> add = MakeAddLayerCmd(spread, position, &proposed);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(add.get()));
    // The added layer becomes the current one, wherever the step put it.
    const std::vector<LayerInfo*> infos = LayerInfosOf(spread);
    LayerInfo* current = add->GetLayer() ? add->GetLayer()->GetInfo() : nullptr;
    // Stops unless the new layer is really on this spread; otherwise the loop below would take the
    // primary flag from every layer.
    if (!current || std::find(infos.begin(), infos.end(), current) == infos.end())
        return;
    view->SetCurrentLayer(current);
    // The flags move in the same step, so that Undo gives the current layer
    // back with the layers as they were.
    for (LayerInfo* live : infos) {
        // Only layers whose flag must change get a command: usually the old primary layer, which
        // loses it, and the new one, if it lacks it.
        if (live->IsPrimaryLayer() == (live == current))
            continue;
        LayerInfo flagged(*live);
        flagged.SetPrimaryLayer(live == current);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(MakeEditLayerCmd(spread, live, flagged).get()));
    }
}

void LayerCmdHelper::SelectLayerObjects()
{
    DornelView* view = GetView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!spread)
        return;
    std::vector<LayerInfo*> selected;
    GetSelectedLayerInfos(selected);
    // Stays true until a layer is found on the spread. That layer replaces the old selection, or
    // clears it when it has no objects, and the later layers add to the result.
    bool first = true;
    for (LayerInfo* info : selected) {
        Layer* layer = spread->FindLayer(info);
        if (!layer)
            continue;
        // The chosen layer is walked whichever layer is current.
        SelectAllVisitor visitor(view->GetDornelDoc(), true, false);
        layer->WalkVisitor(&visitor, true);
        if (!visitor.Objects.IsEmpty())
            view->SelectObjects(visitor.Objects, first, false);
        else if (first)
            view->ClearSelection(false);
        first = false;
    }
}

void LayerCmdHelper::ToggleVisible(LayerInfo* info)
{
    ToggleSetting(info, SettingVisible);
}

void LayerCmdHelper::TogglePrintable(LayerInfo* info)
{
    ToggleSetting(info, SettingPrintable);
}

void LayerCmdHelper::ToggleLocked(LayerInfo* info)
{
    ToggleSetting(info, SettingLocked);
}

void LayerCmdHelper::ToggleMasterPageVisible(LayerInfo* info)
{
    ToggleSetting(info, SettingMasterpageVisible);
}

void LayerCmdHelper::ToggleSetting(LayerInfo* info, int setting)
{
    DornelView* view = GetView();
    DornelDoc* document = GetDocument();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // A layer that is not on the current spread is ignored, since the command is made for that
    // spread.
    if (!spread || !document || !info || !spread->FindLayer(info))
        return;
    LayerInfo edited(*info);
    // The new value comes from the live layer and goes into the copy. An unknown setting changes
    // nothing in the copy, so EditLayer finds no difference to run.
    SetSetting(edited, setting, !GetSetting(*info, setting));
    CmdTransaction transaction(document, CString());
    EditLayer(transaction, spread, info, edited);
    RedrawSpread();
}

void LayerCmdHelper::RedrawSpread()
{
    DornelView* view = GetView();
    // Does nothing without a view or a current spread.
    if (Spread* spread = view ? view->GetCurrentSpread() : nullptr)
        SpreadRect::Redraw(spread, spread->GetPagesBounds());
}
