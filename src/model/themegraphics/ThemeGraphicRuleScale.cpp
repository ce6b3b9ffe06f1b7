/*
 * Resizes named parts of an instance in step with a source part. Apply takes one factor per
 * direction from the source's boxes in definition and instance, then spreads each target's growth
 * evenly over its two opposite edges so that the centre stays put. The two flags choose which
 * directions change. Only the new box is worked out here; MapBoxOnto carries it over to the
 * object.
 */
#include "model/themegraphics/ThemeGraphicRuleScale.h"

#include <cmath>

#include <vector>

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicRuleGeometry.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleScale, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

using namespace ThemeGraphicObjectSearch;
using namespace ThemeGraphicRuleGeometry;

ThemeGraphicRuleScale::ThemeGraphicRuleScale() = default;

ThemeGraphicRuleScale::ThemeGraphicRuleScale(const CString& source, const CString& target, bool scaleX, bool scaleY)
    : m_strSource(source), m_strTarget(target), m_bScaleX(scaleX), m_bScaleY(scaleY)
{
}

ThemeGraphicRuleScale::ThemeGraphicRuleScale(const ThemeGraphicRuleScale& other) = default;
ThemeGraphicRuleScale::~ThemeGraphicRuleScale() = default;

const AttributeTable<ThemeGraphicRuleScale>& ThemeGraphicRuleScale::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleScale;
    static const AttributeTable<Self> table(RUNTIME_CLASS(ThemeGraphicRuleScale), &ThemeGraphicRule::GetAttributeTable(),
                                            Field(&Self::m_bScaleX, u"ScaleX", Bool{}, false, Stored),
                                            Field(&Self::m_bScaleY, u"ScaleY", Bool{}, false, Stored),
                                            Field(&Self::m_strSource, u"Source", String{}, CString(), Stored),
                                            Field(&Self::m_strTarget, u"Target", String{}, CString(), Stored));
    return table;
}

namespace {
// Half the int range less room for the box's own corners.
constexpr double kLargestGrowth = 1 << 29;
} // namespace

void ThemeGraphicRuleScale::Apply(DrawObject* target)
{
    DrawObject* definitionSource = FindFirstObjectByName(DefinitionOf(target), m_strSource, false);
    DrawObject* instanceSource = FindFirstObjectByName(target, m_strSource, false);
    // The factor needs the source on both sides; with either missing no target is touched.
    if (!definitionSource || !instanceSource)
        return;
    // Only the sizes of these two boxes count, not their positions: a source 100 wide in the
    // definition and 150 wide in the instance gives a kx of 1.5.
    const CRect a = PlacedBox(*definitionSource);
    const CRect b = PlacedBox(*instanceSource);
    // A source without extent in the definition leaves that direction alone.
    const double kx = a.Width() != 0 ? double(b.Width()) / a.Width() : 1.0;
    const double ky = a.Height() != 0 ? double(b.Height()) / a.Height() : 1.0;
    std::vector<DrawObject*> targets;
    // Targets are looked up in the instance only. The factor works on their present boxes and not
    // on the definition's, so with a factor other than 1 a second Apply scales them again.
    FindObjectsByName(targets, target, m_strTarget, false);
    for (DrawObject* object : targets) {
        const CRect r = Box(*object);
        // Half the growth for each side. A box from 100 to 140 at a kx of 1.5 gives (60 - 40) *
        // 0.5 = 10 and becomes 90 to 150. A factor below 1 makes this negative and draws the edges
        // inward.
        const double ddx = (r.Width() * kx - r.Width()) * 0.5;
        const double ddy = (r.Height() * ky - r.Height()) * 0.5;
        // A box grown past any page's coordinates is left as it is.
        if (!(std::fabs(ddx) <= kLargestGrowth) || !(std::fabs(ddy) <= kLargestGrowth))
            continue;
        // The check above keeps both values within int, and its negated form turns away a NaN too.
        // The fraction is cut toward zero alike on both sides: 3.5 becomes 3, so the box grows by
        // 6 and keeps its centre.
        const int dx = int(ddx);
        const int dy = int(ddy);
        // Starts from the present box, so a direction whose flag is off keeps its edges.
        CRect n = r;
        if (m_bScaleX) {
            n.left = r.left - dx;
            n.right = r.right + dx;
        }
        if (m_bScaleY) {
            n.top = r.top - dy;
            n.bottom = r.bottom + dy;
        }
        MapBoxOnto(*object, r, n);
    }
}

ThemeGraphicRule* ThemeGraphicRuleScale::Clone() const
{
    return new ThemeGraphicRuleScale(*this);
}

CString ThemeGraphicRuleScale::GetDescription() const
{
    // The case of both flags is tested first, so the later tests need not rule out the other
    // direction.
    const char16_t* directions = m_bScaleX && m_bScaleY ? u"X and Y" : m_bScaleX ? u"X" : m_bScaleY ? u"Y" : u"NOTHING";
    CString text;
    text.Format(u"Scale '%s' in proportion to '%s'in %s", m_strTarget, m_strSource, CString(directions));
    return text;
}

void ThemeGraphicRuleScale::Serialize(CArchive& ar)
{
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleScale::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, true);
}
