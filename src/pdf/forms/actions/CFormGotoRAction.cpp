#include "pdf/forms/actions/CFormGotoRAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormGotoRAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2610;
}

const AttributeTable<CFormGotoRAction>& CFormGotoRAction::GetAttributeTable()
{
    static const AttributeTable<CFormGotoRAction> table(RUNTIME_CLASS(CFormGotoRAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormGotoRAction::CFormGotoRAction()
{
    SetFileName(CString());
    SetDestination(1);
    SetNewWindow(1);
}

CFormAction* CFormGotoRAction::Clone() const
{
    return new CFormGotoRAction(*this);
}

CString CFormGotoRAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormGotoRAction::GetTypeKeyword() const
{
    return CString(u"GotoR");
}
