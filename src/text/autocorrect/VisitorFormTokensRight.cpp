/*
 * Steps through a range sub-token by sub-token. FirstSubToken has to be called first, as it stores
 * the range's end that bounds each later NextSubToken; the caller keeps the current start and
 * passes it back in.
 */
#include "text/autocorrect/VisitorFormTokensRight.h"

#include <cwctype>

#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/AutoCorrector.h"

bool VisitorFormTokensRight::FirstSubToken(int& start, int end)
{
    m_nEnd = end;
    Story::CStory* story = m_owner.GetStory();
    for (int p = start; p < end; ++p) {
        const ApplyAutoCorrectVisitor::Glyph glyph = ApplyAutoCorrectVisitor::At(story, p);
        if (glyph.kind == ApplyAutoCorrectVisitor::ParagraphEnd)
            return false;
        if (glyph.IsChar() && !std::iswspace(wint_t(glyph.c))) {
            start = p;
            return true;
        }
    }
    return false;
}

bool VisitorFormTokensRight::NextSubToken(int& start) const
{
    Story::CStory* story = m_owner.GetStory();
    const ApplyAutoCorrectVisitor::Glyph first = ApplyAutoCorrectVisitor::At(story, start);
    if (start >= m_nEnd || !first.IsChar() || std::iswspace(wint_t(first.c)))
        return false;
    // A delimiter keeps this one-character length. For other characters the scan starts at the
    // second one, so a leading digit does not end its own sub-token.
    int p = start + 1;
    if (!AutoCorrector::IsDelimiter(first.c)) {
        for (; p < m_nEnd; ++p) {
            const ApplyAutoCorrectVisitor::Glyph glyph = ApplyAutoCorrectVisitor::At(story, p);
            if (!glyph.IsChar() || AutoCorrector::IsDelimiter(glyph.c) || std::iswdigit(wint_t(glyph.c)) ||
                std::iswspace(wint_t(glyph.c)))
                break;
        }
    }
    // For "x(y)" with end 4, start goes 0, 1, 2, 3 and then false. On false start is unchanged. If
    // a space ended the sub-token, start is left on it and the next call returns false.
    if (p >= m_nEnd)
        return false;
    start = p;
    return true;
}
