/*
 * Gives a string array the keyword namelist and a runtime class of its own; turning the list into
 * option text is left to CStringArrayProperty.
 */
#include "pdf/forms/actions/CNameListProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CNameListProperty, CStringArrayProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CNameListProperty>& CNameListProperty::GetAttributeTable()
{
    // Built once, on the first call, and chained to the base table.
    static const AttributeTable<CNameListProperty> table(RUNTIME_CLASS(CNameListProperty), &CStringArrayProperty::GetAttributeTable());
    return table;
}

CNameListProperty::CNameListProperty(const std::vector<CString>* values) : CStringArrayProperty(values) {}

CFormProperty* CNameListProperty::Clone() const
{
    return new CNameListProperty(*this);
}

void CNameListProperty::GetKeyword(CString& out) const
{
    out = CString(u"namelist");
}
