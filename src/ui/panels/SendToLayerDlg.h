#pragma once

#include <vector>

#include "platform/ui/services/VCResourceDialog.h"

class LayerInfo;
class LayersCombo;

// Chooses the layer the selected objects move to, among the spread's
// visible layers that are not locked.
class SendToLayerDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20442,
        IDC_LAYERS = 25352,
    };

    // The layers bottom first, as a spread lists them. The choice starts on
    // the current layer when it is offered, else on the last layer offered.
    SendToLayerDlg(const std::vector<LayerInfo*>& layers, const LayerInfo* current, QWidget* parent = nullptr);

    // Null when nothing is chosen (no layer offered).
    LayerInfo* GetLayer() const { return m_pLayer; }
    const std::vector<LayerInfo*>& GetOfferedLayers() const { return m_Layers; }
    LayersCombo* GetCombo() const { return m_pCombo; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    LayersCombo* m_pCombo;
    std::vector<LayerInfo*> m_Layers;
    LayerInfo* m_pLayer = nullptr;
};
