/*
 * Starts and ends the program repeatedly over the same folders and registry to check that unsaved
 * work comes back. Two sources are covered: auto-save backups left by a run that ended without
 * cleaning up, and the restart data written when a session ends. Backups are taken first and hold
 * the restart data back until a later start. Restart data is a numbered list in the registry, each
 * entry naming a site's path, a copy in the restart folder and a title. What opens is used up,
 * while a copy that fails to open stays on disk and in the list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/VCAutoSave.h"
#include "platform/common/files/VCFFSummaryInfo.h"

namespace {

// Process ids no process can have: the runs that left these backups ended.
constexpr qint64 kEndedRun = 4000000001;
// Unlike the ended run, this one has its lock file held by the test, which makes it count as still
// going.
constexpr qint64 kLiveRun = 4000000002;

// Each site has three values under this key, numbered from 00: file00o is its own path, file00n
// the path of its copy and file00t its title. An empty string means the site has no path or no
// copy.
const CString kRestartKey(u"Restart data");

// Keeps the template's order, on which the tests rely when they index the result.
std::vector<DornelDoc*> Sites(DornelApp& app)
{
    std::vector<DornelDoc*> sites;
    for (CDocument* document : app.GetDocTemplate()->GetDocuments())
        sites.push_back(dynamic_cast<DornelDoc*>(document));
    return sites;
}

// This title is stored inside the site, so it shows which content was opened. It is separate from
// the document's GetTitle(), which some tests check as well.
CString SummaryTitle(DornelDoc* site)
{
    return site->GetSummary().GetSummaryInfo().GetTitle();
}

// A site saved by a real run of the program, its summary titled so that
// it can be told apart when it opens again.
void SaveSite(AppTestEnvironment& env, const QString& path, const char16_t* title)
{
    auto app = env.MakeApp();
    // An ASSERT in a helper leaves only the helper; the calling test carries on after the failure
    // is recorded.
    ASSERT_TRUE(app->InitInstance());
    DornelDoc* site = Sites(*app).front();
    site->GetSummary().GetSummaryInfo().SetTitle(title);
    ASSERT_TRUE(site->OnSaveDocument(CString(path)));
    // The site was saved by a direct call, so the flag is cleared to have it count as unchanged
    // when the program exits.
    site->SetModifiedFlag(false);
    app->ExitInstance();
}

QString BackupFolder()
{
    return VCAutoSave::GetDefaultBackupFolder().ToQString();
}

// A copy in the restart folder as the session's end writes it: a real site,
// or bytes no site reader takes.
QString WriteRestartCopy(const QString& name, const char16_t* summary)
{
    const QString path = QDir(DornelApp::RestartFolder()).filePath(name);
    // The same name may be written twice in a test, first as unreadable bytes and later as a real
    // site, so the earlier file goes first. The folder itself must already exist.
    QFile::remove(path);
    if (summary) {
        DornelDoc site;
        site.OnNewDocument();
        site.GetSummary().GetSummaryInfo().SetTitle(summary);
        // EXPECT and not ASSERT, because a fatal gtest check cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(site.SaveCopyAs(CString(path)));
    } else {
        // The file object ends with this block, which closes it and puts the bytes on disk before
        // the path is returned.
        QFile garbage(path);
        EXPECT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a site");
    }
    return path;
}

// Replaces the whole key, so nothing of an earlier list remains. Each array holds path, copy and
// title in that order: the entry at index 1 becomes file01o, file01n and file01t. Empty strings
// are still written, since a missing value has a meaning of its own: it ends the recovery.
void SetRestartEntries(VCRegistry& user, const std::vector<std::array<QString, 3>>& entries)
{
    user.DeleteKey(kRestartKey);
    for (size_t n = 0; n < entries.size(); ++n) {
        const QString number = QString::asprintf("file%02d", int(n));
        user.Set(kRestartKey, CString(number + u'o'), CString(entries[n][0]));
        user.Set(kRestartKey, CString(number + u'n'), CString(entries[n][1]));
        user.Set(kRestartKey, CString(number + u't'), CString(entries[n][2]));
    }
}

// Each entry as "path | copy | title", in the key's order.
std::vector<std::string> RestartEntries(VCRegistry& user)
{
    std::vector<std::string> entries;
    // Stops at the first number without a path value, so anything after a gap does not appear in
    // the result.
    for (int n = 0;; ++n) {
        const QString number = QString::asprintf("file%02d", n);
        if (!user.GetValueType(kRestartKey, CString(number + u'o')))
            break;
        entries.push_back(QStringList{user.GetString(kRestartKey, CString(number + u'o')).ToQString(),
                                      user.GetString(kRestartKey, CString(number + u'n')).ToQString(),
                                      user.GetString(kRestartKey, CString(number + u't')).ToQString()}
                              .join(QStringLiteral(" | "))
                              .toStdString());
    }
    return entries;
}

} // namespace

TEST(RecoveryTest, BackupsOfAnEndedRunOpenFirstAndStayUntilTheSiteIsDone)
{
    AppTestEnvironment env;
    // Restart data and the command line wait behind a backup.
    const QString given = env.m_dir.File(QStringLiteral("given.tsy"));
    // Done before the backups are laid out, because this helper starts the program itself and that
    // start would already take them.
    SaveSite(env, given, u"Given");
    ASSERT_TRUE(QDir().mkpath(BackupFolder()));
    const QDir backups(BackupFolder());
    // The name holds the run's process id and a number within the run, for example
    // Backup-4000000001-1.
    const QString ended = backups.filePath(QStringLiteral("Backup-%1-1").arg(kEndedRun));
    const QString broken = backups.filePath(QStringLiteral("Backup-%1-2").arg(kEndedRun));
    const QString live = backups.filePath(QStringLiteral("Backup-%1-1").arg(kLiveRun));
    {
        // The crashed run's site, written as its auto-save writes it.
        DornelDoc site;
        site.OnNewDocument();
        site.GetSummary().GetSummaryInfo().SetTitle(u"Crashed work");
        ASSERT_TRUE(site.SaveCopyAs(CString(ended)));
    }
    // The live run's backup has the same readable content as the ended one, so if it is left alone
    // the reason is the lock and not the file.
    ASSERT_TRUE(QFile::copy(ended, live));
    QFile garbage(broken);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a site");
    // The object lives to the end of the test, so without this the bytes could still be in its
    // buffer when the program reads the file.
    garbage.close();
    // A run that is still going holds its lock: its backup is its own.
    QLockFile liveLock(backups.filePath(QStringLiteral("Run-%1.lock").arg(kLiveRun)));
    liveLock.setStaleLockTime(0);
    // Does not wait for the lock. It is then held until the test returns, through both starts of
    // the program below.
    ASSERT_TRUE(liveLock.tryLock(0));
    // The restart data names the same file as the command line, with an empty copy name, so this
    // entry would open the file itself.
    env.User().Set(kRestartKey, CString(u"file00o"), CString(given));
    env.User().Set(kRestartKey, CString(u"file00n"), CString());
    env.User().Set(kRestartKey, CString(u"file00t"), CString(u"given"));

    auto app = env.MakeApp({given});
    ASSERT_TRUE(app->InitInstance());
    const std::vector<DornelDoc*> sites = Sites(*app);
    ASSERT_EQ(sites.size(), 2u) << "the command line's file opens beside the backup, the restart data waits";
    // The backup opens ahead of the command line's file, so it is at the front and the given file
    // at the back.
    EXPECT_EQ(SummaryTitle(sites.back()), CString(u"Given"));
    EXPECT_EQ(sites.back()->GetPathName().ToQString(), given);
    DornelDoc* site = sites.front();
    EXPECT_EQ(SummaryTitle(site), CString(u"Crashed work"));
    EXPECT_TRUE(site->IsModified()) << "unsaved work stays unsaved";
    EXPECT_TRUE(site->GetPathName().IsEmpty()) << "a backup opens untitled";

    // Nothing is lost: the backup became the open site's own, the broken one
    // is kept aside, the live run's is untouched, the restart data waits.
    const QString adopted = site->GetAutoSave().GetBackupName().ToQString();
    EXPECT_FALSE(QFile::exists(ended));
    EXPECT_TRUE(QFile::exists(adopted));
    EXPECT_FALSE(QFile::exists(broken));
    EXPECT_TRUE(QFile::exists(broken + QStringLiteral(".unopened")));
    EXPECT_TRUE(QFile::exists(live));
    EXPECT_TRUE(env.User().GetValueType(kRestartKey, CString(u"file00o")).has_value());
    // The test made no lock file for the ended run, so this checks that finding out whether the
    // run is alive leaves none behind.
    EXPECT_FALSE(QFile::exists(backups.filePath(QStringLiteral("Run-%1.lock").arg(kEndedRun))));

    app->ExitInstance();
    EXPECT_FALSE(QFile::exists(adopted)) << "a normal exit leaves no backup";
    // Destroys the first program before the next one is made; otherwise it would live until the
    // test returns.
    app.reset();

    // The next start finds no backup of its own left: the restart data opens.
    auto next = env.MakeApp();
    ASSERT_TRUE(next->InitInstance());
    // The live run's backup is still in the folder, so a count of one also shows that this start
    // passes it over again.
    ASSERT_EQ(Sites(*next).size(), 1u);
    EXPECT_EQ(Sites(*next).front()->GetPathName().ToQString(), given);
    next->ExitInstance();
}

TEST(RecoveryTest, AClosedSiteTakesItsBackupWithIt)
{
    AppTestEnvironment env;
    QString name;
    {
        VCAutoSave save;
        name = save.GetBackupName().ToQString();
        // Declared after the auto-save and so destroyed before it: the file is closed by the time
        // the auto-save's destructor removes it. The name is kept outside the block for the check.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("backup");
    }
    EXPECT_FALSE(QFile::exists(name));
}

TEST(RecoveryTest, RestartDataBringsEverySiteBackAsItWas)
{
    AppTestEnvironment env;
    const QString saved = env.m_dir.File(QStringLiteral("saved.tsy"));
    const QString changed = env.m_dir.File(QStringLiteral("changed.tsy"));
    SaveSite(env, saved, u"Saved");
    SaveSite(env, changed, u"Changed on disk");
    {
        // The changed site first: an empty unchanged one would be reused.
        auto app = env.MakeApp({changed});
        ASSERT_TRUE(app->InitInstance());
        // At the next login the session starts the program alone: the
        // restart data brings the sites back, the file would come twice.
        EXPECT_EQ(app->GetRestartCommand(), QStringList{QCoreApplication::applicationFilePath()});
        MultiDocTemplate* sites = app->GetDocTemplate();
        DornelDoc* edited = Sites(*app).front();
        edited->GetSummary().GetSummaryInfo().SetTitle(u"Changed in the window");
        edited->SetModifiedFlag(true);
        // A null path makes a new site without a file name.
        auto* untitled = dynamic_cast<DornelDoc*>(sites->OpenDocumentFile(nullptr, true));
        ASSERT_NE(untitled, nullptr);
        untitled->GetSummary().GetSummaryInfo().SetTitle(u"Never saved");
        // Differs from the summary title on purpose of the later checks: "Site 3" has to return
        // through the registry, "Never saved" through the copy.
        untitled->SetTitle(CString(u"Site 3"));
        untitled->SetModifiedFlag(true);
        // Last: an empty unchanged site would take the next one's window.
        const CString savedPath(saved);
        ASSERT_NE(sites->OpenDocumentFileEx(&savedPath, true, true, false), nullptr);
        ASSERT_EQ(Sites(*app).size(), 3u);

        app->SaveRestartData();
        EXPECT_TRUE(Sites(*app).empty()) << "the session's end closes every site";
        // What one registry entry must hold; the flag says whether a copy is expected beside the
        // path.
        struct Entry
        {
            QString path;
            bool copy;
            CString title;
        };
        // The changed site has both a path and a copy, the untitled one just a copy. The unchanged
        // site needs no copy, since its own file holds everything.
        const Entry entries[] = {
            {changed, true, CString(u"changed.tsy")},
            {QString(), true, CString(u"Site 3")},
            {saved, false, CString(u"saved.tsy")},
        };
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            const QString number = QString::asprintf("file%02d", n);
            const CString copy = env.User().GetString(kRestartKey, CString(number + u'n'));
            EXPECT_EQ(env.User().GetString(kRestartKey, CString(number + u'o')).ToQString(), entries[n].path);
            EXPECT_EQ(!copy.IsEmpty(), entries[n].copy);
            if (!copy.IsEmpty())
                EXPECT_EQ(QFileInfo(copy.ToQString()).absolutePath(), DornelApp::RestartFolder());
            EXPECT_EQ(env.User().GetString(kRestartKey, CString(number + u't')), entries[n].title);
        }
        // Three sites give entries 00 to 02, so a fourth must not exist.
        EXPECT_FALSE(env.User().GetValueType(kRestartKey, CString(u"file03o")).has_value());
        // In Qt's permission flags 0x0070 is the group and 0x0007 is everyone else. The owner's
        // bits lie higher and are not checked.
        EXPECT_EQ(QFileInfo(DornelApp::RestartFolder()).permissions() & 0x0077, 0) << "private to the user";
        // This exit comes after the restart data was written and must leave it alone, as the next
        // start reads it.
        app->ExitInstance();
    }

    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    const std::vector<DornelDoc*> sites = Sites(*app);
    ASSERT_EQ(sites.size(), 3u);
    struct Expected
    {
        QString path;
        CString summary;
        bool modified;
    };
    // Same order as the entries. A site opened from a copy takes back its original path, not the
    // copy's, and counts as modified because its own file lacks the changes. The one opened from
    // its own file is unmodified.
    const Expected expected[] = {
        {changed, CString(u"Changed in the window"), true},
        {QString(), CString(u"Never saved"), true},
        {saved, CString(u"Saved"), false},
    };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(sites[n]->GetPathName().ToQString(), expected[n].path);
        EXPECT_EQ(SummaryTitle(sites[n]), expected[n].summary);
        EXPECT_EQ(sites[n]->IsModified(), expected[n].modified);
    }
    EXPECT_EQ(sites[1]->GetTitle(), CString(u"Site 3"));
    EXPECT_TRUE(QDir(DornelApp::RestartFolder()).isEmpty()) << "the copies are used once";
    EXPECT_FALSE(env.User().GetValueType(kRestartKey, CString(u"file00o")).has_value()) << "the data is used once";
    for (DornelDoc* site : sites)
        site->SetModifiedFlag(false);
    app->ExitInstance();
}

TEST(RecoveryTest, BrokenRestartDataOpensWhatItCanAndIsDeleted)
{
    // The entries to lay down, and whether the recovery counts as having opened something.
    struct Case
    {
        const char* what;
        std::vector<std::array<QString, 3>> entries;
        bool opened;
    };
    AppTestEnvironment env;
    const QString saved = env.m_dir.File(QStringLiteral("saved.tsy"));
    // A readable site, so when it is refused as a copy the cause is where it lies and not what it
    // contains.
    const QString outside = env.m_dir.File(QStringLiteral("outside.tsy"));
    SaveSite(env, saved, u"Saved");
    SaveSite(env, outside, u"Outside");
    const Case cases[] = {
        {"no key", {}, false},
        {"both names empty", {{QString(), QString(), QStringLiteral("t")}}, false},
        {"a copy outside the restart folder is neither opened nor deleted",
         {{QString(), outside, QStringLiteral("t")}}, false},
        {"a missing file still counts", {{env.m_dir.File(QStringLiteral("gone.tsy")), QString(), QString()}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRestartEntries(env.User(), c.entries);
        auto app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        // Without anything opened, the start goes on to File New.
        EXPECT_EQ(Sites(*app).empty(), c.opened);
        EXPECT_TRUE(QFile::exists(outside));
        EXPECT_FALSE(env.User().GetValueType(kRestartKey, CString(u"file00o")).has_value());
        // The start has already consumed the data, so a second call finds none and returns false.
        EXPECT_FALSE(app->RecoverRestartData()) << "used once, by the start";
        app->ExitInstance();
    }
    // A missing value ends the recovery at its entry.
    env.User().Set(kRestartKey, CString(u"file00o"), CString(saved));
    env.User().Set(kRestartKey, CString(u"file00n"), CString());
    env.User().Set(kRestartKey, CString(u"file00t"), CString(u"saved"));
    // Entry 01 has no file01n value. Entry 02 is complete but comes after it, so it must not open
    // either, and one site is expected from three entries.
    env.User().Set(kRestartKey, CString(u"file01o"), CString(outside));
    env.User().Set(kRestartKey, CString(u"file01t"), CString(u"outside"));
    env.User().Set(kRestartKey, CString(u"file02o"), CString(outside));
    env.User().Set(kRestartKey, CString(u"file02n"), CString());
    env.User().Set(kRestartKey, CString(u"file02t"), CString(u"outside"));
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    ASSERT_EQ(Sites(*app).size(), 1u);
    EXPECT_EQ(Sites(*app).front()->GetPathName().ToQString(), saved);
    app->ExitInstance();
}

TEST(RecoveryTest, ACopyThatDidNotOpenStaysForTheNextStart)
{
    AppTestEnvironment env;
    const QString saved = env.m_dir.File(QStringLiteral("saved.tsy"));
    const QString recorded = env.m_dir.File(QStringLiteral("recorded.tsy"));
    SaveSite(env, saved, u"Saved");
    ASSERT_TRUE(QDir().mkpath(DornelApp::RestartFolder()));
    const QString opens = WriteRestartCopy(QStringLiteral("Restart-opens"), u"Opens");
    const QString refused = WriteRestartCopy(QStringLiteral("Restart-refused"), nullptr);
    // A path inside the restart folder at which no file is written.
    const QString gone = QDir(DornelApp::RestartFolder()).filePath(QStringLiteral("Restart-gone"));
    const QString untitled = WriteRestartCopy(QStringLiteral("Restart-untitled"), nullptr);
    // Five entries, five outcomes: a copy that opens, an unreadable copy of a site with a path, a
    // copy that does not exist, a site opened from its own file, and an unreadable copy of an
    // untitled site.
    SetRestartEntries(env.User(), {
                                      {QString(), opens, QStringLiteral("Site 1")},
                                      {recorded, refused, QStringLiteral("recorded.tsy")},
                                      {QString(), gone, QStringLiteral("Site 2")},
                                      {saved, QString(), QStringLiteral("saved.tsy")},
                                      {QString(), untitled, QStringLiteral("Site 4")},
                                  });
    {
        auto app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        const std::vector<DornelDoc*> sites = Sites(*app);
        // Entries 0 and 3 open. Entry 2 has neither a copy on disk nor a path, so nothing of it
        // can be kept.
        ASSERT_EQ(sites.size(), 2u);
        EXPECT_EQ(SummaryTitle(sites[0]), CString(u"Opens"));
        EXPECT_EQ(sites[1]->GetPathName().ToQString(), saved);
        // The copy that opened is used once; the two that did not are the
        // only copies of their sites' work: kept, and their entries written
        // back in order without gaps; the entry without a copy is dropped.
        EXPECT_FALSE(QFile::exists(opens));
        EXPECT_TRUE(QFile::exists(refused));
        EXPECT_TRUE(QFile::exists(untitled));
        const std::vector<std::string> expected = {
            (recorded + QStringLiteral(" | ") + refused + QStringLiteral(" | recorded.tsy")).toStdString(),
            (QStringLiteral(" | ") + untitled + QStringLiteral(" | Site 4")).toStdString(),
        };
        // The old entries 1 and 4 are now numbered 00 and 01.
        EXPECT_EQ(RestartEntries(env.User()), expected);
        // The listing ends at the first missing path value and would not show a leftover copy name
        // or title of the old entry 02, so these two are checked directly.
        EXPECT_FALSE(env.User().GetValueType(kRestartKey, CString(u"file02n")).has_value());
        EXPECT_FALSE(env.User().GetValueType(kRestartKey, CString(u"file02t")).has_value());
        // Just the first site came from a copy and is modified; the second was opened from its own
        // file.
        sites[0]->SetModifiedFlag(false);
        app->ExitInstance();
    }

    // The copies become readable again: the next start opens them.
    WriteRestartCopy(QStringLiteral("Restart-refused"), u"Refused once");
    WriteRestartCopy(QStringLiteral("Restart-untitled"), u"Untitled work");
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    const std::vector<DornelDoc*> sites = Sites(*app);
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(SummaryTitle(sites[0]), CString(u"Refused once"));
    // No file was ever written at this path. The site still gets it back from the registry, with
    // its content taken from the copy.
    EXPECT_EQ(sites[0]->GetPathName().ToQString(), recorded);
    EXPECT_TRUE(sites[0]->IsModified());
    EXPECT_EQ(SummaryTitle(sites[1]), CString(u"Untitled work"));
    EXPECT_TRUE(sites[1]->GetPathName().IsEmpty());
    EXPECT_EQ(sites[1]->GetTitle(), CString(u"Site 4"));
    EXPECT_TRUE(sites[1]->IsModified());
    EXPECT_TRUE(QDir(DornelApp::RestartFolder()).isEmpty()) << "the copies are used once";
    EXPECT_TRUE(RestartEntries(env.User()).empty());
    for (DornelDoc* site : sites)
        site->SetModifiedFlag(false);
    app->ExitInstance();
}

TEST(RecoveryTest, ACopyStillWaitingIsKeptWhenTheSessionEndsAgain)
{
    AppTestEnvironment env;
    ASSERT_TRUE(QDir().mkpath(DornelApp::RestartFolder()));
    const QString refused = WriteRestartCopy(QStringLiteral("Restart-refused"), nullptr);
    SetRestartEntries(env.User(), {{QString(), refused, QStringLiteral("Site 7")}});
    {
        auto app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        // The start could not read the copy and must not have deleted it.
        ASSERT_TRUE(QFile::exists(refused));
        // The session ends with the new start's own site open and changed.
        std::vector<DornelDoc*> sites = Sites(*app);
        // Nothing was recovered, so the one site here is the new one made by the start.
        ASSERT_EQ(sites.size(), 1u);
        sites[0]->GetSummary().GetSummaryInfo().SetTitle(u"This run's work");
        sites[0]->SetModifiedFlag(true);
        app->SaveRestartData();
        const std::vector<std::string> entries = RestartEntries(env.User());
        // The open site takes number 00 and the waiting copy moves from 00 to 01. The first entry
        // is not compared here; its content is checked after the next start.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1], (QStringLiteral(" | ") + refused + QStringLiteral(" | Site 7")).toStdString())
            << "the waiting copy stays recorded after the open sites";
        app->ExitInstance();
    }
    WriteRestartCopy(QStringLiteral("Restart-refused"), u"Waiting work");
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    const std::vector<DornelDoc*> sites = Sites(*app);
    ASSERT_EQ(sites.size(), 2u);
    // The sites open in the order recorded: this run's work first, then the copy that had been
    // waiting since the earlier session.
    EXPECT_EQ(SummaryTitle(sites[0]), CString(u"This run's work"));
    EXPECT_EQ(SummaryTitle(sites[1]), CString(u"Waiting work"));
    EXPECT_EQ(sites[1]->GetTitle(), CString(u"Site 7"));
    EXPECT_TRUE(QDir(DornelApp::RestartFolder()).isEmpty());
    for (DornelDoc* site : sites)
        site->SetModifiedFlag(false);
    app->ExitInstance();
}
