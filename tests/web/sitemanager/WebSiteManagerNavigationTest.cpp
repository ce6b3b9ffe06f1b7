// The navigation section's style and tree pages: users counted, a used
// asset never deleted (the operation tests again), the delete question
// with Cancel and OK, copies, and the trees' script path column sorting
// against the header's arrow.
#include <gtest/gtest.h>

#include <QApplication>

#include "SiteManagerSite.h"
#include "commands/DornelCmdStack.h"
#include "document/web/DocAssetManager.h"
#include "platform/ui/MessageBoxService.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarStyle.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarStyleListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerNavTree.h"
#include "web/sitemanager/ui/WebSiteManagerNavTreeListCtrl.h"

namespace {

using Styles = WebSiteManagerNavBarStyleListCtrl;
using Trees = WebSiteManagerNavTreeListCtrl;

Kernel::CPtr<NavBarStyleDocAsset> AddStyle(DornelDoc& document, const char16_t* name)
{
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset(DocAssetManager::Of(&document)));
    auto* style = new NavBarStyle;
    style->SetName(CString(name));
    style->SetType(CString(u"tabs"));
    asset->SetStyle(style, true);
    DocAssetManager::Of(&document)->Add(asset.get());
    return asset;
}

Kernel::CPtr<NavTreeDocAsset> AddTree(DornelDoc& document, const char16_t* name, const char16_t* id)
{
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset(DocAssetManager::Of(&document)));
    auto* tree = new NavTree;
    tree->SetName(CString(name));
    tree->SetId(CString(id));
    asset->SetNavTree(tree, true);
    DocAssetManager::Of(&document)->Add(asset.get());
    return asset;
}

int AssetCount(DornelDoc& document)
{
    return int(DocAssetManager::Of(&document)->GetAssets().size());
}

template <typename Page> struct OpenPage
{
    OpenPage(SiteManagerSite& site, UINT templateId) : dialog(&site.GetDocument(), nullptr, 0, 0)
    {
        dialog.InitDialog();
        dialog.SelectPageById(templateId);
        dialog.show();
        QApplication::processEvents();
        page = dynamic_cast<Page*>(dialog.GetCurrentPage());
    }
    WebSiteManager dialog;
    Page* page = nullptr;
};

} // namespace

TEST(WebSiteManagerNavigationTest, AStyleInUseShowsItsUsersAndIsNeverDeleted)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<NavBarStyleDocAsset> used = AddStyle(document, u"Blue");
    Kernel::CPtr<NavBarStyleDocAsset> spare = AddStyle(document, u"Green");
    ScriptNavBarObject bar;
    used->AddUser(&bar);
    OpenPage<WebSiteManagerNavBarStyle> open(site, WebSiteManagerNavBarStyle::kTemplateId);
    ASSERT_TRUE(open.page);
    Styles* list = open.page->GetStyleList();
    ASSERT_EQ(list->GetRowCount(false), 2);
    const int usedRow = list->FindRow(used.get());
    EXPECT_EQ(list->GetItemText(usedRow, Styles::UsersColumn), CString(u"1"));
    EXPECT_FALSE(list->CanDeleteRow(usedRow));

    ScriptedMessageBoxes boxes;
    const int steps = site.UndoCount();
    list->DeleteRow(usedRow);
    EXPECT_TRUE(boxes.GetShown().empty()) << "a used style is not even asked about";
    EXPECT_EQ(AssetCount(document), 2);

    // Cancel keeps the spare style; OK removes it in one step.
    boxes.Answer(IDCANCEL);
    list->DeleteRow(list->FindRow(spare.get()));
    EXPECT_EQ(AssetCount(document), 2);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown().front().text.ToQString(),
              QStringLiteral("Are you sure you want to delete the navigation bar style 'Green'?"));
    boxes.Answer(IDOK);
    list->DeleteRow(list->FindRow(spare.get()));
    EXPECT_EQ(AssetCount(document), 1);
    EXPECT_EQ(list->GetRowCount(false), 1);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 200).ToQString(),
              QStringLiteral("Delete Navigation Bar Style"));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(AssetCount(document), 2);
    used->RemoveUser(&bar);
}

TEST(WebSiteManagerNavigationTest, CopiesOfStylesAndTreesAreOneAddStepEach)
{
    struct Case
    {
        bool trees;
        const char* description;
    };
    for (const Case c : {Case{false, "Add navigation bar style"}, Case{true, "Add Navigation Tree"}}) {
        SCOPED_TRACE(c.description);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        WebSiteManagerAssetListCtrl* list = nullptr;
        Kernel::CPtr<DocAsset> original;
        std::unique_ptr<OpenPage<WebSiteManagerNavTree>> treePage;
        std::unique_ptr<OpenPage<WebSiteManagerNavBarStyle>> stylePage;
        if (c.trees) {
            original = AddTree(document, u"Main links", u"customNavTree1").get();
            treePage = std::make_unique<OpenPage<WebSiteManagerNavTree>>(site, WebSiteManagerNavTree::kTemplateId);
            ASSERT_TRUE(treePage->page);
            list = treePage->page->GetTreeList();
        } else {
            original = AddStyle(document, u"Blue").get();
            stylePage =
                std::make_unique<OpenPage<WebSiteManagerNavBarStyle>>(site, WebSiteManagerNavBarStyle::kTemplateId);
            ASSERT_TRUE(stylePage->page);
            list = stylePage->page->GetStyleList();
        }
        const int steps = site.UndoCount();
        list->CopyRow(list->FindRow(original.get()));
        EXPECT_EQ(AssetCount(document), 2);
        EXPECT_EQ(list->GetRowCount(false), 2);
        EXPECT_EQ(site.UndoCount(), steps + 1);
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 200).ToQString(), QString::fromLatin1(c.description));
        EXPECT_EQ(list->GetItemText(0, 0), list->GetItemText(1, 0)) << "the copy keeps the values";
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        EXPECT_EQ(AssetCount(document), 1);
    }
}

TEST(WebSiteManagerNavigationTest, TreesShowTheirScriptPathsSortedAgainstTheHeader)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddTree(document, u"Alpha", u"customNavTree1");
    AddTree(document, u"Beta", u"customNavTree2");
    OpenPage<WebSiteManagerNavTree> open(site, WebSiteManagerNavTree::kTemplateId);
    ASSERT_TRUE(open.page);
    Trees* list = open.page->GetTreeList();
    ASSERT_EQ(list->GetRowCount(false), 2);
    list->SortByColumn(Trees::FileColumn, true);
    const QString first = list->GetItemText(0, Trees::FileColumn).ToQString();
    const QString second = list->GetItemText(1, Trees::FileColumn).ToQString();
    EXPECT_TRUE(first.endsWith(QStringLiteral("customnavtree2.js"))) << first.toStdString();
    EXPECT_GT(first, second) << "ascending in the header lists the greatest path first";
    list->SortByColumn(Trees::NameColumn, true);
    EXPECT_EQ(list->GetItemText(0, Trees::NameColumn), CString(u"Alpha"));
    list->SortByColumn(Trees::NameColumn, false);
    EXPECT_EQ(list->GetItemText(0, Trees::NameColumn), CString(u"Beta"));
    EXPECT_EQ(list->GetItemText(0, Trees::UsersColumn), CString(u"0"));
}
