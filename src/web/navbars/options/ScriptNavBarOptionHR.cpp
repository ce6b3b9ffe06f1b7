/*
 * Publishes a horizontal rule as style properties for the CSS, JS and CSSFile methods and gives an
 * empty string for the others. The option owns its rule through m_pRule, and null is a normal
 * state meaning no rule, so copying goes through CloneOrNull and the text methods test the
 * pointer. The rule writes its properties into a list, which FormatStyleProperties then renders
 * for the chosen method.
 */
#include "web/navbars/options/ScriptNavBarOptionHR.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionHR, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionHR::ScriptNavBarOptionHR()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS)
{
}

ScriptNavBarOptionHR::ScriptNavBarOptionHR(const CString& name, const CString& description, bool hidden,
                                           bool exported, ScriptNavBarExportMethod method,
                                           const ScriptNavBarHR* rule)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_pRule(CloneOrNull(rule))
{
}

// Clones explicitly because a unique pointer cannot be copied; each option ends up with its own
// rule or with none.
ScriptNavBarOptionHR::ScriptNavBarOptionHR(const ScriptNavBarOptionHR& other)
    : ScriptNavBarOption(other), m_pRule(CloneOrNull(other.m_pRule.get()))
{
}

ScriptNavBarOptionHR::~ScriptNavBarOptionHR() = default;

const AttributeTable<ScriptNavBarOptionHR>& ScriptNavBarOptionHR::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionHR;
    // Null is the row's default, which matches an option built without a rule.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionHR), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_pRule, u"HR", ScriptNavBarRows::HeldValue<ScriptNavBarHR>(), nullptr, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionHR::Assign(const ScriptNavBarOptionHR& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionHR::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionHR&>(other));
}

void ScriptNavBarOptionHR::SetRule(const ScriptNavBarHR* rule)
{
    // Handing back the pointer from GetRule() changes nothing, which saves cloning and destroying
    // the rule already held.
    if (rule != m_pRule.get())
        m_pRule = CloneOrNull(rule);
}

CString ScriptNavBarOptionHR::GetValueText() const
{
    // Without a rule there is no object to ask for its text, so a resource string stands in.
    return m_pRule ? m_pRule->GetDisplayText() : LoadResString(6288);
}

CString ScriptNavBarOptionHR::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const ScriptNavBarExportMethod method = GetExportMethod();
    // Normal, Flash and FlashVars leave here with an empty string even when a rule is set.
    if (method != ScriptNavBarExportMethod::CSS && method != ScriptNavBarExportMethod::JS &&
        method != ScriptNavBarExportMethod::CSSFile)
        return CString();
    NameValueList list;
    // With no rule the list stays empty but is still formatted, so FormatStyleProperties decides
    // how an absent rule is written.
    if (m_pRule)
        m_pRule->AddCssProperties(list, method);
    return FormatStyleProperties(method, list);
}

bool ScriptNavBarOptionHR::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
