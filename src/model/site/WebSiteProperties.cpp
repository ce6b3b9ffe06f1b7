/*
 * Keeps the site as a tree under a root node that is a member of the site object, and lets callers
 * place, find, take out and store the nodes below it. Both stored forms run through an attribute
 * table with one row: Serialize, GetProperties and SetProperties hand it to Attributes, and
 * RootRow reads or writes the tree. Page nodes are looked up by the address of their page
 * properties, not by content. Inserting gives a node to the tree, while RemoveNode and
 * TakePageNode only unlink it, so their caller must delete it or insert it again.
 */
#include "model/site/WebSiteProperties.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebSiteProperties, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr const char16_t* kRootKey = u"RootPage";

template <typename T> void CollectNodes(WebTree& root, std::vector<T*>& nodes)
{
    // The caller's vector is emptied first, so nothing from an earlier call stays in it. The tree
    // keeps owning the nodes, and the pointers are good only until a node is deleted.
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
    // A node without children climbs until it or an ancestor has a next sibling. Under a root with
    // A (children A1, A2) and B, A2 climbs to A and gives B; B climbs to the root, which ends the
    // walk, so it never leaves this tree.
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
    // An empty root leaves the loop where it began and gives null, so the root itself is never
    // returned.
    return node == root ? nullptr : node;
}

Tree* PreviousInOrder(Tree* node, Tree* root)
{
    if (Tree* sibling = node->GetPreviousSibling()) {
        // The node just before this one is the deepest last descendant of the previous sibling,
        // not the sibling itself, unless that has no children.
        while (Tree* last = sibling->GetLastChild())
            sibling = last;
        return sibling;
    }
    // A first child comes straight after its parent. The root is not part of the walk, so its
    // first child has no predecessor.
    Tree* parent = node->GetParent();
    return parent == root ? nullptr : parent;
}

// The property text of the tree under the root: two trees that write the
// same are the same site.
QByteArray TreeText(const WebTree& root)
{
    VCClassPropertySession session(nullptr, true, false);
    // Uses the key RootRow stores under, so the text compared is that of the site's own property
    // form.
    WriteEmbeddedProperties(session.GetRoot(), const_cast<WebTree*>(&root), kRootKey);
    return VCPropertyXml::Write(*session.GetRoot());
}

// The site's tree, read into the root the site holds: the root's own form
// in a child of the key, inline in the archive. Reading links each node to
// its parent again.
class RootRow final : public Attribute<WebSiteProperties>
{
public:
    RootRow() : Attribute<WebSiteProperties>(kRootKey, Attr::Property | Attr::Archive, nullptr) {}

    bool Exchange(PropertyExchange& ex, WebSiteProperties& site) const override
    {
        WebTree* root = site.GetRoot();
        if (ex.IsStoring())
            return WriteEmbeddedProperties(ex.GetNode(), root, Key());
        if (!ReadEmbeddedProperties(ex.GetNode(), root, Key()))
            return false;
        root->RelinkChildren();
        return true;
    }
    void Serialize(CArchive& ar, WebSiteProperties& site) const override
    {
        // The root is a member of the site, so it is read in place; only the nodes below it are
        // created.
        site.GetRoot()->Serialize(ar);
        if (ar.IsLoading())
            site.GetRoot()->RelinkChildren();
    }
    // A site is never copied: the row is not among the copied ones.
    void Copy(WebSiteProperties&, const WebSiteProperties&) const override {}
    bool Equal(const WebSiteProperties& a, const WebSiteProperties& b) const override
    {
        return TreeText(*a.GetRoot()) == TreeText(*b.GetRoot());
    }
    void Transform(WebSiteProperties&, const V2DLtGeneral&) const override {}
    void Reset(WebSiteProperties& site) const override
    {
        WebTree* root = site.GetRoot();
        while (Tree* node = root->GetFirstChild()) {
            // Unlinking makes the next child the first one, which is what moves the loop on to its
            // end.
            node->Unlink();
            delete node;
        }
        // Puts the root's own title and flags back to those of a new node; the links are not among
        // the copied values.
        root->CopyValues(WebTree());
    }
    // Only children count: a root with changed settings but no nodes below it is still the
    // default.
    bool IsDefault(const WebSiteProperties& site) const override { return !site.GetRoot()->GetFirstChild(); }
    void SetOther(WebSiteProperties& site, int seed) const override
    {
        auto* node = new WebTree;
        node->SetTitle(Attr::OtherText(CString(u"page"), seed));
        site.GetRoot()->AppendChild(node);
    }
    void StoreOther(VCAttributesMgr&, const CString&, int) const override {}
    bool LoadDefault(WebSiteProperties&, const VCAttributesMgr&, const CString&) const override { return false; }
    void StoreDefault(const WebSiteProperties&, VCAttributesMgr&, const CString&) const override {}
    std::unique_ptr<AttributeValue> Record(const WebSiteProperties&) const override { return nullptr; }
    void Restore(WebSiteProperties&, const AttributeValue&) const override {}
};

} // namespace

const AttributeTable<WebSiteProperties>& WebSiteProperties::GetAttributeTable()
{
    // Built once, on the first call. The null stands where a derived node kind passes its base's
    // table.
    static const AttributeTable<WebSiteProperties> table(RUNTIME_CLASS(WebSiteProperties), nullptr, RootRow());
    return table;
}

WebTree* WebSiteProperties::GetFirstNode()
{
    // The cast holds because InsertFirst and AddNode take nothing but WebTree nodes.
    return static_cast<WebTree*>(m_Root.GetFirstChild());
}

void WebSiteProperties::InsertFirst(WebTree* node)
{
    m_Root.InsertFirstChild(node);
}

void WebSiteProperties::AddNode(WebTree* node, WebTree* relative, bool asChild, bool last)
{
    // Without a relative both flags are ignored, and last matters only together with asChild. If R
    // has the children A and B, adding N beside A gives A, N, B; adding it to R as last child
    // gives A, B, N, and otherwise N, A, B.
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
        // Nodes of other kinds fail the cast and are passed over, though the walk still goes
        // through their children.
        auto* page = dynamic_cast<WebSiteDocPage*>(node);
        return page && page->GetPageProperties() == properties ? page : nullptr;
    };
    Tree* front = m_Root.GetFirstChild();
    Tree* back = LastInOrder(&m_Root);
    while (front && back) {
        if (WebSiteDocPage* page = match(front))
            return page;
        // With five nodes the order of tests is 1, 5, 2, 4, 3: both ends meet on 3, which needs
        // only one test.
        if (front == back)
            break;
        if (WebSiteDocPage* page = match(back))
            return page;
        front = NextInOrder(front, &m_Root);
        // With four nodes the order is 1, 4, 2, 3. The front then steps onto 3, already tested,
        // and the walk must stop before the two ends cross.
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
        // If P has the children A and B and is followed by Q, the first round gives P, B, Q and
        // the second P, A, B, Q.
        child->Unlink();
        node->InsertAfter(child);
    }
    // The node goes last because InsertAfter needs its place among its siblings. It leaves without
    // children, so deleting it takes no other page along.
    node->Unlink();
    return node;
}

void WebSiteProperties::DeletePageNode(const WebPageProperties* properties)
{
    // Without a matching node this deletes null, which does nothing.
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
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool WebSiteProperties::GetProperties(IClassProperty* node)
{
    // The direction is seen from the site: GetProperties stores the site into the given node, and
    // SetProperties loads the site from it.
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool WebSiteProperties::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
