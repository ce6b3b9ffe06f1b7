/*
 * Keeps grid lines as a sorted list of positions that always has at least one entry, which lets
 * lookups clamp to the first or last line. Edits shift the later lines so that the spacing beyond
 * the edit is preserved.
 */
#include "platform/table/CColPos.h"

#include <algorithm>

namespace Table {

int CColPos::Get(int line) const
{
    if (line <= 0)
        return m_lines.front();
    if (line >= GetCount())
        return m_lines.back();
    return m_lines[size_t(line)];
}

void CColPos::Move(int line, int position)
{
    if (line < 0 || line >= GetCount())
        return;
    // A line never passes the one before it.
    if (line > 0)
        position = std::max(position, m_lines[size_t(line) - 1]);
    const int delta = position - m_lines[size_t(line)];
    for (size_t i = size_t(line); i < m_lines.size(); ++i)
        m_lines[i] += delta;
}

void CColPos::Insert(int line, int count, int width)
{
    line = std::clamp(line, 0, GetCount() - 1);
    width = std::max(width, 0);
    const int at = m_lines[size_t(line)];
    for (size_t i = size_t(line) + 1; i < m_lines.size(); ++i)
        m_lines[i] += count * width;
    std::vector<int> added;
    for (int i = 1; i <= count; ++i)
        added.push_back(at + i * width);
    m_lines.insert(m_lines.begin() + line + 1, added.begin(), added.end());
}

void CColPos::Remove(int first, int count)
{
    if (first < 0 || count <= 0 || first + count >= GetCount())
        return;
    const int removed = m_lines[size_t(first + count)] - m_lines[size_t(first)];
    m_lines.erase(m_lines.begin() + first + 1, m_lines.begin() + first + count + 1);
    for (size_t i = size_t(first) + 1; i < m_lines.size(); ++i)
        m_lines[i] -= removed;
}

bool CColPos::SetLines(std::vector<int> lines)
{
    // Equal neighbours pass, so zero-width spaces are allowed.
    if (lines.empty() || !std::is_sorted(lines.begin(), lines.end()))
        return false;
    m_lines = std::move(lines);
    return true;
}

} // namespace Table
