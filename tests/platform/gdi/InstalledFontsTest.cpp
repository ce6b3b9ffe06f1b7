/*
 * Checks that pitch and family are read from a font's own bytes, first on whole DejaVu files, then
 * on cut and altered data, and that logical fonts are found by face name whatever its case. The
 * high four bits of the byte hold the family and the low four the pitch, so the tests mask out the
 * half they compare. The DejaVu files must be installed.
 */
#include <gtest/gtest.h>

#include "platform/gdi/FontFiles.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"

namespace {

const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

} // namespace

TEST(InstalledFonts, TheFamilyOfAFontComesFromItsOwnTables)
{
    const struct
    {
        const char* file;
        BYTE family;
        BYTE pitch;
    } cases[] = {
        {"DejaVuSans.ttf", FF_SWISS, VARIABLE_PITCH},
        {"DejaVuSans-Bold.ttf", FF_SWISS, VARIABLE_PITCH},
        {"DejaVuSerif.ttf", FF_ROMAN, VARIABLE_PITCH},
        {"DejaVuSansMono.ttf", FF_MODERN, FIXED_PITCH},
    };
    for (const auto& c : cases) {
        const QByteArray font = ReadAll(kDejaVu + QString::fromLatin1(c.file));
        ASSERT_FALSE(font.isEmpty()) << c.file;
        const BYTE read = VCInstalledFonts::ReadPitchAndFamily(font);
        EXPECT_EQ(read & 0xF0, c.family) << c.file;
        EXPECT_EQ(read & 0x0F, c.pitch) << c.file;
    }
}

TEST(InstalledFonts, DamagedFontDataGivesNoFamilyAndReadsNothingOutside)
{
    const QByteArray font = ReadAll(FontFiles::DejaVuSansPath());
    ASSERT_GT(font.size(), 1024);
    // Cut anywhere: inside the header, the table records or the tables.
    for (const qsizetype size : {0, 3, 11, 12, 40, 200, 1000})
        EXPECT_EQ(VCInstalledFonts::ReadPitchAndFamily(font.left(size)) & 0xF0, FF_DONTCARE) << size;
    // Table records pointing past the end.
    QByteArray broken = font.left(512);
    // Records of 16 bytes follow the 12-byte header, with the table's offset at byte 8 and its
    // length at byte 12. A top byte of 0x7F puts both near 2 GB, far beyond the 512 bytes kept.
    for (qsizetype at = 12 + 8; at + 8 <= 512; at += 16) {
        broken[at] = char(0x7F);
        broken[at + 4] = char(0x7F);
    }
    EXPECT_EQ(VCInstalledFonts::ReadPitchAndFamily(broken), BYTE(FF_DONTCARE | VARIABLE_PITCH));
    // A collection whose first font lies outside the data.
    QByteArray collection("ttcf\0\1\0\0\0\0\0\1\x7F\0\0\0", 16);
    // The first font's offset reads 0x7F000000 in 16 bytes of data. The pitch stays at default
    // here, while broken table records above give variable pitch.
    EXPECT_EQ(VCInstalledFonts::ReadPitchAndFamily(collection), BYTE(FF_DONTCARE | DEFAULT_PITCH));
}

TEST(InstalledFonts, LogicalFontsOfInstalledFamiliesOnly)
{
    LOGFONT font;
    ASSERT_TRUE(VCInstalledFonts::GetLogFont(CString(u"DejaVu Sans Mono"), font));
    EXPECT_EQ(font.lfPitchAndFamily & 0xF0, FF_MODERN);
    EXPECT_FALSE(VCInstalledFonts::GetLogFont(CString(u"No Such Face"), font));
    // Answers are kept: asking again gives the same.
    EXPECT_FALSE(VCInstalledFonts::GetLogFont(CString(u"no such face"), font));
    ASSERT_TRUE(VCInstalledFonts::GetLogFont(CString(u"dejavu sans mono"), font));
    EXPECT_EQ(font.lfPitchAndFamily & 0xF0, FF_MODERN);
}
