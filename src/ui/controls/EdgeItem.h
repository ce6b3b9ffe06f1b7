#pragma once

#include <memory>

namespace VorelGDI {
class CFill;
class CLineStyle;
} // namespace VorelGDI

// One side of the edge picker: its own copies of a line style and a fill
// (either may be unset) and whether the user has picked it.
class EdgeItem
{
public:
    EdgeItem();
    virtual ~EdgeItem();
    EdgeItem(const EdgeItem&) = delete;
    EdgeItem& operator=(const EdgeItem&) = delete;

    const VorelGDI::CLineStyle* GetLineStyle() const { return m_pLineStyle.get(); }
    const VorelGDI::CFill* GetFill() const { return m_pFill.get(); }
    // Keep a copy; null clears.
    void SetLineStyle(const VorelGDI::CLineStyle* style);
    void SetFill(const VorelGDI::CFill* fill);

    bool m_bSelected = false;

private:
    std::unique_ptr<VorelGDI::CLineStyle> m_pLineStyle;
    std::unique_ptr<VorelGDI::CFill> m_pFill;
};
