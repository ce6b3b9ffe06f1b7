// Published script navigation bars: each page carries the library, the
// site's tree, the template and one call per bar, the page validates, and
// in the browser each bar lists the links its kind picks for the page;
// texts from the document cannot break the script open.
#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QBuffer>
#include <QImage>
#include <QUrl>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "../objects/NavSiteFixture.h"
#include "AttackLinesCheck.h"
#include "support/web/SitePublish.h"
#include "ExportTestFiles.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/mfc/CStringArray.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "model/Hyperlink.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "platform/common/VCAppRegistry.h"
#include "support/web/InstalledNavBars.h"
#include "platform/common/VCRegistry.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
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
    // Finds anchors that have an address and plain text inside. One without an href, or with
    // elements in it, is not listed. Text is returned as the dump spells it, entities included, so
    // a shown < appears as &lt;.
    static const QRegularExpression anchor(QStringLiteral("<a [^>]*href=\"([^\"]*)\"[^>]*>([^<]*)</a>"));
    QStringList out;
    for (auto it = anchor.globalMatch(dom); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << m.captured(2) + QStringLiteral(" -> ") + m.captured(1);
    }
    return out;
}

// Callers that do not look at warnings leave the list null.
bool Publish(DornelDoc& document, const QString& folder, WebExportWarningList* warnings = nullptr)
{
    return PublishSiteWithWarnings(document, folder, warnings);
}

// A list bar of the kind, one below the other down the page.
ScriptNavBarObject* PlaceBar(Spread* page, int kind, int row, const CString& entryPoint = CString(u"TzListBar"))
{
    // The bar is given to the page's layer at the end and returned for the caller to adjust. Tests
    // that need another template or other options replace those set here.
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"listbar"));
    bar->SetNavBarDescription(CString(u"List"));
    bar->SetEntryPoint(entryPoint);
    bar->SetFactoryType(kind);
    Kernel::CPtr<FileResource> script(new FileResource);
    // The function returns a value, so gtest's ASSERT macros cannot be used here. A script that
    // fails to load is recorded and the bar is still placed.
    EXPECT_TRUE(script->Create(CString(Resources() + QStringLiteral("/navbars/listbar.js")), true, nullptr));
    bar->SetScript(script.get());
    auto* tree = new ScriptNavBarOptionTreeRoot;
    tree->GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"vertical"), CString(u"Vertical"), false, true,
                                                            ScriptNavBarExportMethod::Normal, false));
    // SetOptionTree with one argument leaves the tree with the caller, so it is deleted right
    // after and the bar has to work from its own copy. The same pattern returns wherever a test
    // changes a bar's options.
    bar->SetOptionTree(tree);
    delete tree;
    // Each row moves the bar down by 60000 units and a bar is 45000 high, so bars do not overlap.
    // Row 0 runs from 36000 to 81000 and row 1 from 96000 to 141000.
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
    // The rows set the order in which the bars' links are expected further down, so a bar moved
    // here must move in that list too.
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
    // The folder already ends in a slash when it is not empty, as in "sub/deep/", so folder and
    // name are simply joined.
    const auto file = [&](int index) { return (folders[index] + names[index]).ToQString(); };
    const QString aboutPath = QDir(out.Path()).filePath(file(F::About));
    const QByteArray page = ReadAll(aboutPath);
    EXPECT_TRUE(IsValidHtml401(aboutPath)) << page.toStdString();
    EXPECT_EQ(page.count("TzNavBar.readTree"), 0) << "the site's tree is a file of its own";
    // Five bars stand on the page, yet they share a single link to the library.
    EXPECT_EQ(page.count("jsNavBarFuncs.js"), 1);
    EXPECT_TRUE(QFile::exists(QDir(out.Path()).filePath(site.doc.GetGlobalNavTreeFileName().ToQString())));

    const QString dom = DumpDomWithChromium(aboutPath);
    ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
    // The links of the five bars in one row, without marks between the bars. Comparing the whole
    // list also catches an extra entry or a wrong order. About is a top-level page, so the way
    // down to it is a single entry.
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
    // The text tries several ways out at once: an apostrophe to end a script string, a closing
    // script tag, a script element of its own, a double quote, and a final backslash that could
    // escape a closing quote.
    const CString attack(u"x'</script><script>document.title='owned'</script>\"\\");
    site.PageSpread(F::Services)->GetPageProperties()->SetPageName(attack);
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    Spread* about = site.PageSpread(F::About);
    ScriptNavBarObject* bar = PlaceBar(about, NavBarObject::TopLevel, 0);
    // The id reaches the output by another way than the page name, so it gets its own quote and
    // closing tag.
    bar->SetObjectID(CString(u"nav\"1</script>"));
    // An entry point that is no identifier writes no call, with a warning.
    PlaceBar(about, NavBarObject::Home, 1, CString(u"alert(1);TzListBar"));

    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(Publish(site.doc, out.Path(), &warnings));
    // The one warning belongs to the second bar. Its entry point holds a call and a semicolon, so
    // nothing of it may be found in the page below.
    EXPECT_EQ(warnings.CountOfKind(11), 1);
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const QString aboutPath = QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString());
    const QByteArray page = ReadAll(aboutPath);
    EXPECT_TRUE(IsValidHtml401(aboutPath)) << page.toStdString();
    EXPECT_FALSE(page.contains("alert(1)"));
    // Validation alone does not show whether a script ran. If the page name had broken out, its
    // script would have set the title to "owned", so the browser's result is searched for that
    // title.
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
        // The first entry is the head of the list and the later ones are appended to it as
        // siblings. With no titles it would stay null, but the callers here pass at least one.
        if (first)
            first->AppendSibling(entry);
        else
            first = entry;
    }
    // The entries are released when the function ends, while the asset lives on, so the NavTree
    // must hold copies of them and not these objects.
    std::unique_ptr<HyperlinkTree> links(first);
    auto* tree = new NavTree(links.get());
    tree->SetName(CString(u"customnavtree-1"));
    tree->SetId(CString(id));
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    // The true hands the tree over to the asset, which is why it is not deleted here, unlike the
    // option trees of the bars.
    asset->SetNavTree(tree, true);
    return asset;
}

} // namespace

TEST(ScriptNavBarExport, CustomTreesShareTheirFileAndCollidingNamesAreRenamed)
{
    InstalledNavBars installed;
    NavSiteFixture site;
    // Both trees have the same id and so ask for the same file name. The first is one asset used
    // by two bars and the second is a separate asset with other entries.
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
    // The option is added to a copy of the bar's present tree, so the vertical option from
    // PlaceBar is kept.
    tree->GetOptionList().Append(new ScriptNavBarOptionString(CString(u"label"), CString(u"Label"), false, true,
                                                              ScriptNavBarExportMethod::Normal,
                                                              CString(u"'</script><script>document.title='owned';//")));
    third->SetOptionTree(tree);
    delete tree;

    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(Publish(site.doc, out.Path(), &warnings));
    QStringList trees;
    // The file name is the tree's id in lower case, menuTree giving menutree.js. The star also
    // admits the name that the second tree gets when it is renamed.
    for (QDirIterator it(out.Path(), {QStringLiteral("menutree*.js")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        trees << it.next();
    // Two files for three bars: the shared tree is written once for About and Team, and the other
    // tree once under its new name.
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
    // The bar on Services must follow the renamed file. If it still read the shared one, it would
    // list One and Two.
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
        // The switch is global and not part of the document, so it has to be set before publishing
        // and put back afterwards.
        NavBarExceptionSwitch::Set(letThrough);
        TempDir out;
        // The result is kept and checked after the switch is reset. An ASSERT at this point could
        // leave the test early with the switch still on for the tests that follow.
        const bool published = Publish(site.doc, out.Path());
        NavBarExceptionSwitch::Set(false);
        ASSERT_TRUE(published);
        std::vector<CString> names;
        std::vector<CString> folders;
        site.doc.GetPageFileNames(names, &folders);
        const QByteArray page =
            ReadAll(QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString()));
        // The call must be there first, or the missing try with the switch on would prove nothing.
        ASSERT_TRUE(page.contains("new TzListBar("));
        EXPECT_EQ(page.contains("try {"), !letThrough) << page.toStdString();
        EXPECT_EQ(page.contains("} catch(e){"), !letThrough);
    }
}

namespace {

// The links of the bar whose container has the id, up to the next bar's
// container (the ids run in placement order), as "text -> address" with
// the address resolved against the page; "text" for one without.
QStringList BarLinks(const QString& dom, const QString& pagePath, const QString& id, const QString& nextId)
{
    // The closing quote is part of the search, so an id does not match a longer one that begins
    // the same way.
    const qsizetype start = dom.indexOf(QStringLiteral("id=\"") + id + u'"');
    if (start < 0)
        return {QStringLiteral("(no container)")};
    // With no next id, or one that is not found, the part runs to the end of the dump. The search
    // begins at this bar, so an earlier place with that id is not taken for the end.
    const qsizetype end = nextId.isEmpty() ? dom.size() : dom.indexOf(QStringLiteral("id=\"") + nextId + u'"', start);
    const QString part = dom.mid(start, end < 0 ? -1 : end - start);
    static const QRegularExpression anchor(QStringLiteral("<a([^>]*)>([^<]*)</a>"));
    // The address is looked for in the anchor's attributes in a second step. A single pattern that
    // demanded it would skip entries without a target, which must be listed by their text.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    // Relative addresses depend on the page's folder: ../a.html on /out/sub/b.html becomes
    // /out/a.html. Resolving them lets links from pages at different depths be compared with
    // absolute file addresses.
    const QUrl page = QUrl::fromLocalFile(pagePath);
    QStringList out;
    for (auto it = anchor.globalMatch(part); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRegularExpressionMatch address = href.match(m.captured(1));
        out << (address.hasMatch() ? m.captured(2) + QStringLiteral(" -> ") +
                                         page.resolved(QUrl(address.captured(1))).toString()
                                   : m.captured(2));
    }
    return out;
}

} // namespace

// One tree file serves the whole site: a bar on a page one or two folders
// down links every entry to its own page, and finds the page it is on, as
// the C++ iterators of its kind list them for that page.
TEST(ScriptNavBarExport, BarsOnPagesInSubFoldersLinkWhatTheirKindPicks)
{
    InstalledNavBars installed;
    // The bars' settings as letters: H home, P parent, A anchors, C hide
    // current, N named; W: the home page is left out of navigation.
    for (const QString settings :
         {QString(), QStringLiteral("HPC"), QStringLiteral("NA"), QStringLiteral("WHPC"), QStringLiteral("WN")}) {
        SCOPED_TRACE(settings.toStdString());
        NavSiteFixture site;
        // This has to be set for each round, as the site is built anew. With "WHPC" the home page
        // is out of navigation while the bars still ask for home and parent and hide the current
        // page.
        site.Node(F::Welcome)->SetInNavigation(!settings.contains(u'W'));
        auto* sub = new WebSiteDirectory(site.doc.GetWebRootDir(), CString(u"sub"));
        auto* deep = new WebSiteDirectory(sub, CString(u"deep"));
        // About lies one folder down, Team and Contact two, and Welcome and Services stay in the
        // root. Links therefore have to go up, down and across folders.
        site.PageSpread(F::About)->GetPageProperties()->SetDirectory(sub);
        site.PageSpread(F::Team)->GetPageProperties()->SetDirectory(deep);
        site.PageSpread(F::Contact)->GetPageProperties()->SetDirectory(deep);
        site.doc.UpdateAllViews(nullptr, 60, nullptr);

        const int pages[] = {F::Welcome, F::About, F::Team, F::Contact, F::Services};
        const int kinds[] = {NavBarObject::TopLevel,   NavBarObject::ParentLevel, NavBarObject::SameLevel,
                             NavBarObject::PreviousAndNext, NavBarObject::ChildLevel, NavBarObject::Home,
                             NavBarObject::Previous,   NavBarObject::Next,        NavBarObject::Up,
                             NavBarObject::Breadcrumb, NavBarObject::Anchor,      NavBarObject::MultiLevel};
        // The bars of each page in placement order. The checks below depend on it, because a bar's
        // part of the dump ends where the next bar begins.
        std::map<int, std::vector<ScriptNavBarObject*>> bars;
        for (int page : pages) {
            int row = 0;
            for (int kind : kinds) {
                ScriptNavBarObject* bar = PlaceBar(site.PageSpread(page), kind, row++);
                // The id is made from the kind, so it is unique within a page though it repeats
                // from page to page. Each page is dumped by itself, so the repetition does no
                // harm.
                bar->SetObjectID(CString(QStringLiteral("bar%1").arg(kind)));
                // Only the entries the kind picks, without their children.
                bar->SetIncludeChildren(false);
                bar->SetIncludeHome(settings.contains(u'H'));
                bar->SetIncludeParent(settings.contains(u'P'));
                bar->SetIncludeAnchors(settings.contains(u'A'));
                bar->SetHideCurrent(settings.contains(u'C'));
                bar->SetNamed(settings.contains(u'N'));
                bars[page].push_back(bar);
            }
        }
        TempDir out;
        ASSERT_TRUE(Publish(site.doc, out.Path()));
        std::vector<CString> names;
        std::vector<CString> folders;
        site.doc.GetPageFileNames(names, &folders);
        const auto path = [&](int index) {
            return QDir(out.Path()).filePath((folders[index] + names[index]).ToQString());
        };
        // Makes sure the pages really were published in the sub-folders. In the root, the link
        // checks would pass without testing any relative address.
        ASSERT_EQ(folders[F::Team], CString(u"sub/deep/"));
        ASSERT_EQ(folders[F::About], CString(u"sub/"));

        for (int page : pages) {
            SCOPED_TRACE(path(page).toStdString());
            ASSERT_TRUE(IsValidHtml401(path(page)));
            const QString dom = DumpDomWithChromium(path(page));
            ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
            for (size_t i = 0; i < bars[page].size(); ++i) {
                ScriptNavBarObject* bar = bars[page][i];
                SCOPED_TRACE(bar->GetFactoryType());
                // What the iterator of the kind gives, each entry's address
                // as the file it names.
                QStringList expected;
                // The C++ iterator for the same bar and page gives the expected list, so the
                // browser's script is held to the same rules without a written-out table. The
                // caller owns the iterator.
                std::unique_ptr<HyperlinkTreeIterator> it(bar->BuildLinkTree(&site.doc, site.Node(page), true));
                // An iterator may be null, and then the bar must show no links. The guard ends the
                // loop after 100 entries if an iterator never comes to its end.
                for (int guard = 0; it && it->Current() && guard < 100; ++guard, it->Next()) {
                    const Hyperlink& link = it->Current()->GetHyperlink();
                    QString target;
                    // A page link is turned into the file address of the page it names, the same
                    // form that BarLinks gets by resolving the address in the markup.
                    if (link.GetType() == Hyperlink::SitePage)
                        target = QUrl::fromLocalFile(path(link.GetLinkPage())).toString();
                    else if (link.GetType() == Hyperlink::Anchor) {
                        // An anchor link holds its page and its name together. Once parsed, its
                        // target is the page's file address followed by # and the name.
                        int anchorPage = 0;
                        CString name;
                        link.ParseAnchor(anchorPage, name);
                        target = QUrl::fromLocalFile(path(anchorPage)).toString() + u'#' + name.ToQString();
                    } else
                        target = link.GetURL().ToQString();
                    // An entry without a target is expected as its label alone, which is what
                    // BarLinks returns for an anchor without an address.
                    expected << (it->HasTarget() ? it->GetLabel().ToQString() + QStringLiteral(" -> ") + target
                                                 : it->GetLabel().ToQString());
                }
                const QString next =
                    i + 1 < bars[page].size() ? bars[page][i + 1]->GetObjectID().ToQString() : QString();
                // The lists are joined into lines so that a failure shows them whole. Two empty
                // lists match, which is right for a kind that picks nothing on this page.
                EXPECT_EQ(
                    BarLinks(dom, path(page), bar->GetObjectID().ToQString(), next).join(u'\n').toStdString(),
                    expected.join(u'\n').toStdString());
            }
        }
    }
}

// An image option is published by its own export settings: the format
// they choose, and the size the option asks for when it is not the
// picture's own.
TEST(ScriptNavBarExport, ImageOptionsPublishByTheirOwnExportSettings)
{
    struct Case
    {
        const char* what;
        int picType; // 1 GIF, 2 JPEG, 3 PNG
        bool originalSize;
        // The size the published file must have. The source is 40 by 30, so the first case keeps
        // it and the others ask for a smaller and a larger one.
        QSize exported;
        const char* suffix;
    };
    const Case cases[] = {
        {"JPEG at its own size", 2, true, QSize(40, 30), "jpg"},
        {"PNG made smaller", 3, false, QSize(10, 8), "png"},
        {"GIF made larger", 1, false, QSize(64, 50), "gif"},
    };
    InstalledNavBars installed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavSiteFixture site;
        // The source is encoded as PNG whatever the case asks for, so the JPEG and GIF cases also
        // prove that the format was converted.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        ASSERT_TRUE(resource->Create(bytes.constData(), bytes.size(), nullptr));
        resource->SetFileName(CString(u"button.png"));

        ScriptNavBarObject* bar = PlaceBar(site.PageSpread(F::About), NavBarObject::TopLevel, 0);
        WebExportInfo info;
        info.SetWebPictureOption(1);
        // The export info lives on the stack and is handed to the option by address, so it must
        // stay alive at least until SetImage has returned.
        info.SetWebPicType(c.picType);
        auto* option = new ScriptNavBarOptionImage;
        option->SetName(CString(u"sButton"));
        option->SetImage(resource.get(), &info, c.originalSize, c.exported.width(), c.exported.height());
        auto* tree = new ScriptNavBarOptionTreeRoot(*bar->GetOptionTree());
        // The list takes the new option over, which is why just the copied root is deleted below
        // and not the option.
        tree->GetOptionList().Append(option);
        bar->SetOptionTree(tree);
        delete tree;

        TempDir out;
        ASSERT_TRUE(Publish(site.doc, out.Path()));
        std::vector<CString> names;
        std::vector<CString> folders;
        site.doc.GetPageFileNames(names, &folders);
        const QByteArray page =
            ReadAll(QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString()));
        // The one image file of that format that the bar's options name.
        QStringList written;
        // Other images of the same format may lie in the output, so a file counts only if the page
        // names it. The option is the reason the page names one, and exactly one must be left.
        for (QDirIterator it(out.Path(), {QStringLiteral("*.") + QLatin1String(c.suffix)}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            if (page.contains(QFileInfo(file).fileName().toUtf8()))
                written << file;
        }
        ASSERT_EQ(written.size(), 1) << written.join(u' ').toStdString() << "\n" << page.toStdString();
        // Reading the file back checks the pixels that were really written, not the size that the
        // settings or the markup claim.
        EXPECT_EQ(QImage(written.first()).size(), c.exported);
    }
}

namespace {

// Bars on the About page of a site whose every text that reaches a bar's
// output is the text: page names, the other pages' titles, the outside
// link's address and title, string, combo and font values, the bars' own
// link texts, the style's and the custom tree's names and ids, a group's
// name and the bars' HTML ids. The About page's own title stays plain.
std::vector<ScriptNavBarObject*> PlaceBarsWith(NavSiteFixture& site, const QString& text)
{
    const CString typed(text);
    // About is left out and gets a fixed name, so tests can compare the browser's title with "Nav
    // bars" whatever text is in use.
    site.PutInEveryName(typed, F::About, CString(u"Nav bars"));

    // The style: its values as CSS under its class, a group of its own.
    auto* style = new NavBarStyle;
    style->SetName(typed);
    style->SetId(typed);
    style->SetType(CString(u"listbar"));
    auto* styleTree = new ScriptNavBarOptionTreeRoot;
    // These two options are exported as CSS, with the option's name as the property. The text
    // therefore reaches a style rule, which has other quoting rules than a script string.
    styleTree->GetOptionList().Append(new ScriptNavBarOptionString(
        CString(u"color"), CString(u"Colour"), false, true, ScriptNavBarExportMethod::CSSFile, typed));
    styleTree->GetOptionList().Append(new ScriptNavBarOptionFontCombo(
        CString(u"font-family"), CString(u"Font"), false, true, ScriptNavBarExportMethod::CSSFile, typed));
    // A group's name reaches the output as well as its values, so the text is used for both.
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(typed);
    group->GetOptionList().Append(new ScriptNavBarOptionString(CString(u"label"), CString(u"Label"), false, true,
                                                               ScriptNavBarExportMethod::Normal, typed));
    styleTree->AppendChild(group);
    // Here the second argument hands the tree over, so it is not deleted, unlike the option trees
    // given to the bars below.
    style->SetOptionTree(styleTree, true);
    Kernel::CPtr<NavBarStyleDocAsset> styleAsset(new NavBarStyleDocAsset);
    styleAsset->SetStyle(style, true);

    auto* entry = new HyperlinkTree;
    // The text is used as an address as well as a title, since an address is written into a link
    // and not shown as words.
    entry->GetHyperlink().SetURL(typed);
    entry->SetTitle(typed);
    std::unique_ptr<HyperlinkTree> links(entry);
    auto* tree = new NavTree(links.get());
    tree->SetName(typed);
    tree->SetId(typed);
    Kernel::CPtr<NavTreeDocAsset> treeAsset(new NavTreeDocAsset);
    treeAsset->SetNavTree(tree, true);

    // Home, previous and next, up and back have link texts of their own, which are set below.
    // Custom brings in the tree. It stays last, because the preview test takes the last page as
    // the one that carries the tree.
    const int kinds[] = {NavBarObject::TopLevel, NavBarObject::Home, NavBarObject::PreviousAndNext,
                         NavBarObject::Up,       NavBarObject::Back, NavBarObject::Custom};
    int row = 0;
    std::vector<ScriptNavBarObject*> bars;
    for (int kind : kinds) {
        ScriptNavBarObject* bar = PlaceBar(site.PageSpread(F::About), kind, row++);
        bars.push_back(bar);
        bar->SetObjectID(typed);
        bar->SetNamed(false);
        bar->SetIncludeHome(true);
        bar->SetCustomHomeText(typed);
        bar->SetCustomPrevText(typed);
        bar->SetCustomNextText(typed);
        bar->SetCustomUpText(typed);
        bar->SetCustomBackText(typed);
        bar->SetNavBarStyleDocAsset(styleAsset.get());
        // The tree asset goes to the custom bar alone, while the style is shared by all six.
        if (kind == NavBarObject::Custom)
            bar->SetNavTreeDocAsset(treeAsset.get());
        auto* options = new ScriptNavBarOptionTreeRoot(*bar->GetOptionTree());
        options->GetOptionList().Append(new ScriptNavBarOptionString(
            CString(u"caption"), CString(u"Caption"), false, true, ScriptNavBarExportMethod::Normal, typed));
        CStringArray values;
        values.Add(CString(u"first"));
        values.Add(typed);
        // The combo offers two values and the final 1 selects the second, which is the text. With
        // the first one selected, a harmless word would be published instead.
        options->GetOptionList().Append(new ScriptNavBarOptionCombo(
            CString(u"choice"), CString(u"Choice"), false, true, ScriptNavBarExportMethod::Normal, values, 1));
        options->GetOptionList().Append(new ScriptNavBarOptionFontCombo(
            CString(u"font"), CString(u"Font"), false, true, ScriptNavBarExportMethod::Normal, typed));
        bar->SetOptionTree(options);
        delete options;
    }
    return bars;
}

// The site published; the About page's path, empty on failure.
QString PublishBarsWith(const QString& text, const QString& folder)
{
    // The site ends with this function and just its files remain. Everything the caller checks is
    // read from the returned page.
    NavSiteFixture site;
    PlaceBarsWith(site, text);
    if (!Publish(site.doc, folder))
        return QString();
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    return QDir(folder).filePath((folders[F::About] + names[F::About]).ToQString());
}

} // namespace

// Every attack line in every text of the bars: the page validates, and the
// browser builds the same elements and attributes as from plain words,
// runs none of the line's script and keeps the page's title.
TEST(ScriptNavBarExport, AttackLinesInEveryTextStayText)
{
    InstalledNavBars installed;
    // The check publishes through the function passed in, once for each text. The page's title has
    // to stay "Nav bars", and the script address named here is the one that the Back bar writes by
    // itself.
    ExpectAttackLinesStayText(PublishBarsWith, QStringLiteral("Nav bars"),
                              {QStringLiteral("javascript:history.back()")});
}

// A custom tree's up, down, left and right elements lead, on each page, to
// that page's own parent, first child and siblings, though one tree file
// serves every page; an element without such a page links nowhere.
TEST(ScriptNavBarExport, CustomTreeNavigationElementsLeadToEachPagesNeighbours)
{
    InstalledNavBars installed;
    NavSiteFixture site;
    HyperlinkTree* first = nullptr;
    // One entry for each navigation element. None has a fixed address: where it leads is settled
    // on the page that shows the bar.
    const struct
    {
        const char16_t* title;
        int action;
    } elements[] = {{u"Up", Hyperlink::NavUp},
                    {u"Down", Hyperlink::NavDown},
                    {u"Left", Hyperlink::NavLeft},
                    {u"Right", Hyperlink::NavRight},
                    {u"Back", Hyperlink::NavPrevious}};
    for (const auto& element : elements) {
        auto* entry = new HyperlinkTree;
        entry->GetHyperlink().SetNavElement(element.action);
        entry->SetTitle(CString(element.title));
        if (first)
            first->AppendSibling(entry);
        else
            first = entry;
    }
    // An ordinary link in the same tree serves as a control: it must come out the same on each
    // page while its neighbours change.
    auto* outside = new HyperlinkTree;
    outside->GetHyperlink().SetURL(CString(u"https://example.org/"));
    outside->SetTitle(CString(u"Outside"));
    first->AppendSibling(outside);
    std::unique_ptr<HyperlinkTree> links(first);
    auto* tree = new NavTree(links.get());
    tree->SetName(CString(u"Neighbours"));
    tree->SetId(CString(u"neighbours"));
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    asset->SetNavTree(tree, true);
    // The three pages lie at three levels of the site: Team is below About and Contact is below
    // Team.
    const int pages[] = {F::About, F::Team, F::Contact};
    for (int page : pages) {
        ScriptNavBarObject* bar = PlaceBar(site.PageSpread(page), NavBarObject::Custom, 0);
        bar->SetObjectID(CString(u"custom"));
        bar->SetNavTreeDocAsset(asset.get());
    }

    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(Publish(site.doc, out.Path(), &warnings));
    // One asset on three pages is one file, so no name collides and no warning is due.
    EXPECT_EQ(warnings.GetCount(), 0);
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const auto path = [&](int index) { return QDir(out.Path()).filePath((folders[index] + names[index]).ToQString()); };
    const auto file = [&](int index) { return QUrl::fromLocalFile(path(index)).toString(); };
    // What the one tree must give on each page. Team is a first child, so it has nothing on its
    // left, and Contact has neither children nor siblings. Such entries are expected as text
    // without an address.
    const std::map<int, QStringList> expected = {
        // About: a top-level page, so nothing above it.
        {F::About,
         {"Up", "Down -> " + file(F::Team), "Left -> " + file(F::Welcome), "Right -> " + file(F::Services),
          "Back -> javascript:history.back()", "Outside -> https://example.org/"}},
        {F::Team,
         {"Up -> " + file(F::About), "Down -> " + file(F::Contact), "Left", "Right -> " + file(F::Hidden),
          "Back -> javascript:history.back()", "Outside -> https://example.org/"}},
        {F::Contact,
         {"Up -> " + file(F::Team), "Down", "Left", "Right", "Back -> javascript:history.back()",
          "Outside -> https://example.org/"}},
    };
    for (int page : pages) {
        SCOPED_TRACE(path(page).toStdString());
        EXPECT_TRUE(IsValidHtml401(path(page)));
        const QString dom = DumpDomWithChromium(path(page));
        ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
        // The page has a single bar, so no next id is passed and the part runs to the end of the
        // page.
        EXPECT_EQ(BarLinks(dom, path(page), QStringLiteral("custom"), QString()).join(u'\n').toStdString(),
                  expected.at(page).join(u'\n').toStdString());
    }
}

// The built-in templates that mark where the reader is mark the entry of
// the page itself, and only that one, on pages at every folder depth.
TEST(ScriptNavBarExport, TemplatesMarkTheCurrentPagesEntry)
{
    InstalledNavBars installed;
    const struct
    {
        const char* script;
        const char16_t* entryPoint;
        // Captures an entry's marked style and its title.
        const char* pattern;
        // A piece of style that only a marked entry has. The dots carry it on a span before the
        // link, while tabs and underline carry it on the link itself, which is why the patterns
        // differ.
        const char* mark;
    } templates[] = {
        {"tzDots", u"TzDotsBar", R"re(<span style="([^"]*)"></span><a[^>]*>([^<]*)</a>)re", "background: rgb("},
        {"tzTabs", u"TzTabsBar", R"re(<a[^>]*style="([^"]*)"[^>]*>([^<]*)</a>)re", "rgb(242, 169, 0)"},
        {"tzUnderline", u"TzUnderlineBar", R"re(<a[^>]*style="([^"]*)"[^>]*>([^<]*)</a>)re", "3px solid"},
    };
    NavSiteFixture site;
    auto* sub = new WebSiteDirectory(site.doc.GetWebRootDir(), CString(u"sub"));
    // One page stays in the root and one moves down a folder. A template that compared addresses
    // without regard to folders would then fail to find the page's entry.
    site.PageSpread(F::Team)->GetPageProperties()->SetDirectory(sub);
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    const int pages[] = {F::Welcome, F::Team};
    std::vector<Kernel::CPtr<FileResource>> scripts;
    for (int page : pages) {
        int row = 0;
        for (const auto& kind : templates) {
            // PlaceBar loads the plain list script, so the name and the script are replaced below
            // to match the template's entry point.
            ScriptNavBarObject* bar = PlaceBar(site.PageSpread(page), NavBarObject::MultiLevel, row++,
                                               CString(kind.entryPoint));
            bar->SetScriptName(CString(QString::fromLatin1(kind.script)));
            scripts.push_back(ScriptFile(Resources() + QStringLiteral("/navbars/%1.js").arg(kind.script)));
            bar->SetScript(scripts.back().get());
            // The id is the template's name, which is how each bar is found in the dump.
            bar->SetObjectID(CString(QString::fromLatin1(kind.script)));
            bar->SetIncludeChildren(false);
        }
    }
    TempDir out;
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    ASSERT_EQ(folders[F::Team], CString(u"sub/"));
    for (int page : pages) {
        const QString pagePath = QDir(out.Path()).filePath((folders[page] + names[page]).ToQString());
        SCOPED_TRACE(pagePath.toStdString());
        const QString dom = DumpDomWithChromium(pagePath);
        ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
        for (size_t i = 0; i < std::size(templates); ++i) {
            SCOPED_TRACE(templates[i].script);
            const qsizetype start = dom.indexOf(QStringLiteral("id=\"%1\"").arg(templates[i].script));
            ASSERT_GE(start, 0);
            // A bar's part ends where the next template's container begins, and for the last one
            // at the end of the dump. This relies on the bars being placed in the order of the
            // table.
            const qsizetype end = i + 1 < std::size(templates)
                                      ? dom.indexOf(QStringLiteral("id=\"%1\"").arg(templates[i + 1].script), start)
                                      : dom.size();
            const QString part = dom.mid(start, end - start);
            QStringList titles;
            QStringList marked;
            const QRegularExpression entry(QString::fromLatin1(templates[i].pattern));
            for (auto it = entry.globalMatch(part); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                titles << m.captured(2);
                if (m.captured(1).contains(QString::fromLatin1(templates[i].mark)))
                    marked << m.captured(2);
            }
            // Both pages list the same six entries. The count shows that the pattern matched each
            // of them, so a mark on a wrong entry cannot go unseen.
            EXPECT_EQ(titles.size(), 6) << part.toStdString();
            // The marked titles are joined, so no mark gives an empty text and two marks give a
            // comma. Either would differ from the page's own name.
            EXPECT_EQ(marked.join(u',').toStdString(),
                      site.PageSpread(page)->GetPageProperties()->GetPageName().ToQString().toStdString())
                << part.toStdString();
        }
    }
}

// The sheet's live preview writes each bar alone on its page: with an
// attack line in every text, every such page validates, and in the
// browser the page keeps its title and builds what it builds from plain
// words.
TEST(ScriptNavBarExport, AttackLinesInEveryTextStayTextInTheLivePreview)
{
    InstalledNavBars installed;
    // Writes a preview of each bar and adds its path to the list in the bars' order. It reports
    // failure by its result, so the caller can use ASSERT and name the text at fault.
    const auto preview = [](const QString& text, const QString& folder, QStringList& pages) {
        NavSiteFixture site;
        for (ScriptNavBarObject* bar : PlaceBarsWith(site, text)) {
            CString path;
            HTMLExport exporter(&site.doc, false);
            // The number of pages so far names the folder, so the bars go to 0/, 1/ and so on up
            // to 5/. In a shared folder one preview could overwrite another's files.
            const QString own = QDir(folder).filePath(QString::number(pages.size()) + u'/');
            QDir().mkpath(own);
            if (!exporter.ExportObjectForPreview(path, CString(own), site.PageSpread(F::About), bar,
                                                 HTMLExport::ModeObjectPreview))
                return false;
            pages << path.ToQString();
        }
        return true;
    };
    TempDir clean;
    QStringList cleanPages;
    ASSERT_TRUE(preview(QStringLiteral("Plain words"), clean.Path(), cleanPages));
    // One page for each of the six kinds that PlaceBarsWith places.
    ASSERT_EQ(cleanPages.size(), 6);
    // The custom bar's page carries the tree, the style and every option.
    const QString cleanDom = DumpDomWithChromium(cleanPages.last());
    ASSERT_FALSE(cleanDom.isEmpty()) << "chromium did not run";
    // The plain page is the measure for the others, so it must really show the bar. If the script
    // had failed there, a broken page could match it.
    ASSERT_TRUE(Links(cleanDom).join(u'|').contains(QStringLiteral("Plain words -> ")))
        << "the preview's script built the bar\n" << cleanDom.toStdString();
    const QString title = DomTitle(cleanDom);
    // The structure covers elements and attributes and leaves the words out, so it may be compared
    // between different texts.
    const QString cleanShape = DomStructure(cleanDom).join(u' ');
    for (const QString& attack : AttackStrings()) {
        const std::string where = attack.toStdString();
        TempDir out;
        QStringList pages;
        ASSERT_TRUE(preview(attack, out.Path(), pages)) << where;
        // Each of the six pages is validated, but just the last one, the custom bar's, is loaded
        // in the browser.
        for (const QString& page : pages)
            EXPECT_TRUE(IsValidHtml401(page)) << where << "\n" << ReadAll(page).toStdString();
        const QString dom = DumpDomWithChromium(pages.last());
        ASSERT_FALSE(dom.isEmpty()) << where;
        EXPECT_EQ(DomTitle(dom), title) << where;
        EXPECT_EQ(DomStructure(dom).join(u' ').toStdString(), cleanShape.toStdString()) << where;
    }
}

#include "model/webinfo/WebOutputFile.h"
#include "web/export/navbars/NavTreeScriptPlace.h"

// A custom tree's script is published where its output setting says (the
// tree dialog's Export Options): its folder and name, or the tree's own name
// in that folder when the stored name is not one valid name; without a
// setting it goes to the site's scripts folder. The page links the file it
// wrote, and the bar lists the tree.
TEST(ScriptNavBarExport, ATreesScriptGoesWhereItsOutputSettingSays)
{
    InstalledNavBars installed;
    struct Case
    {
        const char16_t* folder; // a sub-folder of the root made for the case, or none
        const char16_t* name;   // the stored name, or none
        const char* published;  // below the output folder; "<scripts>" for the scripts folder
    };
    // With no setting at all the script goes to the scripts folder. A stored name or folder is
    // enough to leave that rule, so the second case lands in the root. In the last, the name holds
    // a path and is refused, yet the file still goes to the root, under the tree's own name.
    const Case cases[] = {
        {nullptr, nullptr, "<scripts>/menutree.js"},
        {nullptr, u"menu.js", "menu.js"},
        {u"trees", u"menu.js", "trees/menu.js"},
        {u"trees", nullptr, "trees/menutree.js"},
        {nullptr, u"../../outside.js", "menutree.js"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.published);
        NavSiteFixture site;
        Kernel::CPtr<NavTreeDocAsset> asset = CustomTree(u"menuTree", {u"One", u"Two"});
        // A reference to the tree's own setting, so the changes below reach the asset that the bar
        // is given.
        WebOutputFile& output = asset->GetNavTree()->GetOutputFile();
        WebSiteDirectory* root = site.doc.GetWebRootDir();
        ASSERT_NE(root, nullptr);
        if (c.folder) {
            output.SetDirectory(new WebSiteDirectory(root, CString(c.folder)));
        }
        if (c.name)
            output.SetExplicitName(CString(c.name));
        ScriptNavBarObject* bar = PlaceBar(site.PageSpread(F::About), NavBarObject::Custom, 0);
        bar->SetNavTreeDocAsset(asset.get());

        TempDir out;
        ASSERT_TRUE(Publish(site.doc, out.Path()));
        QString expected = QString::fromLatin1(c.published);
        const WebSiteDirectory* scripts = site.doc.GetWebScriptsDir();
        // The scripts folder's web path ends in '/' (empty for the root).
        expected.replace(QStringLiteral("<scripts>/"), scripts ? scripts->GetWebPath().ToQString() : QString());
        // Paths are taken relative to the output folder, so they show the folder as well as the
        // name. The library's own scripts are skipped by looking for the two words that the cases
        // use.
        QStringList written;
        for (QDirIterator it(out.Path(), {QStringLiteral("*.js")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = QDir(out.Path()).relativeFilePath(it.next());
            if (file.contains(QStringLiteral("menu")) || file.contains(QStringLiteral("outside")))
                written << file;
        }
        // Comparing the whole list also proves that the script was not written a second time
        // elsewhere.
        EXPECT_EQ(written, QStringList{expected});
        // The lists that show the script's place ask the same rule.
        EXPECT_EQ(NavTreeScriptPlace::Of(&site.doc, *asset->GetNavTree()).GetWebPath().ToQString(), expected);
        // The search above stays inside the output folder, so a file that went up a level has to
        // be looked for by itself.
        EXPECT_FALSE(QFileInfo::exists(QDir(out.Path()).filePath(QStringLiteral("../outside.js"))));
        std::vector<CString> names;
        std::vector<CString> folders;
        site.doc.GetPageFileNames(names, &folders);
        const QString page = QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString());
        EXPECT_TRUE(IsValidHtml401(page));
        const QString dom = DumpDomWithChromium(page);
        ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
        EXPECT_EQ(Links(dom), (QStringList{"One -> https://example.org/One", "Two -> https://example.org/Two"}));
    }
}

// A tree whose id is no script identifier is published under the default
// name: the name its chooser proposes and its place in the lists are the
// file written.
TEST(ScriptNavBarExport, ATreeWhoseIdIsNoIdentifierIsOfferedTheNameItIsPublishedUnder)
{
    InstalledNavBars installed;
    NavSiteFixture site;
    // The space keeps the id from being a script identifier, so the file name cannot be taken from
    // it.
    Kernel::CPtr<NavTreeDocAsset> asset = CustomTree(u"menu tree", {u"One"});
    ScriptNavBarObject* bar = PlaceBar(site.PageSpread(F::About), NavBarObject::Custom, 0);
    bar->SetNavTreeDocAsset(asset.get());
    TempDir out;
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    const NavTree& tree = *asset->GetNavTree();
    const QString offered = tree.GetScriptFileName().ToQString();
    // The rule is asked again after publishing, with the document and the tree as they now are.
    // The name offered, the place reported and the file on disk must agree.
    const NavTreeScriptPlace place = NavTreeScriptPlace::Of(&site.doc, tree);
    EXPECT_EQ(place.fileName.ToQString(), offered);
    EXPECT_TRUE(QFileInfo::exists(QDir(out.Path()).filePath(place.GetWebPath().ToQString())))
        << place.GetWebPath().ToQString().toStdString();
    EXPECT_FALSE(offered.contains(u' ')) << offered.toStdString();
}

TEST(ScriptNavBarExport, TheSitesTreeIsWrittenAgainOnlyWhenItChanges)
{
    InstalledNavBars installed;
    NavSiteFixture site;
    PlaceBar(site.PageSpread(F::About), NavBarObject::TopLevel, 0);
    TempDir out;
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    const QString tree = QDir(out.Path()).filePath(site.doc.GetGlobalNavTreeFileName().ToQString());
    const QByteArray first = ReadAll(tree);
    ASSERT_FALSE(first.isEmpty());
    // A date far in the past, so that a rewrite, which sets the present time, cannot be mistaken
    // for it.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // An ASSERT in a lambda leaves the lambda and not the test. The file is opened for reading and
    // writing because its time can be set only while it is open, and this mode does not empty it.
    const auto stampOld = [&] {
        QFile file(tree);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    };
    stampOld();

    // The same site goes into the same folder again. The tree's text is equal to the file already
    // there, so the file must not be touched.
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    EXPECT_EQ(QFileInfo(tree).lastModified().toUTC(), old) << "an unchanged site leaves its tree as it was";
    EXPECT_EQ(ReadAll(tree), first);

    WebPageProperties* about = site.PageSpread(F::About)->GetPageProperties();
    // The page's name is part of the tree, so this change has to bring a new file with a new time.
    about->SetPageName(CString(u"Renamed About"));
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    EXPECT_NE(QFileInfo(tree).lastModified().toUTC(), old);
    EXPECT_TRUE(ReadAll(tree).contains("Renamed About"));
}

// A template that places itself (no container written) finds its own script
// element by the id it is given, although the page's markup gives the
// script no id, which HTML 4.01 does not allow.
TEST(ScriptNavBarExport, ATemplateThatPlacesItselfFindsItsScriptInAValidPage)
{
    InstalledNavBars installed;
    TempDir templates;
    const QString templatePath = QDir(templates.Path()).filePath(QStringLiteral("selfplaced.js"));
    // A small template that looks up its script element by the id in its options and puts a
    // paragraph right after it. The paragraph repeats the tag and the id, so the dump shows which
    // element it found.
    WriteAll(templatePath,
                         "function TzSelfPlaced(id, tree, options, style) {\n"
                         "  var script = document.getElementById(options.m_sScriptId);\n"
                         "  var placed = document.createElement('p');\n"
                         "  placed.id = 'placed_' + id;\n"
                         "  placed.appendChild(document.createTextNode('after ' + script.tagName + ' ' + options.m_sScriptId));\n"
                         "  script.parentNode.insertBefore(placed, script.nextSibling);\n"
                         "}\n");
    NavSiteFixture site;
    Spread* about = site.PageSpread(F::About);
    // With two bars on the page, a template that took the first script it met would put both
    // paragraphs in one place.
    for (int row = 0; row < 2; ++row) {
        ScriptNavBarObject* bar = PlaceBar(about, NavBarObject::TopLevel, row, CString(u"TzSelfPlaced"));
        Kernel::CPtr<FileResource> script(new FileResource);
        ASSERT_TRUE(script->Create(CString(templatePath), true, nullptr));
        bar->SetScript(script.get());
        auto* tree = new ScriptNavBarOptionTreeRoot;
        // This option, set to true, makes the writer leave out the container, so the template has
        // to find its own place.
        tree->GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"_DoNotWriteDiv"), CString(u"No div"), true,
                                                                false, ScriptNavBarExportMethod::Normal, true));
        bar->SetOptionTree(tree);
        delete tree;
    }
    TempDir out;
    ASSERT_TRUE(Publish(site.doc, out.Path()));
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    const QString aboutPath = QDir(out.Path()).filePath((folders[F::About] + names[F::About]).ToQString());
    const QByteArray page = ReadAll(aboutPath);
    // The markup must hold no id on the script, while the template still finds the element by id.
    // The id therefore has to be given in the browser before the template is called.
    EXPECT_FALSE(page.contains("<script type=\"text/javascript\" id=")) << page.toStdString();
    EXPECT_TRUE(IsValidHtml401(aboutPath)) << page.toStdString();

    const QString dom = DumpDomWithChromium(aboutPath);
    ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
    // Each bar placed itself right after its own script.
    static const QRegularExpression placed(
        QStringLiteral("--></script><p id=\"placed_(\\w+)\">after SCRIPT \\1_script</p>"));
    // The back reference ties the two ids together: a paragraph placed_nav1 has to name
    // nav1_script. The pattern also demands that it follow the script's closing tag directly, and
    // both bars must match.
    EXPECT_EQ(dom.count(placed), 2) << dom.toStdString();
}
