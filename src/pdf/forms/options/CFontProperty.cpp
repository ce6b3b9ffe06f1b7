#include "pdf/forms/options/CFontProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CFontProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFontProperty>& CFontProperty::GetAttributeTable()
{
    using Self = CFontProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFontProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CFontProperty::CFontProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CFontProperty::Clone() const
{
    return new CFontProperty(*this);
}

void CFontProperty::GetKeyword(CString& out) const
{
    out = CString(u"font");
}

// The handle of the font in the file; a font that cannot load is no option.
void CFontProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect, CString& out)
{
    const int handle = m_strValue.IsEmpty() || !rc ? -1 : rc->FormLoadFont(m_strValue);
    out = handle == -1 ? CString() : CString(QString::number(handle));
}
