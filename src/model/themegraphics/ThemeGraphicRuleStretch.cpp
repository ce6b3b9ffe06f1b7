/*
 * Passes the growth of a source part on to other parts by moving their edges, as an absolute
 * amount and not as a ratio. Apply measures the source in definition and instance, may merge the
 * growth with a size held on the target object, and lets MoveEdges place the new edges by the mode
 * of each axis. The change is then made with the object's local transform taken off and put back.
 * Sizes and edges are worked out in 64 bits and checked before they are narrowed to int.
 */
#include "model/themegraphics/ThemeGraphicRuleStretch.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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
// Used by the StretchX row as well as by the description, so a change of wording reaches stored
// properties too.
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

bool FitsInt(std::int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// One edge pair moved by the amount; Both halves it toward zero. Worked
// wide: false, and the edges as they were, when one would leave the int
// range.
bool MoveEdges(LONG& low, LONG& high, int mode, int amount, int lowMode, int bothMode, int highMode)
{
    // The mode numbers come in as arguments so that one function serves both axes. With edges 10
    // and 50 and an amount of 5, the low mode gives 5 and 50, while Both gives 8 and 52, as 5 / 2
    // is 2. A mode that matches none keeps the edges and still answers true.
    std::int64_t newLow = low;
    std::int64_t newHigh = high;
    if (mode == lowMode)
        newLow -= amount;
    else if (mode == highMode)
        newHigh += amount;
    else if (mode == bothMode) {
        newLow -= amount / 2;
        newHigh += amount / 2;
    }
    if (!FitsInt(newLow) || !FitsInt(newHigh))
        return false;
    low = LONG(newLow);
    high = LONG(newHigh);
    return true;
}

// The difference of two int edges may not fit an int: -2000000000 to 2000000000 is 4000000000
// wide.
std::int64_t WideWidth(const CRect& box)
{
    return std::int64_t(box.right) - box.left;
}

std::int64_t WideHeight(const CRect& box)
{
    return std::int64_t(box.bottom) - box.top;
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
    // The two modes are not plain stored fields, because their archive form depends on the schema;
    // the Edges step handles them there, and the fields serve properties and copying.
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
    // From schema 2 on, each mode is one byte. The same lines store and load: the locals start
    // from the members, and after storing, the assignments put back the same number for any mode
    // from 0 to 255.
    if (schema >= 2) {
        BYTE horizontal = BYTE(rule.m_nHorizontal);
        BYTE vertical = BYTE(rule.m_nVertical);
        VCFF::Serialize(ar, horizontal);
        VCFF::Serialize(ar, vertical);
        rule.m_nHorizontal = horizontal;
        rule.m_nVertical = vertical;
        return;
    }
    // Lower schemas hold one flag per axis, which cannot name a single edge: true becomes Both and
    // false becomes None.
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
    // The same measure is used for the targets below, so the growth can be added directly to their
    // edges.
    const CRect a = ScaledBox(*definitionSource);
    const CRect b = ScaledBox(*instanceSource);
    // A growth past the int range stretches nothing.
    const std::int64_t wideDw = WideWidth(b) - WideWidth(a);
    const std::int64_t wideDh = WideHeight(b) - WideHeight(a);
    if (!FitsInt(wideDw) || !FitsInt(wideDh))
        return;
    // A source 100 wide in the definition and 130 in the instance gives a dw of 30, and a target
    // gets those 30 units whatever its own width. A source that shrank gives a negative amount,
    // which moves edges inward.
    int dw = int(wideDw);
    int dh = int(wideDh);
    // A name turns the growth into a running maximum held on the target object, each axis by
    // itself: with 40 held and a dw of 30, 40 is used and kept. Rules that share a name therefore
    // depend on their order, as targets stretched earlier are not revisited when a later rule
    // raises the maximum. Without a name, or on a target of another class, the source's own growth
    // is used.
    if (!m_strStretchData.IsEmpty()) {
        if (auto* object = dynamic_cast<ThemeGraphicObject*>(target)) {
            CSize held;
            if (object->GetStretchSize(m_strStretchData, held)) {
                dw = std::max<int>(dw, held.cx);
                dh = std::max<int>(dh, held.cy);
            }
            // Also runs when nothing was held yet, so the first rule to use a name sets the
            // starting size.
            object->SetStretchSize(m_strStretchData, dw, dh);
        }
    }
    std::vector<DrawObject*> targets;
    FindObjectsByName(targets, target, m_strTarget, false);
    for (DrawObject* object : targets) {
        const CRect r = ScaledBox(*object);
        CRect n = r;
        // A box whose edge would leave the int range is left as it is.
        if (!MoveEdges(n.left, n.right, m_nHorizontal, dw, HorizLeft, HorizBoth, HorizRight) ||
            !MoveEdges(n.top, n.bottom, m_nVertical, dh, VertTop, VertBoth, VertBottom))
            continue;
        // Leaves before the transform is taken off and put back, so an object whose box does not
        // change is not touched at all.
        if (n == r)
            continue;
        // Kept as a copy, because the calls below change the very object it was read from.
        const V2DLtGeneral local = object->GetLocalTransform();
        // With the local transform off, the stretch runs along the object's own axes. Mapping the
        // box of a rotated part with its rotation still on would shear it, so these three calls
        // must stay in this order.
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
    // Loading starts from the defaults because an archive of a lower schema need not fill every
    // member; a rule that is loaded into again would otherwise keep its former value there.
    if (ar.IsLoading())
        Attributes::Reset(GetAttributeTable(), *this);
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleStretch::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, true);
}
