#include "pdf/forms/options/CMultiLineProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CMultiLineProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CMultiLineProperty>& CMultiLineProperty::GetAttributeTable()
{
    using Self = CMultiLineProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CMultiLineProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CMultiLineProperty::CMultiLineProperty(int value) : CIntProperty(value) {}

CFormProperty* CMultiLineProperty::Clone() const
{
    return new CMultiLineProperty(*this);
}

void CMultiLineProperty::GetKeyword(CString& out) const
{
    out = CString(u"multiline");
}

void CMultiLineProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
