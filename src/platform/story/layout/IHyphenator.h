#pragma once

#include <QStringView>

#include <vector>

namespace Story {

// Where a word may be hyphenated: composition asks it for the words of
// paragraphs that hyphenate. The root holds the program's (SetHyphenator);
// without one nothing is hyphenated.
class IHyphenator
{
public:
    virtual ~IHyphenator() = default;

    // The positions inside the word (UTF-16 indexes: a hyphen may stand
    // before the code unit there), ascending. Empty when the word cannot be
    // hyphenated or the language (a Windows language id, glyph integer 16)
    // has no dictionary.
    virtual std::vector<int> Hyphenate(QStringView word, int languageCode) const = 0;
};

} // namespace Story
