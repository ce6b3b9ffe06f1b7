#pragma once

#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRule.h"

// Sets the fill and line colours of the labelled parts from colour parameters, or shades the colours they have. Its text part is stored and offered but changes nothing.
class ThemeGraphicRuleChangeColour : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleChangeColour)

public:
    static constexpr int kSchema = 1;
    static const AttributeTable<ThemeGraphicRuleChangeColour>& GetAttributeTable();

    ThemeGraphicRuleChangeColour();
    ThemeGraphicRuleChangeColour(const CString& object, const CString& fillColour, int fillShade, const CString& lineColour, int lineShade);
    ThemeGraphicRuleChangeColour(const ThemeGraphicRuleChangeColour& other);
    ~ThemeGraphicRuleChangeColour() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;
    void CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const override;
    bool DependsOnMouseState(bool inside) const override;
    // A tint moved toward 100 by a positive shade, toward -100 by a negative.
    static int ComposeTint(int tint, int shade);

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    static void SerializeDeclarations(CArchive& ar, ThemeGraphicRuleChangeColour& rule, int schema);

    CString m_strObject;
    ThemeGraphicParam m_fillColour;
    ThemeGraphicParam m_lineColour;
    ThemeGraphicParam m_textColour;
    int m_nFillShade = 0;
    int m_nLineShade = 0;
    int m_nTextShade = 0;
    bool m_bFill = false;
    bool m_bLine = false;
    bool m_bText = false;
};
