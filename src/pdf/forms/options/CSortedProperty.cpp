/*
 * Writes the sorted switch of a list field; the items themselves are not touched here.
 */
#include "pdf/forms/options/CSortedProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

// The class named second must be the direct base, as the runtime class chain follows it.
IMPLEMENT_SERIAL(CSortedProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CSortedProperty>& CSortedProperty::GetAttributeTable()
{
    using Self = CSortedProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CSortedProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CSortedProperty::CSortedProperty(int value) : CIntProperty(value) {}

// Returns a new object owned by the caller, with the base part copied too.
CFormProperty* CSortedProperty::Clone() const
{
    return new CSortedProperty(*this);
}

void CSortedProperty::GetKeyword(CString& out) const
{
    out = CString(u"sorted");
}

void CSortedProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
