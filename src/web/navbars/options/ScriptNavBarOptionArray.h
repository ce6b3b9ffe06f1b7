#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"

// A list of values of one option type, published as a script array: the
// base option is the pattern, the elements are copies of it with their
// own values. Without a base option the array is undefined.
class ScriptNavBarOptionArray : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionArray)

public:
    // The pattern option and the elements.
    static const AttributeTable<ScriptNavBarOptionArray>& GetAttributeTable();

    ScriptNavBarOptionArray() = default;
    // Takes the base option's method (Normal without one).
    ScriptNavBarOptionArray(const CString& name, const CString& description, bool hidden, bool exported,
                            const ScriptNavBarOption* baseOption, const ScriptNavBarOptionList& elements);
    ScriptNavBarOptionArray(const ScriptNavBarOptionArray& other);
    ~ScriptNavBarOptionArray() override;

    void Assign(const ScriptNavBarOptionArray& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionArray(*this); }
    CString GetTypeName() const override;
    // "{" the elements' texts joined by "," "}".
    CString GetValueText() const override;
    // "[" the non-empty element values, each wrapped by its method, "]".
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    const ScriptNavBarOption* GetBaseOption() const { return m_pBaseOption.get(); }
    // Keeps a copy, or none.
    void SetBaseOption(const ScriptNavBarOption* option);
    ScriptNavBarOptionList& GetElements() { return m_Elements; }
    const ScriptNavBarOptionList& GetElements() const { return m_Elements; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<ScriptNavBarOption> m_pBaseOption;
    ScriptNavBarOptionList m_Elements;
};
