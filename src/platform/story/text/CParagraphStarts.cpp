#include "platform/story/text/CParagraphStarts.h"

#include <algorithm>

namespace Story {

void CParagraphStarts::Reset(std::span<const int> lengths)
{
    m_starts.resize(lengths.size());
    int start = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        m_starts[i] = start;
        start += lengths[i];
    }
    m_nSize = start;
    m_nFixed = GetCount() - 1;
    m_nShift = 0;
}

void CParagraphStarts::MoveFixed(int index)
{
    if (m_nShift != 0) {
        if (index > m_nFixed)
            for (int i = m_nFixed + 1; i <= index; ++i)
                m_starts[size_t(i)] += m_nShift;
        else
            for (int i = index + 1; i <= m_nFixed; ++i)
                m_starts[size_t(i)] -= m_nShift;
    }
    m_nFixed = index;
}

void CParagraphStarts::Splice(int first, int removed, std::span<const int> lengths)
{
    const int start = GetStart(first);
    int added = 0;
    for (int length : lengths)
        added += length;
    const int delta = added - (GetStart(first + removed) - start);
    MoveFixed(first);

    // The starts of the removed paragraphs after the first give way to those
    // of the new ones; the starts further on move by delta through the shift.
    const int count = int(lengths.size());
    auto at = m_starts.begin() + first + 1;
    if (count > removed)
        m_starts.insert(at, size_t(count - removed), 0);
    else if (count < removed)
        m_starts.erase(at, at + (removed - count));
    m_nShift += delta;
    m_nSize += delta;
    int next = start;
    for (int i = 1; i < count; ++i) {
        next += lengths[size_t(i - 1)];
        m_starts[size_t(first + i)] = next - m_nShift;
    }
    // Nothing lies beyond the last paragraph: an edit further back then
    // has no shift to carry.
    if (m_nFixed == GetCount() - 1)
        m_nShift = 0;
}

int CParagraphStarts::GetStart(int index) const
{
    if (index == GetCount())
        return m_nSize;
    return m_starts[size_t(index)] + (index > m_nFixed ? m_nShift : 0);
}

int CParagraphStarts::Find(int offset) const
{
    // Starts rise strictly, so each part is searched on its stored values.
    const auto begin = m_starts.begin();
    const int split = m_nFixed + 1;
    if (split == GetCount() || offset < m_starts[size_t(split)] + m_nShift)
        return int(std::upper_bound(begin, begin + split, offset) - begin) - 1;
    return int(std::upper_bound(begin + split, m_starts.end(), offset - m_nShift) - begin) - 1;
}

} // namespace Story
