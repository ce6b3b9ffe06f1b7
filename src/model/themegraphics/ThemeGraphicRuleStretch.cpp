#include "model/themegraphics/ThemeGraphicRuleStretch.h"

#include <algorithm>
#include <vector>

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicRuleGeometry.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleStretch, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

using namespace ThemeGraphicObjectSearch;
using namespace ThemeGraphicRuleGeometry;

namespace {
constexpr Kernel::EnumName kHorizontalNames[] = {
    {ThemeGraphicRuleStretch::HorizNone, u"None"},
    {ThemeGraphicRuleStretch::HorizLeft, u"Left"},
    {ThemeGraphicRuleStretch::HorizBoth, u"Both"},
    {ThemeGraphicRuleStretch::HorizRight, u"Right"},
};
constexpr Kernel::EnumName kVerticalNames[] = {
    {ThemeGraphicRuleStretch::VertNone, u"None"},
    {ThemeGraphicRuleStretch::VertTop, u"Top"},
    {ThemeGraphicRuleStretch::VertBoth, u"Both"},
    {ThemeGraphicRuleStretch::VertBottom, u"Bottom"},
};

// One edge pair moved by the amount; Both halves it toward zero.
void MoveEdges(LONG& low, LONG& high, int mode, int amount, int lowMode, int bothMode, int highMode)
{
    if (mode == lowMode)
        low -= amount;
    else if (mode == highMode)
        high += amount;
    else if (mode == bothMode) {
        low -= amount / 2;
        high += amount / 2;
    }
}
} // namespace

ThemeGraphicRuleStretch::ThemeGraphicRuleStretch() = default;

ThemeGraphicRuleStretch::ThemeGraphicRuleStretch(const CString& source, const CString& target,
                                                 const CString& stretchData, int horizontal, int vertical)
    : m_strSource(source), m_strTarget(target), m_strStretchData(stretchData), m_nHorizontal(horizontal),
      m_nVertical(vertical)
{
}

ThemeGraphicRuleStretch::ThemeGraphicRuleStretch(const ThemeGraphicRuleStretch& other) = default;
ThemeGraphicRuleStretch::~ThemeGraphicRuleStretch() = default;

const AttributeTable<ThemeGraphicRuleStretch>& ThemeGraphicRuleStretch::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleStretch;
    Enum horizontal;
    horizontal.names = kHorizontalNames;
    horizontal.missingIsDefault = true;
    Enum vertical;
    vertical.names = kVerticalNames;
    vertical.missingIsDefault = true;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicRuleStretch), &ThemeGraphicRule::GetAttributeTable(),
        Field(&Self::m_nHorizontal, u"StretchX", horizontal, int(HorizNone), Property | Copied),
        Field(&Self::m_nVertical, u"StretchY", vertical, int(VertNone), Property | Copied),
        Step<Self>(u"Edges", 0, &Self::SerializeEdges),
        Field(&Self::m_strSource, u"Source", String{}, CString(), Stored),
        Field(&Self::m_strTarget, u"Target", String{}, CString(), Stored),
        Field(&Self::m_strStretchData, u"StretchData", String{}, CString(), Stored).Stored(1));
    return table;
}

void ThemeGraphicRuleStretch::SerializeEdges(CArchive& ar, ThemeGraphicRuleStretch& rule, int schema)
{
    if (schema >= 2) {
        BYTE horizontal = BYTE(rule.m_nHorizontal);
        BYTE vertical = BYTE(rule.m_nVertical);
        VCFF::Serialize(ar, horizontal);
        VCFF::Serialize(ar, vertical);
        rule.m_nHorizontal = horizontal;
        rule.m_nVertical = vertical;
        return;
    }
    bool horizontal = false;
    bool vertical = false;
    VCFF::SerializeAsBool(ar, horizontal);
    VCFF::SerializeAsBool(ar, vertical);
    rule.m_nHorizontal = horizontal ? HorizBoth : HorizNone;
    rule.m_nVertical = vertical ? VertBoth : VertNone;
}

void ThemeGraphicRuleStretch::Apply(DrawObject* target)
{
    DrawObject* definitionSource = FindFirstObjectByName(DefinitionOf(target), m_strSource, false);
    DrawObject* instanceSource = FindFirstObjectByName(target, m_strSource, false);
    if (!definitionSource || !instanceSource)
        return;
    const CRect a = ScaledBox(*definitionSource);
    const CRect b = ScaledBox(*instanceSource);
    int dw = b.Width() - a.Width();
    int dh = b.Height() - a.Height();
    if (!m_strStretchData.IsEmpty()) {
        if (auto* object = dynamic_cast<ThemeGraphicObject*>(target)) {
            CSize held;
            if (object->GetStretchSize(m_strStretchData, held)) {
                dw = std::max<int>(dw, held.cx);
                dh = std::max<int>(dh, held.cy);
            }
            object->SetStretchSize(m_strStretchData, dw, dh);
        }
    }
    std::vector<DrawObject*> targets;
    FindObjectsByName(targets, target, m_strTarget, false);
    for (DrawObject* object : targets) {
        const CRect r = ScaledBox(*object);
        CRect n = r;
        MoveEdges(n.left, n.right, m_nHorizontal, dw, HorizLeft, HorizBoth, HorizRight);
        MoveEdges(n.top, n.bottom, m_nVertical, dh, VertTop, VertBoth, VertBottom);
        if (n == r)
            continue;
        const V2DLtGeneral local = object->GetLocalTransform();
        object->ApplyTransform(local.GetInverse(), 0);
        MapBoxOnto(*object, r, n);
        object->ApplyTransform(local, 0);
    }
}

ThemeGraphicRule* ThemeGraphicRuleStretch::Clone() const
{
    return new ThemeGraphicRuleStretch(*this);
}

CString ThemeGraphicRuleStretch::GetDescription() const
{
    CString text;
    text.Format(u"Stretch '%s' in proportion to '%s' (X=%s, Y=%s)", m_strTarget, m_strSource,
                Kernel::GetEnumName(kHorizontalNames, m_nHorizontal), Kernel::GetEnumName(kVerticalNames, m_nVertical));
    return text;
}

void ThemeGraphicRuleStretch::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        Attributes::Reset(GetAttributeTable(), *this);
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleStretch::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, true);
}
