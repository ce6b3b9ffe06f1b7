#pragma once

// A document that keeps the redraw areas its spreads send, and spreads of
// A4-sized pages side by side, for the layer, guide and page-hint tests.

#include "model/IDornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "platform/mfc/CRect.h"

#include <memory>
#include <vector>

namespace LayerTests {

constexpr int kPageWidth = 595000;
constexpr int kPageHeight = 842000;

class RedrawDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG hint, CObject* object) override
    {
        m_hints.push_back(hint);
        if (auto* area = dynamic_cast<SpreadRect*>(object); area && hint == SpreadRect::RedrawHint)
            m_areas.push_back(area->m_Rect);
    }
    void RepairWebDirectories(DrawObject*) override {}
    int GetMasterSpreadCount() override { return static_cast<int>(m_masters.size()); }
    Spread* GetMasterSpread(int index) override
    {
        return index >= 0 && index < GetMasterSpreadCount() ? m_masters[static_cast<std::size_t>(index)] : nullptr;
    }

    std::vector<LONG> m_hints;
    std::vector<CRect> m_areas;
    std::vector<Spread*> m_masters;
};

// A spread of the document with pageCount pages side by side.
inline std::unique_ptr<Spread> MakeSpread(IDornelDoc* document, int pageCount)
{
    auto spread = std::make_unique<Spread>(document, 0);
    for (int i = 0; i < pageCount; ++i)
        spread->InsertPage(new Page(i * kPageWidth, 0, (i + 1) * kPageWidth, kPageHeight), nullptr, -1);
    return spread;
}

} // namespace LayerTests
