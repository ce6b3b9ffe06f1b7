/*
 * Publishes a CSS text decoration under the property name that suits the export method, or no
 * property when none is set. An enable flag and a number of decoration bits make up the state, and
 * SetValue keeps the bits at 1 whenever the flag is off. Copying and storing go through the
 * attribute rows, but comparison is written by hand because the bits must be ignored while the
 * flag is off.
 */
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"

#include "model/AttributeRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionTextDecoration, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionTextDecoration::ScriptNavBarOptionTextDecoration()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSSFile)
{
}

ScriptNavBarOptionTextDecoration::ScriptNavBarOptionTextDecoration(const CString& name,
                                                                   const CString& description, bool hidden,
                                                                   bool exported,
                                                                   ScriptNavBarExportMethod method,
                                                                   bool enable, int decoration)
    : ScriptNavBarOption(name, description, hidden, exported, method)
{
    // Going through SetValue applies the rule for the unset state here as well: enable false with
    // decoration 4 gives bits of 1.
    SetValue(enable, decoration);
}

const AttributeTable<ScriptNavBarOptionTextDecoration>& ScriptNavBarOptionTextDecoration::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionTextDecoration;
    // The row defaults, false and 1, repeat the member initialisers in the header; change them
    // together so a new object still matches the defaults.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionTextDecoration), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_bEnable, u"Enable", Bool{}, false, ScriptNavBarRows::kOption),
        Field(&Self::m_nDecoration, u"Decoration", Int{}, 1, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionTextDecoration::Assign(const ScriptNavBarOptionTextDecoration& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionTextDecoration::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionTextDecoration&>(other);
    // The rows name the fields directly and so do not pass through SetValue, which means an unset
    // option can hold bits other than 1. Two unset options with bits 1 and 4 are equal; two set
    // ones are not.
    return m_bEnable == that.m_bEnable && (!m_bEnable || m_nDecoration == that.m_nDecoration);
}

void ScriptNavBarOptionTextDecoration::SetValue(bool enable, int decoration)
{
    m_bEnable = enable;
    // Switching off drops the earlier bits, so switching on again must pass the wanted decoration
    // anew.
    m_nDecoration = enable ? decoration : 1;
}

CString ScriptNavBarOptionTextDecoration::GetValueText() const
{
    // An unset text style shows the same resource string.
    return m_bEnable ? MakeDecorationDisplayText(m_nDecoration) : LoadResString(6288);
}

CString ScriptNavBarOptionTextDecoration::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    NameValueList list;
    const CString css = m_bEnable ? MakeCssTextDecoration(m_nDecoration) : CString();
    // An unset decoration, or one that yields no CSS text, adds no property. The list is then
    // formatted empty, so the export method still decides what comes out.
    if (!css.IsEmpty())
        list.SetValue(CString(GetExportMethod() == ScriptNavBarExportMethod::JS ? u"textDecoration"
                                                                                : u"text-decoration"),
                      css);
    return FormatStyleProperties(GetExportMethod(), list);
}

bool ScriptNavBarOptionTextDecoration::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
