#pragma once

#include <QString>
#include <QStringView>

#include <vector>

#include "platform/story/layout/IcuBreakIterator.h"

namespace Story {

// A stretch of text between two boundaries [start, end); a word holds
// letters, digits or ideographs, the others spaces and punctuation.
struct TextSegment
{
    int start = 0;
    int end = 0;
    bool isWord = false;

    bool operator==(const TextSegment& other) const = default;
};

// Words of a text, by ICU's word boundaries for the locale: for selecting a
// word, moving by words and counting them.
class WordBoundaryFinder
{
public:
    explicit WordBoundaryFinder(const QString& locale = QStringLiteral("en"));

    // The text cut at every word boundary, in order.
    std::vector<TextSegment> Segments(QStringView text) const;
    // The segment that holds the code unit at index (the last one for the
    // end of the text); empty at 0 for an empty text.
    TextSegment SegmentAt(QStringView text, int index) const;

private:
    IcuBreakIterator m_iterator;
};

} // namespace Story
