#pragma once

#include <vector>

class FontListItem;
class QFont;

// The characters a font has, as ranges of 16-bit characters (both ends
// inclusive), with the subset questions of the Insert Symbol dialog.
class CharRangeSet
{
public:
    struct Range
    {
        char16_t first;
        char16_t last;
    };
    // One row of the fixed subset table: the characters of a block and its
    // name as the dialog lists it.
    struct Subset
    {
        char16_t first;
        char16_t last;
        const char16_t* name;
    };
    static constexpr int kSubsetCount = 84;
    static const Subset& GetSubset(int index);
    // The first row that holds the character; -1 for none.
    static int FindSubset(char16_t character);

    // A range whose first value is 0xFFFF is ignored.
    void AddRange(char16_t first, char16_t last);
    void Clear();
    const std::vector<Range>& GetRanges() const { return m_ranges; }

    int GetCount() const;
    // 0 past the end.
    char16_t GetChar(int index) const;
    // The character's place; for a character the set lacks, the place of
    // the next one it has (the last place past every range).
    int GetIndex(char16_t character) const;
    // The characters of the set within subset row s; -1 counts the whole
    // set, a row past the table counts none.
    int GetSubsetCount(int subset) const;

    // The characters the font draws itself (a face that is not installed
    // answers with its substitute's); from the code page of its character
    // set when the font's own characters cannot be read.
    static CharRangeSet FromFont(const FontListItem& font);
    static CharRangeSet FromFont(const QFont& font, unsigned char charSet);
    // The characters bytes 0 to 255 give in the code page of a character set.
    static CharRangeSet FromCharSet(unsigned char charSet);
    // Sorted, runs of consecutive values joined.
    static CharRangeSet FromCharacters(std::vector<char16_t> characters);
    // Keeps the ranges to what can be shown and typed: nothing below 0x20,
    // nothing of 0x7F to 0x9F, nothing above 0xFFFD.
    void Normalise();

private:
    std::vector<Range> m_ranges;
    mutable int m_nCount = -1;
};
