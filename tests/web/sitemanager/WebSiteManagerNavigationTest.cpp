// The navigation section's style and tree pages: users counted, a used
// asset never deleted (the operation tests again), the delete question
// with Cancel and OK, copies, and the trees' script path column sorting
// against the header's arrow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidgetItem>

#include "SiteManagerSite.h"
#include "commands/DornelCmdStack.h"
#include "document/web/DocAssetManager.h"
#include "document/IDocumentHost.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/ui/NavBarStyleWizardDlg.h"
#include "web/navbars/ui/NavBarStyleWizardEditor.h"
#include "web/sitemanager/ui/CStyleTypeDlg.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "web/sitemanager/ui/WebSiteManagerNavBar.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarStyle.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarStyleListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerNavTree.h"
#include "web/sitemanager/ui/WebSiteManagerNavTreeListCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

using Styles = WebSiteManagerNavBarStyleListCtrl;
using Trees = WebSiteManagerNavTreeListCtrl;

// Builds a style of type "tabs" and registers it with the document's asset manager directly, not
// through a command. The tests read UndoCount after this setup, so it never enters their step
// counts. The returned pointer is what the tests later pass to FindRow.
Kernel::CPtr<NavBarStyleDocAsset> AddStyle(DornelDoc& document, const char16_t* name)
{
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset(DocAssetManager::Of(&document)));
    auto* style = new NavBarStyle;
    style->SetName(CString(name));
    style->SetType(CString(u"tabs"));
    // The style is filled in and attached before the asset is added, so the manager never holds an
    // asset without its style.
    asset->SetStyle(style, true);
    DocAssetManager::Of(&document)->Add(asset.get());
    return asset;
}

// Places a bar on a spread's layer without going through the command stack. The description tells
// the bars apart for a reader, while the tests find their rows by object pointer.
ScriptNavBarObject* PlaceBar(Spread* spread, const char16_t* description)
{
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"tabs"));
    bar->SetNavBarDescription(CString(description));
    spread->GetNextLayer()->AddObject(bar, true);
    // Called only once the bar is on its layer, because it tells the bar that it now belongs to a
    // document.
    bar->OnReturnedToDocument();
    return bar;
}

// The tree counterpart of AddStyle. The id matters as well as the name: the script's file name
// comes from it, so "customNavTree1" is listed as customnavtree1.js.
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

// Counts styles and trees alike. A new site holds no assets, so after two Add calls the tests
// expect exactly 2. The cast lets the result be compared with plain int literals.
int AssetCount(DornelDoc& document)
{
    return int(DocAssetManager::Of(&document)->GetAssets().size());
}

// Opens the site manager on one page and keeps the dialog alive for as long as the test uses the
// page. Declare it after the SiteManagerSite: locals are destroyed in reverse order, so the dialog
// then goes before the document it was given.
template <typename Page> struct OpenPage
{
    OpenPage(SiteManagerSite& site, UINT templateId) : dialog(&site.GetDocument(), nullptr, 0, 0)
    {
        dialog.InitDialog();
        dialog.SelectPageById(templateId);
        dialog.show();
        // Lets the events queued by show() run, so the page is read in the state a user would see.
        QApplication::processEvents();
        // Gives null when the current page is of another type. A constructor cannot hold a fatal
        // gtest assertion, so each test checks page itself before using it.
        page = dynamic_cast<Page*>(dialog.GetCurrentPage());
    }
    WebSiteManager dialog;
    // Points to a page of the dialog above and is not deleted here.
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
    // One registered user is enough to give the "1" in the users column and to block deletion. The
    // bar need not be placed in the document for this.
    used->AddUser(&bar);
    OpenPage<WebSiteManagerNavBarStyle> open(site, WebSiteManagerNavBarStyle::kTemplateId);
    ASSERT_TRUE(open.page);
    Styles* list = open.page->GetStyleList();
    ASSERT_EQ(list->GetRowCount(false), 2);
    // Rows are looked up by asset, not by the order of adding, since the list has its own sort
    // order.
    const int usedRow = list->FindRow(used.get());
    EXPECT_EQ(list->GetItemText(usedRow, Styles::UsersColumn), CString(u"1"));
    EXPECT_FALSE(list->CanDeleteRow(usedRow));

    ScriptedMessageBoxes boxes;
    // Taken before all three delete attempts, so the later steps + 1 proves that the refused and
    // the cancelled one left nothing on the undo stack.
    const int steps = site.UndoCount();
    list->DeleteRow(usedRow);
    EXPECT_TRUE(boxes.GetShown().empty()) << "a used style is not even asked about";
    EXPECT_EQ(AssetCount(document), 2);

    // Cancel keeps the spare style; OK removes it in one step.
    boxes.Answer(IDCANCEL);
    // With Cancel queued, the question appears but both assets stay. This is the first box shown,
    // which is why front() below holds its text.
    list->DeleteRow(list->FindRow(spare.get()));
    EXPECT_EQ(AssetCount(document), 2);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown().front().text.ToQString(),
              QStringLiteral("Are you sure you want to delete the navigation bar style 'Green'?"));
    boxes.Answer(IDOK);
    // The row is looked up again rather than reused from the cancelled attempt.
    list->DeleteRow(list->FindRow(spare.get()));
    EXPECT_EQ(AssetCount(document), 1);
    EXPECT_EQ(list->GetRowCount(false), 1);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 200).ToQString(),
              QStringLiteral("Delete Navigation Bar Style"));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(AssetCount(document), 2);
    // The bar is a local declared after the asset pointer, so it is destroyed first. Removing it
    // here keeps the asset from holding a user that no longer exists.
    used->RemoveUser(&bar);
}

TEST(WebSiteManagerNavigationTest, CopiesOfStylesAndTreesAreOneAddStepEach)
{
    struct Case
    {
        // Chooses the page: false runs the style list, true the tree list.
        bool trees;
        const char* description;
    };
    // The descriptions are compared exactly, including their differing capitals, and also label
    // the failing case through SCOPED_TRACE.
    for (const Case c : {Case{false, "Add navigation bar style"}, Case{true, "Add Navigation Tree"}}) {
        SCOPED_TRACE(c.description);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        // Both lists are driven through their common base class, so the copy checks below are
        // written once.
        WebSiteManagerAssetListCtrl* list = nullptr;
        Kernel::CPtr<DocAsset> original;
        // Held outside the branches because the list pointer refers into the open dialog and must
        // stay valid after the if. Only one of the two is filled in each round.
        std::unique_ptr<OpenPage<WebSiteManagerNavTree>> treePage;
        std::unique_ptr<OpenPage<WebSiteManagerNavBarStyle>> stylePage;
        if (c.trees) {
            // The temporary returned by AddTree lives until the end of this statement, so the
            // asset is still held when original takes it over.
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
        // Comparing the two rows with each other works whichever of them the sort puts first.
        // Column 0 has the same text in both because the copy takes over the name.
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
    // The same flag gives opposite orders in the two columns. Here true puts customnavtree2.js
    // above customnavtree1.js, while in the name column true puts Alpha above Beta.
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

// The file column shows where the export puts each tree's script: without
// Export Options that is the scripts folder, not the site root.
TEST(WebSiteManagerNavigationTest, TreesShowTheFolderTheirScriptIsPublishedIn)
{
    struct Case
    {
        const char16_t* folder; // a sub-folder of the root, or none
        const char16_t* name;   // the stored name, or none
        const char* shown;      // "<scripts>/" stands for the scripts folder's path
    };
    // A tree with neither folder nor name goes to the scripts folder. Setting either one makes the
    // path count from the root: "menu.js" alone stays there, and "trees" alone gives
    // trees/menutree.js, the default name made from the id "menuTree". A stored name that climbs
    // out with "../" is not shown; the default name takes its place, at the root.
    const Case cases[] = {
        {nullptr, nullptr, "<scripts>/menutree.js"},
        {nullptr, u"menu.js", "menu.js"},
        {u"trees", u"menu.js", "trees/menu.js"},
        {u"trees", nullptr, "trees/menutree.js"},
        {nullptr, u"../../outside.js", "menutree.js"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        Kernel::CPtr<NavTreeDocAsset> asset = AddTree(document, u"Menu", u"menuTree");
        WebOutputFile& output = asset->GetNavTree()->GetOutputFile();
        if (c.folder)
            output.SetDirectory(new WebSiteDirectory(document.GetWebRootDir(), CString(c.folder)));
        if (c.name)
            output.SetExplicitName(CString(c.name));
        const WebSiteDirectory* scripts = document.GetWebScriptsDir();
        ASSERT_TRUE(scripts);
        // With an empty path the first case would expect a bare "menutree.js" and could no longer
        // tell the scripts folder from the root.
        ASSERT_FALSE(scripts->GetWebPath().IsEmpty()) << "a site has a scripts folder below the root";
        QString expected = QString::fromLatin1(c.shown);
        // Only the first case contains the placeholder; the other texts pass through unchanged.
        // The slash is replaced too, so the folder's path has to end with its own.
        expected.replace(QStringLiteral("<scripts>/"), scripts->GetWebPath().ToQString());

        OpenPage<WebSiteManagerNavTree> open(site, WebSiteManagerNavTree::kTemplateId);
        ASSERT_TRUE(open.page);
        Trees* list = open.page->GetTreeList();
        ASSERT_EQ(list->GetRowCount(false), 1);
        EXPECT_EQ(list->GetItemText(0, Trees::FileColumn).ToQString(), expected);
    }
}

TEST(WebSiteManagerNavigationTest, TreeAndStyleOfSeveralBarsAreOneStepWhenThePageIsLeft)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<NavBarStyleDocAsset> blue = AddStyle(document, u"Blue");
    Kernel::CPtr<NavBarStyleDocAsset> green = AddStyle(document, u"Green");
    Kernel::CPtr<NavTreeDocAsset> tree = AddTree(document, u"Main links", u"customNavTree1");
    ScriptNavBarObject* home = PlaceBar(site.SpreadNamed(QStringLiteral("Home")), u"Home bar");
    ScriptNavBarObject* about = PlaceBar(site.SpreadNamed(QStringLiteral("About")), u"About bar");
    // Both bars start with Blue, so a later Green on one and Blue on the other shows that a choice
    // reaches only its own bar.
    home->SetNavBarStyleDocAsset(blue.get());
    about->SetNavBarStyleDocAsset(blue.get());
    const int homeKind = home->GetFactoryType();
    OpenPage<WebSiteManagerNavBar> open(site, WebSiteManagerNavBar::kTemplateId);
    ASSERT_TRUE(open.page);
    WebSiteManagerNavBarListCtrl* list = open.page->GetNavBarList();
    ASSERT_EQ(list->GetRowCount(false), 2);
    EXPECT_EQ(list->GetItemText(list->FindRow(home), WebSiteManagerNavBarListCtrl::StyleColumn), CString(u"Blue"));

    // The custom entry of the tree sets kind 10 and the tree; "Home" kind 5.
    using L = WebSiteManagerNavBarListCtrl;
    // Does what a user's pick in a cell does: prepares the combo for that row, selects the entry
    // by its text and applies it. The tree column uses combo 0, the style column combo 1.
    const auto choose = [&](ScriptNavBarObject* bar, int column, const QString& text) {
        const int row = list->FindRow(bar);
        // Comes before the lookup, so the text is searched among the entries prepared for this row
        // and column.
        list->PrepareComboFor(row, column);
        QComboBox* combo = list->GetCombo(column == L::TreeColumn ? 0 : 1);
        const int index = combo->findText(text);
        // findText gives -1 for a missing entry. A failure here leaves only the lambda, before -1
        // could be stored as a selection, and the test itself goes on.
        ASSERT_GE(index, 0) << text.toStdString();
        CellState* cells = list->GetRowCells(row);
        cells[column].comboSelection = index;
        list->ApplyComboFor(row, column, cells);
    };
    choose(home, L::TreeColumn, QStringLiteral("Custom:Main links"));
    choose(about, L::TreeColumn, QStringLiteral("Home"));
    choose(about, L::StyleColumn, QStringLiteral("Green"));
    EXPECT_EQ(home->GetFactoryType(), homeKind) << "nothing is written before the page is left";

    const int steps = site.UndoCount();
    // Leaving the page is what writes the choices. Three of them on two bars end up in a single
    // undo step.
    ASSERT_TRUE(open.page->OnPageHide());
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 200).ToQString(),
              QStringLiteral("Set Site Manager- Navigation Bar"));
    EXPECT_EQ(home->GetFactoryType(), L::kCustomKind);
    EXPECT_EQ(home->GetNavTreeDocAsset(), tree.get());
    EXPECT_EQ(about->GetFactoryType(), 5);
    EXPECT_EQ(about->GetNavBarStyleDocAsset(), green.get());
    // No style was chosen for this bar, so writing its tree must leave the style as it was.
    EXPECT_EQ(home->GetNavBarStyleDocAsset(), blue.get());

    // One Undo takes back both bars, checked by the kind of one and the style of the other.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(home->GetFactoryType(), homeKind);
    EXPECT_EQ(about->GetNavBarStyleDocAsset(), blue.get());
}

TEST(WebSiteManagerNavigationTest, ThePageFilterShowsOnePagesBarsAndItsMastersOnRequest)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    PlaceBar(site.SpreadNamed(QStringLiteral("Home")), u"Home bar");
    PlaceBar(site.SpreadNamed(QStringLiteral("About")), u"About bar");
    Spread* master = document.GetMasterSpread(0);
    ASSERT_TRUE(master);
    PlaceBar(master, u"Master bar");
    OpenPage<WebSiteManagerNavBar> open(site, WebSiteManagerNavBar::kTemplateId);
    ASSERT_TRUE(open.page);
    // The section's group and its three pages, in order.
    QTreeWidgetItem* group = open.dialog.GetGroupItem(WebSiteManager::NavigationGroup);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->text(0), QStringLiteral("Navigation"));
    ASSERT_EQ(group->childCount(), 3);
    EXPECT_EQ(group->child(0)->text(0), QStringLiteral("Navigation Bar"));
    EXPECT_EQ(group->child(1)->text(0), QStringLiteral("Navigation Tree"));
    EXPECT_EQ(group->child(2)->text(0), QStringLiteral("Navigation Bar Style"));
    WebSiteManagerNavBarListCtrl* list = open.page->GetNavBarList();
    EXPECT_EQ(list->GetRowCount(false), 3) << "All Pages";
    // Narrows the three rows to the one bar on About. Its master's bar is left out until
    // SetIncludeMaster(true) raises the count to 2.
    list->ShowNavBarRows(site.SpreadNamed(QStringLiteral("About")));
    EXPECT_EQ(list->GetRowCount(false), 1);
    EXPECT_TRUE(list->PageHasMaster());
    list->SetIncludeMaster(true);
    EXPECT_EQ(list->GetRowCount(false), 2);
    // Including masters is still on here, yet the master spread lists just its own bar, since it
    // has no master itself.
    list->ShowNavBarRows(master);
    EXPECT_EQ(list->GetRowCount(false), 1);
    EXPECT_FALSE(list->PageHasMaster());
}

namespace {

// Started for design-template authoring, or not.
class WizardHost : public IDocumentHost
{
public:
    // Installs itself as the current host for its lifetime. The destructor sets the host to null
    // instead of restoring an earlier one, so two of these must not overlap.
    explicit WizardHost(bool wizard) : m_bWizard(wizard) { IDocumentHost::Set(this); }
    ~WizardHost() override { IDocumentHost::Set(nullptr); }
    bool IsWizardMode() const override { return m_bWizard; }
    bool IsTemplateMode() const override { return false; }
    CString GetAuthorNameSetting() const override { return CString(); }
    int AskSaveOverOtherVersion(bool) override { return IDCANCEL; }

private:
    bool m_bWizard;
};

// Keeps the menu's order, so comparing the result checks the sequence of the commands as well as
// which ones are offered.
std::vector<int> MenuCommands(const Styles& list, int row)
{
    std::vector<int> commands;
    for (const auto& item : list.GetRowMenuItems(row))
        commands.push_back(item.command);
    return commands;
}

} // namespace

// Only in wizard mode does a style's menu offer the designer and its type
// name: the designer's OK is one step that Undo reverts; the type name is
// set at once, with no step, and marks the document modified.
TEST(WebSiteManagerNavigationTest, WizardModeDesignsAStyleAndEditsItsTypeName)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<NavBarStyleDocAsset> asset = AddStyle(document, u"Blue");
    OpenPage<WebSiteManagerNavBarStyle> open(site, WebSiteManagerNavBarStyle::kTemplateId);
    ASSERT_TRUE(open.page);
    Styles* list = open.page->GetStyleList();
    const int row = list->FindRow(asset.get());
    ASSERT_GE(row, 0);
    {
        // The block ends this host before the wizard one is created; otherwise its destructor
        // would clear the later one.
        WizardHost plain(false);
        EXPECT_EQ(MenuCommands(*list, row), (std::vector<int>{Styles::CmdModify, Styles::CmdCopy, Styles::CmdDelete}));
        ScriptedDialogs script;
        // Runs the commands directly although the menu does not offer them, which shows that the
        // mode is checked on execution too.
        list->RunRowCommand(Styles::CmdWizardTypeName, row);
        list->RunRowCommand(Styles::CmdWizardEdit, row);
        EXPECT_TRUE(script.GetShown().empty()) << "outside wizard mode the commands do nothing";
    }

    WizardHost wizard(true);
    EXPECT_EQ(MenuCommands(*list, row), (std::vector<int>{Styles::CmdModify, Styles::CmdCopy, Styles::CmdDelete,
                                                          Styles::CmdWizardEdit, Styles::CmdWizardTypeName}));
    const int steps = site.UndoCount();
    // Cleared after the setup, so the modified flag seen below can only come from the type name
    // command.
    document.SetModifiedFlag(false);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        dynamic_cast<CStyleTypeDlg&>(window).GetEdit()->setText(QStringLiteral("buttons"));
    });
    list->RunRowCommand(Styles::CmdWizardTypeName, row);
    EXPECT_EQ(asset->GetStyle()->GetType().ToQString(), u"buttons");
    EXPECT_EQ(site.UndoCount(), steps);
    EXPECT_TRUE(document.IsModified());

    // The program registers the designer with the windows' library; this
    // test links that library alone.
    CRuntimeClass::Register(RUNTIME_CLASS(NavBarStyleWizardEditor));
    // Kept only to compare addresses: OK in the designer gives the asset a new style object
    // instead of changing the current one.
    const NavBarStyle* before = asset->GetStyle();
    script.AnswerOK([](QWidget& window) {
        auto& designer = dynamic_cast<NavBarStyleWizardDlg&>(window);
        designer.GetStyleEdit(NavBarStyleWizardDlg::IDC_STYLE_NAME)->setText(QStringLiteral("Designed"));
    });
    list->RunRowCommand(Styles::CmdWizardEdit, row);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_NE(asset->GetStyle(), before);
    EXPECT_EQ(asset->GetStyle()->GetName().ToQString(), u"Designed");
    // The row is looked up again, because a new name can move it in the sorted list.
    EXPECT_EQ(list->GetItemText(list->FindRow(asset.get()), Styles::NameColumn).ToQString(), u"Designed");
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(asset->GetStyle()->GetName().ToQString(), u"Blue");
}
