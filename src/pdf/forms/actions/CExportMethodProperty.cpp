#include "pdf/forms/actions/CExportMethodProperty.h"

#include "pdf/forms/actions/FormActionTables.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CExportMethodProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CExportMethodProperty>& CExportMethodProperty::GetAttributeTable()
{
    static const AttributeTable<CExportMethodProperty> table(RUNTIME_CLASS(CExportMethodProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CExportMethodProperty::CExportMethodProperty(int value) : CEnumProperty(value) {}

CFormProperty* CExportMethodProperty::Clone() const
{
    return new CExportMethodProperty(*this);
}

void CExportMethodProperty::GetKeyword(CString& out) const
{
    out = CString(u"exportmethod");
}

void CExportMethodProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormActionTables::ExportMethodName(m_nValue);
}
