#include "pdf/forms/actions/CFileNameProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/PdfOptionText.h"

IMPLEMENT_SERIAL(CFileNameProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFileNameProperty>& CFileNameProperty::GetAttributeTable()
{
    static const AttributeTable<CFileNameProperty> table(RUNTIME_CLASS(CFileNameProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CFileNameProperty::CFileNameProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CFileNameProperty::Clone() const
{
    return new CFileNameProperty(*this);
}

void CFileNameProperty::GetKeyword(CString& out) const
{
    out = CString(u"filename");
}

void CFileNameProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Escaped inside its braces, so a brace in the path cannot end it.
    out = CString(PdfOptionText::Braced(m_strValue).ToQString() + QLatin1Char(' '));
}
