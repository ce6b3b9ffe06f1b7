#include "pdf/forms/options/CButtonLayoutProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CButtonLayoutProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CButtonLayoutProperty>& CButtonLayoutProperty::GetAttributeTable()
{
    using Self = CButtonLayoutProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CButtonLayoutProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CButtonLayoutProperty::CButtonLayoutProperty(int value) : CEnumProperty(value) {}

CFormProperty* CButtonLayoutProperty::Clone() const
{
    return new CButtonLayoutProperty(*this);
}

void CButtonLayoutProperty::GetKeyword(CString& out) const
{
    out = CString(u"buttonlayout");
}

void CButtonLayoutProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Buttonlayout, m_nValue);
}
