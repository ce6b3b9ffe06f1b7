#pragma once

#include <QtGlobal>

#include "platform/mfc/CString.h"

// Checks a property tree's text piece by piece before the XML reader takes
// it: well-formed UTF-8, and no markup (a tag, comment, processing
// instruction, declaration) or text between elements longer than
// kMaxMarkupRun. The XML reader holds each of those whole, twice over as
// UTF-16, and the tree keeps none of them, so without the bound a text of
// blanks or one long comment would cost more than anything it builds. The
// text of a value, which the tree keeps, is not bounded here.
class VCPropertyXmlTextCheck
{
public:
    // Far past any key, class name or indentation the writer makes.
    static constexpr qint64 kMaxMarkupRun = 1024 * 1024;

    // The piece's bytes that may go on to the reader, or -1 with the
    // failure set. A character cut at the piece's end is not passed: the
    // caller gives it again at the front of the next piece (last marks the
    // final piece, where nothing may stay).
    qint64 Feed(const char* data, qint64 size, bool last);

    bool HasFailed() const { return !m_failure.IsEmpty(); }
    const CString& GetFailure() const { return m_failure; }
    // The 1-based position of the failure, or of what has passed so far.
    qint64 GetLine() const { return m_line; }
    qint64 GetColumn() const { return m_column; }

    // The position of the first byte that is not well-formed UTF-8
    // (overlong forms, surrogates and values past U+10FFFF included), or -1.
    static qsizetype FindInvalidUtf8(const char* text, qsizetype size);

private:
    enum class State
    {
        Text,
        Open, // after "<", until the kind of markup is known
        Tag,
        Quoted,
        Comment,
        Instruction,
        CharacterData
    };
    bool Step(char c);
    void Fail(const char16_t* message);

    State m_state = State::Text;
    // Bytes of the markup or text being read.
    qint64 m_run = 0;
    // Inside <value>, whose text (and character data) the tree keeps.
    bool m_inValue = false;
    bool m_endTag = false;
    char m_quote = 0;
    char m_previous = 0;
    char m_beforePrevious = 0;
    // The first bytes after "<", then of a start tag's name.
    char m_head[10] = {};
    int m_headLength = 0;
    qint64 m_line = 1;
    qint64 m_column = 1;
    CString m_failure;
};
