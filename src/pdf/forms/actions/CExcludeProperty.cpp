#include "pdf/forms/actions/CExcludeProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CExcludeProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CExcludeProperty>& CExcludeProperty::GetAttributeTable()
{
    static const AttributeTable<CExcludeProperty> table(RUNTIME_CLASS(CExcludeProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CExcludeProperty::CExcludeProperty(int value) : CIntProperty(value) {}

CFormProperty* CExcludeProperty::Clone() const
{
    return new CExcludeProperty(*this);
}

void CExcludeProperty::GetKeyword(CString& out) const
{
    out = CString(u"exclude");
}

void CExcludeProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = CString(m_nValue ? u"true" : u"false");
}
