/*
 * Splits option-list text into keywords and values in one pass from left to right. Parse and Items
 * both read through ReadToken and move one position along the text, with SkipBlanks carrying it
 * over the space between tokens; Parse also expects a keyword and "=" before each value. A group
 * keeps its escapes, so it can either be turned into plain text or be split again into items. Both
 * readers fill a local list and hand it over only at the end, so failing input leaves the caller's
 * list as it was.
 */
#include "platform/pdf/PdfOptionList.h"

namespace {

bool IsBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n';
}

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Reads one word or group at pos (not at a blank); pos ends past it.
bool ReadToken(QStringView text, qsizetype& pos, PdfOptionList::Token& token, QString* error)
{
    token = {};
    if (text[pos] == u'}')
        return Fail(error, QStringLiteral("unmatched \"}\" at %1").arg(pos));
    if (text[pos] != u'{') {
        const qsizetype start = pos;
        // A backslash has no special meaning in a word, and "=" does not end it: "a=1=2" gives the
        // value "1=2".
        while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != u'{' && text[pos] != u'}')
            ++pos;
        token.raw = text.mid(start, pos - start).toString();
        return true;
    }
    const qsizetype start = ++pos;
    int depth = 1;
    while (pos < text.size()) {
        const QChar ch = text[pos];
        if (ch == u'\\') {
            if (pos + 1 >= text.size())
                return Fail(error, QStringLiteral("backslash at the end of a group"));
            // Steps over the escaped character so that an escaped brace does not change the depth:
            // "{a\}b}" ends at its last brace.
            pos += 2;
            continue;
        }
        if (ch == u'{')
            ++depth;
        else if (ch == u'}' && --depth == 0) {
            token.raw = text.mid(start, pos - start).toString();
            token.braced = true;
            ++pos;
            return true;
        }
        ++pos;
    }
    // start lies one past the opening brace, so the message points at the brace itself.
    return Fail(error, QStringLiteral("unmatched \"{\" at %1").arg(start - 1));
}

void SkipBlanks(QStringView text, qsizetype& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

} // namespace

QString PdfOptionList::Token::Text() const
{
    if (!braced)
        return raw;
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A single backslash at the very end has nothing to escape and is kept.
        if (raw[i] == u'\\' && i + 1 < raw.size())
            ++i;
        out += raw[i];
    }
    return out;
}

bool PdfOptionList::Parse(QStringView text, std::vector<Option>& options, QString* error)
{
    std::vector<Option> read;
    qsizetype pos = 0;
    SkipBlanks(text, pos);
    while (pos < text.size()) {
        const qsizetype start = pos;
        while (pos < text.size() && text[pos] != u'=' && !IsBlank(text[pos]) && text[pos] != u'{' &&
               text[pos] != u'}')
            ++pos;
        // The "=" must follow the keyword directly: "a =b" fails because the blank ends the
        // keyword first.
        if (pos == start || pos >= text.size() || text[pos] != u'=')
            return Fail(error, QStringLiteral("no \"keyword=\" at %1").arg(start));
        Option option;
        option.keyword = text.mid(start, pos - start).toString();
        ++pos;
        // "keyword=" at the end or before a blank: an empty word.
        if (pos < text.size() && !IsBlank(text[pos]) && !ReadToken(text, pos, option.value, error))
            return false;
        read.push_back(std::move(option));
        // No blank is required after a group, so "a={x}b=1" reads as two options.
        SkipBlanks(text, pos);
    }
    options = std::move(read);
    return true;
}

bool PdfOptionList::Items(QStringView raw, std::vector<Token>& items, QString* error)
{
    std::vector<Token> read;
    qsizetype pos = 0;
    SkipBlanks(raw, pos);
    while (pos < raw.size()) {
        Token token;
        if (!ReadToken(raw, pos, token, error))
            return false;
        read.push_back(std::move(token));
        SkipBlanks(raw, pos);
    }
    items = std::move(read);
    return true;
}

// The result points into the given list and holds only while that list is unchanged.
const PdfOptionList::Token* PdfOptionList::Find(const std::vector<Option>& options, QStringView keyword)
{
    for (const Option& option : options)
        if (option.keyword == keyword)
            return &option.value;
    return nullptr;
}
