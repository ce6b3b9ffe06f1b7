#include "pdf/forms/actions/CIsMapProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CIsMapProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CIsMapProperty>& CIsMapProperty::GetAttributeTable()
{
    static const AttributeTable<CIsMapProperty> table(RUNTIME_CLASS(CIsMapProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CIsMapProperty::CIsMapProperty(int value) : CIntProperty(value) {}

CFormProperty* CIsMapProperty::Clone() const
{
    return new CIsMapProperty(*this);
}

void CIsMapProperty::GetKeyword(CString& out) const
{
    out = CString(u"ismap");
}

void CIsMapProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = CString(m_nValue ? u"true" : u"false");
}
