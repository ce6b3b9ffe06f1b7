// Flash movie headers: plain and compressed files, and what is refused.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SwfFixture.h"
#include "platform/common/VCSWFHeader.h"

TEST(SwfHeader, PlainAndCompressedMoviesGiveTheirStageSize)
{
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        VCSWFHeader header;
        // The frame rate is a fixed-point number in 1/256 steps: 24 * 256 + 128 = 6272 stands for
        // 24.5 frames per second, so a parser that dropped the fraction would fail here.
        ASSERT_TRUE(header.Parse(MakeSwfHeader(550, 400, compressed, 24 * 256 + 128, 90)));
        EXPECT_EQ(header.GetWidth(), 550);
        EXPECT_EQ(header.GetHeight(), 400);
        EXPECT_EQ(header.GetFPS256(), 24 * 256 + 128);
        EXPECT_EQ(header.GetFrameCount(), 90);
        EXPECT_EQ(header.GetVersion(), 9);
        EXPECT_EQ(header.IsCompressed(), compressed);
    }
}

TEST(SwfHeader, FilesThatAreNoMovieAreRefused)
{
    QByteArray cut = MakeSwfHeader(100, 100, false);
    // Ten bytes keep the 8-byte file header and only two bytes of what follows, too few for the
    // stage rectangle.
    cut.truncate(10);
    QByteArray badZlib = MakeSwfHeader(100, 100, true);
    // The zlib stream starts at offset 8, after the uncompressed file header, so these two flips
    // hit its second header byte and the byte after it. The signature stays valid, and the refusal
    // has to come from decompression.
    badZlib[9] = static_cast<char>(badZlib[9] ^ 0x5A);
    badZlib[10] = static_cast<char>(badZlib[10] ^ 0x5A);
    // Explicit lengths keep the zero bytes inside the literals. The last row is well formed but
    // has a stage of zero width.
    const QByteArray rows[] = {
        QByteArray(),
        QByteArray("GIF89a\x01\x00\x01\x00", 10),
        QByteArray("ZWS\x0d\x10\x00\x00\x00", 8) + QByteArray(40, '\0'),
        cut,
        badZlib,
        MakeSwfHeader(0, 100, false),
    };
    for (const QByteArray& bytes : rows) {
        VCSWFHeader header;
        EXPECT_FALSE(header.Parse(bytes)) << bytes.toHex().toStdString();
        EXPECT_EQ(header.GetWidth(), 0);
    }
}

TEST(SwfHeader, ParseFileReadsTheFileAndRefusesAMissingOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("movie.swf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MakeSwfHeader(320, 240, true));
    file.close();
    VCSWFHeader header;
    ASSERT_TRUE(header.ParseFile(path));
    EXPECT_EQ(header.GetWidth(), 320);
    // The header still holds 320 x 240 from the successful parse; a failed one must clear it
    // rather than leave the old size behind.
    EXPECT_FALSE(header.ParseFile(folder.filePath("missing.swf")));
    EXPECT_EQ(header.GetHeight(), 0);
}
