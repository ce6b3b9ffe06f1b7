/*
 * Names the read-only switch for the form output and turns the number kept in CIntProperty into
 * its word.
 */
#include "pdf/forms/options/CReadOnlyProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CReadOnlyProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CReadOnlyProperty>& CReadOnlyProperty::GetAttributeTable()
{
    using Self = CReadOnlyProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CReadOnlyProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CReadOnlyProperty::CReadOnlyProperty(int value) : CIntProperty(value) {}

// The caller owns the copy. Copying as this exact type keeps the keyword, which a plain
// CIntProperty would lose.
CFormProperty* CReadOnlyProperty::Clone() const
{
    return new CReadOnlyProperty(*this);
}

void CReadOnlyProperty::GetKeyword(CString& out) const
{
    out = CString(u"readonly");
}

void CReadOnlyProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Any non-zero number counts as on, so 2 gives true just as 1 does.
    out = FormOptionKeywords::TrueFalse(m_nValue);
}
