#pragma once

#include "platform/mfc/CString.h"

class CmdTransaction;
class Frame;
class TextGenerator;
namespace Story {
class CSelection;
}

// Fills a text frame from the caret with placeholder text: whole
// paragraphs while they fit, then whole sentences, then whole words, so
// that the frame is full and never overflows. The text carries the
// placeholder character style, and spelling is checked afresh.
class PlaceholderTextFiller
{
public:
    // The character style placeholder text carries; made when the sheet
    // lacks it.
    static const CString& GetStyleName();

    PlaceholderTextFiller(CmdTransaction& transaction, Frame& frame, Story::CSelection& selection,
                          TextGenerator& generator);

    // Replaces the selected text first. Answers whether the text changed
    // (the selection went, or placeholder text went in).
    bool Fill();

private:
    enum class Unit
    {
        Paragraph,
        Sentence,
        Word
    };

    void EnsureStyle();
    // Puts in the text with the placeholder attributes at the caret and
    // leaves the caret after it.
    void Insert(const CString& text);
    // Puts the unit in; takes it out again and answers false when the frame
    // then overflows.
    bool TryUnit(Unit unit);
    void DeleteRange(int from, int to);
    bool IsOverflowing();
    // Whether the paragraph at the caret has no space before or after.
    bool HasNoParagraphSpace() const;
    bool IsWhiteSpaceAt(int offset) const;
    int CaretOffset() const;

    CmdTransaction& m_transaction;
    Frame& m_frame;
    Story::CSelection& m_selection;
    TextGenerator& m_generator;
};
