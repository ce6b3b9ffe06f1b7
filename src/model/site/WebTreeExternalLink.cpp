/*
 * Keeps a link and a numeric ID on a site-tree node and stores them after the rows of the base
 * node. The archive schema decides how the link is read: the oldest form goes through ReadOldLink,
 * later ones through the Link row. New IDs come from a walk over the external links in the
 * document's site, so a node without a document keeps -1 until GetId is called with one.
 */
#include "model/site/WebTreeExternalLink.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/site/WebSiteProperties.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebTreeExternalLink, WebTree, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kFirstOwnLinkSchema = 1;
// Schema 0 holds the old link form and no ID, schema 1 a link in its own form, and schema 2 the ID
// as well.
constexpr int kFirstIdSchema = 2;

struct LinkTraits
{
    static bool Equal(const Hyperlink& a, const Hyperlink& b) { return a.IsEqual(b); }
    static Hyperlink* Clone(const Hyperlink& link) { return link.Clone(); }
    static Hyperlink* Other(int seed)
    {
        auto* link = new Hyperlink;
        link->SetURL(Attr::OtherText(CString(u"https://example.org/"), seed));
        return link;
    }
};

// The link: an object with its class in the property form (one that does
// not read leaves the link held), inline in the archive, which always holds
// one (an empty one for a node without).
struct Link : Attr::Owned<std::unique_ptr<Hyperlink>, LinkTraits>
{
    void Serialize(CArchive& ar, std::unique_ptr<Hyperlink>& value) const
    {
        // Loading replaces the link held before. Storing without a link puts an empty one into the
        // value, because the archive has no mark for a missing link.
        if (ar.IsLoading() || !value)
            value = std::make_unique<Hyperlink>();
        value->Serialize(ar);
    }
};

} // namespace

const AttributeTable<WebTreeExternalLink>& WebTreeExternalLink::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebTreeExternalLink;
    constexpr unsigned kStored = Property | Archive | Copied;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebTreeExternalLink), &WebTree::GetAttributeTable(),
        // Before links had a form of their own: text, kind and target window.
        Step<Self>(u"OldLink", 0, kFirstOwnLinkSchema,
                   [](CArchive& ar, Self& node, int) {
                       // ReadOldLink writes through this pointer, so the link must exist before
                       // the call.
                       node.m_pHyperlink = std::make_unique<Hyperlink>();
                       node.ReadOldLink(ar);
                   }),
        Field(&Self::m_pHyperlink, u"Hyperlink", Link{}, nullptr, kStored).Stored(kFirstOwnLinkSchema),
        Field(&Self::m_nId, u"ID", Int{}, -1, kStored).Stored(kFirstIdSchema));
    return table;
}

WebTreeExternalLink::WebTreeExternalLink(IDornelDoc* document)
{
    if (document)
        AssignNewId(document);
}

WebTreeExternalLink::~WebTreeExternalLink() = default;

void WebTreeExternalLink::SetHyperlink(Hyperlink* link)
{
    // Resetting to the link already held would delete it and keep a dangling pointer. Any other
    // pointer, null included, deletes the old link.
    if (link != m_pHyperlink.get())
        m_pHyperlink.reset(link);
}

void WebTreeExternalLink::AssignNewId(IDornelDoc* document)
{
    // Starting at 0 keeps unassigned IDs of -1 out of the result: IDs 3, -1 and 7 give 8, and a
    // site without external links gives 1.
    int largest = 0;
    if (WebSiteProperties* site = document ? document->GetWebSiteProperties() : nullptr) {
        std::vector<WebTreeExternalLink*> links;
        site->GetExternalLinkNodes(links);
        for (const WebTreeExternalLink* link : links)
            largest = std::max(largest, link->m_nId);
    }
    // Adding one to INT_MAX would overflow, so the ID stays at that value.
    m_nId = largest < INT_MAX ? largest + 1 : INT_MAX;
}

int WebTreeExternalLink::GetId(IDornelDoc* document)
{
    // Without a document a missing ID is returned as -1 and the node is left unchanged.
    if (m_nId == -1 && document)
        AssignNewId(document);
    return m_nId;
}

void WebTreeExternalLink::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebTree::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

// The link form before links had their own: text, kind and target window.
void WebTreeExternalLink::ReadOldLink(CArchive& ar)
{
    CString text;
    LONG kind = 0;
    CString target;
    // The three values must be read in the order they lie in the archive, even though the kind
    // decides what the text means.
    VCFF::Serialize(ar, text);
    VCFF::Serialize(ar, kind);
    VCFF::Serialize(ar, target);
    HyperlinkTarget parsed;
    parsed.SetFromTargetString(target);
    // Set ahead of the switch, so the target window is kept even for a kind with no case below;
    // the text is then dropped.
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
    // The base node's part goes first, and if it fails the link and the ID are not touched.
    if (!WebTree::ExchangeProperties(ex))
        return false;
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
