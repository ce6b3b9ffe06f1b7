/*
 * Implements an option that picks a mouse cursor by number. The number leads to two separate
 * texts: a fixed CSS keyword for export and storage, and a display text from a string resource.
 * Both lists must keep the same order, because the number indexes each of them. Assignment,
 * comparison and property exchange go through the base class and then the attribute table.
 */
#include "web/navbars/options/ScriptNavBarOptionCursor.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionCursor, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
// The numbers equal the positions, which Keyword relies on when it uses the type as an index.
constexpr Kernel::EnumName kCursorNames[] = {
    {0, u"auto"}, {1, u"default"}, {2, u"crosshair"}, {3, u"pointer"}};

CString Keyword(int type)
{
    // A type outside 0 to 3 falls back to "auto", so export always has a keyword: 3 gives
    // "pointer", 4 gives "auto".
    return CString(kCursorNames[type >= 1 && type <= 3 ? type : 0].name);
}
} // namespace

ScriptNavBarOptionCursor::ScriptNavBarOptionCursor(const CString& name, const CString& description,
                                                   bool hidden, bool exported,
                                                   ScriptNavBarExportMethod method, int cursorType)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nCursorType(cursorType)
{
}

const AttributeTable<ScriptNavBarOptionCursor>& ScriptNavBarOptionCursor::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionCursor;
    ScriptNavBarRows::Named cursorType;
    cursorType.names = kCursorNames;
    // Initialised once; cursorType is filled again on later calls, but only the first one goes
    // into the table.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionCursor), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_nCursorType, u"CursorType", cursorType, 0, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionCursor::Assign(const ScriptNavBarOptionCursor& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionCursor::IsEqual(const ScriptNavBarOption& other) const
{
    // The base comparison goes first, since the cast after it is unchecked.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionCursor&>(other));
}

void ScriptNavBarOptionCursor::GetCursorTexts(CStringArray& texts)
{
    // Discards what the caller's array held, so the positions match the cursor numbers from 0.
    texts.RemoveAll();
    // Empty pieces between semicolons are kept, so a blank text does not shift the ones after it.
    for (const QString& text : LoadResString(3894).ToQString().split(u';'))
        texts.Add(CString(text));
}

CString ScriptNavBarOptionCursor::GetValueText() const
{
    CStringArray texts;
    GetCursorTexts(texts);
    // Unlike the exported keyword, an out-of-range type has no fallback here and shows as empty.
    return m_nCursorType >= 0 && m_nCursorType < texts.GetSize() ? texts[m_nCursorType] : CString();
}

CString ScriptNavBarOptionCursor::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const CString keyword = Keyword(m_nCursorType);
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        // Type 3 gives cursor:pointer; here, 'cursor':'pointer' for JS, and the quoted keyword
        // alone for the other methods.
        return FormatNavBarText(u"cursor:%s;", keyword);
    case ScriptNavBarExportMethod::JS:
        return FormatNavBarText(u"'cursor':'%s'", keyword);
    default:
        return JsQuote(keyword);
    }
}

bool ScriptNavBarOptionCursor::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
