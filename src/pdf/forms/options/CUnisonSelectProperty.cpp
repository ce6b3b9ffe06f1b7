/*
 * Writes the unisonselect switch for contexts of level 6 on and an empty text for the rest.
 */
#include "pdf/forms/options/CUnisonSelectProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CUnisonSelectProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CUnisonSelectProperty>& CUnisonSelectProperty::GetAttributeTable()
{
    using Self = CUnisonSelectProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CUnisonSelectProperty), &CIntProperty::GetAttributeTable());
    return table;
}

// The value is kept whatever the level is; the level matters only when the word is asked for.
CUnisonSelectProperty::CUnisonSelectProperty(int value) : CIntProperty(value) {}

CFormProperty* CUnisonSelectProperty::Clone() const
{
    return new CUnisonSelectProperty(*this);
}

void CUnisonSelectProperty::GetKeyword(CString& out) const
{
    out = CString(u"unisonselect");
}

// Older viewers do not know the option.
void CUnisonSelectProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect, CString& out)
{
    // With value 1, level 5 or a null context gives an empty text and level 6 gives true.
    out = rc && rc->GetCompatibilityLevel() >= 6 ? FormOptionKeywords::TrueFalse(m_nValue) : CString();
}
