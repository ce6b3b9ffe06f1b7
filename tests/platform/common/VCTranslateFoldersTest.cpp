/*
 * Checks how texts passing through translation are collected into a tab-separated file and
 * answered from one. An export run is switched on first, then texts are translated, and the export
 * call writes what was gathered; an import run loads a file and later lookups consult it. Kind and
 * text together form the key, so the same words can have different translations. This state is
 * shared by the whole process, which is why the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/common/strings/VCTranslateFolders.h"

namespace {

// Translate changes the string in place, so the lookup works on a copy that is then returned for
// comparison.
CString Translated(const char16_t* text, int type)
{
    CString value(text);
    VCTranslate::Translate(value, type);
    return value;
}

class VCTranslateFoldersTest : public ::testing::Test
{
protected:
    // XDG_DATA_HOME is pointed into the temporary folder, so drive-style paths resolve there and
    // not in the real data folder of whoever runs the tests.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_data.emplace("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
        VCTranslateFolders::Reset();
    }
    // Without the reset, a collection or loaded translations would carry over into the next test.
    void TearDown() override
    {
        VCTranslateFolders::Reset();
        m_data.reset();
    }
    // SetUp does not create this folder: import tests make it themselves, while an export has to
    // create it.
    QString Folder() const { return m_dir.filePath(QStringLiteral("texts")); }
    QString File() const { return QDir(Folder()).filePath(QString::fromUtf16(VCTranslateFolders::kFileName)); }

    QTemporaryDir m_dir;
    // Optional because the override can only be built once the temporary folder's path is at hand,
    // and so that TearDown can end it explicitly.
    std::optional<ScopedEnvironment> m_data;
};

} // namespace

TEST_F(VCTranslateFoldersTest, AnExportRunWritesEveryTextOnceWithItsKind)
{
    EXPECT_TRUE(Translated(u"Layer 1", VCTranslate::LayerName) == u"Layer 1") << "nothing collected before the switch";
    VCTranslateFolders::InitTranslationExport(CString(Folder()));
    // Texts that would break a line or a field survive the file.
    EXPECT_TRUE(Translated(u"Layer 1", VCTranslate::LayerName) == u"Layer 1") << "collecting changes no text";
    Translated(u"Tab\there\nand\\back", VCTranslate::ObjectLabel);
    // Repeats a pair already collected and must add no row, whereas the next call has the same
    // text under another kind and gets its own.
    Translated(u"Layer 1", VCTranslate::LayerName);
    Translated(u"Layer 1", VCTranslate::ObjectLabel);
    VCTranslateFolders::ExportTranslation(CString(Folder()));
    // Rows stand in the order first collected, not sorted by text: "Tab" comes before the second
    // "Layer 1". Tab, newline and backslash are written as two-character escapes, so each row
    // keeps one line and three fields, the last empty while there is no translation.
    EXPECT_EQ(ReadAll(File()), QByteArray("# Tessary translation: kind, text, translation\n"
                                           "9\tLayer 1\t\n"
                                           "10\tTab\\there\\nand\\\\back\t\n"
                                           "10\tLayer 1\t\n"));
}

TEST_F(VCTranslateFoldersTest, AnImportRunAnswersTheFilesTranslationsByKind)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both CRLF and LF line ends are accepted. The bad rows have, in turn, a kind that is no
    // number, too few fields, an unknown escape, a backslash with nothing after it, and too many
    // fields.
    file.write("# comment\r\n"
               "9\tLayer 1\tEbene 1\r\n"
               "10\tTab\\there\tTab\\tda\n"
               "15\tUntranslated\t\n"
               // Lines the writer never makes are skipped.
               "x\tBad kind\tNo\n"
               "9\tTwo fields only\n"
               "9\tBad \\q escape\tNo\n"
               "9\tTrailing\\\tNo\n"
               "9\ta\tb\tc\n");
    file.close();
    VCTranslateFolders::InitTranslation(CString(Folder()));
    struct Case
    {
        const char16_t* text;
        int type;
        const char16_t* expected;
    };
    // Kind 9 holds a translation for "Layer 1" but kind 10 does not, so the second row stays as it
    // was. The "Bad kind" row asks for kind 0 to show that "x" was not read as zero.
    const Case cases[] = {
        {u"Layer 1", VCTranslate::LayerName, u"Ebene 1"},
        {u"Layer 1", VCTranslate::ObjectLabel, u"Layer 1"},
        {u"Tab\there", VCTranslate::ObjectLabel, u"Tab\tda"},
        {u"Untranslated", VCTranslate::BookmarkName, u"Untranslated"},
        {u"Bad kind", 0, u"Bad kind"},
        {u"Two fields only", VCTranslate::LayerName, u"Two fields only"},
        {u"Bad \\q escape", VCTranslate::LayerName, u"Bad \\q escape"},
        {u"a", VCTranslate::LayerName, u"a"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Translated(c.text, c.type) == c.expected) << QString::fromUtf16(c.text).toStdString();

    // An export after the import carries the translations it read.
    VCTranslateFolders::InitTranslationExport(CString(Folder()));
    // The known text is written with "Ebene 1" and the new one with an empty field. Only the end
    // of the file is compared, so rows before these two are left open.
    Translated(u"Layer 1", VCTranslate::LayerName);
    Translated(u"New text", VCTranslate::LinkText);
    const QString out = m_dir.filePath(QStringLiteral("out"));
    VCTranslateFolders::ExportTranslation(CString(out));
    EXPECT_TRUE(ReadAll(QDir(out).filePath(QString::fromUtf16(VCTranslateFolders::kFileName)))
                    .endsWith("9\tLayer 1\tEbene 1\n16\tNew text\t\n"));

    // Without a file every text stays itself.
    VCTranslateFolders::InitTranslation(CString(m_dir.filePath(QStringLiteral("none"))));
    // Loading from a folder with no file also discards the earlier import; otherwise "Ebene 1"
    // would still be answered.
    EXPECT_TRUE(Translated(u"Layer 1", VCTranslate::LayerName) == u"Layer 1");
}

TEST_F(VCTranslateFoldersTest, ADrivePathNamesAFolderInsideTheUsersDataFolder)
{
    const QString root = m_dir.filePath(QStringLiteral("data/tessary"));
    struct Case
    {
        const char16_t* folder;
        QString local;
    };
    // The drive letter is dropped whatever it is, so C: and D: share one root, and backslashes
    // become slashes. Steps upward stop at that root: c:\..\..\etc ends as etc inside it. A plain
    // absolute path is only tidied, not moved.
    const Case cases[] = {
        {u"c:\\translation", root + QStringLiteral("/translation")},
        {u"C:\\translation", root + QStringLiteral("/translation")},
        {u"D:/a\\b/", root + QStringLiteral("/a/b")},
        {u"c:\\..\\..\\etc", root + QStringLiteral("/etc")},
        {u"/plain/folder/../x", QStringLiteral("/plain/x")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VCTranslateFolders::LocalFolder(CString(c.folder)), c.local) << c.local.toStdString();

    // The program's own export switch and exit call meet in one file.
    VCTranslateFolders::InitTranslationExport(CString(u"c:\\translation"));
    Translated(u"Home", VCTranslate::LinkText);
    // The switch used a small c and this call a capital one; both resolve to the same local
    // folder.
    VCTranslateFolders::ExportTranslation(CString(u"C:\\translation"));
    EXPECT_TRUE(ReadAll(root + QStringLiteral("/translation/Translation.tsv")).endsWith("16\tHome\t\n"));
    // The getter gives back the drive form, not the resolved local path.
    EXPECT_EQ(VCTranslateFolders::GetExportFolder(), CString(u"C:\\translation"));
}

TEST_F(VCTranslateFoldersTest, NothingIsWrittenWithoutACollectionAndATooLargeFileIsNotRead)
{
    VCTranslateFolders::ExportTranslation(CString(Folder()));
    EXPECT_FALSE(QFile::exists(File())) << "no export switch: no file";

    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("9\tLayer 1\tEbene 1\n");
    // Growing the file keeps its valid first line and passes the limit by a single byte. If the
    // file were read, "Ebene 1" could come back, so the unchanged text shows that the size check
    // stopped it.
    ASSERT_TRUE(file.resize(VCTranslateFolders::kMaxFileSize + 1));
    file.close();
    VCTranslateFolders::InitTranslation(CString(Folder()));
    EXPECT_TRUE(Translated(u"Layer 1", VCTranslate::LayerName) == u"Layer 1");
}
