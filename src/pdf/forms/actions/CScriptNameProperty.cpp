/*
 * Holds a script's name as a string and writes it in braces under the keyword scriptname.
 */
#include "pdf/forms/actions/CScriptNameProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/PdfOptionText.h"

IMPLEMENT_SERIAL(CScriptNameProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CScriptNameProperty>& CScriptNameProperty::GetAttributeTable()
{
    static const AttributeTable<CScriptNameProperty> table(RUNTIME_CLASS(CScriptNameProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CScriptNameProperty::CScriptNameProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CScriptNameProperty::Clone() const
{
    return new CScriptNameProperty(*this);
}

void CScriptNameProperty::GetKeyword(CString& out) const
{
    out = CString(u"scriptname");
}

void CScriptNameProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // An empty name gives an empty text and never reaches Braced, unlike in CScriptProperty, which
    // passes its text through even when it is empty.
    out = m_strValue.IsEmpty() ? CString() : PdfOptionText::Braced(m_strValue);
}
