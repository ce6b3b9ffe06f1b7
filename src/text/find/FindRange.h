#pragma once

namespace Story {
class CStory;
} // namespace Story

// A stretch of one story, in glyph offsets: begin included, end excluded.
// The end may be the story's size, past its last paragraph end, where a
// pattern that takes the final paragraph mark ends.
struct FindRange
{
    Story::CStory* story = nullptr;
    int begin = 0;
    int end = 0;

    bool IsEmpty() const { return begin >= end; }
    bool Contains(int offset) const { return offset >= begin && offset < end; }
    bool operator==(const FindRange&) const = default;
};
