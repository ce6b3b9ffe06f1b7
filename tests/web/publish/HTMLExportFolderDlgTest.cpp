// The publish-to-folder dialog driven offscreen: each stop of OK with its
// message, the overwrite list, the write probe on real files, the folder
// history, the publish-all memory and the one undo step.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempDir.h"
#include "PublishSiteFixture.h"
#include "document/DocumentKeyValues.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "support/document/DocumentDump.h"
#include "web/export/HTMLExport.h"
#include "web/publish/PublishFolderCheck.h"
#include "web/publish/ui/DocStructureTreeTessary.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"

namespace {

using Dlg = HTMLExportFolderDlg;

// The cast is unchecked, so the window must be the folder dialog. The folder browser that opens on
// top of it needs its own cast.
Dlg& AsDialog(QWidget& window)
{
    return static_cast<Dlg&>(window);
}

// Controls carry their decimal id as object name. An id without a button gives null, which the
// callers do not test for.
QPushButton* Button(QWidget& window, UINT id)
{
    return window.findChild<QPushButton*>(QString::number(id));
}

// Replaces the text of the box as typing would; whether it names a usable folder is decided only
// when the dialog is validated.
void SetFolder(QWidget& window, const QString& folder)
{
    AsDialog(window).GetFolderCombo()->setEditText(folder);
}

// The click returns after OK has been handled, so an action can go on to read the dialog's
// results, or press again if it stayed open.
void PressOK(QWidget& window)
{
    Button(window, IDOK)->click();
}

// Gives standard text that the test macros can compare and print readably.
std::string Str(const CString& text)
{
    return text.ToUtf8().toStdString();
}

// Runs the dialog: the action works on the open dialog (pressing OK as
// often as it likes); a dialog still open afterwards is cancelled.
int RunDialog(DornelDoc& document, const ScriptedDialogs::Action& action)
{
    // The answer is queued first because DoModal returns only once the dialog has closed; the
    // action runs in between, on the open window. The last argument of the dialog is the page it
    // opens on.
    ScriptedDialogs script;
    script.AnswerCancel(action);
    Dlg dialog(nullptr, &document, 0);
    return static_cast<int>(dialog.DoModal());
}

// Reads the folder stored in the document, which is separate from the folder history. Empty means
// that no OK has been recorded.
CString LastPublishFolder(DornelDoc& document)
{
    return document.GetKeyValues().m_strLastPublishFolder;
}

// One way for OK to end: the disk before it, the replies to its questions, the messages expected
// and whether the dialog closes.
struct StopCase
{
    // Names the test and also selects the extra clicks of "no page chosen" in the test body, so
    // renaming that row would drop them.
    const char* name;
    // Prepares the disk and answers the folder to type (absolute unless the
    // case is about a relative one).
    std::function<QString(PublishSiteFixture&)> setup;
    // Replies in the order the questions come. Each must be used up, so a row for a plain notice
    // lists none.
    std::vector<int> answers;
    // Message ids in the order shown; a missing, extra or swapped message fails the row.
    std::vector<UINT> expected;
    // True when OK ends the dialog. Otherwise it is still open after the action, and the script's
    // cancel ends it.
    bool closes;
};

class FolderDialogStops : public ::testing::TestWithParam<StopCase>
{
};

// Every stop shows its message and leaves the dialog open with nothing
// recorded; the cases that pass close with OK.
TEST_P(FolderDialogStops, ShowTheirMessage)
{
    const StopCase& c = GetParam();
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    // The setup runs before the snapshot, so the files it makes belong to the state that a stop
    // must keep.
    const QString folder = c.setup(site);
    const auto before = PublishSiteFixture::Snapshot(site.Path(QString()));

    ScriptedMessageBoxes messages;
    for (const int answer : c.answers)
        messages.Answer(answer);
    const int result = RunDialog(document, [&](QWidget& window) {
        // The box starts ticked on a site never published, so the click clears it. Only then do
        // the marks in the tree count, and Select None takes them all away.
        if (std::string(c.name) == "no page chosen") {
            window.findChild<QCheckBox*>(QString::number(Dlg::IDC_PUBLISH_ALL))->click();
            Button(window, Dlg::IDC_SELECT_NONE)->click();
        }
        SetFolder(window, folder);
        PressOK(window);
    });
    EXPECT_EQ(messages.GetShownIds(), c.expected);
    EXPECT_EQ(messages.GetRemaining(), 0);
    // Questions before writing into a folder in use default to No.
    for (const ScriptedMessageBoxes::Message& message : messages.GetShown()) {
        // The question about a missing folder has no default of No, unlike the two about a folder
        // with contents. Every other message is a plain notice.
        const UINT expectedType = message.stringId == 1854                             ? MB_YESNO | MB_ICONQUESTION
                                  : message.stringId == 1484 || message.stringId == 3342
                                      ? MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2
                                      : UINT(MB_OK);
        EXPECT_EQ(message.type, expectedType) << message.stringId;
    }
    // IDCANCEL stands for a dialog that OK left open, since it is the script that cancels it
    // afterwards.
    EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL);
    if (!c.closes) {
        EXPECT_TRUE(LastPublishFolder(document).IsEmpty());
        EXPECT_EQ(document.GetCmdStack()->UndoSize(), 0);
        // Nothing written, nothing lost (the registry may take the folder).
        auto after = PublishSiteFixture::Snapshot(site.Path(QString()));
        // The entry is dropped from both sides, because it may be absent before the run and
        // present after it.
        after.erase(QStringLiteral("/user.txt"));
        auto expected = before;
        expected.erase(QStringLiteral("/user.txt"));
        EXPECT_EQ(after, expected);
    }
}

// Builds a path inside the fixture's own folder without creating anything there.
QString Absolute(PublishSiteFixture& site, const char* relative)
{
    return site.Path(QString::fromUtf8(relative));
}

// The rows follow the order of the checks: chosen pages, the folder's text, a missing folder, its
// contents, then the write probe. In the first row "out" does not exist either, yet only 3978
// comes, so the pages are checked before the folder is looked for.
INSTANTIATE_TEST_SUITE_P(
    Stops, FolderDialogStops,
    ::testing::Values(
        StopCase{"no page chosen", [](PublishSiteFixture& s) { return Absolute(s, "out"); }, {}, {3978}, false},
        StopCase{"empty folder", [](PublishSiteFixture&) { return QString(); }, {}, {3526}, false},
        StopCase{"relative folder", [](PublishSiteFixture&) { return QStringLiteral("out/site"); }, {}, {3526}, false},
        StopCase{"forbidden character", [](PublishSiteFixture& s) { return Absolute(s, "a*b"); }, {}, {3526}, false},
        StopCase{"the path is a file",
                 [](PublishSiteFixture& s) {
                     // An existing file is turned down like a malformed path, without an offer to
                     // create the folder.
                     WriteAll(Absolute(s, "taken"), "keep me");
                     return Absolute(s, "taken");
                 },
                 {},
                 {3526},
                 false},
        StopCase{"missing folder, No", [](PublishSiteFixture& s) { return Absolute(s, "new/site"); }, {IDNO}, {1854},
                 false},
        StopCase{"missing folder cannot be made",
                 [](PublishSiteFixture& s) {
                     // The file stands where a parent folder would have to be, so Yes to creating
                     // the folder fails and brings a second message. The file itself must survive,
                     // which the snapshot shows.
                     WriteAll(Absolute(s, "taken"), "keep me");
                     return Absolute(s, "taken/site");
                 },
                 {IDYES},
                 {1854, 3180},
                 false},
        StopCase{"missing folders, Yes", [](PublishSiteFixture& s) { return Absolute(s, "new/deeper/site"); },
                 {IDYES},
                 {1854},
                 true},
        StopCase{"empty folder asks nothing",
                 [](PublishSiteFixture& s) {
                     // An existing but empty folder has nothing to lose, so OK passes without a
                     // question.
                     QDir().mkpath(Absolute(s, "out"));
                     return Absolute(s, "out");
                 },
                 {},
                 {},
                 true},
        StopCase{"folder in use, No",
                 [](PublishSiteFixture& s) {
                     // The file is no page of the site, so the general question about a folder in
                     // use comes, not the one that lists files to overwrite.
                     WriteAll(Absolute(s, "out/notes.txt"), "mine");
                     return Absolute(s, "out");
                 },
                 {IDNO},
                 {1484},
                 false},
        StopCase{"folder in use, Yes",
                 [](PublishSiteFixture& s) {
                     // A hidden file alone is enough for the folder to count as in use.
                     WriteAll(Absolute(s, "out/.hidden"), "mine");
                     return Absolute(s, "out");
                 },
                 {IDYES},
                 {1484},
                 true},
        StopCase{"earlier publish, No",
                 [](PublishSiteFixture& s) {
                     // A real export puts the site's own page files there, so the overwrite
                     // question replaces the general one.
                     EXPECT_TRUE(s.Publish(Absolute(s, "out")));
                     return Absolute(s, "out");
                 },
                 {IDNO},
                 {3342},
                 false},
        StopCase{"a folder where a page goes",
                 [](PublishSiteFixture& s) {
                     // The check is built only to learn the path of page 0. A folder made at that
                     // path counts as existing, hence 3342, and after Yes the probe cannot write
                     // there, hence 3180.
                     const PublishFolderCheck check(&s.GetDocument(), CString(Absolute(s, "out")), {0});
                     QDir().mkpath(check.GetOutputFiles().front().ToQString());
                     return Absolute(s, "out");
                 },
                 {IDYES},
                 {3342, 3180},
                 false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "missing folder, No"
        // becomes "missing_folder__No". Two rows must not become equal this way.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A page file that cannot be written is reported, and stays as it was.
TEST(FolderDialog, ReadOnlyPageFileGivesTheCreateMessage)
{
    PublishSiteFixture site;
    const QString out = site.Path(QStringLiteral("out"));
    ASSERT_TRUE(site.Publish(out));
    // Gives the paths the publish wrote, so the test need not know how pages are named.
    const PublishFolderCheck check(&site.GetDocument(), CString(out), {0, 1, 2});
    const QString page = check.GetOutputFiles()[1].ToQString();
    // The file can still be found and read, but not opened for writing by an ordinary user.
    ASSERT_EQ(::chmod(QFile::encodeName(page).constData(), 0444), 0);
    const auto before = PublishSiteFixture::Snapshot(out);

    ScriptedMessageBoxes messages;
    // Yes to overwriting is needed to reach the probe, which runs only after that question.
    messages.Answer(IDYES);
    EXPECT_EQ(RunDialog(site.GetDocument(),
                  [&](QWidget& window) {
                      SetFolder(window, out);
                      PressOK(window);
                  }),
              IDCANCEL);
    ASSERT_EQ(messages.GetShownIds(), (std::vector<UINT>{3342, 3180}));
    // The message must name the very file that failed, not just the folder.
    EXPECT_NE(messages.GetShown()[1].text.Find(CString(page)), -1) << Str(messages.GetShown()[1].text);
    EXPECT_EQ(PublishSiteFixture::Snapshot(out), before);
}

// Six existing files list four and sum up the rest; five list all.
TEST(FolderDialog, OverwriteListSumsUpPastFiveFiles)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    // Two more HTML pages make six output files with the three pages.
    for (int i = 0; i < 2; ++i)
        document.GetWebSiteProperties()->AddNode(new WebTreeHtmlPage(&document, NextHtmlPageNumber(&document)),
                                                 site.GetHtmlPage(), false, false);
    const QString out = site.Path(QStringLiteral("out"));
    ASSERT_TRUE(site.Publish(out));
    const PublishFolderCheck check(&document, CString(out), {0, 1, 2});
    // Both counts are made sure of first: with five files or fewer the message would list them all
    // and the text below could not match.
    ASSERT_EQ(check.GetOutputFiles().size(), 6u);
    ASSERT_EQ(check.FindExisting().size(), 6u);

    ScriptedMessageBoxes messages;
    messages.Answer(IDNO);
    RunDialog(document, [&](QWidget& window) {
        SetFolder(window, out);
        PressOK(window);
    });
    ASSERT_EQ(messages.GetShownIds(), std::vector<UINT>{3342});
    const QString text = messages.GetShown()[0].text.ToQString();
    // The mark "files? " is seven characters long, so adding 7 lands on the line break that opens
    // the list.
    const QString list = text.mid(text.indexOf(QStringLiteral("files? ")) + 7);
    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << check.GetOutputFiles()[static_cast<std::size_t>(i)].ToQString();
    EXPECT_EQ(list, u'\n' + expected.join(u'\n') + QStringLiteral("\n...and 2 more HTML files"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Directory '") + out + u'\''));

    // A number of files, the file lines expected for it, and the text after them; an empty tail
    // means that no summary line follows.
    struct Case
    {
        int files;
        int lines;
        const char* tail;
    };
    // Five is the longest full list. Six gives four lines and "2 more", nine gives four and "5
    // more", so the summary never stands for a single file.
    for (const Case& c : {Case{1, 1, ""}, Case{5, 5, ""}, Case{6, 4, "\n...and 2 more HTML files"},
                          Case{9, 4, "\n...and 5 more HTML files"}}) {
        std::vector<CString> files;
        for (int i = 0; i < c.files; ++i)
            files.push_back(CString(QStringLiteral("/site/f%1.html").arg(i)));
        const QString formatted = PublishFolderCheck::FormatFileList(files).ToQString();
        // The summary line says "HTML files" without a dot, so counting ".html" counts the listed
        // files alone.
        EXPECT_EQ(formatted.count(QStringLiteral(".html")), c.lines) << c.files;
        // Without a tail the text must end with the last file's name, with no line break after it.
        EXPECT_TRUE(formatted.endsWith(QString::fromUtf8(c.tail) + (c.tail[0] ? "" : ".html"))) << c.files;
    }
}

// OK into a folder that holds an earlier publish, then an export that
// fails or is never run: every file is as it was, and the probe left
// nothing of its own.
TEST(FolderDialog, ProbeLeavesAnEarlierPublishUntouched)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    const QString out = site.Path(QStringLiteral("out"));
    ASSERT_TRUE(site.Publish(out));
    // A file the site knows nothing about, in a subfolder, must survive as well as the pages.
    WriteAll(out + QStringLiteral("/mine/notes.txt"), "the user's own file");
    const auto before = PublishSiteFixture::Snapshot(out);
    // Makes sure the publish wrote something, as comparing two nearly empty snapshots would prove
    // little.
    ASSERT_GE(before.size(), 4u);
    // The modification time is kept as well, since a probe that wrote the same bytes back would
    // leave the contents equal.
    struct stat earlier{};
    const PublishFolderCheck check(&document, CString(out), {0});
    ASSERT_EQ(::stat(QFile::encodeName(check.GetOutputFiles()[0].ToQString()).constData(), &earlier), 0);

    // The failing round runs second, because it leaves its code page behind in the document.
    for (const bool failExport : {false, true}) {
        SCOPED_TRACE(failExport ? "failed export" : "cancelled export");
        ScriptedMessageBoxes messages;
        messages.Answer(IDYES);
        ASSERT_EQ(RunDialog(document,
                      [&](QWidget& window) {
                          SetFolder(window, out);
                          PressOK(window);
                      }),
                  IDOK);
        EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{3342});
        if (failExport) {
            // A code page the export refuses fails it before it writes.
            document.GetKeyValues().m_nCodePage = 4242;
            std::vector<int> pages{0, 1, 2};
            // OK in the dialog only checks and records; the export is a separate step, so the test
            // runs it itself to make it fail.
            HTMLExport exporter(&document, pages, {});
            exporter.SetMode(HTMLExport::ModePublishFolder);
            HTMLExportRequest request;
            request.OutputFolder = CString(out);
            EXPECT_FALSE(exporter.ExportSite(request));
        }
        EXPECT_EQ(PublishSiteFixture::Snapshot(out), before);
    }
    struct stat now{};
    ASSERT_EQ(::stat(QFile::encodeName(check.GetOutputFiles()[0].ToQString()).constData(), &now), 0);
    // Seconds alone could hide a rewrite within the same second, so the nanoseconds are compared
    // too.
    EXPECT_EQ(now.st_mtim.tv_sec, earlier.st_mtim.tv_sec);
    EXPECT_EQ(now.st_mtim.tv_nsec, earlier.st_mtim.tv_nsec);
}

// A page file that is a symbolic link, to a file outside or to nothing, is
// refused: it is neither listed as existing nor probed, and the other pages
// are checked as before.
TEST(FolderDialog, APageFileThatIsALinkIsRefused)
{
    // Each round gets its own site and folder, as the link replaces one of the published pages.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a link to nothing" : "a link to a file outside");
        PublishSiteFixture site;
        const QString out = site.Path(QStringLiteral("out"));
        ASSERT_TRUE(site.Publish(out));
        // The paths are taken while all of them are ordinary files; they are the reference for
        // what the later check leaves out.
        const std::vector<CString> files = PublishFolderCheck(&site.GetDocument(), CString(out), {0, 1, 2}).GetOutputFiles();
        // The three pages and the site's HTML page.
        ASSERT_EQ(files.size(), 4u);
        const QString outside = site.Path(QStringLiteral("outside.html"));
        if (!dangling)
            WriteAll(outside, "not the site's");
        const QString page = files[1].ToQString();
        // The page must go first, since a link cannot be made over an existing name.
        ASSERT_TRUE(QFile::remove(page));
        ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(page).constData()), 0);

        // A new check is needed because the link was made after the first one had sorted its
        // files.
        const PublishFolderCheck check(&site.GetDocument(), CString(out), {0, 1, 2});
        const std::vector<CString> others{files[0], files[2], files[3]};
        EXPECT_EQ(check.GetOutputFiles(), others);
        ASSERT_EQ(check.GetRefused().size(), 1u);
        // Refused files are given without the output folder, so the name is compared with the end
        // of the full path.
        EXPECT_TRUE(files[1].ToQString().endsWith(u'/' + check.GetRefused()[0].ToQString()));
        EXPECT_EQ(check.FindExisting(), others);
        // Probe answers what cannot be written, so empty means that every remaining page passed.
        EXPECT_TRUE(check.Probe().empty());
        // Opening the dangling link for writing would create its target; that the target is still
        // missing shows the probe never went through the link.
        EXPECT_EQ(QFileInfo::exists(outside), !dangling);
    }
}

// The probe of a new file in new folders takes both away again.
TEST(FolderDialog, ProbeOfNewFilesLeavesNothingBehind)
{
    TempDir dir;
    // Neither "a" nor "a/b" exists, so the probe has to make both folders before it can try the
    // file.
    const CString file(dir.File(QStringLiteral("a/b/page.html")));
    EXPECT_TRUE(PublishFolderCheck::ProbeFile(file));
    // Looking for the topmost folder is enough: if "a" is gone, so is all it held.
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("a"))));
    // "c" is a file, so no folder can be made of it and the probe must answer false.
    WriteAll(dir.File(QStringLiteral("c")), "x");
    EXPECT_FALSE(PublishFolderCheck::ProbeFile(CString(dir.File(QStringLiteral("c/page.html")))));
}

// An HTML page without a usable name is left to the export, which writes
// nothing for it and warns: it neither blocks OK nor reaches the disk.
TEST(FolderDialog, AnHtmlPageWithoutANameDoesNotBlockThePublish)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    // Made without the page number that the other tests pass, so the node has no name to build a
    // file from.
    auto* unnamed = new WebTreeHtmlPage;
    document.GetWebSiteProperties()->AddNode(unnamed, site.GetHtmlPage(), false, false);
    const QString out = site.Path(QStringLiteral("out"));
    QDir().mkpath(out);
    const PublishFolderCheck check(&document, CString(out), {0});
    // The two files are page 0 and the fixture's HTML page; the unnamed node is the one refused.
    // HTML pages are thus counted whatever page indices are passed.
    EXPECT_EQ(check.GetOutputFiles().size(), 2u);
    EXPECT_EQ(check.GetRefused().size(), 1u);

    ScriptedMessageBoxes messages;
    // The folder exists and is empty, so any message here could only come from the unnamed page.
    EXPECT_EQ(RunDialog(document,
                        [&](QWidget& window) {
                            SetFolder(window, out);
                            PressOK(window);
                        }),
              IDOK);
    EXPECT_TRUE(messages.GetShown().empty());
    // OK itself writes no page, and its probe has cleaned up after itself.
    EXPECT_TRUE(PublishSiteFixture::Snapshot(out).empty());
}

// Cancel leaves the document, its undo list, the history and the disk alone.
TEST(FolderDialog, CancelChangesNothing)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    // The whole document is compared as text, so a change in any dumped field is noticed, not just
    // one in the folder.
    const std::string before = DocumentDump::DumpDocument(document);
    ScriptedMessageBoxes messages;
    EXPECT_EQ(RunDialog(document,
                  [&](QWidget& window) {
                      // The typed folder does not exist; Cancel must not even ask about it, let
                      // alone make it.
                      SetFolder(window, site.Path(QStringLiteral("new")));
                      Button(window, IDCANCEL)->click();
                  }),
              IDCANCEL);
    EXPECT_TRUE(messages.GetShown().empty());
    EXPECT_EQ(DocumentDump::DumpDocument(document), before);
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), 0);
    EXPECT_TRUE(VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"LastFolder%d")).empty());
    EXPECT_FALSE(QFileInfo::exists(site.Path(QStringLiteral("new"))));
}

// A new folder is one undo step that undo and redo exchange; the folder
// already stored adds none.
TEST(FolderDialog, ANewFolderIsOneUndoStep)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    const QString out = site.Path(QStringLiteral("out"));
    // With the folder made beforehand neither run asks anything, and since the dialog exports
    // nothing it is still empty for the second run.
    QDir().mkpath(out);
    const std::string before = DocumentDump::DumpDocument(document);
    const auto publish = [&] {
        return RunDialog(document, [&](QWidget& window) {
            SetFolder(window, out);
            PressOK(window);
        });
    };
    ASSERT_EQ(publish(), IDOK);
    EXPECT_EQ(LastPublishFolder(document), CString(out));
    ASSERT_EQ(document.GetCmdStack()->UndoSize(), 1);
    EXPECT_EQ(Str(document.GetCmdStack()->GetUndoDescription(0, 100)), "Set web publishing options");
    const std::string after = DocumentDump::DumpDocument(document);
    // Undo must give exactly the first dump and redo the second, so the step holds all that OK
    // changed in the document.
    DocumentDump::ExpectUndoRedo(document, before, after);

    ASSERT_EQ(publish(), IDOK);
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), 1) << "the same folder again adds no step";
}

// The history keeps the ten newest folders, newest first; a folder used
// again moves to the top. The dialog offers the newest when the document
// has none.
TEST(FolderDialog, HistoryKeepsTheTenNewestFolders)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    std::vector<QString> folders;
    // Twelve folders are two more than the history holds, so the oldest have to fall out.
    for (int i = 0; i < 12; ++i) {
        folders.push_back(site.Path(QStringLiteral("site%1").arg(i)));
        QDir().mkpath(folders.back());
    }
    const auto publish = [&](const QString& folder) {
        return RunDialog(document, [&](QWidget& window) {
            SetFolder(window, folder);
            PressOK(window);
        });
    };
    for (const QString& folder : folders)
        ASSERT_EQ(publish(folder), IDOK);
    // A folder in the middle of the list is used again; it must move to the top without leaving a
    // second entry.
    ASSERT_EQ(publish(folders[5]), IDOK);

    // Folder 5 comes first, then 11 down to 6, then 4, 3 and 2: ten in all. Folders 0 and 1 have
    // dropped out.
    std::vector<CString> expected{CString(folders[5])};
    for (int i = 11; static_cast<int>(expected.size()) < 10; --i)
        if (i != 5)
            expected.push_back(CString(folders[static_cast<std::size_t>(i)]));
    EXPECT_EQ(VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"LastFolder%d")), expected);

    // The document's own folder goes before the history, so it is cleared to let the newest entry
    // show.
    document.GetKeyValues().m_strLastPublishFolder = CString();
    QStringList shown;
    QString initial;
    RunDialog(document, [&](QWidget& window) {
        QComboBox* combo = AsDialog(window).GetFolderCombo();
        initial = combo->currentText();
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
    });
    EXPECT_EQ(initial, folders[5]);
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.front(), folders[5]);
}

// Publish All starts checked while the site was never published; after
// that the choice of the last OK of this run comes back, the first
// publish's included.
TEST(FolderDialog, PublishAllIsRememberedOnceTheSiteWasPublished)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    const QString out = site.Path(QStringLiteral("out"));
    QDir().mkpath(out);
    // Answers how the box stood when the dialog opened, read before any click, so each call tests
    // what the earlier ones left behind.
    const auto run = [&](bool clickPublishAll, bool ok) {
        bool startedChecked = false;
        RunDialog(document, [&](QWidget& window) {
            auto* box = window.findChild<QCheckBox*>(QString::number(Dlg::IDC_PUBLISH_ALL));
            startedChecked = box->isChecked();
            if (clickPublishAll)
                box->click();
            SetFolder(window, out);
            if (ok)
                PressOK(window);
        });
        return startedChecked;
    };
    EXPECT_TRUE(run(false, true)) << "never published";
    // The choice is read from the class and not from a dialog, because it has to outlive each of
    // them.
    EXPECT_TRUE(HTMLExportFolderDlg::GetRememberedPublishAll()) << "the first publish's choice";
    EXPECT_TRUE(run(false, true)) << "published now: the remembered choice";
    // The box starts ticked, the click clears it and OK stores that; the effect shows only in the
    // next run.
    EXPECT_TRUE(run(true, true)) << "still the choice of the last OK";
    EXPECT_FALSE(HTMLExportFolderDlg::GetRememberedPublishAll());
    // Starts clear after the last OK. The click ticks it, but this dialog is cancelled, so the
    // last run must still find it clear.
    EXPECT_FALSE(run(true, false)) << "the choice of the last OK";
    EXPECT_FALSE(run(false, false)) << "Cancel remembers nothing";
}

// With Publish All ticked the tree shows every page and HTML page ticked
// (greyed), never only the page the dialog was opened on; clearing the box
// gives back the marks the user had made.
TEST(FolderDialog, PublishAllShowsEveryPageTickedAndClearingItGivesTheChoiceBack)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    const std::vector<int> allPages{0, 1, 2};
    const std::vector<WebTreeHtmlPage*> html{site.GetHtmlPage()};
    RunDialog(document, [&](QWidget& window) {
        Dlg& dialog = AsDialog(window);
        DocStructureTreeTessary* tree = dialog.GetPageTree();
        auto* box = window.findChild<QCheckBox*>(QString::number(Dlg::IDC_PUBLISH_ALL));
        // Inside the action a failed ASSERT leaves only the lambda; the dialog is then cancelled
        // and the test goes on after RunDialog.
        ASSERT_TRUE(box->isChecked()) << "never published";
        EXPECT_FALSE(tree->isEnabled());
        EXPECT_EQ(tree->GetCheckedPageIndices(), allPages);
        EXPECT_EQ(tree->GetCheckedHtmlPages(), html);
        // An invalid value means that the row has no box at all, whereas an unticked box would
        // give a valid one.
        EXPECT_FALSE(tree->FindItem(site.GetLink())->data(0, Qt::CheckStateRole).isValid()) << "no box on a link";

        // The box is switched with the space bar, which needs the focus, so the keyboard's way is
        // covered besides the mouse's.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        ASSERT_FALSE(box->isChecked());
        EXPECT_TRUE(tree->isEnabled());
        EXPECT_EQ(tree->GetCheckedPageIndices(), std::vector<int>{0}) << "the page the dialog opened on";
        EXPECT_TRUE(tree->GetCheckedHtmlPages().empty());

        // Adds a mark of the user's own to the initial page. It must be told apart from the ticks
        // Publish All shows for a while, or clearing the box could not bring it back.
        tree->setCurrentItem(tree->FindItem(site.GetHtmlPage()));
        Button(window, Dlg::IDC_TOGGLE_SELECT)->click();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(tree->GetCheckedPageIndices(), allPages);
        EXPECT_EQ(tree->GetCheckedHtmlPages(), html);

        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(tree->GetCheckedPageIndices(), std::vector<int>{0});
        EXPECT_EQ(tree->GetCheckedHtmlPages(), html) << "the user's own mark is back";
        SetFolder(window, site.Path(QStringLiteral("out")));
        // Validate takes the choice over from the controls without closing the dialog; the
        // selection is read only after it.
        ASSERT_TRUE(dialog.Validate());
        EXPECT_EQ(dialog.GetSelectedPages(), std::vector<int>{0});
    });
}

// The next folder dialog of the run opens where the last one was left.
TEST(FolderDialog, TheWindowRectangleIsKeptForTheRun)
{
    PublishSiteFixture site;
    const QRect moved(40, 30, 700, 560);
    // The action ends with a cancelled dialog, so the rectangle is kept however the dialog closes.
    RunDialog(site.GetDocument(), [&](QWidget& window) { window.setGeometry(moved); });
    QRect reopened;
    // This is a new dialog object, so the rectangle must have been stored outside the first one.
    RunDialog(site.GetDocument(), [&](QWidget& window) { reopened = window.geometry(); });
    EXPECT_EQ(reopened.size(), moved.size());
    EXPECT_EQ(reopened.topLeft(), moved.topLeft());
}

// The page tree: the buttons never give an external link a check mark,
// Toggle Branch marks the whole branch, and Publish All takes every page
// and HTML page whatever the tree shows.
TEST(FolderDialog, PageTreeChoosesThePages)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    // With an account stored the site no longer counts as never published, so Publish All does not
    // start ticked and the tree can be used at once.
    document.GetKeyValues().m_strLastFTPAccount = CString(u"host");
    const QString out = site.Path(QStringLiteral("out"));
    QDir().mkpath(out);
    std::vector<int> pages;
    std::vector<WebTreeHtmlPage*> items;
    // RunDialog is not used here because the dialog object is still needed after it has closed.
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        Dlg& dialog = AsDialog(window);
        DocStructureTreeTessary* tree = dialog.GetPageTree();
        EXPECT_FALSE(dialog.GetPublishAll());
        EXPECT_TRUE(tree->isEnabled());
        EXPECT_EQ(tree->GetCheckedPageIndices(), std::vector<int>{0}) << "the initial page";
        QTreeWidgetItem* link = tree->FindItem(site.GetLink());
        ASSERT_NE(link, nullptr);
        EXPECT_FALSE(DocStructureTreeTessary::IsCheckable(link));

        Button(window, Dlg::IDC_SELECT_ALL)->click();
        EXPECT_EQ(tree->GetCheckedPageIndices(), (std::vector<int>{0, 1, 2}));
        // Select All reaches HTML pages as well as document pages, though the two are reported in
        // separate lists.
        EXPECT_EQ(tree->GetCheckedHtmlPages(), std::vector<WebTreeHtmlPage*>{site.GetHtmlPage()});
        EXPECT_FALSE(link->data(0, Qt::CheckStateRole).isValid()) << "no check box on a link";

        Button(window, Dlg::IDC_SELECT_NONE)->click();
        tree->setCurrentItem(link);
        EXPECT_FALSE(Button(window, Dlg::IDC_TOGGLE_SELECT)->isEnabled());
        // A click on a disabled button does nothing in Qt; the link is checked again to be sure
        // that it gained no box.
        Button(window, Dlg::IDC_TOGGLE_SELECT)->click();
        EXPECT_FALSE(link->data(0, Qt::CheckStateRole).isValid());

        // "About" holds "Team" and the link.
        QTreeWidgetItem* about = tree->FindItem(document.FindSitePage(document.GetSpread(1)));
        tree->setCurrentItem(about);
        // The branch is its top page and all below it, so indices 1 and 2 are marked, while the
        // link in it is passed over.
        Button(window, Dlg::IDC_TOGGLE_BRANCH)->click();
        EXPECT_EQ(tree->GetCheckedPageIndices(), (std::vector<int>{1, 2}));
        EXPECT_FALSE(link->data(0, Qt::CheckStateRole).isValid());
        // With the whole branch marked, the same button clears it again.
        Button(window, Dlg::IDC_TOGGLE_BRANCH)->click();
        EXPECT_TRUE(tree->GetCheckedPageIndices().empty());

        tree->setCurrentItem(tree->FindItem(site.GetHtmlPage()));
        Button(window, Dlg::IDC_TOGGLE_SELECT)->click();
        SetFolder(window, out);
        ASSERT_TRUE(dialog.Validate());
        // An HTML page alone is a valid choice: Validate passes although no document page is
        // marked.
        EXPECT_TRUE(dialog.GetSelectedPages().empty());
        EXPECT_EQ(dialog.GetSelectedHtmlPages(), std::vector<WebTreeHtmlPage*>{site.GetHtmlPage()});

        // From here the single mark in the tree no longer decides; the lists read after OK hold
        // the whole site.
        window.findChild<QCheckBox*>(QString::number(Dlg::IDC_PUBLISH_ALL))->click();
        EXPECT_FALSE(tree->isEnabled());
        EXPECT_FALSE(Button(window, Dlg::IDC_SELECT_ALL)->isEnabled());
        PressOK(window);
        // The folder is empty, so OK has passed without a question and the results are already
        // there to be read.
        pages = dialog.GetSelectedPages();
        items = dialog.GetSelectedHtmlPages();
    });
    Dlg dialog(nullptr, &document, 0);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(items, std::vector<WebTreeHtmlPage*>{site.GetHtmlPage()});
    EXPECT_FALSE(Button(dialog, Dlg::IDC_SITE_CHECKER)->isEnabled());
}

// Choose Folder opens the folder browser on the current text; a folder
// picked there becomes the output folder, a cancelled browser changes
// nothing.
TEST(FolderDialog, ChooseFolderTakesTheBrowsersChoice)
{
    PublishSiteFixture site;
    // Only the folder to be picked is created; the browser is handed the typed text even though no
    // such folder exists.
    const QString start = site.Path(QStringLiteral("start"));
    const QString picked = site.Path(QStringLiteral("picked"));
    QDir().mkpath(picked);
    ScriptedDialogs script;
    CString initial;
    QString afterCancel;
    QString afterPick;
    // The answers serve windows in the order they open: the folder dialog, then the browser of
    // each click. The browsers open while this action is still running, so all three must be
    // queued before DoModal.
    script.AnswerCancel([&](QWidget& window) {
        SetFolder(window, start);
        Button(window, Dlg::IDC_CHOOSE_FOLDER)->click();
        afterCancel = AsDialog(window).GetFolderCombo()->currentText();
        Button(window, Dlg::IDC_CHOOSE_FOLDER)->click();
        afterPick = AsDialog(window).GetFolderCombo()->currentText();
    });
    script.AnswerCancel([&](QWidget& window) {
        initial = static_cast<VUIBrowseForFolder&>(window).GetInitialFolder();
        EXPECT_EQ(static_cast<VUIBrowseForFolder&>(window).GetFlags(), 64u);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Please choose an output folder."));
    });
    // The second browser is left with OK, after the folder has been set as if chosen in it.
    script.AnswerOK([&](QWidget& window) { static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(picked)); });
    Dlg dialog(nullptr, &site.GetDocument(), 0);
    dialog.DoModal();
    EXPECT_EQ(initial, CString(start));
    EXPECT_EQ(afterCancel, start);
    EXPECT_EQ(afterPick, picked);
    // Confirms that both clicks opened a browser; one that opened none would leave an answer over.
    EXPECT_EQ(script.GetRemaining(), 0);
}

} // namespace

// The folder box has the keyboard when the dialog opens, its text selected,
// so that typing a folder replaces the proposed one.
TEST(FolderDialog, TheFolderTakesTheKeyboardFirst)
{
    PublishSiteFixture site;
    bool focused = false;
    bool selected = false;
    RunDialog(site.GetDocument(), [&](QWidget& window) {
        QComboBox* combo = AsDialog(window).GetFolderCombo();
        // An editable combo box may report the focus on itself or on its inner line edit, so
        // either one will do.
        focused = window.focusWidget() == combo || window.focusWidget() == combo->lineEdit();
        // The text must not be empty, as an empty selection would equal it and pass without
        // anything being selected.
        selected = combo->lineEdit() && combo->lineEdit()->selectedText() == combo->currentText() &&
                   !combo->currentText().isEmpty();
    });
    EXPECT_TRUE(focused);
    EXPECT_TRUE(selected);
}

// Publishing only some pages into a folder that lacks the pages they link
// to asks first (No by default, nothing written); pages the folder holds,
// and pages nothing chosen links to, are not named.
TEST(FolderDialog, PublishingSomePagesAsksWhenTheFolderLacksPagesTheyLinkTo)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    // Home links to About; nothing of Home leads to Team.
    auto* shape = new QuickShape;
    // The shape gets a real extent before it goes onto the page and carries the link.
    shape->SetSize(CSize(60000, 45000));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(shape, true);
    auto* link = new Hyperlink;
    // Site pages are counted from 0, so 1 is About and 2 is Team.
    link->SetSitePage(1);
    shape->SetHyperlink(link);
    std::vector<CString> names;
    std::vector<CString> folders;
    document.GetPageFileNames(names, &folders);
    // The two lists run in parallel: a page's path below the output folder is its folder followed
    // by its name.
    const QString about = (folders[1] + names[1]).ToQString();

    // Whether About is already on disk, the reply to the one question, and what must come of it.
    struct Case
    {
        const char* name;
        bool aboutThere;
        std::vector<int> answers;
        std::vector<UINT> expected;
        bool closes;
    };
    const Case cases[] = {
        {"the folder lacks About: No keeps the dialog open", false, {IDNO}, {Dlg::IDS_MISSING_LINKED_PAGES}, false},
        {"the folder lacks About: Yes publishes", false, {IDYES}, {Dlg::IDS_MISSING_LINKED_PAGES}, true},
        {"About is there already", true, {IDYES}, {Dlg::IDS_FOLDER_NOT_EMPTY}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new, empty folder for each case, so neither an earlier case's folder nor a question
        // about its contents gets in the way.
        TempDir out;
        if (c.aboutThere) {
            QDir().mkpath(QFileInfo(QDir(out.Path()).filePath(about)).path());
            // Any contents will do, since only the presence of the file counts. It makes the
            // folder non-empty, though, so the general question comes instead; no overwrite is
            // asked about, because only Home is being published.
            WriteAll(QDir(out.Path()).filePath(about), QByteArray("<html></html>"));
        }
        ScriptedMessageBoxes messages;
        for (const int answer : c.answers)
            messages.Answer(answer);
        QString shownText;
        const int result = RunDialog(document, [&](QWidget& window) {
            auto* all = window.findChild<QCheckBox*>(QString::number(Dlg::IDC_PUBLISH_ALL));
            // The box starts ticked until an OK has been recorded, then follows the remembered
            // choice, so it is clicked only if needed. Cleared, it leaves just the page the dialog
            // opened on, Home.
            if (all->isChecked())
                all->click();
            SetFolder(window, out.Path());
            PressOK(window);
        });
        EXPECT_EQ(messages.GetShownIds(), c.expected);
        EXPECT_EQ(result == IDOK, c.closes);
        // The text is looked at only where the question about missing pages is due; the other
        // check keeps a failed case from reading past an empty list.
        if (!c.aboutThere && !messages.GetShown().empty()) {
            const ScriptedMessageBoxes::Message& asked = messages.GetShown()[0];
            const QString text = asked.text.ToQString();
            EXPECT_TRUE(text.contains(about)) << text.toStdString();
            // Team is missing from the folder too, but nothing published links to it, so naming it
            // would be a false alarm.
            EXPECT_FALSE(text.contains((folders[2] + names[2]).ToQString())) << text.toStdString();
            EXPECT_EQ(asked.type, UINT(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
        }
    }
}
