#include "model/site/WebSiteProperties.h"

#include "model/PropertyFunctions.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebSiteProperties, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr const char16_t* kRootKey = u"RootPage";

template <typename T> void CollectNodes(WebTree& root, std::vector<T*>& nodes)
{
    nodes.clear();
    const CRuntimeClass* cls = RUNTIME_CLASS(T);
    for (Tree* node = root.FindFirstOfClass(cls, false); node; node = node->FindNextOfClass(cls, false, true))
        nodes.push_back(static_cast<T*>(node));
}

} // namespace

WebTree* WebSiteProperties::GetFirstNode()
{
    return static_cast<WebTree*>(m_Root.GetFirstChild());
}

void WebSiteProperties::InsertFirst(WebTree* node)
{
    m_Root.InsertFirstChild(node);
}

void WebSiteProperties::AddNode(WebTree* node, WebTree* relative, bool asChild, bool last)
{
    if (!relative)
        m_Root.InsertFirstChild(node);
    else if (!asChild)
        relative->InsertAfter(node);
    else if (last)
        relative->AppendChild(node);
    else
        relative->InsertFirstChild(node);
}

void WebSiteProperties::RemoveNode(WebTree* node)
{
    if (node)
        node->Unlink();
}

WebSiteDocPage* WebSiteProperties::FindPageNode(const WebPageProperties* properties)
{
    const CRuntimeClass* pageClass = RUNTIME_CLASS(WebSiteDocPage);
    for (Tree* node = m_Root.FindFirstOfClass(pageClass, false); node;
         node = node->FindNextOfClass(pageClass, false, true)) {
        auto* page = static_cast<WebSiteDocPage*>(node);
        if (page->GetPageProperties() == properties)
            return page;
    }
    return nullptr;
}

WebSiteDocPage* WebSiteProperties::TakePageNode(const WebPageProperties* properties)
{
    WebSiteDocPage* node = FindPageNode(properties);
    if (!node)
        return nullptr;
    // Last child first, each straight after the node, keeps their order.
    while (Tree* child = node->GetLastChild()) {
        child->Unlink();
        node->InsertAfter(child);
    }
    node->Unlink();
    return node;
}

void WebSiteProperties::DeletePageNode(const WebPageProperties* properties)
{
    delete TakePageNode(properties);
}

void WebSiteProperties::GetHtmlPageNodes(std::vector<WebTreeHtmlPage*>& nodes)
{
    CollectNodes(m_Root, nodes);
}

void WebSiteProperties::GetExternalLinkNodes(std::vector<WebTreeExternalLink*>& nodes)
{
    CollectNodes(m_Root, nodes);
}

void WebSiteProperties::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    m_Root.Serialize(ar);
    if (ar.IsLoading())
        m_Root.RelinkChildren();
}

bool WebSiteProperties::GetProperties(IClassProperty* node)
{
    return WriteEmbeddedProperties(node, &m_Root, kRootKey);
}

bool WebSiteProperties::SetProperties(IClassProperty* node)
{
    if (!ReadEmbeddedProperties(node, &m_Root, kRootKey))
        return false;
    m_Root.RelinkChildren();
    return true;
}
