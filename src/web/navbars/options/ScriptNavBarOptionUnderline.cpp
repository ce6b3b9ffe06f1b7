/*
 * Implements an option whose value is an optional border, shown and exported through its bottom
 * side alone. The border is held by pointer and cloned on the way in, so two options do not share
 * one. Assigning, comparing and property exchange each run the base class first and then this
 * class's one-row table. The display text and the export value are worked out from the border on
 * each call.
 */
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionUnderline, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
// The side index handed to the border for both the display text and the CSS, so the two describe
// the same side.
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

const AttributeTable<ScriptNavBarOptionUnderline>& ScriptNavBarOptionUnderline::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionUnderline;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionUnderline), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_pBorder, u"Border", ScriptNavBarRows::HeldValue<ScriptNavBarBorder>(), nullptr, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionUnderline::Assign(const ScriptNavBarOptionUnderline& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionUnderline::IsEqual(const ScriptNavBarOption& other) const
{
    // The static_cast checks nothing at run time: other must be an underline option once the base
    // comparison has answered true.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionUnderline&>(other));
}

void ScriptNavBarOptionUnderline::SetBorder(const ScriptNavBarBorder* border)
{
    // Passing back the pointer from GetBorder changes nothing. With another border the clone is
    // made before the old one is freed, and pointers taken earlier from GetBorder then dangle.
    if (border != m_pBorder.get())
        m_pBorder = CloneOrNull(border);
}

CString ScriptNavBarOptionUnderline::GetValueText() const
{
    return m_pBorder ? m_pBorder->GetSideDisplayText(kBottom) : LoadResString(6288);
}

CString ScriptNavBarOptionUnderline::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    // Script names the property in camel case, borderBottom, and style sheets with a hyphen,
    // border-bottom. Without a border the list stays empty and is still formatted for the export
    // method.
    NameValueList list;
    if (m_pBorder)
        list.SetValue(CString(GetExportMethod() == ScriptNavBarExportMethod::JS ? u"borderBottom" : u"border-bottom"),
                      m_pBorder->GetSideCss(kBottom));
    return FormatStyleProperties(GetExportMethod(), list);
}

bool ScriptNavBarOptionUnderline::ExchangeProperties(PropertyExchange& ex)
{
    // The base's answer is dropped: this option reports success whatever was read.
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
