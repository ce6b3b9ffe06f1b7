#include "pdf/forms/options/COrientateProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(COrientateProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<COrientateProperty>& COrientateProperty::GetAttributeTable()
{
    using Self = COrientateProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(COrientateProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

COrientateProperty::COrientateProperty(int value) : CEnumProperty(value) {}

CFormProperty* COrientateProperty::Clone() const
{
    return new COrientateProperty(*this);
}

void COrientateProperty::GetKeyword(CString& out) const
{
    out = CString(u"orientate");
}

void COrientateProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Orientate, m_nValue);
}
