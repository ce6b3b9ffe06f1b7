/*
 * Tests typed names one character at a time and answers yes or no. Only the anchor check does
 * more: it fills in a message from the string resources and may rewrite the name. The functions
 * share no state and can be called in any order.
 */
#include "model/links/LinkNameRules.h"

#include <QString>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

namespace {

enum : UINT
{
    IDS_ANCHOR_INVALID_CHARS = 1124,
    IDS_ANCHOR_CHAR_LIST = 1125,
    IDS_ANCHOR_NO_SPACE = 1127,
};

bool IsAsciiLetter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

} // namespace

bool IsValidHtmlId(const CString& text)
{
    const QString id = text.ToQString();
    if (id.isEmpty())
        return true;
    if (!IsAsciiLetter(id[0]))
        return false;
    for (const QChar ch : id)
        if (!IsAsciiLetter(ch) && !(ch >= u'0' && ch <= u'9') && ch != u'-' && ch != u'.' && ch != u':' &&
            ch != u'_')
            return false;
    return true;
}

bool ValidateAnchorName(CString& name, CString& message, UINT* messageId)
{
    QString text = name.ToQString();
    if (text.contains(u' ')) {
        message = LoadResString(IDS_ANCHOR_NO_SPACE);
        if (messageId)
            *messageId = IDS_ANCHOR_NO_SPACE;
        // The name is repaired although the answer is false: "my top" comes back as "mytop", so a
        // second call gets past this test and on to the character list.
        text.remove(u' ');
        name = CString(text);
        return false;
    }
    // The refused characters are the resource string itself, which is also inserted in the
    // message, so test and text agree.
    const QString invalid = LoadResString(IDS_ANCHOR_CHAR_LIST).ToQString();
    for (const QChar ch : text) {
        if (invalid.contains(ch)) {
            message.Format(LoadResString(IDS_ANCHOR_INVALID_CHARS), LoadResString(IDS_ANCHOR_CHAR_LIST));
            if (messageId)
                *messageId = IDS_ANCHOR_INVALID_CHARS;
            return false;
        }
    }
    return true;
}

bool IsNonBlank(const CString& text)
{
    return !text.ToQString().trimmed().isEmpty();
}
