/*
 * Publishes an opacity percentage, adding to the integer option only the range of 0 to 100 and its
 * own texts. The value itself, its storage and its comparison stay with the base class, and the
 * export method decides whether a style or a bare number comes out.
 */
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionOpacity, ScriptNavBarOptionInt, VERSIONABLE_SCHEMA | 10)

// Nothing of its own beyond its base's keys.
const AttributeTable<ScriptNavBarOptionOpacity>& ScriptNavBarOptionOpacity::GetAttributeTable()
{
    static const AttributeTable<ScriptNavBarOptionOpacity> table(RUNTIME_CLASS(ScriptNavBarOptionOpacity),
                                                                 &ScriptNavBarOptionInt::GetAttributeTable());
    return table;
}

// An option made without arguments is visible, exported as CSS and starts at 50 within 0 to 100.
ScriptNavBarOptionOpacity::ScriptNavBarOptionOpacity()
    : ScriptNavBarOptionInt(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS, 50, 0, 100)
{
}

ScriptNavBarOptionOpacity::ScriptNavBarOptionOpacity(const CString& name, const CString& description,
                                                     bool hidden, bool exported,
                                                     ScriptNavBarExportMethod method, int value)
    : ScriptNavBarOptionInt(name, description, hidden, exported, method, value, 0, 100)
{
}

CString ScriptNavBarOptionOpacity::GetValueText() const
{
    return FormatNavBarText(u"%d%%", GetValue());
}

CString ScriptNavBarOptionOpacity::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    // Dividing by 100.0 keeps the fraction, where integer division would turn 50 into 0. A value
    // of 50 becomes "opacity:0.50;filter:alpha(opacity='50');" in the CSS form.
    const double fraction = GetValue() / 100.0;
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        return FormatNavBarText(u"opacity:%.02f;filter:alpha(opacity='%d');", fraction, GetValue());
    case ScriptNavBarExportMethod::JS:
        // The filter text sits inside a single-quoted script string, so its own quotes are written
        // with a backslash before them.
        return FormatNavBarText(u"'opacity':'%.02f','filter':'alpha(opacity=\\'%d\\')'", fraction,
                                GetValue());
    // Normal and FlashVars both land here and get the whole percentage, not the fraction.
    default:
        return FormatNavBarText(u"%d", GetValue());
    }
}
