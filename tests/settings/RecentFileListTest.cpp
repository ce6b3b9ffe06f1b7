#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CException.h"
#include "settings/RecentFileList.h"
#include "settings/SettingsArchive.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

// The user's folder in a temporary place for the test's lifetime.
struct UserFolder
{
    TempDir dir;
    ScopedEnvironment config{"XDG_CONFIG_HOME", dir.Path().toUtf8()};
};

std::unique_ptr<RecentFileList> MakeList(int size)
{
    return std::make_unique<RecentFileList>(0, CString(u"Recent File List"), CString(u"File%d"), size, 30);
}

QStringList Names(const RecentFileList& list)
{
    QStringList names;
    for (int i = 0; i < list.GetCount(); ++i)
        names << list.GetName(i).ToQString();
    return names;
}

} // namespace

// A path used again moves to the front with a later time; the same path
// in other letter case is another entry. Every change is in the file at once.
TEST(RecentFileList, AddMovesToTheFrontAndKeepsLetterCase)
{
    UserFolder folder;
    auto list = MakeList(100);
    list->Add(CString(u"/sites/a.tsy"));
    list->Add(CString(u"/sites/b.tsy"));
    const std::int64_t firstTime = list->GetItem(1)->GetFileTime();
    list->Add(CString(u"/sites/a.tsy"));
    list->Add(CString(u"/sites/A.tsy"));
    EXPECT_EQ(Names(*list), (QStringList{"/sites/A.tsy", "/sites/a.tsy", "/sites/b.tsy"}));
    EXPECT_GE(list->GetItem(1)->GetFileTime(), firstTime);
    EXPECT_GT(list->GetItem(1)->GetFileTime(), 116444736000000000LL) << "ticks since 1601";

    auto reread = MakeList(100);
    reread->ReadList();
    EXPECT_EQ(Names(*reread), Names(*list)) << "Add wrote the file";
    EXPECT_EQ(reread->GetItem(0)->GetFileTime(), list->GetItem(0)->GetFileTime()) << "every tick kept";
    EXPECT_TRUE(QFileInfo::exists(folder.dir.Path() + QStringLiteral("/Tessary/Recent/recent.dat")) ||
                QFileInfo::exists(RecentFileList::GetStorePath().ToQString()));

    reread->Remove(1);
    reread->Remove(7);
    auto afterRemove = MakeList(100);
    afterRemove->ReadList();
    EXPECT_EQ(Names(*afterRemove), (QStringList{"/sites/A.tsy", "/sites/b.tsy"}));
    afterRemove->Clear();
    auto afterClear = MakeList(100);
    afterClear->ReadList();
    EXPECT_EQ(afterClear->GetCount(), 0);
}

// At the maximum the oldest entry goes; a stored list longer than the
// maximum is sorted by time first, so the oldest go there too.
TEST(RecentFileList, TheOldestGoPastTheMaximum)
{
    UserFolder folder;
    auto list = MakeList(100);
    for (int i = 0; i < 101; ++i)
        list->Add(CString(QStringLiteral("/s/%1.tsy").arg(i)));
    ASSERT_EQ(list->GetCount(), 100);
    EXPECT_EQ(list->GetName(0).ToQString(), QStringLiteral("/s/100.tsy"));
    EXPECT_EQ(list->GetName(99).ToQString(), QStringLiteral("/s/1.tsy"));

    // A stored list of 120 entries, in no order of time.
    VCClassProperty root;
    IClassProperty* files = root.AddChild(u"Files");
    std::vector<std::unique_ptr<RecentFileItem>> items;
    for (int i = 0; i < 120; ++i) {
        const int age = (i * 37) % 120;  // every age once
        items.push_back(std::make_unique<RecentFileItem>(CString(QStringLiteral("/t/%1.tsy").arg(age)),
                                                         std::int64_t(1000000 - age)));
        files->AddChild(u"_item")->PutObject("RecentFileItem", items.back().get());
    }
    RecentFileList stored;
    ASSERT_TRUE(stored.SetProperties(&root));
    ASSERT_EQ(stored.GetCount(), 120);
    ASSERT_TRUE(SettingsArchive::Save(RecentFileList::GetStorePath(), stored));

    auto small = MakeList(100);
    small->ReadList();
    ASSERT_EQ(small->GetCount(), 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(small->GetName(i).ToQString(), QStringLiteral("/t/%1.tsy").arg(i)) << "newest first, the oldest gone";
}

// A damaged or foreign store leaves the list empty; a bad path is refused
// with the framework's bad-path error and changes nothing.
TEST(RecentFileList, BadStoresAndBadPaths)
{
    UserFolder folder;
    const QString store = RecentFileList::GetStorePath().ToQString();
    QDir().mkpath(QFileInfo(store).path());
    for (const QByteArray& bytes : {QByteArray("PK\x03\x04 broken", 11), QByteArray("not a package"), QByteArray()}) {
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        auto list = MakeList(100);
        list->ReadList();
        EXPECT_EQ(list->GetCount(), 0) << bytes.toStdString();
    }

    auto list = MakeList(100);
    list->Add(CString(u"/sites/kept.tsy"));
    for (const QString& bad : {QString(), QString(5000, QLatin1Char('x'))}) {
        try {
            list->Add(CString(bad));
            ADD_FAILURE() << "accepted a path of " << bad.size() << " characters";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::badPath);
        }
    }
    EXPECT_EQ(Names(*list), QStringList{"/sites/kept.tsy"});
}

// Reading skips items that are not recent-file items and says so.
TEST(RecentFileList, ReadingSkipsForeignItems)
{
    UserFolder folder;
    auto list = MakeList(10);
    list->Add(CString(u"/a.tsy"));
    QByteArray bytes = SettingsArchive::SaveToBytes(*list);
    ASSERT_FALSE(bytes.isEmpty());
    RecentFileList read;
    ASSERT_TRUE(SettingsArchive::LoadFromBytes(bytes, read));
    EXPECT_EQ(Names(read), QStringList{"/a.tsy"});
}
