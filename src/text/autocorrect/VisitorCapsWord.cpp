/*
 * Tests or collects word characters to the left of a position, stopping at a paragraph's start so
 * that text of the previous paragraph is not joined on.
 */
#include "text/autocorrect/VisitorCapsWord.h"

#include <cwctype>

#include <QString>

#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/AutoCorrector.h"

namespace {

bool IsWordChar(const ApplyAutoCorrectVisitor::Glyph& glyph)
{
    return glyph.IsChar() && !std::iswspace(wint_t(glyph.c)) && !AutoCorrector::IsDelimiter(glyph.c);
}

} // namespace

bool VisitorCapsWord::IsWordCharBefore(int position) const
{
    Story::CStory* story = m_owner.GetStory();
    if (ApplyAutoCorrectVisitor::IsParagraphStart(story, position))
        return false;
    return IsWordChar(ApplyAutoCorrectVisitor::At(story, position - 1));
}

void VisitorCapsWord::ReadWordLeft(int& start, int end, CString& text) const
{
    Story::CStory* story = m_owner.GetStory();
    std::u32string word;
    // One past end stands for an empty word. Here end is inclusive: for "a bc" with end 3, start
    // moves to 3 and then 2, and the text is "bc".
    start = end + 1;
    for (int p = end; p >= 0; --p) {
        const ApplyAutoCorrectVisitor::Glyph glyph = ApplyAutoCorrectVisitor::At(story, p);
        if (!IsWordChar(glyph))
            break;
        word.insert(word.begin(), glyph.c);
        start = p;
        // Checked after the glyph has been taken, so the paragraph's first character still belongs
        // to the word.
        if (ApplyAutoCorrectVisitor::IsParagraphStart(story, p))
            break;
    }
    text = CString(QString::fromUcs4(word.data(), qsizetype(word.size())));
}
