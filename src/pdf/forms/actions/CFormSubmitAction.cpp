#include "pdf/forms/actions/CFormSubmitAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormSubmitAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2617;
}

const AttributeTable<CFormSubmitAction>& CFormSubmitAction::GetAttributeTable()
{
    static const AttributeTable<CFormSubmitAction> table(RUNTIME_CLASS(CFormSubmitAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormSubmitAction::CFormSubmitAction()
{
    SetNameList({});
    SetExclude(1);
    SetExportMethod(0);
    SetURL(CString());
}

CFormAction* CFormSubmitAction::Clone() const
{
    return new CFormSubmitAction(*this);
}

CString CFormSubmitAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormSubmitAction::GetTypeKeyword() const
{
    return CString(u"SubmitForm");
}
