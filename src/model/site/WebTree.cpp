/*
 * Stores, copies and answers the settings of a site-tree node. One attribute table describes the
 * fields for the archive, the property form and CopyValues, so a new setting needs a row there to
 * be kept. In both stored forms Tree handles its part first and the table's rows follow; derived
 * kinds call these methods before handling their own rows.
 */
#include "model/site/WebTree.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/site/SiteNavigation.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebTree, Tree, VERSIONABLE_SCHEMA | 10)

const AttributeTable<WebTree>& WebTree::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebTree;
    constexpr unsigned kStored = Property | Archive | Copied;
    // Without Archive, the separators, description and expanded state travel only in the property
    // form and in copies.
    constexpr unsigned kNamed = Property | Copied;
    // The number in Stored is the first archive schema that holds the field: a schema 0 archive
    // has only the title, schema 1 adds IsInNavigation and schema 2 PublishAfterMerge.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebTree), nullptr, Field(&Self::m_strTitle, u"Title", String{}, CString(), kStored),
        Field(&Self::m_bIsInNavigation, u"IsInNavigation", Bool{}, true, kStored).Stored(1),
        Field(&Self::m_bPublishAfterMerge, u"PublishAfterMerge", Bool{}, true, kStored).Stored(2),
        Field(&Self::m_bSeparatorBefore, u"SeparatorBefore", Bool{}, false, kNamed),
        Field(&Self::m_bSeparatorAfter, u"SeparatorAfter", Bool{}, false, kNamed),
        Field(&Self::m_strNavDescription, u"NavDescription", String{}, CString(), kNamed),
        Field(&Self::m_bExpanded, u"Expanded", Bool{}, true, kNamed),
        // Which child the tree view last added, kept only while it is open.
        Field(&Self::m_nChildAdded, u"ChildAdded", Kept<BYTE>{}, BYTE(0), Copied));
    return table;
}

WebTree::WebTree() = default;

void WebTree::CopyValues(const WebTree& source)
{
    Attributes::Copy(GetAttributeTable(), *this, source);
}

CString WebTree::GetTitle() const
{
    return m_strTitle;
}

void WebTree::SetTitle(const CString& title)
{
    m_strTitle = title;
}

bool WebTree::AreAncestorsInNavigation() const
{
    // The walk begins at the parent, so a node without one gives true. An ancestor that is not a
    // WebTree has no flag and is passed over.
    for (const Tree* parent = GetParent(); parent; parent = parent->GetParent()) {
        const auto* node = dynamic_cast<const WebTree*>(parent);
        if (node && !node->m_bIsInNavigation)
            return false;
    }
    return true;
}

HyperlinkTree* WebTree::BuildHyperlinkTree(IDornelDoc* document)
{
    // The builder takes these two by name, but nothing here uses them after the call.
    HyperlinkTree* first = nullptr;
    HyperlinkTree* focus = nullptr;
    return BuildSiteHyperlinkTree(this, document, false, nullptr, first, focus, true, false);
}

void WebTree::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Tree::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    // Titles of templates appear in the user's language.
    if (ar.IsLoading())
        VCTranslate::Translate(m_strTitle, VCTranslate::LinkText);
}

bool WebTree::ExchangeProperties(PropertyExchange& ex)
{
    if (!Tree::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Only a loaded title is translated; storing leaves the node's title as it is.
    if (ex.IsLoading())
        VCTranslate::Translate(m_strTitle, VCTranslate::LinkText);
    return true;
}
