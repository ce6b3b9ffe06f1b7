/*
 * Reduces a set of counted colours to a small palette. AddColour masks each colour and counts it;
 * GetColours returns the counted colours themselves when they fit, and otherwise splits them into
 * boxes and averages each one. A box is an index range into one shared array, so splitting sorts
 * part of that array and cuts the range in two. SetColourTable writes the same result as bytes.
 */
#include "platform/kernel/CQuantizer.h"

#include <algorithm>
#include <array>

namespace Kernel {

namespace {

struct Counted
{
    std::uint32_t rgb;
    std::uint64_t count;
};

int Channel(std::uint32_t rgb, int axis)
{
    return int((rgb >> (8 * axis)) & 0xFF);
}

// A box of the colour cube: a run of the counted colours.
struct Box
{
    std::size_t begin;
    std::size_t end;
    int axis = 0;
    int extent = 0;
};

void Measure(const std::vector<Counted>& colours, Box& box)
{
    // The limits start inverted, so the first colour replaces both. The box must hold at least one
    // colour.
    std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int axis = 0; axis < 3; ++axis) {
            const int value = Channel(colours[i].rgb, axis);
            low[axis] = std::min(low[axis], value);
            high[axis] = std::max(high[axis], value);
        }
    box.axis = 0;
    // Below any real extent, so an axis is picked even when the box holds a single colour and
    // every extent is 0.
    box.extent = -1;
    // Green first on ties: the eye tells its shades apart best.
    for (int axis : {1, 0, 2}) {
        const int extent = high[axis] - low[axis];
        if (extent > box.extent) {
            box.extent = extent;
            box.axis = axis;
        }
    }
}

std::uint32_t Average(const std::vector<Counted>& colours, const Box& box)
{
    // Colours weigh by their counts, and half the total is added to round to nearest: 10 counted
    // three times and 20 once give (50 + 2) / 4 = 13. The total is not zero, since each box keeps
    // a colour and each colour was counted at least once.
    std::array<std::uint64_t, 3> sum{0, 0, 0};
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int axis = 0; axis < 3; ++axis)
            sum[axis] += std::uint64_t(Channel(colours[i].rgb, axis)) * colours[i].count;
        total += colours[i].count;
    }
    std::uint32_t rgb = 0;
    for (int axis = 0; axis < 3; ++axis)
        rgb |= std::uint32_t((sum[axis] + total / 2) / total) << (8 * axis);
    return rgb;
}

} // namespace

CQuantizer::CQuantizer(int maxColours, int colourBits) : m_nMaxColours(std::clamp(maxColours, 1, 256))
{
    const int bits = std::clamp(colourBits, 1, 8);
    // Keeps the high bits of a channel: 5 bits give 0xF8, and a mask of 0xF8F8F8. The mask also
    // clears the top byte of added colours.
    const std::uint32_t channel = (0xFFu << (8 - bits)) & 0xFFu;
    m_mask = channel | (channel << 8) | (channel << 16);
}

void CQuantizer::AddColour(std::uint32_t rgb)
{
    ++m_counts[rgb & m_mask];
}

int CQuantizer::GetColourCount() const
{
    return int(std::min<std::size_t>(m_counts.size(), std::size_t(m_nMaxColours)));
}

std::vector<std::uint32_t> CQuantizer::GetColours() const
{
    std::vector<Counted> colours;
    colours.reserve(m_counts.size());
    for (const auto& [rgb, count] : m_counts)
        colours.push_back({rgb, count});
    // The hash map's order is no order: sort so the result is fixed.
    std::sort(colours.begin(), colours.end(),
              [](const Counted& a, const Counted& b) { return a.rgb < b.rgb; });
    std::vector<std::uint32_t> result;
    if (colours.size() <= std::size_t(m_nMaxColours)) {
        for (const Counted& colour : colours)
            result.push_back(colour.rgb);
        return result;
    }

    std::vector<Box> boxes{{0, colours.size()}};
    Measure(colours, boxes.front());
    while (int(boxes.size()) < m_nMaxColours) {
        // Split the widest box that still holds more than one colour.
        auto widest = boxes.end();
        // The strict comparison lets the earliest box win a tie, which keeps the choice
        // repeatable.
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (it->end - it->begin > 1 && (widest == boxes.end() || it->extent > widest->extent))
                widest = it;
        if (widest == boxes.end())
            break;
        Box box = *widest;
        const int axis = box.axis;
        std::sort(colours.begin() + std::ptrdiff_t(box.begin), colours.begin() + std::ptrdiff_t(box.end),
                  [axis](const Counted& a, const Counted& b) {
                      const int ca = Channel(a.rgb, axis), cb = Channel(b.rgb, axis);
                      // Ties fall back to the whole colour because std::sort does not keep equal
                      // elements in order, and the cut could then fall differently.
                      return ca != cb ? ca < cb : a.rgb < b.rgb;
                  });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        // The weighted median, leaving at least one colour on each side.
        std::uint64_t below = 0;
        std::size_t split = box.begin + 1;
        // Stops at the first colour where half the pixels are reached. Counts 5, 1, 1, 1 split
        // after the first; counts 1, 1, 6 do not reach half before the loop ends, so the last
        // colour alone forms the high box.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            below += colours[i].count;
            split = i + 1;
            if (2 * below >= total)
                break;
        }
        Box low{box.begin, split}, high{split, box.end};
        Measure(colours, low);
        Measure(colours, high);
        *widest = low;
        // Must follow the write through widest, because push_back may reallocate and invalidate
        // that iterator.
        boxes.push_back(high);
    }
    for (const Box& box : boxes)
        result.push_back(Average(colours, box));
    return result;
}

void CQuantizer::SetColourTable(std::uint8_t* table) const
{
    // The table needs room for four bytes per entry, 1024 at most. The byte order is reversed from
    // the colour word: 0x0000FF, pure red, is written as 0, 0, 255, 0.
    int i = 0;
    for (std::uint32_t rgb : GetColours()) {
        table[4 * i + 0] = std::uint8_t(rgb >> 16);
        table[4 * i + 1] = std::uint8_t(rgb >> 8);
        table[4 * i + 2] = std::uint8_t(rgb);
        table[4 * i + 3] = 0;
        ++i;
    }
}

} // namespace Kernel
