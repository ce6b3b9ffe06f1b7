#include "pdf/forms/options/CDisplayProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CDisplayProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CDisplayProperty>& CDisplayProperty::GetAttributeTable()
{
    using Self = CDisplayProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CDisplayProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CDisplayProperty::CDisplayProperty(int value) : CEnumProperty(value) {}

CFormProperty* CDisplayProperty::Clone() const
{
    return new CDisplayProperty(*this);
}

void CDisplayProperty::GetKeyword(CString& out) const
{
    out = CString(u"display");
}

void CDisplayProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Display, m_nValue);
}
