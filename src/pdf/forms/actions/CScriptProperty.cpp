/*
 * Carries script source as a string and writes it, escaped and in braces, under the keyword
 * script.
 */
#include "pdf/forms/actions/CScriptProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/PdfOptionText.h"

IMPLEMENT_SERIAL(CScriptProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CScriptProperty>& CScriptProperty::GetAttributeTable()
{
    static const AttributeTable<CScriptProperty> table(RUNTIME_CLASS(CScriptProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CScriptProperty::CScriptProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CScriptProperty::Clone() const
{
    // The copy constructor keeps the runtime class and the text; a class derived from this one
    // needs its own Clone, or its copies come back as CScriptProperty.
    return new CScriptProperty(*this);
}

void CScriptProperty::GetKeyword(CString& out) const
{
    out = CString(u"script");
}

void CScriptProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Escaped inside its braces, so a brace in the text cannot end it.
    out = PdfOptionText::Braced(m_strValue);
}
