/*
 * Answers caret questions by listing the boundaries of the whole text on each call and binary
 * searching the list, which relies on its ascending order. Nothing is kept between calls.
 */
#include "platform/story/layout/GraphemeBoundaryFinder.h"

#include <algorithm>

namespace Story {

GraphemeBoundaryFinder::GraphemeBoundaryFinder() : m_iterator(IcuBreakIterator::Kind::Character, QString())
{
}

std::vector<int> GraphemeBoundaryFinder::Boundaries(QStringView text) const
{
    std::vector<int> positions;
    for (const IcuBreakIterator::Boundary& b : m_iterator.Boundaries(text))
        positions.push_back(b.position);
    return positions;
}

int GraphemeBoundaryFinder::Next(QStringView text, int index) const
{
    const std::vector<int> positions = Boundaries(text);
    // Strictly after index: with boundaries 0, 2, 3, both 0 and 1 give 2, while 3 gives the text's
    // end.
    const auto after = std::upper_bound(positions.begin(), positions.end(), index);
    return after == positions.end() ? int(text.size()) : *after;
}

int GraphemeBoundaryFinder::Previous(QStringView text, int index) const
{
    const std::vector<int> positions = Boundaries(text);
    // Strictly before index: with boundaries 0, 2, 3, index 3 gives 2, and both 2 and 1 give 0.
    const auto before = std::lower_bound(positions.begin(), positions.end(), index);
    return before == positions.begin() ? 0 : *(before - 1);
}

bool GraphemeBoundaryFinder::IsBoundary(QStringView text, int index) const
{
    const std::vector<int> positions = Boundaries(text);
    return std::binary_search(positions.begin(), positions.end(), index);
}

} // namespace Story
