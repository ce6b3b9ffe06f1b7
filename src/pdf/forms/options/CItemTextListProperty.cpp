#include "pdf/forms/options/CItemTextListProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CItemTextListProperty, CStringArrayProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CItemTextListProperty>& CItemTextListProperty::GetAttributeTable()
{
    using Self = CItemTextListProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CItemTextListProperty), &CStringArrayProperty::GetAttributeTable());
    return table;
}

CItemTextListProperty::CItemTextListProperty(const std::vector<CString>* values) : CStringArrayProperty(values) {}

CFormProperty* CItemTextListProperty::Clone() const
{
    return new CItemTextListProperty(*this);
}

void CItemTextListProperty::GetKeyword(CString& out) const
{
    out = CString(u"itemtextlist");
}
