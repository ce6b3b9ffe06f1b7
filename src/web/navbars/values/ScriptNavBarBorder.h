#pragma once

#include <array>
#include <memory>

#include "platform/common/VCObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// A border with its own style, width and colour on each side: 0 top,
// 1 right, 2 bottom, 3 left; operations that take a side take 4 for all.
class ScriptNavBarBorder : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ScriptNavBarBorder)

public:
    static constexpr int kAllSides = 4;

    static const AttributeTable<ScriptNavBarBorder>& GetAttributeTable();

    ScriptNavBarBorder() = default;
    ScriptNavBarBorder(const ScriptNavBarBorder& other);
    // The same style, width and colour on all four sides.
    ScriptNavBarBorder(int style, int width, const VorelGDI::CColour* colour);
    ScriptNavBarBorder& operator=(const ScriptNavBarBorder& other);
    ~ScriptNavBarBorder() override;

    ScriptNavBarBorder* Clone() const { return new ScriptNavBarBorder(*this); }
    void Reset();
    void Clear();
    void Assign(const ScriptNavBarBorder& other);

    void SetStyle(int side, int style);
    void SetWidth(int side, int width);
    // A copy of the colour, or none; the very colour a side holds stays.
    void SetColour(int side, const VorelGDI::CColour* colour);
    // For side 4: the common value, else -1 (style), 0 (width), null.
    int GetStyle(int side) const;
    int GetWidth(int side) const;
    const VorelGDI::CColour* GetColour(int side) const;

    bool HasUniformStyles() const;
    bool HasUniformWidths() const;
    bool HasUniformColours() const;
    bool IsUniform() const;

    // "1px solid #000000".
    CString GetSideCss(int side) const;
    // "Solid Black 2px"; "None" for a side without style.
    CString GetSideDisplayText(int side) const;
    // One side's text when uniform, else each side's followed by "; ".
    CString GetDisplayText() const;

    virtual bool operator==(const ScriptNavBarBorder& other) const;
    bool operator!=(const ScriptNavBarBorder& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::array<int, 4> m_Styles{};
    std::array<int, 4> m_Widths{1, 1, 1, 1};
    std::array<std::unique_ptr<VorelGDI::CColour>, 4> m_Colours;
};

// Both null, or both set and equal.
bool SameColour(const VorelGDI::CColour* a, const VorelGDI::CColour* b);
