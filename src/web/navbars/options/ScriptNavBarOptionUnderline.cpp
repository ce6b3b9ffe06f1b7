#include "web/navbars/options/ScriptNavBarOptionUnderline.h"

#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionUnderline, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kBottom = 2;
} // namespace

ScriptNavBarOptionUnderline::ScriptNavBarOptionUnderline()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS)
{
}

ScriptNavBarOptionUnderline::ScriptNavBarOptionUnderline(const CString& name, const CString& description, bool hidden,
                                                         bool exported, ScriptNavBarExportMethod method,
                                                         const ScriptNavBarBorder* border)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_pBorder(CloneOrNull(border))
{
}

ScriptNavBarOptionUnderline::ScriptNavBarOptionUnderline(const ScriptNavBarOptionUnderline& other)
    : ScriptNavBarOption(other), m_pBorder(CloneOrNull(other.m_pBorder.get()))
{
}

ScriptNavBarOptionUnderline::~ScriptNavBarOptionUnderline() = default;

void ScriptNavBarOptionUnderline::Assign(const ScriptNavBarOptionUnderline& other)
{
    ScriptNavBarOption::Assign(other);
    SetBorder(other.m_pBorder.get());
}

bool ScriptNavBarOptionUnderline::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto* border = static_cast<const ScriptNavBarOptionUnderline&>(other).m_pBorder.get();
    return (!m_pBorder && !border) || (m_pBorder && border && *m_pBorder == *border);
}

void ScriptNavBarOptionUnderline::SetBorder(const ScriptNavBarBorder* border)
{
    if (border != m_pBorder.get())
        m_pBorder = CloneOrNull(border);
}

CString ScriptNavBarOptionUnderline::GetValueText() const
{
    return m_pBorder ? m_pBorder->GetSideDisplayText(kBottom) : LoadResString(6288);
}

CString ScriptNavBarOptionUnderline::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    NameValueList list;
    if (m_pBorder)
        list.SetValue(CString(GetExportMethod() == ScriptNavBarExportMethod::JS ? u"borderBottom" : u"border-bottom"),
                      m_pBorder->GetSideCss(kBottom));
    return FormatStyleProperties(GetExportMethod(), list);
}

bool ScriptNavBarOptionUnderline::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    ExchangeHeldObject(ex, u"Border", m_pBorder);
    return true;
}
