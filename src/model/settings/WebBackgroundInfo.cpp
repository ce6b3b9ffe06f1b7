#include "model/settings/WebBackgroundInfo.h"

#include "model/PropertyFunctions.h"

IMPLEMENT_SERIAL(WebBackgroundInfo, WebBackgroundImageInfo, 0)

WebBackgroundInfo::WebBackgroundInfo(const WebBackgroundInfo& other) : WebBackgroundImageInfo(other)
{
    CopyFrom(other);
}

WebBackgroundInfo& WebBackgroundInfo::operator=(const WebBackgroundInfo& other)
{
    CopyFrom(other);
    return *this;
}

void WebBackgroundInfo::CopyFrom(const WebBackgroundInfo& other)
{
    CopyImageSettings(other);
    m_bInUse = other.m_bInUse;
    m_bUsePageColour = other.m_bUsePageColour;
    m_bUseColour = other.m_bUseColour;
    m_Colour = other.m_Colour;
    m_OnPageColour = other.m_OnPageColour;
}

bool WebBackgroundInfo::IsEqual(const WebBackgroundInfo& other) const
{
    return EqualImageSettings(other) && m_bInUse == other.m_bInUse &&
           m_bUsePageColour == other.m_bUsePageColour && m_bUseColour == other.m_bUseColour &&
           m_Colour == other.m_Colour && m_OnPageColour == other.m_OnPageColour;
}

bool WebBackgroundInfo::DiffersFrom(const WebBackgroundInfo& other) const
{
    return !IsEqual(other);
}

WebBackgroundInfo* WebBackgroundInfo::Clone() const
{
    return new WebBackgroundInfo(*this);
}

bool WebBackgroundInfo::ExchangeProperties(PropertyExchange& ex)
{
    WebBackgroundImageInfo::ExchangeProperties(ex);
    Exchange(ex, u"InUse", m_bInUse, false);
    Exchange(ex, u"UsePageColour", m_bUsePageColour, false);
    Exchange(ex, u"UseColour", m_bUseColour, true);
    Exchange(ex, u"Colour", m_Colour, kWhite);
    Exchange(ex, u"OnPageColour", m_OnPageColour, kWhite);
    return true;
}
