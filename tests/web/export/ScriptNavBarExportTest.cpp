// Published script navigation bars: each page carries the library, the
// site's tree, the template and one call per bar, the page validates, and
// in the browser each bar lists the links its kind picks for the page;
// texts from the document cannot break the script open.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <vector>

#include "../objects/NavSiteFixture.h"
#include "ExportTestFiles.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAppRegistry.h"
#include "support/web/InstalledNavBars.h"
#include "platform/common/VCRegistry.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"
#include "model/site/HyperlinkTree.h"
#include "web/navbars/NavBarExceptionSwitch.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

namespace {

using F = NavSiteFixture;

// The links in the DOM, in order, as "text -> address".
QStringList Links(const QString& dom)
{
    static const QRegularExpression anchor(QStringLiteral("<a [^>]*href=\"([^\"]*)\"[^>]*>([^<]*)</a>"));
    QStringList out;
    for (auto it = anchor.globalMatch(dom); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << m.captured(2) + QStringLiteral(" -> ") + m.captured(1);
    }
    return out;
}

bool Publish(DornelDoc& document, const QString& folder, WebExportWarningList* warnings = nullptr)
{
    std::vector<int> pages;
    for (int page = 0; page < document.GetNumPages(); ++page)
        pages.push_back(page);
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(1);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    const bool done = exporter.ExportSite(request);
    if (warnings)
        for (const WebExportWarning& warning : exporter.GetWarnings())
            warnings->AddWarning(warning.GetKind(), warning.GetText());
    return done;
}

// A list bar of the kind, one below the other down the page.
ScriptNavBarObject* PlaceBar(Spread* page, int kind, int row, const CString& entryPoint = CString(u"TzListBar"))
{
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"listbar"));
    bar->SetNavBarDescription(CString(u"List"));
    bar->SetEntryPoint(entryPoint);
    bar->SetFactoryType(kind);
    Kernel::CPtr<FileResource> script(new FileResource);
    EXPECT_TRUE(script->Create(CString(Resources() + QStringLiteral("/navbars/listbar.js")), true, nullptr));
    bar->SetScript(script.get());
    auto* tree = new ScriptNavBarOptionTreeRoot;
    tree->GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"vertical"), CString(u"Vertical"), false, true,
                                                            ScriptNavBarExportMethod::Normal, false));
    bar->SetOptionTree(tree);
    delete tree;
    bar->FitToRect(CRect(36000, 36000 + row * 60000, 336000, 81000 + row * 60000), false);
    page->GetNextLayer()->AddObject(bar, true);
    return bar;
}

} // namespace

TEST(ScriptNavBarExport, EachBarListsWhatItsKindPicksForThePage)
{
    InstalledNavBars installed;
    NavSiteFixture site;
    Spread* about = site.PageSpread(F::About);
    PlaceBar(about, NavBarObject::TopLevel, 0);
    PlaceBar(about, NavBarObject::ChildLevel, 1);
    PlaceBar(about, NavBarObject::Home, 2);
    PlaceBar(about, NavBarObject::Breadcrumb, 3);
    PlaceBar(about, NavBarObject::Back, 4);

    TempDir out;
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const auto file = [&](int index) { return (folders[index] + names[index]).ToQString(); };
    const QString aboutPath = QDir(out.Path()).filePath(file(F::About));
    const QByteArray page = ReadAll(aboutPath);
    EXPECT_TRUE(IsValidHtml401(aboutPath)) << page.toStdString();
    EXPECT_EQ(page.count("TzNavBar.readTree"), 0) << "the site's tree is a file of its own";
    EXPECT_EQ(page.count("jsNavBarFuncs.js"), 1);
    EXPECT_TRUE(QFile::exists(QDir(out.Path()).filePath(site.doc.GetGlobalNavTreeFileName().ToQString())));

    const QString dom = DumpDomWithChromium(aboutPath);
    ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
    const QStringList expected = {
        // Top level.
        "Welcome -> " + file(F::Welcome), "About -> " + file(F::About), "Services -> " + file(F::Services),
        "Blog -> https://blog.example.org/",
        // The page's children in navigation.
        "Team -> " + file(F::Team),
        // Home, by its link text.
        "Home -> " + file(F::Welcome),
        // The way down to the page.
        "About -> " + file(F::About),
        // Back.
        "Back -> javascript:history.back()",
    };
    EXPECT_EQ(Links(dom), expected) << page.toStdString();
}

TEST(ScriptNavBarExport, DocumentTextsCannotBreakTheScriptOpen)
{
    InstalledNavBars installed;
    NavSiteFixture site;
    const CString attack(u"x'</script><script>document.title='owned'</script>\"\\");
    site.PageSpread(F::Services)->GetPageProperties()->SetPageName(attack);
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    Spread* about = site.PageSpread(F::About);
    ScriptNavBarObject* bar = PlaceBar(about, NavBarObject::TopLevel, 0);
    bar->SetObjectID(CString(u"nav\"1</script>"));
    // An entry point that is no identifier writes no call, with a warning.
    PlaceBar(about, NavBarObject::Home, 1, CString(u"alert(1);TzListBar"));

    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(Publish(site.doc, out.Path(), &warnings));
    EXPECT_EQ(warnings.CountOfKind(11), 1);
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const QString aboutPath = QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString());
    const QByteArray page = ReadAll(aboutPath);
    EXPECT_TRUE(IsValidHtml401(aboutPath)) << page.toStdString();
    EXPECT_FALSE(page.contains("alert(1)"));
    const QString dom = DumpDomWithChromium(aboutPath);
    ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
    // The title stays as set: no script of the text ran.
    EXPECT_FALSE(dom.contains(u"<title>owned</title>"_qs));
    // The page name is shown whole, as text.
    EXPECT_TRUE(Links(dom).join(u'|').contains(u"x'&lt;/script&gt;"_qs)) << dom.toStdString();
}

namespace {

Kernel::CPtr<NavTreeDocAsset> CustomTree(const char16_t* id, std::initializer_list<const char16_t*> titles)
{
    HyperlinkTree* first = nullptr;
    for (const char16_t* title : titles) {
        auto* entry = new HyperlinkTree;
        entry->GetHyperlink().SetURL(CString(u"https://example.org/") + CString(title));
        entry->SetTitle(CString(title));
        if (first)
            first->AppendSibling(entry);
        else
            first = entry;
    }
    std::unique_ptr<HyperlinkTree> links(first);
    auto* tree = new NavTree(links.get());
    tree->SetName(CString(u"customnavtree-1"));
    tree->SetId(CString(id));
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    asset->SetNavTree(tree, true);
    return asset;
}

} // namespace

TEST(ScriptNavBarExport, CustomTreesShareTheirFileAndCollidingNamesAreRenamed)
{
    InstalledNavBars installed;
    NavSiteFixture site;
    Kernel::CPtr<NavTreeDocAsset> shared = CustomTree(u"menuTree", {u"One", u"Two"});
    Kernel::CPtr<NavTreeDocAsset> other = CustomTree(u"menuTree", {u"Three"});
    ScriptNavBarObject* first = PlaceBar(site.PageSpread(F::About), NavBarObject::Custom, 0);
    first->SetNavTreeDocAsset(shared.get());
    ScriptNavBarObject* second = PlaceBar(site.PageSpread(F::Team), NavBarObject::Custom, 0);
    second->SetNavTreeDocAsset(shared.get());
    ScriptNavBarObject* third = PlaceBar(site.PageSpread(F::Services), NavBarObject::Custom, 0);
    third->SetNavTreeDocAsset(other.get());
    // A string option whose value could end the script.
    auto* tree = new ScriptNavBarOptionTreeRoot(*third->GetOptionTree());
    tree->GetOptionList().Append(new ScriptNavBarOptionString(CString(u"label"), CString(u"Label"), false, true,
                                                              ScriptNavBarExportMethod::Normal,
                                                              CString(u"'</script><script>document.title='owned';//")));
    third->SetOptionTree(tree);
    delete tree;

    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(Publish(site.doc, out.Path(), &warnings));
    QStringList trees;
    for (QDirIterator it(out.Path(), {QStringLiteral("menutree*.js")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        trees << it.next();
    EXPECT_EQ(trees.size(), 2) << trees.join(u' ').toStdString();
    EXPECT_EQ(warnings.CountOfKind(WebExportWarningList::kRenamed), 1);

    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const auto path = [&](int index) { return QDir(out.Path()).filePath((folders[index] + names[index]).ToQString()); };
    for (int page : {F::About, F::Team, F::Services})
        EXPECT_TRUE(IsValidHtml401(path(page))) << page;
    const QString about = DumpDomWithChromium(path(F::About));
    ASSERT_FALSE(about.isEmpty()) << "chromium did not run";
    EXPECT_EQ(Links(about), (QStringList{"One -> https://example.org/One", "Two -> https://example.org/Two"}));
    const QString services = DumpDomWithChromium(path(F::Services));
    EXPECT_EQ(Links(services), (QStringList{"Three -> https://example.org/Three"}));
    EXPECT_FALSE(services.contains(u"<title>owned</title>"_qs));
}

TEST(ScriptNavBarExport, TheAuthorsSwitchLetsTheScriptsExceptionsThrough)
{
    InstalledNavBars installed;
    for (const bool letThrough : {false, true}) {
        SCOPED_TRACE(letThrough ? "switch on" : "switch off");
        NavSiteFixture site;
        PlaceBar(site.PageSpread(F::About), NavBarObject::TopLevel, 0);
        NavBarExceptionSwitch::Set(letThrough);
        TempDir out;
        const bool published = Publish(site.doc, out.Path());
        NavBarExceptionSwitch::Set(false);
        ASSERT_TRUE(published);
        std::vector<CString> names;
        std::vector<CString> folders;
        site.doc.GetPageFileNames(names, &folders);
        const QByteArray page =
            ReadAll(QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString()));
        ASSERT_TRUE(page.contains("new TzListBar("));
        EXPECT_EQ(page.contains("try {"), !letThrough) << page.toStdString();
        EXPECT_EQ(page.contains("} catch(e){"), !letThrough);
    }
}
