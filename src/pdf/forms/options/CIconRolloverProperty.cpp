#include "pdf/forms/options/CIconRolloverProperty.h"

#include <utility>

#include "pdf/forms/options/FormIconPath.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CIconRolloverProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CIconRolloverProperty>& CIconRolloverProperty::GetAttributeTable()
{
    using Self = CIconRolloverProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CIconRolloverProperty), &CFormProperty::GetAttributeTable(),
        Field(static_cast<CString Self::*>(&Self::m_strValue), u"Value", FormIconPath::Row{}, CString(), Attr::Stored));
    return table;
}

CIconRolloverProperty::CIconRolloverProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CIconRolloverProperty::Clone() const
{
    return new CIconRolloverProperty(*this);
}

void CIconRolloverProperty::GetKeyword(CString& out) const
{
    out = CString(u"iconrollover");
}

// The handle of the picture fitted to the field; one that cannot load is
// no option.
void CIconRolloverProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out)
{
    const int handle = m_strValue.IsEmpty() || !rc ? -1 : rc->FormImageTemplate(m_strValue, rect);
    out = handle == -1 ? CString() : CString(QString::number(handle));
}

void CIconRolloverProperty::Serialize(CArchive& ar)
{
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CIconRolloverProperty::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
