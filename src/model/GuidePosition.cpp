#include "model/GuidePosition.h"

#include "model/PropertyFunctions.h"

IMPLEMENT_SERIAL(GuidePosition, VCObject, VERSIONABLE_SCHEMA | 10)

bool GuidePosition::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool GuidePosition::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeProperties(ex);
}

bool GuidePosition::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Layer", m_nLayer, 0);
    Exchange(ex, u"Vertical", m_bVertical, false);
    Exchange(ex, u"Position", m_nPosition, 0);
    return true;
}
