/*
 * Supplies an enumerated property that has a keyword but yields no option text.
 */
#include "pdf/forms/actions/CEventProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CEventProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CEventProperty>& CEventProperty::GetAttributeTable()
{
    static const AttributeTable<CEventProperty> table(RUNTIME_CLASS(CEventProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CEventProperty::CEventProperty(int value) : CEnumProperty(value) {}

CFormProperty* CEventProperty::Clone() const
{
    return new CEventProperty(*this);
}

void CEventProperty::GetKeyword(CString& out) const
{
    out = CString(u"event");
}

void CEventProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // The empty text makes FormPropertyMap::BuildOptions pass this property over, so no "event="
    // pair is written for it.
    out = CString();
}
