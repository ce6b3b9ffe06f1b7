/*
 * Supplies the required switch of a field: its keyword, its true or false word and a copy of
 * itself.
 */
#include "pdf/forms/options/CRequiredProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CRequiredProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CRequiredProperty>& CRequiredProperty::GetAttributeTable()
{
    using Self = CRequiredProperty;
    // The local static lives until the program ends, so the returned reference stays valid for
    // callers that keep it.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CRequiredProperty), &CIntProperty::GetAttributeTable());
    return table;
}

// The default of 0 in the header matches GetStartValue; change both together.
CRequiredProperty::CRequiredProperty(int value) : CIntProperty(value) {}

CFormProperty* CRequiredProperty::Clone() const
{
    return new CRequiredProperty(*this);
}

void CRequiredProperty::GetKeyword(CString& out) const
{
    out = CString(u"required");
}

void CRequiredProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
