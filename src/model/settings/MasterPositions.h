#pragma once

#include <utility>
#include <vector>

class Layer;
class Page;
class Spread;

// The masters of one page, so that a page move can give them back: the
// page's own master and, per layer, the master that layer shows beneath it.
class MasterPositions
{
public:
    MasterPositions() = default;
    MasterPositions(const MasterPositions&) = default;
    MasterPositions& operator=(const MasterPositions&) = default;
    virtual ~MasterPositions() = default;

    // Also records the page's own master.
    void SetPage(Page* page, int pageIndex);
    // Records the layer's current master for the page.
    void AddLayer(Layer* layer);
    // The same page and layers with the masters they have now.
    MasterPositions CaptureCurrent() const;
    // Gives every layer its recorded master for the page, then the page its
    // own.
    void Restore() const;

    Page* GetPage() const { return m_pPage; }
    int GetPageIndex() const { return m_nPageIndex; }
    Spread* GetPageMaster() const { return m_pPageMaster; }
    const std::vector<std::pair<Layer*, Spread*>>& GetLayers() const { return m_Layers; }

private:
    Page* m_pPage = nullptr;
    int m_nPageIndex = -1;
    Spread* m_pPageMaster = nullptr;
    std::vector<std::pair<Layer*, Spread*>> m_Layers;
};
