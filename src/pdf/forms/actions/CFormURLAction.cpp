#include "pdf/forms/actions/CFormURLAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormURLAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2618;
}

const AttributeTable<CFormURLAction>& CFormURLAction::GetAttributeTable()
{
    static const AttributeTable<CFormURLAction> table(RUNTIME_CLASS(CFormURLAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormURLAction::CFormURLAction()
{
    SetURL(CString());
    SetIsMap(0);
}

CFormAction* CFormURLAction::Clone() const
{
    return new CFormURLAction(*this);
}

CString CFormURLAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormURLAction::GetTypeKeyword() const
{
    return CString(u"URI");
}
