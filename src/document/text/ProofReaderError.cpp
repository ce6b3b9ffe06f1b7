#include "document/text/ProofReaderError.h"

#include <algorithm>

#include <QString>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

int ProofReaderError::GetLanguage() const
{
    Story::CStory* story = range.GetFrom().GetStory();
    if (!story)
        return 1024;
    const Story::CGlyphAtts* atts = story->GetState(story->ToOffset(range.GetFrom())).GetAtts();
    return atts ? atts->GetLanguageCode() : 1024;
}

Story::CLogPos ProofReaderError::FindSentenceEnd(const Story::CLogPos& from)
{
    Story::CStory* story = from.GetStory();
    if (!story)
        return from;
    int p = story->ToOffset(from);
    const int last = story->size() - 1;
    CString previous = story->GetState(p).GetGlyph()->GetText();
    while (p < last && !story->GetState(p).GetGlyph()->IsHardLineEnd()) {
        ++p;
        const Story::CLogGlyphState& state = story->GetState(p);
        const CString text = state.GetGlyph()->GetText();
        const bool terminated = previous == CString(u".") || previous == CString(u"!") || previous == CString(u"?");
        if (terminated && (state.IsWhiteSpace() || text == CString(u"\"")))
            break;
        previous = text;
    }
    // The story's last paragraph end has no position after it.
    return story->ToLogPos(std::min(p + 1, last));
}

Story::CLogRange ProofReaderError::GetSentenceRange() const
{
    Story::CStory* story = range.GetFrom().GetStory();
    if (!story)
        return range;
    Story::CLogPos start(story, range.GetFrom().GetIPara(), 0);
    const int end = story->ToOffset(range.GetTo());
    for (;;) {
        const Story::CLogPos sentenceEnd = FindSentenceEnd(start);
        if (story->ToOffset(sentenceEnd) >= end || sentenceEnd == start)
            return Story::CLogRange(start, sentenceEnd);
        start = sentenceEnd;
    }
}

CString ProofReaderError::TextOf(const Story::CLogRange& range)
{
    Story::CStory* story = range.GetFrom().GetStory();
    if (!story)
        return CString();
    QString text;
    for (int p = story->ToOffset(range.GetFrom()), end = story->ToOffset(range.GetTo()); p < end; ++p)
        text += story->GetState(p).GetGlyph()->GetText().ToQString();
    return CString(text);
}

CString ProofReaderError::GetSentenceText() const
{
    return TextOf(GetSentenceRange());
}

int ProofReaderError::GetOffsetInSentence() const
{
    const Story::CLogRange sentence = GetSentenceRange();
    return TextOf(Story::CLogRange(sentence.GetFrom(), range.GetFrom())).GetLength();
}
