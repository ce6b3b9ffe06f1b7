/*
 * Writes the scrollable switch, but only when the render context reports a high enough
 * compatibility level.
 */
#include "pdf/forms/options/CScrollableProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CScrollableProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CScrollableProperty>& CScrollableProperty::GetAttributeTable()
{
    using Self = CScrollableProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CScrollableProperty), &CIntProperty::GetAttributeTable());
    return table;
}

// Unlike most switches here this one defaults to 1, the same number as GetStartValue.
CScrollableProperty::CScrollableProperty(int value) : CIntProperty(value) {}

CFormProperty* CScrollableProperty::Clone() const
{
    return new CScrollableProperty(*this);
}

void CScrollableProperty::GetKeyword(CString& out) const
{
    out = CString(u"scrollable");
}

// Older viewers do not know the option.
void CScrollableProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect, CString& out)
{
    // The null test must come first, as it guards the call. Level 4 or no context gives an empty
    // text; level 5 with value 0 gives false.
    out = rc && rc->GetCompatibilityLevel() >= 5 ? FormOptionKeywords::TrueFalse(m_nValue) : CString();
}
