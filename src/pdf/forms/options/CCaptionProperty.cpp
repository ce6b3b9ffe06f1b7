#include "pdf/forms/options/CCaptionProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CCaptionProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CCaptionProperty>& CCaptionProperty::GetAttributeTable()
{
    using Self = CCaptionProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CCaptionProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CCaptionProperty::CCaptionProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CCaptionProperty::Clone() const
{
    return new CCaptionProperty(*this);
}

void CCaptionProperty::GetKeyword(CString& out) const
{
    out = CString(u"caption");
}
