#include "web/navbars/assets/NavTreeDocAsset.h"

#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "model/site/HyperlinkTree.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "platform/kernel/PropertyValues.h"
#include "web/navbars/assets/NavTree.h"

IMPLEMENT_SERIAL(NavTreeDocAsset, DocAsset, 1)

namespace {


int ReportFileLinks(HyperlinkTree* node, ResourceVisitor& visitor)
{
    // Siblings in a loop, children by recursion: a long list does not
    // deepen the stack.
    for (; node; node = node->GetNextItem()) {
        Hyperlink& link = node->GetHyperlink();
        if (link.GetType() == Hyperlink::File)
            if (const int result = visitor.VisitResource(nullptr, link.GetLinkFile()))
                return result;
        if (const int result = ReportFileLinks(node->GetFirstItem(), visitor))
            return result;
    }
    return 0;
}

std::unique_ptr<NavTree> OtherNavTree(int seed)
{
    auto other = std::make_unique<NavTree>();
    other->SetName(Attr::OtherText(CString(u"Menu"), seed));
    return other;
}

} // namespace

const AttributeTable<NavTreeDocAsset>& NavTreeDocAsset::GetAttributeTable()
{
    using Self = NavTreeDocAsset;
    // A tree that cannot be read leaves the one the asset has.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(NavTreeDocAsset), &DocAsset::GetAttributeTable(),
        Attr::Field(&Self::m_pTree, u"NavTree", ScriptNavBarRows::HeldObject<NavTree>{&OtherNavTree}, nullptr,
                    ScriptNavBarRows::kOption));
    return table;
}

NavTreeDocAsset::~NavTreeDocAsset() = default;

NavTree* NavTreeDocAsset::SetNavTree(NavTree* tree, bool deleteOld)
{
    if (tree == m_pTree.get())
        return nullptr;
    NavTree* previous = m_pTree.release();
    m_pTree.reset(tree);
    NotifyUsers();
    if (deleteOld) {
        delete previous;
        return nullptr;
    }
    return previous;
}

HyperlinkTree* NavTreeDocAsset::GetLinkTreeRoot() const
{
    return m_pTree ? m_pTree->GetRoot() : nullptr;
}

HyperlinkTree* NavTreeDocAsset::ExchangeLinkTreeRoot(HyperlinkTree* root)
{
    if (!m_pTree)
        m_pTree = std::make_unique<NavTree>();
    HyperlinkTree* held = m_pTree->ExchangeRoot(root);
    NotifyUsers();
    return held;
}

int NavTreeDocAsset::ReportResources(ResourceVisitor& visitor)
{
    return ReportFileLinks(GetLinkTreeRoot(), visitor);
}

void NavTreeDocAsset::ResetFromSite(IDornelDoc* document)
{
    if (!m_pTree)
        m_pTree = std::make_unique<NavTree>();
    m_pTree->ResetFromSite(document);
    NotifyUsers();
}

void NavTreeDocAsset::Assign(const DocAsset& other)
{
    DocAsset::Assign(other);
    auto* tree = dynamic_cast<const NavTreeDocAsset*>(&other);
    if (tree == this)
        return;
    if (tree)
        Attributes::Copy(GetAttributeTable(), *this, *tree);
    else
        m_pTree.reset();
    NotifyUsers();
}

bool NavTreeDocAsset::IsEqual(const DocAsset& other) const
{
    if (!DocAsset::IsEqual(other))
        return false;
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const NavTreeDocAsset&>(other));
}

DocAsset* NavTreeDocAsset::Clone() const
{
    auto* copy = new NavTreeDocAsset;
    copy->Assign(*this);
    return copy;
}

bool NavTreeDocAsset::GetProperties(IClassProperty* node)
{
    if (!DocAsset::GetProperties(node))
        return false;
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool NavTreeDocAsset::SetProperties(IClassProperty* node)
{
    if (!DocAsset::SetProperties(node))
        return false;
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
