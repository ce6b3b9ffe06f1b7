/*
 * Copies and stores one guide entry through a single attribute table, so copying and the property
 * form share one list of fields. A new field needs a row there, and a place in the header's
 * equality, which compares the members by hand.
 */
#include "model/GuidePosition.h"

#include "model/AttributeRows.h"

IMPLEMENT_SERIAL(GuidePosition, VCObject, VERSIONABLE_SCHEMA | 10)

GuidePosition::GuidePosition(const GuidePosition& other) : VCObject(), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

GuidePosition& GuidePosition::operator=(const GuidePosition& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

const AttributeTable<GuidePosition>& GuidePosition::GetAttributeTable()
{
    using namespace Attr;
    using Self = GuidePosition;
    // Built once, on the first call, and shared by all entries.
    static const AttributeTable<Self> table(RUNTIME_CLASS(GuidePosition), nullptr,
        Field(&Self::m_nLayer, u"Layer", Int{}, 0, Property | Copied),
        Field(&Self::m_bVertical, u"Vertical", Bool{}, false, Property | Copied),
        Field(&Self::m_nPosition, u"Position", Int{}, 0, Property | Copied));
    return table;
}

bool GuidePosition::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
