#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/StringFormat.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"

class INavBarExporter;
class NameValueList;

// The texts navigation-bar options publish. Every text goes through the
// export's script-string escaping, so no page name, option value or stored
// string can end the string, the script element or the attribute it lands
// in; script reads back the very same text.

// The text as a single-quoted script string.
CString JsQuote(const CString& text);
// The text as a double-quoted script string, '+' as "%2B" (Flash variables).
CString JsonQuote(const CString& text);
// A member name: bare when it is an identifier, else quoted.
CString ScriptMemberName(const CString& name);

// CSS: JsQuote(text); JS: "{" text "}"; other methods: the text.
CString WrapExportValue(ScriptNavBarExportMethod method, const CString& text);
// CSS and CSSFile: "name:value;" per pair; JS: quoted pairs joined by ",";
// other methods: empty.
CString FormatStyleProperties(ScriptNavBarExportMethod method, const NameValueList& properties);
// The address of a published file: for CSSFile as the site's CSS file reads
// it, else as the page reads it; empty without an exporter or a path.
CString MakeExportUrl(ScriptNavBarExportMethod method, INavBarExporter* exporter, const CString& path);
// The address escaped for a URL (Flash variables).
CString EscapeNavBarUrl(const CString& url);

// The format filled in, as a new string.
template <typename... Args>
CString FormatNavBarText(FormatString<std::type_identity_t<Args>...> format, const Args&... args)
{
    CString text;
    text.Format(format, args...);
    return text;
}
