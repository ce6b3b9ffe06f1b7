/*
 * Screens XML text for a reader that takes it in pieces, refusing bad UTF-8 and overlong markup
 * before the reader sees them. Feed finds how much of a piece is whole characters, then runs those
 * bytes through Step, a state machine whose state, run length and position carry over from piece
 * to piece. Pieces must therefore come in order, each beginning with the bytes the last call did
 * not accept. The first failure sticks: later calls of Feed return -1.
 */
#include "platform/common/properties/VCPropertyXmlTextCheck.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kCommentStart = "!--";
// At eight bytes this is the longest mark that Step gathers, so m_head must hold at least that
// many.
constexpr std::string_view kCharacterDataStart = "![CDATA[";
constexpr std::string_view kValueElement = "value";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// A sequence cut by the end of the text counts as invalid too, and the index returned is that of
// its lead byte, which lets Feed hold the whole character back.
qsizetype VCPropertyXmlTextCheck::FindInvalidUtf8(const char* text, qsizetype size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    qsizetype i = 0;
    while (i < size) {
        // Stored text is mostly ASCII: eight such bytes are passed at once.
        if (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter.
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = bytes[i];
        int extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 could only begin overlong forms of ASCII, so they fall through to the last
            // branch.
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return i;
        }
        if (i + extra >= size)
            return i;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = bytes[i + k];
            if ((cc & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (cc & 0x3F);
        }
        // The lead byte does not rule out every bad value: E0 80 80 gives 0, ED A0 80 gives the
        // surrogate 0xD800 and F4 90 80 80 gives 0x110000.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

void VCPropertyXmlTextCheck::Fail(const char16_t* message)
{
    m_failure = CString(message);
}

qint64 VCPropertyXmlTextCheck::Feed(const char* data, qint64 size, bool last)
{
    if (HasFailed())
        return -1;
    qint64 limit = size;
    bool badText = false;
    const qsizetype bad = FindInvalidUtf8(data, size);
    if (bad >= 0) {
        // A character the piece cuts may be whole with the next one.
        limit = bad;
        // A cut character leaves at most three bytes, so more than that, or anything left in the
        // last piece, is an error. Up to three bytes that are wrong in themselves are held back
        // and judged with the next piece.
        badText = last || size - bad > 3;
    }
    // The good bytes before a bad one are stepped first, so the position ends at the bad character
    // and an earlier markup failure is the one reported.
    for (qint64 i = 0; i < limit; ++i) {
        const char c = data[i];
        if (!Step(c))
            return -1;
        // Continuation bytes add no column, so a two-byte character is one column. The position
        // moves after Step, so on failure it still names the refused character.
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++m_column;
        }
    }
    if (badText) {
        Fail(u"the text is not valid UTF-8");
        return -1;
    }
    return limit;
}

bool VCPropertyXmlTextCheck::Step(char c)
{
    const char previous = m_previous;
    const char beforePrevious = m_beforePrevious;
    m_beforePrevious = m_previous;
    m_previous = c;
    if (m_state == State::Text) {
        if (c == '<') {
            m_state = State::Open;
            m_run = 1;
            m_headLength = 0;
            return true;
        }
        // A value's text is what the tree keeps; between elements only
        // blanks stand, which nothing keeps.
        if (!m_inValue && ++m_run > kMaxMarkupRun) {
            Fail(u"the text holds blanks between elements longer than the program reads");
            return false;
        }
        return true;
    }
    // Markup is counted from its "<", and a run of exactly kMaxMarkupRun bytes still passes.
    const bool keptData = m_state == State::CharacterData && m_inValue;
    if (!keptData && ++m_run > kMaxMarkupRun) {
        Fail(u"the text holds markup longer than the program reads");
        return false;
    }
    switch (m_state) {
    case State::Open: {
        if (m_headLength == 0 && c == '?') {
            m_state = State::Instruction;
            m_previous = 0;
            return true;
        }
        if (m_headLength == 0 && c == '/') {
            m_state = State::Tag;
            m_endTag = true;
            return true;
        }
        if (m_headLength == 0 && c != '!') {
            // A start tag: its name is gathered in the tag.
            m_state = State::Tag;
            m_endTag = false;
            m_head[m_headLength++] = c;
            return true;
        }
        m_head[m_headLength++] = c;
        const std::string_view head(m_head, static_cast<size_t>(m_headLength));
        if (head == kCommentStart) {
            m_state = State::Comment;
            // Clearing the previous byte keeps the opening dashes from counting towards the end:
            // neither "<!-->" nor "<!--->" closes the comment.
            m_previous = 0;
        } else if (head == kCharacterDataStart) {
            m_state = State::CharacterData;
            m_previous = 0;
        } else if (!kCommentStart.starts_with(head) && !kCharacterDataStart.starts_with(head)) {
            // Only a document type declaration starts so; the reader takes none.
            Fail(u"document type declarations are not accepted");
            return false;
        }
        return true;
    }
    case State::Tag:
        if (c == '"' || c == '\'') {
            m_state = State::Quoted;
            m_quote = c;
            // A quote ends the name as well; while in Quoted, a ">" does not close the tag.
            m_headLength = m_headLength > 0 ? -m_headLength : m_headLength;
        } else if (c == '>') {
            const int nameLength = m_headLength < 0 ? -m_headLength : m_headLength;
            const bool isValue =
                !m_endTag && std::string_view(m_head, static_cast<size_t>(nameLength)) == kValueElement;
            // "<value/>" has no text, so the "/" just before ">" leaves this false; an end tag
            // clears it too.
            m_inValue = isValue && previous != '/';
            m_state = State::Text;
            m_run = 0;
        } else if (!m_endTag && m_headLength > 0) {
            // Still in the name: a blank or "/" ends it (a negative length).
            if (IsBlank(c) || c == '/')
                m_headLength = -m_headLength;
            else if (m_headLength < static_cast<int>(sizeof m_head))
                m_head[m_headLength++] = c;
            else
                m_headLength = -m_headLength; // too long to be "value"
        }
        return true;
    case State::Quoted:
        if (c == m_quote)
            m_state = State::Tag;
        return true;
    case State::Comment:
    case State::Instruction:
    case State::CharacterData: {
        // "-->", "?>" and "]]>" end them.
        const char mark = m_state == State::Comment ? '-' : m_state == State::Instruction ? '?' : ']';
        if (c == '>' && previous == mark && (m_state == State::Instruction || beforePrevious == mark)) {
            m_state = State::Text;
            m_run = 0;
        }
        return true;
    }
    case State::Text:
        break;
    }
    return true;
}
