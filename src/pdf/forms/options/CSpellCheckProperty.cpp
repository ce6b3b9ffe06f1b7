/*
 * Writes the spellcheck switch as a word, or as an empty text when the context is absent or of too
 * low a level.
 */
#include "pdf/forms/options/CSpellCheckProperty.h"

#include "pdf/forms/options/FormOptionKeywords.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CSpellCheckProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CSpellCheckProperty>& CSpellCheckProperty::GetAttributeTable()
{
    using Self = CSpellCheckProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CSpellCheckProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CSpellCheckProperty::CSpellCheckProperty(int value) : CIntProperty(value) {}

// The caller must delete the result; it shares no ownership with this object.
CFormProperty* CSpellCheckProperty::Clone() const
{
    return new CSpellCheckProperty(*this);
}

void CSpellCheckProperty::GetKeyword(CString& out) const
{
    out = CString(u"spellcheck");
}

// Older viewers do not know the option.
void CSpellCheckProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect, CString& out)
{
    // An empty text differs from false: level 5 with value 0 gives false, while level 4 gives an
    // empty text whatever the value is.
    out = rc && rc->GetCompatibilityLevel() >= 5 ? FormOptionKeywords::TrueFalse(m_nValue) : CString();
}
