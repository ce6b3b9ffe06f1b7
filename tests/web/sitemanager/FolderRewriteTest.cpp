// A folder given a new name takes with it what the web objects, bars,
// forms and document assets publish into it, and Undo brings each back.
#include <gtest/gtest.h>

#include <functional>

#include "ResourceSite.h"
#include "SiteManagerSite.h"
#include "support/TempDir.h"
#include "commands/CmdTransaction.h"
#include "commands/EditWebSiteDirectoryCmd.h"
#include "document/web/DocAssetManager.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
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
#include "web/objects/RolloverObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/objects/VideoObject.h"

namespace {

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

const WebExportInfo& FirstImageSettings(const ScriptNavBarOptionTree* options)
{
    return static_cast<const ScriptNavBarOptionImage*>(options->GetOptionList().GetAt(0))->GetExportInfo();
}

// A folder of the name under the site root, made as the Files page makes
// one; null when it could not be.
WebSiteDirectory* AddFolder(DornelDoc& document, const char16_t* name)
{
    auto add = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    if (!add->SetAdd(document.GetWebRootDir(), CString(name)))
        return nullptr;
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(add.get()));
    return document.GetWebRootDir()->FindChild(CString(name));
}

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

TEST(FolderRewrite, WebObjectsBarsFormsAndAssetsFollowARenamedFolder)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* files = AddFolder(document, u"files");
    ASSERT_TRUE(files);
    Layer* layer = document.GetSpread(0)->GetNextLayer();
    const auto place = [&](DrawObject* object) {
        object->SetSize(CSize(10000, 10000));
        layer->AddObject(object, true);
    };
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
    auto* below = new HyperlinkTree;
    below->SetTitle(CString(u"Order form"));
    LinkFile(below->GetHyperlink(), u"/nowhere/order.pdf", files);
    entry->AppendChild(below);
    map->SetCustomTree(entry);
    place(map);

    auto* bar = new ScriptNavBarObject;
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
    for (const char16_t* text : {u"plain", u"linked"}) {
        auto* line = new AnimatedMarqueeParam;
        line->SetText(CString(text));
        marquee->AddMessage(line);
    }
    LinkFile(*marquee->GetMessage(1)->GetHyperlink(), u"/nowhere/notes.txt", files);
    place(marquee);

    auto* movie = new VideoObject(File(u"/nowhere/film.swf").get(), nullptr);
    movie->GetVideoResources().Add(File(u"/nowhere/scene.xml"));
    movie->GetHyperlink()->SetOutputFile(WebOutputFile(files));
    place(movie);

    auto* menu = new HyperlinkTree;
    menu->SetTitle(CString(u"Price list"));
    LinkFile(menu->GetHyperlink(), u"/nowhere/prices.pdf", files);
    auto* tree = new NavTree(menu);
    delete menu;
    tree->GetOutputFile().SetDirectory(files);
    Kernel::CPtr<NavTreeDocAsset> navigation(new NavTreeDocAsset);
    navigation->SetNavTree(tree, true);
    DocAssetManager::Of(&document)->Add(navigation.get());

    auto* style = new NavBarStyle;
    style->SetName(CString(u"Blue"));
    style->SetOptionTree(OneImageOption(document, named, true), true);
    Kernel::CPtr<NavBarStyleDocAsset> styleAsset(new NavBarStyleDocAsset);
    styleAsset->SetStyle(style, true);
    DocAssetManager::Of(&document)->Add(styleAsset.get());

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
        {"a navigation tree's script", [&]() -> auto& { return navigation->GetNavTree()->GetOutputFile(); }},
        {"a file a navigation tree links",
         [&]() -> auto& { return navigation->GetNavTree()->GetTree()->GetHyperlink().GetOutputFile(); }},
        {"a bar style's option picture",
         [&]() -> auto& { return FirstImageSettings(style->GetOptionTree()).GetUserOutputFile(); }},
    };
    const auto paths = [&] {
        std::vector<std::string> saved;
        for (const auto& row : rows)
            saved.push_back(row.file().GetSavedPath().ToQString().toStdString());
        return saved;
    };
    const std::vector<std::string> inFiles(std::size(rows), "files/");
    const std::vector<std::string> inMedia(std::size(rows), "media/");
    ASSERT_EQ(paths(), inFiles);

    ASSERT_TRUE(Rename(document, files, u"media"));
    const std::vector<std::string> renamed = paths();
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(renamed[i], "media/") << rows[i].source;
    for (const auto& row : rows)
        EXPECT_EQ(row.file().GetDirectory(document.GetWebRootDir()), files) << row.source;

    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(paths(), inFiles) << "Undo puts every file back";
    ASSERT_TRUE(document.GetCmdStack()->Redo());
    EXPECT_EQ(paths(), inMedia);
}

// A folder made on the Files page is kept with the site. Disabled: the
// package stores no folder tree yet, so a reopened site has only its root,
// pictures and scripts folders, and every file placed in a folder of the
// user's falls back to the root.
TEST(FolderRewrite, DISABLED_AUserFolderIsKeptAcrossSaveAndOpen)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("f.tsy"));
    {
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        ASSERT_TRUE(AddFolder(document, u"files"));
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
    EXPECT_TRUE(reopened.GetWebRootDir()->FindChild(CString(u"files")));
}
