#include "model/WrapOutline.h"

#include <iterator>

#include "model/PropertyFunctions.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCFF.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/WrapTypes.h"

IMPLEMENT_SERIAL(WrapOutline, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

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

struct DefaultKeys
{
    const char16_t* style;
    const char16_t* side;
    const char16_t* borders;
};

constexpr DefaultKeys kDefaultKeys[] = {
    {u"Wrap Style Text", u"Wrap Side Text", u"Wrap Borders Text"},
    {u"Wrap Style Shape", u"Wrap Side Shape", u"Wrap Borders Shape"},
    {u"Wrap Style Floating", u"Wrap Side Floating", u"Wrap Borders Floating"},
    {u"Wrap Style Inline", u"Wrap Side Inline", u"Wrap Borders Inline"},
};

const DefaultKeys* KeysOf(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kDefaultKeys)) ? &kDefaultKeys[index] : nullptr;
}

} // namespace

WrapOutline::WrapOutline()
{
    ResetWrapOutline();
}

WrapOutline::WrapOutline(const WrapOutline& other) : VCObject(other)
{
    CopyFromWrapOutline(other);
}

WrapOutline& WrapOutline::operator=(const WrapOutline& other)
{
    CopyFromWrapOutline(other);
    return *this;
}

WrapOutline::~WrapOutline() = default;

void WrapOutline::ResetWrapOutline()
{
    m_nWrapStyle = 0;
    m_nWrapToSide = 0;
    m_rcBorders.SetRect(DefaultBorder, DefaultBorder, DefaultBorder, DefaultBorder);
    m_Outline.DeleteAll();
}

void WrapOutline::CopyFromWrapOutline(const WrapOutline& other)
{
    if (&other == this)
        return;
    m_Outline = other.m_Outline;
    m_nWrapStyle = other.m_nWrapStyle;
    m_nWrapToSide = other.m_nWrapToSide;
    m_rcBorders = other.m_rcBorders;
}

void WrapOutline::TransformOutline(const V2DLtBase& transform)
{
    m_Outline.Transform(transform);
}

void WrapOutline::LoadWrapDefaults(const VCAttributesMgr& attributes, int index)
{
    const DefaultKeys* keys = KeysOf(index);
    if (!keys)
        return;
    int value = 0;
    if (attributes.Get(CString(keys->style), value))
        m_nWrapStyle = value;
    if (attributes.Get(CString(keys->side), value))
        m_nWrapToSide = value;
    RECT borders{};
    if (attributes.Get(CString(keys->borders), borders))
        m_rcBorders = borders;
}

void WrapOutline::StoreWrapDefaults(VCAttributesMgr& attributes, int index, Anchor anchor) const
{
    if (anchor == Anchor::Floating)
        index = FloatingDefaults;
    else if (anchor == Anchor::Inline)
        index = InlineDefaults;
    const DefaultKeys* keys = KeysOf(index);
    if (!keys)
        return;
    attributes.Set(CString(keys->style), static_cast<int>(m_nWrapStyle));
    if (m_nWrapStyle != 0)
        attributes.Set(CString(keys->side), static_cast<int>(m_nWrapToSide));
    if (m_nWrapStyle != 0 || index == InlineDefaults)
        attributes.Set(CString(keys->borders), static_cast<const RECT&>(m_rcBorders));
}

void WrapOutline::Serialize(CArchive& ar)
{
    int schema = kWrapOutlineSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        int style = m_nWrapStyle;
        int side = m_nWrapToSide;
        RECT borders = m_rcBorders;
        VCFF::SerializeAsDWord(ar, style);
        VCFF::SerializeAsDWord(ar, side);
        // Two copies of the borders belong to the form; readers keep the second.
        VCFF::Serialize(ar, borders);
        VCFF::Serialize(ar, borders);
        m_Outline.Serialize(ar);
        return;
    }

    if (schema < 0 || schema > kWrapOutlineSchema)
        throw CArchiveException(CArchiveException::badSchema);
    // Read into locals so that a failed read leaves the outline as it was.
    int style = 0;
    int side = 0;
    RECT first{};
    RECT borders{};
    VCFF::SerializeAsDWord(ar, style);
    VCFF::SerializeAsDWord(ar, side);
    VCFF::Serialize(ar, first);
    VCFF::Serialize(ar, borders);
    V2DPolyCurve outline;
    if (schema >= 1) {
        outline.Serialize(ar);
    } else {
        V2DPolyPolygon polygons;
        polygons.Serialize(ar);
        outline.AddCurves(polygons);
    }
    m_nWrapStyle = style;
    m_nWrapToSide = side;
    m_rcBorders = borders;
    m_Outline = std::move(outline);
}

IMPLEMENT_PROPERTY_EXCHANGE(WrapOutline)

bool WrapOutline::ExchangeProperties(PropertyExchange& ex)
{
    // Read into the defaults whatever the pass asks: the outline is
    // replaced as a whole, and not at all when its curves do not read.
    const bool storing = ex.IsStoring();
    int style = storing ? m_nWrapStyle : 0;
    int side = storing ? m_nWrapToSide : 0;
    RECT borders = storing ? RECT(m_rcBorders) : RECT(kDefaultBorders);
    ExchangeEnum(ex, u"WrapStyle", style, 0, StyleNames());
    ExchangeEnum(ex, u"WrapToSide", side, 0, SideNames());
    Exchange(ex, u"Borders", borders, kDefaultBorders);
    if (storing) {
        if (m_Outline.GetCount() > 0)
            ExchangeEmbedded(ex, u"Outline", &m_Outline);
        return true;
    }
    V2DPolyCurve outline;
    if (ex.GetNode()->FindChild(u"Outline") && !ExchangeEmbedded(ex, u"Outline", &outline))
        return false;
    m_nWrapStyle = style;
    m_nWrapToSide = side;
    m_rcBorders = borders;
    m_Outline = std::move(outline);
    return true;
}
