#pragma once

#include <QComboBox>

#include <vector>

class LayerInfo;

// A drop-down list of a spread's layers, top layer first.
class LayersCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit LayersCombo(QWidget* parent = nullptr);
    ~LayersCombo() override;

    // The layers bottom first, as a spread lists them; current is selected
    // when it is among them, else nothing is.
    void Fill(const std::vector<LayerInfo*>& layers, const LayerInfo* current);
    // Null without a selection.
    LayerInfo* GetSelectedLayer() const;
};
