#include "pdf/forms/options/CNameProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CNameProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CNameProperty>& CNameProperty::GetAttributeTable()
{
    using Self = CNameProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CNameProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CNameProperty::CNameProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CNameProperty::Clone() const
{
    return new CNameProperty(*this);
}

void CNameProperty::GetKeyword(CString& out) const
{
    out = CString(u"name");
}

// Never an option of its own: the field passes its full name.
void CNameProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = CString();
}
