/*
 * Stores a yes or no choice as an integer and writes it as a word under the keyword newwindow.
 */
#include "pdf/forms/actions/CNewWindowProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CNewWindowProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CNewWindowProperty>& CNewWindowProperty::GetAttributeTable()
{
    static const AttributeTable<CNewWindowProperty> table(RUNTIME_CLASS(CNewWindowProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CNewWindowProperty::CNewWindowProperty(int value) : CIntProperty(value) {}

CFormProperty* CNewWindowProperty::Clone() const
{
    return new CNewWindowProperty(*this);
}

void CNewWindowProperty::GetKeyword(CString& out) const
{
    out = CString(u"newwindow");
}

void CNewWindowProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Any non-zero number counts as true: 1 and 2 both write true, and 0 alone writes false.
    out = CString(m_nValue ? u"true" : u"false");
}
