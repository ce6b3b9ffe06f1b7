/*
 * Keeps a hyperlink's values, checks its type, and compares, hashes, stores and loads it. One
 * static table lists the stored values, and both the archive and the property form go through it.
 * The type is range-checked on two paths, in SetType for callers and in the table's row for loads,
 * and both rest on IsLinkType.
 */
#include "platform/story/atts/CHyperLinkAtt.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/AttRows.h"

namespace Story {

IMPLEMENT_SERIAL(CHyperLinkAtt, CAtt, 0)

namespace {

bool IsLinkType(int type)
{
    return type >= GlyphHyperLink::None && type <= GlyphHyperLink::Last;
}

// The link's type; both forms refuse a number that is no kind of link.
struct LinkType : AttRows::Kind<&IsLinkType>
{
    // Steps on from the default and wraps within the valid types: from 0, seed 0 gives 1 and seed
    // 13 gives 14.
    int Other(const int& def, int seed) const { return (def + 1 + seed) % (GlyphHyperLink::Last + 1); }
};

} // namespace

CHyperLinkAtt::CHyperLinkAtt(int type)
{
    // A virtual call made in a constructor stops at this class, so a derived SetType does not run
    // here.
    SetType(type);
}

void CHyperLinkAtt::SetType(int type)
{
    // Checked before the assignment, so a refused type leaves the old one in place.
    if (!IsLinkType(type))
        throw std::out_of_range("hyperlink type out of range");
    m_nType = type;
}

size_t CHyperLinkAtt::GetHash() const
{
    // Covers the same values as IsEqual; a value hashed but not compared would let equal links
    // hash apart.
    size_t h = HashCombine(0x11C, size_t(m_nType));
    h = HashCombine(h, qHash(m_strLink));
    h = HashCombine(h, qHash(m_strTarget));
    h = HashCombine(h, size_t(unsigned(m_anchor.page)));
    h = HashCombine(h, qHash(m_anchor.name));
    // Each flag has its own bit: underlined alone gives 1, link colour alone 2, both 3.
    h = HashCombine(h, (m_bUnderlined ? 1 : 0) | (m_bLinkColour ? 2 : 0));
    h = HashCombine(h, qHash(m_strVWRName));
    return HashCombine(h, m_nVWRHash);
}

bool CHyperLinkAtt::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CHyperLinkAtt&>(other);
    return m_nType == o.m_nType && m_strLink == o.m_strLink && m_strTarget == o.m_strTarget &&
           m_anchor == o.m_anchor && m_bUnderlined == o.m_bUnderlined && m_bLinkColour == o.m_bLinkColour &&
           m_strVWRName == o.m_strVWRName && m_nVWRHash == o.m_nVWRHash;
}

// Schema 0: type (long), link, target, anchor page (long), anchor name,
// underlined, link colour (bool each), page name, page hash (double word).
const AttributeTable<CHyperLinkAtt>& CHyperLinkAtt::GetAttributeTable()
{
    using Self = CHyperLinkAtt;
    using namespace Attr;
    using VorelGDI::PaintRows::Flag;
    // The order of the rows is the archive's order, so moving one breaks reading of schema 0. The
    // type row writes the field without SetType, which is why LinkType must refuse bad numbers
    // itself. The anchor's parts sit in a nested struct and are reached through accessors.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CHyperLinkAtt), nullptr,
        Field(&Self::m_nType, u"Type", LinkType{}, int(GlyphHyperLink::None), Attr::Stored),
        Field(&Self::m_strLink, u"Link", CheckedText{}, CString(), Attr::Stored),
        Field(&Self::m_strTarget, u"Target", CheckedText{}, CString(), Attr::Stored),
        Accessor(&Self::GetAnchorPage, &Self::SetAnchorPage, u"AnchorPage", AttRows::Length{}, -1, Attr::Stored),
        Accessor(&Self::GetAnchorName, &Self::SetAnchorName, u"AnchorName", CheckedText{}, CString(), Attr::Stored),
        Field(&Self::m_bUnderlined, u"Underlined", Flag{}, true, Attr::Stored),
        Field(&Self::m_bLinkColour, u"LinkColour", Flag{}, true, Attr::Stored),
        Field(&Self::m_strVWRName, u"VWRName", CheckedText{}, CString(), Attr::Stored),
        Field(&Self::m_nVWRHash, u"VWRHash", VorelGDI::PaintRows::Word<0xFFFFFFFFu>{}, DWORD(0), Attr::Stored));
    return table;
}

void CHyperLinkAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CHyperLinkAtt::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CHyperLinkAtt::ExchangeValues);
}

bool CHyperLinkAtt::ExchangeValues(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
