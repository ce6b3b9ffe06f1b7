/*
 * Lists layers in reverse order and keeps each one's address as item data, so that a selection
 * leads back to its LayerInfo. The layers are not owned, so the list must be refilled before its
 * layers are deleted.
 */
#include "ui/panels/LayersCombo.h"

#include "model/LayerInfo.h"

LayersCombo::LayersCombo(QWidget* parent) : QComboBox(parent) {}

LayersCombo::~LayersCombo() = default;

void LayersCombo::Fill(const std::vector<LayerInfo*>& layers, const LayerInfo* current)
{
    clear();
    int selected = -1;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // count() is the index the next item will get.
        if (*layer == current)
            selected = count();
        addItem((*layer)->GetName().ToQString(), QVariant::fromValue(reinterpret_cast<quintptr>(*layer)));
    }
    setCurrentIndex(selected);
}

LayerInfo* LayersCombo::GetSelectedLayer() const
{
    const int index = currentIndex();
    return index < 0 ? nullptr : reinterpret_cast<LayerInfo*>(itemData(index).value<quintptr>());
}
