/*
 * Tests two questions asked of a file on disk: whether its content is a compression archive, and
 * whether it holds a serialized object of one exact class. WriteFile lets each test compose the
 * stored bytes through an archive, class tag first and data after it. LoadLegacy then reads them
 * into a LegacyThing, whose read counter shows how far loading got: 0 when the class was refused,
 * 1 when its data was started.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "support/TempDir.h"

namespace {

// A stored object with a number and a text; counts the Serialize calls that
// read, so that a test can tell whether any data was read.
class LegacyThing : public CObject
{
    DECLARE_SERIAL(LegacyThing)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_number << m_text;
            return;
        }
        // Counted before the extraction, so a read that throws halfway through is still recorded.
        ++m_reads;
        ar >> m_number >> m_text;
    }

    LONG m_number = 0;
    CString m_text;
    int m_reads = 0;
};

// Inherits Serialize, so its data looks just like that of the base; the class name in the tag is
// what sets it apart.
class DerivedLegacyThing : public LegacyThing
{
    DECLARE_SERIAL(DerivedLegacyThing)
};

class UnrelatedThing : public CObject
{
    DECLARE_SERIAL(UnrelatedThing)
};

IMPLEMENT_SERIAL(LegacyThing, CObject, 1)
IMPLEMENT_SERIAL(UnrelatedThing, CObject, 1)
IMPLEMENT_SERIAL(DerivedLegacyThing, LegacyThing, 1)

void WriteFile(const QString& path, const std::function<void(CArchive&)>& write)
{
    // modeCreate empties an existing file, which lets a test write the same path again for each
    // case.
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Closing flushes the buffered data while the file is still open.
    ar.Close();
}

class VCFileNameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With all three classes known by name, the derived and unrelated cases must be refused
        // for being the wrong class, not for being unknown.
        CRuntimeClass::Register(RUNTIME_CLASS(LegacyThing));
        CRuntimeClass::Register(RUNTIME_CLASS(DerivedLegacyThing));
        CRuntimeClass::Register(RUNTIME_CLASS(UnrelatedThing));
    }
    TempDir m_dir;
};

} // namespace

TEST_F(VCFileNameTest, PackageIsToldByContentNotByName)
{
    // A package with a name that suggests an archive, and the other way round.
    const QString package = m_dir.File("effects.dat");
    {
        VCCompressionArchive archive;
        ASSERT_EQ(archive.CreateArchive(package), VCCompressionArchive::kOk);
        ASSERT_EQ(archive.AddFile(u"document.xml", "<x/>", 4), VCCompressionArchive::kOk);
        ASSERT_TRUE(archive.CloseArchive());
    }
    // A package without entries is still a package, so the check cannot rely on finding a first
    // file in it.
    const QString emptyPackage = m_dir.File("empty.bin");
    {
        VCCompressionArchive archive;
        ASSERT_EQ(archive.CreateArchive(emptyPackage), VCCompressionArchive::kOk);
        ASSERT_TRUE(archive.CloseArchive());
    }
    const QString legacy = m_dir.File("effects.zip");
    WriteFile(legacy, [](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(LegacyThing)); });
    // Two correct letters are too few to identify a package.
    WriteAll(m_dir.File("short.zip"), "PK");
    WriteAll(m_dir.File("empty.zip"), QByteArray());

    EXPECT_TRUE(VCFileName::IsCompressionArchiveFile(package));
    EXPECT_TRUE(VCFileName::IsCompressionArchiveFile(emptyPackage));
    EXPECT_FALSE(VCFileName::IsCompressionArchiveFile(legacy));
    EXPECT_FALSE(VCFileName::IsCompressionArchiveFile(m_dir.File("short.zip")));
    EXPECT_FALSE(VCFileName::IsCompressionArchiveFile(m_dir.File("empty.zip")));
    EXPECT_FALSE(VCFileName::IsCompressionArchiveFile(m_dir.File("missing.zip")));
    EXPECT_FALSE(VCFileName::IsCompressionArchiveFile(m_dir.Path()));
    EXPECT_FALSE(VCFileName::IsCompressionArchiveFile(CString()));
}

TEST_F(VCFileNameTest, LoadLegacyReadsTheObjectOfItsOwnClass)
{
    const QString path = m_dir.File("thing.bin");
    WriteFile(path, [](CArchive& ar) {
        LegacyThing thing;
        thing.m_number = -42;
        thing.m_text = u"Glow";
        // The tag goes in by hand, followed directly by the fields, because that sequence is what
        // LoadLegacy expects at the start of the file.
        ar.WriteClass(RUNTIME_CLASS(LegacyThing));
        thing.Serialize(ar);
    });
    LegacyThing read;
    EXPECT_TRUE(VCFileName::LoadLegacy(VCFileName(path), &read));
    EXPECT_EQ(read.m_number, -42);
    EXPECT_EQ(read.m_text, u"Glow");
}

TEST_F(VCFileNameTest, LoadLegacyRefusesOtherClassesBeforeReadingData)
{
    struct Case
    {
        const char* what;
        std::function<void(CArchive&)> write;
    };
    // The first two cases carry complete, well-formed data, so nothing but the class check can
    // stop them. The others break the tag itself: 0 stands for a null object; 0xFFFF announces a
    // new class, followed by schema 1, name length 4 and the name; 1 points back to an entry
    // although no class came before it.
    const Case cases[] = {
        {"a derived class", [](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(DerivedLegacyThing)); ar << LONG(1) << CString(u"x"); }},
        {"an unrelated class", [](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(UnrelatedThing)); ar << LONG(1) << CString(u"x"); }},
        {"the null tag", [](CArchive& ar) { ar << WORD(0); }},
        {"an unknown class name", [](CArchive& ar) { ar << WORD(0xFFFF) << WORD(1) << WORD(4); ar.Write("Nope", 4); }},
        {"a back reference", [](CArchive& ar) { ar << WORD(1); }},
        {"nothing", [](CArchive&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = m_dir.File("other.bin");
        WriteFile(path, c.write);
        LegacyThing read;
        EXPECT_FALSE(VCFileName::LoadLegacy(path, &read));
        // The return value alone could also mean that reading failed midway; a count of 0 shows
        // that Serialize was not reached.
        EXPECT_EQ(read.m_reads, 0);
    }
}

TEST_F(VCFileNameTest, LoadLegacyReportsFilesThatCannotBeRead)
{
    const QString truncated = m_dir.File("truncated.bin");
    WriteFile(truncated, [](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(LegacyThing));
        // The class is right and the number is present, but the text is missing, so the file ends
        // in the middle of Serialize. The count of 1 below confirms that loading got that far.
        ar << LONG(5);
    });
    LegacyThing read;
    EXPECT_FALSE(VCFileName::LoadLegacy(truncated, &read));
    EXPECT_EQ(read.m_reads, 1);
    EXPECT_FALSE(VCFileName::LoadLegacy(m_dir.File("missing.bin"), &read));
    // A null target is answered with false, like a file that cannot be read.
    EXPECT_FALSE(VCFileName::LoadLegacy(truncated, nullptr));
}
