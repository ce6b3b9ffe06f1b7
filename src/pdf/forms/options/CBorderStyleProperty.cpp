#include "pdf/forms/options/CBorderStyleProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CBorderStyleProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CBorderStyleProperty>& CBorderStyleProperty::GetAttributeTable()
{
    using Self = CBorderStyleProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CBorderStyleProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CBorderStyleProperty::CBorderStyleProperty(int value) : CEnumProperty(value) {}

CFormProperty* CBorderStyleProperty::Clone() const
{
    return new CBorderStyleProperty(*this);
}

void CBorderStyleProperty::GetKeyword(CString& out) const
{
    out = CString(u"borderstyle");
}

void CBorderStyleProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Borderstyle, m_nValue);
}
