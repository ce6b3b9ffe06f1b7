/*
 * Declares the colour option: an owned colour that may be null, the number of the CSS property it
 * sets, and two flags about transparency. The property number selects a name through the static
 * name functions, and the "don't export" flag decides whether a missing colour is written at all
 * by the style methods.
 */
#pragma once

#include "platform/gdi/colour/CColour.h"
#include "web/navbars/options/ScriptNavBarOption.h"

// A colour, or transparent, for one CSS colour property.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionColour : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionColour)

public:
    static const AttributeTable<ScriptNavBarOptionColour>& GetAttributeTable();

    // Sizes both name lists and bounds the property numbers, which run from 0 to 6.
    static constexpr int kPropertyCount = 7;

    ScriptNavBarOptionColour() = default;
    ScriptNavBarOptionColour(const CString& name, const CString& description, bool hidden, bool exported,
                             ScriptNavBarExportMethod method, int exportProperty, const VorelGDI::CColour* colour,
                             bool allowTransparent, bool dontExportTransparent);
    ScriptNavBarOptionColour(const ScriptNavBarOptionColour& other);
    ~ScriptNavBarOptionColour() override;

    // Forwards to Assign, because a unique_ptr member cannot be copied by a generated operator.
    ScriptNavBarOptionColour& operator=(const ScriptNavBarOptionColour& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionColour& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionColour(*this); }
    // "Colour", with the property it sets for the CSS methods.
    CString GetTypeName() const override;
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    // Null means transparent. The option still owns the colour, and SetColour may free it.
    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    // Keeps a copy, or none (transparent).
    void SetColour(const VorelGDI::CColour* colour);
    // Returned as stored; the range is enforced by the name functions, not here.
    int GetExportProperty() const { return m_nExportProperty; }
    bool GetAllowTransparent() const { return m_bAllowTransparent; }
    bool GetDontExportTransparent() const { return m_bDontExportTransparent; }
    // "color" ... "border-left-color", and their script names.
    static CString GetCssName(int property);
    // A number out of range gives the name of property 0, as in GetCssName.
    static CString GetScriptName(int property);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nExportProperty = 0;
    bool m_bAllowTransparent = true;
    // Takes effect only while m_pColour is null; a real colour is exported either way.
    bool m_bDontExportTransparent = false;
    std::unique_ptr<VorelGDI::CColour> m_pColour;
};
