/*
 * Declares the rule that formats labelled artistic text, pairing a label to search for with the
 * declaration of the parameter to apply.
 */
#pragma once

#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRule.h"

// Applies a text-format parameter to the whole of the labelled artistic text.
class ThemeGraphicRuleApplyGlyphAttsDelta : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleApplyGlyphAttsDelta)

public:
    // Schema 0 archives the declaration as its name alone, schema 1 in its own form.
    static constexpr int kSchema = 1;
    static const AttributeTable<ThemeGraphicRuleApplyGlyphAttsDelta>& GetAttributeTable();

    ThemeGraphicRuleApplyGlyphAttsDelta();
    ThemeGraphicRuleApplyGlyphAttsDelta(const CString& object, const CString& name);
    ThemeGraphicRuleApplyGlyphAttsDelta(const ThemeGraphicRuleApplyGlyphAttsDelta& other);
    ~ThemeGraphicRuleApplyGlyphAttsDelta() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;
    void CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Matches the signature the table's step calls, hence static with the rule passed in.
    static void SerializeDeclaration(CArchive& ar, ThemeGraphicRuleApplyGlyphAttsDelta& rule, int schema);

    // Label of the objects to format.
    CString m_strObject;
    // Only its name is used by Apply; the value comes from the instance.
    ThemeGraphicParam m_delta;
};
