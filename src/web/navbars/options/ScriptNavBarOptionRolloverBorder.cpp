/*
 * Publishes a pair of borders, one for the normal state and one for the pointer being over an
 * item, as CSS in two separate variables. The option owns its own copies of both borders, and
 * either may be absent. Unlike options that return a single export value, it fills the variables
 * itself in CollectExport: the normal border goes under the option's own name and the rollover
 * border under a second name.
 */
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/links/ScriptText.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/values/NavBarValueEnums.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionRolloverBorder, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
// A uniform border as one shorthand, any other as width, style and the
// four colours.
void AppendBorderValues(ScriptNavBarExportVariable& variable, const ScriptNavBarBorder& border)
{
    // Side 0 can stand for the whole border here because all the sides agree.
    if (border.IsUniform()) {
        variable.Values.push_back(FormatNavBarText(u"border:%s;", border.GetSideCss(0)));
        return;
    }
    // Width and style are taken from side 0 for the whole border; only the colours are written
    // side by side.
    variable.Values.push_back(FormatNavBarText(u"border-width:%dpx;", border.GetWidth(0)));
    variable.Values.push_back(FormatNavBarText(u"border-style:%s;", GetBorderStyleCss(border.GetStyle(0))));
    // CSS reads four colours as top, right, bottom and left, so the side numbers 0 to 3 must stay
    // in that order.
    variable.Values.push_back(FormatNavBarText(
        u"border-color:%s %s %s %s;", FormatHtmlColourOrTransparent(border.GetColour(0)),
        FormatHtmlColourOrTransparent(border.GetColour(1)), FormatHtmlColourOrTransparent(border.GetColour(2)),
        FormatHtmlColourOrTransparent(border.GetColour(3))));
}
} // namespace

// An option made without arguments has no borders and exports nothing until a normal border is
// set.
ScriptNavBarOptionRolloverBorder::ScriptNavBarOptionRolloverBorder()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS)
{
}

// Both borders are cloned, so the caller keeps ownership of what it passes and may pass null for
// either.
ScriptNavBarOptionRolloverBorder::ScriptNavBarOptionRolloverBorder(
    const CString& name, const CString& rolloverName, const CString& description, bool hidden, bool exported,
    ScriptNavBarExportMethod method, const ScriptNavBarBorder* normal, const ScriptNavBarBorder* rollover)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_strRolloverName(rolloverName),
      m_pNormal(CloneOrNull(normal)), m_pRollover(CloneOrNull(rollover))
{
}

// Written out because each option owns its borders; the copy gets clones, and later changes to one
// option leave the other alone.
ScriptNavBarOptionRolloverBorder::ScriptNavBarOptionRolloverBorder(const ScriptNavBarOptionRolloverBorder& other)
    : ScriptNavBarOption(other), m_strRolloverName(other.m_strRolloverName),
      m_pNormal(CloneOrNull(other.m_pNormal.get())), m_pRollover(CloneOrNull(other.m_pRollover.get()))
{
}

ScriptNavBarOptionRolloverBorder::~ScriptNavBarOptionRolloverBorder() = default;

const AttributeTable<ScriptNavBarOptionRolloverBorder>& ScriptNavBarOptionRolloverBorder::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionRolloverBorder;
    // The two borders are held through pointers, so their entries use HeldValue with null as the
    // default, which stands for no border.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionRolloverBorder), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_strRolloverName, u"RolloverName", String{}, CString(), ScriptNavBarRows::kOption),
        Field(&Self::m_pNormal, u"NormalBorder", ScriptNavBarRows::HeldValue<ScriptNavBarBorder>(), nullptr, ScriptNavBarRows::kOption),
        Field(&Self::m_pRollover, u"RolloverBorder", ScriptNavBarRows::HeldValue<ScriptNavBarBorder>(), nullptr, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionRolloverBorder::Assign(const ScriptNavBarOptionRolloverBorder& other)
{
    // The base class copies its part first; the rollover name and both borders follow through the
    // table.
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionRolloverBorder::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionRolloverBorder&>(other));
}

void ScriptNavBarOptionRolloverBorder::SetBorders(const ScriptNavBarBorder* normal, const ScriptNavBarBorder* rollover)
{
    // A pointer the option already holds is left in place and not cloned again. Any other border
    // is copied, so the caller keeps its own.
    if (normal != m_pNormal.get())
        m_pNormal = CloneOrNull(normal);
    if (rollover != m_pRollover.get())
        m_pRollover = CloneOrNull(rollover);
}

CString ScriptNavBarOptionRolloverBorder::GetValueText() const
{
    // Only the normal border is described, so an option with just a rollover border shows this
    // text as well.
    if (!m_pNormal)
        return LoadResString(6288);
    const ScriptNavBarBorder& border = *m_pNormal;
    CString text = GetBorderStyleDisplayName(border.GetStyle(0));
    // A width means nothing without a line, so it is left out for the none style; colours are
    // still listed.
    if (border.GetStyle(0) != NavBarBorder_none)
        text += FormatNavBarText(u" %dpx", border.GetWidth(0));
    // With differing colours each side's name is added in order, and sides without a colour are
    // skipped, so fewer than four names may appear. With matching colours side 0 supplies the
    // single name: a 2 pixel border reads as its style name, then 2px, then the colour.
    if (!border.HasUniformColours()) {
        for (int side = 0; side < 4; ++side) {
            if (const VorelGDI::CColour* colour = border.GetColour(side))
                text += u" " + colour->GetName();
        }
    } else if (const VorelGDI::CColour* colour = border.GetColour(0)) {
        text += u" " + colour->GetName();
    }
    return text;
}

void ScriptNavBarOptionRolloverBorder::CollectExport(ScriptNavBarExportVariables& variables,
                                                     INavBarExporter* exporter, bool, bool,
                                                     const WebEditCommand* command) const
{
    const ScriptNavBarExportMethod method = GetExportMethod();
    // The values built here are style declarations, which have no meaning in the script forms, so
    // every other method publishes nothing.
    if (method != ScriptNavBarExportMethod::CSS && method != ScriptNavBarExportMethod::CSSFile)
        return;
    ScriptNavBarExportVariable& normal = FindOwnVariable(variables, exporter, command);
    // The rollover record is looked up with the same method as the option itself, so both states
    // are published the same way.
    ScriptNavBarExportVariable& rollover = FindExportVariable(variables, m_strRolloverName, method);
    // Without a normal border neither variable receives values, even if a rollover border is set.
    if (!m_pNormal)
        return;
    AppendBorderValues(normal, *m_pNormal);
    // A missing rollover border falls back to the normal one, so the border stays the same while
    // the pointer is over the item.
    AppendBorderValues(rollover, m_pRollover ? *m_pRollover : *m_pNormal);
}

bool ScriptNavBarOptionRolloverBorder::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    // Runs after the base class's exchange and covers the rollover name and both borders through
    // the table.
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
