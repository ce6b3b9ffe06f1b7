#pragma once

namespace Table {

// Which borders of a range a border change sets: the four outer edges and
// the inner lines between the range's rows and columns.
namespace BorderApply {
enum Type : int
{
    None = 0,
    Top = 1,
    Left = 2,
    Right = 4,
    Bottom = 8,
    InnerHorizontal = 16,
    InnerVertical = 32,
    All = 63
};
}

// What a merge query asks about: cells merged along a row or a column.
namespace BreakType {
enum Type : int
{
    Left = 0,
    Top = 1,
    Bottom = 2,
    Right = 3
};
}

} // namespace Table
