#include "model/GuidePosition.h"

#include "model/PropertyFunctions.h"

IMPLEMENT_SERIAL(GuidePosition, VCObject, VERSIONABLE_SCHEMA | 10)

IMPLEMENT_PROPERTY_EXCHANGE(GuidePosition)

bool GuidePosition::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Layer", m_nLayer, 0);
    Exchange(ex, u"Vertical", m_bVertical, false);
    Exchange(ex, u"Position", m_nPosition, 0);
    return true;
}
