#include "pdf/forms/options/CButtonStyleProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CButtonStyleProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CButtonStyleProperty>& CButtonStyleProperty::GetAttributeTable()
{
    using Self = CButtonStyleProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CButtonStyleProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CButtonStyleProperty::CButtonStyleProperty(int value) : CEnumProperty(value) {}

CFormProperty* CButtonStyleProperty::Clone() const
{
    return new CButtonStyleProperty(*this);
}

void CButtonStyleProperty::GetKeyword(CString& out) const
{
    out = CString(u"buttonstyle");
}

void CButtonStyleProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Buttonstyle, m_nValue);
}
