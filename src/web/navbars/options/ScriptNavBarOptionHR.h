/*
 * Declares an option that owns an optional rule object. Because the rule sits in a unique pointer,
 * copying is written out by hand: the copy constructor clones the rule, and operator= forwards to
 * Assign so that assignment has one implementation.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarHR.h"

// A horizontal rule between the bar's entries, or none.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionHR : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionHR)

public:
    static const AttributeTable<ScriptNavBarOptionHR>& GetAttributeTable();

    ScriptNavBarOptionHR();
    ScriptNavBarOptionHR(const CString& name, const CString& description, bool hidden, bool exported,
                         ScriptNavBarExportMethod method, const ScriptNavBarHR* rule);
    ScriptNavBarOptionHR(const ScriptNavBarOptionHR& other);
    ~ScriptNavBarOptionHR() override;

    ScriptNavBarOptionHR& operator=(const ScriptNavBarOptionHR& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionHR& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionHR(*this); }
    CString GetTypeName() const override { return CString(u"HR Separator"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    // Null when there is no rule. The option keeps ownership, so the pointer is good only until
    // the rule is replaced or the option is destroyed.
    const ScriptNavBarHR* GetRule() const { return m_pRule.get(); }
    // Stores a copy, so the caller keeps its own object; null removes the rule.
    void SetRule(const ScriptNavBarHR* rule);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<ScriptNavBarHR> m_pRule;
};
