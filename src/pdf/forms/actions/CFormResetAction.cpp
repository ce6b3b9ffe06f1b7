#include "pdf/forms/actions/CFormResetAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormResetAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2616;
}

const AttributeTable<CFormResetAction>& CFormResetAction::GetAttributeTable()
{
    static const AttributeTable<CFormResetAction> table(RUNTIME_CLASS(CFormResetAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormResetAction::CFormResetAction()
{
    SetNameList({});
    SetExclude(1);
}

CFormAction* CFormResetAction::Clone() const
{
    return new CFormResetAction(*this);
}

CString CFormResetAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormResetAction::GetTypeKeyword() const
{
    return CString(u"ResetForm");
}
