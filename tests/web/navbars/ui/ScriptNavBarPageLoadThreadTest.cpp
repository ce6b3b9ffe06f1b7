// The type catalogue's load thread on real type files: the preferred
// category's file first, the categories by their priority texts, files
// that do not open skipped, and nothing reaching a page that let go.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/visitors/DrawObjectArray.h"
#include "support/TempDir.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/NavBarCatalogueCategories.h"
#include "web/navbars/ui/ScriptNavBarPageLoadThread.h"

namespace {

struct TypeRow
{
    const char16_t* name;
    int category;
    const char16_t* priority;
    bool flash = false;
};

// A type file holding one script bar per row, in that order.
void WriteTypeFile(const QString& path, const std::vector<TypeRow>& rows)
{
    DornelDoc document;
    document.SetQuiet(true);
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    int y = 0;
    for (const TypeRow& row : rows) {
        auto* bar = new ScriptNavBarObject;
        bar->SetScriptName(CString(row.name));
        bar->SetNavBarDescription(CString(row.name));
        bar->SetCategoryId(row.category);
        bar->SetCategoryPriority(CString(row.priority));
        if (row.flash) {
            Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
            auto* style = new NavBarStyle;
            style->SetName(CString(u"Movie"));
            style->SetType(CString(row.name));
            auto* tree = new ScriptNavBarOptionTreeRoot;
            tree->GetOptionList().Append(new ScriptNavBarOptionResourceFile);
            style->SetOptionTree(tree, true);
            asset->SetStyle(style, true);
            bar->SetNavBarStyleDocAsset(asset.get());
        }
        bar->FitToRect(CRect(0, y, 150000, y + 30000), false);
        y += 60000;
        document.GetSpread(0)->GetNextLayer()->AddObject(bar, true);
    }
    ASSERT_TRUE(document.OnSaveDocument(CString(path)));
}

// What the thread told its page, in order.
class RecordingPage : public INavBarCatalogueReceiver
{
public:
    void SetProgressTotal(int total) override
    {
        std::lock_guard guard(m_lock);
        m_nTotal = total;
    }
    void StepProgress() override
    {
        std::lock_guard guard(m_lock);
        ++m_nSteps;
    }
    void OnFirstCategoryLoaded(int category) override { reports.push_back("first " + std::to_string(category)); }
    void OnAllLoaded() override { reports.push_back("all"); }

    int Total()
    {
        std::lock_guard guard(m_lock);
        return m_nTotal;
    }
    int Steps()
    {
        std::lock_guard guard(m_lock);
        return m_nSteps;
    }

    std::vector<std::string> reports;

private:
    std::mutex m_lock;
    int m_nTotal = -1;
    int m_nSteps = 0;
};

// Runs the thread to its end and delivers what it posted.
void RunToEnd(ScriptNavBarPageLoadThread& thread)
{
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(thread.WaitUntilFinished(60000));
    thread.DeliverReports();
}

std::vector<int> Categories(const ScriptNavBarPageLoadThread& thread)
{
    std::vector<int> out;
    for (int i = 0; i < thread.GetCategoryCount(); ++i)
        out.push_back(thread.GetCategory(i));
    return out;
}

std::vector<std::string> NamesOf(const ScriptNavBarPageLoadThread& thread, int category)
{
    DrawObjectArray bars;
    thread.GetBarsOfCategory(bars, category);
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < bars.GetSize(); ++i)
        out.push_back(static_cast<ScriptNavBarObject*>(bars.GetAt(i))->GetScriptName().ToQString().toStdString());
    return out;
}

// A types folder of five files: the three built-in names, one more that
// holds bars, and one that is no document.
class CatalogueFolder
{
public:
    CatalogueFolder()
    {
        WriteTypeFile(Path("BasicJavascript.tnb"), {{u"plain", 0, u""}, {u"movie0", 0, u"", true}});
        WriteTypeFile(Path("DesignerJavascript.tnb"), {{u"fancy", 1, u"9"}, {u"movie1", 1, u"", true}});
        // An empty priority never replaces one already met.
        WriteTypeFile(Path("MiscellaneousJavascript.tnb"), {{u"misc", 2, u"10"}, {u"misc2", 2, u""}});
        // A later, greater priority does; an unknown id forms its own.
        WriteTypeFile(Path("extra.tnb"), {{u"odd", 9, u"5"}, {u"plain2", 0, u"1"}});
        QFile broken(Path("broken.tnb"));
        EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a document");
        broken.close();
        QFile other(Path("notes.txt"));
        EXPECT_TRUE(other.open(QIODevice::WriteOnly));
    }
    QString Path(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }
    CString Folder() const { return CString(m_dir.Path()); }

private:
    TempDir m_dir;
};

} // namespace

TEST(NavBarCatalogueLoad, ThePreferredCategoryComesFirstAndCategoriesGoByPriorityText)
{
    CatalogueFolder folder;
    RecordingPage page;
    ScriptNavBarPageLoadThread thread(&page, folder.Folder(), 2);
    EXPECT_TRUE(thread.GetTypesFolder().ToQString().endsWith(u'/'));
    RunToEnd(thread);

    // The Miscellaneous file was read first, so its category was ready
    // before the rest.
    EXPECT_EQ(page.reports, (std::vector<std::string>{"first 2", "all"}));
    // "9" > "5" > "10" > "1", as text.
    EXPECT_EQ(Categories(thread), (std::vector<int>{1, 9, 2, 0}));
    EXPECT_EQ(NamesOf(thread, 2), (std::vector<std::string>{"misc", "misc2"}));
    // A Flash type shows only in a category of 1 or more; the types of a
    // category come from every file, in reading order (files sorted after
    // the preferred one).
    EXPECT_EQ(NamesOf(thread, 0), (std::vector<std::string>{"plain", "plain2"}));
    EXPECT_EQ(NamesOf(thread, 1), (std::vector<std::string>{"fancy", "movie1"}));
    EXPECT_EQ(NamesOf(thread, 9), (std::vector<std::string>{"odd"}));
    // Three steps a file and one more; the file that does not open takes
    // two of its three, and ordering the categories one more.
    EXPECT_EQ(page.Total(), 3 * 5 + 1);
    EXPECT_EQ(page.Steps(), 1 + 3 * 4 + 2 + 1);
}

TEST(NavBarCatalogueLoad, AMissingPreferredFileFallsBackToTheBasicOne)
{
    CatalogueFolder folder;
    ASSERT_TRUE(QFile::remove(folder.Path("DesignerJavascript.tnb")));
    RecordingPage page;
    ScriptNavBarPageLoadThread thread(&page, folder.Folder(), 1);
    RunToEnd(thread);
    EXPECT_EQ(page.reports, (std::vector<std::string>{"first 0", "all"}));
    EXPECT_EQ(Categories(thread), (std::vector<int>{9, 2, 0}));
}

TEST(NavBarCatalogueLoad, AnEmptyOrMissingFolderEndsWithNoCategories)
{
    for (const bool missing : {false, true}) {
        TempDir dir;
        const QString path = missing ? dir.File(QStringLiteral("none")) : dir.Path();
        RecordingPage page;
        ScriptNavBarPageLoadThread thread(&page, CString(path), 0);
        RunToEnd(thread);
        EXPECT_EQ(page.reports, std::vector<std::string>{"all"});
        EXPECT_EQ(thread.GetCategoryCount(), 0);
        EXPECT_EQ(page.Total(), 1);
    }
}

TEST(NavBarCatalogueLoad, ADetachedPageHearsNothingMoreEvenOfReportsAlreadyPosted)
{
    CatalogueFolder folder;
    RecordingPage page;
    ScriptNavBarPageLoadThread thread(&page, folder.Folder(), 0);
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(thread.WaitUntilFinished(60000));
    // Both reports are posted and not yet delivered.
    const int steps = page.Steps();
    thread.DetachPage();
    thread.DeliverReports();
    EXPECT_TRUE(page.reports.empty());
    EXPECT_EQ(page.Steps(), steps);
}

TEST(NavBarCatalogueLoad, CancellingWhileLoadingWaitsForTheThreadWhichPostsNothingAfter)
{
    CatalogueFolder folder;
    RecordingPage page;
    auto thread = std::make_unique<ScriptNavBarPageLoadThread>(&page, folder.Folder(), 0);
    ASSERT_TRUE(thread->Start());
    // As the page stops it: detach, abort, wait without limit.
    thread->DetachPage();
    thread->Abort();
    EXPECT_TRUE(thread->WaitUntilFinished(-1));
    EXPECT_FALSE(thread->IsExecuting());
    thread->DeliverReports();
    EXPECT_TRUE(page.reports.empty());
    // A second start of the same thread reads nothing again.
    ASSERT_TRUE(thread->Start());
    ASSERT_TRUE(thread->WaitUntilFinished(60000));
    EXPECT_EQ(thread->GetCategoryCount(), 0);
    thread.reset();
}

TEST(NavBarCatalogueLoad, TheBuiltInTypeFilesOfferTwoScriptedTypesInEachCategory)
{
    const CString types = GetNavBarTypesFolder();
    ASSERT_FALSE(types.IsEmpty());
    RecordingPage page;
    ScriptNavBarPageLoadThread thread(&page, types, 1);
    RunToEnd(thread);
    EXPECT_EQ(page.reports, (std::vector<std::string>{"first 1", "all"}));
    ASSERT_EQ(Categories(thread), (std::vector<int>{0, 1, 2}));
    const std::vector<std::vector<std::string>> expected = {
        {"TzTabs", "TzButtons"}, {"TzPills", "TzUnderline"}, {"TzTrail", "TzDots"}};
    for (int category = 0; category < 3; ++category) {
        EXPECT_EQ(NamesOf(thread, category), expected[std::size_t(category)]);
        DrawObjectArray bars;
        thread.GetBarsOfCategory(bars, category);
        for (INT_PTR i = 0; i < bars.GetSize(); ++i) {
            auto* bar = static_cast<ScriptNavBarObject*>(bars.GetAt(i));
            ASSERT_TRUE(bar->GetScript()) << bar->GetScriptName().ToQString().toStdString();
            // Named bare, so that publishing takes the installation's copy.
            EXPECT_EQ(QDir(bar->GetScript()->GetFileName().ToQString()).dirName(),
                      bar->GetScript()->GetFileName().ToQString());
            EXPECT_TRUE(QFile::exists(types.ToQString() + bar->GetScript()->GetFileName().ToQString()));
            EXPECT_FALSE(bar->GetEntryPoint().IsEmpty());
            EXPECT_TRUE(bar->GetOptionTree());
        }
    }
}

TEST(NavBarCatalogueCategories, EachIdHasItsFileAndNameAndOthersReadAsBasic)
{
    const struct
    {
        int id;
        const char* file;
        const char* name;
    } rows[] = {
        {0, "BasicJavascript.tnb", "Basic (JavaScript)"},
        {1, "DesignerJavascript.tnb", "Designer (JavaScript)"},
        {2, "MiscellaneousJavascript.tnb", "Miscellaneous (JavaScript)"},
        {3, "BasicFlash.tnb", "Basic (Flash)"},
        {4, "DesignerFlash.tnb", "Designer (Flash)"},
        {5, "particleFlash.tnb", "Particle (Flash)"},
        {9, "BasicJavascript.tnb", "Basic (JavaScript)"},
        {-1, "BasicJavascript.tnb", "Basic (JavaScript)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NavBarCatalogueCategories::GetCategoryFileName(row.id).ToQString().toStdString(), row.file);
        EXPECT_EQ(NavBarCatalogueCategories::GetCategoryName(row.id).ToQString().toStdString(), row.name);
    }
}
