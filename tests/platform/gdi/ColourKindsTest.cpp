/*
 * Checks how the colour kinds turn into screen words and ink words, take a foreign screen word,
 * and survive being stored. The conversions run through one CCMYK_Mapper shared by the whole
 * process, so a test that relies on the plain formulas closes the profile first, and the one that
 * changes the semi-permanent setting puts it back. Single colours are mostly compared as packed
 * words, while the stored forms are compared as whole objects inside a solid fill. The last test
 * feeds hand-written streams to the loaders and compares the cause of the exception.
 */
#include <gtest/gtest.h>

#include <QColorSpace>

#include <cstdlib>
#include <memory>

#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Largest difference of any one channel, so (10, 20, 30) against (11, 18, 30) gives 2. The
// channels go to int first, so that a smaller minus a larger one cannot wrap round.
int Distance(DWORD a, DWORD b)
{
    return std::max({std::abs(int(GetRedOf(a)) - int(GetRedOf(b))), std::abs(int(GetGreenOf(a)) - int(GetGreenOf(b))),
                     std::abs(int(GetBlueOf(a)) - int(GetBlueOf(b)))});
}

} // namespace

// Each kind's screen colour and ink values, with the plain formulas (no
// profile open).
TEST(ColourKinds, ScreenColoursAndInks)
{
    // A profile left open by an earlier test would change the ink values expected below.
    CCMYK_Mapper::Instance().Close();
    struct Row
    {
        const char* name;
        std::unique_ptr<CColour> colour;
        DWORD rgb;
        // Cyan sits in the top byte, then magenta, yellow, and black in the lowest: Pack(0, 255,
        // 0, 128) is 0x00FF0080.
        DWORD kymc;
    };
    // Under full magenta, black 128 leaves 255 - 128 = 127 of red and blue, and no green. A
    // lightness of 0.5 is 127.5 of 255 and comes out as 127, so the grey's black ink is 255 - 127
    // = 128.
    Row rows[] = {
        {"no ink is white", std::make_unique<CCMYKColour>(0u), 0xFFFFFF, 0},
        {"full black", std::make_unique<CCMYKColour>(CCMYKColour::Pack(0, 0, 0, 255)), 0, 0x000000FF},
        {"full cyan", std::make_unique<CCMYKColour>(CCMYKColour::Pack(255, 0, 0, 0)), MakeColourWord(0, 255, 255),
         0xFF000000},
        {"half black under full magenta", std::make_unique<CCMYKColour>(CCMYKColour::Pack(0, 255, 0, 128)),
         MakeColourWord(127, 0, 127), 0x00FF0080},
        {"HSL red", std::make_unique<CHSLColour>(0, 1, 0.5), MakeColourWord(255, 0, 0), 0x00FFFF00},
        {"HSL green", std::make_unique<CHSLColour>(120, 1, 0.5), MakeColourWord(0, 255, 0), 0xFF00FF00},
        {"HSL grey keeps its lightness", std::make_unique<CHSLColour>(200, 0, 0.5), MakeColourWord(127, 127, 127),
         0x00000080},
        {"HSL white", std::make_unique<CHSLColour>(0, 0, 1), 0xFFFFFF, 0},
        {"registration shows black on every plate", std::make_unique<CRegistrationColour>(), 0, 0xFFFFFFFF},
        {"a PANTONE ink shows its palette's colour",
         std::make_unique<CPantoneColour>(3, 12, 7, MakeColourWord(10, 20, 30)), MakeColourWord(10, 20, 30),
         CCMYK_Mapper::PlainRGBToCMYK(MakeColourWord(10, 20, 30))},
        {"RGB inks", std::make_unique<CRGBColour>(MakeColourWord(255, 255, 0)), MakeColourWord(255, 255, 0),
         0x0000FF00},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.colour->GetRGB(), row.rgb) << row.name;
        EXPECT_EQ(row.colour->GetUntintedKYMC(), row.kymc) << row.name;
    }
}

// A colour word taken by each kind comes back as the nearest value it can
// hold; kinds that only name a colour keep theirs.
TEST(ColourKinds, SetRGBTakesTheNearestValueOfTheKind)
{
    CCMYK_Mapper::Instance().Close();
    const DWORD teal = MakeColourWord(0, 128, 128);
    CCMYKColour cmyk;
    cmyk.SetRGB(teal);
    // Red is 0, so cyan is full, and the brightest channel sets the black: 255 - 128 = 127. Going
    // back, 255 - 127 gives the 128 again.
    EXPECT_EQ(cmyk.GetKYMC(), CCMYKColour::Pack(255, 0, 0, 127));
    EXPECT_EQ(cmyk.GetRGB(), teal);
    CHSLColour hsl;
    hsl.SetRGB(teal);
    EXPECT_DOUBLE_EQ(hsl.GetHue(), 180);
    EXPECT_DOUBLE_EQ(hsl.GetSaturation(), 1);
    // Lightness is the mean of the largest and the smallest channel over 255: (128 + 0) / 2 / 255.
    EXPECT_NEAR(hsl.GetLightness(), 128 / 510.0, 1e-9);
    EXPECT_EQ(hsl.GetRGB(), teal);
    CMonoColour grey;
    grey.SetRGB(teal);
    EXPECT_EQ(grey.GetLevel(), GetGreyLevelOf(teal));
    CRegistrationColour registration;
    registration.SetRGB(teal);
    EXPECT_EQ(registration.GetRGB(), 0u);
    CPantoneColour ink(1, 2, 3, 0x123456);
    ink.SetRGB(teal);
    EXPECT_EQ(ink.GetRGB(), 0x123456u);
    // Out-of-range HSL values are kept inside their ranges; the hue goes
    // round the ring.
    CHSLColour wild(400, 2, -1);
    // 400 - 360 = 40, and below -30 + 360 = 330. Exactly 360 is kept and not turned into 0, so
    // both ends belong to the hue's range.
    EXPECT_EQ(wild.GetHue(), 40);
    EXPECT_EQ(CHSLColour(-30, 1, 0.5).GetHue(), 330);
    EXPECT_EQ(CHSLColour(360, 1, 0.5).GetHue(), 360);
    EXPECT_EQ(wild.GetSaturation(), 1);
    EXPECT_EQ(wild.GetLightness(), 0);
}

// Every colour word goes to inks and back within a step of its channels,
// on a grid through the cube; the plain formulas keep black exact.
TEST(ColourKinds, CMYKRoundTripsThroughTheMapper)
{
    CCMYK_Mapper& mapper = CCMYK_Mapper::Instance();
    mapper.Close();
    for (bool semiPerm : {false, true}) {
        mapper.SetSemiPerm(semiPerm);
        int worst = 0;
        // The steps 15, 17 and 51 divide 255, so both ends of each channel are tried: 18 * 16 * 6
        // = 1728 colours.
        for (int r = 0; r < 256; r += 15)
            for (int g = 0; g < 256; g += 17)
                for (int b = 0; b < 256; b += 51) {
                    const DWORD word = MakeColourWord(BYTE(r), BYTE(g), BYTE(b));
                    worst = std::max(worst, Distance(mapper.CMYKToRGB(mapper.RGBToCMYK(word)), word));
                }
        EXPECT_LE(worst, 1) << "semi-permanent " << semiPerm;
    }
    // Runs with the semi-permanent setting still on from the loop's last pass.
    EXPECT_EQ(mapper.RGBToCMYK(0), 0x000000FFu) << "black is black ink only";
    // The mapper outlives this test, so the setting must not stay on for those that follow.
    mapper.SetSemiPerm(false);

    // Rows of pixels get the inks one colour at a time gets, cyan first.
    const BYTE rgb[] = {255, 0, 0, 0, 128, 255, 10, 20, 30, 0, 0, 0};
    // Four bytes a pixel against three in rgb: the second pixel is read from rgb[3] on and written
    // from inks[4] on.
    BYTE inks[16] = {};
    mapper.RGBToCMYK(rgb, inks, 4);
    for (int i = 0; i < 4; ++i) {
        const DWORD one = mapper.RGBToCMYK(MakeColourWord(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
        EXPECT_EQ(CCMYKColour::Pack(inks[4 * i], inks[4 * i + 1], inks[4 * i + 2], inks[4 * i + 3]), one) << i;
    }
}

// What is not a CMYK output profile leaves the plain formulas in force.
TEST(ColourKinds, TheMapperRefusesProfilesThatAreNotCMYK)
{
    CCMYK_Mapper& mapper = CCMYK_Mapper::Instance();
    mapper.Close();
    const QByteArray srgb = QColorSpace(QColorSpace::SRgb).iccProfile();
    // With an empty array the next check would say nothing about a real RGB profile.
    ASSERT_FALSE(srgb.isEmpty());
    EXPECT_FALSE(mapper.OpenProfile(srgb));
    // 28 bytes taken 8 times make 224, more than the 128 bytes of an ICC header, so the data is
    // not merely too short to hold one.
    EXPECT_FALSE(mapper.OpenProfile(QByteArray("not a profile at all, padded", 28).repeated(8)));
    EXPECT_FALSE(mapper.Open(CString(u"/no/such/folder/CMYK.DAT")));
    EXPECT_FALSE(mapper.UsesProfile());
    EXPECT_EQ(mapper.CMYKToRGB(CCMYKColour::Pack(255, 0, 0, 0)), MakeColourWord(0, 255, 255));
}

// The kinds come back from both stored forms as their own class with their
// values, also inside a solid fill.
TEST(ColourKinds, StoredFormsKeepEveryKind)
{
    // A name beyond ASCII, tints of both signs and 65535, the largest WORD, try the edges of what
    // is stored.
    const CCMYKColour cmyk(CCMYKColour::Pack(10, 20, 30, 40), CString(u"Ink \u00e9"), -30);
    const CHSLColour hsl(210.5, 0.25, 0.75, CString(u"Sky"), 20);
    const CPantoneColour pantone(185, 2, 65535, MakeColourWord(200, 16, 46), CString(u"PANTONE 185 C"), 50);
    const CRegistrationColour registration(CString(u"Registration"));
    // The casts give the list one element type; without them the braces would hold pointers to
    // four classes and deduction would fail.
    for (const CColour* colour : {static_cast<const CColour*>(&cmyk), static_cast<const CColour*>(&hsl),
                                  static_cast<const CColour*>(&pantone), static_cast<const CColour*>(&registration)}) {
        SCOPED_TRACE(colour->GetRuntimeClass()->m_lpszClassName);
        CFillSolid fill(*colour);
        fill.SetShade(-20);
        const auto archived = ArchiveObjectRoundTrip<CFill>(fill);
        // A failed load ends the whole test here, before the pointer is followed.
        ASSERT_NE(archived, nullptr);
        EXPECT_TRUE(*archived == fill);
        EXPECT_EQ(static_cast<CFillSolid&>(*archived).GetColour().GetRuntimeClass(), colour->GetRuntimeClass());
        for (bool writesAll : {false, true}) {
            const auto read = PropertyRoundTrip<CFill>(fill, writesAll);
            ASSERT_NE(read, nullptr) << writesAll;
            EXPECT_TRUE(*read == fill) << writesAll;
        }
    }
    // Kinds differ even where their screen colours agree.
    EXPECT_FALSE(CRegistrationColour() == CCMYKColour(CCMYKColour::Pack(0, 0, 0, 255)));
    // Both show (255, 0, 0).
    EXPECT_FALSE(CHSLColour(0, 1, 0.5) == CRGBColour(MakeColourWord(255, 0, 0)));
}

// Each row writes a damaged stream by hand, and loading it must fail with the cause given.
// CHSLColour's constructor pulls wild values into range, but its loader refuses them.
TEST(ColourKinds, BadStoredValuesAreRefused)
{
    const BYTE v1 = 1;
    // The part the loaders read before the kind's own values. It has to be well formed, or a row
    // would fail before reaching the value it is there to try.
    const auto colourPart = [=](CArchive& ar) { ar << v1 << CString(u"n") << LONG(0) << BYTE(255); };
    struct Row
    {
        const char* name;
        std::function<void(CArchive&)> write;
        std::function<void(CArchive&)> read;
        // A value out of range gives genericException, an unknown version badSchema, and a stream
        // that ends too early endOfFile.
        int cause;
    };
    // 361 is just past the 360 a hue may have, and 0x01000000 has a bit above the three colour
    // bytes. The registration row stops after the shared part, where the loader still expects
    // bytes of its own.
    const Row rows[] = {
        {"HSL hue beyond a turn", [=](CArchive& ar) { colourPart(ar); ar << v1 << 361.0 << 0.5 << 0.5; },
         [](CArchive& ar) { CHSLColour().Serialize(ar); }, CArchiveException::genericException},
        {"HSL lightness above 1", [=](CArchive& ar) { colourPart(ar); ar << v1 << 10.0 << 0.5 << 1.5; },
         [](CArchive& ar) { CHSLColour().Serialize(ar); }, CArchiveException::genericException},
        {"CMYK of a later version", [=](CArchive& ar) { colourPart(ar); ar << BYTE(2) << DWORD(0); },
         [](CArchive& ar) { CCMYKColour().Serialize(ar); }, CArchiveException::badSchema},
        {"PANTONE screen colour with a high byte",
         [=](CArchive& ar) { colourPart(ar); ar << v1 << WORD(1) << WORD(2) << WORD(3) << DWORD(0x01000000); },
         [](CArchive& ar) { CPantoneColour().Serialize(ar); }, CArchiveException::genericException},
        {"registration cut short", [=](CArchive& ar) { colourPart(ar); },
         [](CArchive& ar) { CRegistrationColour().Serialize(ar); }, CArchiveException::endOfFile},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ArchiveLoadCause(ArchiveBytes(row.write), row.read), row.cause) << row.name;
}
