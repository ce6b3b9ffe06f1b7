#include "pdf/forms/options/CCurrentStringProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CCurrentStringProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CCurrentStringProperty>& CCurrentStringProperty::GetAttributeTable()
{
    using Self = CCurrentStringProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CCurrentStringProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CCurrentStringProperty::CCurrentStringProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CCurrentStringProperty::Clone() const
{
    return new CCurrentStringProperty(*this);
}

void CCurrentStringProperty::GetKeyword(CString& out) const
{
    out = CString(u"currentvalue");
}
