#pragma once

#include "model/themegraphics/ThemeGraphicRule.h"

// Grows or shrinks the target parts about their centres by the factor by
// which the source part changed between definition and instance.
class ThemeGraphicRuleScale : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleScale)

public:
    static constexpr int kSchema = 0;
    static const AttributeTable<ThemeGraphicRuleScale>& GetAttributeTable();

    ThemeGraphicRuleScale();
    ThemeGraphicRuleScale(const CString& source, const CString& target, bool scaleX, bool scaleY);
    ThemeGraphicRuleScale(const ThemeGraphicRuleScale& other);
    ~ThemeGraphicRuleScale() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strSource;
    CString m_strTarget;
    bool m_bScaleX = false;
    bool m_bScaleY = false;
};
