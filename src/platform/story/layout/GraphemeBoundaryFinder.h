#pragma once

#include <QString>
#include <QStringView>

#include <vector>

#include "platform/story/layout/IcuBreakIterator.h"

namespace Story {

// Characters as the user sees them (grapheme clusters: a letter with its
// combining marks, a surrogate pair, an emoji sequence), by ICU's character
// boundaries: the caret and deletion move by these.
class GraphemeBoundaryFinder
{
public:
    GraphemeBoundaryFinder();

    // Every boundary, 0 and the end included.
    std::vector<int> Boundaries(QStringView text) const;
    // The first boundary after index (the end at most) and the last one
    // before it (0 at least).
    int Next(QStringView text, int index) const;
    int Previous(QStringView text, int index) const;
    bool IsBoundary(QStringView text, int index) const;

private:
    IcuBreakIterator m_iterator;
};

} // namespace Story
