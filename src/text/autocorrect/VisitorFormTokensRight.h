#pragma once

class AutoCorrector;

// Splits a range of the caret's story into sub-tokens, scanning right: a
// delimiter stands alone; any other non-whitespace character begins a
// sub-token that runs until a delimiter, a digit or a glyph that is no
// character. So "x(y)" is x, (, y and ), "1st" is one and "12" two.
class VisitorFormTokensRight
{
public:
    explicit VisitorFormTokensRight(AutoCorrector& owner) : m_owner(owner) {}

    // Moves start to the first non-whitespace character in [start, end)
    // (not past a paragraph end), and keeps end for NextSubToken.
    bool FirstSubToken(int& start, int end);
    // Moves start to where the sub-token at it ends; false when there is
    // none there or that is the end.
    bool NextSubToken(int& start) const;

private:
    AutoCorrector& m_owner;
    int m_nEnd = 0;
};
