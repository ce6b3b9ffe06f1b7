/*
 * Declares the rule that shifts parts along with a reference, together with the mode enums for its
 * two axes. The modes are passed and kept as plain int, so the type does not restrict them to the
 * enum values.
 */
#pragma once

#include "model/themegraphics/ThemeGraphicRule.h"

// Moves the A parts after the reference part B, by one of its edges, its
// centre, or in proportion across it.
class ThemeGraphicRuleMove : public ThemeGraphicRule
{
    DECLARE_SERIAL(ThemeGraphicRuleMove)

public:
    // Matches Vertical number for number, because one function works out both axes from the number
    // alone.
    enum Horizontal
    {
        NoChangeX = 0,
        FromLeft = 1,
        FromRight = 2,
        FromCentre = 3,
        ProportionalX = 4
    };
    enum Vertical
    {
        NoChangeY = 0,
        FromTop = 1,
        FromBottom = 2,
        FromMiddle = 3,
        ProportionalY = 4
    };
    static constexpr int kSchema = 0;
    static const AttributeTable<ThemeGraphicRuleMove>& GetAttributeTable();

    ThemeGraphicRuleMove();
    ThemeGraphicRuleMove(const CString& objectA, const CString& objectB, int horizontal, int vertical);
    ThemeGraphicRuleMove(const ThemeGraphicRuleMove& other);
    ~ThemeGraphicRuleMove() override;

    void Apply(DrawObject* target) override;
    ThemeGraphicRule* Clone() const override;
    CString GetDescription() const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Names instead of pointers: they are looked up anew at each Apply, so one rule can serve many
    // instances and holds on to no drawing object.
    CString m_strObjectA;
    CString m_strObjectB;
    int m_nHorizontal = NoChangeX;
    int m_nVertical = NoChangeY;
};
