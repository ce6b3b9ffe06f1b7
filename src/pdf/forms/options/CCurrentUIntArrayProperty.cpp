#include "pdf/forms/options/CCurrentUIntArrayProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CCurrentUIntArrayProperty, CUIntArrayProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CCurrentUIntArrayProperty>& CCurrentUIntArrayProperty::GetAttributeTable()
{
    using Self = CCurrentUIntArrayProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CCurrentUIntArrayProperty), &CUIntArrayProperty::GetAttributeTable());
    return table;
}

CCurrentUIntArrayProperty::CCurrentUIntArrayProperty(const std::vector<UINT>* values) : CUIntArrayProperty(values) {}

CFormProperty* CCurrentUIntArrayProperty::Clone() const
{
    return new CCurrentUIntArrayProperty(*this);
}

void CCurrentUIntArrayProperty::GetKeyword(CString& out) const
{
    out = CString(u"currentvalue");
}
