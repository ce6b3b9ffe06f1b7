/*
 * Supplies the menuname option of a form action: the stored index becomes a viewer command name
 * through FormActionTables, while storage and the parent attribute table come from CEnumProperty.
 */
#include "pdf/forms/actions/CMenuNameProperty.h"

#include "pdf/forms/actions/FormActionTables.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CMenuNameProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CMenuNameProperty>& CMenuNameProperty::GetAttributeTable()
{
    static const AttributeTable<CMenuNameProperty> table(RUNTIME_CLASS(CMenuNameProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CMenuNameProperty::CMenuNameProperty(int value) : CEnumProperty(value) {}

CFormProperty* CMenuNameProperty::Clone() const
{
    return new CMenuNameProperty(*this);
}

void CMenuNameProperty::GetKeyword(CString& out) const
{
    out = CString(u"menuname");
}

void CMenuNameProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // An index outside the table, the default -1 included, gives an empty text; 0 gives FirstPage.
    out = FormActionTables::MenuName(m_nValue);
}
