#include "pdf/forms/options/CIconProperty.h"

#include <utility>

#include "pdf/forms/options/FormIconPath.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CIconProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CIconProperty>& CIconProperty::GetAttributeTable()
{
    using Self = CIconProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CIconProperty), &CFormProperty::GetAttributeTable(),
        Field(static_cast<CString Self::*>(&Self::m_strValue), u"Value", FormIconPath::Row{}, CString(), Attr::Stored));
    return table;
}

CIconProperty::CIconProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CIconProperty::Clone() const
{
    return new CIconProperty(*this);
}

void CIconProperty::GetKeyword(CString& out) const
{
    out = CString(u"icon");
}

// The handle of the picture fitted to the field; one that cannot load is
// no option.
void CIconProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out)
{
    const int handle = m_strValue.IsEmpty() || !rc ? -1 : rc->FormImageTemplate(m_strValue, rect);
    out = handle == -1 ? CString() : CString(QString::number(handle));
}

void CIconProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CIconProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
