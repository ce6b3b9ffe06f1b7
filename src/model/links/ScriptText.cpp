/*
 * Turns names, texts, colours and font faces into the spellings that script and CSS expect. The
 * functions keep no state between calls. The identifier checks build on each other, as do the
 * colour formatters, so a change to IsAsciiIdentifier or ToHtmlRgb reaches their callers here too.
 */
#include "model/links/ScriptText.h"

#include <QString>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr const char16_t* kReservedWords[] = {
    u"abstract", u"boolean",   u"break",      u"byte",      u"case",       u"catch",     u"char",    u"class",
    u"const",    u"continue",  u"debugger",   u"default",   u"delete",     u"do",        u"double",  u"else",
    u"enum",     u"export",    u"extends",    u"false",     u"final",      u"finally",   u"float",   u"for",
    u"function", u"goto",      u"if",         u"implements", u"import",    u"in",        u"instanceof", u"int",
    u"interface", u"long",     u"native",     u"new",       u"null",       u"package",   u"private", u"protected",
    u"public",   u"return",    u"short",      u"static",    u"super",      u"switch",    u"synchronized", u"this",
    u"throw",    u"throws",    u"transient",  u"true",      u"try",        u"typeof",    u"var",     u"void",
    u"volatile", u"while",     u"with"};

bool IsAsciiLetter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

bool IsAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

void AppendHex(QString& out, const char* prefix, unsigned value, int width)
{
    out += QLatin1String(prefix);
    out += QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}

} // namespace

CString EscapeScriptText(const CString& text)
{
    // Quotes, the backslash, '<', '>' and '&' are absent on purpose: a character added here goes
    // out unescaped.
    static const QString plain = QStringLiteral(" -_.,:;!?()[]{}@#$%^*+=~|/");
    const QString& in = text.ToQString();
    QString out;
    out.reserve(in.size());
    for (const QChar ch : in)
    {
        const char16_t unit = ch.unicode();
        if (IsAsciiLetter(ch) || IsAsciiDigit(ch) || plain.contains(ch))
            out += ch;
        else if (unit < 0x100)
            AppendHex(out, "\\x", unit, 2);
        else
            AppendHex(out, "\\u", unit, 4);
    }
    return CString(std::move(out));
}

bool IsAsciiIdentifier(const CString& name, bool dollar)
{
    const QString& text = name.ToQString();
    // The empty test must come first, because front() needs at least one character.
    if (text.isEmpty() || IsAsciiDigit(text.front()))
        return false;
    for (const QChar ch : text)
    {
        if (!IsAsciiLetter(ch) && !IsAsciiDigit(ch) && ch != u'_' && !(dollar && ch == u'$'))
            return false;
    }
    return true;
}

bool IsValidScriptIdentifier(const CString& name)
{
    if (!IsAsciiIdentifier(name, true))
        return false;
    for (const char16_t* word : kReservedWords)
    {
        if (name == word)
            return false;
    }
    return true;
}

// Swaps the red and blue bytes and drops the top byte: 0x00332211 becomes 0x112233.
DWORD ToHtmlRgb(COLORREF colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

CString FormatHtmlColour(COLORREF colour)
{
    CString text;
    // The padding to six digits matters when red is low: pure blue is 0x0000FF and must give
    // "#0000ff", not "#ff".
    text.Format(u"#%06x", static_cast<unsigned>(ToHtmlRgb(colour)));
    return text;
}

CString FormatHtmlColourOrTransparent(const VorelGDI::CColour* colour)
{
    return colour ? FormatHtmlColour(colour->GetRGB()) : CString(u"transparent");
}

const char16_t* CssGenericFamily(const CString& face)
{
    LOGFONT font;
    // The font structure starts uninitialised, so its fields are read only after the lookup
    // succeeds.
    if (!VCInstalledFonts::GetLogFont(face, font))
        return u"serif";
    // The family sits in the high four bits and the pitch in the low ones. A variable-pitch Swiss
    // face has 0x22, which the mask reduces to 0x20, FF_SWISS.
    switch (font.lfPitchAndFamily & 0xF0) {
    case FF_SWISS:
        return u"sans-serif";
    case FF_MODERN:
        return u"monospace";
    case FF_SCRIPT:
        return u"cursive";
    default:
        return u"serif";
    }
}
