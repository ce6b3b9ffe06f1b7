#include "pdf/forms/actions/CFormJavaScriptAction.h"

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormJavaScriptAction, CFormAction, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr UINT kDescription = 2613;
}

const AttributeTable<CFormJavaScriptAction>& CFormJavaScriptAction::GetAttributeTable()
{
    static const AttributeTable<CFormJavaScriptAction> table(RUNTIME_CLASS(CFormJavaScriptAction), &CFormAction::GetAttributeTable());
    return table;
}

CFormJavaScriptAction::CFormJavaScriptAction()
{
    SetScriptName(CString());
    SetScript(CString());
}

CFormAction* CFormJavaScriptAction::Clone() const
{
    return new CFormJavaScriptAction(*this);
}

CString CFormJavaScriptAction::GetDescription() const
{
    return LoadResString(kDescription);
}

CString CFormJavaScriptAction::GetTypeKeyword() const
{
    return CString(u"JavaScript");
}
