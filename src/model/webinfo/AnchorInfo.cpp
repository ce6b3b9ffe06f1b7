#include "model/webinfo/AnchorInfo.h"

#include "model/PropertyFunctions.h"

IMPLEMENT_SERIAL(AnchorInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kIncludeKey = u"IncludeAnchorInNav";
constexpr const char16_t* kTitleKey = u"AnchorTitle";
constexpr const char16_t* kSeparatorBeforeKey = u"SeparatorBefore";
constexpr const char16_t* kSeparatorAfterKey = u"SeparatorAfter";
constexpr const char16_t* kDescriptionKey = u"NavDescription";
} // namespace

AnchorInfo::AnchorInfo(bool includeInNav, const CString& title, bool separatorBefore, bool separatorAfter,
                       const CString& description)
    : m_bIncludeAnchorInNav(includeInNav), m_strAnchorTitle(title), m_bSeparatorBefore(separatorBefore),
      m_bSeparatorAfter(separatorAfter), m_strNavDescription(description)
{
}

AnchorInfo::AnchorInfo(const AnchorInfo& other) : VCObject(other)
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
    if (!m_bIncludeAnchorInNav)
        return true;
    return m_strAnchorTitle == other.m_strAnchorTitle && m_bSeparatorBefore == other.m_bSeparatorBefore &&
           m_bSeparatorAfter == other.m_bSeparatorAfter && m_strNavDescription == other.m_strNavDescription;
}

AnchorInfo& AnchorInfo::operator=(const AnchorInfo& other)
{
    if (this != &other) {
        m_bIncludeAnchorInNav = other.m_bIncludeAnchorInNav;
        m_strAnchorTitle = other.m_strAnchorTitle;
        m_bSeparatorBefore = other.m_bSeparatorBefore;
        m_bSeparatorAfter = other.m_bSeparatorAfter;
        m_strNavDescription = other.m_strNavDescription;
    }
    return *this;
}

IMPLEMENT_PROPERTY_EXCHANGE(AnchorInfo)

bool AnchorInfo::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, kIncludeKey, m_bIncludeAnchorInNav, false);
    Exchange(ex, kTitleKey, m_strAnchorTitle);
    Exchange(ex, kSeparatorBeforeKey, m_bSeparatorBefore, false);
    Exchange(ex, kSeparatorAfterKey, m_bSeparatorAfter, false);
    Exchange(ex, kDescriptionKey, m_strNavDescription);
    return true;
}
