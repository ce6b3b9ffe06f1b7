/*
 * Builds trees of storages and streams in memory, turns them into compound-file bytes or files,
 * and reads them back. MakeTree supplies the sample and ExpectSameTree walks two trees in step to
 * compare them. Around that round trip the tests cover archives opened on single streams, commits
 * to a bound path, the signature check, damaged input, failed saves and the nesting limit. Tests
 * that touch the disk work in a TempDir of their own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include "platform/common/files/VCFFStorage.h"
#include "platform/kernel/DocumentLimits.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "support/TempDir.h"

namespace {

// A tree with empty, small and multi-sector streams and a nested storage.
std::unique_ptr<VCFFStorage> MakeTree()
{
    auto root = std::make_unique<VCFFStorage>();
    root->SetStreamData(u"empty", QByteArray());
    root->SetStreamData(u"small", QByteArray("abc"));
    // The factor 7 shares no divisor with 256, so the content runs through every byte value, zeros
    // included, and a reader that stops at a zero byte would be caught.
    QByteArray big(70000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    // The name begins with control character 5, which has to survive the round trip like any
    // printable one.
    root->SetStreamData(u"\u0005Big", big);
    VCFFStorage* sub = root->OpenStorage(u"ResourceStorage", true);
    sub->SetStreamData(u"inner", QByteArray("xyz"));
    sub->OpenStorage(u"deeper", true)->SetStreamData(u"leaf", QByteArray(5000, 'q'));
    return root;
}

void ExpectSameTree(VCFFStorage& expected, VCFFStorage& actual)
{
    // A failed ASSERT returns from this call alone. Comparing the name lists first means the loops
    // below look up just those names that both trees have, so the storage pointers are not
    // dereferenced for a child missing on one side.
    ASSERT_EQ(expected.GetStreamNames(), actual.GetStreamNames());
    for (const QString& name : expected.GetStreamNames())
        EXPECT_EQ(expected.GetStreamData(name), actual.GetStreamData(name)) << name.toStdString();
    ASSERT_EQ(expected.GetStorageNames(), actual.GetStorageNames());
    for (const QString& name : expected.GetStorageNames())
        ExpectSameTree(*expected.OpenStorage(name, false), *actual.OpenStorage(name, false));
}

} // namespace

TEST(VCFFStorage, TreeSurvivesTheFileForm)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("tree.cfb"));
    std::unique_ptr<VCFFStorage> tree = MakeTree();
    ASSERT_TRUE(tree->SaveToFile(path));
    EXPECT_TRUE(StgIsStorageFile(path));
    CString error;
    std::unique_ptr<VCFFStorage> read = VCFFStorage::OpenFile(path, &error);
    ASSERT_TRUE(read) << error.ToQString().toStdString();
    ExpectSameTree(*tree, *read);
    EXPECT_EQ(read->GetPath(), CString(path));
}

TEST(VCFFStorage, ArchivesOnStreams)
{
    VCFFStorage storage;
    CArchive* out = storage.OpenArchive(u"contents", nullptr, VCFFStorage::kModeWrite);
    ASSERT_TRUE(out);
    *out << LONG(53) << CString(u"text");
    storage.CloseArchive(out);
    // An archive ends in one of two ways: CloseArchive keeps the stream, as with contents above,
    // while AbortArchive discards it, so dropped must not exist afterwards.
    CArchive* aborted = storage.OpenArchive(u"dropped", nullptr, VCFFStorage::kModeWrite);
    *aborted << LONG(1);
    storage.AbortArchive(aborted);
    EXPECT_FALSE(storage.HasStream(u"dropped"));
    EXPECT_EQ(storage.OpenArchive(u"missing", nullptr, VCFFStorage::kModeRead), nullptr);

    // Going through bytes shows that closing the archive really put the data into the storage.
    std::unique_ptr<VCFFStorage> read = VCFFStorage::FromBytes(storage.ToBytes());
    ASSERT_TRUE(read);
    CArchive* in = read->OpenArchive(u"contents", nullptr, VCFFStorage::kModeRead);
    ASSERT_TRUE(in);
    LONG schema = 0;
    CString text;
    *in >> schema >> text;
    EXPECT_EQ(schema, 53);
    EXPECT_EQ(text, CString(u"text"));
    // The stream holds one LONG and one text and nothing more, so a third read has to throw
    // instead of returning a made-up value.
    EXPECT_THROW(*in >> schema, CArchiveException);
    read->AbortArchive(in);
}

TEST(VCFFStorage, CommitWritesTheBoundFileOnly)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("bound.cfb"));
    VCFFStorage memory;
    memory.SetStreamData(u"a", QByteArray("1"));
    // Without a path there is nothing to write to; Commit still reports success and leaves the
    // disk alone.
    EXPECT_TRUE(memory.Commit(1));
    EXPECT_FALSE(QFileInfo::exists(path));

    memory.SetPath(path);
    VCFFStorage* sub = memory.OpenStorage(u"sub", true);
    sub->SetStreamData(u"b", QByteArray("2"));
    // A sub-storage commits the whole file it belongs to.
    EXPECT_TRUE(sub->Commit(1));
    std::unique_ptr<VCFFStorage> read = VCFFStorage::OpenFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->OpenStorage(u"sub", false)->GetStreamData(u"b"), QByteArray("2"));
}

TEST(VCFFStorage, RefusesWhatIsNotASoundCompoundFile)
{
    TempDir dir;
    // Every case except the empty and garbage ones is derived from this valid image, so each fails
    // for its one defect.
    const QByteArray sound = MakeTree()->ToBytes();
    ASSERT_FALSE(sound.isEmpty());
    QByteArray badSector = sound;
    // The first directory sector number of the header points far away.
    badSector[48] = '\xF0';
    // Read low byte first, bytes 48 to 51 now give sector 0x0FFFFFF0, far past the end of this
    // image.
    badSector[49] = '\xFF';
    badSector[50] = '\xFF';
    badSector[51] = '\x0F';
    const struct
    {
        // Serves both as the failure label and as the name of the file written below, so it must
        // be unique and valid as a file name.
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(600, 'g')},
        {"signature only", sound.left(8)},
        {"header only", sound.left(512)},
        {"cut in the first sectors", sound.left(1500)},
        {"cut short of the data", sound.left(sound.size() / 2)},
        {"directory out of the file", badSector},
    };
    // Each image goes in by both entrances, from bytes and from a file. Refusal means a null
    // result, and FromBytes must also fill in the reason; error is new in each round, so an old
    // text cannot satisfy the check.
    for (const auto& c : cases) {
        CString error;
        EXPECT_FALSE(VCFFStorage::FromBytes(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.IsEmpty()) << c.name;
        const QString path = dir.File(QString::fromLatin1(c.name));
        WriteAll(path, c.bytes);
        EXPECT_FALSE(VCFFStorage::OpenFile(path)) << c.name;
    }
}

TEST(VCFFStorage, SignatureTest)
{
    TempDir dir;
    const QString cfb = dir.File(QStringLiteral("a.cfb"));
    ASSERT_TRUE(MakeTree()->SaveToFile(cfb));
    const QString zero = dir.File(QStringLiteral("zero"));
    WriteAll(zero, QByteArray());
    const QString text = dir.File(QStringLiteral("text"));
    // These first four bytes are those of a zip file, another container that must not be taken for
    // a storage.
    WriteAll(text, QByteArray("PK\x03\x04 not a storage"));
    const QString seven = dir.File(QStringLiteral("seven"));
    // The signature is eight bytes long, so a file of seven correct bytes is just too short to
    // match.
    WriteAll(seven, ReadAll(cfb).left(7));
    EXPECT_TRUE(StgIsStorageFile(cfb));
    EXPECT_FALSE(StgIsStorageFile(zero));
    EXPECT_FALSE(StgIsStorageFile(text));
    EXPECT_FALSE(StgIsStorageFile(seven));
    EXPECT_FALSE(StgIsStorageFile(CString()));
    EXPECT_FALSE(StgIsStorageFile(dir.File(QStringLiteral("missing"))));
    EXPECT_FALSE(StgIsStorageFile(dir.Path()));
}

TEST(VCFFStorage, FailedSaveKeepsThePreviousFile)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("keep.cfb"));
    VCFFStorage first;
    first.SetStreamData(u"v", QByteArray("1"));
    ASSERT_TRUE(first.SaveToFile(path));
    const QByteArray before = ReadAll(path);
    VCFFStorage second;
    second.SetStreamData(u"v", QByteArray("2"));
    CString error;
    // The parent folders do not exist, so this save cannot create its file.
    EXPECT_FALSE(second.SaveToFile(dir.File(QStringLiteral("no/such/folder/x.cfb")), &error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(ReadAll(path), before);
    // Hidden entries are counted too, so a temporary file left in this folder would make the count
    // 2.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Storages nested as deep as the limit open; one level more is refused with
// the limit's reason.
TEST(VCFFStorage, StoragesNestedPastTheLimitAreRefusedWithItsReason)
{
    const int limit = int(Kernel::MaxOf(Kernel::DocumentLimit::StorageDepth));
    for (const int levels : {limit, limit + 1}) {
        SCOPED_TRACE(levels);
        VCFFStorage root;
        VCFFStorage* storage = &root;
        // The root itself does not count as a level: with levels equal to the limit there are that
        // many storages below it, each inside the one before.
        for (int level = 0; level < levels; ++level)
            storage = storage->OpenStorage(QStringLiteral("s%1").arg(level), true);
        storage->SetStreamData(u"leaf", QByteArray("deep"));
        // Writing does not apply the limit. The tree that is one level too deep still yields
        // bytes, and the refusal comes from reading them.
        const QByteArray bytes = root.ToBytes();
        ASSERT_FALSE(bytes.isEmpty());
        CString error;
        const std::unique_ptr<VCFFStorage> read = VCFFStorage::FromBytes(bytes, &error);
        if (levels == limit) {
            ASSERT_TRUE(read) << error.ToQString().toStdString();
            ExpectSameTree(root, *read);
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, Kernel::OverLimitReason(Kernel::DocumentLimit::StorageDepth));
        }
    }
}
