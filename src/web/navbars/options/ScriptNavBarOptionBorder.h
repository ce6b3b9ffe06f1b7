/*
 * Declares the option that owns an optional border, with null meaning "not set". Copying, cloning
 * and assigning work on the border's contents rather than on the pointer, while GetValue lends out
 * the held object.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

// A CSS border value, or none ("not set").
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionBorder : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionBorder)

public:
    static const AttributeTable<ScriptNavBarOptionBorder>& GetAttributeTable();

    // Starts unnamed, visible, exported by the CSS method and without a border.
    ScriptNavBarOptionBorder();
    ScriptNavBarOptionBorder(const CString& name, const CString& description, bool hidden, bool exported,
                            ScriptNavBarExportMethod method, const ScriptNavBarBorder* value);
    ScriptNavBarOptionBorder(const ScriptNavBarOptionBorder& other);
    ~ScriptNavBarOptionBorder() override;

    // The unique_ptr member leaves no usable generated assignment, so this forwards to Assign.
    ScriptNavBarOptionBorder& operator=(const ScriptNavBarOptionBorder& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionBorder& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    // The copy has its own border, and the caller owns the new option.
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionBorder(*this); }
    CString GetTypeName() const override { return CString(u"Border"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    // Null when not set; valid only until the border is replaced or the option is destroyed.
    const ScriptNavBarBorder* GetValue() const { return m_pValue.get(); }
    // Keeps a copy, or none.
    void SetValue(const ScriptNavBarBorder* value);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<ScriptNavBarBorder> m_pValue;
};
