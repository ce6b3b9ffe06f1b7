#pragma once

#include <vector>

namespace Table {

// The boundary lines of a table's columns (or rows), in document units
// from the table's edge: one more line than there are columns.
class CColPos
{
public:
    CColPos() : m_lines(1, 0) {}

    int GetCount() const { return int(m_lines.size()); }
    // The line's position; lines before the first or after the last answer
    // the first or last.
    int Get(int line) const;
    // The width between line `i` and the next.
    int GetWidth(int i) const { return Get(i + 1) - Get(i); }
    // Moves the line and every later line by the same amount.
    void Move(int line, int position);
    // `count` lines of spacing `width` after line `line`.
    void Insert(int line, int count, int width);
    // Removes the spaces [first, first + count), closing the gap.
    void Remove(int first, int count);
    const std::vector<int>& GetLines() const { return m_lines; }
    // False, and nothing changed, unless the lines are in order.
    bool SetLines(std::vector<int> lines);
    bool operator==(const CColPos& other) const = default;

private:
    std::vector<int> m_lines;
};

} // namespace Table
