#include "pdf/forms/options/CCaptionRolloverProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CCaptionRolloverProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CCaptionRolloverProperty>& CCaptionRolloverProperty::GetAttributeTable()
{
    using Self = CCaptionRolloverProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CCaptionRolloverProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CCaptionRolloverProperty::CCaptionRolloverProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CCaptionRolloverProperty::Clone() const
{
    return new CCaptionRolloverProperty(*this);
}

void CCaptionRolloverProperty::GetKeyword(CString& out) const
{
    out = CString(u"captionrollover");
}
