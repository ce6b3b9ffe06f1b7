#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Kernel {

// Picks at most a given number of colours that stand for all the colours
// added to it (median cut over the counted colours). The result depends only
// on the colours and their counts, never on the order they came in or on
// the machine, so the same picture always gives the same palette.
class CQuantizer
{
public:
    // maxColours is kept within 1 to 256; colourBits (1 to 8) is the
    // precision kept of each primary before colours are counted.
    CQuantizer(int maxColours, int colourBits);

    // A 24-bit colour with red in the low byte.
    void AddColour(std::uint32_t rgb);

    // The number of entries SetColourTable writes: the distinct colours
    // added, at most the wanted count.
    int GetColourCount() const;

    // Writes GetColourCount() entries of four bytes (blue, green, red, 0)
    // from the table's start. With no more distinct colours than wanted the
    // entries are those colours exactly.
    void SetColourTable(std::uint8_t* table) const;

    // The same entries as colours with red in the low byte.
    std::vector<std::uint32_t> GetColours() const;

private:
    int m_nMaxColours;
    std::uint32_t m_mask;
    std::unordered_map<std::uint32_t, std::uint32_t> m_counts;
};

} // namespace Kernel
