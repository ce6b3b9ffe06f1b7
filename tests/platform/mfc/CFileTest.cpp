/*
 * Exercises file access on disk and in memory through the same CFile interface: opening, reading,
 * writing, seeking and changing length. The disk tests work in a temporary folder and check the
 * results by reading the file back through Qt, not through the class under test. Failures come in
 * two forms, and both are checked: Open returns false and fills in an exception object, while the
 * constructor and the other calls throw. The memory tests add what only a memory file has, such as
 * attaching and detaching its bytes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <unistd.h>
#include <vector>

#include "MfcTestSupport.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "support/TempDir.h"

namespace {

CString Path(const TempDir& dir, const char* name)
{
    return CString(dir.File(QString::fromUtf8(name)));
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray Contents(const CString& path)
{
    QFile file(path.ToQString());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const CString& path, const QByteArray& data)
{
    WriteAll(path.ToQString(), data);
}

TEST(CFileTest, OpenFailuresGiveTheirCause)
{
    TempDir dir;
    WriteFile(Path(dir, "present.bin"), "data");
    struct Case
    {
        CString path;
        UINT flags;
        int cause;
        const char* what;
    };
    // The cause depends on which part of the path fails: a missing last name is fileNotFound, a
    // missing folder before it is badPath. Using a file as a folder is also badPath, while opening
    // a real folder is accessDenied.
    const std::vector<Case> cases = {
        {Path(dir, "missing.bin"), CFile::modeRead, CFileException::fileNotFound, "missing file"},
        {Path(dir, "missing.bin"), CFile::modeWrite, CFileException::fileNotFound,
         "write needs an existing file"},
        {Path(dir, "no/such/folder/file.bin"), CFile::modeRead, CFileException::badPath, "missing folder"},
        {Path(dir, "no/file.bin"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath,
         "create in a missing folder"},
        {Path(dir, "present.bin/inner"), CFile::modeRead, CFileException::badPath, "a file used as a folder"},
        {CString(dir.Path()), CFile::modeRead, CFileException::accessDenied, "a folder"},
        {CString(), CFile::modeRead, CFileException::badPath, "empty path"},
    };
    for (const Case& c : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error)) << c.what;
        EXPECT_EQ(error.m_cause, c.cause) << c.what;
        EXPECT_FALSE(file.IsOpen()) << c.what;
    }
    // modeWrite without modeCreate must not leave an empty file behind after failing.
    EXPECT_FALSE(QFile::exists(Path(dir, "missing.bin").ToQString())) << "nothing was created";

    try {
        // The constructor has no way to return false, so it throws, and the exception carries the
        // path.
        CFile file(Path(dir, "missing.bin"), CFile::modeRead | CFile::shareDenyWrite);
        FAIL() << "opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_strFileName, Path(dir, "missing.bin"));
        EXPECT_NE(std::strstr(e.what(), "missing.bin"), nullptr) << e.what();
    }
}

TEST(CFileTest, CreateTruncatesUnlessAskedNotTo)
{
    TempDir dir;
    const CString path = Path(dir, "f.bin");
    WriteFile(path, "0123456789");
    {
        // Each file lives in its own block, so it is closed before the content is checked. Here
        // the two bytes replace the first two of ten and the other eight stay.
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 10u);
        file.Write("ab", 2);
    }
    EXPECT_EQ(Contents(path), QByteArray("ab23456789"));
    {
        CFile file(path, CFile::modeWrite);
        // Without this seek the write would start at position 0 and replace the first byte.
        file.SeekToEnd();
        file.Write("!", 1);
    }
    EXPECT_EQ(Contents(path), QByteArray("ab23456789!")) << "modeWrite alone keeps the content";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(file.GetLength(), 0u);
    }
    EXPECT_EQ(Contents(path), QByteArray());
    {
        // Creating and access are separate: the file is made although it is opened only for
        // reading, and writing to it still throws.
        CFile file(Path(dir, "new.bin"), CFile::modeCreate | CFile::modeRead);
        EXPECT_EQ(file.GetLength(), 0u);
        EXPECT_THROW(file.Write("x", 1), CFileException);
    }
    EXPECT_TRUE(QFile::exists(Path(dir, "new.bin").ToQString()));
}

TEST(CFileTest, ReadWriteSeekAndLength)
{
    TempDir dir;
    CFile file(Path(dir, "rw.bin"), CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone);
    EXPECT_EQ(file.GetFilePath(), Path(dir, "rw.bin"));
    EXPECT_EQ(file.GetFileName(), CString(u"rw.bin"));
    file.Write("hello world", 11);
    EXPECT_EQ(file.GetPosition(), 11u);
    // Offsets from the end are negative to go back: 11 - 5 = 6, which leaves five bytes for the
    // read of 16 below.
    EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
    // Zeroed so that the five bytes read end in a terminator for the string comparison.
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 16), 5u) << "a short read at the end";
    EXPECT_STREQ(buffer, "world");
    // Reading at the end returns 0 and does not throw.
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
    EXPECT_EQ(file.Seek(1, CFile::current), 3u);
    // From position 3 this would land on -1, before the start of the file.
    EXPECT_THROW(file.Seek(-4, CFile::current), CFileException);
    EXPECT_EQ(file.GetPosition(), 3u) << "a failed seek does not move";
    file.SetLength(4);
    EXPECT_EQ(file.GetLength(), 4u);
    // The file was cut to "hell" above, so growing it to 8 must fill four bytes with zeros and not
    // bring back the old text.
    file.SetLength(8);
    file.SeekToBegin();
    char grown[8];
    EXPECT_EQ(file.Read(grown, 8), 8u);
    EXPECT_EQ(QByteArray(grown, 8), QByteArray("hell\0\0\0\0", 8));
    file.Flush();
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    // A closed file refuses to read with a cause of its own, invalidFile. The catch is written out
    // because EXPECT_THROW cannot check the cause.
    try {
        file.Read(buffer, 1);
        FAIL();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
}

TEST(CFileTest, AccessModesAreEnforced)
{
    TempDir dir;
    const CString path = Path(dir, "ro.bin");
    WriteFile(path, "abc");
    CFile reader(path, CFile::modeRead);
    try {
        reader.Write("x", 1);
        FAIL();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
    CFile writer(path, CFile::modeWrite);
    char c;
    EXPECT_THROW(writer.Read(&c, 1), CFileException);

    // The superuser is not stopped by permission bits, so this part would fail when run as root.
    if (::geteuid() != 0) {
        QFile::setPermissions(path.ToQString(), QFileDevice::ReadOwner);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(path, CFile::modeReadWrite, &error));
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    }
}

TEST(CMemFileTest, GrowsAndSeeksLikeAFile)
{
    CMemFile file(16);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetFilePath(), CString());
    std::vector<char> big(1000, 'x');
    file.Write(big.data(), 1000);
    EXPECT_EQ(file.GetLength(), 1000u);
    // Seeking past the end is allowed. The three bytes written at 1010 make the length 1013 and
    // leave a gap from 1000 to 1009.
    EXPECT_EQ(file.Seek(1010, CFile::begin), 1010u);
    file.Write("end", 3);
    EXPECT_EQ(file.GetLength(), 1013u);
    const QByteArray& data = file.GetBuffer();
    // From 998 on there are two x, ten zeros and the three letters, 15 bytes. The explicit length
    // keeps the zeros from ending the text.
    EXPECT_EQ(data.mid(998, 15), QByteArray("xx\0\0\0\0\0\0\0\0\0\0end", 15)) << "a gap fills with zeros";
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
    file.Seek(-3, CFile::end);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 3u);
    // The read left the position at 1013, so cutting to five bytes has to pull it back to the new
    // end.
    file.SetLength(5);
    EXPECT_EQ(file.GetPosition(), 5u);
    EXPECT_EQ(file.Read(buffer, 1), 0u);
    // Detaching hands over the content and leaves the file empty.
    const QByteArray detached = file.Detach();
    EXPECT_EQ(detached, QByteArray("xxxxx"));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(CMemFileTest, MadeOverExistingBytes)
{
    const QByteArray source("abcdef");
    CMemFile file(source);
    char buffer[3];
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("abc"));
    // The read moved the position to 3, so the write replaces d and e and leaves f.
    file.Write("XY", 2);
    EXPECT_EQ(file.GetBuffer(), QByteArray("abcXYf"));
    EXPECT_EQ(source, QByteArray("abcdef")) << "the source is not changed";
    // Attaching replaces the content and puts the position back at the start.
    file.Attach(QByteArray("new"));
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_EQ(file.GetLength(), 3u);
    CFile& asFile = file;
    EXPECT_EQ(asFile.Read(buffer, 3), 3u);
    // A memory file has no path to open, so Open answers false even through the base class.
    EXPECT_FALSE(asFile.Open(CString(u"/tmp/x"), CFile::modeRead));
}

} // namespace
