#pragma once

#include <memory>

#include "model/themegraphics/ThemeGraphicObject.h"

class WebExportInfo;

// A theme-graphic object whose drawing follows the mouse state when
// published ("Off", "Over", "Down"): it reserves room for every state and
// keeps the export settings of its Over picture.
class ThemeGraphicObjectRollover : public ThemeGraphicObject
{
    DECLARE_SERIAL(ThemeGraphicObjectRollover)

public:
    static constexpr int kSchema = 1;
    static const AttributeTable<ThemeGraphicObjectRollover>& GetAttributeTable();

    ThemeGraphicObjectRollover();
    ThemeGraphicObjectRollover(ThemeGraphic* definition, bool countsUse);
    ThemeGraphicObjectRollover(const ThemeGraphicObjectRollover& other);
    ~ThemeGraphicObjectRollover() override;

    WebExportInfo* GetOverWebExportInfo(bool create);
    // The names of the states in "$MouseState".
    static CString GetMouseStateName(int state);
    // The button's caption: its "Text" parameter, the bar's asked when it
    // has none of its own; empty without one.
    CString GetCaption();

    bool Regenerate() override;

    int Accept(VisitorObject* visitor) override;
    void RecalcBoundingBoxes() override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    UINT GetDescriptionId() const override;
    void SerializeRollover(CArchive& ar);
    bool ExchangeRolloverProperties(PropertyExchange& ex);

private:
    void MeasureState(ThemeGraphicObject& copy, int state);

    // Unscaled: bounding, visible, base and path boxes over every state.
    CRect m_rcStates[4]{};
    std::unique_ptr<WebExportInfo> m_pOverWebExportInfo;
};
