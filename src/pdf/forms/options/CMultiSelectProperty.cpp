#include "pdf/forms/options/CMultiSelectProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CMultiSelectProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CMultiSelectProperty>& CMultiSelectProperty::GetAttributeTable()
{
    using Self = CMultiSelectProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CMultiSelectProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CMultiSelectProperty::CMultiSelectProperty(int value) : CIntProperty(value) {}

CFormProperty* CMultiSelectProperty::Clone() const
{
    return new CMultiSelectProperty(*this);
}

void CMultiSelectProperty::GetKeyword(CString& out) const
{
    out = CString(u"multiselect");
}

void CMultiSelectProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
