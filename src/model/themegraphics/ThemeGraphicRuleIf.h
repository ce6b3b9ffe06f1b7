/*
 * A condition within a rule tree. Each branch is a full ThemeGraphicRuleList, so conditions can
 * nest. As a ThemeGraphicRule it sits in a list beside other rules and is applied, cloned, queried
 * and stored through the same virtual calls.
 */
#pragma once

#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRule.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"

// Applies one of two rule lists by whether a text parameter equals a value
// (a parameter no level holds reads as the empty text).
class ThemeGraphicRuleIf : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleIf)

public:
    static constexpr int kSchema = 1;
    static const AttributeTable<ThemeGraphicRuleIf>& GetAttributeTable();

    ThemeGraphicRuleIf();
    ThemeGraphicRuleIf(const ThemeGraphicParam& key, const CString& value);
    ThemeGraphicRuleIf(const ThemeGraphicRuleIf& other);
    ~ThemeGraphicRuleIf() override;

    // Hands out the branch itself, not a copy: the constructors take no rules, so callers fill a
    // condition through these references.
    ThemeGraphicRuleList& GetTrueList() { return m_trueList; }
    ThemeGraphicRuleList& GetFalseList() { return m_falseList; }
    const ThemeGraphicParam& GetKey() const { return m_key; }

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;
    void CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const override;
    bool DependsOnMouseState(bool inside) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    static void SerializeKey(CArchive& ar, ThemeGraphicRuleIf& rule, int schema);
    static void SerializeValue(CArchive& ar, ThemeGraphicRuleIf& rule, int schema);
    static void SerializeLists(CArchive& ar, ThemeGraphicRuleIf& rule, int schema);

    ThemeGraphicParam m_key;
    CString m_strValue;
    // Held by value, so both branches live and die with the condition; copying a list clones its
    // rules instead of sharing them.
    ThemeGraphicRuleList m_trueList;
    ThemeGraphicRuleList m_falseList;
};
