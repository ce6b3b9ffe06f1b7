/*
 * Shifts named parts of an instance so that they follow a reference part. Apply finds the
 * reference and the moved parts by name in both the definition and the instance, and Offset turns
 * their boxes into a distance for one axis at a time. The two axes have separate modes and do not
 * influence each other. The same mode numbers drive Offset, the attribute table and the
 * description, the last two by way of the name arrays.
 */
#include "model/themegraphics/ThemeGraphicRuleMove.h"

#include <cstdint>

#include <vector>

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicRuleGeometry.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleMove, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

using namespace ThemeGraphicObjectSearch;
using namespace ThemeGraphicRuleGeometry;

namespace {
// These names go to the MoveHorizontal row as well as into the description, so rewording one for
// display would also touch stored properties.
constexpr Kernel::EnumName kHorizontalNames[] = {
    {ThemeGraphicRuleMove::NoChangeX, u"NoChange"},     {ThemeGraphicRuleMove::FromLeft, u"FromLeft"},
    {ThemeGraphicRuleMove::FromRight, u"FromRight"},    {ThemeGraphicRuleMove::FromCentre, u"FromCentre"},
    {ThemeGraphicRuleMove::ProportionalX, u"Proportional"},
};
constexpr Kernel::EnumName kVerticalNames[] = {
    {ThemeGraphicRuleMove::NoChangeY, u"NoChange"},     {ThemeGraphicRuleMove::FromTop, u"FromTop"},
    {ThemeGraphicRuleMove::FromBottom, u"FromBottom"},  {ThemeGraphicRuleMove::FromMiddle, u"FromMiddle"},
    {ThemeGraphicRuleMove::ProportionalY, u"Proportional"},
};

// One axis: the edges and centres of the reference in the definition (d)
// and the instance (t), the moved part's centres in both.
double Offset(int mode, LONG dLow, LONG dHigh, LONG tLow, LONG tHigh, LONG aDefinitionCentre, LONG aInstanceCentre)
{
    // Serves both axes, so the bare numbers stand for both enums: 1 is FromLeft or FromTop, 4 is
    // ProportionalX or ProportionalY. The two enums must keep the same numbering.
    switch (mode) {
    case 1:
        // Follows the low edge: 100 in the definition and 130 in the instance gives 30. Converting
        // to double before subtracting keeps far apart edges from overflowing.
        return double(tLow) - dLow;
    case 2:
        return double(tHigh) - dHigh;
    case 3:
        // Summed wide, halved as the centres are: edges near the ends of the
        // int range have a centre too.
        return double((std::int64_t(tLow) + tHigh) / 2) - double((std::int64_t(dLow) + dHigh) / 2);
    case 4:
        // A reference without extent in the definition leaves the axis alone.
        if (dHigh == dLow)
            return 0;
        // Puts the part's centre at the same fraction of the reference as in the definition, less
        // where the centre is now. With the reference at 0 to 100 in the definition and 0 to 200
        // in the instance, a definition centre of 25 and a present one of 30 give 0 + 25 * 200 /
        // 100 - 30 = 20. No other mode looks at the moved part itself.
        return tLow + (double(aDefinitionCentre) - dLow) * (double(tHigh) - tLow) / (double(dHigh) - dLow) -
               aInstanceCentre;
    // NoChange ends up here, and so does a number outside the enum.
    default:
        return 0;
    }
}
} // namespace

ThemeGraphicRuleMove::ThemeGraphicRuleMove() = default;

ThemeGraphicRuleMove::ThemeGraphicRuleMove(const CString& objectA, const CString& objectB, int horizontal, int vertical)
    : m_strObjectA(objectA), m_strObjectB(objectB), m_nHorizontal(horizontal), m_nVertical(vertical)
{
}

ThemeGraphicRuleMove::ThemeGraphicRuleMove(const ThemeGraphicRuleMove& other) = default;
ThemeGraphicRuleMove::~ThemeGraphicRuleMove() = default;

const AttributeTable<ThemeGraphicRuleMove>& ThemeGraphicRuleMove::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleMove;
    Enum horizontal;
    horizontal.names = kHorizontalNames;
    horizontal.missingIsDefault = true;
    Enum vertical;
    vertical.names = kVerticalNames;
    vertical.missingIsDefault = true;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicRuleMove), &ThemeGraphicRule::GetAttributeTable(),
        Field(&Self::m_strObjectA, u"ObjectA", String{}, CString(), Stored),
        Field(&Self::m_strObjectB, u"ObjectB", String{}, CString(), Stored),
        Field(&Self::m_nHorizontal, u"MoveHorizontal", horizontal, int(NoChangeX), Stored),
        Field(&Self::m_nVertical, u"MoveVertical", vertical, int(NoChangeY), Stored));
    return table;
}

void ThemeGraphicRuleMove::Apply(DrawObject* target)
{
    DrawObject* definition = DefinitionOf(target);
    DrawObject* definitionB = FindFirstObjectByName(definition, m_strObjectB, false);
    DrawObject* instanceB = FindFirstObjectByName(target, m_strObjectB, false);
    if (!definitionB || !instanceB)
        return;
    // Measured once before anything moves. Should the reference also be among the moved parts, the
    // remaining parts still follow its original place.
    const CRect bD = PlacedBox(*definitionB);
    const CRect bT = PlacedBox(*instanceB);
    std::vector<DrawObject*> definitionA, instanceA;
    FindObjectsByName(definitionA, definition, m_strObjectA, false);
    FindObjectsByName(instanceA, target, m_strObjectA, false);
    // Parts are paired by their position in the two search results. Two found in the definition
    // against three in the instance cannot be paired, so none of them moves.
    if (definitionA.empty() || definitionA.size() != instanceA.size())
        return;
    for (std::size_t i = 0; i < instanceA.size(); ++i) {
        const CPoint aD = Centre(PlacedBox(*definitionA[i]));
        // Needed for each part because of the proportional mode; in the other modes all parts get
        // the same shift.
        const CPoint aT = Centre(PlacedBox(*instanceA[i]));
        const double dx = Offset(m_nHorizontal, bD.left, bD.right, bT.left, bT.right, aD.x, aT.x);
        const double dy = Offset(m_nVertical, bD.top, bD.bottom, bT.top, bT.bottom, aD.y, aT.y);
        // Moves by the difference just worked out, so the part's size is untouched. The bounds are
        // invalidated only after the move.
        instanceA[i]->ApplyTransform(V2DLtTranslate(dx, dy), 0);
        instanceA[i]->InvalidateBounds(250);
    }
}

ThemeGraphicRule* ThemeGraphicRuleMove::Clone() const
{
    // The caller owns the new rule; a list's CloneRules puts it straight into a unique_ptr.
    return new ThemeGraphicRuleMove(*this);
}

CString ThemeGraphicRuleMove::GetDescription() const
{
    CString text;
    text.Format(u"Move '%s' relative to '%s', horizontal=%s vertical=%s", m_strObjectA, m_strObjectB,
                Kernel::GetEnumName(kHorizontalNames, m_nHorizontal), Kernel::GetEnumName(kVerticalNames, m_nVertical));
    return text;
}

void ThemeGraphicRuleMove::Serialize(CArchive& ar)
{
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleMove::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, true);
}
