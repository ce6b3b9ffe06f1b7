#include "pdf/forms/options/CLineWidthProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CLineWidthProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CLineWidthProperty>& CLineWidthProperty::GetAttributeTable()
{
    using Self = CLineWidthProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CLineWidthProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CLineWidthProperty::CLineWidthProperty(int value) : CEnumProperty(value) {}

CFormProperty* CLineWidthProperty::Clone() const
{
    return new CLineWidthProperty(*this);
}

void CLineWidthProperty::GetKeyword(CString& out) const
{
    out = CString(u"linewidth");
}

void CLineWidthProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Linewidth, m_nValue);
}
