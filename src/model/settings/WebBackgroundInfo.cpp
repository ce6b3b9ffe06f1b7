/*
 * Carries a page background's colour choice through copying, comparing and the named-property form
 * by means of one attribute table, while the picture settings go through the base class. Copying,
 * equality and exchange each deal with the base's part first and then run over the table, so a new
 * setting needs a row there to take part.
 */
#include "model/settings/WebBackgroundInfo.h"

#include "model/AttributeRows.h"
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
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// The defaults in the rows repeat the member initialisers in the header (UseColour true, both
// colours kWhite), so a change to one belongs in the other too.
const AttributeTable<WebBackgroundInfo>& WebBackgroundInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebBackgroundInfo;
    // The colour choice lives in the property form alone; the archive is the
    // picture settings'.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebBackgroundInfo), nullptr,
        Field(&Self::m_bInUse, u"InUse", Bool{}, false, Property | Copied),
        Field(&Self::m_bUsePageColour, u"UsePageColour", Bool{}, false, Property | Copied),
        Field(&Self::m_bUseColour, u"UseColour", Bool{}, true, Property | Copied),
        Field(&Self::m_Colour, u"Colour", Dword{}, kWhite, Property | Copied),
        Field(&Self::m_OnPageColour, u"OnPageColour", Dword{}, kWhite, Property | Copied));
    return table;
}

bool WebBackgroundInfo::IsEqual(const WebBackgroundInfo& other) const
{
    return EqualImageSettings(other) && Attributes::Equal(GetAttributeTable(), *this, other);
}

// Follows the virtual IsEqual, so a class that overrides IsEqual changes this answer as well.
bool WebBackgroundInfo::DiffersFrom(const WebBackgroundInfo& other) const
{
    return !IsEqual(other);
}

// The caller owns the new record.
WebBackgroundInfo* WebBackgroundInfo::Clone() const
{
    return new WebBackgroundInfo(*this);
}

bool WebBackgroundInfo::ExchangeProperties(PropertyExchange& ex)
{
    WebBackgroundImageInfo::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
