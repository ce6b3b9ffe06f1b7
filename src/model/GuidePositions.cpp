/*
 * Takes the guides of a spread's layers into a list of entries and adds them back later, finding
 * each layer again by its number. No entry points to a layer or spread, so a snapshot can be
 * restored to another spread, where the numbers count that spread's layers. The list owns its
 * entries. GetProperties fills a node from the list and SetProperties reads one back.
 */
#include "model/GuidePositions.h"

#include "model/Layer.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "platform/kernel/IClassProperty.h"

GuidePositions& GuidePositions::operator=(const GuidePositions& other)
{
    // Without this test RemoveAll would empty the source before it is copied.
    if (this == &other)
        return *this;
    RemoveAll();
    for (const auto& position : other.m_Positions)
        Add(*position);
    return *this;
}

const GuidePosition* GuidePositions::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return m_Positions[static_cast<std::size_t>(index)].get();
}

void GuidePositions::Capture(Spread* spread)
{
    RemoveAll();
    if (!spread)
        return;
    int number = 0;
    // The number advances for layers without guides too. If only the second layer has guides, a
    // horizontal one at 100 and a vertical one at 50, the entries are (1, false, 100) and (1,
    // true, 50).
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer), ++number) {
        for (const bool vertical : {false, true}) {
            const int count = layer->GetGuideCount(vertical);
            for (int i = 0; i < count; ++i) {
                int position = 0;
                if (layer->GetGuide(vertical, i, position))
                    Add(GuidePosition(number, vertical, position));
            }
        }
    }
}

void GuidePositions::CaptureAndClear(Spread* spread)
{
    // The capture has to come first, since clearing removes the guides it reads.
    Capture(spread);
    ClearSpreadGuides(spread);
}

void GuidePositions::ClearSpreadGuides(Spread* spread)
{
    if (!spread)
        return;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        layer->RemoveAllGuides();
}

void GuidePositions::Restore(Spread* spread) const
{
    if (!spread)
        return;
    Layer* layer = spread->GetNextLayer();
    int number = 0;
    // One walk serves entries in layer order. Entries for layers 0, 2 and 1 go on to layer 2, then
    // start over and stop at layer 1.
    for (const auto& position : m_Positions) {
        // Entries come layer by layer; a layer number behind the current
        // one starts the walk again from the first layer.
        if (position->m_nLayer < number) {
            layer = spread->GetNextLayer();
            number = 0;
        }
        while (layer && number < position->m_nLayer) {
            layer = spread->GetNextLayer(layer);
            ++number;
        }
        if (!layer)
            return;
        layer->AddGuide(position->m_bVertical, position->m_nPosition);
    }
}

void GuidePositions::ClearAndRestore(Spread* spread) const
{
    ClearSpreadGuides(spread);
    Restore(spread);
}

bool GuidePositions::GetProperties(IClassProperty* node)
{
    for (const auto& position : m_Positions)
        WriteObjectProperty(node, u"_item", position.get(), kWriteObjectAlways);
    return true;
}

// Reads onto the present entries by index: those beyond the node's items stay, so a caller that
// wants only the stored ones empties the list first.
bool GuidePositions::SetProperties(IClassProperty* node)
{
    QVector<IClassProperty*> items;
    node->GetChildren(u"_item", items);
    bool read = true;
    for (int i = 0; i < items.size(); ++i) {
        GuidePosition* position = nullptr;
        if (!ReadObjectProperty(items[i], nullptr, position) || !position) {
            // A failed item leaves the entry at its index alone and the rest are still read; the
            // result reports it.
            read = false;
            continue;
        }
        // The object read belongs to this list from here on.
        std::unique_ptr<GuidePosition> owned(position);
        // An entry already at that index is replaced.
        if (i < GetSize())
            m_Positions[static_cast<std::size_t>(i)] = std::move(owned);
        else
            m_Positions.push_back(std::move(owned));
    }
    return read;
}
