/*
 * Writes the password switch of a form field as a keyword and a true or false word, from the
 * number held by CIntProperty.
 */
#include "pdf/forms/options/CPasswordProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

// Reading an archive creates the object through the constructor's defaulted argument.
IMPLEMENT_SERIAL(CPasswordProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CPasswordProperty>& CPasswordProperty::GetAttributeTable()
{
    using Self = CPasswordProperty;
    // Built once, on the first call, and given the table of CIntProperty so that the inherited
    // attributes stay linked.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CPasswordProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CPasswordProperty::CPasswordProperty(int value) : CIntProperty(value) {}

CFormProperty* CPasswordProperty::Clone() const
{
    return new CPasswordProperty(*this);
}

void CPasswordProperty::GetKeyword(CString& out) const
{
    out = CString(u"password");
}

void CPasswordProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
