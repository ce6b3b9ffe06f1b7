#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/story/layout/FontTypes.h"

namespace Story {

// A run of one direction: [start, end) of the paragraph's text, at one
// embedding level (even left to right, odd right to left).
struct BidiRun
{
    int start = 0;
    int end = 0;
    int level = 0;

    TextDirection GetDirection() const { return level % 2 ? TextDirection::RightToLeft : TextDirection::LeftToRight; }
    bool operator==(const BidiRun& other) const = default;
};

// The bidirectional levels of one paragraph (the Unicode bidi algorithm as
// ICU has it), and the visual order of the runs of any line of it.
class BidiParagraph
{
public:
    enum class Base
    {
        LeftToRight,
        RightToLeft,
        // From the paragraph's first strong character; left to right
        // without one.
        Auto
    };

    BidiParagraph(QStringView text, Base base);
    ~BidiParagraph();
    BidiParagraph(const BidiParagraph&) = delete;
    BidiParagraph& operator=(const BidiParagraph&) = delete;

    int GetBaseLevel() const { return m_nBaseLevel; }
    // One level for each UTF-16 code unit.
    const std::vector<std::uint8_t>& GetLevels() const { return m_levels; }
    // False when no character of the text can start a right-to-left run
    // (no right-to-left letter, no bidi control): its levels are all 0
    // without asking the bidi algorithm.
    static bool MayHaveRightToLeft(QStringView text);
    // Whether all of the text is left to right at level 0.
    bool IsPlainLeftToRight() const;

    // The runs of the line [start, end), left to right on the screen, with
    // the spaces at the line's end at the paragraph's level. A range outside
    // the text is cut to it.
    std::vector<BidiRun> VisualRuns(int start, int end) const;
    // For each visual position (left to right) the logical index that is
    // shown there, by the levels given (one line's).
    static std::vector<int> VisualOrder(const std::vector<std::uint8_t>& levels);

private:
    struct Data;
    QString m_text; // ICU keeps a pointer to it
    std::unique_ptr<Data> m_data;
    int m_nBaseLevel = 0;
    std::vector<std::uint8_t> m_levels;
};

} // namespace Story
