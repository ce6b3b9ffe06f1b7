// The document's small operations on its modes, its dot grid, its display
// settings and its site tree.
#include "document/DornelDoc.h"

#include <QString>

#include "document/text/TextUiClient.h"
#include "document/web/DocAsset.h"
#include "document/web/DocAssetManager.h"
#include "model/CSnapGrid.h"
#include "model/ColourScheme.h"
#include "model/Hyperlink.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "settings/AppAttributesMgr.h"
#include "settings/UpdateHint.h"

namespace {

constexpr LONG kHintRedraw = 0;
// SetDefaultUnits sends this hint too, so a view cannot take it to mean a change of mode alone.
constexpr LONG kHintDocModeChanged = 20;
constexpr int kHintDocModeOfAnyDocument = 22;
constexpr LONG kHintGridChanged = 29;

const char16_t* const kDefaultUnits = u"DEFAULTUNITTYPE";

// Both the document's and the application's setting, so that new
// documents take the value too.
template <typename Value>
void SetEverywhere(VCAttributesMgr& document, const char16_t* key, Value value)
{
    // The caller's argument type picks the type of setting, so it has to stay the one the key is
    // read with.
    document.Set(CString(key), value);
    GetAppAttributes()->Set(CString(key), value);
}

QString WebForm(const CString& path)
{
    QString text = path.ToQString();
    text.replace(u'\\', u'/');
    return text;
}

// "docs//" becomes "docs", and a text of slashes alone becomes empty.
QString WithoutTrailingSlashes(QString text)
{
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

// The path must already have forward slashes, as FindSiteNodeByPath prepares it; only the node's
// side is converted here. The first type that fits decides the answer, and letter case is ignored
// throughout.
bool NodeHasPath(const Tree* node, const QString& path)
{
    if (const auto* page = dynamic_cast<const WebSiteDocPage*>(node)) {
        const WebPageProperties* properties = page->GetPageProperties();
        // A page without properties has no path and matches nothing.
        return properties && WebForm(properties->GetFileName()).compare(path, Qt::CaseInsensitive) == 0;
    }
    if (const auto* html = dynamic_cast<const WebTreeHtmlPage*>(node)) {
        const WebOutputFile& file = html->GetOutputFile();
        return WebForm(file.GetSavedPath() + file.GetName()).compare(path, Qt::CaseInsensitive) == 0;
    }
    if (const auto* link = dynamic_cast<const WebTreeExternalLink*>(node)) {
        const Hyperlink* hyperlink = link->GetHyperlink();
        // Only external links ignore trailing slashes, and on both sides: "site/a/" matches
        // "site/A".
        return hyperlink && WithoutTrailingSlashes(WebForm(hyperlink->GetURL()))
                                    .compare(WithoutTrailingSlashes(path), Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

// A quiet document still takes the new mode, but neither other documents nor its own views hear of
// it.
void DornelDoc::SetDocMode(int mode)
{
    m_KeyValues.m_nDocMode = mode;
    if (m_bQuiet)
        return;
    UpdateAllDocuments(nullptr, kHintDocModeOfAnyDocument, this);
    UpdateAllViews(nullptr, kHintDocModeChanged, nullptr);
}

// Null entries are passed over but still count, so the index fits m_schemes itself. Of two schemes
// with one name the first is found; -1 means none.
int DornelDoc::FindSchemeIndex(const CString& name) const
{
    for (size_t i = 0; i < m_schemes.size(); ++i)
        if (m_schemes[i] && m_schemes[i]->GetName() == name)
            return static_cast<int>(i);
    return -1;
}

void DornelDoc::GridChanged(bool update)
{
    if (update)
        UpdateAllViews(nullptr, kHintGridChanged, nullptr);
}

// All the grid setters work alike: the live grid first, then both settings, then the views. A
// caller changing several properties can pass false for update until the last, and the views are
// told once.
void DornelDoc::SetGridDotsVisible(bool visible, bool update)
{
    m_pSnapGrid->m_bVisible = visible;
    SetEverywhere(*m_pAttributes, u"Grid Dots Visible", visible);
    GridChanged(update);
}

void DornelDoc::SetGridDotsSpacing(double value, int subdivisions, bool update)
{
    m_pSnapGrid->m_dGap = value;
    m_pSnapGrid->m_nSubdivisions = subdivisions;
    // Spacing consists of two settings; both are stored before the single notice to the views.
    SetEverywhere(*m_pAttributes, u"Grid Dots Value", value);
    SetEverywhere(*m_pAttributes, u"Grid Dots Subdivisions", subdivisions);
    GridChanged(update);
}

void DornelDoc::SetGridDotsStyle(int style, bool update)
{
    m_pSnapGrid->m_nStyle = style;
    SetEverywhere(*m_pAttributes, u"Grid Dots Style", style);
    GridChanged(update);
}

void DornelDoc::SetGridDotsColour(int colour, bool update)
{
    m_pSnapGrid->m_nColour = colour;
    SetEverywhere(*m_pAttributes, u"Grid Dots Colour", colour);
    GridChanged(update);
}

void DornelDoc::SetGridDotsToBack(bool toBack, bool update)
{
    m_pSnapGrid->m_bToBack = toBack;
    SetEverywhere(*m_pAttributes, u"Grid Dots To Back", toBack);
    GridChanged(update);
}

namespace {

// Stores the setting and tells the views, only when it changes.
bool ChangeSetting(VCAttributesMgr& settings, const char16_t* key, int value)
{
    int current = 0;
    // The value is compared only if the setting exists. Without that, storing 0 for a missing
    // setting would look like no change, because current starts at 0.
    if (settings.Get(CString(key), current) && current == value)
        return false;
    if (!settings.IsRegistered(CString(key)))
        settings.Register(CString(key), value);
    settings.Set(CString(key), value);
    return true;
}

} // namespace

void DornelDoc::SetPlayMetafileAs(int mode)
{
    // Views redraw only when the stored mode really changed.
    if (ChangeSetting(*m_pAttributes, u"Play Metafile As", mode))
        UpdateAllViews(nullptr, kHintRedraw, nullptr);
}

void DornelDoc::SetPlayOleAs(int mode)
{
    if (ChangeSetting(*m_pAttributes, u"Play OLE As", mode))
        UpdateAllViews(nullptr, kHintRedraw, nullptr);
}

// Stays 0 when the document has no such setting.
int DornelDoc::GetDefaultUnits() const
{
    int units = 0;
    m_pAttributes->Get(CString(kDefaultUnits), units);
    return units;
}

int DornelDoc::GetTextUnits() const
{
    return TextSizesInPoints() ? int(VCUnit::Points) : GetDefaultUnits();
}

int DornelDoc::GetLineUnits() const
{
    return LineWidthsInPoints() ? int(VCUnit::Points) : GetDefaultUnits();
}

// Changes the units alone, where SetUnits also takes the two point flags. Web documents keep
// theirs, so the call does nothing for them.
void DornelDoc::SetDefaultUnits(int units)
{
    if (units == GetDefaultUnits() || m_KeyValues.m_nDocMode == 1)
        return;
    ChangeSetting(*m_pAttributes, kDefaultUnits, units);
    UpdateAllViews(nullptr, kHintDocModeChanged, nullptr);
}

void DornelDoc::AddTextNotify(TextEngineNotify* listener)
{
    m_textNotify->AddNotify(listener);
}

void DornelDoc::RemoveTextNotify(TextEngineNotify* listener)
{
    m_textNotify->RemoveNotify(listener);
}

bool DornelDoc::IsHomeNode(const WebTree* node)
{
    // The null check matters for an empty tree, where a null node would otherwise equal the null
    // first node and count as home.
    return node && node == GetFirstSiteNode();
}

WebTree* DornelDoc::FindSiteNodeByPath(Tree* node, const CString& path)
{
    // An empty path ends the search at once, as it would otherwise match a node whose own path is
    // empty.
    const QString wanted = WebForm(path);
    if (wanted.isEmpty())
        return nullptr;
    // Siblings iteratively, children recursively: long lists stay off the
    // stack.
    for (; node; node = node->GetNextSibling()) {
        if (NodeHasPath(node, wanted))
            return dynamic_cast<WebTree*>(node);
        // A node's whole subtree is searched before its next sibling, so with duplicate paths the
        // first in tree order is returned. The path goes down as given and is converted again at
        // each level.
        if (WebTree* found = FindSiteNodeByPath(node->GetFirstChild(), path))
            return found;
    }
    return nullptr;
}

WebTree* DornelDoc::FindSiteNode(const CString& path)
{
    return FindSiteNodeByPath(GetFirstSiteNode(), path);
}

// Each entry pairs a link tree with a counted pointer to its asset, so the plain root pointer does
// not outlive its owner while the entry exists. Null assets and those without a tree are left out.
std::vector<SharedLinkTree> DornelDoc::GetSharedLinkTrees()
{
    std::vector<SharedLinkTree> trees;
    if (!m_pAssetManager)
        return trees;
    for (const Kernel::CPtr<DocAsset>& asset : m_pAssetManager->GetAssets())
        if (HyperlinkTree* root = asset ? asset->GetLinkTreeRoot() : nullptr)
            trees.push_back({Kernel::CPtr<Kernel::CRefCount>(asset.get()), root});
    return trees;
}

// Takes the keeper from a GetSharedLinkTrees entry. If it is null or no DocAsset, nothing is
// exchanged and the caller gets its own root back.
HyperlinkTree* DornelDoc::ExchangeSharedLinkTree(Kernel::CRefCount* keeper, HyperlinkTree* root)
{
    auto* asset = dynamic_cast<DocAsset*>(keeper);
    return asset ? asset->ExchangeLinkTreeRoot(root) : root;
}
