#include "pdf/forms/options/CExportableProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CExportableProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CExportableProperty>& CExportableProperty::GetAttributeTable()
{
    using Self = CExportableProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CExportableProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CExportableProperty::CExportableProperty(int value) : CIntProperty(value) {}

CFormProperty* CExportableProperty::Clone() const
{
    return new CExportableProperty(*this);
}

void CExportableProperty::GetKeyword(CString& out) const
{
    out = CString(u"exportable");
}

void CExportableProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
