/*
 * Holds one int and passes storing and property exchange to a shared attribute table, so a field
 * added there is covered by both.
 */
#include "pdf/forms/CEnumProperty.h"

#include <utility>

#include "pdf/forms/FormPropertyRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(CEnumProperty, CFormProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CEnumProperty>& CEnumProperty::GetAttributeTable()
{
    using Self = CEnumProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CEnumProperty), &CFormProperty::GetAttributeTable(),
        Field(&Self::m_nValue, u"Value", FormPropertyRows::Int{}, 0, Attr::Stored));
    return table;
}

CEnumProperty::CEnumProperty(int value) : m_nValue(value) {}

CEnumProperty::~CEnumProperty() = default;

// Copies the value alone; the base class's assignment is not called.
CEnumProperty& CEnumProperty::operator=(const CEnumProperty& other)
{
    m_nValue = other.m_nValue;
    return *this;
}

CFormProperty* CEnumProperty::Clone() const
{
    // The caller owns the result. A derived class must override this, or its clone would be a
    // plain CEnumProperty.
    return new CEnumProperty(*this);
}

void CEnumProperty::SetInt(int value)
{
    m_nValue = value;
}

void CEnumProperty::GetInt(int& out) const
{
    out = m_nValue;
}

void CEnumProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CEnumProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
