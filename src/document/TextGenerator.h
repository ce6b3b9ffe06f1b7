#pragma once

#include "platform/mfc/CString.h"

// Placeholder text handed out a paragraph, a sentence or a word at a time,
// from a position that moves on and wraps round to the start.
class TextGenerator
{
public:
    // The program's placeholder text, from a random paragraph.
    TextGenerator();
    // The given text (carriage returns dropped), from its start.
    explicit TextGenerator(const CString& text);

    // From the position up to and including the end of the piece (a line
    // feed, a space, or a sentence's closing marks and the one character
    // after them); to the end of the text when there is no such end.
    CString GetParagraph() const { return Piece(ParagraphEnd()); }
    CString GetSentence() const { return Piece(SentenceEnd()); }
    CString GetWord() const { return Piece(WordEnd()); }
    // The position moves past the piece, or to 0 when it had no end.
    void NextParagraph() { MovePast(ParagraphEnd()); }
    void NextSentence() { MovePast(SentenceEnd()); }
    void NextWord() { MovePast(WordEnd()); }

    int GetPosition() const { return m_nPosition; }
    // Clamped into the text.
    void SetPosition(int position);
    // The trimmed phrase is in the text, or, for a phrase of three or more
    // words, its first two words are.
    bool Contains(const CString& phrase) const;

    const CString& GetText() const { return m_strText; }

private:
    // The index of the piece's last character, or -1 for none.
    int ParagraphEnd() const;
    int WordEnd() const;
    int SentenceEnd() const;
    CString Piece(int end) const;
    void MovePast(int end);

    CString m_strText;
    int m_nPosition = 0;
};
