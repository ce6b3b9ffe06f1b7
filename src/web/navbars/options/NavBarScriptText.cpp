/*
 * Builds the pieces of script, CSS and URL text that options publish. The quoting functions escape
 * the text first and add the quotes last; the functions that take an export method choose the
 * syntax from it and use the quoting ones for script. None of them keeps state.
 */
#include "web/navbars/options/NavBarScriptText.h"

#include <QUrl>

#include "model/forms/NameValueList.h"
#include "model/links/ScriptText.h"
#include "web/navbars/options/INavBarExporter.h"

CString JsQuote(const CString& text)
{
    return u"'" + EscapeScriptText(text) + u"'";
}

CString JsonQuote(const CString& text)
{
    // The escaped text holds no '"' or '\\'; only '+' is left to spell out.
    CString escaped = EscapeScriptText(text);
    // Runs after the escaping, so that the '%' added here is not escaped in turn: "a+b" becomes
    // "a%2Bb".
    escaped.Replace(u"+", u"%2B");
    return u"\"" + escaped + u"\"";
}

CString ScriptMemberName(const CString& name)
{
    return IsValidScriptIdentifier(name) ? name : JsQuote(name);
}

CString WrapExportValue(ScriptNavBarExportMethod method, const CString& text)
{
    switch (method) {
    case ScriptNavBarExportMethod::CSS:
        return JsQuote(text);
    case ScriptNavBarExportMethod::JS:
        return u"{" + text + u"}";
    default:
        return text;
    }
}

CString FormatStyleProperties(ScriptNavBarExportMethod method, const NameValueList& properties)
{
    CString out;
    switch (method) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        for (const auto& [name, value] : properties.GetPairs())
            out += name + u":" + value + u";";
        break;
    case ScriptNavBarExportMethod::JS:
        for (const auto& [name, value] : properties.GetPairs()) {
            // The comma goes before each pair but the first, so the list never ends in one.
            if (!out.IsEmpty())
                out += u",";
            out += JsQuote(name) + u":" + JsQuote(value);
        }
        break;
    default:
        break;
    }
    return out;
}

CString MakeExportUrl(ScriptNavBarExportMethod method, INavBarExporter* exporter, const CString& path)
{
    if (!exporter || path.IsEmpty())
        return CString();
    if (method == ScriptNavBarExportMethod::CSSFile) {
        CString url = exporter->GetCssFileUrl(path);
        // A backslash starts an escape in CSS, so one left in the path would change the address.
        url.Replace(u"\\", u"/");
        return url;
    }
    return exporter->GetPageUrl(path);
}

CString EscapeNavBarUrl(const CString& url)
{
    // The listed characters keep the address's structure readable; a space becomes "%20".
    return CString(QString::fromLatin1(QUrl::toPercentEncoding(url.ToQString(), "/:?#&=.~-_")));
}
