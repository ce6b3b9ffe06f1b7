/*
 * Compares, stores and loads one sort key through a single attribute table, so equality and the
 * stored form always cover the same fields.
 */
#include "merge/CADOSort.h"

#include "model/AttributeRows.h"

IMPLEMENT_SERIAL(CADOSort, VCObject, 10 | VERSIONABLE_SCHEMA)

CADOSort::CADOSort() = default;

CADOSort::CADOSort(int field, bool ascending) : m_nField(field), m_nAscending(ascending ? 1 : 0) {}

CADOSort::~CADOSort() = default;

bool CADOSort::operator==(const CADOSort& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

const AttributeTable<CADOSort>& CADOSort::GetAttributeTable()
{
    using namespace Attr;
    using Self = CADOSort;
    // Built on the first call and then shared; the defaults 0 and 1 match the member initialisers,
    // so both must change together.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CADOSort), nullptr,
        Field(&Self::m_nField, u"Field", AlwaysInt{}, 0, Property | Copied),
        Field(&Self::m_nAscending, u"Descending", AlwaysInt{}, 1, Property | Copied));
    return table;
}

bool CADOSort::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
