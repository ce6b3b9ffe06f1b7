/*
 * Turns ICU word boundaries into segments and looks one up by index, cutting the whole text anew
 * for each lookup.
 */
#include "platform/story/layout/WordBoundaryFinder.h"

#include <unicode/ubrk.h>

namespace Story {

namespace {

bool IsWordStatus(int status)
{
    // ICU gives statuses below this limit to stretches that are no words, such as spaces and
    // punctuation.
    return status >= UBRK_WORD_NONE_LIMIT;
}

} // namespace

WordBoundaryFinder::WordBoundaryFinder(const QString& locale) : m_iterator(IcuBreakIterator::Kind::Word, locale)
{
}

std::vector<TextSegment> WordBoundaryFinder::Segments(QStringView text) const
{
    std::vector<TextSegment> segments;
    const std::vector<IcuBreakIterator::Boundary> boundaries = m_iterator.Boundaries(text);
    // A boundary's status tells what kind the segment before it is.
    for (size_t i = 1; i < boundaries.size(); ++i)
        segments.push_back({boundaries[i - 1].position, boundaries[i].position, IsWordStatus(boundaries[i].status)});
    return segments;
}

TextSegment WordBoundaryFinder::SegmentAt(QStringView text, int index) const
{
    if (text.isEmpty())
        return {};
    // An index outside the text is moved onto it: for "ab cd", 5 becomes 4 and finds the segment
    // [3, 5).
    const int at = std::clamp(index, 0, int(text.size()) - 1);
    for (const TextSegment& segment : Segments(text))
        if (at >= segment.start && at < segment.end)
            return segment;
    return {};
}

} // namespace Story
