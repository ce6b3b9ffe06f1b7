#include "model/text/WebGlyphAnchor.h"

#include <QHash>

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebGlyphAnchor, Story::CGlyphAnchor, 0)

WebGlyphAnchor::WebGlyphAnchor(const CString& name, const AnchorInfo& info) : CGlyphAnchor(name, 0), m_Info(info)
{
}

WebGlyphAnchor::WebGlyphAnchor(const WebGlyphAnchor& other) : CGlyphAnchor(other), m_Info(other.m_Info)
{
}

size_t WebGlyphAnchor::GetHash() const
{
    const size_t info = qHash(m_Info.GetAnchorTitle().ToQString()) ^ qHash(m_Info.GetNavDescription().ToQString()) ^
                        (size_t(m_Info.GetIncludeAnchorInNav()) | size_t(m_Info.GetSeparatorBefore()) << 1 |
                         size_t(m_Info.GetSeparatorAfter()) << 2);
    return CGlyphAnchor::GetHash() ^ info;
}

Kernel::CPtr<Story::CGlyph> WebGlyphAnchor::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new WebGlyphAnchor(*this));
}

bool WebGlyphAnchor::IsEqual(const Story::CGlyph& other) const
{
    const auto& o = static_cast<const WebGlyphAnchor&>(other);
    return CGlyphAnchor::IsEqual(other) && m_Info.GetIncludeAnchorInNav() == o.m_Info.GetIncludeAnchorInNav() &&
           m_Info.GetAnchorTitle() == o.m_Info.GetAnchorTitle() &&
           m_Info.GetSeparatorBefore() == o.m_Info.GetSeparatorBefore() &&
           m_Info.GetSeparatorAfter() == o.m_Info.GetSeparatorAfter() &&
           m_Info.GetNavDescription() == o.m_Info.GetNavDescription();
}

// Schema 0: the engine anchor, the listing flag, the title.
void WebGlyphAnchor::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphAnchor::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_Info.GetIncludeAnchorInNav() << m_Info.GetAnchorTitle();
        return;
    }
    bool include = false;
    CString title;
    ar >> include >> title;
    m_Info.SetIncludeAnchorInNav(include);
    m_Info.SetAnchorTitle(title);
}

bool WebGlyphAnchor::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphAnchor::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring() || ex.GetNode()->FindChild(u"AnchorInfo"))
        return ExchangeEmbedded(ex, u"AnchorInfo", &m_Info);
    // Older streams keep the two settings beside the anchor's own.
    bool include = false;
    CString title;
    Exchange(ex, u"IncludeAnchorInNav", include, false);
    Exchange(ex, u"AnchorTitle", title, CString());
    m_Info = AnchorInfo();
    m_Info.SetIncludeAnchorInNav(include);
    m_Info.SetAnchorTitle(title);
    return true;
}
