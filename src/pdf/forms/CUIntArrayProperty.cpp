/*
 * Keeps an ordered list of unsigned numbers and writes it as a braced list for the PDF option.
 * SetUIntArray replaces the list while assignment appends to it, and Clone uses the copy
 * constructor, so it does not append. Serialize and ExchangeProperties both go through the same
 * table row.
 */
#include "pdf/forms/CUIntArrayProperty.h"

#include <utility>

#include "pdf/forms/FormPropertyRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(CUIntArrayProperty, CFormProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CUIntArrayProperty>& CUIntArrayProperty::GetAttributeTable()
{
    using Self = CUIntArrayProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CUIntArrayProperty), &CFormProperty::GetAttributeTable(),
        Field(&Self::m_Values, u"Value", FormPropertyRows::NumberList{}, std::vector<UINT>(), Attr::Stored));
    return table;
}

CUIntArrayProperty::CUIntArrayProperty(const std::vector<UINT>* values) : m_Values(values ? *values : std::vector<UINT>()) {}

CUIntArrayProperty::~CUIntArrayProperty() = default;

CUIntArrayProperty& CUIntArrayProperty::operator=(const CUIntArrayProperty& other)
{
    // Copied first so that assigning a list to itself works: the source range must not lie in the
    // vector being grown.
    const std::vector<UINT> appended = other.m_Values;
    m_Values.insert(m_Values.end(), appended.begin(), appended.end());
    return *this;
}

CFormProperty* CUIntArrayProperty::Clone() const
{
    return new CUIntArrayProperty(*this);
}

void CUIntArrayProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // No numbers give an empty text, which leaves the option out, unlike the text list with its
    // empty item.
    if (m_Values.empty()) {
        out = CString();
        return;
    }
    // The numbers 1 and 3 give "{ 1 3 }".
    QString text = QStringLiteral("{ ");
    for (const UINT value : m_Values)
        text += QString::number(value) + QLatin1Char(' ');
    text += QLatin1Char('}');
    out = CString(text);
}

void CUIntArrayProperty::SetUIntArray(const std::vector<UINT>* values)
{
    m_Values = values ? *values : std::vector<UINT>();
}

void CUIntArrayProperty::GetUIntArray(std::vector<UINT>* target) const
{
    if (target)
        *target = m_Values;
}

void CUIntArrayProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CUIntArrayProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
