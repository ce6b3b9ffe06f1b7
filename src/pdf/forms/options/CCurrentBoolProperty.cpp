#include "pdf/forms/options/CCurrentBoolProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CCurrentBoolProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CCurrentBoolProperty>& CCurrentBoolProperty::GetAttributeTable()
{
    using Self = CCurrentBoolProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CCurrentBoolProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CCurrentBoolProperty::CCurrentBoolProperty(int value) : CIntProperty(value) {}

CFormProperty* CCurrentBoolProperty::Clone() const
{
    return new CCurrentBoolProperty(*this);
}

void CCurrentBoolProperty::GetKeyword(CString& out) const
{
    out = CString(u"currentvalue");
}

void CCurrentBoolProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = CString(m_nValue ? u"On" : u"Off");
}
