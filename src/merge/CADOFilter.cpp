/*
 * Describes the filter's five fields in one attribute table and lets that table drive both
 * comparison and property exchange, so a field entered there joins both and one left out takes
 * part in neither.
 */
#include "merge/CADOFilter.h"

#include "model/AttributeRows.h"

IMPLEMENT_SERIAL(CADOFilter, VCObject, 10 | VERSIONABLE_SCHEMA)

CADOFilter::CADOFilter() = default;

CADOFilter::CADOFilter(int conjunction, int field, int op, const CString& value, bool ignoreCase)
    : m_nConjunction(conjunction), m_nField(field), m_nOperator(op), m_strValue(value), m_nIgnoreCase(ignoreCase ? 1 : 0)
{
}

CADOFilter::~CADOFilter() = default;

bool CADOFilter::operator==(const CADOFilter& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<CADOFilter>& CADOFilter::GetAttributeTable()
{
    using namespace Attr;
    using Self = CADOFilter;
    // Built on the first call and shared afterwards; each default repeats the member's initial
    // value in the class, and the names are the keys the exchange uses.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CADOFilter), nullptr,
        Field(&Self::m_nConjunction, u"And", AlwaysInt{}, int(ConjunctionNone), Property | Copied),
        Field(&Self::m_nField, u"Field", AlwaysInt{}, 0, Property | Copied),
        Field(&Self::m_nOperator, u"Operator", AlwaysInt{}, int(EqualTo), Property | Copied),
        Field(&Self::m_strValue, u"Value", AlwaysString{}, CString(), Property | Copied),
        Field(&Self::m_nIgnoreCase, u"IgnoreCase", AlwaysInt{}, 0, Property | Copied));
    return table;
}

bool CADOFilter::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
