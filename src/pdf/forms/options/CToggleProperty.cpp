/*
 * Writes the toggle switch as a keyword with true or false, whatever the viewer's level.
 */
#include "pdf/forms/options/CToggleProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CToggleProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CToggleProperty>& CToggleProperty::GetAttributeTable()
{
    using Self = CToggleProperty;
    // Function-local, so it is built at first use and after the base table it refers to.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CToggleProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CToggleProperty::CToggleProperty(int value) : CIntProperty(value) {}

CFormProperty* CToggleProperty::Clone() const
{
    return new CToggleProperty(*this);
}

void CToggleProperty::GetKeyword(CString& out) const
{
    out = CString(u"toggle");
}

void CToggleProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Context and rectangle are left unnamed because the word depends on the value alone.
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
