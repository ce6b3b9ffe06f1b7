#include "pdf/forms/actions/CFormImportDataAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormImportDataAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2612;
}

const AttributeTable<CFormImportDataAction>& CFormImportDataAction::GetAttributeTable()
{
    static const AttributeTable<CFormImportDataAction> table(RUNTIME_CLASS(CFormImportDataAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormImportDataAction::CFormImportDataAction()
{
    SetFileName(CString());
}

CFormAction* CFormImportDataAction::Clone() const
{
    return new CFormImportDataAction(*this);
}

CString CFormImportDataAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormImportDataAction::GetTypeKeyword() const
{
    return CString(u"ImportData");
}
