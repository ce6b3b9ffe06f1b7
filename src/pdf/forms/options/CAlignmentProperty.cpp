#include "pdf/forms/options/CAlignmentProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CAlignmentProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CAlignmentProperty>& CAlignmentProperty::GetAttributeTable()
{
    using Self = CAlignmentProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CAlignmentProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CAlignmentProperty::CAlignmentProperty(int value) : CEnumProperty(value) {}

CFormProperty* CAlignmentProperty::Clone() const
{
    return new CAlignmentProperty(*this);
}

void CAlignmentProperty::GetKeyword(CString& out) const
{
    out = CString(u"alignment");
}

void CAlignmentProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Alignment, m_nValue);
}
