#include "pdf/forms/options/CDefaultUIntArrayProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CDefaultUIntArrayProperty, CUIntArrayProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CDefaultUIntArrayProperty>& CDefaultUIntArrayProperty::GetAttributeTable()
{
    using Self = CDefaultUIntArrayProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CDefaultUIntArrayProperty), &CUIntArrayProperty::GetAttributeTable());
    return table;
}

CDefaultUIntArrayProperty::CDefaultUIntArrayProperty(const std::vector<UINT>* values) : CUIntArrayProperty(values) {}

CFormProperty* CDefaultUIntArrayProperty::Clone() const
{
    return new CDefaultUIntArrayProperty(*this);
}

void CDefaultUIntArrayProperty::GetKeyword(CString& out) const
{
    out = CString(u"defaultvalue");
}
