// The catalogue's preview page: every bar with its "Select" button, written
// by a worker from copies in a scratch document of its own, so that the
// user's document is neither read nor changed from the worker while the
// program goes on editing it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/visitors/DrawObjectArray.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/ScriptNavBarPageLoadThread.h"
#include "web/navbars/ui/ScriptNavBarPagePreviewThread.h"

namespace {

// Plain counters with no lock: the tests that examine them first wait for the worker with
// WaitUntilFinished, so reading and counting do not overlap.
class RecordingPage : public INavBarCatalogueReceiver
{
public:
    // Each total is kept, so a test can tell one call with 4 from no call at all, which a single
    // number could blur.
    void SetProgressTotal(int total) override { totals.push_back(total); }
    void StepProgress() override { ++steps; }
    void OnFirstCategoryLoaded(int) override {}
    void OnAllLoaded() override {}
    // The tests run processEvents before they read this count, so that a report queued for the
    // main thread has had its turn.
    void OnPreviewDone() override { ++done; }

    // Only the worker counts, and only while the test waits for it.
    std::vector<int> totals;
    int steps = 0;
    int done = 0;
};

// The user's site: copies of the built-in Basic types on its first page.
struct UserSite
{
    // Loads the built-in catalogue to its end within the constructor, then puts a copy of each
    // type of category 0 on the first spread. The order in bars is the order the page's
    // SelectNavBar indexes follow.
    UserSite()
    {
        doc.SetQuiet(true);
        doc.SetDocModel(std::make_unique<DocModelMultiple>());
        doc.GetDocModel()->CreateDefaultSpreads();
        RecordingPage quiet;
        ScriptNavBarPageLoadThread catalogue(&quiet, GetNavBarTypesFolder(), 0);
        EXPECT_TRUE(catalogue.Start());
        EXPECT_TRUE(catalogue.WaitUntilFinished(60000));
        DrawObjectArray types;
        catalogue.GetBarsOfCategory(types, 0);
        EXPECT_EQ(types.GetSize(), 2);
        for (INT_PTR i = 0; i < types.GetSize(); ++i) {
            // The catalogue is a local that ends with this constructor, so the site's layer is
            // given objects of its own rather than those the catalogue handed out.
            auto* bar = new ScriptNavBarObject(*static_cast<ScriptNavBarObject*>(types.GetAt(i)));
            doc.GetSpread(0)->GetNextLayer()->AddObject(bar, true);
            bar->OnReturnedToDocument();
            bars.Add(bar);
        }
        // The load's reports are not delivered here. Detaching keeps them from quiet, which ends
        // together with this constructor.
        catalogue.DetachPage();
    }

    DornelDoc doc;
    // Plain pointers to objects that stand in doc's layer. Whoever deletes one of those objects
    // must empty this array too.
    DrawObjectArray bars;
};

} // namespace

TEST(NavBarCataloguePreview, ThePageListsEveryBarWithItsSelectButtonAndLeavesTheSiteAsItWas)
{
    UserSite site;
    ASSERT_EQ(site.bars.GetSize(), 2);
    // Dumped before Setup, so that the comparison at the end covers the copying as well as the
    // writing.
    const std::string before = DocumentDump::DumpDocument(site.doc);
    RecordingPage page;
    ScriptNavBarPagePreviewThread thread(&page);
    // The last argument asks for progress. The test that passes false expects no total at all.
    thread.Setup(CRect(0, 0, 674, 800), site.bars, true);
    EXPECT_EQ(thread.GetBarCount(), 2);
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(thread.WaitUntilFinished(120000));
    QCoreApplication::processEvents();

    EXPECT_EQ(page.done, 1);
    // Two bars and two further steps make 4. The steps counted must come to the same number, so
    // that a progress bar ends full.
    EXPECT_EQ(page.totals, std::vector<int>{2 + 2});
    EXPECT_EQ(page.steps, 2 + 2);
    const CString result = thread.GetResultPath();
    ASSERT_FALSE(result.IsEmpty());
    const QByteArray html = ReadAll(result.ToQString());
    ASSERT_FALSE(html.isEmpty()) << result.ToQString().toStdString();
    EXPECT_TRUE(html.contains("external.SelectNavBar(0);")) << html.toStdString();
    EXPECT_TRUE(html.contains("external.SelectNavBar(1);"));
    EXPECT_TRUE(html.contains("new TzTabsBar("));
    EXPECT_TRUE(html.contains("new TzButtonsBar("));
    // The templates' scripts went out with the page.
    QStringList written;
    // Walks the page's folder and those below it, and keeps the text after the last slash, so a
    // path ending in "/tzTabs.js" is listed as "tzTabs.js" wherever it was written.
    for (QDirIterator it(QFileInfo(result.ToQString()).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        written << it.next().section(u'/', -1);
    EXPECT_TRUE(written.contains(QStringLiteral("tzTabs.js"))) << written.join(u' ').toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("tzButtons.js"))) << written.join(u' ').toStdString();
    // No page, id or asset of the worker's reached the user's site.
    EXPECT_EQ(DocumentDump::DumpDocument(site.doc), before) << DocumentDump::Difference(before, DocumentDump::DumpDocument(site.doc));
}

TEST(NavBarCataloguePreview, TheSiteMayChangeAndLoseItsBarsWhileThePageIsWritten)
{
    UserSite site;
    RecordingPage page;
    ScriptNavBarPagePreviewThread thread(&page);
    thread.Setup(CRect(0, 0, 674, 800), site.bars, false);
    ASSERT_TRUE(thread.Start());
    // Meanwhile the program edits the site: the bars go, others come.
    for (INT_PTR i = 0; i < site.bars.GetSize(); ++i) {
        // Setup has to have taken all it needs by now: the very bars it was given are deleted
        // while the worker may be running.
        DrawObject* bar = site.bars.GetAt(i);
        // The bar leaves its layer first and is told of the removal while it still exists, and
        // then it is deleted.
        bar->Unlink();
        bar->OnRemovedFromDocument();
        delete bar;
    }
    // The pointers are dead after the loop, so the array is emptied before anything can follow
    // them.
    site.bars.RemoveAll();
    for (int i = 0; i < 20; ++i) {
        auto* bar = new ScriptNavBarObject;
        site.doc.GetSpread(0)->GetNextLayer()->AddObject(bar, true);
        bar->OnReturnedToDocument();
    }
    ASSERT_TRUE(thread.WaitUntilFinished(120000));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.done, 1);
    EXPECT_TRUE(page.totals.empty()) << "no progress was asked for";
    const QByteArray html = ReadAll(thread.GetResultPath().ToQString());
    // The button of the second bar is in the page although both bars were deleted during the run,
    // so it came from a copy.
    EXPECT_TRUE(html.contains("external.SelectNavBar(1);")) << html.toStdString();
}

TEST(NavBarCataloguePreview, ADetachedPageHearsNothingOfThePreview)
{
    UserSite site;
    RecordingPage page;
    auto thread = std::make_unique<ScriptNavBarPagePreviewThread>(&page);
    thread->Setup(CRect(), site.bars, true);
    ASSERT_TRUE(thread->Start());
    // Detaching comes before the abort, so a run that ends between the two calls has no page to
    // tell. A report queued even earlier would arrive in processEvents below, where done must
    // still be 0.
    thread->DetachPage();
    thread->Abort();
    EXPECT_TRUE(thread->WaitUntilFinished(-1));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.done, 0);
    thread.reset();
}
