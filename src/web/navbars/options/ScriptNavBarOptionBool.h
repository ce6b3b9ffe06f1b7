#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A flag. A few names steer the program rather than the script (the option
// tree reads them with GetTreeBoolOption).
class ScriptNavBarOptionBool : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionBool)

public:
    static const AttributeTable<ScriptNavBarOptionBool>& GetAttributeTable();

    // The bar is shown unscaled in previews.
    static constexpr const char16_t* kDoesNotScale = u"_DoesNotScale";

    ScriptNavBarOptionBool() = default;
    ScriptNavBarOptionBool(const CString& name, const CString& description, bool hidden, bool exported,
                           ScriptNavBarExportMethod method, bool value);
    ScriptNavBarOptionBool(const ScriptNavBarOptionBool& other) = default;

    void Assign(const ScriptNavBarOptionBool& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionBool(*this); }
    CString GetTypeName() const override { return CString(u"Bool"); }
    CString GetValueText() const override;
    // "'1'" or "'0'" for FlashVars, else "true" or "false".
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    bool GetValue() const { return m_bValue; }
    void SetValue(bool value) { m_bValue = value; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bValue = false;
};
