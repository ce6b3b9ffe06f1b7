/*
 * Holds one text and passes it on unchanged to GetString, while the PDF option gets it through
 * PdfOptionText, which does the quoting. Archive and property exchange share one table, so both
 * cover the same field.
 */
#include "pdf/forms/CStringProperty.h"

#include <utility>

#include "pdf/forms/FormPropertyRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/pdf/PdfOptionText.h"

IMPLEMENT_SERIAL(CStringProperty, CFormProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CStringProperty>& CStringProperty::GetAttributeTable()
{
    using Self = CStringProperty;
    // Built on the first call and kept; asking for the base table here makes sure that one is
    // built first.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CStringProperty), &CFormProperty::GetAttributeTable(),
        Field(&Self::m_strValue, u"Value", FormPropertyRows::Text{}, CString(), Attr::Stored));
    return table;
}

CStringProperty::CStringProperty(CString value) : m_strValue(std::move(value)) {}

CStringProperty::~CStringProperty() = default;

CStringProperty& CStringProperty::operator=(const CStringProperty& other)
{
    m_strValue = other.m_strValue;
    return *this;
}

CFormProperty* CStringProperty::Clone() const
{
    return new CStringProperty(*this);
}

// Braced and escaped when it must be, so the reader gets the text back
// exactly, whatever braces or backslashes it holds.
void CStringProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    out = PdfOptionText::Value(m_strValue);
}

void CStringProperty::SetString(CString text)
{
    // The parameter is already this method's own copy, so it is moved and not copied again.
    m_strValue = std::move(text);
}

void CStringProperty::GetString(CString& out) const
{
    out = m_strValue;
}

void CStringProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CStringProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
