#include "web/navbars/options/ScriptNavBarOptionCursor.h"

#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionCursor, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr Kernel::EnumName kCursorNames[] = {{0, u"auto"}, {1, u"default"}, {2, u"crosshair"}, {3, u"pointer"}};

CString Keyword(int type)
{
    return CString(kCursorNames[type >= 1 && type <= 3 ? type : 0].name);
}
} // namespace

ScriptNavBarOptionCursor::ScriptNavBarOptionCursor(const CString& name, const CString& description, bool hidden,
                                                   bool exported, ScriptNavBarExportMethod method, int cursorType)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nCursorType(cursorType)
{
}

void ScriptNavBarOptionCursor::Assign(const ScriptNavBarOptionCursor& other)
{
    ScriptNavBarOption::Assign(other);
    m_nCursorType = other.m_nCursorType;
}

bool ScriptNavBarOptionCursor::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           m_nCursorType == static_cast<const ScriptNavBarOptionCursor&>(other).m_nCursorType;
}

void ScriptNavBarOptionCursor::GetCursorTexts(CStringArray& texts)
{
    texts.RemoveAll();
    for (const QString& text : LoadResString(3894).ToQString().split(u';'))
        texts.Add(CString(text));
}

CString ScriptNavBarOptionCursor::GetValueText() const
{
    CStringArray texts;
    GetCursorTexts(texts);
    return m_nCursorType >= 0 && m_nCursorType < texts.GetSize() ? texts[m_nCursorType] : CString();
}

CString ScriptNavBarOptionCursor::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const CString keyword = Keyword(m_nCursorType);
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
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
    ExchangeEnumName(ex, u"CursorType", m_nCursorType, 0, kCursorNames);
    return true;
}
