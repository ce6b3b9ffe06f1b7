#pragma once

#include <memory>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"

class PropertyExchange;

namespace Table {

// One edge of a cell: the line drawn there and how. A border without a
// line style or pen fill draws nothing; the hidden flag also drops the
// guide an invisible border shows on screen.
class CCellBorder
{
public:
    CCellBorder() = default;
    CCellBorder(const CCellBorder& other);
    CCellBorder& operator=(const CCellBorder& other);
    CCellBorder(CCellBorder&&) = default;
    CCellBorder& operator=(CCellBorder&&) = default;

    // The line's width, 0 without a line.
    int GetWidth() const;
    void SetWidth(int width);
    bool IsVisible() const;

    // Null stands for none; the setters keep copies.
    const VorelGDI::CFill* GetPenFill() const { return m_penFill.get(); }
    void SetPenFill(const VorelGDI::CFill* fill);
    const VorelGDI::CFill* GetPenTransparency() const { return m_penTransparency.get(); }
    void SetPenTransparency(const VorelGDI::CFill* transparency);
    const VorelGDI::CLineStyle* GetLineStyle() const { return m_lineStyle.get(); }
    void SetLineStyle(const VorelGDI::CLineStyle* style);
    bool IsHidden() const { return m_bHidden; }
    void SetHidden(bool hidden) { m_bHidden = hidden; }

    // Same line, fills and flag.
    bool operator==(const CCellBorder& other) const;

    // The border as a child node of that key; a missing child reads as no
    // border, and a refused one leaves the border as it was.
    bool ExchangeProperties(PropertyExchange& ex, const CString& key);

private:
    std::unique_ptr<VorelGDI::CFill> m_penFill;
    std::unique_ptr<VorelGDI::CFill> m_penTransparency;
    std::unique_ptr<VorelGDI::CLineStyle> m_lineStyle;
    bool m_bHidden = false;
};

// Copies that keep "none" as null.
std::unique_ptr<VorelGDI::CFill> CopyFill(const VorelGDI::CFill* fill);
bool SameFill(const VorelGDI::CFill* a, const VorelGDI::CFill* b);

} // namespace Table
