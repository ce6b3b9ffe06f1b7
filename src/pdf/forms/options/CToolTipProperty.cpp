/*
 * Keeps a field's tool tip text and names it for the output.
 */
#include "pdf/forms/options/CToolTipProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CToolTipProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CToolTipProperty>& CToolTipProperty::GetAttributeTable()
{
    using Self = CToolTipProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CToolTipProperty), &CStringProperty::GetAttributeTable());
    return table;
}

// The text is taken by value and moved on, so a temporary is not copied again.
CToolTipProperty::CToolTipProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CToolTipProperty::Clone() const
{
    return new CToolTipProperty(*this);
}

void CToolTipProperty::GetKeyword(CString& out) const
{
    out = CString(u"tooltip");
}
