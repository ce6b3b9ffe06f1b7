/*
 * Turns a marker's typed text into info window HTML, then into the inside of a script string.
 */
#include "web/objects/GoogleMapsMarker.h"

#include <QString>

#include "model/links/ScriptText.h"

CString GoogleMapsMarker::GetInfoWindowHtml() const
{
    QString text = m_strText.ToQString();
    text.remove(QLatin1Char('\r'));
    // Quotes come after toHtmlEscaped(), which leaves them alone and would otherwise turn the "&"
    // of "&#39;" into "&amp;".
    text = text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    if (!m_bFormatText)
        return CString(text);
    // Done after escaping, so that these tags stay markup.
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return CString(QStringLiteral("<div style=\"font-family:'Arial', sans-serif; font-size:12.0px; "
                                  "line-height:1.15em;\">") +
                   text + QStringLiteral("</div>"));
}

CString GoogleMapsMarker::GetScriptText() const
{
    QString html = GetInfoWindowHtml().ToQString();
    // unescape() would turn a typed "%3C" into markup.
    html.replace(QLatin1Char('%'), QStringLiteral("%25"));
    return EscapeScriptText(CString(html));
}
