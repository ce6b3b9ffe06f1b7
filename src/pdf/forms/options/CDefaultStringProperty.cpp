#include "pdf/forms/options/CDefaultStringProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CDefaultStringProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CDefaultStringProperty>& CDefaultStringProperty::GetAttributeTable()
{
    using Self = CDefaultStringProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CDefaultStringProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CDefaultStringProperty::CDefaultStringProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CDefaultStringProperty::Clone() const
{
    return new CDefaultStringProperty(*this);
}

void CDefaultStringProperty::GetKeyword(CString& out) const
{
    out = CString(u"defaultvalue");
}
