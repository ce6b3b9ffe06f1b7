#include "model/settings/MasterPositions.h"

#include "model/Layer.h"
#include "model/Page.h"

void MasterPositions::SetPage(Page* page, int pageIndex)
{
    m_pPage = page;
    m_nPageIndex = pageIndex;
    m_pPageMaster = page ? page->GetMasterSpread() : nullptr;
}

void MasterPositions::AddLayer(Layer* layer)
{
    if (!layer)
        return;
    Spread* master = m_nPageIndex >= 0 ? layer->GetMasterSpread(static_cast<unsigned>(m_nPageIndex)) : nullptr;
    m_Layers.emplace_back(layer, master);
}

MasterPositions MasterPositions::CaptureCurrent() const
{
    MasterPositions current;
    current.SetPage(m_pPage, m_nPageIndex);
    for (const auto& entry : m_Layers)
        current.AddLayer(entry.first);
    return current;
}

void MasterPositions::Restore() const
{
    if (m_nPageIndex >= 0) {
        for (const auto& [layer, master] : m_Layers)
            layer->SetMasterSpread(static_cast<unsigned>(m_nPageIndex), master);
    }
    // Last: a layer's change also sets the page's note of its master.
    if (m_pPage)
        m_pPage->SetMasterSpread(m_pPageMaster);
}
