/*
 * Holds one int and hands it out as a number, as decimal text for the PDF option, and through an
 * attribute table. Serialize and ExchangeProperties both work from that one table, so archive and
 * property exchange cover the same field.
 */
#include "pdf/forms/CIntProperty.h"

#include <utility>

#include "pdf/forms/FormPropertyRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(CIntProperty, CFormProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CIntProperty>& CIntProperty::GetAttributeTable()
{
    using Self = CIntProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CIntProperty), &CFormProperty::GetAttributeTable(),
        Field(&Self::m_nValue, u"Value", FormPropertyRows::Int{}, 0, Attr::Stored));
    return table;
}

CIntProperty::CIntProperty(int value) : m_nValue(value) {}

CIntProperty::~CIntProperty() = default;

CIntProperty& CIntProperty::operator=(const CIntProperty& other)
{
    m_nValue = other.m_nValue;
    return *this;
}

CFormProperty* CIntProperty::Clone() const
{
    return new CIntProperty(*this);
}

void CIntProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // Zero gives "0" and -5 gives "-5", so the text is never empty and the option is not left out.
    out = CString(QString::number(m_nValue));
}

void CIntProperty::SetInt(int value)
{
    m_nValue = value;
}

void CIntProperty::GetInt(int& out) const
{
    out = m_nValue;
}

void CIntProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CIntProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
