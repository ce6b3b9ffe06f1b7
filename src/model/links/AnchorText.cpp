/*
 * Splits an anchor link's text into a page number and a name: "12#top" gives 12 and "top".
 */
#include "model/links/AnchorText.h"

#include <QString>

void ParseAnchorText(const CString& anchorText, int& pageIndex, CString& name)
{
    const QString& text = anchorText.ToQString();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    bool ok = false;
    const int number = text.left(end).toInt(&ok);
    // A lone sign or a number too big for int gives 0.
    pageIndex = ok ? number : 0;
    const int hash = anchorText.Find(u'#');
    name = hash < 0 ? anchorText : anchorText.Mid(hash + 1);
}
