#include "pdf/forms/options/CHighlightProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CHighlightProperty, CEnumProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CHighlightProperty>& CHighlightProperty::GetAttributeTable()
{
    using Self = CHighlightProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CHighlightProperty), &CEnumProperty::GetAttributeTable());
    return table;
}

CHighlightProperty::CHighlightProperty(int value) : CEnumProperty(value) {}

CFormProperty* CHighlightProperty::Clone() const
{
    return new CHighlightProperty(*this);
}

void CHighlightProperty::GetKeyword(CString& out) const
{
    out = CString(u"highlight");
}

void CHighlightProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::Keyword(FormOptionKeywords::Highlight, m_nValue);
}
