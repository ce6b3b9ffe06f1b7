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

// The site tree in order, a node before its children, both ways.
Tree* NextInOrder(Tree* node, Tree* root)
{
    if (Tree* child = node->GetFirstChild())
        return child;
    for (; node && node != root; node = node->GetParent())
        if (Tree* sibling = node->GetNextSibling())
            return sibling;
    return nullptr;
}

Tree* LastInOrder(Tree* root)
{
    Tree* node = root;
    while (Tree* last = node->GetLastChild())
        node = last;
    return node == root ? nullptr : node;
}

Tree* PreviousInOrder(Tree* node, Tree* root)
{
    if (Tree* sibling = node->GetPreviousSibling()) {
        while (Tree* last = sibling->GetLastChild())
            sibling = last;
        return sibling;
    }
    Tree* parent = node->GetParent();
    return parent == root ? nullptr : parent;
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
    // From both ends at once: the pages looked for most (the last ones, as
    // pages are added and taken away at the end) are found at once, and a
    // walk is never longer than one from the start.
    const auto match = [properties](Tree* node) {
        auto* page = dynamic_cast<WebSiteDocPage*>(node);
        return page && page->GetPageProperties() == properties ? page : nullptr;
    };
    Tree* front = m_Root.GetFirstChild();
    Tree* back = LastInOrder(&m_Root);
    while (front && back) {
        if (WebSiteDocPage* page = match(front))
            return page;
        if (front == back)
            break;
        if (WebSiteDocPage* page = match(back))
            return page;
        front = NextInOrder(front, &m_Root);
        if (front == back)
            break;
        back = PreviousInOrder(back, &m_Root);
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
