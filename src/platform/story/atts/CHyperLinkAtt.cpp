#include "platform/story/atts/CHyperLinkAtt.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CHyperLinkAtt, CAtt, 0)

namespace {

bool IsLinkType(int type)
{
    return type >= GlyphHyperLink::None && type <= GlyphHyperLink::Last;
}

} // namespace

CHyperLinkAtt::CHyperLinkAtt(int type)
{
    SetType(type);
}

void CHyperLinkAtt::SetType(int type)
{
    if (!IsLinkType(type))
        throw std::out_of_range("hyperlink type out of range");
    m_nType = type;
}

size_t CHyperLinkAtt::GetHash() const
{
    size_t h = HashCombine(0x11C, size_t(m_nType));
    h = HashCombine(h, qHash(m_strLink));
    h = HashCombine(h, qHash(m_strTarget));
    h = HashCombine(h, size_t(unsigned(m_anchor.page)));
    h = HashCombine(h, qHash(m_anchor.name));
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

// Schema 0: type (LONG), link, target, anchor page (LONG), anchor name,
// underlined, link colour (bool each), page name, page hash (DWORD).
void CHyperLinkAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << LONG(m_nType) << m_strLink << m_strTarget << LONG(m_anchor.page) << m_anchor.name
           << m_bUnderlined << m_bLinkColour << m_strVWRName << m_nVWRHash;
        return;
    }
    CHyperLinkAtt read;
    LONG type = 0, page = 0;
    ar >> type >> read.m_strLink >> read.m_strTarget >> page >> read.m_anchor.name >> read.m_bUnderlined >>
        read.m_bLinkColour >> read.m_strVWRName >> read.m_nVWRHash;
    if (!IsLinkType(type))
        throw CArchiveException(CArchiveException::badIndex);
    read.m_nType = type;
    read.m_anchor.page = page;
    *this = read;
}

bool CHyperLinkAtt::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CHyperLinkAtt::ExchangeValues);
}

bool CHyperLinkAtt::ExchangeValues(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    return Exchange(ex, CString(u"Type"), m_nType, GlyphHyperLink::None) && (ex.IsStoring() || IsLinkType(m_nType)) &&
           Exchange(ex, CString(u"Link"), m_strLink) && Exchange(ex, CString(u"Target"), m_strTarget) &&
           Exchange(ex, CString(u"AnchorPage"), m_anchor.page, -1) &&
           Exchange(ex, CString(u"AnchorName"), m_anchor.name) &&
           Exchange(ex, CString(u"Underlined"), m_bUnderlined, true) &&
           Exchange(ex, CString(u"LinkColour"), m_bLinkColour, true) &&
           Exchange(ex, CString(u"VWRName"), m_strVWRName) && Exchange(ex, CString(u"VWRHash"), m_nVWRHash, 0);
}

} // namespace Story
