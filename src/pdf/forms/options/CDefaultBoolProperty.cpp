#include "pdf/forms/options/CDefaultBoolProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CDefaultBoolProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CDefaultBoolProperty>& CDefaultBoolProperty::GetAttributeTable()
{
    using Self = CDefaultBoolProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CDefaultBoolProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CDefaultBoolProperty::CDefaultBoolProperty(int value) : CIntProperty(value) {}

CFormProperty* CDefaultBoolProperty::Clone() const
{
    return new CDefaultBoolProperty(*this);
}

void CDefaultBoolProperty::GetKeyword(CString& out) const
{
    out = CString(u"defaultvalue");
}

void CDefaultBoolProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = CString(m_nValue ? u"On" : u"Off");
}
