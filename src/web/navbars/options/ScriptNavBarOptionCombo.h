#pragma once

#include <vector>

#include "platform/mfc/CStringArray.h"
#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A choice among the designer's entries, published as its index.
class ScriptNavBarOptionCombo : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionCombo)

public:
    static const AttributeTable<ScriptNavBarOptionCombo>& GetAttributeTable();

    ScriptNavBarOptionCombo() = default;
    ScriptNavBarOptionCombo(const CString& name, const CString& description, bool hidden, bool exported,
                            ScriptNavBarExportMethod method, const CStringArray& values, int index);
    ScriptNavBarOptionCombo(const ScriptNavBarOptionCombo& other) = default;

    void Assign(const ScriptNavBarOptionCombo& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionCombo(*this); }
    // "Combo: " and the entries joined by " | ".
    CString GetTypeName() const override;
    // The chosen entry; empty for an index outside the list.
    CString GetValueText() const override;
    // The index; quoted for FlashVars.
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    const std::vector<CString>& GetValues() const { return m_Values; }
    // The position of the first entry equal to the text, or -1.
    int FindValue(const CString& text) const;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nIndex = 0;
    std::vector<CString> m_Values;
};
