/*
 * Carries an address as a string and writes it, escaped and in braces, under the keyword url.
 */
#include "pdf/forms/actions/CURLProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/PdfOptionText.h"

IMPLEMENT_SERIAL(CURLProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CURLProperty>& CURLProperty::GetAttributeTable()
{
    static const AttributeTable<CURLProperty> table(RUNTIME_CLASS(CURLProperty), &CStringProperty::GetAttributeTable());
    return table;
}

// The parameter is taken by value and moved on, so a temporary passed in is not copied a second
// time on its way to the base.
CURLProperty::CURLProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CURLProperty::Clone() const
{
    return new CURLProperty(*this);
}

void CURLProperty::GetKeyword(CString& out) const
{
    out = CString(u"url");
}

void CURLProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Escaped inside its braces, so a brace in the text cannot end it.
    out = PdfOptionText::Braced(m_strValue);
}
