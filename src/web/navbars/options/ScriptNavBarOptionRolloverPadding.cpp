/*
 * Implements an option that writes one CSS padding for the normal state and a shifted one for the
 * rollover state. The attribute table names the five stored properties, and comparison and
 * property exchange both run over it. Export works from the same four numbers: it looks up one
 * variable for each state and appends one padding declaration to each. Export methods other than
 * the two CSS ones add nothing.
 */
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"

#include "model/AttributeRows.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionRolloverPadding, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionRolloverPadding::ScriptNavBarOptionRolloverPadding(
    const CString& name, const CString& rolloverName, const CString& description, bool hidden, bool exported,
    ScriptNavBarExportMethod method, int xPadding, int yPadding, int xOffset, int yOffset)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_strRolloverName(rolloverName),
      m_nXPadding(xPadding), m_nYPadding(yPadding), m_nXOffset(xOffset), m_nYOffset(yOffset)
{
}

const AttributeTable<ScriptNavBarOptionRolloverPadding>&
ScriptNavBarOptionRolloverPadding::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionRolloverPadding;
    // Built on the first call and shared by all instances afterwards. The quoted names are the
    // keys the values are stored under, so renaming one makes existing data read as the default.
    // The zero defaults match the member initialisers in the class and should change together with
    // them.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionRolloverPadding), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_strRolloverName, u"RolloverName", String{}, CString(), ScriptNavBarRows::kOption),
        Field(&Self::m_nXPadding, u"XPadding", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nYPadding, u"YPadding", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nXOffset, u"XOffset", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nYOffset, u"YOffset", Int{}, 0, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionRolloverPadding::Assign(const ScriptNavBarOptionRolloverPadding& other)
{
    ScriptNavBarOption::Assign(other);
    m_strRolloverName = other.m_strRolloverName;
    SetValues(other.m_nXPadding, other.m_nYPadding, other.m_nXOffset, other.m_nYOffset);
}

bool ScriptNavBarOptionRolloverPadding::IsEqual(const ScriptNavBarOption& other) const
{
    // The cast has no runtime check of its own, so it must stay behind the base comparison; &&
    // skips it when that comparison fails.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this,
                             static_cast<const ScriptNavBarOptionRolloverPadding&>(other));
}

void ScriptNavBarOptionRolloverPadding::SetValues(int xPadding, int yPadding, int xOffset, int yOffset)
{
    m_nXPadding = xPadding;
    m_nYPadding = yPadding;
    m_nXOffset = xOffset;
    m_nYOffset = yOffset;
}

CString ScriptNavBarOptionRolloverPadding::GetValueText() const
{
    CString text;
    // The resource text must take four integers in exactly this order: both paddings, then both
    // offsets.
    text.Format(LoadResString(7141), m_nXPadding, m_nYPadding, m_nXOffset, m_nYOffset);
    return text;
}

void ScriptNavBarOptionRolloverPadding::CollectExport(ScriptNavBarExportVariables& variables,
                                                      INavBarExporter* exporter, bool, bool,
                                                      const WebEditCommand* command) const
{
    const ScriptNavBarExportMethod method = GetExportMethod();
    // Returns before any lookup, so the other methods leave the variables untouched.
    if (method != ScriptNavBarExportMethod::CSS && method != ScriptNavBarExportMethod::CSSFile)
        return;
    ScriptNavBarExportVariable& normal = FindOwnVariable(variables, exporter, command);
    ScriptNavBarExportVariable& rollover = FindExportVariable(variables, m_strRolloverName, method);
    const int x = m_nXPadding;
    const int y = m_nYPadding;
    // CSS puts the vertical value first, hence y before x. With x 10 and y 4 this gives
    // "padding:4px 10px;", with both 4 the short "padding:4px;".
    const CString normalValue =
        x == y ? FormatNavBarText(u"padding:%dpx;", x) : FormatNavBarText(u"padding:%dpx %dpx;", y, x);
    normal.Values.push_back(normalValue);
    // The four values run top, right, bottom, left. What one side gains the opposite side loses,
    // so the box keeps its size while its content moves. With x 10, y 4 and offsets 1 and 2 the
    // result is 6, 9, 2, 11: still 20 across and 8 down.
    if (m_nXOffset != 0 || m_nYOffset != 0)
        rollover.Values.push_back(FormatNavBarText(u"padding:%dpx %dpx %dpx %dpx;", y + m_nYOffset,
                                                   x - m_nXOffset, y - m_nYOffset, x + m_nXOffset));
    else
        rollover.Values.push_back(normalValue);
}

bool ScriptNavBarOptionRolloverPadding::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
