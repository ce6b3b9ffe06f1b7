#include "pdf/forms/options/CFileSelectProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CFileSelectProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFileSelectProperty>& CFileSelectProperty::GetAttributeTable()
{
    using Self = CFileSelectProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFileSelectProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CFileSelectProperty::CFileSelectProperty(int value) : CIntProperty(value) {}

CFormProperty* CFileSelectProperty::Clone() const
{
    return new CFileSelectProperty(*this);
}

void CFileSelectProperty::GetKeyword(CString& out) const
{
    out = CString(u"fileselect");
}

// Older viewers do not know the option.
void CFileSelectProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect, CString& out)
{
    out = rc && rc->GetCompatibilityLevel() >= 5 ? FormOptionKeywords::TrueFalse(m_nValue) : CString();
}
