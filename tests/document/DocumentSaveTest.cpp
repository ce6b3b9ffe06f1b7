/*
 * Drives a document through save, Save As, auto-save, detach, revert and legacy save, with prompts
 * and dialogs answered from scripts. The DocumentSave fixture keeps the words "on disk" in the
 * file and "edited" in memory, so the bytes found afterwards tell whether a save took place. Tests
 * queue answers before the call and then look at what was asked, what was written and what state
 * the document kept. The last tests call the manager's save prompt directly and check its starting
 * folder and filters. Recent files, application attributes and the registry files are shared by
 * the process, so tests that depend on them set or clear them first.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "DocumentFileTestSupport.h"
#include "DocumentTestCommands.h"
#include "document/DNDocManager.h"
#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/IDocumentHost.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"

namespace {

// Ids of the prompts, as prompts.Ids() returns them in the order shown.
constexpr UINT kChangedOnDisk = 2470;
constexpr UINT kOpenAlready = 2471;
constexpr UINT kReadOnly = 2472;

// The version question of the application.
class VersionHost : public IDocumentHost
{
public:
    // The host is registered for as long as this object lives. The destructor sets null and does
    // not bring back an earlier host, so two of these must not overlap.
    VersionHost() { IDocumentHost::Set(this); }
    ~VersionHost() override { IDocumentHost::Set(nullptr); }
    bool IsWizardMode() const override { return false; }
    bool IsTemplateMode() const override { return false; }
    CString GetAuthorNameSetting() const override { return CString(); }
    // Shows no dialog: it counts the question and returns the scripted answer, which is Cancel
    // unless a test sets another.
    int AskSaveOverOtherVersion(bool) override
    {
        ++asked;
        return answer;
    }
    int answer = IDCANCEL;
    int asked = 0;
};

// A document manager with the site template, a document opened from a
// file in a temporary folder, and every dialog scripted.
class DocumentSave : public ::testing::Test
{
protected:
    // Leaves an open, locked document whose contents differ from its file. The file has to be
    // written before OnOpenDocument reads it.
    DocumentSave()
    {
        auto owned = std::make_unique<MultiDocTemplate>(101, RUNTIME_CLASS(TestFileDoc));
        docTemplate = owned.get();
        manager.AddDocTemplate(std::move(owned));
        path = dir.File(QStringLiteral("site.tsy"));
        TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("on disk"));
        // The document is a member of the fixture, not a heap object, so the framework must not
        // delete it on closing.
        document.SetAutoDelete(false);
        docTemplate->AddDocument(&document);
        document.OnOpenDocument(CString(path));
        // Assigned directly, without an undo command; tests that need the modified state call
        // Record as well.
        document.value = QStringLiteral("edited");
    }
    // Members are destroyed in reverse order, the document before the manager. Without this the
    // template would keep a pointer to a destroyed document.
    ~DocumentSave() override { docTemplate->RemoveDocument(&document); }

    // Declared first and so destroyed last: the folder outlasts the document that works on a file
    // in it.
    TempDir dir;
    RecordedPrompts prompts;
    ScriptedDialogs dialogs;
    ScriptedDocumentDialogs documentDialogs;
    DNDocManager manager;
    MultiDocTemplate* docTemplate = nullptr;
    QString path;
    TestFileDoc document;
};

// A path before and after EnsureDocumentExtension. The name serves as the suffix of the test's
// name.
struct ExtensionCase
{
    const char* name;
    const char16_t* path;
    const char16_t* expected;
};

class DocumentExtension : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(DocumentExtension, KeepsOnlyTheDocumentAndTemplateExtensions)
{
    TestFileDoc document;
    document.SetPathName(CString(GetParam().path), false);
    // A known starting value, so that a change of kind can be seen below.
    document.SetFileKind(0);
    const CString before = document.GetPathName();
    document.EnsureDocumentExtension();
    // The expected path is made absolute as well, since a path such as /d/a.tsy gains a drive
    // letter on Windows.
    const QString expected = QFileInfo(QString::fromUtf16(GetParam().expected)).absoluteFilePath();
    EXPECT_EQ(document.GetPathName().ToQString(), expected);
    // The kind changes only together with the path: /d/a.bak becomes /d/a.tsy and kind 4, while
    // /d/a.TSY stays as it is with kind 0.
    EXPECT_EQ(document.GetFileKind(), before == document.GetPathName() ? 0 : 4);
}

// Case does not matter for a known extension, and an unknown one is replaced, not added to. In
// /d.x/a the dot belongs to the folder, so the name counts as having no extension.
INSTANTIATE_TEST_SUITE_P(Paths, DocumentExtension,
                         ::testing::Values(ExtensionCase{"Document", u"/d/a.tsy", u"/d/a.tsy"},
                                           ExtensionCase{"DocumentUpper", u"/d/a.TSY", u"/d/a.TSY"},
                                           ExtensionCase{"Template", u"/d/a.tst", u"/d/a.tst"},
                                           ExtensionCase{"Backup", u"/d/a.bak", u"/d/a.tsy"},
                                           ExtensionCase{"None", u"/d/a", u"/d/a.tsy"},
                                           ExtensionCase{"DottedFolder", u"/d.x/a", u"/d.x/a.tsy"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A document title and the file name the dialog must propose for it.
struct TitleCase
{
    const char16_t* title;
    const char16_t* proposed;
};

class DocumentSaveTitle : public ::testing::TestWithParam<TitleCase>
{
};

// An untitled document proposes its title up to the first character that
// cannot stand in a name, with the template's extension; Cancel saves
// nothing.
TEST_P(DocumentSaveTitle, ProposesTheCutTitle)
{
    ScriptedDialogs dialogs;
    DNDocManager manager;
    auto owned = std::make_unique<MultiDocTemplate>(101, RUNTIME_CLASS(TestFileDoc));
    MultiDocTemplate* docTemplate = owned.get();
    manager.AddDocTemplate(std::move(owned));
    TestFileDoc document;
    document.SetAutoDelete(false);
    docTemplate->AddDocument(&document);
    document.SetTitle(CString(GetParam().title));

    // No answer is queued, which the scripted dialog treats as Cancel.
    EXPECT_FALSE(document.DoFileSave());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // "My: site" is cut at the colon and gives My.tsy. A dot cuts too: "a.b.c" gives a.tsy, not
    // a.b.tsy.
    EXPECT_EQ(dialogs.asked[0].GetFileName().ToQString(), QString::fromUtf16(GetParam().proposed));
    EXPECT_FALSE(dialogs.asked[0].IsOpenDialog());
    EXPECT_EQ(dialogs.asked[0].GetFlags(), 2054u);
    EXPECT_EQ(document.saves, 0);
    EXPECT_TRUE(document.GetPathName().IsEmpty());
    // The document is a local, so the template has to let go of it before the test ends.
    docTemplate->RemoveDocument(&document);
}

// No name function is given, so the tests are numbered; the titles hold characters that a test
// name may not have.
INSTANTIATE_TEST_SUITE_P(Titles, DocumentSaveTitle,
                         ::testing::Values(TitleCase{u"My: site", u"My.tsy"}, TitleCase{u"plain", u"plain.tsy"},
                                           TitleCase{u"a\"b", u"a.tsy"}, TitleCase{u"a<b", u"a.tsy"},
                                           TitleCase{u"a>b", u"a.tsy"}, TitleCase{u"a?b", u"a.tsy"},
                                           TitleCase{u"a*b", u"a.tsy"}, TitleCase{u"a|b", u"a.tsy"},
                                           TitleCase{u"a/b", u"a.tsy"}, TitleCase{u"a\\b", u"a.tsy"},
                                           TitleCase{u"a.b.c", u"a.tsy"}));

TEST_F(DocumentSave, SaveAsWritesTheChosenFileAndBindsTheDocumentToIt)
{
    const QString other = dir.File(QStringLiteral("other.tsy"));
    // One queued answer, holding one chosen file. Each dialog shown uses up an answer.
    dialogs.answers.push_back({{CString(other)}});
    // The list is shared by the process; clearing it makes sure the entry found below comes from
    // this save.
    CDocManager::ClearRecentFiles();
    // With a null path DoSave asks for the file; the refusal tests below pass a target and need no
    // dialog.
    ASSERT_TRUE(document.DoSave(nullptr, true));
    EXPECT_EQ(dialogs.asked.at(0).GetTitle().ToQString(), QStringLiteral("Save As"));
    EXPECT_EQ(document.GetPathName().ToQString(), other);
    EXPECT_EQ(document.GetLastSavedPath().ToQString(), other);
    EXPECT_FALSE(document.IsModified());
    // The lock has to follow the document to the new file, not stay on the old one.
    EXPECT_EQ(document.GetFileLock().GetPath().ToQString(), other);
    EXPECT_TRUE(document.GetFileLock().IsLocked());
    ASSERT_FALSE(CDocManager::GetRecentFiles().empty());
    EXPECT_EQ(CDocManager::GetRecentFiles().front().ToQString(), other);
    EXPECT_TRUE(ReadAll(other).contains("edited"));
    // The former file must keep its old contents: Save As writes only to the new place.
    EXPECT_TRUE(ReadAll(path).contains("on disk"));
    // One entry per save, telling whether it ran as an auto-save.
    EXPECT_EQ(document.autoSaving, std::vector<bool>{false});
}

// Every refusal returns false, shows its message and leaves the file and
// the document as they were.
TEST_F(DocumentSave, ReadOnlyTargetIsRefused)
{
    const QString readOnly = dir.File(QStringLiteral("ro.tsy"));
    ASSERT_TRUE(TestFileDoc::WriteFile(readOnly, QStringLiteral("t"), QStringLiteral("old")));
    const QByteArray before = ReadAll(readOnly);
    // Made read-only after its contents are written and read, since the preparation itself needs
    // to write it.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const CString target(readOnly);
    EXPECT_FALSE(document.DoSave(&target, true));
    EXPECT_EQ(prompts.Ids(), std::vector<UINT>{kReadOnly});
    EXPECT_EQ(ReadAll(readOnly), before);
    EXPECT_EQ(document.GetPathName().ToQString(), path);
    // The count shows that the refusal came before any attempt to write.
    EXPECT_EQ(document.saves, 0);
}

TEST_F(DocumentSave, TargetOpenInAnotherDocumentIsRefused)
{
    const QString taken = dir.File(QStringLiteral("taken.tsy"));
    TestFileDoc other;
    other.SetAutoDelete(false);
    // Only the path is set and no such file exists, so the refusal must come from the list of open
    // documents, not from the disk.
    other.SetPathName(CString(taken), false);
    docTemplate->AddDocument(&other);
    // Paths compare ignoring case.
    const CString target(dir.File(QStringLiteral("TAKEN.TSY")));
    EXPECT_FALSE(document.DoSave(&target, true));
    EXPECT_EQ(prompts.Ids(), std::vector<UINT>{kOpenAlready});
    EXPECT_FALSE(QFile::exists(taken));
    docTemplate->RemoveDocument(&other);
}

TEST_F(DocumentSave, AFileChangedOnDiskAsksOnce)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Only the time is changed, not the bytes. It goes an hour back, so a file older than the
    // remembered time counts as changed too.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    const QByteArray before = ReadAll(path);

    // After No, nothing is written and the remembered time stays, so the next save asks again.
    prompts.answers.push_back(IDNO);
    EXPECT_FALSE(document.DoFileSave());
    EXPECT_EQ(prompts.Ids(), std::vector<UINT>{kChangedOnDisk});
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(document.saves, 0);

    prompts.answers.push_back(IDYES);
    EXPECT_TRUE(document.DoFileSave());
    EXPECT_TRUE(ReadAll(path).contains("edited"));
    // The stored time follows the save: no second question.
    EXPECT_TRUE(document.DoFileSave());
    // Three saves, two questions: one answered No, one answered Yes, and none for the third.
    EXPECT_EQ(prompts.Ids(), (std::vector<UINT>{kChangedOnDisk, kChangedOnDisk}));
}

// The answer given to the version question, whether the file in place is then rewritten, and
// whether a file dialog appears.
struct SignatureCase
{
    const char* name;
    int answer;
    bool saved;
    bool promptedForName;
};

// DocumentSave is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class DocumentSaveSignature : public DocumentSave, public ::testing::WithParamInterface<SignatureCase>
{
};

// A file written by another version asks first: Cancel saves nothing,
// "save to a new file" leads to Save As, overwrite saves in place.
TEST_P(DocumentSaveSignature, AnswersLeadWhereTheySay)
{
    VersionHost host;
    host.answer = GetParam().answer;
    // The imported version is set by hand, so the question comes up without a file from another
    // version.
    document.GetSignature().SetImportedVersion(600);
    const QByteArray before = ReadAll(path);
    EXPECT_EQ(document.DoFileSave(), GetParam().saved);
    EXPECT_EQ(host.asked, 1);
    // For the "NewFile" row the dialog appears but has no queued answer, so it is cancelled and
    // the save returns false.
    EXPECT_EQ(dialogs.asked.size(), GetParam().promptedForName ? 1u : 0u);
    EXPECT_EQ(ReadAll(path) != before, GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, DocumentSaveSignature,
                         ::testing::Values(SignatureCase{"Cancel", IDCANCEL, false, false},
                                           SignatureCase{"NewFile", 26571, false, true},
                                           SignatureCase{"Overwrite", 25947, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentSave, PackageOptionsCancelSavesNothing)
{
    document.SetPackage(true);
    // A starting mode other than 0, so that both a kept and a changed mode can be told apart
    // below.
    document.SetSaveMode(2);
    dialogs.answers.push_back({{CString(dir.File(QStringLiteral("p.tsy")))}});
    // The file name is chosen first and the options are cancelled afterwards, so even a chosen
    // name must leave no file.
    documentDialogs.packageOk = false;
    EXPECT_FALSE(document.DoSave(nullptr, true));
    EXPECT_EQ(documentDialogs.packageAsked, 1);
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("p.tsy"))));
    EXPECT_EQ(document.GetSaveMode(), 2);
    EXPECT_TRUE(document.IsPackage());

    // OK stores the choice; the linked box was disabled, so its bit stays.
    documentDialogs.packageOk = true;
    documentDialogs.packageMode = 1;
    dialogs.answers.push_back({{CString(dir.File(QStringLiteral("p.tsy")))}});
    EXPECT_TRUE(document.DoSave(nullptr, true));
    // The mode was 2 and the dialog returned 1. The linked bit, 1, keeps its old value of 0, and
    // bit 2 follows the dialog and is cleared, which gives 0.
    EXPECT_EQ(document.GetSaveMode(), 0);
}

TEST_F(DocumentSave, AFailedSaveKeepsPathAndModifiedState)
{
    int target = 0;
    // The recorded command makes the document modified; without that the check after the failed
    // save would prove nothing.
    Record(document, target, 1);
    ASSERT_TRUE(document.IsModified());
    document.failSaves = true;
    const QByteArray before = ReadAll(path);
    EXPECT_FALSE(document.DoFileSave());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetPathName().ToQString(), path);
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(DocumentSave, AutoSaveBackupKeepsRevisionPathAndModifiedState)
{
    document.GetAutoSave().SetBackupFolder(CString(dir.File(QStringLiteral("autosave"))));
    int target = 0;
    Record(document, target, 1);
    ASSERT_TRUE(document.GetAutoSave().IsModified());
    // A value that an ordinary save would be seen to change; the backup must leave it at 7.
    document.GetSummary().GetSummaryInfo().SetRevisionNumber(7);

    // Command 256 arrives through the normal command routing and writes the backup.
    EXPECT_TRUE(document.OnCmdMsg(256, 0, nullptr));
    const QString backup = document.GetAutoSave().GetBackupName().ToQString();
    EXPECT_TRUE(ReadAll(backup).contains("edited"));
    EXPECT_EQ(document.autoSaving, std::vector<bool>{true});
    // The flag was true while the backup was written, as the recorded entry shows, and must be
    // cleared afterwards.
    EXPECT_FALSE(document.IsAutoSaving());
    // The document and the auto-save service each keep a modified flag. A backup clears only the
    // service's, since the user's own file is still out of date.
    EXPECT_TRUE(document.IsModified());
    // The service waits for the next change.
    EXPECT_FALSE(document.GetAutoSave().IsModified());
    EXPECT_EQ(document.GetSummary().GetSummaryInfo().GetRevisionNumber(), 7);
    EXPECT_EQ(document.GetPathName().ToQString(), path);
    EXPECT_TRUE(ReadAll(path).contains("on disk"));

    // An unmodified document writes no backup.
    QFile::remove(backup);
    // Makes the document count as unmodified without writing it. The old backup is removed first,
    // so one found below could only be new.
    document.RememberSavedCmdPosition();
    document.OnAutoSaveBackup();
    EXPECT_FALSE(QFile::exists(backup));
}

TEST_F(DocumentSave, ClosingAnUndoBlockTellsAutoSave)
{
    int target = 0;
    // Cleared first, so that the value found after Record comes from the recorded command.
    document.GetAutoSave().SetModified(false);
    Record(document, target, 1);
    EXPECT_TRUE(document.GetAutoSave().IsModified());
    document.RememberSavedCmdPosition();
    // Set against the document's real state on purpose. Closing the empty block must copy that
    // state, which is unmodified, over it.
    document.GetAutoSave().SetModified(true);
    document.OpenUndoBlock(CString());
    document.CloseUndoBlock();
    EXPECT_FALSE(document.GetAutoSave().IsModified());
}

TEST_F(DocumentSave, DetachingLeavesAnUntitledDocumentWithItsContents)
{
    // The list starts empty, so its single entry below is the path added by detaching.
    CDocManager::ClearRecentFiles();
    // Detaching must release a lock that is really held, so this is checked first.
    ASSERT_TRUE(document.GetFileLock().IsLocked());
    // Command 257 cuts the tie to the file: path, lock and file time go, the contents stay and the
    // title becomes a numbered one.
    EXPECT_TRUE(document.OnCmdMsg(257, 0, nullptr));
    EXPECT_TRUE(document.GetPathName().IsEmpty());
    EXPECT_EQ(document.value, QStringLiteral("edited"));
    EXPECT_FALSE(document.GetFileLock().IsLocked());
    EXPECT_TRUE(document.GetFileLock().GetPath().IsEmpty());
    EXPECT_EQ(document.GetFileTime(), 0);
    EXPECT_EQ(document.GetTitle().ToQString(), QStringLiteral("Site1"));
    ASSERT_EQ(CDocManager::GetRecentFiles().size(), 1u);
    EXPECT_EQ(CDocManager::GetRecentFiles().front().ToQString(), path);
    // Saving now asks for a name.
    EXPECT_FALSE(document.DoFileSave());
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(DocumentSave, ReloadingACorruptFileKeepsContentsAndPath)
{
    // Ten bytes are too few for a document but are not an empty file, which is accepted further
    // down. A failed reload must not clear the contents in memory.
    ASSERT_TRUE(QFile::resize(path, 10));
    EXPECT_FALSE(docTemplate->RevertDocument(&document));
    EXPECT_EQ(document.value, QStringLiteral("edited"));
    EXPECT_EQ(document.GetPathName().ToQString(), path);

    ASSERT_TRUE(TestFileDoc::WriteFile(path, QStringLiteral("t"), QStringLiteral("reverted")));
    EXPECT_TRUE(docTemplate->RevertDocument(&document));
    EXPECT_EQ(document.value, QStringLiteral("reverted"));

    // An empty file gives an empty document.
    ASSERT_TRUE(QFile::resize(path, 0));
    EXPECT_TRUE(document.ReloadFromFile());
    EXPECT_TRUE(document.value.isEmpty());
}

TEST_F(DocumentSave, LegacySaveAsksForANameAndWritesThere)
{
    const QString legacy = dir.File(QStringLiteral("legacy.tsy"));
    // An answer without files stands for Cancel.
    dialogs.answers.push_back({});
    // True means that the command was handled, not that a file was written.
    EXPECT_TRUE(document.OnCmdMsg(31612, 0, nullptr));
    EXPECT_FALSE(QFile::exists(legacy));
    dialogs.answers.push_back({{CString(legacy)}});
    document.SaveLegacyDocument();
    // Index 1, because the cancelled dialog above was the first one asked.
    EXPECT_EQ(dialogs.asked.at(1).GetTitle().ToQString(), QStringLiteral("Save Copy As"));
    EXPECT_TRUE(ReadAll(legacy).contains("edited"));
    EXPECT_EQ(document.GetLastSavedPath().ToQString(), legacy);
    EXPECT_EQ(document.GetFileKind(), 0);
}

} // namespace

// Before any file of its kind was saved, a name without a folder starts
// where the last document was saved, and the folder chosen is kept for
// the next.
TEST_F(DocumentSave, TheSaveDialogStartsWhereTheLastDocumentWasSaved)
{
    // Fresh registry files in the temporary folder, so no folder is remembered for this kind of
    // file and the user's own settings are not touched.
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), dir.File(QStringLiteral("install.txt")));
    const QString last = dir.File(QStringLiteral("last"));
    const QString chosen = dir.File(QStringLiteral("chosen"));
    QDir().mkpath(last);
    QDir().mkpath(chosen);
    GetAppAttributes()->Set(CString(u"File Save Location"), CString(last));
    CString name(u"first.tsy");
    dialogs.answers.push_back({{CString(chosen + QStringLiteral("/first.tsy"))}});
    EXPECT_TRUE(manager.PromptSaveFileName(name, 61443, 0, false, docTemplate));
    // Put back before the first assertion that can end the test, so later tests do not use files
    // in a deleted folder.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].GetInitialDir().ToQString(), last);
    CString stored;
    GetAppAttributes()->Get(CString(u"File Save Location"), stored);
    // The folder is stored without the file name: chosen/first.tsy leaves chosen.
    EXPECT_EQ(stored.ToQString(), chosen);
    // The attributes outlast the test, so the folder, which is about to be deleted, is taken out
    // again.
    GetAppAttributes()->Set(CString(u"File Save Location"), CString());
}

// A name without a folder starts in the folder where the last file of its
// kind was saved, and in the user's documents before any was.
TEST_F(DocumentSave, TheSaveDialogStartsWhereTheLastFileOfItsKindWent)
{
    // No document saved before.
    GetAppAttributes()->Set(CString(u"File Save Location"), CString());
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), dir.File(QStringLiteral("install.txt")));
    const QString chosenFolder = dir.File(QStringLiteral("sites"));
    QDir().mkpath(chosenFolder);
    CString name(u"first.tsy");
    dialogs.answers.push_back({{CString(chosenFolder + QStringLiteral("/first.tsy"))}});
    EXPECT_TRUE(manager.PromptSaveFileName(name, 61443, 0, false, docTemplate));
    // The name is passed in as the proposal and comes back as the full chosen path.
    EXPECT_EQ(name.ToQString(), chosenFolder + QStringLiteral("/first.tsy"));
    CString second(u"second.tsy");
    dialogs.answers.push_back({{CString(chosenFolder + QStringLiteral("/second.tsy"))}});
    EXPECT_TRUE(manager.PromptSaveFileName(second, 61443, 0, false, docTemplate));
    // This name has a folder of its own, which must win over the remembered one. The folder is not
    // created.
    CString elsewhere(dir.File(QStringLiteral("here/third.tsy")));
    dialogs.answers.push_back({});
    EXPECT_FALSE(manager.PromptSaveFileName(elsewhere, 61443, 0, false, docTemplate));
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());

    ASSERT_EQ(dialogs.asked.size(), 3u);
    // With neither a remembered folder nor a last saved document, the start is the user's
    // documents folder.
    EXPECT_EQ(dialogs.asked[0].GetInitialDir().ToQString(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(dialogs.asked[0].GetFileName().ToQString(), QStringLiteral("first.tsy"));
    EXPECT_EQ(dialogs.asked[1].GetInitialDir().ToQString(), chosenFolder) << "where the last site went";
    EXPECT_EQ(dialogs.asked[2].GetInitialDir().ToQString(), dir.File(QStringLiteral("here"))) << "its own folder";
}

// The save dialog's filters: the given template's alone, or every
// template's with the first one's extension for typed names; the
// design-template filter when asked; all files last.
TEST_F(DocumentSave, TheSaveDialogOffersTheTemplatesFiltersAndTheDesignTemplateWhenAsked)
{
    // One call of the prompt: with or without a template, with or without the design filter, and
    // the patterns expected in order.
    struct Row
    {
        const char* what;
        bool givenTemplate;
        bool addTemplateFilter;
        std::vector<QString> patterns;
    };
    // The extensions come from the resources, so the test does not depend on their wording.
    const QString site = QStringLiteral("*.") + LoadResStringWithPlaceholders(2379).ToQString();
    const QString design = QStringLiteral("*.") + LoadResStringWithPlaceholders(2374).ToQString();
    // The first two rows expect the same patterns because the manager has just one template.
    const Row rows[] = {
        {"the given template", true, false, {site, QStringLiteral("*.*")}},
        {"every template", false, false, {site, QStringLiteral("*.*")}},
        {"with the design templates", true, true, {site, design, QStringLiteral("*.*")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Emptied for each row, so that index 0 is the dialog of the current row.
        dialogs.asked.clear();
        CString name(u"named");
        dialogs.answers.push_back({});
        EXPECT_FALSE(manager.PromptSaveFileName(name, 61443, 0, false, row.givenTemplate ? docTemplate : nullptr,
                                                row.addTemplateFilter));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        std::vector<QString> patterns;
        for (const VCFileDialog::Filter& filter : dialogs.asked[0].GetFilters())
            patterns.push_back(filter.patterns.ToQString());
        EXPECT_EQ(patterns, row.patterns);
        // mid(2) drops the leading "*." of the pattern. The site's extension is expected in the
        // design row too.
        EXPECT_EQ(dialogs.asked[0].GetDefaultExtension().ToQString(), site.mid(2)) << "typed names get the site's";
        // The design filter stands at index 1, between the site's and the one for all files.
        if (row.addTemplateFilter)
            EXPECT_EQ(dialogs.asked[0].GetFilters()[1].description.ToQString(),
                      LoadResStringWithPlaceholders(2473).ToQString());
    }
}
