#include "pdf/forms/actions/CFormGotoAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormGotoAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2609;
}

const AttributeTable<CFormGotoAction>& CFormGotoAction::GetAttributeTable()
{
    static const AttributeTable<CFormGotoAction> table(RUNTIME_CLASS(CFormGotoAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormGotoAction::CFormGotoAction()
{
    SetEvent(0);
    SetDestination(1);
}

CFormAction* CFormGotoAction::Clone() const
{
    return new CFormGotoAction(*this);
}

CString CFormGotoAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormGotoAction::GetTypeKeyword() const
{
    return CString(u"Goto");
}
