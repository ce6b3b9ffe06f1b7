/*
 * Declares the rule that ties one object name to one text parameter. The rule keeps the
 * parameter's declaration; the wording is fetched from the target's parameters at each Apply, so
 * the same rule can give each instance a different text.
 */
#pragma once

#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRule.h"

// Replaces the whole text of the labelled artistic text by a text parameter.
class ThemeGraphicRuleSetText : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleSetText)

public:
    static constexpr int kSchema = 1;
    static const AttributeTable<ThemeGraphicRuleSetText>& GetAttributeTable();

    ThemeGraphicRuleSetText();
    ThemeGraphicRuleSetText(const CString& object, const CString& name);
    ThemeGraphicRuleSetText(const ThemeGraphicRuleSetText& other);
    ~ThemeGraphicRuleSetText() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;
    void CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Static, with the rule passed in, because the attribute table calls it as a step.
    static void SerializeDeclaration(CArchive& ar, ThemeGraphicRuleSetText& rule, int schema);

    CString m_strObject;
    ThemeGraphicParam m_text;
};
