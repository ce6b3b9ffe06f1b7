/*
 * Checks how documents are opened, found again, locked and titled, by running a document manager
 * and its template on files in a temporary folder. The shared fixture ties the parts together: a
 * helper writes a file, another sends it through the template, and scripted prompts and dialogs
 * supply the answers and record what was asked. Answers are queued before the call that needs
 * them, and the recorded message ids are compared afterwards. The recent files and the untitled
 * request are static state, so the fixture resets them around its tests. The last tests cover
 * numbered titles, lock probes on a pipe and command line paths without the fixture.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DocumentFileTestSupport.h"
#include "document/DNDocManager.h"
#include "document/FileOpenDlg.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/VCAutoSave.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/DialogResults.h"
#include "support/TempDir.h"

namespace {

// Message ids as the recorded prompts report them. Tests compare the whole list, so an unexpected
// extra prompt fails as surely as a missing one.
constexpr UINT kReadOnlyOpenUntitled = 4820;
constexpr UINT kOpenElsewhere = 4821;
constexpr UINT kAbandonChanges = 5104;
constexpr UINT kFailedToOpen = 61697;

// The document manager with the site template; every document it made is
// closed at the end.
class DocumentTemplate : public ::testing::Test
{
protected:
    DocumentTemplate()
    {
        auto owned = std::make_unique<MultiDocTemplate>(101, RUNTIME_CLASS(TestFileDoc));
        // Taken before the move, which leaves owned empty; from then on the manager owns the
        // template.
        docTemplate = owned.get();
        manager.AddDocTemplate(std::move(owned));
        // The list is static, so paths from an earlier test would otherwise upset the checks on
        // its front and on its being empty.
        CDocManager::ClearRecentFiles();
    }
    ~DocumentTemplate() override
    {
        // A copy, so that the loop does not depend on the template's own list while documents
        // close.
        const std::vector<CDocument*> open = docTemplate->GetDocuments();
        for (CDocument* document : open)
            document->OnCloseDocument();
        // Static as well: a request left standing by a failed test would make the next test's
        // files open untitled.
        MultiDocTemplate::OpenAsUntitledRequested = false;
    }

    // Returns the full path, so a call can be nested in Open. The text given here is what the
    // document's value holds once the file is loaded.
    QString Write(const char* name, const char* value)
    {
        const QString path = dir.File(QString::fromLatin1(name));
        TestFileDoc::WriteFile(path, QStringLiteral("t"), QString::fromLatin1(value));
        return path;
    }
    // Gives null when the open fails, and also when the document made is not a TestFileDoc.
    TestFileDoc* Open(const QString& path)
    {
        const CString file(path);
        return dynamic_cast<TestFileDoc*>(docTemplate->OpenDocumentFile(&file, true));
    }

    // Members are destroyed in reverse order, so the manager goes first, while the prompts still
    // record and the folder still exists.
    TempDir dir;
    RecordedPrompts prompts;
    ScriptedDialogs dialogs;
    DNDocManager manager;
    // Borrowed: valid as long as the manager, which owns it.
    MultiDocTemplate* docTemplate = nullptr;
};

TEST_F(DocumentTemplate, AnUntouchedEmptyDocumentIsReused)
{
    // A null path asks for a new untitled document instead of a file.
    CDocument* fresh = docTemplate->OpenDocumentFile(nullptr, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetTitle().ToQString(), QStringLiteral("Site1"));

    // The file is loaded into the object that is already there, hence the same pointer and a count
    // that stays at one.
    TestFileDoc* opened = Open(Write("a.tsy", "first"));
    EXPECT_EQ(opened, fresh);
    EXPECT_EQ(opened->value, QStringLiteral("first"));
    EXPECT_EQ(docTemplate->GetDocuments().size(), 1u);
    EXPECT_EQ(CDocManager::GetRecentFiles().front().ToQString(), dir.File(QStringLiteral("a.tsy")));

    // A modified one is not.
    opened->SetModifiedFlag(true);
    // Besides being modified, the first document now has the path of a.tsy, so it is no longer an
    // untouched, empty one.
    TestFileDoc* second = Open(Write("b.tsy", "second"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, opened);
    EXPECT_EQ(docTemplate->GetDocuments().size(), 2u);
}

TEST_F(DocumentTemplate, AFailedOpenLeavesNoDocumentAndTheReusedOneAsItWas)
{
    const QString bad = dir.File(QStringLiteral("bad.tsy"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a site");
    file.close();

    // No document exists yet, so the one made for this file has to be gone again after the
    // failure.
    EXPECT_EQ(Open(bad), nullptr);
    EXPECT_TRUE(docTemplate->GetDocuments().empty());

    CDocument* fresh = docTemplate->OpenDocumentFile(nullptr, true);
    // Now the untitled document is the candidate for reuse. The failed load must not discard it or
    // leave the bad file's path or title on it.
    EXPECT_EQ(Open(bad), nullptr);
    ASSERT_EQ(docTemplate->GetDocuments(), std::vector<CDocument*>{fresh});
    EXPECT_TRUE(fresh->GetPathName().IsEmpty());
    EXPECT_EQ(fresh->GetTitle().ToQString(), QStringLiteral("Site1"));

    EXPECT_EQ(Open(dir.File(QStringLiteral("missing.tsy"))), nullptr);
    // The list covers all three failed opens of this test, yet holds a single prompt.
    EXPECT_EQ(prompts.Ids(), std::vector<UINT>{kFailedToOpen});
}

TEST_F(DocumentTemplate, AnEmptyFileBecomesANewDocumentBoundToIt)
{
    const QString empty = dir.File(QStringLiteral("empty.tsy"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CDocument* fresh = docTemplate->OpenDocumentFile(nullptr, true);

    TestFileDoc* document = Open(empty);
    ASSERT_NE(document, nullptr);
    // An untouched untitled document is at hand, but the empty file still gets a document of its
    // own.
    EXPECT_NE(document, fresh);
    EXPECT_EQ(document->GetPathName().ToQString(), empty);
    EXPECT_EQ(CDocManager::GetRecentFiles().front().ToQString(), empty);
}

struct UntitledCase
{
    const char* name;
    int answer;
    bool untitled;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class DocumentTemplateReadOnly : public DocumentTemplate, public ::testing::WithParamInterface<UntitledCase>
{
};

TEST_P(DocumentTemplateReadOnly, AsksWhetherToOpenUntitled)
{
    const QString path = Write("ro.tsy", "read only");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // Queued first, because the prompt comes up inside Open.
    prompts.answers.push_back(GetParam().answer);
    TestFileDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(prompts.Ids(), std::vector<UINT>{kReadOnlyOpenUntitled});
    EXPECT_NE(prompts.shown.at(0).text.ToQString().indexOf(path), -1);
    EXPECT_EQ(document->value, QStringLiteral("read only"));
    EXPECT_EQ(document->GetPathName().IsEmpty(), GetParam().untitled);
    // The lock follows the path: Yes detaches the document from the file and leaves it unlocked,
    // No keeps both path and lock even though the file is read only.
    EXPECT_EQ(document->GetFileLock().IsLocked(), !GetParam().untitled);
}

INSTANTIATE_TEST_SUITE_P(Answers, DocumentTemplateReadOnly,
                         ::testing::Values(UntitledCase{"Yes", IDYES, true}, UntitledCase{"No", IDNO, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTemplate, ABackupCopyOpensUntitledUnasked)
{
    // The file is written like the others, so the .bak ending is what makes the difference. No
    // answer is queued because no prompt may appear.
    TestFileDoc* document = Open(Write("site.bak", "backup"));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(document->GetPathName().IsEmpty());
    EXPECT_EQ(document->value, QStringLiteral("backup"));
    EXPECT_FALSE(document->GetFileLock().IsLocked());
    EXPECT_TRUE(CDocManager::GetRecentFiles().empty());
}

TEST_F(DocumentTemplate, AnAutoSaveCopyOpensUntitledUnasked)
{
    const QString folder = VCAutoSave::GetDefaultBackupFolder().ToQString();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Backup-manager-test"));
    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("autosaved")));
    TestFileDoc* document = Open(path);
    // Removed before the assertions, since this folder lies outside the temporary one and an early
    // return would leave the file behind.
    QFile::remove(path);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(document->GetPathName().IsEmpty());
    EXPECT_EQ(document->value, QStringLiteral("autosaved"));
}

TEST_F(DocumentTemplate, AFileHeldByAnotherDescriptorIsOfferedUntitled)
{
    const QString path = Write("held.tsy", "held");
    // A second descriptor of this process holding a shared lock: another
    // document of another window would hold it so.
    CFileLock holder;
    holder.SetPath(CString(path));
    ASSERT_TRUE(holder.IsLocked());
    prompts.answers.push_back(IDYES);
    TestFileDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(prompts.Ids(), std::vector<UINT>{kOpenElsewhere});
    EXPECT_TRUE(document->GetPathName().IsEmpty());
}

TEST_F(DocumentTemplate, AFileLockedByAnotherProcessIsOfferedUntitled)
{
    const QString path = Write("locked.tsy", "locked");
    QProcess child;
    // The child takes a shared lock, reports it with one word and then blocks reading its input,
    // so it holds the lock until that input is closed.
    child.start(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import fcntl,sys\nf=open(sys.argv[1],'rb')\nfcntl.lockf(f,fcntl.LOCK_SH)\n"
                                "print('locked',flush=True)\nsys.stdin.read()\n"),
                 path});
    ASSERT_TRUE(child.waitForStarted());
    // Waiting for the word and not just for the start matters: a started process may not have the
    // lock yet.
    ASSERT_TRUE(child.waitForReadyRead(10000));
    ASSERT_EQ(child.readLine().trimmed(), QByteArray("locked"));

    // With No the document opens under its own path despite the other process's lock.
    prompts.answers.push_back(IDNO);
    TestFileDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(prompts.Ids(), std::vector<UINT>{kOpenElsewhere});
    EXPECT_EQ(document->GetPathName().ToQString(), path);
    // End of input lets the child's read return; it then exits, and its lock goes with it.
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(10000));

    // The child is gone: the file is free again.
    document->OnCloseDocument();
    // The probe would also see the document's own lock, so both child and document must be gone
    // before it gives 0.
    EXPECT_EQ(CFileLock::ProbeWrite(CString(path)), 0);
}

TEST_F(DocumentTemplate, OurOwnLockConflictsAndEndsWithTheDocument)
{
    const QString path = Write("mine.tsy", "mine");
    TestFileDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    // A plain POSIX record lock does not conflict within its own process, so this checks that the
    // probe notices the document's lock all the same.
    EXPECT_EQ(CFileLock::ProbeWrite(CString(path)), CFileLock::kSharingViolation);
    document->OnCloseDocument();
    EXPECT_EQ(CFileLock::ProbeWrite(CString(path)), 0);
}

TEST_F(DocumentTemplate, AnOpenDocumentIsFoundIgnoringCaseAndQuotes)
{
    const QString path = Write("site.tsy", "disk");
    TestFileDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    const CString quoted(QLatin1Char('"') + path + QLatin1Char('"'));
    EXPECT_EQ(manager.OpenDocumentFile(&quoted), document);
    // The folders are in upper case too, so on a case-sensitive file system the match can only
    // come from the open documents' paths.
    EXPECT_EQ(docTemplate->FindOpenDocument(CString(path.toUpper())), document);
    EXPECT_TRUE(prompts.shown.empty());

    // Modified: abandoning is asked; No keeps the changes, Yes reverts.
    document->value = QStringLiteral("changed");
    document->SetModifiedFlag(true);
    const CString file(path);
    prompts.answers.push_back(IDNO);
    EXPECT_EQ(manager.OpenDocumentFile(&file), document);
    EXPECT_EQ(document->value, QStringLiteral("changed"));
    // Yes reads the file again into the same object, so value goes from "changed" back to "disk"
    // while the pointer stays.
    prompts.answers.push_back(IDYES);
    EXPECT_EQ(manager.OpenDocumentFile(&file), document);
    EXPECT_EQ(document->value, QStringLiteral("disk"));
    EXPECT_EQ(prompts.Ids(), (std::vector<UINT>{kAbandonChanges, kAbandonChanges}));
    EXPECT_EQ(docTemplate->GetDocuments().size(), 1u);
}

TEST_F(DocumentTemplate, TheOpenDialogOpensEveryChosenFile)
{
    const QString a = Write("a.tsy", "a");
    const QString b = Write("b.tsy", "b");
    dialogs.answers.push_back({{CString(a), CString(b)}, true});
    CString unused;
    // False although files were chosen: they are already open on return, and no name is left for
    // the caller to open.
    EXPECT_FALSE(manager.DoPromptFileName(unused, 0, 0, true, nullptr));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const VCFileDialog& asked = dialogs.asked[0];
    EXPECT_TRUE(asked.IsOpenDialog());
    EXPECT_TRUE(asked.HasFlag(OFN_ALLOWMULTISELECT));
    EXPECT_EQ(asked.GetDefaultExtension().ToQString(), QStringLiteral("tsy"));
    ASSERT_EQ(asked.GetFilters().size(), 3u);
    EXPECT_EQ(asked.GetFilters()[0].description.ToQString(), QStringLiteral("Tessary Site"));
    EXPECT_EQ(asked.GetFilters()[0].patterns.ToQString(), QStringLiteral("*.tsy"));
    EXPECT_EQ(asked.GetFilters()[1].patterns.ToQString(), QStringLiteral("*.tst"));
    EXPECT_EQ(asked.GetFilters()[2].patterns.ToQString(), QStringLiteral("*.dnd"));

    // Both untitled, as asked, and the request ends with them.
    ASSERT_EQ(docTemplate->GetDocuments().size(), 2u);
    for (CDocument* document : docTemplate->GetDocuments())
        EXPECT_TRUE(document->GetPathName().IsEmpty());
    EXPECT_FALSE(MultiDocTemplate::OpenAsUntitledRequested);
    const CString again(a);
    // The untitled copy of this file has no path to be found by, so the file is opened afresh,
    // this time under its own name.
    CDocument* third = manager.OpenDocumentFile(&again);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetPathName().ToQString(), a);
}

TEST_F(DocumentTemplate, OpenAsUntitledLeavesTheFileAlone)
{
    const QString path = Write("design.tst", "design");
    DornelDoc* document = docTemplate->OpenAsUntitled(CString(path));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(dynamic_cast<TestFileDoc*>(document)->value, QStringLiteral("design"));
    EXPECT_TRUE(document->GetPathName().IsEmpty());
    // The first untitled site is Site1, though opening detaches it twice.
    EXPECT_EQ(document->GetTitle().ToQString(), QStringLiteral("Site1"));
    EXPECT_FALSE(document->GetFileLock().IsLocked());
    EXPECT_FALSE(docTemplate->IsOpenAsUntitledMode());
    EXPECT_TRUE(CDocManager::GetRecentFiles().empty());
    EXPECT_EQ(CFileLock::ProbeWrite(CString(path)), 0);
}

} // namespace

namespace {

TEST_F(DocumentTemplate, ItsDocumentsBackUpThroughTheirOwnCommand)
{
    TestFileDoc* document = Open(Write("site.tsy", "disk"));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->GetAutoSave().IsAttached());
    // Set before the tick, so the backup lands in the temporary folder.
    document->GetAutoSave().SetBackupFolder(CString(dir.File(QStringLiteral("autosave"))));
    document->value = QStringLiteral("unsaved");
    document->SetModifiedFlag(true);
    // Called directly, so the test need not wait for a timer.
    document->GetAutoSave().OnTick();
    QFile backup(document->GetAutoSave().GetBackupName().ToQString());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_TRUE(backup.readAll().contains("unsaved"));
    // A backup is not a save: the document stays modified and keeps its own path.
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetPathName().ToQString(), dir.File(QStringLiteral("site.tsy")));
}

TEST(MultiDocTemplateBase, TitlesUntitledDocumentsByNumberOrGenerically)
{
    MultiDocTemplate named(101, RUNTIME_CLASS(TestFileDoc));
    // A string without a document name.
    MultiDocTemplate unnamed(3991, RUNTIME_CLASS(TestFileDoc));
    TestFileDoc document;
    named.SetDefaultTitleNumbered(&document, 7);
    EXPECT_EQ(document.GetTitle().ToQString(), QStringLiteral("Site7"));
    unnamed.SetDefaultTitleNumbered(&document, 7);
    EXPECT_EQ(document.GetTitle().ToQString(), QStringLiteral("Untitled"));
    // The count goes up by one per titled document, whatever number was passed. After Site7 it is
    // 1, so the next default title is Site2.
    EXPECT_EQ(named.GetUntitledCount(), 1);
    EXPECT_EQ(unnamed.GetUntitledCount(), 1);
    named.SetDefaultTitle(&document);
    EXPECT_EQ(document.GetTitle().ToQString(), QStringLiteral("Site2"));
}

} // namespace

namespace {

TEST(CFileLock, AFifoAtThePathNeverStalls)
{
    TempDir dir;
    const QByteArray fifo = QFile::encodeName(dir.File(QStringLiteral("pipe.tsy")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // No reader: the write probe fails at once instead of waiting for one.
    EXPECT_NE(CFileLock::ProbeWrite(CString(QFile::decodeName(fifo))), 0);
    CFileLock lock;
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a blocking
    // open would hang the test.
    lock.SetPath(CString(QFile::decodeName(fifo)));
    lock.Release();
    EXPECT_FALSE(lock.IsLocked());
}

} // namespace

namespace {

struct PathCase
{
    const char* name;
    QString given;
    QString expected;
};

class CommandLinePath : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(CommandLinePath, DropsTheQuotesAndKeepsThePath)
{
    EXPECT_EQ(DNDocManager::CleanCommandLinePath(CString(GetParam().given)).ToQString(), GetParam().expected);
}

// 310 characters: a slash, 300 letters and "/site.tsy". Cleaning works on the text alone, so no
// such file has to exist.
const QString kLongPath = QStringLiteral("/") + QString(300, QLatin1Char('d')) + QStringLiteral("/site.tsy");

// Only a leading quote counts: the path then runs to the next quote and the rest, such as " -x",
// is dropped. A quote inside an unquoted path belongs to the name and stays.
INSTANTIATE_TEST_SUITE_P(
    Paths, CommandLinePath,
    ::testing::Values(PathCase{"Bare", QStringLiteral("/a b/c.tsy"), QStringLiteral("/a b/c.tsy")},
                      PathCase{"Quoted", QStringLiteral("\"/a b/c.tsy\""), QStringLiteral("/a b/c.tsy")},
                      PathCase{"QuotedWithMore", QStringLiteral("\"/a/c.tsy\" -x"), QStringLiteral("/a/c.tsy")},
                      PathCase{"QuoteInName", QStringLiteral("/a/b\"c.tsy"), QStringLiteral("/a/b\"c.tsy")},
                      PathCase{"Long", kLongPath, kLongPath},
                      PathCase{"LongQuoted", QLatin1Char('"') + kLongPath + QLatin1Char('"'), kLongPath}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
