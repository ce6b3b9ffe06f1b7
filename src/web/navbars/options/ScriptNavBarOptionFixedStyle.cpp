#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"

#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionFixedStyle, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kStylesKey = u"Styles";
} // namespace

ScriptNavBarOptionFixedStyle::ScriptNavBarOptionFixedStyle()
    : ScriptNavBarOption(CString(), CString(), true, true, ScriptNavBarExportMethod::CSS)
{
}

ScriptNavBarOptionFixedStyle::ScriptNavBarOptionFixedStyle(const CString& name, const CString& description,
                                                           bool hidden, bool exported,
                                                           ScriptNavBarExportMethod method,
                                                           const NameValueList& styles)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_Styles(styles)
{
}

void ScriptNavBarOptionFixedStyle::Assign(const ScriptNavBarOptionFixedStyle& other)
{
    ScriptNavBarOption::Assign(other);
    m_Styles.Assign(other.m_Styles);
}

bool ScriptNavBarOptionFixedStyle::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           m_Styles.IsEqual(static_cast<const ScriptNavBarOptionFixedStyle&>(other).m_Styles);
}

CString ScriptNavBarOptionFixedStyle::GetValueText() const
{
    return FormatStyleProperties(GetExportMethod(), m_Styles);
}

CString ScriptNavBarOptionFixedStyle::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    return FormatStyleProperties(GetExportMethod(), m_Styles);
}

bool ScriptNavBarOptionFixedStyle::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (m_Styles.GetCount() > 0 || node->WritesAllValues())
            m_Styles.GetProperties(node->AddChild(kStylesKey));
    } else if (IClassProperty* styles = node->FindChild(kStylesKey)) {
        m_Styles.RemoveAll();
        m_Styles.SetProperties(styles);
    }
    return true;
}
