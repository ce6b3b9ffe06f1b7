#include "pdf/forms/actions/CFormNamedAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormNamedAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2615;
}

const AttributeTable<CFormNamedAction>& CFormNamedAction::GetAttributeTable()
{
    static const AttributeTable<CFormNamedAction> table(RUNTIME_CLASS(CFormNamedAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormNamedAction::CFormNamedAction()
{
    SetMenuName(-1);
}

CFormAction* CFormNamedAction::Clone() const
{
    return new CFormNamedAction(*this);
}

CString CFormNamedAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormNamedAction::GetTypeKeyword() const
{
    return CString(u"Named");
}
