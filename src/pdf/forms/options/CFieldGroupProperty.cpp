#include "pdf/forms/options/CFieldGroupProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFieldGroupProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFieldGroupProperty>& CFieldGroupProperty::GetAttributeTable()
{
    using Self = CFieldGroupProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFieldGroupProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CFieldGroupProperty::CFieldGroupProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CFieldGroupProperty::Clone() const
{
    return new CFieldGroupProperty(*this);
}

void CFieldGroupProperty::GetKeyword(CString& out) const
{
    out = CString(u"fieldgroup");
}

// Never an option of its own: the field passes its full name.
void CFieldGroupProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = CString();
}
