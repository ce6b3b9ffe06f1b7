/*
 * Implements an option holding an optional CSS border and turns it into style properties for the
 * script or style sheet. Constructors and SetValue clone the border they are given, so two options
 * do not share one. Assignment, comparison and property exchange run the base class step first and
 * then the attribute table. Export asks the border whether its sides are alike and writes either
 * one property or four.
 */
#include "web/navbars/options/ScriptNavBarOptionBorder.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionBorder, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionBorder::ScriptNavBarOptionBorder()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS)
{
}

ScriptNavBarOptionBorder::ScriptNavBarOptionBorder(const CString& name, const CString& description, bool hidden,
                                                   bool exported, ScriptNavBarExportMethod method,
                                                   const ScriptNavBarBorder* value)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_pValue(CloneOrNull(value))
{
}

// A unique_ptr cannot be copied, so the border is cloned; a source without one gives a copy
// without one.
ScriptNavBarOptionBorder::ScriptNavBarOptionBorder(const ScriptNavBarOptionBorder& other)
    : ScriptNavBarOption(other), m_pValue(CloneOrNull(other.m_pValue.get()))
{
}

ScriptNavBarOptionBorder::~ScriptNavBarOptionBorder() = default;

const AttributeTable<ScriptNavBarOptionBorder>& ScriptNavBarOptionBorder::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionBorder;
    // The default is null, the "not set" state. Assign, IsEqual and ExchangeProperties reach the
    // border only through this row.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionBorder), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_pValue, u"Border", ScriptNavBarRows::HeldValue<ScriptNavBarBorder>(), nullptr, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionBorder::Assign(const ScriptNavBarOptionBorder& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionBorder::IsEqual(const ScriptNavBarOption& other) const
{
    // The second half casts without a check and therefore must run only after the base comparison
    // has succeeded.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionBorder&>(other));
}

void ScriptNavBarOptionBorder::SetValue(const ScriptNavBarBorder* value)
{
    // Handing back the pointer from GetValue changes nothing and saves a clone. Another pointer
    // replaces the held border, which ends the life of pointers lent out earlier; null clears it.
    if (value != m_pValue.get())
        m_pValue = CloneOrNull(value);
}

CString ScriptNavBarOptionBorder::GetValueText() const
{
    return m_pValue ? m_pValue->GetDisplayText() : LoadResString(6288);
}

CString ScriptNavBarOptionBorder::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const ScriptNavBarExportMethod method = GetExportMethod();
    // An unset border, or a method that does not write style properties, gives an empty text.
    if (!m_pValue || (method != ScriptNavBarExportMethod::CSS && method != ScriptNavBarExportMethod::JS &&
                      method != ScriptNavBarExportMethod::CSSFile))
        return CString();
    NameValueList list;
    if (m_pValue->IsUniform()) {
        // With uniform sides, side 0 speaks for the whole border. The name "border" has no hyphen,
        // so it serves both style sheets and script.
        list.SetValue(CString(u"border"), m_pValue->GetSideCss(0));
    } else {
        const bool script = method == ScriptNavBarExportMethod::JS;
        // Both arrays follow the CSS order top, right, bottom, left, and their index is the side
        // number passed to GetSideCss. Side 1 is thus border-right in CSS and borderRight for JS;
        // reordering one array would put a side's style under the wrong name.
        static const char16_t* const css[] = {u"border-top", u"border-right", u"border-bottom", u"border-left"};
        static const char16_t* const js[] = {u"borderTop", u"borderRight", u"borderBottom", u"borderLeft"};
        for (int side = 0; side < 4; ++side)
            list.SetValue(CString(script ? js[side] : css[side]), m_pValue->GetSideCss(side));
    }
    return FormatStyleProperties(method, list);
}

bool ScriptNavBarOptionBorder::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
