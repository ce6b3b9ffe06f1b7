#pragma once

#include "model/themegraphics/ThemeGraphicRule.h"

// Moves edges of the target parts by the amount the source part grew;
// copies sharing a stretch-data name end with the largest amount.
class ThemeGraphicRuleStretch : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleStretch)

public:
    enum Horizontal
    {
        HorizNone = 0,
        HorizLeft = 1,
        HorizBoth = 2,
        HorizRight = 3
    };
    enum Vertical
    {
        VertNone = 0,
        VertTop = 1,
        VertBoth = 2,
        VertBottom = 3
    };
    static constexpr int kSchema = 2;
    static const AttributeTable<ThemeGraphicRuleStretch>& GetAttributeTable();

    ThemeGraphicRuleStretch();
    ThemeGraphicRuleStretch(const CString& source, const CString& target, const CString& stretchData,
                            int horizontal, int vertical);
    ThemeGraphicRuleStretch(const ThemeGraphicRuleStretch& other);
    ~ThemeGraphicRuleStretch() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Bytes from schema 2 on; before, one flag each for Both or None.
    static void SerializeEdges(CArchive& ar, ThemeGraphicRuleStretch& rule, int schema);

    CString m_strSource;
    CString m_strTarget;
    CString m_strStretchData;
    int m_nHorizontal = HorizNone;
    int m_nVertical = VertNone;
};
