#include "pdf/forms/options/CIconDownProperty.h"

#include <utility>

#include "pdf/forms/options/FormIconPath.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CIconDownProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CIconDownProperty>& CIconDownProperty::GetAttributeTable()
{
    using Self = CIconDownProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CIconDownProperty), &CFormProperty::GetAttributeTable(),
        Field(static_cast<CString Self::*>(&Self::m_strValue), u"Value", FormIconPath::Row{}, CString(), Attr::Stored));
    return table;
}

CIconDownProperty::CIconDownProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CIconDownProperty::Clone() const
{
    return new CIconDownProperty(*this);
}

void CIconDownProperty::GetKeyword(CString& out) const
{
    out = CString(u"icondown");
}

// The handle of the picture fitted to the field; one that cannot load is
// no option.
void CIconDownProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out)
{
    const int handle = m_strValue.IsEmpty() || !rc ? -1 : rc->FormImageTemplate(m_strValue, rect);
    out = handle == -1 ? CString() : CString(QString::number(handle));
}

void CIconDownProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CIconDownProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
