/*
 * Turns text into a form that can stand in HTML, XML, a CSS string, a script string or an address,
 * and reads entities and percent escapes back. EscapeForContext picks the escaper for the place
 * the text goes to; the other functions can be called directly. Most of them walk the text by code
 * point or by character and build a new string in a single pass, so what they insert is not
 * escaped again. Where the output has a code page, characters it cannot hold are written as
 * numeric escapes.
 */
#include "web/export/HtmlEscape.h"

#include <QRegularExpression>
#include <QUrl>

#include "model/links/ScriptText.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/strings/VCCodePage.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HtmlEntityMap.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at i (a pair counts once; a lone surrogate is U+FFFD) and
// the number of UTF-16 units it took.
char32_t CodePointAt(const QString& text, qsizetype i, qsizetype& units)
{
    const char16_t unit = text.at(i).unicode();
    units = 1;
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode()))
    {
        units = 2;
        return QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
    }
    if (QChar::isSurrogate(unit))
        return kReplacement;
    return unit;
}

// Writes a code point above U+FFFF as a surrogate pair, so U+1F600 becomes D83D DE00.
void AppendCodePoint(QString& out, char32_t cp)
{
    if (QChar::requiresSurrogates(cp))
    {
        out += QChar(QChar::highSurrogate(cp));
        out += QChar(QChar::lowSurrogate(cp));
    }
    else
        out += QChar(static_cast<char16_t>(cp));
}

// The width is a minimum: 10 gives 0A with width 2 and A with width 1. Only the digits are made
// upper case, so the x in a prefix stays small.
void AppendHex(QString& out, const char* prefix, unsigned value, int width, const char* suffix)
{
    out += QLatin1String(prefix);
    out += QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
    out += QLatin1String(suffix);
}

// Characters an HTML 4.01 document may not hold at all, not even as a
// reference: the C0 controls but tab, line feed and carriage return,
// DEL and the C1 controls. They are dropped.
bool IsBannedFromHtml(char32_t cp)
{
    return (cp < 0x20 && cp != u'\t' && cp != u'\n' && cp != u'\r') || (cp >= 0x7F && cp <= 0x9F);
}

bool IsAsciiAlphanumeric(char32_t cp)
{
    return (cp >= u'a' && cp <= u'z') || (cp >= u'A' && cp <= u'Z') || (cp >= u'0' && cp <= u'9');
}

bool IsHexDigit(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// Characters kept as they are inside a quoted CSS string.
bool IsPlainCssCharacter(char32_t cp, UINT codePage)
{
    if (IsAsciiAlphanumeric(cp) || cp == u' ' || cp == u'-' || cp == u'_' || cp == u'.' || cp == u',')
        return true;
    // Letters of other scripts have no meaning to CSS.
    return cp >= 0xA0 && cp != 0x2028 && cp != 0x2029 && cp != kReplacement &&
           (codePage == VCCodePage::UTF8 || VCCodePage::CanEncode(codePage, cp)) &&
           QChar::category(cp) != QChar::Other_Format;
}

CString EscapeCssString(const QString& text, UINT codePage)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0, units = 0; i < text.size(); i += units)
    {
        char32_t cp = CodePointAt(text, i, units);
        // CSS has no escape for a zero character, so it is written as the replacement character,
        // \FFFD and a blank.
        if (cp == 0)
            cp = kReplacement;
        if (IsPlainCssCharacter(cp, codePage))
            AppendCodePoint(out, cp);
        else
            // The blank ends the escape, so a hex digit after it stays a character.
            AppendHex(out, "\\", static_cast<unsigned>(cp), 1, " ");
    }
    return CString(std::move(out));
}

// Where the query or the fragment of an address starts; its length without.
qsizetype EndOfPath(const QString& url)
{
    const qsizetype end = url.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return end < 0 ? url.size() : end;
}

// Looks at each input character once and never at its own output, so the ampersand in an inserted
// &lt; is not escaped again, whatever the order of the list.
CString ReplaceEach(const CString& text, std::initializer_list<std::pair<QChar, const char*>> replacements)
{
    QString out;
    out.reserve(text.GetLength());
    for (const QChar ch : text.ToQString())
    {
        const char* replacement = nullptr;
        for (const auto& [from, to] : replacements)
        {
            if (from == ch)
            {
                replacement = to;
                break;
            }
        }
        if (replacement)
            out += QLatin1String(replacement);
        else
            out += ch;
    }
    return CString(std::move(out));
}

} // namespace

CString EscapeForContext(const CString& text, EscapeContext context, UINT codePage, bool* refused)
{
    if (refused)
        *refused = false;
    switch (context)
    {
    case EscapeContext::HtmlText:
    case EscapeContext::Attribute:
        // The entity map covers both quotes, so text escaping serves attributes.
        return EscapeHtmlText(text, codePage, false, false);
    case EscapeContext::Url:
        // A script address is replaced as a whole by a harmless fragment, and the flag lets the
        // caller report it.
        if (IsScriptUrl(text))
        {
            if (refused)
                *refused = true;
            return u"#";
        }
        // Percent escapes come first, then the attribute's entities: "a b&c" becomes a%20b&c and
        // then a%20b&amp;c.
        return EscapeHtmlAttribute(EscapeUrl(text));
    case EscapeContext::CssString:
        return EscapeCssString(text.ToQString(), codePage);
    case EscapeContext::ScriptString:
        return EscapeScriptText(text);
    }
    return {};
}

// Does the same escaping, and turns a refused address into a warning that quotes the original
// text.
CString EscapeForContext(const CString& text, EscapeContext context, UINT codePage, WebExportWarningList& warnings)
{
    bool refused = false;
    CString escaped = EscapeForContext(text, context, codePage, &refused);
    if (refused)
    {
        CString message;
        message.Format(LoadResString(6760), text);
        warnings.AddWarning(WebExportWarningList::kRefused, message);
    }
    return escaped;
}

// Handles each code point by the first rule that fits: drop it, use its entity, keep it if the
// code page can hold it, or write a hex reference. The euro sign becomes &#x20AC; in a code page
// that lacks it.
CString EscapeHtmlText(const CString& text, UINT codePage, bool wordBreak, bool semicolons)
{
    const HtmlEntityMap& map = GetHtmlEntityMap();
    const QString& in = text.ToQString();
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0, units = 0; i < in.size(); i += units)
    {
        const char32_t cp = CodePointAt(in, i, units);
        if (IsBannedFromHtml(cp))
            continue;
        // The range test matters because the cast keeps only 16 bits: U+10026 would otherwise be
        // taken for U+0026, the ampersand.
        const char16_t* entity = cp <= 0xFFFF ? map.GetEntity(static_cast<char16_t>(cp)) : nullptr;
        if (entity)
            out += QString::fromUtf16(entity);
        else if (semicolons && cp == u';')
            out += QLatin1String("&#59;");
        else if (cp < 0x80 || codePage == VCCodePage::UTF8 || VCCodePage::CanEncode(codePage, cp))
            AppendCodePoint(out, cp);
        else
            AppendHex(out, "&#x", static_cast<unsigned>(cp), 1, ";");
        // The break tag is markup, so wordBreak suits text between tags but not attribute values.
        if (wordBreak && cp == u'-')
            out += QLatin1String("<wbr>");
    }
    return CString(std::move(out));
}

// XML defines &apos;, while HTML 4 does not, which is why the HTML escapers write &#39; instead.
CString EscapeXmlText(const CString& text)
{
    return ReplaceEach(text, {{u'"', "&quot;"}, {u'&', "&amp;"}, {u'\'', "&apos;"}, {u'<', "&lt;"}, {u'>', "&gt;"}});
}

// Takes no code page: unlike EscapeHtmlText, it leaves line breaks, no-break spaces and non-ASCII
// characters as they are.
CString EscapeHtmlAttribute(const CString& text)
{
    QString out =
        ReplaceEach(text, {{u'"', "&quot;"}, {u'&', "&amp;"}, {u'\'', "&#39;"}, {u'<', "&lt;"}, {u'>', "&gt;"}})
            .ToQString();
    // Removing characters after the replacement is fine, since no inserted entity contains a
    // banned one.
    out.removeIf([](QChar c) { return IsBannedFromHtml(c.unicode()); });
    return CString(std::move(out));
}

CString EncodeHtmlEntities(const CString& text)
{
    // The code page such texts were written in on the systems they come from.
    constexpr UINT kWesternCodePage = 1252;
    return EscapeHtmlText(text, kWesternCodePage, false, false);
}

// Decodes in one pass, so "&amp;lt;" gives "&lt;" and not "<". An ampersand that starts no known
// reference is kept as plain text.
CString DecodeHtmlEntities(const CString& text)
{
    const QString& in = text.ToQString();
    const auto& entities = GetHtmlEntityMap().GetEntities();
    QString out;
    out.reserve(in.size());
    qsizetype i = 0;
    while (i < in.size())
    {
        if (in.at(i) != u'&')
        {
            out += in.at(i++);
            continue;
        }
        if (in.mid(i, 2) == u"&#")
        {
            // "&#x" and hex digits, or a number as "%i" reads it (0x hex,
            // leading 0 octal, else decimal).
            qsizetype start = i + 2;
            // "&#65;", "&#x41;", "&#0x41;" and "&#0101;" all give the letter A, the last one read
            // as octal.
            int base = 10;
            if (start < in.size() && in.at(start) == u'x')
            {
                base = 16;
                ++start;
            }
            else if (in.mid(start, 2).compare(u"0x", Qt::CaseInsensitive) == 0 && start + 2 < in.size() &&
                     IsHexDigit(in.at(start + 2)))
            {
                base = 16;
                start += 2;
            }
            else if (start + 1 < in.size() && in.at(start) == u'0')
                base = 8;
            qsizetype end = start;
            // Eight digits at most fit in 32 bits even in hex. The upper bounds are exclusive: the
            // colon is the character after 9, and 8 the one after the last octal digit.
            while (end < in.size() && end - start < 8 &&
                   (base == 16 ? IsHexDigit(in.at(end)) : in.at(end) >= u'0' && in.at(end) < (base == 8 ? u'8' : u':')))
                ++end;
            bool ok = false;
            const uint code = in.mid(start, end - start).toUInt(&ok, base);
            // No digits, zero, a lone surrogate or a number beyond Unicode is not decoded; the
            // text then falls through to the named entities.
            if (ok && code != 0 && code <= 0x10FFFF && !QChar::isSurrogate(code))
            {
                AppendCodePoint(out, code);
                // The reference ends with its digits and an optional ';'; the
                // text after an unterminated one is kept.
                i = end < in.size() && in.at(end) == u';' ? end + 1 : end;
                continue;
            }
        }
        bool matched = false;
        for (const auto& [character, entity] : entities)
        {
            // The match is exact, with case and semicolon, so "&AMP;" and "&amp" stay as they are.
            if (in.mid(i, entity.GetLength()) == entity.ToQString())
            {
                out += QChar(character);
                i += entity.GetLength();
                matched = true;
                break;
            }
        }
        if (!matched)
            out += in.at(i++);
    }
    return CString(std::move(out));
}

CString QuoteScriptString(const CString& text)
{
    return u"'" + ReplaceEach(text, {{u'\'', "\\'"}, {u'\r', "\\r"}, {u'\n', "\\n"}}) + u"'";
}

// Also escapes backslashes and double quotes, so C:\x becomes 'C:\\x' and the script reads the
// original text back.
CString QuoteScriptStringFull(const CString& text)
{
    return u"'" +
           ReplaceEach(text, {{u'\\', "\\\\"}, {u'"', "\\\""}, {u'\'', "\\'"}, {u'\r', "\\r"}, {u'\n', "\\n"}}) +
           u"'";
}

// The plus sign becomes its percent escape, so the string gives back a plus only after percent
// decoding.
CString QuoteScriptStringDouble(const CString& text)
{
    return u"\"" + ReplaceEach(text, {{u'\\', "\\\\"}, {u'"', "\\\""}, {u'+', "%2B"}}) + u"\"";
}

// Valid percent escapes are kept, so escaping an address twice changes nothing more: "a%20b"
// stays, while "100%" becomes "100%25".
CString EscapeUrl(const CString& url)
{
    static const QString unsafe = QStringLiteral("\"<>\\^`{|}");
    const QString& in = url.ToQString();
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0, units = 0; i < in.size(); i += units)
    {
        const char32_t cp = CodePointAt(in, i, units);
        const bool escapeStart = cp == u'%' && i + 2 < in.size() && IsHexDigit(in.at(i + 1)) && IsHexDigit(in.at(i + 2));
        if (cp > 0x20 && cp < 0x7F && !unsafe.contains(QChar(static_cast<char16_t>(cp))) && (cp != u'%' || escapeStart))
        {
            out += QChar(static_cast<char16_t>(cp));
            continue;
        }
        // Anything else is escaped byte by byte in UTF-8, so é becomes %C3%A9.
        QString one;
        AppendCodePoint(one, cp);
        for (const char byte : one.toUtf8())
            AppendHex(out, "%", static_cast<unsigned char>(byte), 2, "");
    }
    return CString(std::move(out));
}

// Decodes the path only. The query and fragment are appended unchanged, since an escaped & or #
// there would change its meaning once decoded.
CString UnescapeUrl(const CString& url)
{
    const QString& in = url.ToQString();
    const qsizetype stop = EndOfPath(in);
    QByteArray bytes;
    for (qsizetype i = 0; i < stop; ++i)
    {
        if (in.at(i) == u'%' && i + 2 < stop && IsHexDigit(in.at(i + 1)) && IsHexDigit(in.at(i + 2)))
        {
            // Bytes are gathered first and decoded as UTF-8 at the end, because one character can
            // take several escapes, as %C3%A9 does for é.
            bytes += static_cast<char>(in.mid(i + 1, 2).toUInt(nullptr, 16));
            i += 2;
        }
        else
            bytes += QString(in.at(i)).toUtf8();
    }
    return CString(QString::fromUtf8(bytes) + in.mid(stop));
}

CString CanonicalizeUrl(const CString& url)
{
    const QString& in = url.ToQString();
    const qsizetype stop = EndOfPath(in);
    QString head = in.left(stop);
    head.replace(u' ', QLatin1String("%20"));
    const qsizetype authority = head.indexOf(QLatin1String("://"));
    if (authority > 0)
    {
        // The search starts after the three characters of "://", so it finds the slash that
        // follows the host.
        const qsizetype pathStart = head.indexOf(u'/', authority + 3);
        if (pathStart >= 0)
        {
            QStringList kept;
            const QStringList segments = head.mid(pathStart + 1).split(u'/');
            for (qsizetype s = 0; s < segments.size(); ++s)
            {
                const bool last = s + 1 == segments.size();
                if (segments[s] == u".")
                {
                    // The empty last segment keeps the closing slash: /a/b/.. becomes /a/ and not
                    // /a.
                    if (last)
                        kept << QString();
                }
                else if (segments[s] == u"..")
                {
                    // A ".." at the root has nothing to remove and is dropped.
                    if (!kept.isEmpty())
                        kept.removeLast();
                    if (last)
                        kept << QString();
                }
                else
                    kept << segments[s];
            }
            head = head.left(pathStart + 1) + kept.join(u'/');
        }
    }
    return CString(head + in.mid(stop));
}

// An address of another scheme, or one that yields no local path, comes back unchanged.
CString PathFromFileUrl(const CString& url)
{
    if (!url.ToQString().startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return url;
    const QString path = QUrl(url.ToQString()).toLocalFile();
    return path.isEmpty() ? url : CString(path);
}

// Meant for raw paths: slashes stay, but percent signs, ? and # are encoded too, so "a b/c#1"
// becomes a%20b/c%231 and an already encoded %20 would become %2520.
CString EncodeUrlPath(const CString& path)
{
    return CString(QString::fromLatin1(QUrl::toPercentEncoding(path.ToQString(), "/")));
}
