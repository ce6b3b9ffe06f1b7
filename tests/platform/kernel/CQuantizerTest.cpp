/*
 * Feeds colours one at a time to CQuantizer and checks the palette it builds. A few colours must
 * come back unchanged, many must shrink to the wanted count, and extreme constructor arguments
 * must still work. The palette is read both as packed values and as a byte table, which must list
 * the entries in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/kernel/CQuantizer.h"

using Kernel::CQuantizer;

namespace {

// Gives 32 reds, 16 greens and 4 blues, so 2048 distinct colours, with red in the lowest byte.
std::vector<std::uint32_t> Gradient()
{
    std::vector<std::uint32_t> colours;
    for (std::uint32_t r = 0; r < 256; r += 8)
        for (std::uint32_t g = 0; g < 256; g += 16)
            for (std::uint32_t b = 0; b < 256; b += 64)
                colours.push_back(r | (g << 8) | (b << 16));
    return colours;
}

} // namespace

TEST(CQuantizerTest, FewColoursComeBackExactly)
{
    CQuantizer quantizer(255, 8);
    for (int i = 0; i < 3; ++i)
        for (std::uint32_t colour : {0x0000FFu, 0x00FF00u, 0x123456u})
            quantizer.AddColour(colour);
    EXPECT_EQ(quantizer.GetColourCount(), 3);
    const std::vector<std::uint32_t> colours = quantizer.GetColours();
    EXPECT_EQ(std::set<std::uint32_t>(colours.begin(), colours.end()),
              (std::set<std::uint32_t>{0x0000FFu, 0x00FF00u, 0x123456u}));

    std::uint8_t table[4 * 3] = {};
    quantizer.SetColourTable(table);
    // Blue, green, red, 0 for each entry.
    const auto at = std::find(colours.begin(), colours.end(), 0x123456u) - colours.begin();
    // 0x123456 has red 0x56 in its low byte, so blue 0x12 comes first in the table.
    EXPECT_EQ(table[4 * at + 0], 0x12);
    EXPECT_EQ(table[4 * at + 1], 0x34);
    EXPECT_EQ(table[4 * at + 2], 0x56);
    EXPECT_EQ(table[4 * at + 3], 0);
}

TEST(CQuantizerTest, ManyColoursGiveAtMostTheWantedCountWhateverTheOrder)
{
    const std::vector<std::uint32_t> colours = Gradient();
    ASSERT_GT(colours.size(), 255u);
    CQuantizer forwards(255, 8), backwards(255, 8);
    for (std::uint32_t colour : colours)
        forwards.AddColour(colour);
    for (auto it = colours.rbegin(); it != colours.rend(); ++it)
        backwards.AddColour(*it);
    EXPECT_EQ(forwards.GetColourCount(), 255);
    const std::vector<std::uint32_t> result = forwards.GetColours();
    EXPECT_EQ(result.size(), 255u);
    // Comparing the vectors requires the same order of entries too, not just the same colours.
    EXPECT_EQ(result, backwards.GetColours());

    // Every colour added finds an entry close to it.
    for (std::uint32_t colour : colours) {
        int best = 1 << 30;
        for (std::uint32_t entry : result) {
            int distance = 0;
            for (int shift : {0, 8, 16}) {
                const int d = int((colour >> shift) & 0xFF) - int((entry >> shift) & 0xFF);
                distance += d * d;
            }
            best = std::min(best, distance);
        }
        // The limit of 4800 lets one primary be off by 69 when the others match, as 69 * 69 is
        // 4761.
        EXPECT_LT(best, 3 * 40 * 40) << std::hex << colour;
    }
}

TEST(CQuantizerTest, WantedCountAndPrecisionAreKeptInRange)
{
    CQuantizer one(0, 8);
    one.AddColour(0x000000u);
    one.AddColour(0xFFFFFFu);
    EXPECT_EQ(one.GetColourCount(), 1);
    // A wanted count of 0 acts as 1, so black and white merge into their mean, 127.5 a primary,
    // rounded up to 0x80.
    EXPECT_EQ(one.GetColours(), (std::vector<std::uint32_t>{0x808080u}));

    // Four bits a primary: these two count as one colour.
    CQuantizer coarse(16, 4);
    coarse.AddColour(0x102030u);
    coarse.AddColour(0x1F2F3Fu);
    // The high halves 1, 2 and 3 agree, and the entry has zeros in its low bits instead of the
    // mean of the two.
    EXPECT_EQ(coarse.GetColours(), (std::vector<std::uint32_t>{0x102030u}));

    EXPECT_EQ(CQuantizer(256, 8).GetColourCount(), 0);
}
