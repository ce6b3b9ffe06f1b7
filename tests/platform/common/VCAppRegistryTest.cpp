/*
 * Exercises a registry of typed values under keys that is kept in a text file. Most tests start
 * from StoredRegistry, change it, and open a second VCRegistry on the same path, so what they see
 * has been through the file. Others point the VCAppRegistry singleton at temporary files and put
 * the default ones back at the end, as it is shared by the whole process. The failure tests feed
 * broken files, make single write steps fail and store oversized values, and then compare both the
 * file and the values in memory with what was there before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "support/TempDir.h"

namespace {

// A user registry with a value of each kind, written to its file.
struct StoredRegistry
{
    StoredRegistry()
    {
        // Nothing exists at this path yet, not even the config folder, so Open has to take an
        // absent file as an empty registry.
        EXPECT_TRUE(registry.Open(path));
        EXPECT_TRUE(registry.Set(u"Settings", u"EnableSpreadsheet", 1));
        // The line break, the quotes and the accented letter would upset a format that relied on
        // line ends, quoting or plain ASCII.
        EXPECT_TRUE(registry.Set(u"Directories", u"BorderImagesDir", CString(u"/a b\n\"c\" \u00e9")));
        // The explicit length of 4 is needed because the bytes begin with a zero, where a C string
        // would end.
        EXPECT_TRUE(registry.Set(u"Misc", u"LineStyleTable", QByteArray("\0\x01\xff\n", 4)));
        // The lowest int is written as a subtraction because 2147483648 does not fit an int before
        // the minus sign is applied.
        EXPECT_TRUE(registry.Set(u"Misc", u"Count", -2147483647 - 1));
        // An empty name is a valid one and counts as a value of the key, which makes three under
        // Misc.
        EXPECT_TRUE(registry.Set(u"Misc", u"", CString(u"default")));
    }

    // The order matters: path is initialised from dir, and dir, destroyed last, outlives the
    // registry that writes into it.
    TempDir dir;
    QString path = dir.File(QStringLiteral("config/registry.txt"));
    // Number 0 is the user's registry, which takes writes; number 2, used further down, is the
    // installation's and refuses them.
    VCRegistry registry{0};
};

TEST(VCRegistry, EachValueKindSurvivesTheFileWithItsNameAndType)
{
    StoredRegistry stored;
    VCRegistry read(0);
    ASSERT_TRUE(read.Open(stored.path)) << read.GetError().toStdString();

    EXPECT_EQ(read.GetInt(u"Settings", u"EnableSpreadsheet", 7), 1);
    // Keys and names are found whatever their case, and a stored integer 1 reads as true.
    EXPECT_TRUE(read.GetBool(u"settings", u"enablespreadsheet", false));
    EXPECT_EQ(read.GetString(u"Directories", u"BorderImagesDir").ToQString(), QString::fromUtf16(u"/a b\n\"c\" \u00e9"));
    QByteArray bytes;
    ASSERT_TRUE(read.Get(u"Misc", u"LineStyleTable", bytes));
    EXPECT_EQ(bytes, QByteArray("\0\x01\xff\n", 4));
    EXPECT_EQ(read.GetInt(u"Misc", u"Count"), -2147483647 - 1);
    EXPECT_EQ(read.GetString(u"Misc", u"").ToQString(), QStringLiteral("default"));

    // A value is never read as another kind: the caller's default answers.
    EXPECT_EQ(read.GetInt(u"Directories", u"BorderImagesDir", 5), 5);
    EXPECT_EQ(read.GetString(u"Settings", u"EnableSpreadsheet", u"none").ToQString(), QStringLiteral("none"));
    EXPECT_FALSE(read.Get(u"Misc", u"Count", bytes));
    EXPECT_EQ(read.GetValueType(u"Misc", u"LineStyleTable"), VCRegistry::ValueType::Binary);
    EXPECT_EQ(read.GetValueType(u"Misc", u"Count"), VCRegistry::ValueType::Int);
    EXPECT_FALSE(read.GetValueType(u"Misc", u"Absent").has_value());
    // Writing out what was read gives the same bytes, so loading loses neither order nor spelling.
    EXPECT_EQ(read.WriteText(), ReadAll(stored.path));
}

TEST(VCRegistry, SettingAgainReplacesTheValueInItsPlaceAndSpelling)
{
    StoredRegistry stored;
    // Both names differ in case from the stored ones and the kind changes from binary to string.
    // Only the value may change: the name stays first in its key, spelled as before, and Misc
    // stays the third key.
    ASSERT_TRUE(stored.registry.Set(u"MISC", u"linestyletable", CString(u"now text")));
    VCRegistry read(0);
    ASSERT_TRUE(read.Open(stored.path));
    const std::vector<CString> names = read.GetValueNameList(u"Misc");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].ToQString(), QStringLiteral("LineStyleTable"));
    EXPECT_EQ(read.GetValueType(u"Misc", u"LineStyleTable"), VCRegistry::ValueType::String);
    EXPECT_EQ(read.GetKeyList(u"")[2].ToQString(), QStringLiteral("Misc"));
}

TEST(VCRegistry, ListsKeepStoredOrder)
{
    VCRegistry registry(0);
    for (const char16_t* name : {u"Zeta", u"alpha", u"Mid"})
        ASSERT_TRUE(registry.Set(u"VideoTypes", name, CString(u"x")));
    // Parent keys come into being with their children, so Settings is listed though no value was
    // set in it. The last key joins the existing "Settings\B", as b and B are the same key, which
    // is why the children are B and A only.
    for (const char16_t* key : {u"Settings\\B", u"Misc", u"Settings\\A\\Deep", u"Settings\\b\\Other"})
        ASSERT_TRUE(registry.Set(key, u"v", 1));

    auto text = [](const std::vector<CString>& list) {
        QStringList out;
        for (const CString& s : list)
            out << s.ToQString();
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(text(registry.GetValueNameList(u"VideoTypes")), QStringLiteral("Zeta,alpha,Mid"));
    // The argument 1 asks for sorted names, without regard to case: by character code, Mid would
    // come before alpha.
    EXPECT_EQ(text(registry.GetValueNameList(u"VideoTypes", 1)), QStringLiteral("alpha,Mid,Zeta"));
    EXPECT_EQ(text(registry.GetKeyList(u"")), QStringLiteral("VideoTypes,Settings,Misc"));
    EXPECT_EQ(text(registry.GetKeyList(u"Settings")), QStringLiteral("B,A"));
    // "Sett" is only the beginning of a key's name, not a key, so it has no children.
    EXPECT_EQ(text(registry.GetKeyList(u"Sett")), QString());
    EXPECT_TRUE(registry.GetValueNameList(u"Settings").empty());
}

TEST(VCRegistry, DeleteKeyRemovesTheKeyAndWhatIsUnderItOnly)
{
    StoredRegistry stored;
    ASSERT_TRUE(stored.registry.Set(u"Restart data\\Pages", u"1", 1));
    ASSERT_TRUE(stored.registry.Set(u"Restart data", u"Doc", CString(u"a")));
    // This name begins with the text of the deleted key but is not under it, so a plain prefix
    // comparison would wrongly remove it.
    ASSERT_TRUE(stored.registry.Set(u"Restart database", u"Keep", 1));
    ASSERT_TRUE(stored.registry.DeleteKey(u"restart DATA"));

    VCRegistry read(0);
    ASSERT_TRUE(read.Open(stored.path));
    EXPECT_EQ(read.GetString(u"Restart data", u"Doc", u"gone").ToQString(), QStringLiteral("gone"));
    EXPECT_EQ(read.GetInt(u"Restart data\\Pages", u"1", -1), -1);
    EXPECT_EQ(read.GetInt(u"Restart database", u"Keep"), 1);
    EXPECT_EQ(read.GetInt(u"Settings", u"EnableSpreadsheet"), 1);
}

TEST(VCRegistry, TheInstallationRegistryIsReadOnly)
{
    StoredRegistry stored;
    const QByteArray before = ReadAll(stored.path);
    VCRegistry install(2);
    ASSERT_TRUE(install.Open(stored.path));
    EXPECT_EQ(install.GetInt(u"Settings", u"EnableSpreadsheet"), 1);
    // A refused change must leave no trace: the old value still reads as 1, the key New does not
    // appear, and the file keeps its bytes.
    EXPECT_FALSE(install.Set(u"Settings", u"EnableSpreadsheet", 0));
    EXPECT_FALSE(install.Set(u"New", u"v", CString(u"x")));
    EXPECT_FALSE(install.DeleteKey(u"Settings"));
    EXPECT_EQ(install.GetInt(u"Settings", u"EnableSpreadsheet"), 1);
    EXPECT_TRUE(install.GetKeyList(u"New").empty());
    EXPECT_EQ(ReadAll(stored.path), before);
}

TEST(VCRegistry, AppRegistryReadsTheFilesItIsPointedAt)
{
    StoredRegistry stored;
    TempDir other;
    const QString user = other.File(QStringLiteral("user/registry.txt"));
    VCAppRegistry* app = VCAppRegistry::Instance();
    app->SetFiles(user, stored.path);
    // There is no registry with the number 1, so callers get a null pointer for it.
    EXPECT_EQ(app->GetRegistry(1), nullptr);
    EXPECT_EQ(app->GetRegistry(2)->GetString(u"Directories", u"BorderImagesDir").ToQString().left(4),
              QStringLiteral("/a b"));
    ASSERT_TRUE(app->GetRegistry(0)->Set(u"Vorel3DApplet", u"MaxBevel", 4));
    app->SetFiles(user, stored.path);
    // The value must survive the second SetFiles; were it lost, the default of 3 would come back.
    EXPECT_EQ(app->GetRegistry(0)->GetInt(u"Vorel3DApplet", u"MaxBevel", 3), 4);
    app->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    EXPECT_TRUE(VCAppRegistry::DefaultUserFile().endsWith(QStringLiteral("/tessary/registry.txt")));
}

TEST(VCRegistry, AValueTheUserNeverSetIsTheInstallationsAndWritesStayTheUsers)
{
    StoredRegistry stored;
    TempDir other;
    const QString user = other.File(QStringLiteral("user/registry.txt"));
    VCAppRegistry* app = VCAppRegistry::Instance();
    app->SetFiles(user, stored.path);
    VCRegistry* mine = app->GetRegistry(0);
    // The user's file lacks this value, so the lookup goes on to the installation and finds 1; the
    // caller's 7 is returned only when both lack it, as for Missing below.
    EXPECT_EQ(mine->GetInt(u"Settings", u"EnableSpreadsheet", 7), 1) << "read from the installation";
    EXPECT_EQ(mine->GetInt(u"Settings", u"Missing", 7), 7);
    ASSERT_TRUE(mine->Set(u"Settings", u"EnableSpreadsheet", 0));
    EXPECT_EQ(mine->GetInt(u"Settings", u"EnableSpreadsheet", 7), 0) << "the user's own value wins";
    EXPECT_EQ(app->GetRegistry(2)->GetInt(u"Settings", u"EnableSpreadsheet", 7), 1) << "the installation's stays";
    EXPECT_TRUE(mine->GetKeyList(u"Misc").empty()) << "listing keys is the user's registry alone";

    // A relative file the registry names lies in the user's folder.
    ASSERT_TRUE(mine->Set(u"Languages", u"User Dictionary", CString(u"Data\\User Dictionary.txt")));
    // The backslash in the stored name becomes a slash, and the user's folder is put in front.
    const QString named = VCAppUserFile::GetUserRegFile(CString(u"Languages"), CString(u"User Dictionary"), CString()).ToQString();
    EXPECT_EQ(named, VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Data/User Dictionary.txt"));
    ASSERT_TRUE(mine->Set(u"Languages", u"User Dictionary", CString(u"/elsewhere/words.txt")));
    // An absolute path is returned as it is.
    EXPECT_EQ(VCAppUserFile::GetUserRegFile(CString(u"Languages"), CString(u"User Dictionary"), CString()).ToQString(),
              QStringLiteral("/elsewhere/words.txt"));
    app->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

// Each broken file: the registry comes out empty with an error, never a crash.
TEST(VCRegistry, CorruptOrTruncatedFilesGiveAnEmptyRegistryAndAnError)
{
    StoredRegistry stored;
    const QByteArray good = ReadAll(stored.path);
    // A valid beginning for the cases below, so that only the line added to it is at fault. The
    // number before the colon is the length of the text after it, as 4 for Misc.
    const QByteArray head = "tessary-registry 1\nkey 4:Misc\n";
    // The cases sit close to what is valid: 2147483648 is one more than an int holds, "5:ab"
    // promises more text than the line has, and MISC after Misc or A after a is a repeat because
    // case does not count.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"other header", "tessary-registry 2\n"},
        {"cut in the middle", good.left(good.size() / 2)},
        {"last newline missing", good.chopped(1)},
        {"name longer than the file", "tessary-registry 1\nkey 99:Misc\n"},
        {"huge length", "tessary-registry 1\nkey 99999999999:Misc\n"},
        {"negative length", head + "string -1:a 1:b\n"},
        {"value before any key", "tessary-registry 1\nint 1:a 1;\n"},
        {"unknown type", head + "float 1:a 1;\n"},
        {"integer too large", head + "int 1:a 2147483648;\n"},
        {"integer not a number", head + "int 1:a 1x;\n"},
        {"odd hex", head + "bytes 1:a 1:abc\n"},
        {"not hex", head + "bytes 1:a 1:zz\n"},
        {"name not UTF-8", "tessary-registry 1\nkey 1:\xff\n"},
        {"key twice", head + "key 4:MISC\n"},
        {"value twice", head + "int 1:a 1;\nint 1:A 2;\n"},
        {"string length short", head + "string 1:a 5:ab\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(stored.path, c.bytes);
        VCRegistry read(0);
        // Even a file of zero bytes is an error here, unlike a file that does not exist.
        EXPECT_FALSE(read.Open(stored.path));
        EXPECT_FALSE(read.GetError().isEmpty());
        EXPECT_TRUE(read.GetKeyList(u"").empty());
        // The unreadable file is kept beside the new one, not written over.
        EXPECT_EQ(ReadAll(stored.path + QStringLiteral(".broken")), c.bytes);
        // The registry stays usable after the failed Open: this Set starts a new file at the old
        // path, and the copy of the broken one must not change. In the next round that copy has to
        // give way to the next broken file.
        EXPECT_TRUE(read.Set(u"Misc", u"After", u"new"));
        EXPECT_EQ(ReadAll(stored.path + QStringLiteral(".broken")), c.bytes);
        VCRegistry again(0);
        EXPECT_TRUE(again.Open(stored.path));
        EXPECT_EQ(again.GetString(u"Misc", u"After", u""), CString(u"new"));
    }
}

TEST(VCRegistry, AFailedWriteKeepsTheOldFileAndTheOldValue)
{
    for (const auto step : {AtomicReplace::Step::Create, AtomicReplace::Step::Write, AtomicReplace::Step::Sync,
                            AtomicReplace::Step::Rename}) {
        SCOPED_TRACE(int(step));
        StoredRegistry stored;
        const QByteArray before = ReadAll(stored.path);
        // Makes the chosen step of replacing a file fail until it is reset, so both changes below
        // meet the same failure.
        AtomicReplace::SetFailingStepForTest(step);
        const bool set = stored.registry.Set(u"Settings", u"EnableSpreadsheet", 0);
        const bool deleted = stored.registry.DeleteKey(u"Misc");
        // Reset before the checks, so that the next round's StoredRegistry can write its file.
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        EXPECT_FALSE(set);
        EXPECT_FALSE(deleted);
        EXPECT_FALSE(stored.registry.GetError().isEmpty());
        // The change has to be undone in memory as well, or the program would go on with a value
        // that the file does not have.
        EXPECT_EQ(stored.registry.GetInt(u"Settings", u"EnableSpreadsheet"), 1);
        EXPECT_EQ(stored.registry.GetValueNameList(u"Misc").size(), 3u);
        EXPECT_EQ(ReadAll(stored.path), before);
        // No temporary is left beside the file.
        EXPECT_EQ(QDir(QFileInfo(stored.path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("registry.txt")});
    }
}

// A value that would make the file larger than the reader takes is refused
// with its reason: the file stays as it was, and the next start reads it.
TEST(VCRegistry, AValueTheReaderWouldRefuseIsNotStored)
{
    struct Case
    {
        const char* what;
        std::function<bool(VCRegistry&)> set;
    };
    // Each case passes 16 MB only in its written form. Bytes are stored as two hex digits, so 9 MB
    // becomes 18 MB; 6 million euro signs take three bytes each in UTF-8, again 18 MB. The two
    // halves become 10 MB and 8 MB, each small enough alone.
    const Case cases[] = {
        {"a 9 MB binary", [](VCRegistry& r) { return r.Set(u"Misc", u"Big", QByteArray(9 * 1024 * 1024, 'x')); }},
        {"a string of 17 million characters",
         [](VCRegistry& r) { return r.Set(u"Misc", u"Big", CString(QString(17 * 1024 * 1024, u'a'))); }},
        {"a string whose UTF-8 is over the limit",
         [](VCRegistry& r) { return r.Set(u"Misc", u"Big", CString(QString(6 * 1024 * 1024, u'\u20ac'))); }},
        {"a value that only together with the others is too much",
         [](VCRegistry& r) {
             // The first half is accepted and stays stored; the result is false because of the
             // second.
             return r.Set(u"Misc", u"Half", QByteArray(5 * 1024 * 1024, 'x')) &&
                    r.Set(u"Misc", u"Other half", QByteArray(4 * 1024 * 1024, 'x'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredRegistry stored;
        const QByteArray before = ReadAll(stored.path);
        const bool kept = c.set(stored.registry);
        EXPECT_FALSE(kept);
        EXPECT_TRUE(stored.registry.GetError().contains(QStringLiteral("16 MB"))) << stored.registry.GetError().toStdString();
        EXPECT_FALSE(stored.registry.GetValueType(u"Misc", u"Big").has_value());
        EXPECT_FALSE(stored.registry.GetValueType(u"Misc", u"Other half").has_value());
        VCRegistry read(0);
        ASSERT_TRUE(read.Open(stored.path)) << read.GetError().toStdString();
        EXPECT_EQ(read.GetInt(u"Settings", u"EnableSpreadsheet", 7), 1);
        // In this case the first half has changed the file, so it cannot equal the earlier bytes.
        if (QByteArray(c.what).startsWith("a value that"))
            continue;
        EXPECT_EQ(ReadAll(stored.path), before);
    }
}

TEST(AtomicReplace, ReplacesAndRefusesAMissingFolder)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("f"));
    ASSERT_TRUE(AtomicReplace::Write(path, "one"));
    // The second write goes over an existing file, which must end up with the new content alone.
    ASSERT_TRUE(AtomicReplace::Write(path, "two"));
    EXPECT_EQ(ReadAll(path), QByteArray("two"));
    QString error;
    // Write does not create folders; it fails, and the error names the path.
    EXPECT_FALSE(AtomicReplace::Write(dir.File(QStringLiteral("none/f")), "x", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("none/f")));
}

} // namespace

// Pages are written on several threads, and any of them may be the first to
// ask for a registry: it is read once, and every thread sees its values.
TEST(VCRegistry, AppRegistryFirstAskedFromManyThreadsReadsItsFilesOnce)
{
    StoredRegistry stored;
    TempDir other;
    VCAppRegistry* app = VCAppRegistry::Instance();
    for (int round = 0; round < 20; ++round) {
        // The files are named again in each round, before any thread starts, so that the threads
        // compete for the first request twenty times.
        app->SetFiles(other.File(QStringLiteral("user/registry.txt")), stored.path);
        // Each thread writes only its own element and the vector is not resized, so no lock is
        // needed; the results are read after all threads have been joined.
        std::vector<int> seen(8, 0);
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&, i] { seen[size_t(i)] = app->GetRegistry(2)->GetInt(u"Settings", u"EnableSpreadsheet"); });
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(seen, std::vector<int>(8, 1)) << "round " << round;
    }
    app->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}
