#include "pdf/forms/options/CMaxCharProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CMaxCharProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CMaxCharProperty>& CMaxCharProperty::GetAttributeTable()
{
    using Self = CMaxCharProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CMaxCharProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CMaxCharProperty::CMaxCharProperty(int value) : CIntProperty(value) {}

CFormProperty* CMaxCharProperty::Clone() const
{
    return new CMaxCharProperty(*this);
}

void CMaxCharProperty::GetKeyword(CString& out) const
{
    out = CString(u"maxchar");
}

void CMaxCharProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out)
{
    if (m_nValue > 0)
        CIntProperty::GetOptionValue(rc, rect, out);
    else
        out = CString();
}
