#include "pdf/forms/actions/CFormHideAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormHideAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2611;
}

const AttributeTable<CFormHideAction>& CFormHideAction::GetAttributeTable()
{
    static const AttributeTable<CFormHideAction> table(RUNTIME_CLASS(CFormHideAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormHideAction::CFormHideAction()
{
    SetHide(1);
    SetNameList({});
}

CFormAction* CFormHideAction::Clone() const
{
    return new CFormHideAction(*this);
}

CString CFormHideAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormHideAction::GetTypeKeyword() const
{
    return CString(u"Hide");
}
