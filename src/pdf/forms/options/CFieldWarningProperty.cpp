#include "pdf/forms/options/CFieldWarningProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFieldWarningProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFieldWarningProperty>& CFieldWarningProperty::GetAttributeTable()
{
    using Self = CFieldWarningProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFieldWarningProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CFieldWarningProperty::CFieldWarningProperty(int value) : CIntProperty(value) {}

CFormProperty* CFieldWarningProperty::Clone() const
{
    return new CFieldWarningProperty(*this);
}

void CFieldWarningProperty::GetKeyword(CString& out) const
{
    out = CString(u"fieldwarning");
}

void CFieldWarningProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
