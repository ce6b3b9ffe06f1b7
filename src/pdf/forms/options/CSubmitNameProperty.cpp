/*
 * Stores a button's submit name as a string property whose output keyword is the tool tip's.
 */
#include "pdf/forms/options/CSubmitNameProperty.h"

#include <utility>

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CSubmitNameProperty, CStringProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CSubmitNameProperty>& CSubmitNameProperty::GetAttributeTable()
{
    using Self = CSubmitNameProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CSubmitNameProperty), &CStringProperty::GetAttributeTable());
    return table;
}

CSubmitNameProperty::CSubmitNameProperty(CString value) : CStringProperty(std::move(value)) {}

CFormProperty* CSubmitNameProperty::Clone() const
{
    return new CSubmitNameProperty(*this);
}

void CSubmitNameProperty::GetKeyword(CString& out) const
{
    // CToolTipProperty answers with the same word, so the keyword alone does not tell the two
    // classes apart.
    out = CString(u"tooltip");
}
