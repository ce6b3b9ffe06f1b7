#pragma once

#include <memory>
#include <utility>
#include <vector>

class Layer;
class Layout;
class Page;
class Spread;
class WebPageProperties;

// Which master spread each layer assigns to one page, with the page's
// layout and each layer's guides, so that a page move can give them back.
class MasterPositions
{
public:
    MasterPositions() = default;
    MasterPositions(const MasterPositions&) = default;
    MasterPositions& operator=(const MasterPositions&) = default;

    // Records the page, its index within its spread, its layout and its
    // own note of its master.
    void Init(Page* page, int index);
    // Records the master the layer assigns to the recorded index (null past
    // the end of the layer's list), and the layer's guides.
    void CaptureLayer(Layer* layer);
    // Records the page settings of the spread the page's content moves to,
    // which the move replaces.
    void CapturePageProperties(Spread* spread);
    // The other record's page and layers, with the masters they have now.
    void Recapture(const MasterPositions& other);
    // Gives the page its recorded layout and every layer its recorded master
    // for the index, in order; then the page its own note again, which the
    // layers' changes overwrite; every layer its recorded guides; and the
    // spread its recorded page settings.
    void Restore() const;

    Page* GetPage() const { return m_pPage; }
    int GetPageIndex() const { return m_nPageIndex; }
    const Layout* GetLayout() const { return m_pLayout.get(); }
    const std::vector<std::pair<Layer*, Spread*>>& GetLayers() const { return m_Layers; }

private:
    // One layer's guides: position and visibility, horizontal then vertical.
    struct LayerGuides
    {
        std::vector<std::pair<int, bool>> lists[2];
    };

    std::vector<std::pair<Layer*, Spread*>> m_Layers;
    std::vector<LayerGuides> m_Guides;
    Page* m_pPage = nullptr;
    Spread* m_pPageMaster = nullptr;
    int m_nPageIndex = 0;
    // A copy: the page changes its layout in place.
    std::shared_ptr<const Layout> m_pLayout;
    Spread* m_pPropertiesSpread = nullptr;
    std::shared_ptr<const WebPageProperties> m_pProperties;
};
