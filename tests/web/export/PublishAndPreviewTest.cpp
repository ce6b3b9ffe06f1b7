/*
 * Follows a site from the record of its temporary export to files on disk and on to a started
 * browser. HtmlTempExportData is tested first on its own, then PublishToDisk and ExportForPreview,
 * whose record lives in the document and outlasts each exporter, and then LaunchBrowser and
 * PreviewInBrowser. RecordingApp and RecordingDesktop stand in for the user and the desktop, so
 * messages are compared by number and nothing real is opened, except in the one test that starts
 * true and false as programs. A test creates them before the call it wants to observe.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

#include "commands/CmdTransaction.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "../../wizard/ShippedTemplatePath.h"
#include "document/web/HtmlTempExportData.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HTMLExport.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "document/DocumentKeyValues.h"
#include "web/export/visitors/WebAbsoluteLinkVisitor.h"
#include "web/export/commands/WebPageTransitionCmd.h"

namespace {

// Records every message the export shows and every program it starts.
class RecordingApp : public CWinApp
{
public:
    // Keeps the prompt's number, not its text, so the tests do not depend on wording. A box with
    // just an OK button returns IDOK as there is nothing to choose, and any other box returns
    // Answer.
    int DoMessageBox(const CString&, UINT type, UINT promptId) override
    {
        Messages.push_back(promptId);
        return (type & MB_TYPEMASK) == MB_OK ? IDOK : Answer;
    }
    std::vector<UINT> Messages;
    int Answer = IDYES;
};

// A change to page 1 through the command stack, as an edit makes one.
void ChangeSecondPage(DornelDoc& doc)
{
    // Run through a transaction so that the document counts it as a change. That is what makes the
    // preview test below export again.
    Kernel::CPtr<DocumentCmd> command(new WebPageTransitionCmd(doc.GetSpreadOfPage(1), true, 3, 500, false, 0, 0));
    CmdTransaction transaction(&doc, CString());
    transaction.DoDocumentCmd(command);
}

} // namespace

TEST(HtmlTempExportDataTest, TheFolderLivesUnderTheBaseFolderUntilTheRecordGoes)
{
    // The paths are kept outside the block so that they can still be checked once the record is
    // destroyed.
    QString first;
    QString second;
    {
        HtmlTempExportData data;
        first = data.GetFolder().ToQString();
        ASSERT_FALSE(first.isEmpty());
        // The added separator rules out a neighbouring folder whose name merely begins like the
        // base folder.
        EXPECT_TRUE(first.startsWith(HtmlTempExportData::GetBaseFolder().ToQString() + u'/'));
        EXPECT_TRUE(QFileInfo(first).isDir());
        // With a file inside, the folder has to be removed together with its contents. The same is
        // tried again for the destructor with sub.html.
        WriteAll(first + u"/index.html"_qs, "x");
        data.RecordExport({0}, 4);
        data.AddPlaceholder(CString(first + u"/page2.html"_qs));
        data.Reset();
        second = data.GetFolder().ToQString();
        // Reset drops the old folder with everything recorded about it, and the record then works
        // in a new one. A caller must therefore ask for the folder again and not keep the earlier
        // path.
        EXPECT_NE(first, second);
        EXPECT_FALSE(QFileInfo::exists(first));
        EXPECT_TRUE(QFileInfo(second).isDir());
        // A count of -1 stands for a record without an export.
        EXPECT_EQ(data.GetChangeCount(), -1);
        EXPECT_TRUE(data.GetExportedPages().empty());
        EXPECT_TRUE(data.GetPlaceholders().empty());
        WriteAll(second + u"/sub.html"_qs, "y");
    }
    EXPECT_FALSE(QFileInfo::exists(second));
}

TEST(HtmlTempExportDataTest, RecordsAddPagesAtOneCountAndReplaceThemAtAnother)
{
    HtmlTempExportData data;
    // Asks with the very count an empty record holds and with no pages, so nothing would differ if
    // the record did not know that it is empty.
    EXPECT_FALSE(data.IsCurrent({}, -1)) << "nothing is recorded";
    data.RecordExport({0}, 7);
    // Recorded at the same count, the pages are merged, sorted and kept once: {0} and {2, 0} give
    // {0, 2}.
    data.RecordExport({2, 0}, 7);
    EXPECT_EQ(data.GetExportedPages(), (std::vector<int>{0, 2}));
    // Asking for no pages tests the count alone. The count has to be equal, since 6 fails as well
    // as 8, and at the right count one page that was not recorded, here 1, is enough to fail.
    struct Case
    {
        std::vector<int> pages;
        long count;
        bool current;
    } cases[] = {{{}, 7, true}, {{0}, 7, true}, {{2, 0}, 7, true}, {{1}, 7, false}, {{0}, 8, false}, {{}, 6, false}};
    for (const Case& c : cases)
        EXPECT_EQ(data.IsCurrent(c.pages, c.count), c.current) << c.count;
    data.RecordExport({1}, 8);
    EXPECT_EQ(data.GetExportedPages(), (std::vector<int>{1}));
    // Page 0 was recorded at count 7, so moving to count 8 has dropped it.
    EXPECT_FALSE(data.IsCurrent({0}, 8));
}

// A published file is listed once, at the place of its last record, with
// its kind and its size then; a file that cannot be read is not listed.
TEST(HtmlTempExportDataTest, PublishedFilesAreListedOnceWithKindAndSize)
{
    HtmlTempExportData data;
    const QString folder = data.GetFolder().ToQString();
    WriteAll(folder + u"/a.png"_qs, "1234");
    WriteAll(folder + u"/b.html"_qs, "12");
    EXPECT_TRUE(data.AddPublishedFile(CString(folder + u"/a.png"_qs), true));
    EXPECT_TRUE(data.AddPublishedFile(CString(folder + u"/b.html"_qs), false));
    // The file grows from 4 to 6 bytes and is recorded again. Its entry moves behind b.html and
    // takes the new size, which is why b.html comes first below.
    WriteAll(folder + u"/a.png"_qs, "123456");
    EXPECT_TRUE(data.AddPublishedFile(CString(folder + u"/a.png"_qs), true));
    EXPECT_FALSE(data.AddPublishedFile(CString(folder + u"/missing.png"_qs), true));
    EXPECT_FALSE(data.AddPublishedFile(CString(folder), false)) << "a folder is no file";
    // Taken once the last file is added. After Reset the list is fetched anew and this reference
    // is not used.
    const std::vector<HtmlTempExportData::PublishedFile>& files = data.GetFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].Path.ToQString(), folder + u"/b.html"_qs);
    EXPECT_FALSE(files[0].Image);
    EXPECT_EQ(files[0].Size, 2);
    EXPECT_EQ(files[1].Path.ToQString(), folder + u"/a.png"_qs);
    EXPECT_TRUE(files[1].Image);
    EXPECT_EQ(files[1].Size, 6);
    EXPECT_TRUE(files[1].LastWrite.isValid());
    data.Reset();
    EXPECT_TRUE(data.GetFiles().empty());
}

TEST(PublishToDiskTest, WritesTheSiteAndGivesTheHomePage)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    TempDir dir;
    RecordingApp app;
    HTMLExport exporter(&doc, {0, 1, 2}, {});
    CString home;
    // A backslash-free folder without its trailing separator.
    ASSERT_TRUE(exporter.PublishToDisk(CString(dir.Path()), home));
    // The test never sets a mode, so PublishToDisk must have chosen it.
    EXPECT_EQ(exporter.GetMode(), HTMLExport::ModePublishFolder);
    EXPECT_EQ(home.ToQString(), dir.File("index.html"));
    for (const char* name : {"index.html", "page2.html", "page3.html"}) {
        EXPECT_TRUE(QFileInfo::exists(dir.File(name))) << name;
        EXPECT_TRUE(IsValidHtml401(dir.File(name))) << name;
    }
    // A valid publish time shows that a successful publish also stamps the document's summary.
    EXPECT_EQ(doc.GetSummary().GetSummaryInfo().GetPublishTime().GetStatus(), COleDateTime::valid);
    EXPECT_TRUE(app.Messages.empty());
}

TEST(PublishToDiskTest, AFolderThatCannotBeMadeShowsTheErrorAndWritesNothing)
{
    DocumentFixture fixture;
    TempDir dir;
    // An ordinary file stands where a parent folder would be needed, so "taken/site" cannot be
    // created.
    WriteAll(dir.File("taken"), "a file");
    RecordingApp app;
    HTMLExport exporter(&fixture.GetDocument(), {0}, {});
    // Starts with a text so that the check below proves a failure clears it, and a caller cannot
    // go on to open an old address.
    CString home = CString(u"stale");
    EXPECT_FALSE(exporter.PublishToDisk(CString(dir.File("taken/site")), home));
    EXPECT_TRUE(home.IsEmpty());
    EXPECT_EQ(app.Messages, (std::vector<UINT>{3206}));
    EXPECT_EQ(ReadAll(dir.File("taken")), QByteArray("a file"));
}

TEST(ExportForPreviewTest, ASecondPreviewWithoutChangesWritesNothingAndAChangeExportsAgain)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    RecordingApp app;
    CString home;
    {
        // Just page 1 is chosen, which is written as page2.html. The other two pages of the site
        // become the two placeholders counted below, so links to them still lead somewhere.
        HTMLExport exporter(&doc, {1}, {});
        ASSERT_TRUE(exporter.ExportForPreview(home, true, false));
    }
    const QString folder = doc.GetHtmlTempExportData().GetFolder().ToQString();
    EXPECT_EQ(home.ToQString(), folder + u"/page2.html"_qs);
    // The pages not chosen stand as UTF-8 placeholders that validate.
    const QByteArray placeholder = ReadAll(folder + u"/index.html"_qs);
    EXPECT_TRUE(placeholder.contains("charset=UTF-8"));
    EXPECT_TRUE(IsValidHtml401(folder + u"/index.html"_qs));
    EXPECT_EQ(doc.GetHtmlTempExportData().GetPlaceholders().size(), 2u);

    // A mark in the written page shows whether it is written again.
    WriteAll(folder + u"/page2.html"_qs, "mark");
    {
        // A new exporter is used each time, so the knowledge that nothing has changed can only
        // come from the record in the document.
        HTMLExport exporter(&doc, {1}, {});
        ASSERT_TRUE(exporter.ExportForPreview(home, true, false));
        EXPECT_EQ(home.ToQString(), folder + u"/page2.html"_qs);
    }
    // The mark survives, so the second preview gave the same address without writing the page.
    EXPECT_EQ(ReadAll(folder + u"/page2.html"_qs), QByteArray("mark"));

    ChangeSecondPage(doc);
    {
        HTMLExport exporter(&doc, {1}, {});
        ASSERT_TRUE(exporter.ExportForPreview(home, true, false));
    }
    // Asked for again because an export after a change may have moved to another folder.
    const QString again = doc.GetHtmlTempExportData().GetFolder().ToQString();
    // A real page has taken the place of the mark, so the change led to a new export.
    EXPECT_TRUE(ReadAll(again + u"/page2.html"_qs).contains("<!DOCTYPE"));
    EXPECT_TRUE(IsValidHtml401(again + u"/page2.html"_qs));
    EXPECT_TRUE(app.Messages.empty());
}

TEST(ExportForPreviewTest, TheWholeSiteIsWrittenWithoutPlaceholders)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    HTMLExport exporter(&doc, {0, 1, 2}, {});
    CString home;
    ASSERT_TRUE(exporter.ExportForPreview(home, true, true));
    // The mode follows from the arguments of ExportForPreview, as the test sets none.
    EXPECT_EQ(exporter.GetMode(), HTMLExport::ModePreviewSite);
    const QString folder = doc.GetHtmlTempExportData().GetFolder().ToQString();
    EXPECT_EQ(home.ToQString(), folder + u"/index.html"_qs);
    EXPECT_TRUE(doc.GetHtmlTempExportData().GetPlaceholders().empty());
    for (const char* name : {"index.html", "page2.html", "page3.html"})
        EXPECT_FALSE(ReadAll(folder + u'/' + QString::fromLatin1(name)).contains("has not been written for preview"))
            << name;
}

TEST(LaunchBrowserTest, ProgramsGetTheAddressAsOneArgument)
{
    // Text after the program's name is split off as arguments of its own, and Safari gets "-url"
    // before the address. Local paths become file URLs, with a blank as %20, and a quote in an
    // address becomes %22, so the address remains a single argument.
    struct Case
    {
        const char16_t* program;
        const char16_t* url;
        QString expectedProgram;
        QStringList expected;
    } cases[] = {
        {u"/usr/bin/chromium", u"/tmp/site/index.html", u"/usr/bin/chromium"_qs, {u"file:///tmp/site/index.html"_qs}},
        {u"/Applications/Safari.app/Contents/MacOS/Safari", u"/tmp/a b.html",
         u"/Applications/Safari.app/Contents/MacOS/Safari"_qs, {u"-url"_qs, u"file:///tmp/a%20b.html"_qs}},
        // A quote in the address adds no argument, and no address passes
        // for an option.
        {u"firefox --new-window", u"http://example.com/\" --evil \"x", u"firefox"_qs,
         {u"--new-window"_qs, u"http://example.com/%22%20--evil%20%22x"_qs}},
    };
    for (const Case& c : cases) {
        RecordingDesktop desktop;
        RecordingApp app;
        EXPECT_TRUE(LaunchBrowser(CString(c.url), CString(c.program)));
        // The checks that follow read element 0, so they must not be reached when nothing was
        // started.
        ASSERT_EQ(desktop.Programs.size(), 1u);
        EXPECT_EQ(desktop.Programs[0], c.expectedProgram);
        EXPECT_EQ(desktop.Arguments[0], c.expected) << desktop.Arguments[0].join(u'|').toStdString();
        EXPECT_TRUE(desktop.Opened.empty());
        EXPECT_TRUE(app.Messages.empty());
    }
    // A program file whose path holds a blank is taken whole.
    TempDir dir;
    ASSERT_TRUE(QDir(dir.Path()).mkdir(u"My Browsers"_qs));
    const QString program = dir.File(u"My Browsers/SAFARI.EXE"_qs);
    // The file has to exist for the whole string to be recognised as its path. The name also shows
    // that Safari is found regardless of letter case and of an extension, since "-url" is expected
    // again.
    WriteAll(program, "");
    RecordingDesktop desktop;
    EXPECT_TRUE(LaunchBrowser(CString(u"/tmp/x.html"), CString(program)));
    ASSERT_EQ(desktop.Programs.size(), 1u);
    EXPECT_EQ(desktop.Programs[0], program);
    EXPECT_EQ(desktop.Arguments[0], (QStringList{u"-url"_qs, u"file:///tmp/x.html"_qs}));
}

TEST(LaunchBrowserTest, WithoutAProgramTheDesktopOpensTheFileUrlAndFailuresSay1437)
{
    {
        RecordingDesktop desktop;
        RecordingApp app;
        EXPECT_TRUE(LaunchBrowser(CString(u"/tmp/site/index.html"), CString()));
        EXPECT_EQ(desktop.Opened, (std::vector<QString>{u"file:///tmp/site/index.html"_qs}));
        EXPECT_TRUE(app.Messages.empty());
    }
    // An empty program goes through the desktop's own opening and a named one through starting a
    // program. Both ways must report the failure once and return false.
    for (const char16_t* program : {u"", u"/usr/bin/chromium"}) {
        RecordingDesktop desktop;
        desktop.Succeed = false;
        RecordingApp app;
        EXPECT_FALSE(LaunchBrowser(CString(u"/tmp/index.html"), CString(program)));
        EXPECT_EQ(app.Messages, (std::vector<UINT>{1437}));
    }
    {
        // An address that is no URL starts nothing.
        RecordingDesktop desktop;
        RecordingApp app;
        // Passed on as it stands, this text would be taken by the browser as an option and not as
        // a page.
        EXPECT_FALSE(LaunchBrowser(CString(u"--user-data-dir=/tmp/x"), CString(u"chromium")));
        EXPECT_TRUE(desktop.Programs.empty());
        EXPECT_EQ(app.Messages, (std::vector<UINT>{1437}));
    }
    RecordingApp app;
    // The desktops above ended with their blocks, so no service is there to open the address. That
    // has to end in the message as well.
    EXPECT_FALSE(LaunchBrowser(CString(u"/tmp/index.html"), CString())) << "no desktop";
    EXPECT_EQ(app.Messages, (std::vector<UINT>{1437}));
}

// A listed browser that starts and ends at once in failure (as one that
// will not run without its sandbox) opens nothing: the user is told so
// with 1437 once it has ended, where a browser that ends well says nothing.
TEST(LaunchBrowserTest, ABrowserThatEndsInFailureAtOnceSays1437)
{
    // Registers itself as the UI service for as long as it lives and hands programs to
    // DesktopService, so a real process is started and its end can be observed.
    struct RealDesktop : IModelUIServices
    {
        RealDesktop() { ModelServices::SetUIServices(this); }
        ~RealDesktop() override { ModelServices::SetUIServices(nullptr); }
        void ShowAdjustingImageStatus() override {}
        bool IsToolBusy() override { return false; }
        bool StartProgram(const CString& program, const QStringList& arguments,
                          const std::function<void()>& whenItFails) override
        {
            return DesktopService::StartDetached(program.ToQString(), arguments, whenItFails);
        }
    };
    // These standard commands do nothing but end, "false" with a failure code and "true" with
    // success.
    for (const char* name : {"false", "true"}) {
        SCOPED_TRACE(name);
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        ASSERT_FALSE(program.isEmpty());
        RealDesktop desktop;
        RecordingApp app;
        // True in both cases, because the program did start. The failure of "false" becomes known
        // only later, through whenItFails.
        EXPECT_TRUE(LaunchBrowser(CString(u"/tmp/site/index.html"), CString(program)));
        QElapsedTimer clock;
        clock.start();
        // Events have to be processed for the report to arrive. The loop stops at the first
        // message, while "true" uses up the full 1500 milliseconds, which is what shows that no
        // message follows.
        while (clock.elapsed() < 1500 && app.Messages.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(app.Messages, std::string(name) == "false" ? std::vector<UINT>{1437} : std::vector<UINT>{});
    }
}

TEST(PreviewInBrowserTest, OpensTheNodesPageInTheLocalFolder)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    RecordingDesktop desktop;
    RecordingApp app;
    HTMLExport exporter(&doc, {0}, {});
    // With no program the address goes to the desktop, and with a null node the page opened is the
    // home page.
    ASSERT_TRUE(exporter.PreviewInBrowser(CString(), nullptr));
    const QString folder = doc.GetHtmlTempExportData().GetFolder().ToQString();
    ASSERT_EQ(desktop.Opened.size(), 1u);
    // Compared as a local path, so characters encoded in the URL of the temporary folder make no
    // difference.
    EXPECT_EQ(QUrl(desktop.Opened[0]).toLocalFile(), folder + u"/index.html"_qs);
    EXPECT_TRUE(QFileInfo::exists(folder + u"/index.html"_qs));
    EXPECT_TRUE(app.Messages.empty());
}

TEST(PreviewInBrowserTest, ALaunchFailureIsReportedOnce)
{
    DocumentFixture fixture;
    RecordingDesktop desktop;
    desktop.Succeed = false;
    RecordingApp app;
    HTMLExport exporter(&fixture.GetDocument(), {0}, {});
    EXPECT_FALSE(exporter.PreviewInBrowser(CString(u"/usr/bin/chromium"), nullptr));
    // Comparing the whole list, and not just looking for 1437, catches a second message from the
    // code that called the launch.
    EXPECT_EQ(app.Messages, (std::vector<UINT>{1437}));
}

TEST(ExportForPreviewTest, ClosingTheDocumentRemovesItsLocalFolder)
{
    QString folder;
    {
        DocumentFixture fixture;
        HTMLExport exporter(&fixture.GetDocument(), {0}, {});
        CString home;
        ASSERT_TRUE(exporter.ExportForPreview(home, true, false));
        folder = fixture.GetDocument().GetHtmlTempExportData().GetFolder().ToQString();
        // Proves that the page was there, so its folder's absence after the block means removal
        // and not an export that wrote nothing.
        ASSERT_TRUE(QFileInfo::exists(home.ToQString()));
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(WebAbsoluteLinkVisitorTest, TheSiteAddressIsAskedForOnlyWhenAbsoluteLinksNeedIt)
{
    // The need can come from the site's setting or from one object's link. The force argument is a
    // third source and is set separately in each case.
    enum Need { Nothing, SiteSetting, ObjectLink };
    struct Case
    {
        const char16_t* address;
        Need need;
        bool force;
        int answer; // -1 cancel, 0 OK without an address, 1 OK with one
        bool asked;
        bool result;
    } cases[] = {
        {u"http://example.com/", SiteSetting, true, -1, false, true},
        {u"", Nothing, false, -1, false, true},
        {u"", Nothing, true, 1, true, true},
        {u"", SiteSetting, false, -1, true, false},
        {u"", ObjectLink, false, 1, true, true},
        {u"  ", ObjectLink, false, 0, true, false},
    };
    for (const Case& c : cases) {
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        doc.GetKeyValues().m_strSiteBaseUrl = CString(c.address);
        // Set in every case, so that a default in the document cannot decide the outcome.
        doc.GetKeyValues().m_bForceAbsoluteLinks = c.need == SiteSetting;
        if (c.need == ObjectLink) {
            auto* link = new Hyperlink;
            link->m_bForceAbsolute = true;
            fixture.Find(u"D")->SetHyperlink(link);
        }
        bool asked = false;
        WebAbsoluteLinkVisitor visitor(&doc);
        // The callback plays the dialog. It notes that it was called, stores an address only for
        // answer 1 and returns false for a cancel. Answer 0 returns true with the address still
        // blank, and the expected result is false, so the address is looked at again after the
        // question and OK alone is not enough. Two blanks count as no address.
        const bool result = visitor.CheckSiteUrl(c.force, [&] {
            asked = true;
            if (c.answer == 1)
                doc.GetKeyValues().m_strSiteBaseUrl = CString(u"http://example.com/");
            return c.answer >= 0;
        });
        EXPECT_EQ(asked, c.asked) << QString::fromUtf16(c.address).toStdString() << c.need << c.force;
        EXPECT_EQ(result, c.result) << QString::fromUtf16(c.address).toStdString() << c.need << c.force;
    }
}

// Publishing a saved site, one of the shipped designs with its navigation
// bars, pictures and styles, leaves it unmodified: the export changes
// nothing the site stores.
TEST(PublishToDiskTest, PublishingASavedDesignLeavesItUnmodified)
{
    const QString design = ShippedTemplatePath("harbour.tsy");
    ASSERT_FALSE(design.isEmpty());
    TempDir dir;
    DornelDoc doc;
    doc.SetQuiet(true);
    ASSERT_TRUE(doc.OnOpenDocument(CString(design)));
    // Saving to the temporary folder gives the document a file of its own and leaves it
    // unmodified, the state the test starts from.
    ASSERT_TRUE(doc.OnSaveDocument(CString(dir.File(QStringLiteral("harbour site.tsy")))));
    ASSERT_FALSE(doc.IsModified());
    RecordingApp app;
    std::vector<int> pages;
    for (int page = 0; page < doc.GetNumPages(); ++page)
        pages.push_back(page);
    // The second round publishes into a folder that already holds the site, where existing files
    // are met.
    for (int round = 0; round < 2; ++round) {
        HTMLExport exporter(&doc, pages, {});
        CString home;
        ASSERT_TRUE(exporter.PublishToDisk(CString(dir.File(QStringLiteral("out"))), home));
        EXPECT_FALSE(doc.IsModified()) << "publish " << round + 1;
        // An empty undo stack shows that the export left no command behind, which the modified
        // flag alone would not tell.
        EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 0) << "publish " << round + 1;
    }
}
