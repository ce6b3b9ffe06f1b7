#include "pdf/forms/actions/CFormLaunchAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormLaunchAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2614;
}

const AttributeTable<CFormLaunchAction>& CFormLaunchAction::GetAttributeTable()
{
    static const AttributeTable<CFormLaunchAction> table(RUNTIME_CLASS(CFormLaunchAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormLaunchAction::CFormLaunchAction()
{
    SetFileName(CString());
}

CFormAction* CFormLaunchAction::Clone() const
{
    return new CFormLaunchAction(*this);
}

CString CFormLaunchAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormLaunchAction::GetTypeKeyword() const
{
    return CString(u"Launch");
}
