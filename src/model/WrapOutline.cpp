/*
 * Describes the wrap state once, in an attribute table, and lets reset, copy, defaults, archiving
 * and property exchange walk that table. Code beside it handles what the rows alone do not settle:
 * the archive form of the borders and outline, and which rows a defaults set keeps. Both kinds of
 * reading go through Attributes::ReadWhole, whose lambda fills the object it is handed and reports
 * whether the result counts.
 */
#include "model/WrapOutline.h"

#include <iterator>

#include "model/AttributeRows.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/WrapTypes.h"

IMPLEMENT_SERIAL(WrapOutline, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Travels in the archive ahead of the fields, apart from the class schema of 10 above. Schema 1
// holds the outline as curves, schema 0 as polygons.
constexpr int kWrapOutlineSchema = 1;

const CRect kDefaultBorders{WrapOutline::DefaultBorder, WrapOutline::DefaultBorder,
                            WrapOutline::DefaultBorder, WrapOutline::DefaultBorder};

std::span<const Kernel::EnumName> StyleNames()
{
    return Kernel::EnumTraits<Story::WrapStyle::Type>::c_names;
}

std::span<const Kernel::EnumName> SideNames()
{
    return Kernel::EnumTraits<Story::WrapToSide::Type>::c_names;
}

// The defaults keys of each row end in the name of the set.
constexpr const char16_t* kDefaultSets[] = {u"Text", u"Shape", u"Floating", u"Inline"};

// Valid indexes run from 0 to 3. For -1 or 4 both callers return without reading or storing
// anything.
bool IsDefaultSet(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kDefaultSets));
}

struct OutlineTraits
{
    static bool IsEmpty(const V2DPolyCurve& curve) { return curve.GetCount() == 0; }
    static bool Equal(const V2DPolyCurve& a, const V2DPolyCurve& b) { return a == b; }
    // The seed shifts only the second point: seed 5 gives (0,0), (1005,0), (1000,2000), so
    // outlines from different seeds differ in one x coordinate.
    static V2DPolyCurve Other(int seed)
    {
        V2DCurve curve;
        const POINT points[] = {{0, 0}, {1000 + seed, 0}, {1000, 2000}};
        curve.AddPolyline(points, 3);
        V2DPolyCurve outline;
        outline.AddCurve(curve);
        return outline;
    }
    static void Transform(V2DPolyCurve& curve, const V2DLtGeneral& transform) { curve.Transform(transform); }
};

} // namespace

WrapOutline::WrapOutline()
{
    ResetWrapOutline();
}

WrapOutline::WrapOutline(const WrapOutline& other) : VCObject(other), PropertyExchangeHandler(other)
{
    CopyFromWrapOutline(other);
}

WrapOutline& WrapOutline::operator=(const WrapOutline& other)
{
    CopyFromWrapOutline(other);
    return *this;
}

WrapOutline::~WrapOutline() = default;

// Built on the first call and shared by every object afterwards. Style and side are marked Stored,
// so the archive walk covers them; borders and outline are not, which leaves them to Serialize.
// Only the outline is marked Transformed.
const AttributeTable<WrapOutline>& WrapOutline::GetAttributeTable()
{
    using namespace Attr;
    // Borders and outline are archived by hand: the borders twice, the
    // outline in a form that depends on the schema.
    static const AttributeTable<WrapOutline> table(
        RUNTIME_CLASS(WrapOutline), nullptr, DefaultsSet{kDefaultSets[ShapeDefaults]},
        Field(&WrapOutline::m_nWrapStyle, u"WrapStyle", Enum{{}, StyleNames(), false, Enum::AsDWord}, 0, Stored,
              u"Wrap Style "),
        Field(&WrapOutline::m_nWrapToSide, u"WrapToSide", Enum{{}, SideNames(), false, Enum::AsDWord}, 0, Stored,
              u"Wrap Side "),
        Field(&WrapOutline::m_rcBorders, u"Borders", Rect{}, kDefaultBorders, Property | Copied,
              u"Wrap Borders "),
        Field(&WrapOutline::m_Outline, u"Outline", Embedded<V2DPolyCurve, OutlineTraits>{}, V2DPolyCurve(),
              Property | Copied | Transformed));
    return table;
}

void WrapOutline::ResetWrapOutline()
{
    Attributes::Reset(GetAttributeTable(), *this);
}

void WrapOutline::CopyFromWrapOutline(const WrapOutline& other)
{
    // The assignment operator has no self test of its own and relies on this one.
    if (&other == this)
        return;
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void WrapOutline::TransformOutline(const V2DLtBase& transform)
{
    // The borders are distances and stay as they are, even when the transform scales the outline.
    m_Outline.Transform(transform);
}

void WrapOutline::LoadWrapDefaults(const VCAttributesMgr& attributes, int index)
{
    // The index is used as given; only storing redirects it by anchor.
    if (IsDefaultSet(index))
        Attributes::LoadDefaults(GetAttributeTable(), *this, attributes, CString(kDefaultSets[index]));
}

void WrapOutline::StoreWrapDefaults(VCAttributesMgr& attributes, int index, Anchor anchor) const
{
    // An anchor overrides the index passed in: ShapeDefaults with Anchor::Inline ends up in set 3.
    // With Anchor::None the index stands and must still pass the range test.
    if (anchor == Anchor::Floating)
        index = FloatingDefaults;
    else if (anchor == Anchor::Inline)
        index = InlineDefaults;
    if (!IsDefaultSet(index))
        return;
    // Which rows a set keeps depends on the style, so the rows are named.
    const auto& table = GetAttributeTable();
    const CString set(kDefaultSets[index]);
    // The key is the row's own text plus the set name, so "Wrap Style " and "Floating" give "Wrap
    // Style Floating". The trailing blank in the table matters.
    const auto store = [&](const char16_t* key) {
        const auto& row = table.At(key);
        row.StoreDefault(*this, attributes, CString(row.DefaultsKey()) + set);
    };
    store(u"WrapStyle");
    if (m_nWrapStyle != 0)
        store(u"WrapToSide");
    // With style 0 the inline set therefore gets style and borders, the other sets the style
    // alone.
    if (m_nWrapStyle != 0 || index == InlineDefaults)
        store(u"Borders");
}

void WrapOutline::Serialize(CArchive& ar)
{
    int schema = kWrapOutlineSchema;
    VCFF::SerializeSchema(ar, schema);
    const auto& table = GetAttributeTable();
    if (ar.IsStoring()) {
        // Style and side, the borders twice, then the outline: the reader below depends on this
        // order.
        Attributes::Serialize(table, ar, *this);
        RECT borders = m_rcBorders;
        // Two copies of the borders belong to the form; readers keep the second.
        VCFF::Serialize(ar, borders);
        VCFF::Serialize(ar, borders);
        m_Outline.Serialize(ar);
        return;
    }

    // Checked before any field is read, because the layout behind an unknown number cannot be
    // known.
    if (schema < 0 || schema > kWrapOutlineSchema)
        throw CArchiveException(CArchiveException::badSchema);
    Attributes::ReadWhole(*this, true, [&](WrapOutline& read) {
        Attributes::Serialize(table, ar, read);
        // Read only to move the archive on to the second copy.
        RECT first{};
        RECT borders{};
        VCFF::Serialize(ar, first);
        VCFF::Serialize(ar, borders);
        read.m_rcBorders = borders;
        if (schema >= 1) {
            read.m_Outline.Serialize(ar);
        } else {
            // The converted polygons are added to the outline, which counts on it being empty at
            // the start.
            V2DPolyPolygon polygons;
            polygons.Serialize(ar);
            read.m_Outline.AddCurves(polygons);
        }
        return true;
    });
}

bool WrapOutline::ExchangeProperties(PropertyExchange& ex)
{
    const auto& table = GetAttributeTable();
    // Writing leaves the object alone and can walk it directly; only a read must be able to
    // refuse.
    if (ex.IsStoring())
        return Attributes::Exchange(table, ex, *this);
    return Attributes::ReadWhole(*this, true, [&](WrapOutline& read) { return Attributes::Exchange(table, ex, read); });
}
