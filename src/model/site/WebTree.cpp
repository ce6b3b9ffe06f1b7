#include "model/site/WebTree.h"

#include "model/PropertyFunctions.h"
#include "model/site/SiteNavigation.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebTree, Tree, VERSIONABLE_SCHEMA | 10)

WebTree::WebTree() = default;

void WebTree::CopyValues(const WebTree& source)
{
    m_nChildAdded = source.m_nChildAdded;
    m_bIsInNavigation = source.m_bIsInNavigation;
    m_strTitle = source.m_strTitle;
    m_bPublishAfterMerge = source.m_bPublishAfterMerge;
    m_bSeparatorBefore = source.m_bSeparatorBefore;
    m_bSeparatorAfter = source.m_bSeparatorAfter;
    m_strNavDescription = source.m_strNavDescription;
    m_bExpanded = source.m_bExpanded;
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
    for (const Tree* parent = GetParent(); parent; parent = parent->GetParent()) {
        const auto* node = dynamic_cast<const WebTree*>(parent);
        if (node && !node->m_bIsInNavigation)
            return false;
    }
    return true;
}

HyperlinkTree* WebTree::BuildHyperlinkTree(IDornelDoc* document)
{
    HyperlinkTree* first = nullptr;
    HyperlinkTree* focus = nullptr;
    return BuildSiteHyperlinkTree(this, document, false, nullptr, first, focus, true, false);
}

void WebTree::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Tree::Serialize(ar);
    VCFF::Serialize(ar, m_strTitle);
    // Titles of templates appear in the user's language.
    if (ar.IsLoading())
        VCTranslate::Translate(m_strTitle, VCTranslate::LinkText);
    if (schema >= 1)
        VCFF::Serialize(ar, m_bIsInNavigation);
    if (schema >= 2)
        VCFF::Serialize(ar, m_bPublishAfterMerge);
}

bool WebTree::ExchangeProperties(PropertyExchange& ex)
{
    if (!Tree::ExchangeProperties(ex))
        return false;
    Exchange(ex, u"Title", m_strTitle);
    Exchange(ex, u"IsInNavigation", m_bIsInNavigation, true);
    Exchange(ex, u"PublishAfterMerge", m_bPublishAfterMerge, true);
    Exchange(ex, u"SeparatorBefore", m_bSeparatorBefore, false);
    Exchange(ex, u"SeparatorAfter", m_bSeparatorAfter, false);
    Exchange(ex, u"NavDescription", m_strNavDescription);
    Exchange(ex, u"Expanded", m_bExpanded, true);
    if (ex.IsLoading())
        VCTranslate::Translate(m_strTitle, VCTranslate::LinkText);
    return true;
}
