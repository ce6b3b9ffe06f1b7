#pragma once

#include <QStringView>

#include <vector>

namespace Story {

// Where automatic hyphenation gets its break points; the root hands one to
// its layouts. The engine only knows this interface.
class CHyphenator
{
public:
    virtual ~CHyphenator() = default;
    // The offsets inside the word after which it may break with a hyphen,
    // ascending, each between 1 and the length less 1.
    virtual std::vector<int> GetHyphenPoints(QStringView word, int language) = 0;
};

} // namespace Story
