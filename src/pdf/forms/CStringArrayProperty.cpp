/*
 * Keeps an ordered list of texts and turns it into one braced list for the PDF option. Setting
 * replaces the list, assignment adds to it, and cloning goes through the copy constructor, so a
 * clone holds the same items once. Both storing paths work from the single table row for the list.
 */
#include "pdf/forms/CStringArrayProperty.h"

#include <utility>

#include "pdf/forms/FormPropertyRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/pdf/PdfOptionText.h"

IMPLEMENT_SERIAL(CStringArrayProperty, CFormProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CStringArrayProperty>& CStringArrayProperty::GetAttributeTable()
{
    using Self = CStringArrayProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CStringArrayProperty), &CFormProperty::GetAttributeTable(),
        Field(&Self::m_Values, u"Value", FormPropertyRows::TextList{}, std::vector<CString>(), Attr::Stored));
    return table;
}

CStringArrayProperty::CStringArrayProperty(const std::vector<CString>* values) : m_Values(values ? *values : std::vector<CString>()) {}

CStringArrayProperty::~CStringArrayProperty() = default;

CStringArrayProperty& CStringArrayProperty::operator=(const CStringArrayProperty& other)
{
    // The copy is needed for self-assignment: a vector's own range must not be inserted into
    // itself, as growth can invalidate the iterators. A list of a, b assigned to itself becomes a,
    // b, a, b.
    const std::vector<CString> appended = other.m_Values;
    m_Values.insert(m_Values.end(), appended.begin(), appended.end());
    return *this;
}

CFormProperty* CStringArrayProperty::Clone() const
{
    return new CStringArrayProperty(*this);
}

void CStringArrayProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    QString text = QStringLiteral("{ ");
    // An empty list becomes { {} }, a list of one empty item, and not an empty text.
    if (m_Values.empty())
        text += QStringLiteral("{} ");
    for (const CString& item : m_Values)
        text += PdfOptionText::ListItem(item).ToQString() + QLatin1Char(' ');
    text += QLatin1Char('}');
    out = CString(text);
}

void CStringArrayProperty::SetStringArray(const std::vector<CString>* texts)
{
    m_Values = texts ? *texts : std::vector<CString>();
}

void CStringArrayProperty::GetStringArray(std::vector<CString>* target) const
{
    if (target)
        *target = m_Values;
}

void CStringArrayProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CStringArrayProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
