#include "web/navbars/assets/NavTree.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/links/ScriptText.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/SiteNavigation.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebOutputFileRows.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"

IMPLEMENT_SERIAL(NavTree, VCObject, 1)

namespace {
constexpr UINT kDefaultScriptName = 3943;

// The links as the root's properties in a child of the key, left out
// without links; a child that does not read refuses the whole read, and a
// missing one means no links.
struct Links
{
    using Value = std::unique_ptr<HyperlinkTree>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring())
            return !value || value->GetProperties(node->AddChild(key));
        IClassProperty* tree = node->FindChild(key);
        if (!tree) {
            value.reset();
            return true;
        }
        auto read = std::make_unique<HyperlinkTree>();
        if (!read->SetProperties(tree))
            return false;
        value = std::move(read);
        return true;
    }
    // The whole tree takes part: trees that share only their first link
    // are different trees, and a paste must not trade one for the other.
    bool Equal(const Value& a, const Value& b) const
    {
        return (!a && !b) || (a && b && a->IsEqualList(b.get()));
    }
    Value Clone(const Value& value) const { return Value(value ? value->Clone() : nullptr); }
    Value Other(const Value&, int seed) const
    {
        auto link = std::make_unique<HyperlinkTree>();
        link->GetHyperlink().SetTitleOnly();
        link->SetTitle(Attr::OtherText(CString(u"Home"), seed));
        return link;
    }
};

// Where the script is published, always held, as its properties in a child
// of the key; a missing child keeps it.
struct OutputFile : Attr::HeldOutputFile
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring())
            return value->GetProperties(node->AddChild(key));
        IClassProperty* output = node->FindChild(key);
        return !output || value->SetProperties(output);
    }
};

} // namespace

const AttributeTable<NavTree>& NavTree::GetAttributeTable()
{
    using namespace Attr;
    using Self = NavTree;
    constexpr unsigned kRow = Attr::Property | Attr::Copied;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(NavTree), nullptr,
        Field(&Self::m_strName, u"Name", String{}, CString(), kRow),
        Field(&Self::m_strId, u"Id", String{}, CString(), kRow),
        Field(&Self::m_pTree, u"Tree", Links{}, nullptr, kRow),
        Field(&Self::m_pOutput, u"WebOutputFile", OutputFile{}, nullptr, kRow));
    return table;
}

NavTree::NavTree(const HyperlinkTree* tree)
    : m_pTree(tree ? tree->Clone() : nullptr), m_pOutput(std::make_unique<WebOutputFile>())
{
}

NavTree::NavTree(const NavTree& other) : NavTree()
{
    Assign(other);
}

NavTree::~NavTree() = default;

void NavTree::Assign(const NavTree& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

NavTree* NavTree::Clone() const
{
    return new NavTree(*this);
}

bool NavTree::IsEqual(const NavTree& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void NavTree::SetTree(const HyperlinkTree* tree)
{
    m_pTree.reset(tree ? tree->Clone() : nullptr);
}

HyperlinkTree* NavTree::ExchangeRoot(HyperlinkTree* root)
{
    HyperlinkTree* held = m_pTree.release();
    m_pTree.reset(root);
    return held;
}

void NavTree::ResetFromSite(IDornelDoc* document)
{
    std::unique_ptr<HyperlinkTree> built(BuildSiteLinkTree(document));
    SetTree(built.get());
}

CString NavTree::GetScriptFileName() const
{
    // An id that is no script identifier names the tree's variable
    // nowhere, and the export then writes the default file: it is offered
    // the same.
    if (m_strId.IsEmpty() || !IsValidScriptIdentifier(m_strId))
        return LoadResString(kDefaultScriptName);
    return CString((m_strId.ToQString() + QStringLiteral(".js")).toLower());
}

CString NavTree::GetScriptPathName(const WebSiteDirectory* root, const WebFileNameOptions& options) const
{
    return m_pOutput->GetPathName(root, options, MakeWebFileName(options, GetScriptFileName()));
}

void NavTree::Serialize(CArchive&)
{
}

bool NavTree::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
