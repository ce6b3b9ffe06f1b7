#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CmdTransaction;
class DornelDoc;
class DornelView;
class LayerCmd;
class LayerInfo;
class LayerOptionsDlg;
class Spread;

// What a control that lists the layers of a view's current spread does
// with them: the layer dialog, a new layer, selecting a layer's objects and
// flipping one setting of a layer. The control says which layers are
// selected and which view it serves.
class LayerCmdHelper
{
public:
    // The numbers of the four switches; any other reads as off and sets
    // nothing.
    enum Setting
    {
        SettingVisible = 0,
        SettingPrintable = 1,
        SettingLocked = 2,
        SettingMasterpageVisible = 3,
    };
    // A setting over every layer of a spread that the layers do not share.
    static constexpr int kMixed = 255;
    static constexpr int kLayerColourCount = 16;

    virtual ~LayerCmdHelper() = default;

    // The settings of every selected layer, in row order.
    virtual void GetSelectedLayerInfos(std::vector<LayerInfo*>& infos) = 0;
    virtual DornelView* GetView() = 0;

    // Edits the selected layers in the layer dialog; OK changes them (and,
    // when asked, the layers of the same name on the other spreads) as one
    // undo step.
    void OnLayerOptions();
    // A new layer, proposed in the dialog, goes after the position-th layer
    // and becomes the current one; one undo step.
    void InsertLayer(int position);
    // Selects every object of the selected layers.
    void SelectLayerObjects();
    // Each flips one setting of a layer of the current spread, as one undo
    // step.
    void ToggleVisible(LayerInfo* info);
    void TogglePrintable(LayerInfo* info);
    void ToggleLocked(LayerInfo* info);
    void ToggleMasterPageVisible(LayerInfo* info);
    // Every view redraws the current spread.
    void RedrawSpread();
    DornelDoc* GetDocument();

    static bool GetSetting(const LayerInfo& info, int setting);
    static void SetSetting(LayerInfo& info, int setting, bool value);
    // 0 or 1 when every layer of the spread agrees, kMixed otherwise.
    static int GetAllLayersState(Spread* spread, int setting);
    // Turns the setting on for every layer of the view's current spread,
    // or off when all have it on, as one undo step; the Objects tab's
    // steps when asked.
    static void SetAllLayers(DornelView* view, int setting, bool objectBrowserSteps = false);
    // The colour of the index-th entry of the layer colour table.
    static COLORREF GetLayerColour(int index);
    // The name and colour a new layer on the spread is offered.
    static CString ProposeLayerName(Spread* spread);
    static COLORREF ProposeLayerColour(Spread* spread);
    // Makes the layer the view's current layer and flags it as the
    // spread's primary one.
    static void MakePrimaryLayer(DornelView* view, LayerInfo* info);

protected:
    // The steps that add a layer after the position-th one and that give
    // a layer new settings.
    virtual Kernel::CPtr<LayerCmd> MakeAddLayerCmd(Spread* spread, int position, const LayerInfo* settings);
    virtual Kernel::CPtr<LayerCmd> MakeEditLayerCmd(Spread* spread, LayerInfo* live, const LayerInfo& edited);
    // Runs an edit of the layer's settings when the edited copy differs.
    void EditLayer(CmdTransaction& transaction, Spread* spread, LayerInfo* live, const LayerInfo& edited);

    // The dialog that edits existing layers, and its caption.
    virtual std::unique_ptr<LayerOptionsDlg> MakeOptionsDialog(DornelDoc* document, const std::vector<LayerInfo*>& spreadLayers,
                                               const std::vector<LayerInfo*>& edited);

private:
    void ToggleSetting(LayerInfo* info, int setting);
};
