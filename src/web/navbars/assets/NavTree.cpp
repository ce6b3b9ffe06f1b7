#include "web/navbars/assets/NavTree.h"

#include "model/PropertyFunctions.h"
#include "model/links/ScriptText.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/SiteNavigation.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"

IMPLEMENT_SERIAL(NavTree, VCObject, 1)

namespace {
constexpr UINT kDefaultScriptName = 3943;
constexpr const char16_t* kTreeKey = u"Tree";
constexpr const char16_t* kOutputKey = u"WebOutputFile";
} // namespace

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
    if (&other == this)
        return;
    m_strName = other.m_strName;
    m_strId = other.m_strId;
    SetTree(other.m_pTree.get());
    *m_pOutput = *other.m_pOutput;
}

NavTree* NavTree::Clone() const
{
    return new NavTree(*this);
}

bool NavTree::IsEqual(const NavTree& other) const
{
    // The whole tree takes part: trees that share only their first link
    // are different trees, and a paste must not trade one for the other.
    const bool sameTree = (!m_pTree && !other.m_pTree) ||
                          (m_pTree && other.m_pTree && m_pTree->IsEqualList(other.m_pTree.get()));
    return sameTree && m_pOutput->IsEqual(*other.m_pOutput) && m_strName == other.m_strName &&
           m_strId == other.m_strId;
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
    IClassProperty* node = ex.GetNode();
    Exchange(ex, u"Name", m_strName, CString());
    Exchange(ex, u"Id", m_strId, CString());
    if (ex.IsStoring()) {
        if (m_pTree && !m_pTree->GetProperties(node->AddChild(kTreeKey)))
            return false;
        return m_pOutput->GetProperties(node->AddChild(kOutputKey));
    }
    if (IClassProperty* tree = node->FindChild(kTreeKey)) {
        auto read = std::make_unique<HyperlinkTree>();
        if (!read->SetProperties(tree))
            return false;
        m_pTree = std::move(read);
    } else {
        m_pTree.reset();
    }
    if (IClassProperty* output = node->FindChild(kOutputKey))
        return m_pOutput->SetProperties(output);
    return true;
}
