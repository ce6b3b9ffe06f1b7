#pragma once

#include <QString>
#include <QStringView>

#include <vector>

#include "platform/story/layout/IcuBreakIterator.h"

namespace Story {

// A place where a line may end: before the code unit at position. A
// mandatory one (after a line separator or new line) must end the line.
struct LineBreakOpportunity
{
    int position = 0;
    bool mandatory = false;

    bool operator==(const LineBreakOpportunity& other) const = default;
};

// Where lines of a paragraph's text may break, by the Unicode line-breaking
// rules as ICU has them for the locale: after spaces, after hyphens and
// soft hyphens, between ideographs, never before closing punctuation.
class LineBreakFinder
{
public:
    explicit LineBreakFinder(const QString& locale = QStringLiteral("en"));

    // Opportunities inside the text, in order (never at 0 or at the end).
    std::vector<LineBreakOpportunity> Find(QStringView text) const;

private:
    IcuBreakIterator m_iterator;
};

} // namespace Story
