/*
 * Declares the option for a pixel length, which adds a CSS property number and a unit flag to a
 * ranged integer. The static name lookups work without an instance, so other code can list or
 * label the properties by number.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOptionInt.h"

template <typename Owner> class AttributeTable;

// A length in pixels of one CSS property.
class ScriptNavBarOptionPixelLength : public ScriptNavBarOptionInt
{
    DECLARE_SERIAL(ScriptNavBarOptionPixelLength)

public:
    static const AttributeTable<ScriptNavBarOptionPixelLength>& GetAttributeTable();

    // Sizes both the property table and the stored names; valid property numbers run from 0 to 29.
    static constexpr int kPropertyCount = 30;

    ScriptNavBarOptionPixelLength() = default;
    ScriptNavBarOptionPixelLength(const CString& name, const CString& description, bool hidden, bool exported,
                                  ScriptNavBarExportMethod method, int value, int minimum, int maximum,
                                  int exportProperty, bool includePx);
    ScriptNavBarOptionPixelLength(const ScriptNavBarOptionPixelLength& other) = default;

    void Assign(const ScriptNavBarOptionPixelLength& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionPixelLength(*this); }
    CString GetTypeName() const override;
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    // Returns the raw number, which may lie outside the table; GetCssName and GetScriptName are
    // what bring it into range.
    int GetExportProperty() const { return m_nExportProperty; }
    bool GetIncludePx() const { return m_bIncludePx; }
    // The property's CSS name ("font-size") and script name ("fontSize");
    // index 0 for any index outside the table.
    static CString GetCssName(int property);
    static CString GetScriptName(int property);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nExportProperty = 0;
    // Matters only to the Normal export method, since the CSS and JS forms write the unit
    // regardless.
    bool m_bIncludePx = true;
};
