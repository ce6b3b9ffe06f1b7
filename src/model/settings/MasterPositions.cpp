#include "model/settings/MasterPositions.h"

#include "model/Layer.h"
#include "model/Page.h"

void MasterPositions::Init(Page* page, int index)
{
    m_Layers.clear();
    m_pPage = page;
    m_nPageIndex = index;
    m_pLayout = page ? page->GetLayout() : nullptr;
    m_pPageMaster = page ? page->GetMasterSpread() : nullptr;
}

void MasterPositions::CaptureLayer(Layer* layer)
{
    if (!layer)
        return;
    Spread* master = m_nPageIndex >= 0 ? layer->GetMasterSpread(static_cast<unsigned>(m_nPageIndex)) : nullptr;
    m_Layers.emplace_back(layer, master);
}

void MasterPositions::Recapture(const MasterPositions& other)
{
    // Copied first: other may be this record.
    const std::vector<std::pair<Layer*, Spread*>> layers = other.m_Layers;
    Init(other.m_pPage, other.m_nPageIndex);
    for (const auto& entry : layers)
        CaptureLayer(entry.first);
}

void MasterPositions::Restore() const
{
    if (m_pPage && m_pLayout)
        m_pPage->SetLayout(*m_pLayout);
    if (m_nPageIndex < 0)
        return;
    for (const auto& [layer, master] : m_Layers)
        layer->SetMasterSpread(static_cast<unsigned>(m_nPageIndex), master);
    if (m_pPage && !m_Layers.empty())
        m_pPage->SetMasterSpread(m_pPageMaster);
}
