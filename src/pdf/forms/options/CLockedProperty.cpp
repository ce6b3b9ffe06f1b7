#include "pdf/forms/options/CLockedProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CLockedProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CLockedProperty>& CLockedProperty::GetAttributeTable()
{
    using Self = CLockedProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CLockedProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CLockedProperty::CLockedProperty(int value) : CIntProperty(value) {}

CFormProperty* CLockedProperty::Clone() const
{
    return new CLockedProperty(*this);
}

void CLockedProperty::GetKeyword(CString& out) const
{
    out = CString(u"locked");
}

// Older viewers do not know the option.
void CLockedProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect, CString& out)
{
    out = rc && rc->GetCompatibilityLevel() >= 5 ? FormOptionKeywords::TrueFalse(m_nValue) : CString();
}
