#include "platform/story/cmds/CCmdChangeCase.h"

#include <QChar>
#include <QString>
#include <stdexcept>

#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdChangeCase, CCmdRecorded)

namespace {

bool IsWordAt(const CParagraph& paragraph, int i)
{
    const CLogRange word = CSelection::GetWordAt(CLogPos(paragraph.GetStory(), paragraph.GetIndex(), i));
    return !word.IsEmpty() && word.GetFrom().GetIGlyph() <= i && i < word.GetTo().GetIGlyph();
}

char32_t Upper(char32_t c)
{
    return QChar::toUpper(uint(c));
}

char32_t Lower(char32_t c)
{
    return QChar::toLower(uint(c));
}

} // namespace

CCmdChangeCase::CCmdChangeCase(ChangeCase::Type type) : m_type(type)
{
    if (type < ChangeCase::Upper || type > ChangeCase::Sentence)
        throw std::invalid_argument("no such case change");
}

CCmd* CCmdChangeCase::BaseClone() const
{
    return new CCmdChangeCase(m_type);
}

bool CCmdChangeCase::IsTitleCaseException(const CString&, int, const CLogGlyphState&)
{
    return false;
}

void CCmdChangeCase::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    const CSelection saved(*selection, false);
    std::vector<CLogRange> ranges = selection->GetRanges();
    if (selection->IsEmpty()) {
        const CLogRange word = selection->GetCurrentWord();
        if (word.IsEmpty())
            return;
        ranges = {word};
    }
    CGlyphFactory& factory = CGlyphFactory::GetInstance();
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        CStory* story = range->GetFrom().GetStory();
        for (int p = range->GetTo().GetIPara(); p >= range->GetFrom().GetIPara(); --p) {
            const CParagraph& paragraph = *story->GetParagraph(p);
            const int first = p == range->GetFrom().GetIPara() ? range->GetFrom().GetIGlyph() : 0;
            const int last = p == range->GetTo().GetIPara() ? range->GetTo().GetIGlyph() : paragraph.size();
            // The state before the range decides word and sentence starts.
            bool sentenceStart = true, sentenceEnd = false, firstWord = true, keepLower = false;
            int changedFrom = -1, changedTo = -1;
            std::vector<CLogGlyphState> states;
            for (int g = 0; g < last; ++g) {
                const CLogGlyphState& state = paragraph[g];
                const char32_t c = state.GetGlyph()->Get();
                char32_t out = c;
                const bool word = IsWordAt(paragraph, g);
                const bool wordStart = word && !IsWordAt(paragraph, g - 1);
                if (wordStart && m_type == ChangeCase::Title) {
                    int end = g;
                    QString text;
                    while (end < paragraph.size() && IsWordAt(paragraph, end)) {
                        const char32_t w = paragraph[end].GetGlyph()->Get();
                        text += QString::fromUcs4(&w, 1);
                        ++end;
                    }
                    keepLower = !firstWord && IsTitleCaseException(CString(text), end - g, state);
                    firstWord = false;
                }
                switch (m_type) {
                case ChangeCase::Upper:
                    out = Upper(c);
                    break;
                case ChangeCase::Lower:
                    out = Lower(c);
                    break;
                case ChangeCase::Toggle:
                    out = QChar::isUpper(uint(c)) ? Lower(c) : (QChar::isLower(uint(c)) ? Upper(c) : c);
                    break;
                case ChangeCase::Title:
                    out = wordStart && !keepLower ? Upper(c) : Lower(c);
                    break;
                case ChangeCase::Sentence:
                    if (c == U'.' || c == U'!' || c == U'?') {
                        sentenceEnd = true;
                    } else if (state.IsWhiteSpace()) {
                        sentenceStart = sentenceStart || sentenceEnd;
                        sentenceEnd = false;
                    } else if (QChar::isLetterOrNumber(uint(c))) {
                        out = sentenceStart ? Upper(c) : Lower(c);
                        sentenceStart = sentenceEnd = false;
                    }
                    break;
                }
                if (g < first || !state.GetGlyph()->IsChar() || out == c || !IsValidTextChar(out))
                    continue;
                if (changedFrom < 0)
                    changedFrom = g;
                // Unchanged glyphs between changed ones go along as they are.
                for (int k = changedTo < 0 ? g : changedTo; k < g; ++k)
                    states.push_back(paragraph[k]);
                states.emplace_back(factory.GetChar(out), state.GetAttsPtr());
                changedTo = g + 1;
            }
            if (changedFrom < 0)
                continue;
            const int offset = story->ToOffset(CLogPos(story, p, changedFrom));
            Record().Delete(story, offset, changedTo - changedFrom);
            Record().Insert(story, offset, std::move(states));
        }
    }
    *selection = saved;
}

} // namespace Story
