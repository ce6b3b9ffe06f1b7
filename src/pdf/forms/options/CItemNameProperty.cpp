#include "pdf/forms/options/CItemNameProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CItemNameProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CItemNameProperty>& CItemNameProperty::GetAttributeTable()
{
    using Self = CItemNameProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CItemNameProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CItemNameProperty::CItemNameProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CItemNameProperty::Clone() const
{
    return new CItemNameProperty(*this);
}

void CItemNameProperty::GetKeyword(CString& out) const
{
    out = CString(u"itemname");
}
