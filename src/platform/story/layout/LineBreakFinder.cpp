/*
 * Keeps the ICU line boundaries that lie strictly inside the text and marks the forced ones.
 */
#include "platform/story/layout/LineBreakFinder.h"

#include <unicode/ubrk.h>

namespace Story {

LineBreakFinder::LineBreakFinder(const QString& locale) : m_iterator(IcuBreakIterator::Kind::Line, locale)
{
}

std::vector<LineBreakOpportunity> LineBreakFinder::Find(QStringView text) const
{
    std::vector<LineBreakOpportunity> breaks;
    for (const IcuBreakIterator::Boundary& b : m_iterator.Boundaries(text))
        if (b.position > 0 && b.position < text.size())
            breaks.push_back({b.position, b.status >= UBRK_LINE_HARD && b.status < UBRK_LINE_HARD_LIMIT});
    return breaks;
}

} // namespace Story
