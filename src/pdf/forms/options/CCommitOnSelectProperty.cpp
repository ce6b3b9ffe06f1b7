#include "pdf/forms/options/CCommitOnSelectProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CCommitOnSelectProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CCommitOnSelectProperty>& CCommitOnSelectProperty::GetAttributeTable()
{
    using Self = CCommitOnSelectProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CCommitOnSelectProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CCommitOnSelectProperty::CCommitOnSelectProperty(int value) : CIntProperty(value) {}

CFormProperty* CCommitOnSelectProperty::Clone() const
{
    return new CCommitOnSelectProperty(*this);
}

void CCommitOnSelectProperty::GetKeyword(CString& out) const
{
    out = CString(u"commitonselect");
}

// Older viewers do not know the option.
void CCommitOnSelectProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect, CString& out)
{
    out = rc && rc->GetCompatibilityLevel() >= 6 ? FormOptionKeywords::TrueFalse(m_nValue) : CString();
}
