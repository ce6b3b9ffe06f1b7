// Publishing to the web from the export to the server: a real FTP server
// on 127.0.0.1, the site's files there equal to the local folder, the
// address shown after the upload and the publish time.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>

#include <map>

#include "PublishSiteFixture.h"
#include "commands/CmdTransaction.h"
#include "document/DocSummary.h"
#include "document/DocumentKeyValues.h"
#include "document/web/HtmlTempExportData.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/BitmapObject.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/inet/CInetUploadOptions.h"
#include "platform/inet/UploadServers.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/export/HTMLExport.h"
#include "web/export/publish/PublishSiteToWeb.h"
#include "web/export/publish/WebPublishOptionsCmd.h"
#include "web/publish/ui/WebPublishWindows.h"
#include "web/publish/ui/WebWarningAfterUploadDlg.h"
#include "web/publish/ui/WebWarningBeforeUploadDlg.h"

namespace {

// Pictures are scaled by this factor and placed at multiples of it, so an offset of 40 * kPx is
// 30000 document units.
constexpr int kPx = 750;

// Makes a window the application's main window for the object's life. The destructor clears the
// pointer first, because the window member is destroyed right after it and the application must
// not keep its address.
struct MainWindow
{
    MainWindow() { app.SetMainWnd(&window); }
    ~MainWindow() { app.SetMainWnd(nullptr); }
    CWinApp app;
    QWidget window;
};

// Returns a PNG of 60 by 40 pixels with a gradient in red and green. The largest values are 59 * 4
// = 236 and 39 * 6 = 234, so they fit a byte. The blue part is the given number modulo 256, so 10
// and 200 give pictures with different contents.
QByteArray PngBytes(int colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 6, colour % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void AddPicture(Spread* spread, int colour, const QString& name = QString())
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    const QByteArray bytes = PngBytes(colour);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    // Without a name the number makes one, so 10 becomes "photo10.png" and two pictures with
    // different numbers do not share a file name.
    resource->SetFileName(CString(name.isEmpty() ? QStringLiteral("photo%1.png").arg(colour) : name));
    auto* picture = new BitmapObject(resource.get());
    picture->ApplyScale(V2DLtScale(kPx, kPx));
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(40 * kPx, 200 * kPx)));
    spread->GetNextLayer()->AddObject(picture, true);
}

// Reads the files below a folder, keyed by relative path. Unlike the fixture's Snapshot it leaves
// folders out, so an empty folder on one side makes no difference when the local and the server
// side are compared.
std::map<QString, QByteArray> Files(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = ReadAll(path);
    }
    return files;
}

// The three pages, the third in a sub-folder, two pictures.
class PublishToWeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // FAIL returns from SetUp at once, so a machine without the server packages reports a
        // failure with the hint below instead of passing silently.
        if (!UploadServer::Available(CFTPInfo::Ftp))
            FAIL() << "the test server does not start: scripts/install-deps.sh installs python3-pyftpdlib, "
                      "python3-asyncssh and python3-openssl";
        DornelDoc& document = site.GetDocument();
        // The fixture owns the directory object and the page's properties are given the bare
        // pointer, so the object has to live for as long as the test publishes.
        m_pTeamFolder = std::make_unique<WebSiteDirectory>(document.GetWebRootDir(), CString(u"team"));
        document.GetSpreadOfPage(2)->GetPageProperties()->SetDirectory(m_pTeamFolder.get());
        AddPicture(document.GetSpreadOfPage(0), 10);
        AddPicture(document.GetSpreadOfPage(1), 200);
        for (int i = 0; i < document.GetNumPages(); ++i)
            pages.push_back(i);
        // The HTML page nodes are collected once for the whole fixture; the tests pass them with
        // the page indexes to every publish call.
        document.GetHtmlPageNodes(items);
        server = std::make_unique<UploadServer>(UploadServer::Options{});
        ASSERT_TRUE(server->GetError().isEmpty()) << server->GetError().toStdString();
    }

    QString LocalFolder() { return site.GetDocument().GetHtmlTempExportData().GetFolder().ToQString(); }
    // Reads what arrived below "/site" on the server. TessaryDb.txt is dropped, so the rest can be
    // compared directly with the local folder, and an empty map means that no file of the site
    // itself arrived.
    std::map<QString, QByteArray> ServerSite() const
    {
        std::map<QString, QByteArray> files = Files(server->GetRoot() + QStringLiteral("/site"));
        files.erase(QStringLiteral("TessaryDb.txt"));
        return files;
    }

    PublishSiteFixture site;
    std::unique_ptr<WebSiteDirectory> m_pTeamFolder;
    std::vector<int> pages;
    std::vector<WebTreeHtmlPage*> items;
    std::unique_ptr<UploadServer> server;
    MainWindow main;
};

} // namespace

TEST(PublishedSiteUrl, TheHomePageJoinsAFolderOrABareHost)
{
    struct Case
    {
        const char16_t* account;
        const char16_t* published;
        // Result of MakeQuickPublishUrl, which joins the page in each of these rows and adds a "/"
        // where the address has none; an empty address gives "/index.html".
        const char16_t* quick;
    };
    const Case cases[] = {
        {u"http://host", u"http://host/index.html", u"http://host/index.html"},
        {u"http://host/", u"http://host/index.html", u"http://host/index.html"},
        {u"http://host/path", u"http://host/path", u"http://host/path/index.html"},
        {u"HTTP://HOST", u"HTTP://HOST/index.html", u"HTTP://HOST/index.html"},
        {u"https://host", u"https://host", u"https://host/index.html"},
        {u"https://host/site/", u"https://host/site/index.html", u"https://host/site/index.html"},
        {u"", u"", u"/index.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.account).toStdString());
        EXPECT_EQ(MakePublishedSiteUrl(CString(c.account), CString(u"index.html")), CString(c.published));
        EXPECT_EQ(MakeQuickPublishUrl(CString(c.account), CString(u"index.html")), CString(c.quick));
    }
}

// The whole site goes up: the server's folder equals the local one, the
// after-upload summary shows the address, the publish time is set; the
// same site again sends nothing but the list.
TEST_F(PublishToWeb, TheServerHoldsWhatWasExportedAndTheAddressIsShown)
{
    DornelDoc& document = site.GetDocument();
    CFTPInfo account = server->Account();
    account.SetHttpUrl(u"http://www.example.org");
    // A fixed clock lets the publish time be compared for equality. The guard on the next line
    // restores the system clock even when an ASSERT leaves the test early, which matters because
    // the clock is shared by the whole process.
    COleDateTime::SetClock([] { return QDateTime(QDate(2026, 12, 29), QTime(10, 30)); });
    const QScopeGuard systemClock([] { COleDateTime::SetClock({}); });
    // Checks that the document does not already carry the fixed time; otherwise the equality after
    // publishing would prove nothing.
    ASSERT_NE(document.GetSummary().GetSummaryInfo().GetPublishTime(), COleDateTime::GetCurrentTime());

    ScriptedDialogs script;
    CString shownUrl;
    // The address is read in the action, while the dialog is open, and compared after publishing
    // has returned.
    script.AnswerCancel([&](QWidget& window) {
        shownUrl = CString(static_cast<WebWarningAfterUploadDlg&>(window).GetAddressCombo()->currentText());
    });
    WebPublishWindows windows(&main.window);
    const CInetUploadOptions options;
    ScriptedMessageBoxes messages;
    // On failure the text of the last message box is printed, which tells why the publish call
    // gave up.
    ASSERT_TRUE(PublishSiteToWeb(&document, pages, items, account, false, &options, windows))
        << (messages.GetShown().empty() ? std::string() : messages.GetShown().back().text.ToUtf8().toStdString());
    EXPECT_EQ(script.GetShown(), std::vector<QString>{u"WebWarningAfterUploadDlg"_qs});
    EXPECT_EQ(shownUrl, CString(u"http://www.example.org/index.html"));
    EXPECT_EQ(document.GetSummary().GetSummaryInfo().GetPublishTime(), COleDateTime::GetCurrentTime());

    // The local side is the document's temporary export folder, so the server is compared with
    // what the exporter wrote, not with a list kept in the test.
    const std::map<QString, QByteArray> local = Files(LocalFolder());
    // Without this check two empty maps would compare equal and the test would pass with nothing
    // uploaded.
    ASSERT_TRUE(local.count(u"index.html"_qs));
    int pictures = 0;
    bool inSubFolder = false;
    for (const auto& [path, bytes] : local) {
        // The bool adds 0 or 1, so this counts the files with one of the three picture extensions.
        pictures += path.endsWith(u".png") || path.endsWith(u".jpg") || path.endsWith(u".gif");
        inSubFolder = inSubFolder || path.startsWith(u"team/");
    }
    // These two checks make sure that the comparison below covers pictures and a sub-folder, and
    // not just the HTML files.
    EXPECT_GE(pictures, 2);
    EXPECT_TRUE(inSubFolder);
    EXPECT_EQ(ServerSite(), local);

    // Unchanged, nothing but the list goes.
    server->ClearLog();
    // The first script's answer is used up, and the second run shows its summary again, so it
    // needs an answer of its own.
    ScriptedDialogs again;
    again.AnswerCancel();
    ASSERT_TRUE(PublishSiteToWeb(&document, pages, items, account, false, &options, windows));
    int sent = 0;
    // STOR and APPE are the FTP commands that send a file's contents. The log was cleared after
    // the first run, so the count covers the second run alone, and the one transfer left is the
    // list.
    for (const QString& line : server->GetLog())
        sent += line.startsWith(u"STOR") || line.startsWith(u"APPE");
    EXPECT_EQ(sent, 1) << server->GetLog().join(u'\n').toStdString();
}

// Warnings stop before the upload: Cancel sends nothing; Publish Again
// exports again and asks again; Upload goes on.
TEST_F(PublishToWeb, WarningsAskBeforeTheUpload)
{
    DornelDoc& document = site.GetDocument();
    // A merge area is always reported: its records are not published.
    document.GetSpreadOfPage(1)->GetNextLayer()->AddObject(new MergeArea, true);
    // Stands in for the warnings dialog: each question takes the next answer from the list.
    // Reading with at() throws if publishing asks more often than the row allows, so an endless
    // export loop cannot go unnoticed.
    struct Host : WebPublishWindows
    {
        using WebPublishWindows::WebPublishWindows;
        int ShowBeforeUploadWarnings(HTMLExport& exporter, bool unattended) override
        {
            EXPECT_FALSE(exporter.GetWarnings().IsEmpty());
            // The flag set in the upload options has to reach the host unchanged.
            EXPECT_TRUE(unattended);
            const int answer = answers.at(asked++);
            if (answer == IWebPublishHost::ExportAgain) {
                // The user mends something first, so the site changed.
                auto* change = new WebPublishOptionsCmd(*exporter.GetDocument());
                // The counter was already raised when the answer was read, so the first change
                // stores "1". Running it as a command in a transaction changes the document the
                // way an edit does.
                change->SetLastFTPAccount(CString(QString::number(asked)));
                CmdTransaction transaction(exporter.GetDocument(), change->GetDescription(0));
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(change));
            }
            return answer;
        }
        std::vector<int> answers;
        size_t asked = 0;
    };
    struct Case
    {
        const char* what;
        std::vector<int> answers;
        bool published;
    };
    // The cancelled row has to stay first. Both rows use the same server, and files left by an
    // upload would break the check that nothing was sent.
    const Case cases[] = {
        {"cancelled", {IDCANCEL}, false},
        {"again, then upload", {IWebPublishHost::ExportAgain, IWebPublishHost::Upload}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the export kept from the row before, so each row starts with an export of its own.
        document.GetHtmlTempExportData().Reset();
        Host host(&main.window);
        host.answers = c.answers;
        ScriptedDialogs script;
        // The summary after the upload appears when something was published, so an answer is
        // queued for that row alone.
        if (c.published)
            script.AnswerCancel();
        CInetUploadOptions options;
        options.unattended = true;
        EXPECT_EQ(PublishSiteToWeb(&document, pages, items, server->Account(), false, &options, host), c.published);
        // Equal counts mean that every planned answer was asked for: one question when cancelled,
        // two when the site is exported again.
        EXPECT_EQ(host.asked, c.answers.size());
        EXPECT_EQ(ServerSite().empty(), !c.published);
    }
}

// A server whose folder answer breaks the line, so that the rest reads as
// a command of its own: the upload fails with the reason shown, and the
// server is sent no delete.
TEST_F(PublishToWeb, AFolderAnswerWithALineBreakSendsNoCommandOfTheServers)
{
    struct Host : WebPublishWindows
    {
        using WebPublishWindows::WebPublishWindows;
        // Keeps the reason instead of showing it, so that the test can look for the words that
        // name the cause.
        void ShowUploadFailure(const QString& why) override { reason = why; }
        QString reason;
    };
    UploadServer::Options options;
    options.pwdAnswer = QStringLiteral("/a\\r\\nDELE x");
    UploadServer steering(options);
    ASSERT_TRUE(steering.GetError().isEmpty()) << steering.GetError().toStdString();
    // The file has the name used in the injected command, so a DELE that got through would have a
    // real target. The test then checks both the log and the file itself.
    QFile kept(steering.GetRoot() + QStringLiteral("/x"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    Host host(&main.window);
    ScriptedDialogs script;
    const CInetUploadOptions uploadOptions;
    EXPECT_FALSE(PublishSiteToWeb(&site.GetDocument(), pages, items, steering.Account(), true, &uploadOptions, host));
    EXPECT_TRUE(host.reason.contains(u"control characters")) << host.reason.toStdString();
    const QStringList log = steering.GetLog();
    EXPECT_TRUE(log.filter(QStringLiteral("DELE")).isEmpty()) << log.join(u'|').toStdString();
    // No store, append or rename command may appear either, so the upload has to stop before the
    // first file is transferred.
    EXPECT_TRUE(log.filter(QRegularExpression(QStringLiteral("^(STOR|APPE|RNFR|RNTO)"))).isEmpty())
        << log.join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(steering.GetRoot() + QStringLiteral("/x")));
}
