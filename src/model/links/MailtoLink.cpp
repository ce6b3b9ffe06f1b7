/*
 * Builds the text of e-mail links from a MailtoLink's fields and takes such text apart again.
 * Composing and parsing move fields in their stored form and never encode or decode them, so a
 * caller runs EncodeField on typed text before storing it and DecodeField on a field before
 * showing it. Links to a user's detail put a number in place of the address and share the same
 * parameter code.
 */
#include "model/links/MailtoLink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace {

// The order must match the arrays in both FieldOf functions, since one index picks the key and its
// field. It also sets the order in which parameters are written.
const char16_t* const kKeys[] = {u"cc=", u"bcc=", u"subject=", u"body="};

CString* FieldOf(MailtoLink& link, int index)
{
    CString* fields[] = {&link.m_strCc, &link.m_strBcc, &link.m_strSubject, &link.m_strBody};
    return fields[index];
}

const CString& FieldOf(const MailtoLink& link, int index)
{
    const CString* fields[] = {&link.m_strCc, &link.m_strBcc, &link.m_strSubject, &link.m_strBody};
    return *fields[index];
}

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

CString MailtoLink::ComposeParameters() const
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const QString field = FieldOf(*this, i).ToQString().trimmed();
        if (field.isEmpty())
            continue;
        // The text is still empty until a first field is written, so skipped fields never cost the
        // "?". With only subject "Hi" and body "Yo" set, the result is "?subject=Hi&body=Yo".
        text += text.isEmpty() ? u'?' : u'&';
        text += QString::fromUtf16(kKeys[i]);
        text += field;
    }
    return CString(text);
}

CString MailtoLink::Compose() const
{
    const QString address = m_strAddress.ToQString().trimmed();
    if (address.isEmpty())
        return CString();
    return CString(address + ComposeParameters().ToQString());
}

void MailtoLink::ParseParameters(const CString& parameters)
{
    QString rest = parameters.ToQString();
    while (rest.startsWith(u'?'))
        rest.remove(0, 1);
    // Splitting comes before any decoding, so an "&" inside a field must be stored as "%26" to
    // stay in it. A field without a piece keeps its value, and of two pieces with the same key the
    // later one wins.
    for (const QString& piece : rest.split(u'&')) {
        // "bcc=" before "cc=" would not matter: a piece starts with one key.
        for (int i = 0; i < 4; ++i) {
            const QString key = QString::fromUtf16(kKeys[i]);
            if (piece.startsWith(key, Qt::CaseInsensitive)) {
                *FieldOf(*this, i) = CString(piece.mid(key.size()));
                break;
            }
        }
    }
}

MailtoLink MailtoLink::Parse(const CString& text)
{
    MailtoLink link;
    const QString whole = text.ToQString();
    const qsizetype question = whole.indexOf(u'?');
    link.m_strAddress = CString(question < 0 ? whole : whole.left(question));
    if (question >= 0)
        link.ParseParameters(CString(whole.mid(question + 1)));
    return link;
}

CString MailtoLink::ComposeUserDataText(int detail, bool email, const MailtoLink& fields)
{
    QString text = QString::number(detail);
    // For detail 3 with an address and subject "Hi" the text is "3?subject=Hi"; without an address
    // it is just "3".
    if (email && !fields.m_strAddress.IsEmpty())
        text += fields.ComposeParameters().ToQString();
    return CString(text);
}

int MailtoLink::ParseUserDataText(const CString& text, int fallback, MailtoLink& fields)
{
    const QString whole = text.ToQString();
    qsizetype digits = 0;
    // Nine digits at most keep the number within an int: 999999999 still fits. "12?cc=x" stops
    // after two digits and leaves "?cc=x" for the fields.
    while (digits < whole.size() && digits < 9 && whole[digits] >= u'0' && whole[digits] <= u'9')
        ++digits;
    if (digits == 0)
        return fallback;
    // A single parameter has no "&" and is read back too.
    if (whole.size() > digits)
        fields.ParseParameters(CString(whole.mid(digits)));
    return whole.left(digits).toInt();
}

CString MailtoLink::EncodeField(const CString& typed)
{
    // Single line ends become CR LF, as mail wants them.
    QString text = typed.ToQString();
    // The pair is folded to one line feed first; otherwise the next step would turn its carriage
    // return into a second line end.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray utf8 = text.toUtf8();
    QString out;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Any byte not listed is escaped, including "%" itself, which becomes "%25" so that
        // decoding can tell it from an escape. Characters outside ASCII are escaped byte by byte:
        // "é" gives "%C3%A9".
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                           byte == '~' || byte == '@' || byte == '!' || byte == '$' || byte == '\'' ||
                           byte == '(' || byte == ')' || byte == '*' || byte == '+' || byte == ',' ||
                           byte == ';' || byte == ':' || byte == '/';
        if (plain)
            out += QChar(byte);
        else
            out += QString::asprintf("%%%02X", byte);
    }
    return CString(out);
}

CString MailtoLink::DecodeField(const CString& stored)
{
    const QByteArray in = stored.ToQString().toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Both hex digits must lie inside the text, so a trailing "%4" is copied as it stands.
        // Decoded bytes are not looked at again: "%2541" gives "%41", not "A".
        if (in[i] == '%' && i + 2 < in.size() + 0 && IsHex(in[i + 1]) && IsHex(in[i + 2])) {
            out += static_cast<char>(QByteArray(in.constData() + i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += in[i];
        }
    }
    // Conversion waits until all bytes are collected, because one character may be spread over
    // several escapes.
    return CString(QString::fromUtf8(out));
}

bool IsValidEmailAddress(const CString& address)
{
    const QString text = address.ToQString();
    const qsizetype at = text.indexOf(u'@');
    if (at < 0)
        return false;
    static const QString forbidden = QStringLiteral("()<>@,;:\\\"[]");
    for (qsizetype i = 0; i < at; ++i)
        if (forbidden.contains(text[i]))
            return false;
    return text.indexOf(u'.', at + 1) > at;
}
