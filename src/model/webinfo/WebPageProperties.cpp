#include "model/webinfo/WebPageProperties.h"

#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebPageProperties, VCObject, VERSIONABLE_SCHEMA | 10)

void WebPageProperties::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    VCFF::Serialize(ar, m_strPageName);
    VCFF::Serialize(ar, m_strFileName);
}

bool WebPageProperties::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"PageName", m_strPageName);
    Exchange(ex, u"FileName", m_strFileName);
    return true;
}

bool WebPageProperties::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool WebPageProperties::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeProperties(ex);
}
