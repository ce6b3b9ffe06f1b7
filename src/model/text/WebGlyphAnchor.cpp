#include "model/text/WebGlyphAnchor.h"

#include <QHash>

#include "model/PropertyFunctions.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebGlyphAnchor, Story::CGlyphAnchor, 0)

WebGlyphAnchor::WebGlyphAnchor() : m_pInfo(std::make_unique<AnchorInfo>())
{
}

WebGlyphAnchor::WebGlyphAnchor(const CString& name, const AnchorInfo& info)
    : CGlyphAnchor(name, 0), m_pInfo(std::make_unique<AnchorInfo>(info))
{
}

WebGlyphAnchor::WebGlyphAnchor(const WebGlyphAnchor& other)
    : CGlyphAnchor(other), m_pInfo(std::make_unique<AnchorInfo>(*other.m_pInfo))
{
}

WebGlyphAnchor::~WebGlyphAnchor() = default;

void WebGlyphAnchor::SetInfo(const AnchorInfo& info)
{
    *m_pInfo = info;
}

size_t WebGlyphAnchor::GetHash() const
{
    const size_t info =
        qHash(m_pInfo->GetAnchorTitle().ToQString()) ^ qHash(m_pInfo->GetNavDescription().ToQString()) ^
        (size_t(m_pInfo->GetIncludeAnchorInNav()) | size_t(m_pInfo->GetSeparatorBefore()) << 1 |
         size_t(m_pInfo->GetSeparatorAfter()) << 2);
    return CGlyphAnchor::GetHash() ^ info;
}

Kernel::CPtr<Story::CGlyph> WebGlyphAnchor::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new WebGlyphAnchor(*this));
}

bool WebGlyphAnchor::IsEqual(const Story::CGlyph& other) const
{
    const auto& o = static_cast<const WebGlyphAnchor&>(other);
    return CGlyphAnchor::IsEqual(other) &&
           m_pInfo->GetIncludeAnchorInNav() == o.m_pInfo->GetIncludeAnchorInNav() &&
           m_pInfo->GetAnchorTitle() == o.m_pInfo->GetAnchorTitle() &&
           m_pInfo->GetSeparatorBefore() == o.m_pInfo->GetSeparatorBefore() &&
           m_pInfo->GetSeparatorAfter() == o.m_pInfo->GetSeparatorAfter() &&
           m_pInfo->GetNavDescription() == o.m_pInfo->GetNavDescription();
}

// Schema 0: the engine anchor, the listing flag, the title.
void WebGlyphAnchor::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphAnchor::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_pInfo->GetIncludeAnchorInNav() << m_pInfo->GetAnchorTitle();
        return;
    }
    bool include = false;
    CString title;
    ar >> include >> title;
    m_pInfo->SetIncludeAnchorInNav(include);
    m_pInfo->SetAnchorTitle(title);
}

bool WebGlyphAnchor::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphAnchor::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring() || ex.GetNode()->FindChild(u"AnchorInfo"))
        return ExchangeEmbedded(ex, u"AnchorInfo", m_pInfo.get());
    // Older streams keep the two settings beside the anchor's own.
    bool include = false;
    CString title;
    Exchange(ex, u"IncludeAnchorInNav", include, false);
    Exchange(ex, u"AnchorTitle", title, CString());
    *m_pInfo = AnchorInfo();
    m_pInfo->SetIncludeAnchorInNav(include);
    m_pInfo->SetAnchorTitle(title);
    return true;
}
