/*
 * Joins name and value pairs into script text in one pass, putting the separator before each pair
 * but the first.
 */
#include "web/export/FormatScriptObject.h"

#include "model/forms/NameValueList.h"
#include "platform/mfc/StringFormat.h"

CString FormatScriptObject(const NameValueList& values, bool braces, bool quoteNames)
{
    if (braces && values.GetCount() == 0)
        return u"null";
    // Without braces an empty list gives empty text. Quoted names with braces give {"a":1,"b":2}.
    CString text = braces ? CString(u"{") : CString();
    bool first = true;
    for (const auto& [name, value] : values.GetPairs())
    {
        const CString separator = first ? CString() : CString(quoteNames ? u"," : u",\r\n");
        if (quoteNames)
            text.AppendFormat(u"%s\"%s\":%s", separator, name, value);
        else
            text.AppendFormat(u"%s%s:%s", separator, name, value);
        first = false;
    }
    if (braces)
        text += u"}";
    return text;
}
