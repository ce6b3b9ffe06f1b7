/*
 * Records what a page move overwrites and writes it back on request. Init comes first, because it
 * discards earlier captures and sets the page index under which CaptureLayer looks up each master.
 * Pages, layers and spreads are held by plain pointer and must still exist when Restore runs.
 */
#include "model/settings/MasterPositions.h"

#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/settings/Layout.h"

void MasterPositions::Init(Page* page, int index)
{
    m_Layers.clear();
    m_Guides.clear();
    m_pPage = page;
    m_nPageIndex = index;
    m_pLayout = page && page->GetLayout() ? std::make_shared<const Layout>(*page->GetLayout()) : nullptr;
    m_pPageMaster = page ? page->GetMasterSpread() : nullptr;
    m_pPropertiesSpread = nullptr;
    m_pProperties.reset();
}

void MasterPositions::CapturePageProperties(Spread* spread)
{
    m_pPropertiesSpread = spread;
    m_pProperties = spread ? spread->CopyPageProperties() : nullptr;
}

void MasterPositions::CaptureLayer(Layer* layer)
{
    if (!layer)
        return;
    // A negative index has no master to look up; null is recorded, and Restore then leaves the
    // masters alone.
    Spread* master = m_nPageIndex >= 0 ? layer->GetMasterSpread(static_cast<unsigned>(m_nPageIndex)) : nullptr;
    m_Layers.emplace_back(layer, master);
    // Added together with the m_Layers entry, since Restore matches the two lists by index.
    LayerGuides& guides = m_Guides.emplace_back();
    for (const int vertical : {0, 1}) {
        const Guides& list = layer->GetGuides(vertical);
        for (int i = 0; i < list.GetCount(); ++i) {
            int position = 0;
            list.GetPosition(i, position);
            guides.lists[vertical].emplace_back(position, list.IsVisibleAt(i));
        }
    }
}

void MasterPositions::Recapture(const MasterPositions& other)
{
    // Copied first: other may be this record.
    const std::vector<std::pair<Layer*, Spread*>> layers = other.m_Layers;
    // Saved before Init, which clears it and would lose it when other is this record.
    Spread* propertiesSpread = other.m_pPropertiesSpread;
    Init(other.m_pPage, other.m_nPageIndex);
    for (const auto& entry : layers)
        CaptureLayer(entry.first);
    if (propertiesSpread)
        CapturePageProperties(propertiesSpread);
}

void MasterPositions::Restore() const
{
    if (m_pPropertiesSpread && m_pProperties)
        m_pPropertiesSpread->SetPageProperties(m_pProperties.get());
    if (m_pPage && m_pLayout)
        m_pPage->SetLayout(*m_pLayout);
    // The content's guides were copied onto the layers; they go, and any
    // that were there come back in their order.
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        for (const int vertical : {0, 1}) {
            Guides& list = m_Layers[i].first->GetGuides(vertical);
            list.RemoveAll();
            const auto& recorded = m_Guides[i].lists[vertical];
            // Inserting at 0, 1, 2 and so on keeps the recorded order, even where positions are
            // not ascending.
            for (std::size_t g = 0; g < recorded.size(); ++g)
                list.InsertGuide(static_cast<int>(g), recorded[g].first, recorded[g].second);
        }
    }
    // Layout, guides and page settings are already back here; only the masters need a valid index.
    if (m_nPageIndex < 0)
        return;
    for (const auto& [layer, master] : m_Layers)
        layer->SetMasterSpread(static_cast<unsigned>(m_nPageIndex), master);
    // Without recorded layers the loop above changed no master, so the page's note is left as it
    // is.
    if (m_pPage && !m_Layers.empty())
        m_pPage->SetMasterSpread(m_pPageMaster);
}
