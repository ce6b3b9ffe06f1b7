#pragma once

#include <cstddef>

#include "platform/mfc/Types.h"

class CArchive;
class IClassProperty;

namespace Story {

// One tab stop of a paragraph; its position is relative to the column's
// left edge.
struct CTabStop
{
    enum Type : int
    {
        Left = 0,
        Centre = 1,
        Right = 2,
        Decimal = 3
    };
    // Leader kinds: 0 none, 1 a repeated character, 2 a line at the
    // underline, 3 a double-thickness line, 4 a line at the strike-out.
    static constexpr int kMaxLeader = 4;

    int position = 0;
    int type = Left;
    int leader = 0;
    WORD leaderChar = 0;

    CTabStop() = default;
    CTabStop(int pos, int t = Left, int lead = 0, WORD ch = 0)
        : position(pos), type(t), leader(lead), leaderChar(ch)
    {
    }

    bool operator==(const CTabStop& other) const = default;
    size_t GetHash() const;
    // False for a type or leader out of range.
    bool IsValid() const;

    // Archive: position (LONG), type (BYTE), leader (BYTE), leader
    // character (WORD); a type or leader out of range is refused.
    void Serialize(CArchive& ar);
    void WriteProperties(IClassProperty* node) const;
    bool ReadProperties(IClassProperty* node);
};

} // namespace Story
