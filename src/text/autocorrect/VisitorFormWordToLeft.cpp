/*
 * Reads a run of letters and digits leftwards in three steps: over the trigger, over any symbols
 * beside the word, then through the word itself. The arguments are written only when a word is
 * found.
 */
#include "text/autocorrect/VisitorFormWordToLeft.h"

#include <cwctype>

#include <QString>

#include "text/autocorrect/ApplyAutoCorrectVisitor.h"
#include "text/autocorrect/AutoCorrector.h"

namespace {

bool IsAlNum(char32_t c)
{
    return std::iswalpha(wint_t(c)) || std::iswdigit(wint_t(c));
}

} // namespace

bool VisitorFormWordToLeft::FormWord(int& start, int& end, CString& text) const
{
    Story::CStory* story = m_owner.GetStory();
    if (!story || end <= 0)
        return false;
    int p = end - 1;
    auto charLeft = [&](int from) {
        for (; from >= 0; --from)
            if (ApplyAutoCorrectVisitor::At(story, from).IsChar())
                return from;
        return -1;
    };
    // Over the trigger, which may be a tab or line break glyph.
    if (m_owner.GetLastChar() != 13)
        --p;
    // Glyphs that are no characters are skipped here only; in the loops below such a glyph fails
    // the search or ends the word.
    p = charLeft(p);
    if (p < 0)
        return false;
    // Only this nearest character is tested for being a delimiter or whitespace; it decides
    // whether the search goes on at all.
    const char32_t before = ApplyAutoCorrectVisitor::At(story, p).c;
    if (AutoCorrector::IsDelimiter(before) || std::iswspace(wint_t(before)))
        return false;
    // Characters before the first letter or digit are passed over.
    while (p >= 0) {
        const ApplyAutoCorrectVisitor::Glyph glyph = ApplyAutoCorrectVisitor::At(story, p);
        if (!glyph.IsChar())
            return false;
        if (IsAlNum(glyph.c))
            break;
        --p;
    }
    if (p < 0)
        return false;
    // Saved before the next loop moves p, as the word's exclusive end. For "x(tm)" with ")" as the
    // trigger, p is 3 here and the end is 4.
    const int wordEnd = p + 1;
    std::u32string word;
    for (; p >= 0; --p) {
        const ApplyAutoCorrectVisitor::Glyph glyph = ApplyAutoCorrectVisitor::At(story, p);
        if (!glyph.IsChar() || !IsAlNum(glyph.c))
            break;
        word.insert(word.begin(), glyph.c);
    }
    // The loop stops one left of the word, or at -1 when the word opens the story, so adding one
    // is right in both cases. In "x(tm)" it stops on the bracket at 1 and start is 2.
    start = p + 1;
    end = wordEnd;
    text = CString(QString::fromUcs4(word.data(), qsizetype(word.size())));
    return true;
}
