/*
 * Checks the state a site document keeps for itself: what a new one holds, what a reset clears,
 * which changes send hints to listeners, and how site nodes, site folders and cache folders are
 * looked after. The document tests change a document through its public calls, then compare its
 * getters and the hint numbers a recording listener has gathered. The cache folder tests run in a
 * fixture that moves the cache root and the registry files into a temporary folder, and they look
 * mainly at what is left on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <functional>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CGalleryManager.h"
#include "document/gallery/CacheFolder.h"
#include "document/print/PDFPageSettings.h"
#include "document/text/TextEngineNotify.h"
#include "document/text/TextUiClient.h"
#include "document/web/CRSSFeeds.h"
#include "model/CSnapGrid.h"
#include "model/Hyperlink.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/VCCmdStack.h"
#include "platform/table/TableFormats.h"
#include "support/TempDir.h"

namespace {

// Every hint the document sends, in order.
class HintRecorder : public IDornelDocListener
{
public:
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { hints.push_back(static_cast<int>(hint)); }
    std::vector<int> hints;
};

// As a standard string the text is printed readably when a comparison fails.
std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

TEST(SiteDocumentMembers, ANewDocumentIsAnEmptyWebSiteOnTheMultipleModel)
{
    DornelDoc doc;
    ASSERT_NE(dynamic_cast<DocModelMultiple*>(doc.GetDocModel()), nullptr);
    // The type 2 and sub-type -1 are the pair that the tests below pass to SetDocModel to ask for
    // this same kind of model.
    EXPECT_EQ(doc.GetModelType(), 2);
    EXPECT_EQ(doc.GetModelSubType(), -1);
    EXPECT_EQ(doc.GetSpreadCount(), 0);
    EXPECT_EQ(doc.GetMasterSpreadCount(), 0);
    EXPECT_EQ(doc.GetNumPages(), 0);
    EXPECT_EQ(doc.GetDocMode(), 1);
    EXPECT_EQ(doc.GetCodePage(), 65001u);
    CString extension;
    doc.GetPageFileExtension(extension);
    EXPECT_EQ(Text(extension), "html");
    // 4 is the value of a new document, and the reset test expects a changed file kind to return
    // to it.
    EXPECT_EQ(doc.GetFileKind(), 4);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPDFPageSettings()->GetCount(), 0);

    WebSiteDirectory* root = doc.GetWebRootDir();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Text(root->GetName()), "Root");
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(Text(doc.GetWebGeneratedDir()->GetName()), "tzimages");
    EXPECT_EQ(Text(doc.GetWebScriptsDir()->GetName()), "tzscripts");
    EXPECT_EQ(doc.GetWebGeneratedDir()->GetParent(), root);
    EXPECT_EQ(doc.GetWebScriptsDir()->GetParent(), root);
    // The root's own name is no part of a published path: the result is "tzscripts/", not
    // "Root/tzscripts/".
    EXPECT_EQ(Text(doc.GetWebScriptsDir()->GetWebPath()), "tzscripts/");
    EXPECT_EQ(Text(doc.GetSitemapOutputFile()->GetName()), "sitemap.xml");
    // An empty saved path puts the sitemap in the site's root, while the navigation tree goes into
    // the scripts folder.
    EXPECT_EQ(Text(doc.GetSitemapOutputFile()->GetSavedPath()), "");
    EXPECT_EQ(Text(doc.GetGlobalNavTreeOutputFile()->GetSavedPath()), "tzscripts/");

    EXPECT_NE(doc.GetCloakroom(), nullptr);
    EXPECT_TRUE(doc.UsesCloakroom());
    // A new document has no export cache. One appears when UseExportCache is called, as the cache
    // folder tests do.
    EXPECT_EQ(doc.GetExportCache(), nullptr);
    EXPECT_EQ(doc.GetWizardDocument(), nullptr);
    EXPECT_EQ(doc.GetRSSFeeds()->GetFeedCount(), 0);
    EXPECT_EQ(doc.GetRgbSpace().type, LogColourSpace::kTypeSRGB);
    EXPECT_EQ(Text(doc.GetCmykSpace().profile), "EuroscaleCoated.icc");
}

TEST(SiteDocumentMembers, ConstructionReadsTheApplicationSettingsWithTheirFallbacks)
{
    struct Case
    {
        const char* name;
        bool withSettings;
        int snapping;
        int nudge;
        int undo;
    };
    // The first case uses values that all differ from the fallbacks, so a setting that was not
    // read would show. The second registers nothing and has to end up with 5, 750 and 99.
    for (const Case& c : {Case{"settings given", true, 9, 120, 7}, Case{"no such settings", false, 5, 750, 99}}) {
        // Declared before the document that is given its address, so it outlives that document.
        VCAttributesMgr settings;
        if (c.withSettings) {
            settings.Register(CString(u"Snapping Distance"), c.snapping);
            settings.Register(CString(u"Nudge Distance"), c.nudge);
            settings.Register(CString(u"Undo/Redo Levels"), c.undo);
        }
        DornelDoc doc(&settings);
        EXPECT_EQ(doc.GetSnappingDistance(), c.snapping) << c.name;
        EXPECT_EQ(doc.GetNudgeDistance(), c.nudge) << c.name;
        EXPECT_EQ(doc.GetUndoLevels(), c.undo) << c.name;
    }
}

TEST(SiteDocumentMembers, SetDocModelChangesOnlyWhenTheKindDiffersOrIsForced)
{
    DornelDoc doc;
    HintRecorder recorder;
    // The recorder is declared after the document and would be destroyed first. Taking it off the
    // list before the test ends keeps the document from holding a listener that is gone.
    doc.AddListener(&recorder);
    DocModel* model = doc.GetDocModel();

    ASSERT_TRUE(doc.SetDocModel(2, -1));
    EXPECT_EQ(doc.GetDocModel(), model) << "the same kind keeps the model";
    EXPECT_TRUE(recorder.hints.empty()) << "and sends no hint";

    // The last argument forces a new model although the kind is the same.
    ASSERT_TRUE(doc.SetDocModel(2, -1, nullptr, false, true));
    EXPECT_NE(doc.GetDocModel(), model);
    // Only the first two hints and the last one are fixed. How many come between 35 and the
    // closing 1 is left open.
    ASSERT_GE(recorder.hints.size(), 3u);
    EXPECT_EQ(recorder.hints[0], 5);
    EXPECT_EQ(recorder.hints[1], 35);
    EXPECT_EQ(recorder.hints.back(), 1);
    // The PDF settings follow the pages of the new model, one entry for each page.
    EXPECT_EQ(doc.GetPDFPageSettings()->GetCount(), doc.GetNumPages());

    recorder.hints.clear();
    // The refusal has to come before anything is changed or announced, so the type stays 2 and the
    // recorder stays empty.
    EXPECT_FALSE(doc.SetDocModel(7, 0)) << "an unknown kind";
    EXPECT_TRUE(recorder.hints.empty());
    EXPECT_EQ(doc.GetModelType(), 2);
    doc.RemoveListener(&recorder);
}

TEST(SiteDocumentMembers, ResetContentsReturnsToANewDocument)
{
    DornelDoc doc;
    // The lines from here to the recorder give the document something to lose in each place that
    // is checked after the reset: spreads, a feed, the file kind, the base address, a table format
    // and a stored picture.
    ASSERT_TRUE(doc.SetDocModel(2, -1, nullptr, false, true));
    ASSERT_GT(doc.GetSpreadCount(), 0);
    doc.GetRSSFeeds()->AddFeed(std::make_unique<RSSFeed>(CString(u"feed")));
    doc.SetFileKind(1);
    doc.SetSiteBaseUrl(CString(u"http://example.org"));
    doc.GetTableFormats()->Add(CString(u"Only in this document"));
    // This reference keeps the old cloakroom alive through the reset, so its count and its ticket
    // can still be examined. It also keeps the address in use, so a different pointer later proves
    // that there is a new cloakroom.
    Kernel::CPtr<VCCloakroom> oldCloakroom = doc.GetCloakroom();
    VCCloakroom::TicketPtr picture = oldCloakroom->Store(QByteArray("picture"), CString(u"png"));
    WebSiteDirectory* oldRoot = doc.GetWebRootDir();
    doc.OpenUndoBlock(CString(u"edit"));
    doc.CloseUndoBlock();

    // Added only after the preparations, so the hints come from the reset alone.
    HintRecorder recorder;
    doc.AddListener(&recorder);
    doc.DeleteContents();
    doc.RemoveListener(&recorder);

    EXPECT_EQ(doc.GetSpreadCount(), 0);
    EXPECT_EQ(doc.GetMasterSpreadCount(), 0);
    EXPECT_EQ(doc.GetModelType(), 2) << "the kind of model stays";
    EXPECT_NE(doc.GetDocModel(), nullptr);
    EXPECT_EQ(doc.GetRSSFeeds()->GetFeedCount(), 0);
    EXPECT_EQ(doc.GetFileKind(), 4);
    EXPECT_EQ(Text(doc.GetSiteBaseUrl()), "");
    EXPECT_EQ(doc.GetTableFormats()->Find(CString(u"Only in this document")), -1);
    EXPECT_TRUE(doc.UsesCloakroom());
    ASSERT_NE(doc.GetCloakroom(), nullptr);
    EXPECT_NE(doc.GetCloakroom(), oldCloakroom.get());
    EXPECT_EQ(oldCloakroom->GetCount(), 0) << "the old cloakroom was released";
    // The ticket itself is still held here, but the picture it stood for went when the old
    // cloakroom was released.
    EXPECT_FALSE(picture->IsValid());
    EXPECT_NE(doc.GetWebRootDir(), oldRoot);
    EXPECT_EQ(Text(doc.GetWebGeneratedDir()->GetName()), "tzimages");
    EXPECT_EQ(doc.GetWebGeneratedDir()->GetParent(), doc.GetWebRootDir());
    EXPECT_EQ(Text(doc.GetSitemapOutputFile()->GetName()), "sitemap.xml");
    EXPECT_FALSE(doc.GetCmdStack()->CanUndo());
    EXPECT_FALSE(doc.IsModified());
    ASSERT_FALSE(recorder.hints.empty());
    EXPECT_EQ(recorder.hints.back(), 72);

    // A document that stopped using its cloakroom uses one again.
    doc.SetUseCloakroom(false);
    EXPECT_EQ(doc.GetCloakroom(), nullptr);
    doc.ResetContents();
    EXPECT_TRUE(doc.UsesCloakroom());
    EXPECT_NE(doc.GetCloakroom(), nullptr);
}

TEST(SiteDocumentMembers, SiteBaseUrlEndsInASeparator)
{
    struct Case
    {
        const char16_t* given;
        const char* stored;
    };
    for (const Case& c : {Case{u"", ""}, Case{u"http://a.org", "http://a.org/"}, Case{u"http://a.org/", "http://a.org/"},
                          Case{u"c:\\site\\", "c:\\site\\"},
                          // Blanks typed around an address are no part of it.
                          Case{u" http://a.org/ ", "http://a.org/"}, Case{u"http://a.org\t", "http://a.org/"},
                          Case{u"   ", ""}}) {
        DornelDoc doc;
        doc.SetSiteBaseUrl(CString(c.given));
        EXPECT_EQ(Text(doc.GetSiteBaseUrl()), c.stored);
    }
}

TEST(SiteDocumentMembers, AnOwnerTakesItsWizardDocumentWithIt)
{
    auto owner = std::make_unique<DornelDoc>();
    auto* wizard = new DornelDoc(nullptr, 4);
    // The owner takes the sub-document over here. The plain pointer is good only until the owner
    // goes.
    owner->SetWizardDocument(std::unique_ptr<DornelDoc>(wizard));
    EXPECT_EQ(wizard->GetWizardOwner(), owner.get());
    // Holding a reference lets the cloakroom be examined after its document is gone.
    Kernel::CPtr<VCCloakroom> wizardCloakroom = wizard->GetCloakroom();
    VCCloakroom::TicketPtr logo = wizardCloakroom->Store(QByteArray("logo"), CString(u"png"));

    // The sub-document leaves its owner alone, so this frees each once.
    owner.reset();
    // A count of 1 means that only this test's own reference is left, so the sub-document has
    // given up its share.
    EXPECT_EQ(wizardCloakroom->GetRefCount(), 1) << "the sub-document went with its owner";
    EXPECT_EQ(wizardCloakroom->GetCount(), 0);
    EXPECT_FALSE(logo->IsValid());
}

TEST(SiteDocumentMembers, ModeAndSettingChangesSendTheirHintsOnlyWhenSomethingChanges)
{
    DornelDoc doc;
    HintRecorder recorder;
    doc.AddListener(&recorder);
    struct Case
    {
        const char* name;
        std::function<void()> change;
        std::vector<int> hints;
    };
    // The cases run in this order on one document, and later ones build on earlier ones. The
    // repeated metafile and unit settings send nothing because the case before them set the same
    // value, and the paper units rely on mode 0, which the quiet case left behind.
    const Case cases[] = {
        {"web mode", [&] { doc.SetDocMode(1); }, {20}},
        {"quiet", [&] { doc.SetQuiet(true); doc.SetDocMode(0); doc.SetQuiet(false); }, {}},
        {"grid shown", [&] { doc.SetGridDotsVisible(true, true); }, {29}},
        {"grid style, no update", [&] { doc.SetGridDotsStyle(3, false); }, {}},
        {"metafiles played anew", [&] { doc.SetPlayMetafileAs(2); }, {0}},
        {"metafiles played the same", [&] { doc.SetPlayMetafileAs(2); }, {}},
        {"OLE played anew", [&] { doc.SetPlayOleAs(1); }, {0}},
        {"units on paper", [&] { doc.SetDefaultUnits(3); }, {20}},
        {"the same units", [&] { doc.SetDefaultUnits(3); }, {}},
        {"units on the web", [&] { doc.SetDocMode(1); recorder.hints.clear(); doc.SetDefaultUnits(5); }, {}},
    };
    for (const Case& c : cases) {
        recorder.hints.clear();
        c.change();
        EXPECT_EQ(recorder.hints, c.hints) << c.name;
    }
    EXPECT_TRUE(doc.GetSnapGrid()->m_bVisible);
    // Withholding the update held back only the hint; the style was stored all the same.
    EXPECT_EQ(doc.GetSnapGrid()->m_nStyle, 3);
    EXPECT_EQ(doc.GetDefaultUnits(), 3) << "a web document keeps its units";
    doc.RemoveListener(&recorder);
}

TEST(SiteDocumentMembers, TextListenersAreListedOnceAndOwnedWhileListed)
{
    DornelDoc doc;
    TextEngineNotify listener;
    doc.AddTextNotify(&listener);
    doc.AddTextNotify(&listener);
    ASSERT_NE(listener.GetOwner(), nullptr);
    EXPECT_EQ(listener.GetOwner()->GetNotifies().size(), 1u);
    // The listener forgets its owner when it is removed, so the owner is kept here to see that its
    // list is empty as well.
    TextUiClient* owner = listener.GetOwner();
    doc.RemoveTextNotify(&listener);
    EXPECT_EQ(listener.GetOwner(), nullptr);
    EXPECT_TRUE(owner->GetNotifies().empty());
}

TEST(SiteDocumentMembers, SiteNodesAreFoundByTheirPublishedPath)
{
    DornelDoc doc;
    auto* spread = new Spread;
    spread->InsertPage(new Page(CRect(0, 0, 72000, 72000)), nullptr, -1);
    spread->GetPageProperties()->SetFileName(CString(u"About.html"));
    doc.GetSpreads().Add(spread);
    auto* home = new WebSiteDocPage;
    // The node shares the page's properties, so the file name set on the page is the path the node
    // is found by.
    home->SetPageProperties(spread->GetPageProperties());
    doc.GetWebSiteProperties()->GetRoot()->AppendChild(home);
    auto* html = new WebTreeHtmlPage;
    // The folder and the name together make the published path, docs/Guide.htm.
    html->GetOutputFile().SetSavedPath(CString(u"docs"));
    html->GetOutputFile().SetName(CString(u"Guide.htm"));
    home->AppendChild(html);
    auto* link = new WebTreeExternalLink;
    auto* hyperlink = new Hyperlink;
    hyperlink->SetURL(CString(u"http://example.org/"));
    link->SetHyperlink(hyperlink);
    home->AppendChild(link);

    struct Case
    {
        const char16_t* path;
        const WebTree* node;
    };
    // Letter case does not count, a backslash matches a slash, and slashes at the end of an
    // address are ignored, so the link is found with none or with two. The folder is part of the
    // path, so "guide.htm" alone finds nothing, and neither does an empty path.
    for (const Case& c : {Case{u"about.HTML", home}, Case{u"docs\\guide.htm", html}, Case{u"DOCS/Guide.htm", html},
                          Case{u"http://example.org", link}, Case{u"http://example.org//", link},
                          Case{u"guide.htm", nullptr}, Case{u"", nullptr}})
        EXPECT_EQ(doc.FindSiteNode(CString(c.path)), c.node) << Text(CString(c.path));
    // The home node is the page directly under the root. A node below it is not home, and null is
    // accepted and answered with false.
    EXPECT_TRUE(doc.IsHomeNode(home));
    EXPECT_FALSE(doc.IsHomeNode(html));
    EXPECT_FALSE(doc.IsHomeNode(nullptr));
}

TEST(SiteDocumentMembers, RemovePagesTakesARunOfPagesWithTheirSiteNodes)
{
    DornelDoc doc;
    // Four spreads of one page each, with a site node for each page directly under the root, so
    // spread, page and node numbers agree.
    for (int i = 0; i < 4; ++i) {
        auto* spread = new Spread;
        spread->InsertPage(new Page(CRect(0, 0, 72000, 72000)), nullptr, -1);
        doc.GetSpreads().Add(spread);
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(spread->GetPageProperties());
        doc.GetWebSiteProperties()->GetRoot()->AppendChild(node);
    }
    Spread* last = doc.GetSpread(3);
    HintRecorder recorder;
    doc.AddListener(&recorder);
    // None of these runs fits within four pages: one starts before the first, one would need a
    // fifth page (3 + 2), and one is longer than the site. The whole call is refused, with no
    // partial removal and no hint.
    for (const auto& [first, count] : {std::pair{-1, 2}, std::pair{3, 2}, std::pair{0, 5}}) {
        doc.RemovePages(first, count);
        EXPECT_EQ(doc.GetSpreadCount(), 4) << first << " " << count;
    }
    EXPECT_TRUE(recorder.hints.empty());

    // Pages 1 and 2 go, so the former page 3 moves up to number 1 and must know its new number.
    doc.RemovePages(1, 2);
    EXPECT_EQ(doc.GetSpreadCount(), 2);
    EXPECT_EQ(doc.GetSpread(1), last);
    EXPECT_EQ(last->GetSpreadNumber(), 1);
    // Hint 64 is sent once for each page removed.
    EXPECT_EQ(std::count(recorder.hints.begin(), recorder.hints.end(), 64), 2);
    EXPECT_EQ(doc.FindSitePage(last)->GetParent(), doc.GetWebSiteProperties()->GetRoot());
    int nodes = 0;
    // Counting the root's children shows that the nodes of the removed pages went too and that
    // none was left without a page.
    for (Tree* node = doc.GetWebSiteProperties()->GetRoot()->GetFirstChild(); node; node = node->GetNextSibling())
        ++nodes;
    EXPECT_EQ(nodes, 2);
    doc.RemoveListener(&recorder);
}

TEST(SiteDocumentMembers, SiteFoldersKeepOneParentAndNoCycle)
{
    // The root is declared first and so is destroyed last, after the folders that name it as their
    // parent.
    WebSiteDirectory root(nullptr, CString(u"Root"));
    WebSiteDirectory images(&root, CString(u"images"));
    // Held by a pointer so that it can be deleted in the middle of the test. The parent lists the
    // folder but does not own it.
    auto icons = std::make_unique<WebSiteDirectory>(&images, CString(u"icons"));
    EXPECT_EQ(Text(icons->GetWebPath()), "images/icons/");
    // Accepting this would close a ring from the root through images and icons back to the root.
    EXPECT_FALSE(icons->AddChild(&root)) << "a folder may not hold its own root";
    EXPECT_FALSE(images.AddChild(&images));
    // Adding a folder that already has a parent moves it: it leaves the list of images and joins
    // the root's, and its path shortens from "images/icons/" to "icons/".
    EXPECT_TRUE(root.AddChild(icons.get())) << "moved up";
    EXPECT_EQ(Text(icons->GetWebPath()), "icons/");
    EXPECT_TRUE(images.GetChildren().empty());
    EXPECT_EQ(root.GetChildren().size(), 2u);
    icons.reset();
    EXPECT_EQ(root.GetChildren().size(), 1u) << "a deleted folder leaves its parent's list";
}

// A cache root in a temporary folder, and the registry asking for the
// cache folders to go on every reset.
class CacheFolderTest : public ::testing::Test
{
protected:
    CacheFolderTest()
    {
        // Members are made before this body runs, so the temporary folder already exists. From
        // here on, settings and cache folders are kept inside it.
        qputenv("XDG_CONFIG_HOME", dir.Path().toUtf8());
        VCAppRegistry::Instance()->SetFiles(dir.File("user.txt"), dir.File("no-install.txt"));
        QDir().mkpath(dir.File("cache"));
        CacheFolder::SetRoot(CString(dir.File("cache")));
    }
    ~CacheFolderTest() override
    {
        // The cache root and the registry files are shared by the whole process, so they are put
        // back for later tests. This happens before dir is destroyed and its folder goes.
        CacheFolder::SetRoot(CString());
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    void AskToDeleteCaches(bool on)
    {
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Misc"), CString(u"DeleteCacheFiles"), on ? 1 : 0);
    }
    // A folder holding one file, made by hand (not by the program).
    QString MakeForeignFolder(const QString& path)
    {
        QDir().mkpath(path);
        // The tests look for this file afterwards to see whether the contents of the folder were
        // left alone.
        QFile file(path + QStringLiteral("/keep.txt"));
        file.open(QIODevice::WriteOnly);
        file.write("keep");
        return path;
    }

    TempDir dir;
};

TEST_F(CacheFolderTest, OnlyFoldersTheProgramMadeInItsCacheAreDeleted)
{
    const QString outside = MakeForeignFolder(dir.File("outside"));
    // Marked as ours, but outside the root.
    QFile(outside + QStringLiteral("/.tessary-cache")).open(QIODevice::WriteOnly);
    const QString unmarked = MakeForeignFolder(dir.File("cache/unmarked"));
    // The link lies directly in the cache and its target carries the marker, so it has to be
    // refused for being a link.
    const QString linked = dir.File("cache/linked");
    ASSERT_TRUE(QFile::link(outside, linked));
    const QString owned = CacheFolder::Create(CString(u"owned")).ToQString();
    ASSERT_FALSE(owned.isEmpty());
    const QString nested = CacheFolder::Create(CString(u"nested")).ToQString();
    // This folder has the marker and lies within the cache root, but one level too deep. Only
    // folders directly below the root count as the program's own.
    QDir().mkpath(nested + QStringLiteral("/deeper"));
    const QString nestedOwned = nested + QStringLiteral("/deeper");
    QFile(nestedOwned + QStringLiteral("/.tessary-cache")).open(QIODevice::WriteOnly);

    struct Case
    {
        const char* name;
        QString path;
        bool deleted;
    };
    // Apart from the first, these cases each lack something that a deletable folder needs. The
    // path that climbs out leads to the marked outside folder, so neither the marker nor a path
    // that starts with the cache root is enough by itself.
    for (const Case& c : {
             Case{"a folder the program made", owned, true},
             Case{"a marked folder outside the cache", outside, false},
             Case{"a folder in the cache without the marker", unmarked, false},
             Case{"a link in the cache to a marked folder", linked, false},
             Case{"a marked folder below a cache folder", nestedOwned, false},
             Case{"the cache root itself", dir.File("cache"), false},
             Case{"a path that climbs out", dir.File("cache/../outside"), false},
             Case{"no path", QString(), false},
         }) {
        // The return value and the state of the disk have to agree: true with the folder gone,
        // false with it still there.
        EXPECT_EQ(CacheFolder::DeleteOwned(CString(c.path)), c.deleted) << c.name;
        if (!c.path.isEmpty()) {
            EXPECT_EQ(QFileInfo::exists(c.path), !c.deleted) << c.name;
        }
    }
    // The outside folder was named directly, through the link and through the climbing path, and
    // its file must have survived all three.
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(unmarked + QStringLiteral("/keep.txt")));
}

TEST_F(CacheFolderTest, DeletingAFolderRemovesLinksInsideWithoutFollowingThem)
{
    const QString outside = MakeForeignFolder(dir.File("outside"));
    const QString owned = CacheFolder::Create(CString(u"owned")).ToQString();
    // One link leads to a folder and one to a file, since deleting the contents of a folder may
    // treat the two differently. Both links go, and what they point to stays.
    ASSERT_TRUE(QFile::link(outside, owned + QStringLiteral("/to-outside")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.txt"), owned + QStringLiteral("/file-link")));

    EXPECT_TRUE(CacheFolder::DeleteOwned(CString(owned)));
    EXPECT_FALSE(QFileInfo::exists(owned));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
}

TEST_F(CacheFolderTest, CreateTakesOnePlainNameAndLeavesForeignEntriesAlone)
{
    MakeForeignFolder(dir.File("cache/taken"));
    // Names that are empty, consist of dots or hold a separator of either kind are refused. The
    // last one is plain but already in use by a folder without the marker.
    for (const char16_t* name : {u"", u".", u"..", u"a/b", u"..\\up", u"taken"})
        EXPECT_TRUE(CacheFolder::Create(CString(name)).IsEmpty()) << Text(CString(name));
    // Adding a marker to the existing folder would turn it into one that DeleteOwned may remove.
    EXPECT_FALSE(QFileInfo::exists(dir.File("cache/taken/.tessary-cache")));
    EXPECT_FALSE(QFileInfo::exists(dir.File("a")));
}

TEST_F(CacheFolderTest, AResetDeletesTheDocumentsCacheFoldersOnlyWhenAsked)
{
    const QString outside = MakeForeignFolder(dir.File("outside"));
    for (const bool asked : {false, true}) {
        AskToDeleteCaches(asked);
        DornelDoc doc;
        // Both paths are noted before the reset, because afterwards the document no longer leads
        // to these folders.
        const QString gallery = doc.GetGalleryManager().GetCacheFolder().ToQString();
        const QString exportCache = doc.UseExportCache().GetFolder().ToQString();
        ASSERT_TRUE(QFileInfo(gallery).isDir());
        ASSERT_TRUE(QFileInfo(exportCache).isDir());
        doc.ResetContents();
        EXPECT_EQ(QFileInfo::exists(gallery), !asked);
        // The export cache of a document never saved goes with it, asked or
        // not (ExportCacheFolderTest keeps a saved one).
        EXPECT_FALSE(QFileInfo::exists(exportCache));
        EXPECT_EQ(doc.GetExportCache(), nullptr);
    }

    // A document naming some other folder as its cache leaves it be.
    AskToDeleteCaches(true);
    DornelDoc doc;
    // This folder lies outside the cache root and has no marker, so it has to survive even though
    // deletion is switched on.
    doc.SetExportCacheFolder(CString(outside));
    doc.ResetContents();
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
}

} // namespace
