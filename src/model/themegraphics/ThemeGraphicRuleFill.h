#pragma once

#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRule.h"

// Sets a fill or a transparency on the labelled parts from a fill parameter, fitting its handles to each part, or shades the fills they have.
class ThemeGraphicRuleFill : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleFill)

public:
    static constexpr int kSchema = 1;
    static const AttributeTable<ThemeGraphicRuleFill>& GetAttributeTable();

    ThemeGraphicRuleFill();
    ThemeGraphicRuleFill(const CString& object, const CString& fill, int shade);
    ThemeGraphicRuleFill(const ThemeGraphicRuleFill& other);
    ~ThemeGraphicRuleFill() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;
    void CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const override;
    bool DependsOnMouseState(bool inside) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    static void SerializeDeclaration(CArchive& ar, ThemeGraphicRuleFill& rule, int schema);

    CString m_strObject;
    ThemeGraphicParam m_fill;
    int m_nShade = 0;
};
