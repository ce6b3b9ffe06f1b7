/*
 * Declares the rule that deletes labelled parts, with a label as its whole state.
 */
#pragma once

#include "model/themegraphics/ThemeGraphicRule.h"

// Deletes the parts with the label, innermost first.
class ThemeGraphicRuleHide : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleHide)

public:
    // One layout only: the base part, then the label.
    static constexpr int kSchema = 0;
    static const AttributeTable<ThemeGraphicRuleHide>& GetAttributeTable();

    ThemeGraphicRuleHide();
    // Explicit, so a plain string isn't turned into a rule by accident.
    explicit ThemeGraphicRuleHide(const CString& target);
    ThemeGraphicRuleHide(const ThemeGraphicRuleHide& other);
    ~ThemeGraphicRuleHide() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;
    bool DependsOnMouseState(bool inside) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Label of the parts to delete, not the target passed to Apply.
    CString m_strTarget;
};
