#include "pdf/forms/options/CCaptionDownProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CCaptionDownProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CCaptionDownProperty>& CCaptionDownProperty::GetAttributeTable()
{
    using Self = CCaptionDownProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CCaptionDownProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CCaptionDownProperty::CCaptionDownProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CCaptionDownProperty::Clone() const
{
    return new CCaptionDownProperty(*this);
}

void CCaptionDownProperty::GetKeyword(CString& out) const
{
    out = CString(u"captiondown");
}
