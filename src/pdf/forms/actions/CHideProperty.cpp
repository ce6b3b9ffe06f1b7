#include "pdf/forms/actions/CHideProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CHideProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CHideProperty>& CHideProperty::GetAttributeTable()
{
    static const AttributeTable<CHideProperty> table(RUNTIME_CLASS(CHideProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CHideProperty::CHideProperty(int value) : CIntProperty(value) {}

CFormProperty* CHideProperty::Clone() const
{
    return new CHideProperty(*this);
}

void CHideProperty::GetKeyword(CString& out) const
{
    out = CString(u"hide");
}

void CHideProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = CString(m_nValue ? u"true" : u"false");
}
