// Pictures of script bars from the hidden browser: the light and dark
// photographs composed into one with its transparency, a bar's picture
// made in idle time against headless Chromium's screenshot of the same
// page, the five-second limit on the message clock, and the static and
// no-script markup that publishing takes from the bar's no-script script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>
#include <functional>

#include <unistd.h>

#include "../../objects/NavSiteFixture.h"
#include "support/web/InstalledNavBars.h"
#include "model/Layer.h"
#include "platform/browser/CSmartObjectPreviewGenerator.h"
#include "platform/browser/CWebBrowser.h"
#include "support/ScopedBrowserMaker.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/WebEngineTestSetup.h"
#include "web/export/HTMLExport.h"
#include "web/navbars/NavBarPreviewQueue.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/NavBarPreviewDlg.h"
#include "web/navbars/ui/NavBarPreviewDlgModeless.h"
#include "web/navbars/ui/NavBarPreviewRenderer.h"
#include "web/objects/GeneratedObjectRefresh.h"

namespace {

using F = NavSiteFixture;

// A tab bar of the site's top level, 400 by 40 pixels, on the page.
ScriptNavBarObject* PlaceTabs(Spread* page, int top = 0)
{
    // The bar is handed to the page's layer below and is not deleted by the tests; callers get a
    // plain pointer to use while the site lives.
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"TzTabs"));
    bar->SetNavBarDescription(CString(u"Tabs"));
    // The publishing test counts this name in the exported page to see whether a bar was written
    // as script.
    bar->SetEntryPoint(CString(u"TzTabsBar"));
    bar->SetFactoryType(NavBarObject::TopLevel);
    bar->SetScript(ScriptFile(Resources() + QStringLiteral("/navbars/tzTabs.js")).get());
    // A pixel is 750 units here, so 300000 by 30000 gives 400 by 40 pixels. A bar placed at top
    // 60000 starts at pixel 80, clear of one at the top that ends at pixel 40.
    bar->FitToRect(CRect(0, top, 300000, top + 30000), false);
    page->GetNextLayer()->AddObject(bar, true);
    bar->OnReturnedToDocument();
    return bar;
}

// Adds a switch to the bar's options. It works on a copy of the tree the bar already has, or on an
// empty one if it has none, and then sets the whole tree again, so options set earlier are kept.
void SetBoolOption(ScriptNavBarObject* bar, const char16_t* name)
{
    ScriptNavBarOptionTreeRoot tree = bar->GetOptionTree() ? *bar->GetOptionTree() : ScriptNavBarOptionTreeRoot();
    tree.GetOptionList().Append(
        new ScriptNavBarOptionBool(CString(name), CString(name), false, true, ScriptNavBarExportMethod::Normal, true));
    bar->SetOptionTree(&tree);
}

// Gives a null image if the bar has no fresh preview, no bitmap or one of another class. Callers
// can then compare the size and get a failed check instead of a crash.
QImage PreviewImage(ScriptNavBarObject* bar)
{
    VorelGDI::BitmapResource* preview = bar->GetFreshPreview();
    Kernel::CPtr<VorelGDI::CBitmap> bitmap = preview ? preview->GetBitmap(true) : nullptr;
    auto* image = dynamic_cast<VorelGDI::CLtBitmap*>(bitmap.get());
    return image ? image->GetImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

// A preview has transparent pixels while a browser's screenshot stands on a white page. Painting
// the preview over white first makes the two comparable.
QImage OverWhite(const QImage& picture)
{
    QImage white(picture.size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, picture);
    return white;
}

// Headless Chromium's picture of the page at that window size.
QImage Screenshot(const QString& page, const QSize& size)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    // Without Chromium the result is a null image, which the caller reports as a failure of its
    // own.
    if (chromium.isEmpty())
        return QImage();
    // A throwaway profile keeps this run apart from any other browser profile. The screenshot is
    // written into the same folder and goes with it on return, so it is loaded into memory before
    // that.
    QTemporaryDir profile;
    const QString shot = profile.filePath(QStringLiteral("shot.png"));
    QProcess process;
    // A scale factor of 1 and hidden scroll bars make one CSS pixel one picture pixel. The virtual
    // time budget lets the page's scripts and timers run on for 3000 milliseconds of page time
    // before the picture is taken.
    process.start(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                             QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                             QStringLiteral("--hide-scrollbars"), QStringLiteral("--force-device-scale-factor=1"),
                             QStringLiteral("--user-data-dir=") + profile.path(),
                             QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
                             QStringLiteral("--virtual-time-budget=3000"), QStringLiteral("--screenshot=") + shot,
                             QUrl::fromLocalFile(page).toString()});
    if (!process.waitForFinished(120000)) {
        // After the kill the process is waited for once more, so that it has ended before its
        // profile folder is removed.
        process.kill();
        process.waitForFinished();
        return QImage();
    }
    return QImage(shot).convertToFormat(QImage::Format_ARGB32);
}

// Counts the pixels whose red, green and blue each lie within the tolerance; alpha is not looked
// at. With a tolerance of 32, 255 against 230 is close and 255 against 200 is not, and one channel
// too far off rules out the pixel. Images of different sizes, or null ones, give 0.
double ShareOfClosePixels(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    qint64 close = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(q)) <= tolerance)
                ++close;
        }
    return double(close) / (double(a.width()) * a.height());
}

// Sets up what the bar previews need: the attribute that switches them on, installed bars, a site,
// a folder for the pages and a browser maker. A test that wants pictures made in idle time
// installs a renderer of its own; the fixture takes it out again.
class NavBarPreviewTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, because the engine otherwise refuses to run as
    // root. The sandbox test turns this round for its own length.
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }
    void SetUp() override
    {
        // Previews start switched on, which also lets the time-out test see them being switched
        // off.
        m_attributes.Set(CString(u"Previews NavBars"), true);
        ModelServices::SetAppAttributes(&m_attributes);
    }
    void TearDown() override
    {
        // The queue and ModelServices outlive the test. Both hold a plain pointer to something
        // that belongs to it, so both are cleared before the next test starts.
        NavBarPreviewQueue::InstallRenderer(nullptr);
        ModelServices::SetAppAttributes(nullptr);
    }

    VCAttributesMgr m_attributes;
    InstalledNavBars m_installed;
    NavSiteFixture m_site;
    TempDir m_previews;
    ScopedBrowserMaker m_browsers;
};

} // namespace

// For each pixel, alpha is 255 minus the difference between light and dark, and the colour is the
// dark value divided by that share. White half covered: 255 and 128 differ by 127, so alpha is 128
// and the colour 128 * 255 / 128 = 255. Black half covered: 128 and 0 give alpha 127 and colour 0.
TEST(NavBarPreviewCompose, LightAndDarkPhotographsGiveColourAndTransparency)
{
    struct Case
    {
        QRgb light;
        QRgb dark;
        QRgb composed;
    };
    // The last two cases are the ones plain arithmetic would get wrong. Red 255 against 0 gives
    // alpha 0 for the whole pixel, though green and blue do not differ at all. Light 10 against
    // dark 40 would give 285, which is held at 255, with the colour taken from the dark picture.
    const Case cases[] = {
        // Nothing drawn: white on light, black on dark.
        {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgba(255, 255, 255, 0)},
        // Opaque: the same on both.
        {qRgb(31, 78, 121), qRgb(31, 78, 121), qRgba(31, 78, 121, 255)},
        // Half-covered black.
        {qRgb(128, 128, 128), qRgb(0, 0, 0), qRgba(0, 0, 0, 127)},
        // Half-covered white.
        {qRgb(255, 255, 255), qRgb(128, 128, 128), qRgba(255, 255, 255, 128)},
        // The pixel takes the red channel's alpha; the others keep their own
        // value.
        {qRgb(255, 100, 50), qRgb(0, 100, 50), qRgba(255, 100, 50, 0)},
        // A dark pixel lighter than its light one counts as opaque.
        {qRgb(10, 10, 10), qRgb(40, 40, 40), qRgba(40, 40, 40, 255)},
    };
    for (const Case& c : cases) {
        QImage light(1, 1, QImage::Format_ARGB32);
        QImage dark(1, 1, QImage::Format_ARGB32);
        light.setPixel(0, 0, c.light);
        dark.setPixel(0, 0, c.dark);
        const QImage composed = CSmartObjectPreviewGenerator::CombineCaptures(light, dark);
        ASSERT_FALSE(composed.isNull());
        EXPECT_EQ(composed.pixel(0, 0), c.composed) << std::hex << c.light << " over " << c.dark;
    }
    // Pictures of different sizes cannot be matched pixel by pixel, so the result is a null image.
    EXPECT_TRUE(CSmartObjectPreviewGenerator::CombineCaptures(QImage(2, 2, QImage::Format_ARGB32),
                                                 QImage(3, 2, QImage::Format_ARGB32))
                    .isNull());
}

TEST_F(NavBarPreviewTest, ABarSmallerThanAPixelGetsAOnePixelPicture)
{
    ScriptNavBarObject* bar = PlaceTabs(m_site.PageSpread(F::About));
    // At 750 units to the pixel, 500 units are less than one pixel wide and would round down to an
    // empty picture, so the width is raised to 1. The height is 300000 / 750 = 400.
    bar->FitToRect(CRect(0, 0, 500, 300000), false);
    NavBarPreviewDlgModeless dialog(m_previews.Path());
    ASSERT_TRUE(dialog.Prepare(bar, bar->GetSpread()));
    EXPECT_EQ(dialog.GetPreviewWidth(), 1);
    EXPECT_EQ(dialog.GetPreviewHeight(), 400);
    EXPECT_EQ(dialog.GetFirstPicture().size(), QSize(1, 400));
    // Prepare was called but Start was not; Cancel must still leave the dialog free for another
    // bar.
    dialog.Cancel();
    EXPECT_FALSE(dialog.IsBusy());
    // Both the bar and its spread are needed, and a null for either is refused by the return
    // value.
    EXPECT_FALSE(dialog.Prepare(nullptr, bar->GetSpread()));
    EXPECT_FALSE(dialog.Prepare(bar, nullptr));
}

// Takes two bars through the queue with a real browser. The first shows the normal course and how
// good the picture is, the second what happens when a bar is removed while its picture is being
// made.
TEST_F(NavBarPreviewTest, IdleTimeMakesOneBarsPictureAtATimeAsChromiumShowsItsPage)
{
    Spread* about = m_site.PageSpread(F::About);
    ScriptNavBarObject* first = PlaceTabs(about);
    ScriptNavBarObject* second = PlaceTabs(about, 60000);
    ScriptedMessageBoxes boxes;
    NavBarPreviewRenderer renderer(m_previews.Path());
    NavBarPreviewQueue::InstallRenderer(&renderer);
    NavBarPreviewQueue& queue = NavBarPreviewQueue::Get();
    queue.Queue(first, about);
    queue.Queue(second, about);

    // OnIdle returns true when it has started a picture, and bars are taken in the order they were
    // queued. The picture is not finished yet at this point.
    ASSERT_TRUE(queue.OnIdle());
    EXPECT_TRUE(first->IsPreviewBusy());
    EXPECT_FALSE(queue.OnIdle()) << "one bar at a time";
    EXPECT_TRUE(queue.IsQueued(second));
    EXPECT_EQ(m_site.doc.GetAutoSaveSuspendCount(), 1) << "autosave waits for the picture";
    // The browser works in its own time, so the test waits for the renderer to report that it has
    // finished.
    ASSERT_TRUE(WaitFor([&] { return !renderer.IsBusy(); }));
    EXPECT_FALSE(first->IsPreviewBusy());
    // Each picture suspends autosave and must release it again, or the document would go on
    // without being saved.
    EXPECT_EQ(m_site.doc.GetAutoSaveSuspendCount(), 0);
    const QImage picture = PreviewImage(first);
    ASSERT_EQ(picture.size(), QSize(400, 40));

    // The same page, written again, in Chromium.
    TempDir page;
    CString path;
    // The page is exported afresh into a folder of its own and its path comes back in the first
    // argument, so Chromium does not depend on files the renderer may have cleared away.
    HTMLExport exporter(&m_site.doc, false);
    ASSERT_TRUE(exporter.ExportObjectForPreview(path, CString(page.Path() + u'/'), about, first,
                                                HTMLExport::ModeObjectPreview));
    // The window is larger than the bar, and the bar stands at the top left, so the matching 400
    // by 40 pixels can be cut from the corner.
    const QImage shot = Screenshot(path.ToQString(), QSize(600, 240));
    ASSERT_FALSE(shot.isNull()) << "chromium did not run";
    const double share = ShareOfClosePixels(OverWhite(picture), shot.copy(0, 0, 400, 40), 32);
    // Two browser runs may smooth edges a little differently. Of the 400 * 40 = 16000 pixels, up
    // to 480 may be off by more than 32 in some channel.
    EXPECT_GE(share, 0.97);
    // Tabs were drawn, not only the background.
    QImage blank(picture.size(), QImage::Format_ARGB32);
    blank.fill(Qt::white);
    // Two blank pictures would pass the comparison above, so more than a tenth of the pixels, over
    // 1600, must differ from white.
    EXPECT_LT(ShareOfClosePixels(OverWhite(picture), blank, 32), 0.9);
    // Keeps the picture, the screenshot and the page for a look by eye when the variable is set;
    // no check depends on it.
    if (qEnvironmentVariableIsSet("TESSARY_KEEP_PREVIEWS")) {
        picture.save(QStringLiteral("/tmp/s26np/preview.png"));
        shot.save(QStringLiteral("/tmp/s26np/shot.png"));
        QFile::copy(path.ToQString(), QStringLiteral("/tmp/s26np/page.html"));
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), page.Path(), QStringLiteral("/tmp/s26np/pagedir")});
    }

    // A bar that moves leaves the queue and comes back at its end.
    ASSERT_TRUE(queue.OnIdle());
    // The second bar's picture was under way when it was removed, so Remove has to stop the
    // renderer as well as take the bar out of the queue.
    queue.Remove(second);
    EXPECT_FALSE(second->IsPreviewBusy());
    EXPECT_FALSE(renderer.IsBusy()) << "its rendering stopped";
    queue.Queue(second, about);
    EXPECT_TRUE(queue.IsQueued(second));
}

// A refresh that may keep the user waiting ends with the stale bar's
// picture made, not queued for idle time.
TEST_F(NavBarPreviewTest, AnInteractiveRefreshEndsWithTheBarsPicture)
{
    Spread* about = m_site.PageSpread(F::About);
    ScriptNavBarObject* bar = PlaceTabs(about);
    ScriptedMessageBoxes boxes;
    NavBarPreviewRenderer renderer(m_previews.Path());
    NavBarPreviewQueue::InstallRenderer(&renderer);
    // Makes the bar stale, without which the refresh would have no reason to make a picture.
    bar->Invalidate();
    ASSERT_FALSE(bar->IsUpToDate());
    // The last argument lets the refresh keep the user waiting, so the picture must be there when
    // the call returns; there is no waiting in the test afterwards.
    RefreshSpread(&m_site.doc, about, false, true);
    EXPECT_FALSE(NavBarPreviewQueue::Get().IsQueued(bar));
    EXPECT_FALSE(bar->IsPreviewBusy());
    EXPECT_FALSE(renderer.IsBusy());
    EXPECT_EQ(PreviewImage(bar).size(), QSize(400, 40));
    EXPECT_TRUE(bar->IsUpToDate());
}

// The hidden browser the bars are rendered in is the installed maker's;
// given none, no bar is rendered.
TEST_F(NavBarPreviewTest, TheBarsAreRenderedInTheBrowserOfTheInstalledMaker)
{
    int asked = 0;
    // Put in place over the fixture's own maker until the end of the test. It counts the calls and
    // gives no browser.
    ScopedBrowserMaker none([&](QWidget*) -> CWebBrowser* {
        ++asked;
        return nullptr;
    });
    Spread* about = m_site.PageSpread(F::About);
    ScriptNavBarObject* bar = PlaceTabs(about);
    NavBarPreviewDlgModeless dialog(m_previews.Path());
    // The maker is asked once, when the dialog is constructed, so a maker installed later would
    // not reach this dialog.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.findChild<CWebBrowser*>(), nullptr);
    // With no browser, Prepare says no, and the caller learns it from the return value.
    EXPECT_FALSE(dialog.Prepare(bar, about));
}

// As root with the engine's sandbox on, an engine would end the program:
// no bar is rendered, each leaves the queue without a picture, and
// nothing waits for one.
TEST_F(NavBarPreviewTest, AsRootWithTheSandboxOnNoBarIsRendered)
{
    // Another user can start the engine with its sandbox on, so there the refusal tested here does
    // not arise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the root user cannot start the engine";
    // Holds for this test and undoes the permission given for the whole suite.
    WebEngineSandboxOn sandbox;
    Spread* about = m_site.PageSpread(F::About);
    ScriptNavBarObject* bar = PlaceTabs(about);
    {
        NavBarPreviewDlgModeless dialog(m_previews.Path());
        EXPECT_EQ(dialog.findChild<CWebBrowser*>(), nullptr);
        EXPECT_FALSE(dialog.Prepare(bar, about));
        // Start and Abort after a refused Prepare must do nothing, so that a caller who did not
        // look at the result is not left with a busy dialog.
        dialog.Start();
        dialog.Abort();
        EXPECT_FALSE(dialog.IsBusy());
    }
    ScriptedMessageBoxes boxes;
    NavBarPreviewRenderer renderer(m_previews.Path());
    NavBarPreviewQueue::InstallRenderer(&renderer);
    NavBarPreviewQueue& queue = NavBarPreviewQueue::Get();
    queue.Queue(bar, about);
    // Nothing was started, so OnIdle returns false, but the bar is taken out of the queue all the
    // same. If it stayed, each idle moment would try it again.
    EXPECT_FALSE(queue.OnIdle());
    EXPECT_FALSE(queue.IsQueued(bar));
    EXPECT_FALSE(bar->IsPreviewBusy());
    EXPECT_FALSE(renderer.IsBusy());
    EXPECT_FALSE(bar->GetFreshPreview());
    // Making the picture on the spot must also give up at once instead of waiting for a browser
    // that will not come.
    EXPECT_FALSE(queue.RenderNow(bar));
    // A refused bar must not leave autosave suspended, and the user is not shown a message for it
    // either.
    EXPECT_EQ(m_site.doc.GetAutoSaveSuspendCount(), 0);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{});
}

TEST_F(NavBarPreviewTest, ASilentPageIsCutOffAfterFiveSecondsOfTheClock)
{
    // Time on this clock moves only when the test moves it, so the limit is reached without
    // waiting five real seconds.
    ScriptedClock clock;
    MessageClock::Install(&clock);
    ScriptedMessageBoxes boxes;
    ScriptNavBarObject* bar = PlaceTabs(m_site.PageSpread(F::About));
    NavBarPreviewDlgModeless dialog(m_previews.Path());
    ASSERT_TRUE(dialog.Prepare(bar, bar->GetSpread()));
    dialog.Start();
    // One millisecond short of the limit, which pins down the limit itself: the next single
    // millisecond has to set it off.
    clock.Advance(NavBarPreviewDlg::kTimeoutMs - 1);
    EXPECT_TRUE(dialog.IsBusy()) << "not yet";
    // The message box comes up while the clock is being advanced, so its answer has to be ready
    // before that.
    boxes.Answer(IDYES);
    clock.Advance(1);
    // The test's clock is a local object, so it is taken out again before it goes out of scope.
    MessageClock::Install(nullptr);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{NavBarPreviewDlg::IDS_TIMED_OUT});
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_FALSE(bar->IsPreviewBusy());
    EXPECT_FALSE(bar->GetFreshPreview());
    // Starts as true, so the check passes only if the stored attribute was really read as false.
    bool on = true;
    m_attributes.Get(CString(u"Previews NavBars"), on);
    EXPECT_FALSE(on) << "Yes turns bar previews off";
}

TEST_F(NavBarPreviewTest, StaticBarsArePublishedAsTheMarkupTheirNoScriptScriptWrites)
{
    TempDir scripts;
    const QString good = scripts.File(QStringLiteral("static.js"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // TzStatic writes its markup in three pieces and then says it is complete, so the pieces must
    // be joined in order. It writes the number of links it was given and whether it runs for a
    // static bar, which lets the tests below tell the two uses apart. TzBroken reports an error
    // and writes nothing.
    file.write("function TzStatic(id, tree, options, style) {\n"
               "  var n = tree && tree.childArray ? tree.childArray.length : 0;\n"
               "  external.NavNoScriptWrite('<p class=\"static\">' + n + ' links');\n"
               "  external.NavNoScriptWrite(options.m_bStaticScript ? ' static' : ' noscript');\n"
               "  external.NavNoScriptWrite('</p>');\n"
               "  external.NavNoScriptComplete();\n"
               "}\n"
               "function TzBroken(id, tree, options, style) { external.NavNoScriptError(); }\n");
    // Closing the file writes out what is still buffered, which has to happen before the bars load
    // the script from it.
    file.close();
    Spread* about = m_site.PageSpread(F::About);
    ScriptNavBarObject* staticBar = PlaceTabs(about);
    staticBar->SetNoScriptScript(ScriptFile(good).get());
    staticBar->SetNoScriptEntryPoint(CString(u"TzStatic"));
    // With this option the markup takes the place of the bar's script; with "ExportNoScript" on
    // the second bar the script stays and the markup is added in a noscript block.
    SetBoolOption(staticBar, u"ExportStatic");
    ScriptNavBarObject* both = PlaceTabs(about, 60000);
    both->SetNoScriptScript(ScriptFile(good).get());
    both->SetNoScriptEntryPoint(CString(u"TzStatic"));
    SetBoolOption(both, u"ExportNoScript");
    // The failing bar stands on a page of its own, so that what it leaves behind is not mixed up
    // with the two bars that work.
    ScriptNavBarObject* broken = PlaceTabs(m_site.PageSpread(F::Team));
    broken->SetNoScriptScript(ScriptFile(good).get());
    broken->SetNoScriptEntryPoint(CString(u"TzBroken"));
    SetBoolOption(broken, u"ExportStatic");

    NavBarPreviewRenderer renderer(m_previews.Path());
    // Exporting needs the renderer too, since the no-script functions are run in its browser while
    // the site is being written.
    NavBarPreviewQueue::InstallRenderer(&renderer);
    std::vector<int> pages;
    for (int page = 0; page < m_site.doc.GetNumPages(); ++page)
        pages.push_back(page);
    TempDir out;
    HTMLExport exporter(&m_site.doc, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(out.Path() + u'/');
    ASSERT_TRUE(exporter.ExportSite(request));

    // Names and folders are parallel lists, both indexed by page number; joined, they give a
    // page's path within the output folder.
    std::vector<CString> names;
    std::vector<CString> folders;
    m_site.doc.GetPageFileNames(names, &folders);
    const QString aboutPage =
        QString::fromUtf8(ReadAll(QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString())));
    // The static bar: its markup in place of the script.
    EXPECT_TRUE(aboutPage.contains(QStringLiteral("<p class=\"static\">4 links static</p>"))) << aboutPage.toStdString();
    // The scripted bar with its no-script block.
    EXPECT_TRUE(aboutPage.contains(
        QRegularExpression(QStringLiteral("<noscript>\\s*<p class=\"static\">4 links noscript</p></noscript>"))))
        << aboutPage.toStdString();
    // Two bars with this entry point stand on the page, but only the one with the noscript block
    // may still be written as script.
    EXPECT_EQ(aboutPage.count(QStringLiteral("new TzTabsBar(")), 1);
    // The bar whose script fails: a warning, and nothing for the bar.
    int warnings = 0;
    for (const WebExportWarning& warning : exporter.GetWarnings())
        if (warning.GetText() == CString(u"There was an error generating a navigation bar"))
            ++warnings;
    // One failing bar gives one warning, and the export as a whole still succeeds. The user learns
    // of the failure from this list.
    EXPECT_EQ(warnings, 1);
    const QString teamPage =
        QString::fromUtf8(ReadAll(QDir(out.Path()).filePath((folders[F::Team] + names[F::Team]).ToQString())));
    // The bar does not fall back to its script when the static markup fails; the page simply has
    // no bar there.
    EXPECT_FALSE(teamPage.contains(QStringLiteral("TzTabsBar")));
}

// No renderer is installed here, unlike in the test above, so the static bar cannot be turned into
// markup.
TEST_F(NavBarPreviewTest, WithoutTheHiddenBrowserAStaticBarIsAWarning)
{
    ScriptNavBarObject* bar = PlaceTabs(m_site.PageSpread(F::About));
    SetBoolOption(bar, u"ExportStatic");
    TempDir out;
    HTMLExport exporter(&m_site.doc, std::vector<int>{F::About}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(out.Path() + u'/');
    // The bar that cannot be made costs a warning, not the export: the site is still written.
    ASSERT_TRUE(exporter.ExportSite(request));
    EXPECT_EQ(exporter.GetWarnings().CountOfKind(11), 1);
}
