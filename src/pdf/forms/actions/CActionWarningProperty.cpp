/*
 * Supplies the "actionwarning" option, an integer used as a flag and written out as a word.
 */
#include "pdf/forms/actions/CActionWarningProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CActionWarningProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CActionWarningProperty>& CActionWarningProperty::GetAttributeTable()
{
    // Built once, on the first call, with the base class's table function handed in and no rows
    // added here.
    static const AttributeTable<CActionWarningProperty> table(RUNTIME_CLASS(CActionWarningProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CActionWarningProperty::CActionWarningProperty(int value) : CIntProperty(value) {}

CFormProperty* CActionWarningProperty::Clone() const
{
    return new CActionWarningProperty(*this);
}

void CActionWarningProperty::GetKeyword(CString& out) const
{
    out = CString(u"actionwarning");
}

void CActionWarningProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Any nonzero value counts as set: 1 and 5 both give "true".
    out = CString(m_nValue ? u"true" : u"false");
}
