#include "pdf/forms/options/CItemNameListProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CItemNameListProperty, CStringArrayProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CItemNameListProperty>& CItemNameListProperty::GetAttributeTable()
{
    using Self = CItemNameListProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CItemNameListProperty), &CStringArrayProperty::GetAttributeTable());
    return table;
}

CItemNameListProperty::CItemNameListProperty(const std::vector<CString>* values) : CStringArrayProperty(values) {}

CFormProperty* CItemNameListProperty::Clone() const
{
    return new CItemNameListProperty(*this);
}

void CItemNameListProperty::GetKeyword(CString& out) const
{
    out = CString(u"itemnamelist");
}

// Names that are all empty say nothing: the item texts serve.
void CItemNameListProperty::GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out)
{
    for (const CString& name : m_Values)
        if (!name.IsEmpty()) {
            CStringArrayProperty::GetOptionValue(rc, rect, out);
            return;
        }
    out = CString();
}
