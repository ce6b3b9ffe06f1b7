#include "pdf/forms/options/CEditableProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CEditableProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CEditableProperty>& CEditableProperty::GetAttributeTable()
{
    using Self = CEditableProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CEditableProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CEditableProperty::CEditableProperty(int value) : CIntProperty(value) {}

CFormProperty* CEditableProperty::Clone() const
{
    return new CEditableProperty(*this);
}

void CEditableProperty::GetKeyword(CString& out) const
{
    out = CString(u"editable");
}

void CEditableProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
