// A folder given a new name takes with it what the web objects, bars,
// forms and document assets publish into it, and Undo brings each back.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QFile>

#include "ResourceSite.h"
#include "SiteManagerSite.h"
#include "support/TempDir.h"
#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "document/web/DocAssetManager.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "web/forms/WebFormObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/objects/VideoObject.h"

namespace {

// The result of Create is not looked at, since the tests pass paths under /nowhere and need a
// resource that carries a path, not a file that can be read.
Kernel::CPtr<FileResource> File(const char16_t* path)
{
    Kernel::CPtr<FileResource> resource(new FileResource);
    resource->Create(CString(path), false, nullptr);
    return resource;
}

// A file link published into the folder.
void LinkFile(Hyperlink& link, const char16_t* path, const WebSiteDirectory* folder)
{
    link.SetFile(File(path).get(), CString());
    link.SetOutputFile(WebOutputFile(folder));
}

// Picture settings that name their own file, in the folder.
WebExportInfo NamedInto(const WebSiteDirectory* folder)
{
    WebExportInfo settings;
    settings.SetWebPictureOption(WebExportInfo::PictureUserName);
    settings.GetUserOutputFile().SetDirectory(folder);
    return settings;
}

// Builds an option tree whose only entry, at index 0, is a picture option with the given settings;
// FirstImageSettings relies on that place. The tree is newly allocated, so the caller has to keep
// it or hand it on.
ScriptNavBarOptionTreeRoot* OneImageOption(DornelDoc& document, const WebExportInfo& settings, bool exported)
{
    auto* options = new ScriptNavBarOptionTreeRoot;
    auto* image = new ScriptNavBarOptionImage;
    image->SetName(CString(u"logo"));
    image->SetExported(exported);
    image->SetImage(ResourceSite::Embedded(document, ResourceSite::PngBytes(4, 4, 50), QStringLiteral("logo.png")).get(),
                    &settings, true, 0, 0);
    options->GetOptionList().Append(image);
    return options;
}

// The cast is unchecked: the tree must have an entry, and the first one must be a picture option,
// as in the trees from OneImageOption.
const WebExportInfo& FirstImageSettings(const ScriptNavBarOptionTree* options)
{
    return static_cast<const ScriptNavBarOptionImage*>(options->GetOptionList().GetAt(0))->GetExportInfo();
}

// A folder of the name under the site root, made as the Files page makes
// one; null when it could not be.
WebSiteDirectory* AddFolder(DornelDoc& document, const char16_t* name)
{
    auto add = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    // A name the command refuses ends here, before any transaction is opened.
    if (!add->SetAdd(document.GetWebRootDir(), CString(name)))
        return nullptr;
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(add.get()));
    // Looked up by name after the command has run, so the caller gets the folder that really
    // stands in the tree.
    return document.GetWebRootDir()->FindChild(CString(name));
}

// Renames through the command stack in one transaction, so a single Undo takes it back. False
// means the command refused the name and nothing was run.
bool Rename(DornelDoc& document, WebSiteDirectory* folder, const char16_t* name)
{
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    if (!command->SetRename(folder, CString(name)))
        return false;
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    return true;
}

} // namespace

// Sets up one holder for each way a folder can be referred to, all pointing into "files", then
// renames the folder once. The saved path of every holder is read before the rename, after it,
// after Undo and after Redo.
TEST(FolderRewrite, WebObjectsBarsFormsAndAssetsFollowARenamedFolder)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* files = AddFolder(document, u"files");
    ASSERT_TRUE(files);
    Layer* layer = document.GetSpread(0)->GetNextLayer();
    // All objects go on the same layer of the first spread, so a walk over the document's objects
    // can reach them. The raw pointers stay in use below to read the objects back.
    const auto place = [&](DrawObject* object) {
        object->SetSize(CSize(10000, 10000));
        layer->AddObject(object, true);
    };
    // Used for five pictures: the rollover state, both pictures of the pop-up rollover, the script
    // bar's option and the bar style's option.
    const WebExportInfo named = NamedInto(files);

    auto* applet = new JavaAppletObject;
    applet->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(File(u"/nowhere/Clock.class").get()));
    applet->GetClassResourcePair().GetOutputFile().SetDirectory(files);
    place(applet);

    auto* rollover = new RolloverObject;
    rollover->SetStateExportInfo(RolloverObject::Over, &named);
    place(rollover);

    auto* popup = new PopupRolloverObject;
    popup->SetImageExportInfo(&named);
    popup->GetPopupDrawObject().SetImageExportInfo(&named);
    place(popup);

    auto* map = new SiteMapNavBarObject;
    auto* entry = new HyperlinkTree;
    entry->SetTitle(CString(u"Forms"));
    // The file hangs on the child, while the entry above has only a title, so the rename has to go
    // down the tree and not stop at its top level.
    auto* below = new HyperlinkTree;
    below->SetTitle(CString(u"Order form"));
    LinkFile(below->GetHyperlink(), u"/nowhere/order.pdf", files);
    entry->AppendChild(below);
    map->SetCustomTree(entry);
    place(map);

    auto* bar = new ScriptNavBarObject;
    // The test keeps ownership of this tree, and the row below reads the bar's options through
    // GetOptionTree instead. The picture is marked as not exported, because its folder has to
    // follow even when it is not published.
    const std::unique_ptr<ScriptNavBarOptionTreeRoot> barOptions(OneImageOption(document, named, false));
    bar->SetOptionTree(barOptions.get());
    place(bar);

    auto* form = new WebFormObject;
    form->SetScriptResource(Kernel::CPtr<VorelGDI::DocResource>(File(u"/nowhere/order.php").get()));
    form->GetScriptResourcePair().GetOutputFile().SetDirectory(files);
    auto* thanks = new Hyperlink;
    LinkFile(*thanks, u"/nowhere/thanks.pdf", files);
    form->SetRedirectLink(thanks, true);
    place(form);

    auto* marquee = new AnimatedMarqueeObject;
    // Only the second message gets a file, so the one at index 0 checks that a line without a file
    // does not end the walk.
    for (const char16_t* text : {u"plain", u"linked"}) {
        auto* line = new AnimatedMarqueeParam;
        line->SetText(CString(text));
        marquee->AddMessage(line);
    }
    LinkFile(*marquee->GetMessage(1)->GetHyperlink(), u"/nowhere/notes.txt", files);
    place(marquee);

    auto* movie = new VideoObject(File(u"/nowhere/film.swf").get(), nullptr);
    movie->GetVideoResources().Add(File(u"/nowhere/scene.xml"));
    // The folder is set once, on the movie's link, and stands for the media file and the added
    // resource alike; the row below therefore reads just that link.
    movie->GetHyperlink()->SetOutputFile(WebOutputFile(files));
    place(movie);

    auto* imported = new PVRolloverObject;
    imported->GetRolloverResources().Add(File(u"/nowhere/button.png"));
    // This object holds a folder connection of its own instead of an output file, which is why its
    // row reads GetDirectoryConnection.
    imported->SetOutputDirectory(files);
    place(imported);

    auto* menu = new HyperlinkTree;
    menu->SetTitle(CString(u"Price list"));
    LinkFile(menu->GetHyperlink(), u"/nowhere/prices.pdf", files);
    auto* tree = new NavTree(menu);
    // The menu serves only to build the tree and is gone from here on; its link is read later
    // through the tree's own GetTree.
    delete menu;
    tree->GetOutputFile().SetDirectory(files);
    Kernel::CPtr<NavTreeDocAsset> navigation(new NavTreeDocAsset);
    navigation->SetNavTree(tree, true);
    // Assets belong to the document's asset manager and lie on no layer, so a walk over page
    // objects alone would miss this one and the bar style.
    DocAssetManager::Of(&document)->Add(navigation.get());

    auto* style = new NavBarStyle;
    style->SetName(CString(u"Blue"));
    // The counterpart to the script bar above: here the option picture is marked as exported, and
    // the tree is handed over without the test keeping an owner for it.
    style->SetOptionTree(OneImageOption(document, named, true), true);
    Kernel::CPtr<NavBarStyleDocAsset> styleAsset(new NavBarStyleDocAsset);
    styleAsset->SetStyle(style, true);
    DocAssetManager::Of(&document)->Add(styleAsset.get());

    // Each row fetches its connection anew at every call, so it reads what the object holds at
    // that moment, even if a command has replaced the settings. The lambdas must return auto&:
    // with plain auto the function would hand out a reference to a temporary copy that is already
    // gone.
    const struct
    {
        const char* source;
        std::function<const WebSiteDirectoryConnection&()> file;
    } rows[] = {
        {"an applet's class file", [&]() -> auto& { return applet->GetClassResourcePair().GetOutputFile(); }},
        {"a rollover state's picture",
         [&]() -> auto& { return rollover->GetStateExportInfo(RolloverObject::Over).GetUserOutputFile(); }},
        {"a pop-up rollover's own picture", [&]() -> auto& { return popup->GetImageExportInfo().GetUserOutputFile(); }},
        {"a pop-up rollover's shown picture",
         [&]() -> auto& { return popup->GetPopupDrawObject().GetImageExportInfo().GetUserOutputFile(); }},
        {"a file linked below a bar's own entry",
         [&]() -> auto& { return map->GetCustomTree()->GetFirstItem()->GetHyperlink().GetOutputFile(); }},
        {"an unpublished option picture of a script bar",
         [&]() -> auto& { return FirstImageSettings(bar->GetOptionTree()).GetUserOutputFile(); }},
        {"a form's script", [&]() -> auto& { return form->GetScriptResourcePair().GetOutputFile(); }},
        {"a form's redirect file", [&]() -> auto& { return form->GetRedirectLink()->GetOutputFile(); }},
        {"a marquee line's file", [&]() -> auto& { return marquee->GetMessage(1)->GetHyperlink()->GetOutputFile(); }},
        {"a movie's media and resource files", [&]() -> auto& { return movie->GetHyperlink()->GetOutputFile(); }},
        {"an imported rollover's folder", [&]() -> auto& { return imported->GetDirectoryConnection(); }},
        {"a navigation tree's script", [&]() -> auto& { return navigation->GetNavTree()->GetOutputFile(); }},
        {"a file a navigation tree links",
         [&]() -> auto& { return navigation->GetNavTree()->GetTree()->GetHyperlink().GetOutputFile(); }},
        {"a bar style's option picture",
         [&]() -> auto& { return FirstImageSettings(style->GetOptionTree()).GetUserOutputFile(); }},
    };
    // The paths come in the order of the rows, so element i belongs to rows[i].
    const auto paths = [&] {
        std::vector<std::string> saved;
        for (const auto& row : rows)
            saved.push_back(row.file().GetSavedPath().ToQString().toStdString());
        return saved;
    };
    const std::vector<std::string> inFiles(std::size(rows), "files/");
    const std::vector<std::string> inMedia(std::size(rows), "media/");
    // Checked before the rename, so that a holder set up wrongly fails here and is not mistaken
    // for one that did not follow.
    ASSERT_EQ(paths(), inFiles);

    ASSERT_TRUE(Rename(document, files, u"media"));
    // Compared one by one, so that a failure names the holder that stayed behind.
    const std::vector<std::string> renamed = paths();
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(renamed[i], "media/") << rows[i].source;
    // The rename keeps the same folder object, so each connection must still lead to it from the
    // root, besides showing the new path.
    for (const auto& row : rows)
        EXPECT_EQ(row.file().GetDirectory(document.GetWebRootDir()), files) << row.source;

    // One step has to bring back the folder's name and all the paths together.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(paths(), inFiles) << "Undo puts every file back";
    ASSERT_TRUE(document.GetCmdStack()->Redo());
    EXPECT_EQ(paths(), inMedia);
}

// A folder made on the Files page is kept with the site, with the folders
// below it and the pages placed in them; the pictures and scripts folders
// are the reopened root's own children, one owner each.
TEST(FolderRewrite, AUserFolderIsKeptAcrossSaveAndOpen)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("f.tsy"));
    {
        // The site lives only in this block, so the reopened document below can draw on nothing
        // but the saved file.
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        WebSiteDirectory* files = AddFolder(document, u"files");
        ASSERT_TRUE(files);
        // Made directly under its parent instead of by a command; the lookup of "files/deep" after
        // reopening shows that it joined the tree.
        auto* deep = new WebSiteDirectory(files, CString(u"deep"));
        // Sets a property on the folder, to see that more than its name and place is kept.
        deep->SetAddToRobot(true);
        document.GetSpread(0)->GetPageProperties()->SetDirectory(deep);
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
    WebSiteDirectory* root = reopened.GetWebRootDir();
    WebSiteDirectory* deep = root->FindByPath(CString(u"files/deep"));
    ASSERT_TRUE(deep);
    EXPECT_TRUE(deep->GetAddToRobot());
    // Compares pointers: the page must refer to the very folder in the reopened tree, not to a
    // second one of the same name.
    EXPECT_EQ(reopened.GetSpread(0)->GetPageProperties()->GetDirectory(root), deep)
        << "the page stays in its folder";
    ASSERT_TRUE(reopened.GetWebGeneratedDir());
    ASSERT_TRUE(reopened.GetWebScriptsDir());
    EXPECT_EQ(reopened.GetWebGeneratedDir()->GetParent(), root);
    EXPECT_EQ(reopened.GetWebScriptsDir()->GetParent(), root);
    EXPECT_EQ(reopened.GetWebGeneratedDir()->GetName(), CString(u"tzimages"));
    EXPECT_EQ(reopened.GetWebScriptsDir()->GetName(), CString(u"tzscripts"));
    // The three are "files", "tzimages" and "tzscripts"; "deep" lies under "files" and does not
    // count here.
    EXPECT_EQ(root->GetChildren().size(), 3u) << "no folder made twice";
}

namespace {

// The package again with its "document" fork changed.
void RewriteDocumentFork(const QString& from, const QString& to, const std::function<void(QByteArray&)>& change)
{
    // Copies the archive member by member and passes only document.xml through the change. The two
    // paths must differ, as the source is still open while the copy is written. An ASSERT that
    // fails leaves this helper only, and the calling test goes on.
    VCCompressionArchive in;
    ASSERT_EQ(in.OpenArchive(CString(from)), 0);
    VCCompressionArchive out;
    ASSERT_EQ(out.CreateArchive(CString(to)), 0);
    for (const QString& member : in.GetMemberNames()) {
        QByteArray bytes;
        ASSERT_TRUE(in.Extract(CString(member), bytes));
        if (member == QStringLiteral("document.xml"))
            change(bytes);
        ASSERT_GE(out.AddFile(CString(member), bytes.constData(), bytes.size()), 0);
    }
    in.CloseArchive(true);
    // The copy has to be closed before anyone opens it, and closing can fail too.
    ASSERT_TRUE(out.CloseArchive());
}

// Where the fork's node of the key starts and ends, with what it holds;
// start is -1 when there is none.
std::pair<qsizetype, qsizetype> NodeSpan(const QByteArray& xml, const char* key)
{
    // The closing quote is part of the search, so a key that merely begins with the same letters
    // does not match. The first match in the text counts, at whatever level it stands.
    const qsizetype start = xml.indexOf(QByteArray("<node key=\"") + key + '"');
    // Walks the tags from the start and counts the nodes still open. In <node key="A"><node
    // key="B"/></node> the first tag gives depth 1 and moves to 14, the self-closed one leaves the
    // depth alone and moves to 29, and the end tag brings it to 0 at 36, so A spans 0 to 36. With
    // no match the loop is not entered.
    for (qsizetype at = start, depth = 0; start >= 0;) {
        const qsizetype open = xml.indexOf("<node", at);
        const qsizetype close = xml.indexOf("</node>", at);
        // Without a further end tag the node cannot be closed, and the result is the same as for a
        // missing key.
        if (close < 0)
            break;
        if (open >= 0 && open < close) {
            // The tag is taken to end at the next '>', so attribute values must not contain that
            // character.
            const qsizetype tagEnd = xml.indexOf('>', open);
            at = tagEnd + 1;
            // A self-closed tag opens no level. At depth 0 it is the wanted node itself, and its
            // span ends with the tag.
            if (xml.at(tagEnd - 1) != '/')
                ++depth;
            else if (depth == 0)
                return {start, at};
        } else {
            // 7 is the length of "</node>", so the end of the span lies just past the tag.
            at = close + 7;
            if (--depth == 0)
                return {start, at};
        }
    }
    return {-1, -1};
}

// Cuts the node out with everything nested in it. A key that is not there fails the test, so a row
// cannot pass by having changed nothing.
void RemoveKey(QByteArray& xml, const char* key)
{
    const auto [start, end] = NodeSpan(xml, key);
    ASSERT_GE(start, 0) << key;
    xml.remove(start, end - start);
}

} // namespace

// Older packages hold no folder tree, and a stored tree may be damaged:
// the site still opens, with a pictures and a scripts folder inside its
// root, and keeps whatever user folder could be read.
TEST(FolderRewrite, AnOlderOrDamagedFolderTreeStillOpens)
{
    struct Row
    {
        const char* name;
        std::function<void(QByteArray&)> change;
        // Whether the folder "files" must still be there after opening; when false, it must be
        // gone.
        bool keepsFiles;
    };
    const Row rows[] = {
        {"an older package without the folder keys",
         [](QByteArray& xml) {
             // Each call searches the text again, so the bytes moved by one removal do not matter
             // to the next.
             for (const char* key : {"WebRootDir", "WebGeneratedDir", "WebScriptsDir"})
                 RemoveKey(xml, key);
         },
         false},
        {"a root that is no folder",
         [](QByteArray& xml) {
             const qsizetype at = NodeSpan(xml, "WebRootDir").first;
             ASSERT_GE(at, 0);
             const qsizetype cls = xml.indexOf("WebSiteDirectory", at);
             // 16 is the length of "WebSiteDirectory". Only the first mention after the start of
             // the node is replaced, so the folders further down keep their class.
             xml.replace(cls, 16, "WebOutputFile");
         },
         false},
        {"a tree whose pictures folder is missing",
         [](QByteArray& xml) {
             const auto [start, end] = NodeSpan(xml, "WebRootDir");
             const qsizetype at = xml.indexOf(">tzimages<", start);
             // A search without a match gives -1 and fails here; the next check makes sure that
             // the name found belongs to the root's own tree.
             ASSERT_GE(at, start);
             ASSERT_LT(at, end);
             // Skips the '>' and replaces the 8 letters of "tzimages". The tree can still be read
             // and keeps "files", but holds no folder of the expected name, so opening has to
             // provide one.
             xml.replace(at + 1, 8, "oldimages");
         },
         true},
        {"pictures and scripts keys naming one folder",
         [](QByteArray& xml) {
             // Goes first, so that the copy inserted below is the only node with this key. The
             // span is measured only afterwards, since the removal may shift it.
             RemoveKey(xml, "WebScriptsDir");
             const auto [start, end] = NodeSpan(xml, "WebGeneratedDir");
             ASSERT_GE(start, 0);
             QByteArray copy = xml.mid(start, end - start);
             // Only the key of the copy changes, so both keys now describe the same folder.
             copy.replace("WebGeneratedDir", "WebScriptsDir");
             xml.insert(end, copy);
         },
         true},
    };
    TempDir dir;
    // Saved once and never altered, so each row starts from the same sound package and its damage
    // does not add up.
    const QString good = dir.File(QStringLiteral("good.tsy"));
    {
        SiteManagerSite site;
        ASSERT_TRUE(AddFolder(site.GetDocument(), u"files"));
        site.GetDocument().SetQuiet(true);
        ASSERT_TRUE(site.GetDocument().SavePackageFile(CString(good)));
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QStringLiteral("changed.tsy"));
        // The rows share one file name; removing the old file keeps a row from opening what the
        // row before it left behind.
        QFile::remove(path);
        RewriteDocumentFork(good, path, row.change);
        DornelDoc reopened;
        reopened.SetQuiet(true);
        ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
        WebSiteDirectory* root = reopened.GetWebRootDir();
        ASSERT_TRUE(root);
        // Holds even where the stored root was missing or of another class: the document must then
        // have a root of its own.
        EXPECT_EQ(root->GetType(), WebSiteDirectory::Root);
        ASSERT_TRUE(reopened.GetWebGeneratedDir());
        ASSERT_TRUE(reopened.GetWebScriptsDir());
        // Matters most for the last row, where one folder is stored under both keys and must not
        // end up serving as both.
        EXPECT_NE(reopened.GetWebGeneratedDir(), reopened.GetWebScriptsDir());
        EXPECT_EQ(reopened.GetWebGeneratedDir()->GetParent(), root);
        EXPECT_EQ(reopened.GetWebScriptsDir()->GetParent(), root);
        EXPECT_EQ(reopened.GetWebGeneratedDir()->GetName(), CString(u"tzimages"));
        EXPECT_EQ(reopened.GetWebScriptsDir()->GetName(), CString(u"tzscripts"));
        // Checks both directions: the folder is lost when the root could not be read, as in the
        // first two rows, and kept in the other two.
        EXPECT_EQ(root->FindChild(CString(u"files")) != nullptr, row.keepsFiles);
    }
}
