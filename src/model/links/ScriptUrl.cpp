#include "model/links/ScriptUrl.h"

#include <QString>

bool IsScriptUrl(const CString& url)
{
    // Browsers drop leading blanks and controls, and tabs and line ends
    // anywhere, before they read the scheme.
    QString scheme;
    bool leading = true;
    for (const QChar ch : url.ToQString())
    {
        const char16_t unit = ch.unicode();
        if (leading && unit <= 0x20)
            continue;
        leading = false;
        if (unit == u'\t' || unit == u'\r' || unit == u'\n')
            continue;
        if (unit == u':')
            break;
        const bool alnum = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
                           (unit >= u'0' && unit <= u'9');
        if (!alnum && unit != u'+' && unit != u'-' && unit != u'.')
            return false;
        scheme += ch.toLower();
    }
    return scheme == u"javascript" || scheme == u"vbscript" || scheme == u"data";
}
