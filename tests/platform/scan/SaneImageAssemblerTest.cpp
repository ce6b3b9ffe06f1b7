/*
 * Feeds hand-made scanner frames to an assembler and checks the picture or the refusal that comes
 * out. The order of calls is BeginFrame with the frame's layout, Append with its bytes in pieces
 * of any size, then MakeImage; a colour page may repeat the first two steps for each colour.
 * BeginFrame and Append answer false when they refuse, and MakeImage gives a null image while
 * there is no complete picture. Most expected pixels are written out beside the bytes that make
 * them.
 */
#include <gtest/gtest.h>

#include <sane/sane.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/scan/SaneImageAssembler.h"

namespace {

using Frame = SaneImageAssembler::FrameParameters;

// Bytes per line is given apart from the pixels so a test can describe padded or too short rows. A
// line count of -1 means the height is unknown, and the last-frame default suits pages that come
// in one frame.
Frame Described(int format, int pixels, int bytes, int lines, int depth, bool last = true)
{
    Frame frame;
    frame.format = format;
    frame.pixelsPerLine = pixels;
    frame.bytesPerLine = bytes;
    frame.lines = lines;
    frame.depth = depth;
    frame.lastFrame = last;
    return frame;
}

bool Feed(SaneImageAssembler& assembler, const std::vector<std::uint8_t>& data)
{
    return assembler.Append(data.data(), data.size());
}

// The grey of each pixel, row by row.
std::vector<int> Greys(const QImage& image)
{
    // qGray weighs the three colours, but for a grey pixel the result is simply its value, so it
    // can be compared with the input bytes.
    std::vector<int> greys;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            greys.push_back(qGray(image.pixel(x, y)));
    return greys;
}

TEST(SaneImageAssembler, GreyRowsOfEachDepthBecomeTheirPicture)
{
    struct Case
    {
        const char* name;
        int depth;
        int bytesPerLine;
        std::vector<std::uint8_t> data;
        std::vector<int> greys;
    };
    // Copied as memory, so the bytes stand in the order of the machine running the test. Eight
    // bits remain of each value: 0x8040 becomes 0x80, which is 128.
    std::uint16_t wide[3] = {0x0000, 0x8040, 0xFFFF};
    std::vector<std::uint8_t> sixteen(6);
    std::memcpy(sixteen.data(), wide, 6);
    // Three pixels a row, two rows (the 16-bit case one row twice).
    const Case cases[] = {
        {"8 bits", 8, 3, {0, 128, 255, 10, 20, 30}, {0, 128, 255, 10, 20, 30}},
        // A set bit is black; the rest of the byte is padding.
        {"1 bit", 1, 1, {0b10100000, 0b01011111}, {0, 255, 0, 255, 0, 255}},
        {"16 bits in the machine's order", 16, 6, {}, {0, 128, 255, 0, 128, 255}},
        // Rows longer than their pixels need (lost pixels at the end).
        {"padded rows", 8, 5, {1, 2, 3, 99, 99, 4, 5, 6, 99, 99}, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SaneImageAssembler assembler;
        ASSERT_TRUE(assembler.BeginFrame(Described(SANE_FRAME_GRAY, 3, c.bytesPerLine, 2, c.depth))) << c.name;
        std::vector<std::uint8_t> data = c.data;
        // The table leaves this case's data empty because its bytes depend on the machine; the row
        // goes in twice to make the two rows described.
        if (c.depth == 16) {
            data = sixteen;
            data.insert(data.end(), sixteen.begin(), sixteen.end());
        }
        // In pieces that split rows.
        for (std::size_t at = 0; at < data.size(); at += 4)
            ASSERT_TRUE(assembler.Append(data.data() + at, std::min<std::size_t>(4, data.size() - at))) << c.name;
        // Rows had to be joined across the pieces: with 3 bytes a row, the first piece of 4 held
        // row one and the first byte of row two.
        const QImage image = assembler.MakeImage();
        ASSERT_EQ(image.size(), QSize(3, 2)) << c.name;
        EXPECT_EQ(Greys(image), c.greys) << c.name;
    }
}

TEST(SaneImageAssembler, ColourComesInOneFrameOrOneFrameForEachColour)
{
    // Two pixels: pure red, then grey 0x404040.
    SaneImageAssembler together;
    ASSERT_TRUE(together.BeginFrame(Described(SANE_FRAME_RGB, 2, 6, 1, 8)));
    // The three colours of a pixel lie side by side, so 2 pixels take the 6 bytes given as the row
    // length.
    ASSERT_TRUE(Feed(together, {255, 0, 0, 64, 64, 64}));
    QImage image = together.MakeImage();
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(64, 64, 64));

    // The frames in the order the device chose.
    SaneImageAssembler apart;
    ASSERT_TRUE(apart.BeginFrame(Described(SANE_FRAME_BLUE, 2, 2, 1, 8, false)));
    ASSERT_TRUE(Feed(apart, {0, 64}));
    // Asking too early gives a null image but does not disturb the page: the remaining frames are
    // still taken below.
    EXPECT_TRUE(apart.MakeImage().isNull()) << "a colour page lacking frames";
    ASSERT_TRUE(apart.BeginFrame(Described(SANE_FRAME_RED, 2, 2, 1, 8, false)));
    ASSERT_TRUE(Feed(apart, {255, 64}));
    // Green comes last here, and it is the flag, not the colour, that ends the page.
    ASSERT_TRUE(apart.BeginFrame(Described(SANE_FRAME_GREEN, 2, 2, 1, 8, true)));
    ASSERT_TRUE(Feed(apart, {0, 64}));
    EXPECT_TRUE(apart.HasLastFrame());
    image = apart.MakeImage();
    ASSERT_EQ(image.size(), QSize(2, 1));
    // Red has 255 in the red frame and 0 in the other two; the next pixel has 64 in all three.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(64, 64, 64));
}

TEST(SaneImageAssembler, AnUnknownHeightEndsWithTheCompleteRows)
{
    SaneImageAssembler assembler;
    ASSERT_TRUE(assembler.BeginFrame(Described(SANE_FRAME_GRAY, 2, 2, -1, 8)));
    EXPECT_TRUE(assembler.MakeImage().isNull()) << "no row yet";
    // Five bytes at 2 a row are two complete rows and one byte over.
    ASSERT_TRUE(Feed(assembler, {1, 2, 3, 4, 5}));
    EXPECT_EQ(assembler.MakeImage().size(), QSize(2, 2)) << "the half row is left out";
}

TEST(SaneImageAssembler, WhatMakesNoPictureIsRefusedBeforeItsDataIsTaken)
{
    struct Case
    {
        const char* name;
        Frame frame;
    };
    // Each entry breaks one rule. Three colour pixels at 8 bits need 9 bytes a row, not 8. For
    // "too many bytes" the row length is right (30000 * 3 * 2 = 180000), but 30000 such rows come
    // to 5.4 billion bytes, more than 32 bits can count.
    const Case refused[] = {
        {"an unknown format", Described(7, 3, 3, 2, 8)},
        {"a depth of 4", Described(SANE_FRAME_GRAY, 3, 3, 2, 4)},
        {"rows shorter than their pixels", Described(SANE_FRAME_RGB, 3, 8, 2, 8)},
        {"no pixels", Described(SANE_FRAME_GRAY, 0, 3, 2, 8)},
        {"no rows", Described(SANE_FRAME_GRAY, 3, 3, 0, 8)},
        {"a height below the unknown one", Described(SANE_FRAME_GRAY, 3, 3, -2, 8)},
        {"too wide", Described(SANE_FRAME_GRAY, SaneImageAssembler::kMaxSide + 1, SaneImageAssembler::kMaxSide + 1, 2, 8)},
        {"too many bytes", Described(SANE_FRAME_RGB, 30000, 180000, 30000, 16)},
        {"one colour as the whole page", Described(SANE_FRAME_RED, 3, 3, 2, 8, true)},
    };
    for (const Case& c : refused) {
        SaneImageAssembler assembler;
        EXPECT_FALSE(assembler.BeginFrame(c.frame)) << c.name;
        const std::uint8_t byte = 0;
        // Without an accepted frame there is nowhere to put data, so even one byte is refused.
        EXPECT_FALSE(assembler.Append(&byte, 1)) << c.name;
    }

    // Frames that do not belong together, and data past the rows.
    SaneImageAssembler colours;
    ASSERT_TRUE(colours.BeginFrame(Described(SANE_FRAME_RED, 3, 3, 2, 8, false)));
    // Refused although the first red frame has had no data yet: beginning a colour is enough to
    // use it up.
    EXPECT_FALSE(colours.BeginFrame(Described(SANE_FRAME_RED, 3, 3, 2, 8, false))) << "a colour twice";
    EXPECT_FALSE(colours.BeginFrame(Described(SANE_FRAME_GREEN, 4, 4, 2, 8, false))) << "another width";
    EXPECT_FALSE(colours.BeginFrame(Described(SANE_FRAME_GRAY, 3, 3, 2, 8))) << "grey among colours";
    // Two rows of 3 bytes hold 6, so the seventh byte is one too many.
    EXPECT_FALSE(Feed(colours, std::vector<std::uint8_t>(7))) << "more than two rows";

    SaneImageAssembler done;
    ASSERT_TRUE(done.BeginFrame(Described(SANE_FRAME_GRAY, 1, 1, 1, 8)));
    // The first frame was marked as the last, which closes the page to further frames even before
    // its data has come.
    EXPECT_FALSE(done.BeginFrame(Described(SANE_FRAME_GRAY, 1, 1, 1, 8))) << "a frame after the last";
}

} // namespace
