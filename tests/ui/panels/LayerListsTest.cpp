/*
 * Fills the layer combo from a list ordered bottom to top and checks the row order, the selection
 * and refilling.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/LayerInfo.h"
#include "platform/kernel/CPtr.h"
#include "ui/panels/LayersCombo.h"

namespace {

// The returned pointers hold the layers, so the vector must outlive the raw pointers taken from
// it.
std::vector<Kernel::CPtr<LayerInfo>> Layers(std::initializer_list<const char16_t*> names)
{
    std::vector<Kernel::CPtr<LayerInfo>> layers;
    for (const char16_t* name : names) {
        layers.push_back(new LayerInfo);
        layers.back()->SetName(CString(name));
    }
    return layers;
}

// Rows run opposite to the list: the last layer, "Top", becomes row 0.
TEST(LayersCombo, ListsTheTopLayerFirstAndSelectsTheCurrentOne)
{
    const auto owned = Layers({u"Bottom", u"Middle", u"Top"});
    std::vector<LayerInfo*> layers;
    for (const auto& layer : owned)
        layers.push_back(layer.get());
    LayersCombo combo;
    combo.Fill(layers, layers[1]);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Top"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Bottom"));
    EXPECT_EQ(combo.GetSelectedLayer(), layers[1]);

    // A current layer that is not among them leaves nothing selected.
    LayerInfo other;
    combo.Fill(layers, &other);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.GetSelectedLayer(), nullptr);
    // Filling replaces the earlier rows, so an empty list leaves none.
    combo.Fill({}, nullptr);
    EXPECT_EQ(combo.count(), 0);
}

} // namespace
