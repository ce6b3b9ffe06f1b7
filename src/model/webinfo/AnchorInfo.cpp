/*
 * Holds an anchor's navigation settings as plain fields, described once in an attribute table.
 * Copying and property exchange both run through that table, so a new field needs a row there to
 * take part in either. Comparison is written by hand and must be extended separately.
 */
#include "model/webinfo/AnchorInfo.h"

#include "model/AttributeRows.h"

IMPLEMENT_SERIAL(AnchorInfo, VCObject, VERSIONABLE_SCHEMA | 10)

AnchorInfo::AnchorInfo(bool includeInNav, const CString& title, bool separatorBefore, bool separatorAfter,
                       const CString& description)
    : m_bIncludeAnchorInNav(includeInNav), m_strAnchorTitle(title), m_bSeparatorBefore(separatorBefore),
      m_bSeparatorAfter(separatorAfter), m_strNavDescription(description)
{
}

// The fields start at their header defaults, and the assignment then copies them by way of the
// table.
AnchorInfo::AnchorInfo(const AnchorInfo& other) : VCObject(other), PropertyExchangeHandler(other)
{
    *this = other;
}

void AnchorInfo::Serialize(CArchive& ar)
{
}

bool AnchorInfo::IsEqual(const AnchorInfo& other) const
{
    if (m_bIncludeAnchorInNav != other.m_bIncludeAnchorInNav)
        return false;
    // The flags are known to be equal here, so testing one covers both. Two unlisted anchors
    // titled "A" and "B" therefore compare as equal.
    if (!m_bIncludeAnchorInNav)
        return true;
    return m_strAnchorTitle == other.m_strAnchorTitle && m_bSeparatorBefore == other.m_bSeparatorBefore &&
           m_bSeparatorAfter == other.m_bSeparatorAfter && m_strNavDescription == other.m_strNavDescription;
}

AnchorInfo& AnchorInfo::operator=(const AnchorInfo& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

const AttributeTable<AnchorInfo>& AnchorInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = AnchorInfo;
    // Built on the first call and shared by all instances afterwards.
    static const AttributeTable<Self> table(RUNTIME_CLASS(AnchorInfo), nullptr,
        Field(&Self::m_bIncludeAnchorInNav, u"IncludeAnchorInNav", Bool{}, false, Property | Copied),
        Field(&Self::m_strAnchorTitle, u"AnchorTitle", String{}, CString(), Property | Copied),
        Field(&Self::m_bSeparatorBefore, u"SeparatorBefore", Bool{}, false, Property | Copied),
        Field(&Self::m_bSeparatorAfter, u"SeparatorAfter", Bool{}, false, Property | Copied),
        Field(&Self::m_strNavDescription, u"NavDescription", String{}, CString(), Property | Copied));
    return table;
}

bool AnchorInfo::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
