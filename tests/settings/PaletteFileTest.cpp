#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "settings/FillTable.h"
#include "settings/PaletteFile.h"

namespace {

// A palette of a named colour, a tint of another and a gradient.
void FillPalette(FillTable& table)
{
    table.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
    table.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x00FF00u, CString(u"Green"), 40)));
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FFu));
    pairs.Add(VorelGDI::ColourIntPairs::MaxPosition, VorelGDI::CRGBColour(0xFF0000u));
    table.Add(VorelGDI::CFillLinear(pairs));
}

void ExpectSameEntries(FillTable& read, FillTable& written)
{
    ASSERT_EQ(read.GetCount(), written.GetCount());
    for (int i = 0; i < read.GetCount(); ++i)
        EXPECT_TRUE(*read.GetFill(i) == *written.GetFill(i)) << "entry " << i;
}

// Both forms read back the entries written, names and tints included, from
// bytes and from a file, and what was in the table before is gone.
TEST(PaletteFile, ReadsBackBothForms)
{
    FillTable written;
    FillPalette(written);
    QTemporaryDir folder;
    for (const bool archiveForm : {false, true}) {
        FillTable read;
        read.Add(VorelGDI::CFillSolid(0x123456u));
        const QByteArray bytes = PaletteFile::WriteBytes(written, archiveForm);
        ASSERT_FALSE(bytes.isEmpty());
        ASSERT_TRUE(PaletteFile::ReadBytes(bytes, read)) << archiveForm;
        ExpectSameEntries(read, written);

        const CString path(QDir(folder.path()).filePath(archiveForm ? "old.plt" : "package.plt"));
        ASSERT_TRUE(PaletteFile::Write(path, written, archiveForm));
        FillTable fromFile;
        ASSERT_TRUE(PaletteFile::Read(path, fromFile)) << archiveForm;
        ExpectSameEntries(fromFile, written);
        EXPECT_EQ(fromFile.FindColour(VorelGDI::CRGBColour(0x00FF00u), true), -1);
        EXPECT_EQ(fromFile.FindColour(VorelGDI::CRGBColour(0x00FF00u, CString(), 40), true), 1);
        EXPECT_EQ(fromFile.FindColour(VorelGDI::CRGBColour(0x00FF00u), false), 1);
    }
}

// Damaged files, files of another kind and missing files are refused and
// leave the table as it was rather than emptied or half read.
TEST(PaletteFile, RefusesWhatItCannotRead)
{
    FillTable written;
    FillPalette(written);
    const QByteArray archive = PaletteFile::WriteBytes(written, true);
    const QByteArray package = PaletteFile::WriteBytes(written, false);
    const QByteArray cases[] = {
        archive.left(archive.size() - 3), archive.left(8), QByteArray("not a palette at all"),
        package.left(package.size() / 2), QByteArray(),
    };
    for (const QByteArray& bytes : cases) {
        FillTable read;
        read.Add(VorelGDI::CFillSolid(0x123456u));
        EXPECT_FALSE(PaletteFile::ReadBytes(bytes, read)) << bytes.size();
        ASSERT_EQ(read.GetCount(), 1) << bytes.size();
        EXPECT_EQ(*read.GetFill(0), VorelGDI::CFillSolid(0x123456u)) << bytes.size();
    }
    FillTable missing;
    EXPECT_FALSE(PaletteFile::Read(CString(u"/nonexistent/none.plt"), missing));
}

} // namespace
