#include "model/site/WebTreeExternalLink.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/site/WebSiteProperties.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebTreeExternalLink, WebTree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kHyperlinkKey = u"Hyperlink";
constexpr const char16_t* kIdKey = u"ID";
} // namespace

WebTreeExternalLink::WebTreeExternalLink(IDornelDoc* document)
{
    if (document)
        AssignNewId(document);
}

WebTreeExternalLink::~WebTreeExternalLink() = default;

void WebTreeExternalLink::SetHyperlink(Hyperlink* link)
{
    if (link != m_pHyperlink.get())
        m_pHyperlink.reset(link);
}

void WebTreeExternalLink::AssignNewId(IDornelDoc* document)
{
    int largest = 0;
    if (WebSiteProperties* site = document ? document->GetWebSiteProperties() : nullptr) {
        std::vector<WebTreeExternalLink*> links;
        site->GetExternalLinkNodes(links);
        for (const WebTreeExternalLink* link : links)
            largest = std::max(largest, link->m_nId);
    }
    m_nId = largest < INT_MAX ? largest + 1 : INT_MAX;
}

int WebTreeExternalLink::GetId(IDornelDoc* document)
{
    if (m_nId == -1 && document)
        AssignNewId(document);
    return m_nId;
}

void WebTreeExternalLink::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebTree::Serialize(ar);
    if (ar.IsLoading())
        m_pHyperlink = std::make_unique<Hyperlink>();
    if (schema >= 1) {
        // A node made in code may have no link yet; it stores an empty one.
        if (!m_pHyperlink)
            m_pHyperlink = std::make_unique<Hyperlink>();
        m_pHyperlink->Serialize(ar);
    } else {
        ReadOldLink(ar);
    }
    if (schema >= 2) {
        LONG id = m_nId;
        VCFF::Serialize(ar, id);
        m_nId = id;
    }
}

// The link form before links had their own: text, kind and target window.
void WebTreeExternalLink::ReadOldLink(CArchive& ar)
{
    CString text;
    LONG kind = 0;
    CString target;
    VCFF::Serialize(ar, text);
    VCFF::Serialize(ar, kind);
    VCFF::Serialize(ar, target);
    HyperlinkTarget parsed;
    parsed.SetFromTargetString(target);
    m_pHyperlink->m_Target = parsed;
    switch (kind) {
    case Hyperlink::InternetPage:
        m_pHyperlink->SetURL(text);
        break;
    case Hyperlink::Email:
        m_pHyperlink->SetEmail(text);
        break;
    case Hyperlink::Anchor:
        m_pHyperlink->SetAnchor(text);
        break;
    case Hyperlink::SmartObject:
        m_pHyperlink->SetSmartObject(text);
        break;
    default:
        break;
    }
}

bool WebTreeExternalLink::ExchangeProperties(PropertyExchange& ex)
{
    if (!WebTree::ExchangeProperties(ex))
        return false;
    ExchangeObject(ex, kHyperlinkKey, m_pHyperlink);
    Exchange(ex, kIdKey, m_nId, -1);
    return true;
}
