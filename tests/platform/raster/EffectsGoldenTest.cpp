/*
 * Rebuilds fixed inputs, runs effect builds, blurs and single paint calls on them, and compares a
 * 64-bit sum of each result with a recorded constant. Each case makes its own mask or target, so
 * no case depends on the one before. A mismatch tells that pixels changed but not where, and the
 * message prints the new sum in hex, the form the tables use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "EffectsGolden.h"
#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"

// Checksums of what the effects built before their inner loops were
// rewritten for speed (vector steps, bands on several cores, a shared blur):
// a change of one level in one pixel shows.
using namespace RasterGolden;

// This table repeats the names of kNamedSets by hand, so a set added there is not checked here
// until it gets a row. A misspelt name would build an empty set at the default size and be
// compared with that.
TEST(EffectsGolden, BuildsMatchTheirRecordedPixels)
{
    struct Case
    {
        const char* name;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {"shadow glow bevel", 0x3fc19e6beb14eabbull},
        {"shadow geometry multiply", 0xca52c73566b82f0eull},
        {"shadow and glow same radius", 0x251361cb9b0b452cull},
        {"inner shadow inner glow", 0xe26bd361eb3db8e3ull},
        {"bevel outer soft", 0xc17cea7f16e54149ull},
        {"bevel emboss", 0x3f7a59475d379e15ull},
        {"bevel pillow screen", 0x77b66207f94c6a18ull},
        {"feather outline", 0x1b59792b953589dfull},
        {"reflection fill", 0xa159e1df72bae664ull},
        {"glow radius beyond the object", 0xa6351de4207b79efull},
        {"one pixel wide", 0x6385bc0f5ef078bdull},
        {"one pixel high", 0xc9340755d9ae739ull},
    };
    for (const Case& c : cases) {
        // Kept in a variable so that the comparison and the message use one build.
        const std::uint64_t got = BuildHash(c.name);
        EXPECT_EQ(got, c.hash) << c.name << " 0x" << std::hex << got;
    }
}

TEST(EffectsGolden, BlursMatchTheirRecordedValues)
{
    struct Case
    {
        int width, height;
        int outside;
        double radius;
        std::uint64_t hash;
    };
    // Radius 0 and below the first box, a radius wider than the map, single
    // rows and columns, an inverse map (outside 255).
    const Case cases[] = {
        {13, 7, 0, 0.0, 0xd3d9c581c2a15498ull},  {13, 7, 0, 2.0, 0x878f9f2b447e2054ull},
        {13, 7, 0, 3.7, 0x69e0ade7849ddb31ull},  {13, 7, 255, 5.0, 0xa91d8cbf2ea29b4dull},
        {37, 29, 0, 8.0, 0x8fb604738f19439dull}, {37, 29, 0, 40.0, 0x101febedfcba6b17ull},
        {1, 9, 0, 4.0, 0x7334cb442c1001cfull},   {9, 1, 255, 4.0, 0x7bb2a3f08f2835acull},
        {1, 1, 0, 6.0, 0xf90e7bdc2c096bc9ull},   {70, 3, 0, 11.0, 0x98aae68a6b3c1e9eull},
        {3, 70, 0, 11.0, 0x1867b8d831f5ce4cull}, {40, 40, 0, 2.5, 0xc8c7dc4c3592484bull},
    };
    for (const Case& c : cases) {
        CAlphaMask mask = Pattern(c.width, c.height, c.outside);
        // The blur works in place, and MaskHash also covers origin, size and outside value, so a
        // blur that altered any of these would fail too.
        CAlphaBlur::Blur(mask, c.radius);
        const std::uint64_t got = MaskHash(mask);
        // The switch to hex comes after size and radius, which therefore print in decimal.
        EXPECT_EQ(got, c.hash) << c.width << "x" << c.height << " r " << c.radius << " 0x" << std::hex << got;
    }
}

TEST(EffectsGolden, PaintingMatchesItsRecordedPixels)
{
    struct Case
    {
        const char* name;
        // A std::function lets lambdas of different types share one table. They capture the mask
        // and source by reference, so both must outlive the table.
        std::function<void(QImage&)> paint;
        std::uint64_t hash;
    };
    // Wider but lower than the 41 x 37 target, so painting has to clip on the right and leave some
    // target rows alone.
    const CAlphaMask mask = Pattern(45, 33, 0);
    // Another seed than the target's, so source and target pixels differ and mixing them up shows.
    const QImage source = Backdrop(45, 33, 7);
    using B = CEffectBlend;
    const Case cases[] = {
        {"mask normal", [&](QImage& t) { B::PaintMask(t, QPoint(-3, -2), mask, 0x4080C0, 255, 0, false); },
         0x37586c9ecee41bd7ull},
        {"mask normal half", [&](QImage& t) { B::PaintMask(t, QPoint(5, 1), mask, 0xFF0010, 131, 0, false); },
         0xc2b8f70dbb8e36c7ull},
        {"mask normal atop", [&](QImage& t) { B::PaintMask(t, QPoint(0, 0), mask, 0x102030, 200, 0, true); },
         0x6b35931d2f10887dull},
        {"mask screen atop",
         [&](QImage& t) { B::PaintMask(t, QPoint(0, 0), mask, 0xFFFFFF, 191, B::Screen, true); },
         0x5b51f16b8af4a9d5ull},
        {"image normal", [&](QImage& t) { B::PaintImage(t, QPoint(2, -4), source, QPoint(0, 0), 255, 0); },
         0x9b4f583c474e3063ull},
        {"image normal half", [&](QImage& t) { B::PaintImage(t, QPoint(0, 0), source, QPoint(1, 1), 77, 0); },
         0x9252efced80f9963ull},
        {"image multiply",
         [&](QImage& t) { B::PaintImage(t, QPoint(0, 0), source, QPoint(0, 0), 255, B::Multiply); },
         0xd43f4e2f4b7d3ed4ull},
    };
    for (const Case& c : cases) {
        // Painting changes the target, so each case starts from a fresh one; otherwise a sum would
        // depend on the rows before it.
        QImage target = Backdrop(41, 37, 3);
        c.paint(target);
        const std::uint64_t got = ImageHash(target);
        EXPECT_EQ(got, c.hash) << c.name << " 0x" << std::hex << got;
    }
}
