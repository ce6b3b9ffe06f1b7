// The File page on the real Site Manager: the tree's order and names, the
// folder operations and their refusals, added site files, the folder marks
// and a typed name that must stay one plain name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

#include <functional>

#include "../export/PageTextObjects.h"
#include "ResourceSite.h"
#include "SiteManagerSite.h"
#include "web/publish/ui/WebFileTreeCtrlVisitor.h"
#include "web/export/navbars/NavTreeScriptPlace.h"
#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "document/text/StoryNavigator.h"
#include "document/web/DocAssetManager.h"
#include "model/Hyperlink.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/resources/SoundResource.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebEditCommandSitemapFile.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCFileDialog.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIImageList.h"
#include "support/TempDir.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/values/ScriptNavBarBackground.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "model/webinfo/WebEditCommandAnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "model/merge/MergeArea.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/publish/WebFileTreeItem.h"
#include "web/publish/WebFileTreeItemDir.h"
#include "web/publish/WebFileTreeItemFormScript.h"
#include "web/publish/WebFileTreeItemLinkedDbFile.h"
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarOptionSlidingDoors.h"
#include "web/publish/WebFileTreeItemHyperlinkedTextFile.h"
#include "web/publish/WebFileTreeItemSitemap.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "web/publish/WebFileTreeItemSpread.h"
#include "web/publish/WebFileUpdateVisitor.h"
#include "web/sitemanager/WebResourceListItem.h"
#include "web/sitemanager/WebResourceUpdateVisitor.h"
#include "web/sitemanager/ui/WebFileManagerTree.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerFile.h"

namespace {

// Makes the dialog open on the File page. OpenFiles::Page() casts the current page without a check
// and depends on this.
constexpr int kFilePageType = 21;

// The file dialog answering with paths chosen before, whether or not they
// are still there.
class ChosenFiles : public VCFileDialog::IRunner
{
public:
    // Installs itself as the file dialog's runner and remembers the one before it. The object must
    // be alive when the code under test opens the dialog.
    explicit ChosenFiles(std::vector<CString> paths)
        : m_Paths(std::move(paths)), m_pPrevious(VCFileDialog::SetRunner(this))
    {
    }
    // Puts the former runner back, so nested runners have to end in the reverse order of their
    // making; ordinary scopes see to that.
    ~ChosenFiles() override { VCFileDialog::SetRunner(m_pPrevious); }
    // Answers at once with all the paths and IDOK, without showing a window. The paths are not
    // checked here, so reading a missing file is left to the caller.
    int Run(VCFileDialog& dialog) override
    {
        dialog.SetResults(m_Paths);
        return IDOK;
    }

private:
    std::vector<CString> m_Paths;
    // The runner that was in force before; it is kept for the destructor and not owned.
    VCFileDialog::IRunner* m_pPrevious;
};

// Opens the Site Manager on the File page and gives short ways to its tree and rows. Like the
// dialog it holds, it has to be destroyed before the site.
struct OpenFiles
{
    explicit OpenFiles(SiteManagerSite& site) : dialog(&site.GetDocument(), nullptr, 0, kFilePageType)
    {
        // The dialog is initialised, shown and given its pending events before a test looks at it,
        // so that rows and their positions are settled.
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
    }
    // The cast is unchecked, so Page(), Tree() and Root() may be called only while the File page
    // is the current one. The test that leaves the page comes back to it before using them again.
    WebSiteManagerFile& Page() { return *static_cast<WebSiteManagerFile*>(dialog.GetCurrentPage()); }
    WebFileManagerTree& Tree() { return *Page().GetTree(); }
    // The tree has one top row, the site's root folder; everything else hangs below it.
    QTreeWidgetItem* Root() { return Tree().topLevelItem(0); }
    // Gives the texts of the direct children in the order shown. A null row gives an empty list,
    // so a folder that was not found fails the comparison instead of crashing the test.
    std::vector<QString> Labels(QTreeWidgetItem* row)
    {
        std::vector<QString> labels;
        for (int i = 0; row && i < row->childCount(); ++i)
            labels.push_back(row->child(i)->text(0));
        return labels;
    }
    // Searches direct children only, for the exact text. A null row gives null, so lookups can be
    // chained: the row of "inner" is Child(Child(Root(), "outer"), "inner").
    QTreeWidgetItem* Child(QTreeWidgetItem* row, const QString& label)
    {
        for (int i = 0; row && i < row->childCount(); ++i)
            if (row->child(i)->text(0) == label)
                return row->child(i);
        return nullptr;
    }
    WebSiteManager dialog;
};

class FilePage : public ::testing::Test
{
protected:
    // The reset runs before and after each test, so a test neither starts from remembered state
    // nor leaves any to tests outside this fixture.
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    void TearDown() override { WebSiteManager::ResetRemembered(); }

    // Adds a folder the way the program does, through a command in a transaction of its own. That
    // can add an undo step, so tests read UndoCount after their last call of this. The folder is
    // found again by its name and belongs to the document, not to the caller.
    static WebSiteDirectory* AddFolder(DornelDoc& document, WebSiteDirectory* parent, const char16_t* name)
    {
        auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
        // The command has to be told what to do before it runs; a refused name shows up here as a
        // failed expectation.
        EXPECT_TRUE(command->SetAdd(parent, CString(name)));
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        return parent->FindChild(CString(name));
    }
};

} // namespace

// The dialog's tree holds its pages in this order, groups with their pages.
TEST_F(FilePage, TheDialogsTreeHoldsItsPagesInOrder)
{
    // The argument adds pages to a base of four: 4 gives eight pages and 7 gives eleven, as the
    // next two tests check.
    SiteManagerSite site(2);
    OpenFiles open(site);
    // This is the dialog's own list of pages, not the file tree that OpenFiles::Tree() returns.
    const QTreeWidget& tree = *open.dialog.GetTree();
    std::vector<QString> top;
    // Collects top rows only, so pages that stand inside a group are not part of the comparison.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        top.push_back(tree.topLevelItem(i)->text(0));
    const std::vector<QString> expected = {
        QStringLiteral("Page Properties"), QStringLiteral("Master Page Properties"), QStringLiteral("Hyperlink"),
        QStringLiteral("Anchor"),          QStringLiteral("Navigation"),             QStringLiteral("Resource"),
        QStringLiteral("E-Commerce"),      QStringLiteral("Text"),                   QStringLiteral("Font"),
        QStringLiteral("File"),            QStringLiteral("Site Checker")};
    EXPECT_EQ(top, expected);
}

// Checks the order between kinds of rows as well as inside each kind: the two special folders, the
// plain folders by name, then the files with their numbers compared as numbers.
TEST_F(FilePage, RowsSortAsRootPicturesScriptsFoldersThenFilesWithNumbersInOrder)
{
    SiteManagerSite site(7);
    DornelDoc& document = site.GetDocument();
    // "zoo" is added before "apple", so the expected order cannot come from the order of creation.
    AddFolder(document, document.GetWebRootDir(), u"zoo");
    AddFolder(document, document.GetWebRootDir(), u"apple");
    // Page 0 becomes "index" and page n becomes "page" with n + 3: page 1 is "page4" and page 10
    // is "page13". The run crosses from 9 to 10, where plain text order would put "page10" before
    // "page4". Names are set without the extension, which the tree's labels add.
    for (int page = 0; page < document.GetSpreadCount(); ++page)
        document.GetSpread(page)->GetPageProperties()->SetFileName(
            CString(page == 0 ? QStringLiteral("index") : QStringLiteral("page%1").arg(page + 3)));
    OpenFiles open(site);
    ASSERT_EQ(open.dialog.GetCurrentPage()->GetID(), WebSiteManagerFile::kTemplateId);
    std::vector<QString> labels = open.Labels(open.Root());
    // Guards the four fixed positions read below and the iterator begin() + 4.
    ASSERT_GE(labels.size(), 6u);
    EXPECT_EQ(labels[0], document.GetWebGeneratedDir()->GetName().ToQString());
    EXPECT_EQ(labels[1], document.GetWebScriptsDir()->GetName().ToQString());
    EXPECT_EQ(labels[2], u"apple");
    EXPECT_EQ(labels[3], u"zoo");
    // Everything after the four folders must be exactly the eleven page files, so a stray row
    // would fail as well.
    const std::vector<QString> files(labels.begin() + 4, labels.end());
    EXPECT_EQ(files,
              (std::vector<QString>{u"index.html"_qs, u"page4.html"_qs, u"page5.html"_qs, u"page6.html"_qs,
                                    u"page7.html"_qs, u"page8.html"_qs, u"page9.html"_qs, u"page10.html"_qs,
                                    u"page11.html"_qs, u"page12.html"_qs, u"page13.html"_qs}));
    // The image number is what tells the home page from the others: 4 here against 3 for
    // "page4.html".
    EXPECT_EQ(WebFileTreeCtrl::ItemOf(open.Child(open.Root(), u"index.html"_qs))->GetImage(), 4)
        << "the home page";
    EXPECT_EQ(WebFileTreeCtrl::ItemOf(open.Child(open.Root(), u"page4.html"_qs))->GetImage(), 3);
}

// The name order as a table: digit runs compare as numbers whatever their
// leading zeros and length, letters ignore case, and a name whose number
// equals another's and goes on comes after it.
TEST_F(FilePage, FileNamesSortByTheirNumbersIgnoringCaseAndLeadingZeros)
{
    // The home page stays index.html, which sorts last here.
    const std::vector<QString> sorted = {u"a19.html"_qs,   u"a123.html"_qs,   u"file1x9.html"_qs,  u"file1x10.html"_qs,
                                         u"file2.html"_qs, u"File10.html"_qs, u"file010a.html"_qs, u"index.html"_qs};
    SiteManagerSite site(4);
    DornelDoc& document = site.GetDocument();
    // There must be one page for each name, or the loop below would leave a name out or run past
    // the table of given positions.
    ASSERT_EQ(document.GetSpreadCount(), static_cast<int>(sorted.size()));
    // Given in an order unlike the sorted one.
    const int given[] = {5, 0, 6, 2, 4, 1, 3};
    // Page 0 is skipped and keeps "index.html", which is why position 7 is missing from the given
    // order. Page 1 gets sorted[5], "File10.html", and page 2 gets sorted[0], "a19.html".
    for (int page = 1; page < document.GetSpreadCount(); ++page) {
        QString name = sorted[size_t(given[page - 1])];
        // Cuts the five characters of ".html", since SetFileName takes the bare name:
        // "File10.html" is stored as "File10".
        name.chop(5);
        document.GetSpread(page)->GetPageProperties()->SetFileName(CString(name));
    }
    OpenFiles open(site);
    std::vector<QString> labels = open.Labels(open.Root());
    ASSERT_GE(labels.size(), sorted.size());
    // Compares the last eight labels, which passes over the folder rows in front of the files.
    // "a19" comes before "a123" because 19 is less than 123, and "file010a" follows "File10"
    // because both read as 10 and only the first goes on.
    EXPECT_EQ(std::vector<QString>(labels.end() - static_cast<std::ptrdiff_t>(sorted.size()), labels.end()), sorted);
}

// Every row shows the picture of its kind: the root and plain folders the
// folder, the pictures and scripts folders theirs, pages the page and the
// home page the house.
TEST_F(FilePage, EachRowShowsThePictureOfItsKind)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddFolder(document, document.GetWebRootDir(), u"docs");
    document.GetSpread(0)->GetPageProperties()->SetFileName(CString(u"index"));
    document.GetSpread(1)->GetPageProperties()->SetFileName(CString(u"about"));
    OpenFiles open(site);
    // Takes the picture from the row as it is drawn, at 16 by 16 in a fixed pixel format. A
    // missing row gives a null image.
    const auto pictureOf = [](QTreeWidgetItem* row) {
        return row ? row->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
    };
    // Builds the comparison picture from the program's resource by the same path of icon, pixmap
    // and format, so that the two images can be compared pixel by pixel.
    const auto expected = [](unsigned id) {
        VUIImageList images(16, 16, Qt::white);
        images.AddFromResource(id);
        return QIcon(QPixmap::fromImage(images.GetImage(0))).pixmap(16, 16).toImage().convertToFormat(
            QImage::Format_ARGB32);
    };
    struct Case
    {
        QTreeWidgetItem* row;
        unsigned picture;
    };
    const Case cases[] = {
        {open.Root(), 15063},
        {open.Child(open.Root(), document.GetWebGeneratedDir()->GetName().ToQString()), 15065},
        {open.Child(open.Root(), document.GetWebScriptsDir()->GetName().ToQString()), 15081},
        {open.Child(open.Root(), u"docs"_qs), 15063},
        {open.Child(open.Root(), u"index.html"_qs), 15068},
        {open.Child(open.Root(), u"about.html"_qs), 15078},
    };
    for (const Case& c : cases) {
        // Stops at a row that was not found; the picture's number in the message tells which case
        // it was.
        ASSERT_NE(c.row, nullptr) << c.picture;
        const QImage shown = pictureOf(c.row);
        // Two null images compare equal, so a row without a picture has to be caught before the
        // comparison.
        ASSERT_FALSE(shown.isNull()) << c.row->text(0).toStdString() << " shows no picture";
        EXPECT_EQ(shown, expected(c.picture)) << c.row->text(0).toStdString();
    }
}

// The offered names are numbered from 1 once the plain name is taken, and every new folder is an
// undo step of its own.
TEST_F(FilePage, NewFoldersTakeTheFirstFreeNameIgnoringCaseAsOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // This folder differs from the offered name in its capitals only. It still counts as taken, so
    // the first new folder becomes "new folder (1)" and not "new folder".
    AddFolder(document, document.GetWebRootDir(), u"New Folder");
    OpenFiles open(site);
    const int steps = site.UndoCount();
    QTreeWidgetItem* first = open.Page().NewFolder(open.Root());
    ASSERT_TRUE(first);
    // Closes any label editor left open on the new row, so that the offered name stands before the
    // next folder is made.
    open.Tree().closePersistentEditor(first, 0);
    EXPECT_EQ(first->text(0), u"new folder (1)");
    QTreeWidgetItem* second = open.Page().NewFolder(open.Root());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(0), u"new folder (2)");
    // The count was read after the folder "New Folder" was set up, so exactly the two calls of
    // NewFolder are measured.
    EXPECT_EQ(site.UndoCount(), steps + 2);
    EXPECT_TRUE(document.GetWebRootDir()->FindChild(CString(u"new folder (2)")));
    // A single Undo takes back the second folder, as each was recorded by itself.
    document.GetCmdStack()->Undo();
    EXPECT_FALSE(document.GetWebRootDir()->FindChild(CString(u"new folder (2)")));
}

// Covers the two refusals a folder can meet, for deleting and for moving, and then a move that
// works.
TEST_F(FilePage, AFolderMovesAnywhereButIntoItselfAndOnlyEmptyFoldersAreDeleted)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* outer = AddFolder(document, document.GetWebRootDir(), u"outer");
    AddFolder(document, outer, u"inner");
    WebSiteDirectory* pages = AddFolder(document, document.GetWebRootDir(), u"pages");
    // Puts page 1 into "pages", which makes that folder one that cannot be deleted, while "outer"
    // holds nothing but the empty "inner".
    document.GetSpread(1)->GetPageProperties()->GetDirectoryConnection().SetDirectory(pages);
    OpenFiles open(site);
    WebFileManagerTree& tree = open.Tree();
    QTreeWidgetItem* outerRow = open.Child(open.Root(), u"outer"_qs);
    QTreeWidgetItem* innerRow = open.Child(outerRow, u"inner"_qs);
    QTreeWidgetItem* pagesRow = open.Child(open.Root(), u"pages"_qs);
    ASSERT_TRUE(outerRow && innerRow && pagesRow);

    // CanDeleteItem only answers the question and changes nothing, so all five rows can be asked
    // in turn on the same tree. "outer" may go although it has a child, because that child is
    // empty too.
    const struct
    {
        const char* name;
        QTreeWidgetItem* row;
        bool deletable;
    } deletions[] = {
        {"a folder of empty folders", outerRow, true},
        {"a folder holding a page", pagesRow, false},
        {"the root", open.Root(), false},
        {"the pictures folder", tree.FindFolderItem(document.GetWebGeneratedDir()), false},
        {"the scripts folder", tree.FindFolderItem(document.GetWebScriptsDir()), false},
    };
    for (const auto& d : deletions)
        EXPECT_EQ(tree.CanDeleteItem(d.row), d.deletable) << d.name;

    ScriptedMessageBoxes boxes;
    // Dropping "outer" on its own child would cut both off from the root. The refusal gives a null
    // row and one message.
    EXPECT_FALSE(tree.DropItem(outerRow, innerRow));
    // Comparing the whole list checks the message and that it came once.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFileTreeItemDir::IdsMoveIntoOwnChild});
    EXPECT_EQ(outer->GetParentDirectory(), document.GetWebRootDir());

    // Dropped on a page's row, a folder goes into that page's folder.
    QTreeWidgetItem* pageRow = pagesRow->child(0);
    ASSERT_TRUE(pageRow);
    // The count is read after the refused drop, so the "+ 1" below measures the accepted one
    // alone.
    const int steps = site.UndoCount();
    // The drop returns the row at its new place. The checks go on with that row and not with
    // outerRow.
    QTreeWidgetItem* moved = tree.DropItem(outerRow, pageRow);
    ASSERT_TRUE(moved);
    EXPECT_EQ(outer->GetParentDirectory(), pages);
    EXPECT_EQ(moved->parent(), tree.FindFolderItem(pages));
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_TRUE(open.Child(moved, u"inner"_qs)) << "the folder's rows come along";
}

// The mouse drags a page's row onto a page row of another folder: the page
// moves into that folder, its file name kept, as one step.
TEST_F(FilePage, APageDraggedOntoAFileWithTheMouseMovesIntoThatFilesFolder)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* art = AddFolder(document, document.GetWebRootDir(), u"art");
    // The dragged page "team" stands in the root and the target page "about" in the folder "art",
    // so the drop has to change the folder.
    document.GetSpread(2)->GetPageProperties()->SetFileName(CString(u"team"));
    document.GetSpread(1)->GetPageProperties()->SetFileName(CString(u"about"));
    document.GetSpread(1)->GetPageProperties()->GetDirectoryConnection().SetDirectory(art);
    OpenFiles open(site);
    WebFileManagerTree& tree = open.Tree();
    // A row inside a closed folder has no rectangle on the screen, and the test needs the middle
    // of "about.html" to point the mouse at.
    tree.expandAll();
    QTreeWidgetItem* artRow = open.Child(open.Root(), u"art"_qs);
    QTreeWidgetItem* teamRow = open.Child(open.Root(), u"team.html"_qs);
    ASSERT_TRUE(artRow && teamRow);
    QTreeWidgetItem* aboutRow = open.Child(artRow, u"about.html"_qs);
    ASSERT_TRUE(aboutRow);
    const int steps = site.UndoCount();

    // An item view gets its mouse events through the viewport, and visualItemRect answers in the
    // viewport's coordinates, so both points fit without conversion.
    QWidget* viewport = tree.viewport();
    const QPoint from = tree.visualItemRect(teamRow).center();
    const QPoint onto = tree.visualItemRect(aboutRow).center();
    // Straight down from the row by the system's drag distance and 4 more pixels, which is surely
    // past the point where a press turns into a drag.
    const QPoint away = from + QPoint(0, QApplication::startDragDistance() + 4);
    // Presses on "team.html", moves 1 pixel, then past the drag distance, then over "about.html".
    // It returns with the button still down, so the caller has to finish the drag by Escape or by
    // releasing.
    const auto pickUp = [&] {
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(0, 1));
        EXPECT_FALSE(tree.IsDragging()) << "below the drag distance";
        QTest::mouseMove(viewport, away);
        EXPECT_TRUE(tree.IsDragging());
        QTest::mouseMove(viewport, onto);
        EXPECT_EQ(tree.GetDropFolderRow(), artRow) << "the file's folder is the target";
        EXPECT_EQ(tree.currentItem(), teamRow) << "the dragged row stays selected";
    };

    pickUp();
    // Keys go to the tree itself, while the mouse events go to its viewport.
    QTest::keyClick(&tree, Qt::Key_Escape);
    EXPECT_FALSE(tree.IsDragging());
    EXPECT_FALSE(tree.GetDropFolderRow());
    // The button is still down after Escape. Releasing it over the target must not drop anything,
    // and it leaves the mouse ready for the second drag.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onto);
    EXPECT_EQ(site.UndoCount(), steps) << "Escape drops nothing";
    EXPECT_TRUE(open.Child(open.Root(), u"team.html"_qs));

    // The same movement again, this time ended by the release, so the cancelled drag must have
    // left the tree able to start another.
    pickUp();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onto);
    EXPECT_FALSE(tree.IsDragging());
    // Asks the document and not the tree. The root is passed as the folder to answer with when the
    // page has none of its own.
    const auto folderOfTeam = [&] {
        return document.GetSpread(2)->GetPageProperties()->GetDirectoryConnection().GetDirectory(
            document.GetWebRootDir());
    };
    EXPECT_EQ(folderOfTeam(), art);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_TRUE(open.Child(artRow, u"team.html"_qs));
    EXPECT_FALSE(open.Child(open.Root(), u"team.html"_qs));
    // Only the document is checked after Undo; the tree's rows are not looked at again.
    document.GetCmdStack()->Undo();
    EXPECT_EQ(folderOfTeam(), document.GetWebRootDir());
}

// One unreadable file must not stop the others: the files before and after it are added, and one
// message names the one that failed.
TEST_F(FilePage, AddingThreeFilesOfWhichOneCannotBeReadAddsTwoAndTellsOfTheThird)
{
    TempDir dir;
    std::vector<CString> paths;
    for (const char* name : {"one.pdf", "missing.pdf", "two.txt"}) {
        const QString path = dir.File(QString::fromLatin1(name));
        // The middle one is gone by the time it is read.
        if (QString::fromLatin1(name) != u"missing.pdf") {
            QFile out(path);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("content");
        }
        // The path goes into the list whether or not the file was written, so the runner hands
        // over three paths of which two can be read.
        paths.push_back(CString(path));
    }
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    OpenFiles open(site);
    // The runner and the message boxes have to be in place before AddSiteResources, which opens
    // the file dialog and reports the failure.
    ChosenFiles dialogs(paths);
    ScriptedMessageBoxes boxes;
    open.Page().AddSiteResources(open.Root());
    // Asserted because the next check reads the first message; it also shows that the two good
    // files gave none.
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].text.ToQString(),
              QStringLiteral("Failed to load file ") + paths[1].ToQString());
    // 3 chosen - 1 unreadable = 2 resources in the document, before the tree's rows are looked at.
    EXPECT_EQ(document.GetSiteResources()->GetSize(), 2);
    EXPECT_TRUE(open.Child(open.Root(), u"one.pdf"_qs));
    EXPECT_TRUE(open.Child(open.Root(), u"two.txt"_qs));
    QTreeWidgetItem* one = open.Child(open.Root(), u"one.pdf"_qs);
    EXPECT_EQ(WebFileTreeCtrl::ItemOf(one)->GetImage(), 12);
    EXPECT_TRUE(open.Tree().CanDeleteItem(one));

    // Removing one asks first; OK takes it out as one step.
    boxes.Answer(IDOK);
    // The row pointer must not be used after this, since the row is gone; the next check looks for
    // it by name.
    open.Page().DeleteFileItem(one);
    EXPECT_EQ(document.GetSiteResources()->GetSize(), 1);
    EXPECT_FALSE(open.Child(open.Root(), u"one.pdf"_qs));
    // One Undo brings the count from 1 back to 2, which shows that the removal was a single step.
    document.GetCmdStack()->Undo();
    EXPECT_EQ(document.GetSiteResources()->GetSize(), 2);
}

// Two folder commands with different rules: the mark of the pictures folder belongs to one folder
// at a time, and the search engine entry depends on a setting of the whole site.
TEST_F(FilePage, FolderMarksAndTheSearchEngineEntryNeedingARobotsFile)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* art = AddFolder(document, document.GetWebRootDir(), u"art");
    OpenFiles open(site);
    WebSiteManagerFile& page = open.Page();
    QTreeWidgetItem* artRow = open.Child(open.Root(), u"art"_qs);
    // The row is found through the folder object, so the test need not know the pictures folder's
    // name. The pointer is kept, because after the command below this row no longer is the
    // pictures folder.
    QTreeWidgetItem* pictures = open.Tree().FindFolderItem(document.GetWebGeneratedDir());
    using F = WebSiteManagerFile;
    EXPECT_TRUE(page.IsCommandChecked(F::CmdImagesFolder, pictures));
    EXPECT_FALSE(page.IsCommandEnabled(F::CmdImagesFolder, pictures))
        << "checked and greyed on the pictures folder";
    EXPECT_TRUE(page.IsCommandEnabled(F::CmdImagesFolder, artRow));

    // Giving "art" the mark changes three things that are checked in turn: the document's pictures
    // folder, the new row's image (5) and the old row's image, which falls back to that of a plain
    // folder (1).
    page.RunCommand(F::CmdImagesFolder, artRow);
    EXPECT_EQ(document.GetWebGeneratedDir(), art);
    EXPECT_EQ(WebFileTreeCtrl::ItemOf(artRow)->GetImage(), 5);
    EXPECT_EQ(WebFileTreeCtrl::ItemOf(pictures)->GetImage(), 1) << "the old folder loses its mark";

    // Clears one bit and leaves the site's other search engine settings as they are.
    document.GetKeyValues().m_nWebSearchEngineFlags &= ~WebSiteManagerFile::kRobotsFlag;
    // Being offered and being enabled are separate questions: without the robots file the entry
    // still appears in the menu but cannot be chosen.
    EXPECT_TRUE(page.IsCommandOffered(F::CmdStopIndexing, artRow));
    EXPECT_FALSE(page.IsCommandEnabled(F::CmdStopIndexing, artRow)) << "greyed without a robots file";
    document.GetKeyValues().m_nWebSearchEngineFlags |= WebSiteManagerFile::kRobotsFlag;
    // Runs with the flag set again, since the entry is disabled without it.
    page.RunCommand(F::CmdStopIndexing, artRow);
    EXPECT_TRUE(page.IsCommandChecked(F::CmdStopIndexing, artRow));
}

// The expanded folders and the current row must survive a visit to another page of the same
// dialog.
TEST_F(FilePage, TheTreeKeepsItsExpandedFoldersAndSelectionAcrossLeavingThePage)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* outer = AddFolder(document, document.GetWebRootDir(), u"outer");
    AddFolder(document, outer, u"inner");
    OpenFiles open(site);
    QTreeWidgetItem* outerRow = open.Child(open.Root(), u"outer"_qs);
    // Opened first, so that the row chosen next is one the user could see.
    outerRow->setExpanded(true);
    open.Tree().setCurrentItem(open.Child(outerRow, u"inner"_qs));
    // Goes to another page of the dialog and back. Leaving and returning is what makes the tree
    // store and restore its state.
    open.dialog.SelectPageById(20657);
    open.dialog.SelectPageById(WebSiteManagerFile::kTemplateId);
    // The rows are looked up anew, as the page may have built new ones; outerRow is not used after
    // the return.
    QTreeWidgetItem* again = open.Child(open.Root(), u"outer"_qs);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isExpanded());
    ASSERT_TRUE(open.Tree().currentItem());
    EXPECT_EQ(open.Tree().currentItem()->text(0), u"inner");
}

// A renamed row takes its sorted place among its neighbours, still chosen,
// and the folders that were open stay open.
TEST_F(FilePage, ARenamedRowStaysChosenAndOpenFoldersStayOpen)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // Builds "art" with "old" inside it and page "about" inside that, next to "music" and the root
    // page "team". Two nested folders are needed to see that an open child stays open when its
    // parent moves.
    WebSiteDirectory* art = AddFolder(document, document.GetWebRootDir(), u"art");
    WebSiteDirectory* old = AddFolder(document, art, u"old");
    AddFolder(document, document.GetWebRootDir(), u"music");
    document.GetSpread(1)->GetPageProperties()->SetFileName(CString(u"about"));
    document.GetSpread(1)->GetPageProperties()->GetDirectoryConnection().SetDirectory(old);
    document.GetSpread(2)->GetPageProperties()->SetFileName(CString(u"team"));
    OpenFiles open(site);
    WebFileManagerTree& tree = open.Tree();
    QTreeWidgetItem* artRow = open.Child(open.Root(), u"art"_qs);
    QTreeWidgetItem* oldRow = open.Child(artRow, u"old"_qs);
    QTreeWidgetItem* teamRow = open.Child(open.Root(), u"team.html"_qs);
    ASSERT_TRUE(artRow && oldRow && teamRow);
    // Both levels are opened before the renames, and both are checked after each of them,
    // including the rename of a file that has nothing to do with the folders.
    artRow->setExpanded(true);
    oldRow->setExpanded(true);

    const struct
    {
        QTreeWidgetItem* row;
        const char16_t* name;
    } renames[] = {
        {artRow, u"zoo"},        // past "music": the folder and its open child move
        {teamRow, u"a-team.html"}, // before the other files
    };
    for (const auto& r : renames) {
        SCOPED_TRACE(QString::fromUtf16(r.name).toStdString());
        tree.setCurrentItem(r.row);
        // Hands the typed text straight to the code that ends a label edit, without going through
        // the keyboard.
        tree.EndLabelEdit(r.row, CString(r.name));
        EXPECT_EQ(r.row->text(0), QString::fromUtf16(r.name));
        // The row is compared by its address, so a rename has to move the existing row and not put
        // a new one in its place.
        EXPECT_EQ(tree.currentItem(), r.row);
        EXPECT_TRUE(artRow->isExpanded());
        EXPECT_TRUE(oldRow->isExpanded());
    }
    // Before the rename "art" stood at position 2, with "music" at 3. As "zoo" it changes places
    // with "music" and is found at 3.
    EXPECT_EQ(open.Labels(open.Root()).at(3), u"zoo"_qs) << "after tzimages, tzscripts and music";
}

// Folder and page names become parts of the published paths: a typed name
// that is not one plain name is refused with 6213 and changes nothing.
TEST_F(FilePage, TypedNamesThatAreNotOnePlainNameAreRefused)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* art = AddFolder(document, document.GetWebRootDir(), u"art");
    OpenFiles open(site);
    WebFileManagerTree& tree = open.Tree();
    QTreeWidgetItem* artRow = open.Child(open.Root(), u"art"_qs);
    QTreeWidgetItem* homeRow = open.Child(open.Root(), u"index.html"_qs);
    ASSERT_TRUE(artRow && homeRow);
    const int steps = site.UndoCount();
    // The names fail for different reasons: path separators of both kinds, the two dot names that
    // stand for folders, a colon and a control character.
    for (const char16_t* name : {u"../x", u"a/b", u".", u"..", u"c:d", u"back\\slash", u"tab\there"}) {
        // New for each name, so the list of messages holds what this one attempt showed.
        ScriptedMessageBoxes boxes;
        tree.EndLabelEdit(artRow, CString(name));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFileTreeItem::IdsInvalidName})
            << QString::fromUtf16(name).toStdString();
        // The folder in the document and the text of the row are checked apart, since the row
        // could keep a text that the document refused.
        EXPECT_EQ(art->GetName().ToQString(), u"art");
        EXPECT_EQ(artRow->text(0), u"art");
    }
    {
        // A page's row goes through the same rule as a folder's, although its name has an
        // extension.
        ScriptedMessageBoxes boxes;
        tree.EndLabelEdit(homeRow, CString(u"../home.html"));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFileTreeItem::IdsInvalidName});
    }
    // Eight refused names, seven for the folder and one for the page, have left no undo step.
    EXPECT_EQ(site.UndoCount(), steps);

    // A plain name is taken as one step, and the row keeps it.
    tree.EndLabelEdit(artRow, CString(u"  gallery  "));
    // The blanks around the typed name are cut off before it is taken.
    EXPECT_EQ(art->GetName().ToQString(), u"gallery");
    EXPECT_EQ(artRow->text(0), u"gallery");
    EXPECT_EQ(site.UndoCount(), steps + 1);
    // A name another row of the folder shows is refused.
    QTreeWidgetItem* pictures = tree.FindFolderItem(document.GetWebGeneratedDir());
    // The pictures folder's name is typed in capitals, so the refusal also shows that names are
    // compared without regard to case.
    ScriptedMessageBoxes boxes;
    tree.EndLabelEdit(artRow, CString(pictures->text(0).toUpper()));
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFileTreeItem::IdsNameExists});
}

// Covers files that are published because of a link, a redirect or a site setting, and not because
// they are pages.
TEST_F(FilePage, TheTreeShowsTheFilesLinksAndSettingsPublish)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* docs = AddFolder(document, document.GetWebRootDir(), u"docs");
    // Makes a resource that knows a path and has no file behind it. That is enough here, as the
    // tree takes the name from the path and the contents are not needed.
    const auto file = [](const char16_t* path) {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        return resource;
    };
    // A shape on the master linking to a file in "docs": every page shows
    // it, the site publishes it once.
    auto* shape = new QuickShape;
    shape->SetSize(CSize(20000, 20000));
    auto* link = new Hyperlink;
    link->SetFile(file(u"/nowhere/brochure.pdf").get(), CString());
    // Gives the linked file its own folder. Without this the link would have no reason to be
    // listed under "docs".
    WebOutputFile inDocs(docs);
    link->SetOutputFile(inDocs);
    shape->SetHyperlink(link);
    document.GetMasterSpread(0)->GetNextLayer()->AddObject(shape, true);
    auto* redirect = new Hyperlink;
    redirect->SetFile(file(u"/nowhere/moved.html").get(), CString());
    // A redirect belongs to the page's properties, so this file is found there and not through an
    // object on the page.
    document.GetSpread(1)->GetPageProperties()->SetRedirect(redirect, 5, false);
    document.SetFavIcon(ResourceOutputPair(
        Kernel::CPtr<VorelGDI::DocResource>(file(u"/nowhere/favicon.ico").get()), nullptr));
    // Setting the bit is all that robots.txt needs to be listed; no resource stands behind that
    // row.
    document.GetKeyValues().m_nWebSearchEngineFlags |= WebSiteManagerFile::kRobotsFlag;

    OpenFiles open(site);
    QTreeWidgetItem* docsRow = open.Child(open.Root(), u"docs"_qs);
    // The exact list also proves that the file appears once, although the shape is on a master
    // that several pages can use.
    EXPECT_EQ(open.Labels(docsRow), std::vector<QString>{u"brochure.pdf"_qs});
    const struct
    {
        const char16_t* label;
        int image;
        const char* description;
    } rows[] = {
        {u"robots.txt", 11, "Search Engine Robots File"},
        {u"favicon.ico", 2, "Site Favourites Icon"},
        {u"moved.html", 8, "Page Redirect"},
    };
    for (const auto& row : rows) {
        QTreeWidgetItem* found = open.Child(open.Root(), QString::fromUtf16(row.label));
        ASSERT_TRUE(found) << QString::fromUtf16(row.label).toStdString();
        EXPECT_EQ(WebFileTreeCtrl::ItemOf(found)->GetImage(), row.image);
        EXPECT_EQ(WebFileTreeCtrl::ItemOf(found)->GetDescription().ToQString(),
                  QString::fromUtf8(row.description));
    }
    // Search engines look for robots.txt in the root of a site, so the file would have no effect
    // in another folder.
    EXPECT_FALSE(WebFileTreeCtrl::ItemOf(open.Child(open.Root(), u"robots.txt"_qs))->CanMove());

    // Dragged onto the root, the linked file publishes there: one step.
    const int steps = site.UndoCount();
    ASSERT_TRUE(open.Tree().DropItem(docsRow->child(0), open.Root()));
    // GetDirectory answers with the folder passed in when the link has none of its own, so this
    // holds both for a link set to the root and for one with no folder.
    EXPECT_EQ(shape->GetHyperlink()->GetOutputFile().GetDirectory(document.GetWebRootDir()),
              document.GetWebRootDir());
    EXPECT_EQ(site.UndoCount(), steps + 1);
    document.GetCmdStack()->Undo();
    EXPECT_EQ(shape->GetHyperlink()->GetOutputFile().GetDirectory(document.GetWebRootDir()), docs);
}

namespace {

// A site publishing one file of each common source: a page in a sub-folder
// with a background sound, a picture on the master, a background picture,
// a navigation tree with a linked file, a navigation bar linking a file,
// and the sitemap.
struct PublishingSite
{
    // Sets up the sources one after another on a new site. The folder and page 1 come first,
    // because the sound is published into that folder. Files that must be read are real or
    // embedded; files that are merely linked have paths under "/nowhere" that do not exist.
    PublishingSite() : document(site.GetDocument())
    {
        // An "about" folder that is there already is used as it is. Otherwise one is added by the
        // same kind of command that FilePage::AddFolder runs.
        about = document.GetWebRootDir()->FindChild(CString(u"about"));
        if (!about) {
            auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
            command->SetAdd(document.GetWebRootDir(), CString(u"about"));
            CmdTransaction transaction(&document, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
            about = document.GetWebRootDir()->FindChild(CString(u"about"));
        }
        page = document.GetSpread(1);
        page->GetPageProperties()->GetDirectoryConnection().SetDirectory(about);
        page->GetPageProperties()->SetFileName(CString(u"team"));

        QFile sound(files.File(QStringLiteral("tune.wav")));
        sound.open(QIODevice::WriteOnly);
        // Sixteen bytes, the start of a WAVE header with no sound after it. The tests need the
        // file's name and kind and do not play it.
        sound.write("RIFF....WAVEfmt ");
        // Closed before the import, so that the bytes are on the disk when the resource is read
        // from the path.
        sound.close();
        auto tune = document.GetResourceManager()->FindOrImportResource(CString(files.File(u"tune.wav"_qs)),
                                                                        true, RUNTIME_CLASS(SoundResource));
        // The output file carries the folder, so the sound is published beside the page and not in
        // the root.
        WebOutputFile inAbout(about);
        page->GetPageProperties()->SetSound(ResourceOutputPair(tune, &inAbout));

        logo = ResourceSite::AddPicture(
            document.GetMasterSpread(0),
            ResourceSite::Embedded(document, ResourceSite::PngBytes(8, 8, 90), QStringLiteral("logo.png"))
                .get());
        // The background is set on the page's master when it has one and on the page itself when
        // it has none. Tests that list a page's own files have to make the same distinction.
        Spread* backed = page->GetMaster() ? page->GetMaster() : page;
        auto* background = new WebBackgroundInfo;
        // A background picture counts only while the background is in use, so the mark is set
        // together with the picture.
        background->SetInUse(true);
        background->SetImage(Kernel::CPtr<VorelGDI::DocResource>(
            ResourceSite::Embedded(document, ResourceSite::PngBytes(4, 4, 200), QStringLiteral("paper.png"))
                .get()));
        backed->GetPageProperties()->SetBackgroundInfo(background);

        auto* entry = new HyperlinkTree;
        entry->SetTitle(CString(u"Price list"));
        entry->GetHyperlink().SetFile(File(u"/nowhere/prices.pdf").get(), CString());
        auto* tree = new NavTree(entry);
        // The entry is deleted as soon as the tree is built from it, so NavTree must not depend on
        // that pointer afterwards.
        delete entry;
        // The two names serve different ends: "Menu" appears in the descriptions of the rows,
        // while the id "menutree" gives the script its file name, menutree.js.
        tree->SetName(CString(u"Menu"));
        tree->SetId(CString(u"menutree"));
        asset = Kernel::CPtr<NavTreeDocAsset>(new NavTreeDocAsset);
        asset->SetNavTree(tree, true);
        DocAssetManager::Of(&document)->Add(asset.get());

        bar = new SiteMapNavBarObject;
        bar->SetSize(CSize(20000, 5000));
        // Unlike the entry of the navigation tree above, this one is handed to the bar and not
        // deleted here.
        auto* barEntry = new HyperlinkTree;
        barEntry->SetTitle(CString(u"Forms"));
        barEntry->GetHyperlink().SetFile(File(u"/nowhere/forms.zip").get(), CString());
        bar->SetCustomTree(barEntry);
        document.GetSpread(0)->GetNextLayer()->AddObject(bar, true);

        // Adds the sitemap's bit to the flags without touching the others, so robots.txt stays
        // unpublished until a test sets its own bit.
        document.GetKeyValues().m_nWebSearchEngineFlags |= kSitemapFlag;
    }

    // A resource with a path and no file behind it, for links whose target need not be read. It is
    // static so that tests can make further ones.
    static Kernel::CPtr<FileResource> File(const char16_t* path)
    {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        return resource;
    }

    // The bit of the search engine flags that makes the site publish sitemap.xml.
    static constexpr int kSitemapFlag = 8;
    SiteManagerSite site;
    // Bound to the site's document in the constructor's initialiser, which works because the site
    // is declared before it.
    DornelDoc& document;
    TempDir files;
    // The pointers from here on, apart from the asset, are plain ones into the document and are
    // valid while the site lives.
    WebSiteDirectory* about = nullptr;
    Spread* page = nullptr;
    BitmapObject* logo = nullptr;
    Kernel::CPtr<NavTreeDocAsset> asset;
    SiteMapNavBarObject* bar = nullptr;
};

} // namespace

TEST_F(FilePage, EveryOutputFileOfTheSiteStandsInItsFolderWithItsKind)
{
    PublishingSite published;
    OpenFiles open(published.site);
    QTreeWidgetItem* about = open.Child(open.Root(), u"about"_qs);
    ASSERT_TRUE(about);
    EXPECT_EQ(open.Labels(about), (std::vector<QString>{u"team.html"_qs, u"tune.wav"_qs}))
        << "the page and its sound publish into the page's folder";
    // The kind is the row's runtime class name and has to match in full. The description is only
    // the beginning of the text, since what follows names an object or page, as in "Background
    // sound for page " and then the page.
    const struct
    {
        const char16_t* label;
        const char* kind;
        const char* description;
        int image;
    } rows[] = {
        {u"tune.wav", "WebFileTreeItemBkSound", "Background sound for page ", 2},
        {u"logo.png", "WebFileTreeItemDrawObject", "Object ", 2},
        {u"paper.png", "WebFileTreeItemBkImage", "Background image for ", 2},
        {u"menutree.js", "WebFileTreeItemNavTree", "Navigation tree Menu", 2},
        {u"prices.pdf", "WebFileTreeItemNavTreeHyperlinkedFile", "File linked from navigation tree Menu", 2},
        {u"forms.zip", "WebFileTreeItemCustomNavBarHyperlinkedFile", "File linked from ", 2},
        {u"sitemap.xml", "WebFileTreeItemSitemap", "Search Engine Sitemap File", 10},
    };
    QTreeWidgetItem* scripts = open.Tree().FindFolderItem(published.document.GetWebScriptsDir());
    ASSERT_TRUE(scripts);
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.label).toStdString());
        // A string_view compares the characters; comparing the two char16_t pointers would compare
        // addresses.
        const std::u16string_view label(row.label);
        // A tree without Export Options publishes its script into the
        // scripts folder.
        QTreeWidgetItem* folder = label == u"tune.wav" ? about : label == u"menutree.js" ? scripts : open.Root();
        QTreeWidgetItem* found = open.Child(folder, QString::fromUtf16(row.label));
        ASSERT_TRUE(found);
        const WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(found);
        EXPECT_STREQ(item->GetRuntimeClass()->m_lpszClassName, row.kind);
        EXPECT_TRUE(item->GetDescription().ToQString().startsWith(QString::fromUtf8(row.description)))
            << item->GetDescription().ToQString().toStdString();
        EXPECT_EQ(item->GetImage(), row.image);
        // The edit action is what the Modify button uses to get from a row to its editor.
        EXPECT_TRUE(item->GetEditAction()) << "each row leads back to its source";
    }
    // The master's picture shows on every page; the site publishes it once.
    int logos = 0;
    for (const QString& label : open.Labels(open.Root()))
        logos += label == u"logo.png";
    EXPECT_EQ(logos, 1);
}

// A marquee's second line links to a file: the file is listed under the
// root as linked from the marquee, and its row leads to that line.
TEST_F(FilePage, AMarqueeLinesLinkedFileIsListedWithItsLine)
{
    // Starts from the full publishing site, so the marquee's file has to be told apart from a
    // dozen or so other rows by its name.
    PublishingSite published;
    auto* marquee = new AnimatedMarqueeObject;
    // Both lines are made alike, and afterwards only the second gets a link target.
    for (const char16_t* text : {u"plain", u"linked"}) {
        auto* line = new AnimatedMarqueeParam;
        line->SetText(CString(text));
        marquee->AddMessage(line);
    }
    // The link is set on the line the marquee holds, reached by its index, after the lines have
    // been added.
    marquee->GetMessage(1)->GetHyperlink()->SetFile(PublishingSite::File(u"/nowhere/notes.txt").get(), CString());
    marquee->SetSize(CSize(20000, 3000));
    published.document.GetSpread(0)->GetNextLayer()->AddObject(marquee, true);
    OpenFiles open(published.site);
    QTreeWidgetItem* found = open.Child(open.Root(), u"notes.txt"_qs);
    ASSERT_TRUE(found) << "the linked file is published";
    const WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(found);
    EXPECT_STREQ(item->GetRuntimeClass()->m_lpszClassName, "WebFileTreeItemAnimMarqueeHyperlinkedFile");
    EXPECT_EQ(item->GetDescription().ToQString(), u"File linked from "_qs + marquee->GetDescription().ToQString());
    // The action must be the marquee's own kind, as only that one knows a line number besides the
    // object.
    const auto* action = dynamic_cast<const WebEditCommandAnimatedMarqueeObject*>(item->GetEditAction());
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetObject(), marquee);
    // Lines are counted from 0, so the second line is 1.
    EXPECT_EQ(action->GetLine(), 1);
    int rows = 0;
    for (const QString& label : open.Labels(open.Root()))
        rows += label == u"notes.txt";
    EXPECT_EQ(rows, 1) << "the line without a link lists nothing";
}

// After an edit the page renews the rows of one source, so a source's action must list that
// source's files and nothing from the rest of the site.
TEST_F(FilePage, ASourcesEditActionListsOnlyWhatThatSourcePublishes)
{
    PublishingSite published;
    // Runs one action on a new visitor and gives back each file's name with its folder. An entry
    // without an item gives an empty name, which would show up as a difference.
    const auto listed = [&](WebEditCommand& action) {
        WebFileUpdateVisitor visitor(&published.document);
        action.AddOutputFiles(visitor);
        std::vector<std::pair<QString, const WebSiteDirectory*>> names;
        for (const auto& entry : visitor.GetItems())
            names.emplace_back(entry.item ? entry.item->GetName().ToQString() : QString(), entry.folder);
        return names;
    };
    WebEditCommandSpread pageAction(published.page, 0);
    using Listed = std::vector<std::pair<QString, const WebSiteDirectory*>>;
    Spread* master = published.page->GetMaster();
    // The page and its sound, in the order the action reports them. The picture is expected here
    // only when the page has no master to carry the background.
    Listed pageFiles{{u"team.html"_qs, published.about}, {u"tune.wav"_qs, published.about}};
    if (!master)
        pageFiles.emplace_back(u"paper.png"_qs, nullptr);
    EXPECT_EQ(listed(pageAction), pageFiles);
    if (master) {
        // The master's own action lists the background picture, but not the logo that stands on
        // the same master as an object.
        WebEditCommandMasterSpread masterAction(master);
        EXPECT_EQ(listed(masterAction), (Listed{{u"paper.png"_qs, nullptr}}))
            << "a picture the export places has no folder of its own";
    }
    WebEditCommandSitemapFile sitemap(&published.document);
    EXPECT_EQ(listed(sitemap), (Listed{{u"sitemap.xml"_qs, published.document.GetWebRootDir()}}))
        << "no robots.txt while the site writes none";
    published.document.GetKeyValues().m_nWebSearchEngineFlags |= WebSiteManagerFile::kRobotsFlag;
    // The same action object is asked again after the flag was set: it reads the settings each
    // time, so the count goes from 1 to 2.
    EXPECT_EQ(listed(sitemap).size(), 2u)
        << "the sitemap's action lists robots.txt too, once the site writes it";
    // The logo has no link, so an action for its link finds no file.
    WebEditCommandHyperlink noLink(published.logo);
    EXPECT_TRUE(listed(noLink).empty());
}

TEST_F(FilePage, TheSitemapsNameNeedsSomethingBeforeItsExtension)
{
    PublishingSite published;
    // The item is made directly from the document and its output file, without a tree, so Rename
    // can be tried by itself.
    WebFileTreeItemSitemap sitemap(&published.document, published.document.GetSitemapOutputFile());
    // A warning of 0 marks a name that is accepted. Blanks alone count as no name at all, ".xml"
    // as an extension with nothing before it, and another extension such as ".txt" is allowed.
    const struct
    {
        const char16_t* name;
        UINT warning;
    } cases[] = {
        {u"", WebFileTreeItemSitemap::IdsNameMissing},
        {u"   ", WebFileTreeItemSitemap::IdsNameMissing},
        {u".xml", WebFileTreeItemSitemap::IdsNothingBeforeExtension},
        {u"a/b.xml", WebFileTreeItem::IdsInvalidName},
        {u"site.xml", 0},
        {u"sitemap.txt", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(QString::fromUtf16(row.name).toStdString());
        std::vector<UINT> shown;
        // Rename gets its surroundings through two functions: the first answers whether a name is
        // taken, here always no, and the second receives the number of a warning, which is
        // collected instead of shown.
        const bool renamed = sitemap.Rename(
            CString(row.name), [](const CString&) { return false; },
            [&](UINT id, const CString&) { shown.push_back(id); });
        EXPECT_EQ(renamed, row.warning == 0);
        // Exactly one warning for a refused name and none for an accepted one.
        EXPECT_EQ(shown, row.warning ? std::vector<UINT>{row.warning} : std::vector<UINT>{});
        if (renamed)
            EXPECT_EQ(sitemap.GetName(), CString(row.name));
    }
    EXPECT_FALSE(sitemap.CanMove());
}

TEST_F(FilePage, TextLinksInlinePicturesAppletsRolloversAndScriptBarsListTheirFiles)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const auto file = [](const char16_t* path) {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        return resource;
    };
    // The text has 25 characters; the link and the picture below are placed by positions in it.
    Frame* frame = AddTextFrame(document, 0, CRect(72000, 72000, 400000, 200000),
                                QStringLiteral("Download the brochure now"));
    Kernel::CPtr<FileResource> brochure = file(u"/nowhere/brochure.pdf");
    // Positions 0 to 12 cover "Download the".
    ResourceSite::LinkText(frame, 0, 12, brochure.get());
    // Position 20 lies beyond the linked range, so the picture is not part of the link and gives a
    // row of its own.
    ResourceSite::AddInlinePicture(
        document, frame, 20,
        ResourceSite::Embedded(document, ResourceSite::PngBytes(6, 6, 30), QStringLiteral("inline.png"))
            .get());

    // An applet with neither a class nor resources, which must not produce a row.
    auto* lost = new JavaAppletObject;
    lost->SetSize(CSize(10000, 10000));
    document.GetSpread(0)->GetNextLayer()->AddObject(lost, true);
    // This applet has a class file and one further file. The two give rows of different kinds.
    auto* clock = new JavaAppletObject;
    clock->SetSize(CSize(10000, 10000));
    clock->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(file(u"/nowhere/Clock.class").get()));
    clock->GetJavaResources().Add(file(u"/nowhere/face.dat"));
    document.GetSpread(0)->GetNextLayer()->AddObject(clock, true);

    auto* rollover = new RolloverObject;
    rollover->SetSize(CSize(10000, 10000));
    // Each state of the rollover has its own picture, and both must be listed.
    rollover->SetStateImage(
        RolloverObject::Normal,
        ResourceSite::Embedded(document, ResourceSite::PngBytes(5, 5, 10), QStringLiteral("normal.png"))
            .get());
    rollover->SetStateImage(
        RolloverObject::Over,
        ResourceSite::Embedded(document, ResourceSite::PngBytes(5, 5, 60), QStringLiteral("over.png")).get());
    document.GetSpread(1)->GetNextLayer()->AddObject(rollover, true);

    // One script bar on each of two pages. Both need the same tree file, so global_navtree.js may
    // appear once only.
    for (int page : {0, 1}) {
        auto* bar = new ScriptNavBarObject;
        bar->SetSize(CSize(20000, 5000));
        document.GetSpread(page)->GetNextLayer()->AddObject(bar, true);
    }

    // Runs the visitor straight on the document, without the dialog or a tree; Run gives 0 when it
    // went through to the end.
    WebFileUpdateVisitor visitor(&document);
    ASSERT_EQ(visitor.Run(), 0);
    std::vector<QString> listed;
    // The page files are left out, as they are covered elsewhere and would only lengthen the list.
    for (const auto& entry : visitor.GetItems())
        if (entry.item && !entry.item->IsKindOf(RUNTIME_CLASS(WebFileTreeItemSpread)))
            listed.push_back(QString::fromLatin1(entry.item->GetRuntimeClass()->m_lpszClassName) +
                             QStringLiteral(": ") + entry.item->GetName().ToQString());
    // Sorted so that the result does not depend on the order of the walk. The texts begin with the
    // class name, so rows of one kind stand together.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<QString>{
                          u"WebFileTreeItemGlobalNavTree: global_navtree.js"_qs,
                          u"WebFileTreeItemGlyphObject: inline.png"_qs,
                          u"WebFileTreeItemHyperlinkedTextFile: brochure.pdf"_qs,
                          u"WebFileTreeItemJavaAppletClass: Clock.class"_qs,
                          u"WebFileTreeItemJavaAppletResource: face.dat"_qs,
                          u"WebFileTreeItemRolloverResource: normal.png"_qs,
                          u"WebFileTreeItemRolloverResource: over.png"_qs,
                      }))
        << "two script bars share one tree file; an applet without its class and an inline picture's frame "
           "list nothing more";
    // A text link's row can be edited but not moved, in contrast to the linked file of a shape,
    // which another test drags to the root.
    for (const auto& entry : visitor.GetItems())
        if (entry.item && entry.item->IsKindOf(RUNTIME_CLASS(WebFileTreeItemHyperlinkedTextFile))) {
            EXPECT_TRUE(entry.item->GetDescription().ToQString().startsWith(u"File linked from text in "_qs));
            EXPECT_FALSE(entry.item->CanMove()) << "a shared text attribute is not changed in place";
        }
}

namespace {

// A data source with one open record, for a merge area bound to it.
class OneRecordSource : public Story::CMailMergeProvider
{
public:
    // The path is just a name for the base class: IsOpen is overridden to say yes, and every field
    // gives an empty value, so nothing has to be read.
    OneRecordSource() : CMailMergeProvider(u"/data/merge/people.csv") {}
    bool IsOpen() const override { return true; }
    CString GetFieldValue(const CString&) override { return CString(); }
};

} // namespace

// A movie's extra files go with its media file; an image link lists its
// picture only under a name of its own; a database link lists the field's
// files only inside a merge area bound to a source; a pop-up rollover lists
// its two pictures; a form lists its own script and its redirect file.
TEST_F(FilePage, MoviesImageLinksDatabaseLinksAndFormsListTheirFiles)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Layer* layer = document.GetSpread(0)->GetNextLayer();
    const auto file = [](const char16_t* path) {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        return resource;
    };
    // Adds a small shape with an empty link to the given merge area, or to the page's layer when
    // there is none. The caller then gives the link its target, so the cases below differ in that
    // target and in where the shape stands.
    const auto shape = [&](MergeArea* parent) {
        auto* object = new QuickShape;
        object->SetSize(CSize(5000, 5000));
        object->SetHyperlink(new Hyperlink);
        if (parent)
            parent->AddObject(object, true);
        else
            layer->AddObject(object, true);
        return object;
    };

    Kernel::CPtr<FileResource> media = file(u"/nowhere/film.swf");
    auto* movie = new VideoObject(media.get(), nullptr);
    movie->SetSize(CSize(20000, 15000));
    // The additional file is listed as a resource of the movie, apart from the media file itself.
    movie->GetVideoResources().Add(file(u"/nowhere/scene.xml"));
    layer->AddObject(movie, true);

    // Two image links with the same address. The first has no name of its own and must list
    // nothing; the second is named below and gives the row "enlarged.png".
    shape(nullptr)->GetHyperlink()->SetImage(CString(u"https://example.org/big.png"));
    QuickShape* named = shape(nullptr);
    named->GetHyperlink()->SetImage(CString(u"https://example.org/big.png"));
    // The output file is copied, given a name and set back, which keeps its other settings.
    WebOutputFile bigName(named->GetHyperlink()->GetOutputFile());
    bigName.SetExplicitName(CString(u"enlarged.png"));
    named->GetHyperlink()->SetOutputFile(bigName);

    // Three database links that differ in their surroundings: "Loose" stands on the page,
    // "Unbound" in a merge area without a source and "Photo" in one with a source. Only "Photo"
    // may be listed.
    shape(nullptr)->GetHyperlink()->SetDatabaseField(CString(u"Loose"), true, CString());
    auto* unbound = new MergeArea;
    unbound->SetSize(CSize(40000, 20000));
    layer->AddObject(unbound, true);
    shape(unbound)->GetHyperlink()->SetDatabaseField(CString(u"Unbound"), true, CString());
    auto* area = new MergeArea;
    area->SetSize(CSize(40000, 20000));
    layer->AddObject(area, true);
    // This is what sets the area apart from the unbound one above; both are otherwise made the
    // same way.
    area->SetProvider(new OneRecordSource);
    QuickShape* photo = shape(area);
    photo->GetHyperlink()->SetDatabaseField(CString(u"Photo"), true, CString());
    // A marquee inside the bound area, whose line links to a field. It must give a row of the
    // marquee's own kind, not that of a plain object link.
    auto* marquee = new AnimatedMarqueeObject;
    auto* line = new AnimatedMarqueeParam;
    line->SetText(CString(u"news"));
    marquee->AddMessage(line);
    marquee->GetMessage(0)->GetHyperlink()->SetDatabaseField(CString(u"Notes"), true, CString());
    marquee->SetSize(CSize(20000, 3000));
    area->AddObject(marquee, true);

    auto* popup = new PopupRolloverObject;
    popup->SetSize(CSize(10000, 10000));
    popup->SetImage(ResourceSite::Embedded(document, ResourceSite::PngBytes(5, 5, 40), u"trigger.png"_qs).get());
    popup->GetPopupDrawObject().SetImage(
        ResourceSite::Embedded(document, ResourceSite::PngBytes(5, 5, 90), u"shown.png"_qs).get());
    layer->AddObject(popup, true);
    auto* bare = new PopupRolloverObject;
    bare->SetSize(CSize(10000, 10000));
    layer->AddObject(bare, true);
    // An imported rollover's files; an empty slot lists nothing.
    auto* imported = new PVRolloverObject;
    imported->SetSize(CSize(10000, 10000));
    // The files are added around an empty slot, so the list must pass over it and still reach the
    // third entry.
    imported->GetRolloverResources().Add(file(u"/nowhere/button.png"));
    imported->GetRolloverResources().Add(Kernel::CPtr<FileResource>());
    imported->GetRolloverResources().Add(file(u"/nowhere/button_over.png"));
    layer->AddObject(imported, true);

    auto* mailed = new WebFormObject;
    mailed->SetSize(CSize(20000, 20000));
    // The form is sent by e-mail, so its script file is not needed on the site. "unused.pl" must
    // not be listed although the resource is set.
    mailed->SetSubmitType(WebFormSubmitType::Email);
    mailed->SetScriptResource(Kernel::CPtr<VorelGDI::DocResource>(file(u"/nowhere/unused.pl").get()));
    layer->AddObject(mailed, true);
    auto* scripted = new WebFormObject;
    scripted->SetSize(CSize(20000, 20000));
    // Here the submit type calls for the script, so "order.php" is published. The redirect file
    // set below gives the form a second row.
    scripted->SetSubmitType(WebFormSubmitType::ScriptFile);
    scripted->SetScriptResource(Kernel::CPtr<VorelGDI::DocResource>(file(u"/nowhere/order.php").get()));
    auto* thanks = new Hyperlink;
    thanks->SetFile(file(u"/nowhere/thanks.pdf").get(), CString());
    scripted->SetRedirectLink(thanks, true);
    layer->AddObject(scripted, true);

    WebFileUpdateVisitor visitor(&document);
    ASSERT_EQ(visitor.Run(), 0);
    std::vector<QString> listed;
    const WebFileTreeItem* script = nullptr;
    const WebFileTreeItem* photos = nullptr;
    // Builds the list of rows and, on the way, keeps the two items the end of the test works on.
    // They belong to the visitor, so it must stay alive until then.
    for (const auto& entry : visitor.GetItems()) {
        if (!entry.item || entry.item->IsKindOf(RUNTIME_CLASS(WebFileTreeItemSpread)))
            continue;
        // Each row is written as class, name and description, which lets one comparison check all
        // three.
        listed.push_back(QString::fromLatin1(entry.item->GetRuntimeClass()->m_lpszClassName) + u": "_qs +
                         entry.item->GetName().ToQString() + u" / "_qs + entry.item->GetDescription().ToQString());
        if (entry.item->IsKindOf(RUNTIME_CLASS(WebFileTreeItemFormScript)))
            script = entry.item.get();
        if (entry.item->IsKindOf(RUNTIME_CLASS(WebFileTreeItemLinkedDbFile)))
            photos = entry.item.get();
        EXPECT_TRUE(entry.item->GetEditAction()) << "each row leads back to its source";
    }
    std::sort(listed.begin(), listed.end());
    // The descriptions are read from the objects and not written out, since the objects make them
    // up themselves.
    const QString movieName = movie->GetDescription().ToQString();
    const QString imageName = named->GetDescription().ToQString();
    const QString formName = scripted->GetDescription().ToQString();
    const QString popupName = popup->GetDescription().ToQString();
    EXPECT_EQ(listed, (std::vector<QString>{
                          u"WebFileTreeItemAnimMarqueeLinkedDbFile: <Files from Database> / "
                          u"Files in {Notes} field of database"_qs,
                          u"WebFileTreeItemFormScript: order.php / Script for "_qs + formName,
                          u"WebFileTreeItemHyperlinkedImage: enlarged.png / Image linked from "_qs + imageName,
                          u"WebFileTreeItemLinkedDbFile: <Files from Database> / "
                          u"Files in {Photo} field of database"_qs,
                          u"WebFileTreeItemPVRolloverResource: button.png / Additional file for Penvale Rollover"_qs,
                          u"WebFileTreeItemPVRolloverResource: button_over.png / Additional file for Penvale Rollover"_qs,
                          u"WebFileTreeItemPopupRolloverResource: shown.png / Additional file for "_qs + popupName,
                          u"WebFileTreeItemPopupRolloverResource: trigger.png / Additional file for "_qs + popupName,
                          u"WebFileTreeItemVideo: film.swf / Video file for "_qs + movieName,
                          u"WebFileTreeItemVideoResource: scene.xml / Resource file for "_qs + movieName,
                          u"WebFileTreeItemWebFormRedirectLink: thanks.pdf / Redirect link for "_qs + formName,
                      }))
        << "an unnamed image link, database links outside a bound area, a pop-up rollover without pictures "
           "and a mailed form's script list nothing";

    ASSERT_TRUE(script);
    CString extensions, defaultExtension;
    // Both strings are filled in by the call. The default follows the script's present name,
    // "order.php", and not the first extension in the list.
    script->GetAllowedExtensions(extensions, defaultExtension);
    EXPECT_EQ(extensions.ToQString(), u"cgi,exe,dll,pl,js,php"_qs);
    EXPECT_EQ(defaultExtension.ToQString(), u"php"_qs) << "the script keeps its own kind";

    // Moving the field's files is one step on the link's output file.
    ASSERT_TRUE(photos);
    // The target folder is added after the visitor has run. Its transaction closes at the end of
    // the block, before the undo steps are counted.
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    command->SetAdd(document.GetWebRootDir(), CString(u"people"));
    {
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    }
    WebSiteDirectory* folder = document.GetWebRootDir()->FindChild(CString(u"people"));
    ASSERT_TRUE(folder);
    // A reference and not a copy, so the later checks read the link's folder as it is after the
    // move and again after Undo.
    const WebOutputFile& photoFiles = photo->GetHyperlink()->GetOutputFile();
    const int steps = site.UndoCount();
    // The item was kept through a const pointer while listing; moving it changes the document, so
    // the const is taken off for this call. The second argument is left empty, as no answer from a
    // caller is needed.
    EXPECT_TRUE(const_cast<WebFileTreeItem*>(photos)->MoveTo(folder, {}));
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(photoFiles.GetDirectory(document.GetWebRootDir()), folder);
    document.GetCmdStack()->Undo();
    // Undo must take the link out of "people"; which folder it had before is not checked.
    EXPECT_NE(photoFiles.GetDirectory(document.GetWebRootDir()), folder);
}

// A script bar lists the pictures of its published options: images,
// both doors of a sliding-doors option, an array's elements and a switch's
// chosen branch only; a bar style's options list theirs under the style.
TEST_F(FilePage, NavigationBarOptionsAndStylesListTheirPictures)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    int shade = 10;
    // Every picture gets its own shade, 30 for the first, 50 for the next and so on, so no two
    // embedded pictures have the same bytes.
    const auto picture = [&](const char16_t* name) {
        shade += 20;
        return ResourceSite::Embedded(document, ResourceSite::PngBytes(4, 4, shade), QString::fromUtf16(name));
    };
    // The exported mark decides whether the option's picture is published, so it is a parameter
    // here.
    const auto image = [&](const char16_t* name, bool exported) {
        auto* option = new ScriptNavBarOptionImage;
        option->SetName(CString(name));
        option->SetExported(exported);
        option->SetImage(picture(name).get(), nullptr, true, 0, 0);
        return option;
    };
    // The picture is wrapped in a background value first, because this kind of option takes a
    // background and not a bare picture.
    const auto background = [&](const char16_t* name) {
        auto* option = new ScriptNavBarOptionBackground;
        ScriptNavBarBackground value;
        value.SetPicture(picture(name).get());
        option->SetValue(&value);
        return option;
    };

    ScriptNavBarOptionTreeRoot options;
    options.GetOptionList().Append(image(u"logo.png", true));
    // The same kind of option as the one above, with the mark off: it must be missing from the
    // list.
    options.GetOptionList().Append(image(u"unpublished.png", false));
    // One option with two pictures. Each gets its own row, and IsLeft tells them apart further
    // down.
    auto* doors = new ScriptNavBarOptionSlidingDoors;
    doors->SetImageLeft(picture(u"left.png").get(), nullptr);
    doors->SetImageRight(picture(u"right.png").get(), nullptr);
    options.GetOptionList().Append(doors);
    // The array has no picture itself; its elements are options, so the walk has to go down into
    // them.
    auto* array = new ScriptNavBarOptionArray;
    array->GetElements().Append(image(u"element.png", true));
    options.GetOptionList().Append(array);
    auto* choice = new ScriptNavBarOptionSwitch;
    // Both branches hold a background picture of the same kind, so only the switch's index can
    // decide which one is listed.
    for (const char16_t* name : {u"unchosen.png", u"chosen.png"}) {
        auto* branch = new ScriptNavBarOptionTree;
        branch->GetOptionList().Append(background(name));
        choice->GetOptionTree().AppendChild(branch);
    }
    // Counted from 0, so this picks the second branch, "chosen.png".
    choice->SetIndex(1);
    options.GetOptionList().Append(choice);
    auto* bar = new ScriptNavBarObject;
    bar->SetSize(CSize(20000, 5000));
    bar->SetOptionTree(&options);
    document.GetSpread(0)->GetNextLayer()->AddObject(bar, true);

    // The style has an option tree of its own and reaches the document as an asset, not through an
    // object on a page.
    auto* styleOptions = new ScriptNavBarOptionTreeRoot;
    styleOptions->GetOptionList().Append(background(u"style-paper.png"));
    auto* style = new NavBarStyle;
    style->SetName(CString(u"Blue"));
    style->SetOptionTree(styleOptions, true);
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
    asset->SetStyle(style, true);
    DocAssetManager::Of(&document)->Add(asset.get());

    WebFileUpdateVisitor visitor(&document);
    ASSERT_EQ(visitor.Run(), 0);
    std::vector<QString> listed;
    for (const auto& entry : visitor.GetItems()) {
        // Keeps the classes with "Bar" in their name, which covers bars and styles. The page files
        // and the shared tree file, WebFileTreeItemGlobalNavTree, drop out.
        if (!entry.item || !QString::fromLatin1(entry.item->GetRuntimeClass()->m_lpszClassName).contains(u"Bar"_qs))
            continue;
        QString row = QString::fromLatin1(entry.item->GetRuntimeClass()->m_lpszClassName) + u": "_qs +
                      entry.item->GetName().ToQString() + u" / "_qs + entry.item->GetDescription().ToQString();
        // Both doors have the same class and description, so the side is added to the text to see
        // that each is marked correctly.
        if (const auto* side = dynamic_cast<const WebFileTreeItemScriptNavBarOptionSlidingDoors*>(entry.item.get()))
            row += side->IsLeft() ? u" (left)"_qs : u" (right)"_qs;
        listed.push_back(row);
        EXPECT_TRUE(entry.item->GetEditAction()) << "each row leads back to its source";
    }
    const QString barName = bar->GetDescription().ToQString();
    // This list is not sorted before the comparison, so it also fixes the order: the style first,
    // then the bar's options in the order in which they were added.
    EXPECT_EQ(listed, (std::vector<QString>{
                          u"WebFileTreeItemScriptNavBarStyleBackgroundImage: style-paper.png / "
                          u"Background Image in Navigation Bar Style Blue"_qs,
                          u"WebFileTreeItemScriptNavBarOptionImage: logo.png / Image in Navigation Bar "_qs + barName,
                          u"WebFileTreeItemScriptNavBarOptionSlidingDoors: left.png / Button Image in Navigation "
                          u"Bar "_qs + barName + u" (left)"_qs,
                          u"WebFileTreeItemScriptNavBarOptionSlidingDoors: right.png / Button Image in Navigation "
                          u"Bar "_qs + barName + u" (right)"_qs,
                          u"WebFileTreeItemScriptNavBarOptionImage: element.png / Image in Navigation Bar "_qs +
                              barName,
                          u"WebFileTreeItemScriptNavBarOptionBackgroundImage: chosen.png / Background Image in "
                          u"Navigation Bar "_qs + barName,
                      }))
        << "the document's assets come first; an unpublished option and an unchosen branch list nothing";
}

namespace {

// The editors, as the file rows' actions reach them: each run of one is
// written down, and the editor of a page moves the page's sound into the
// site root, as its dialog would on OK.
struct MovingSoundEditor : IWebEditHost
{
    // Registers itself as the one host for all editors, and the destructor clears it. It must be
    // made before a row's editor is opened and outlive that call.
    MovingSoundEditor() { IWebEditHost::Set(this); }
    ~MovingSoundEditor() override { IWebEditHost::Set(nullptr); }
    bool HasEditor(Editor) const override { return true; }
    bool ShowObject(StoryNavigator*, DrawObject*) override { return true; }
    // Counts the calls and reports success, without changing a view.
    bool ShowSpread(StoryNavigator*, Spread*) override
    {
        ++shown;
        return true;
    }
    bool GoToPosition(StoryNavigator*, const Story::CLogPos&) override { return true; }
    bool OpenEditor(StoryNavigator*, Request& request) override
    {
        ++edited;
        // Only a request for a page is acted on; any other just adds to the count.
        if (request.spread && request.spread->GetPageProperties()) {
            WebPageProperties* page = request.spread->GetPageProperties();
            // The sound is copied, its folder cleared and the copy set back. No folder means the
            // site root, so the file must move from "about" to the top of the tree.
            ResourceOutputPair sound(page->GetSound());
            sound.GetOutputFile().SetDirectory(nullptr);
            page->SetSound(sound);
        }
        return true;
    }
    UINT GetEditCommandId(const DrawObject*) const override { return 0; }
    void PostCommand(UINT) override {}
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc*) override { return nullptr; }
    int shown = 0;
    int edited = 0;
};

} // namespace

TEST_F(FilePage, ModifyOpensTheRowsEditorAndRebuildsTheRowsOfItsSource)
{
    PublishingSite published;
    MovingSoundEditor editors;
    OpenFiles open(published.site);
    QTreeWidgetItem* about = open.Child(open.Root(), u"about"_qs);
    ASSERT_TRUE(about);
    // The current row decides which editor Modify opens, so the sound's row is chosen first.
    open.Tree().setCurrentItem(open.Child(about, u"tune.wav"_qs));
    // Called directly, so that the button's state belongs to the row just chosen.
    open.Page().UpdateButtons();
    QPushButton* modify = open.dialog.GetPageButton(WebSiteManager::kButton2);
    ASSERT_TRUE(modify);
    EXPECT_TRUE(modify->isEnabled()) << "a background sound leads to its page's properties";

    open.Page().OnPageButton2();
    // One press of the button must open one editor.
    EXPECT_EQ(editors.edited, 1);
    // The row for the page itself has to remain, although the edit renewed all the rows of its
    // source.
    EXPECT_EQ(open.Labels(about), std::vector<QString>{u"team.html"_qs})
        << "the sound left the page's folder";
    QTreeWidgetItem* moved = open.Child(open.Root(), u"tune.wav"_qs);
    ASSERT_TRUE(moved) << "and stands where it now publishes";
    EXPECT_EQ(open.Tree().currentItem(), moved) << "the edited row stays selected";
    int sounds = 0;
    // Counts through the whole tree, not just the two folders looked at above. It is a
    // std::function because a lambda held by auto cannot call itself by name.
    std::function<void(QTreeWidgetItem*)> count = [&](QTreeWidgetItem* row) {
        sounds += row->text(0) == u"tune.wav";
        for (int i = 0; i < row->childCount(); ++i)
            count(row->child(i));
    };
    count(open.Root());
    EXPECT_EQ(sounds, 1) << "no row is left behind";

    // A folder has no source to lead to.
    open.Tree().setCurrentItem(about);
    // Both buttons must turn off, although Modify was on for the row chosen before.
    open.Page().UpdateButtons();
    EXPECT_FALSE(modify->isEnabled());
    EXPECT_FALSE(open.dialog.GetPageButton(WebSiteManager::kButton1)->isEnabled());
}

// The counterpart for resources of the test on output files: the same actions fill a different
// visitor, which collects the rows of the Resource page.
TEST_F(FilePage, AnEditActionsResourceRowsAreThoseOfItsOwnSource)
{
    PublishingSite published;
    // The description of a row starts with its class name and a colon. Taking the part before the
    // first colon leaves the class name to compare.
    const auto rows = [&](WebEditCommand& action) {
        WebResourceUpdateVisitor visitor(&published.document);
        action.AddResources(visitor);
        std::vector<QString> described;
        for (const auto& row : visitor.GetRows())
            described.push_back(ResourceSite::Describe(*row).section(u':', 0, 0));
        return described;
    };
    WebEditCommandSpread page(published.page, 0);
    std::vector<QString> pageRows{u"WebResourceListItemBkSound"_qs};
    // Follows PublishingSite: the background is the page's own only when the page has no master.
    if (!published.page->GetMaster())
        pageRows.push_back(u"WebResourceListItemBkImage"_qs);
    EXPECT_EQ(rows(page), pageRows) << "the page's sound (and its own background)";
    // The action is for the bar, and the one resource found there is the file its custom tree
    // links to.
    WebEditCommandDrawObject bar(published.bar);
    EXPECT_EQ(rows(bar), std::vector<QString>{u"WebResourceListCustomNavBarHyperlinkedFile"_qs})
        << "an object's action walks the object";
    WebEditCommandSitemapFile sitemap(&published.document);
    EXPECT_TRUE(rows(sitemap).empty()) << "the sitemap is written, not a resource";
}

TEST_F(FilePage, ATableCellsHtmlCodeFileIsListedAndFollowsItsRenamedFolder)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* img = AddFolder(document, document.GetWebRootDir(), u"img");
    TableObject* table =
        AddMergedTable(document, 0, CRect(72000, 72000, 300000, 200000), QStringLiteral("Cell"));
    // The cell must be of the type that carries annotations; another type would give null and stop
    // the test here.
    auto* cell = dynamic_cast<TableCellProxy*>(table->GetTable()->GetCell(0, 0));
    ASSERT_TRUE(cell);
    Kernel::CPtr<FileResource> script(new FileResource);
    script->Create(CString(u"/nowhere/widget.js"), false, nullptr);
    WebOutputFile inImg(img);
    // The file belongs to the HTML code kept with the cell, so it is found by looking into the
    // table and not among the page's objects.
    cell->GetAnnotationPart().AddResource(Kernel::CPtr<VorelGDI::DocResource>(script.get()), &inImg);

    OpenFiles open(site);
    EXPECT_EQ(open.Labels(open.Child(open.Root(), u"img"_qs)), std::vector<QString>{u"widget.js"_qs});
    // The tree is not needed any more. The rename is run on the document itself, to see that the
    // cell's path follows without the page's help.
    open.dialog.close();

    auto rename = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    ASSERT_TRUE(rename->SetRename(img, CString(u"code")));
    {
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(rename.get()));
    }
    // The saved path is relative to the site root and ends with a slash: "img/" becomes "code/",
    // although the command was given the folder and not the cell.
    EXPECT_EQ(cell->GetAnnotationPart().GetResource(0)->GetOutputFile().GetSavedPath(), CString(u"code/"));
    // Undo has to restore the path inside the cell as well as the folder's name.
    document.GetCmdStack()->Undo();
    EXPECT_EQ(cell->GetAnnotationPart().GetResource(0)->GetOutputFile().GetSavedPath(), CString(u"img/"));
}

// A tree's script stands in the File page where the export writes it: in
// the scripts folder while the tree has no Export Options. Renamed there it
// stays in that folder as one step; moved to the root it publishes there.
TEST_F(FilePage, ATreesScriptStandsInTheFolderTheExportWritesItTo)
{
    PublishingSite published;
    DornelDoc& document = published.document;
    WebOutputFile& output = published.asset->GetNavTree()->GetOutputFile();
    // The rest of the test depends on this start: an empty stored path is what sends the script to
    // the scripts folder.
    ASSERT_TRUE(output.GetStoredPathName().IsEmpty()) << "no Export Options";
    // Asks the export's own rule for the script's place, anew at each call, so the tree in the
    // dialog can be compared with what would be published.
    const auto place = [&] { return NavTreeScriptPlace::Of(&document, *published.asset->GetNavTree()); };
    const int steps = published.site.UndoCount();
    {
        OpenFiles open(published.site);
        WebFileManagerTree& tree = open.Tree();
        QTreeWidgetItem* scripts = tree.FindFolderItem(document.GetWebScriptsDir());
        ASSERT_TRUE(scripts);
        ASSERT_TRUE(open.Child(scripts, u"menutree.js"_qs));
        EXPECT_FALSE(open.Child(open.Root(), u"menutree.js"_qs));
        EXPECT_EQ(place().folder, document.GetWebScriptsDir()->GetWebPath());
        // Only the name is typed. The rename must also hold on to the scripts folder, which until
        // now was the script's place by default and not by a stored path.
        tree.EndLabelEdit(open.Child(scripts, u"menutree.js"_qs), CString(u"menu.js"));
    }
    EXPECT_EQ(published.site.UndoCount(), steps + 1);
    EXPECT_EQ(place().GetWebPath(), document.GetWebScriptsDir()->GetWebPath() + CString(u"menu.js"))
        << "renamed, the script is still published in the scripts folder";
    // A second dialog on the same site shows that the new place comes from the document and not
    // from the first dialog's rows.
    OpenFiles reopened(published.site);
    QTreeWidgetItem* renamed = reopened.Child(reopened.Tree().FindFolderItem(document.GetWebScriptsDir()),
                                              u"menu.js"_qs);
    ASSERT_TRUE(renamed) << "and listed there";
    ASSERT_TRUE(reopened.Tree().DropItem(renamed, reopened.Root()));
    EXPECT_EQ(place().GetWebPath(), CString(u"menu.js"));
    // The first Undo takes back the move to the root, the second the rename, and the stored path
    // must be empty again as at the start.
    document.GetCmdStack()->Undo();
    document.GetCmdStack()->Undo();
    EXPECT_TRUE(output.GetStoredPathName().IsEmpty()) << "Undo takes the name and the folder back";
}

// A fill adds and sorts its rows out of the view; the folders that were
// open and the current row come back with the rows, and every row is in
// the view after it.
TEST_F(FilePage, AFillKeepsTheOpenFoldersAndTheCurrentRow)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* outer = AddFolder(document, document.GetWebRootDir(), u"outer");
    AddFolder(document, outer, u"inner");
    // The tree is used by itself, without the dialog. It needs its pictures and a first fill by
    // Reset before it has rows to look at.
    WebFileManagerTree tree(&document);
    tree.InitImageList();
    tree.Reset();
    QTreeWidgetItem* root = tree.topLevelItem(0);
    ASSERT_TRUE(root);
    QTreeWidgetItem* outerRow = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == u"outer")
            outerRow = root->child(i);
    // Asserted together, because the next line takes the first child of this row.
    ASSERT_TRUE(outerRow && outerRow->childCount() == 1);
    QTreeWidgetItem* inner = outerRow->child(0);
    outerRow->setExpanded(true);
    tree.setCurrentItem(inner);

    // The second fill, on a tree that now has an open folder and a current row to keep.
    WebFileTreeCtrlVisitor(&document, tree).Run();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    // The rows are compared by address: the fill has to keep the rows of the root, "outer" and
    // "inner" and not build new ones.
    EXPECT_EQ(tree.topLevelItem(0), root);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(outerRow->isExpanded());
    EXPECT_EQ(tree.currentItem(), inner);
    // The model is what the view shows. Its count under the root must equal the number of the
    // root's child rows, so no row was left out when they were put back.
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(0, 0)), root->childCount()) << "all in the view";
    QStringList files;
    for (int i = 0; i < root->childCount(); ++i)
        if (!WebFileTreeCtrl::ItemOf(root->child(i))->IsFolder())
            files << root->child(i)->text(0);
    // This site publishes nothing besides its pages, so there is one file row for each page, and
    // the home page comes first.
    EXPECT_EQ(files.size(), document.GetSpreadCount());
    EXPECT_EQ(files.front(), u"index.html"_qs);
}

// A site's feed and podcast publish their files: the feed file under its
// name, and the picture and episode files its channel and article link to,
// each row describing its source and leading back to it. A feed without a
// file name publishes nothing, and a link to a page is no file.
TEST_F(FilePage, FeedFilesAndTheFilesTheyLinkToAreListed)
{
    PublishingSite published;
    DornelDoc& document = published.document;
    auto* feed = new RSSFeed;
    // The name is what makes the feed publish a file; the second feed further down goes without
    // one.
    feed->GetOutputFile().SetName(CString(u"rss_1.xml"));
    // A new feed already has its first channel, so none is added here.
    RSSChannel* channel = feed->GetChannel(0);
    channel->SetTitle(CString(u"News"));
    Hyperlink cover;
    cover.SetFile(PublishingSite::File(u"/nowhere/cover.png").get(), CString());
    channel->SetImage(&cover);
    // A link to a page of the site. The page is published anyway, so this link must not add a row
    // to the feed's files.
    Hyperlink home;
    home.SetSitePage(0);
    channel->SetSiteLink(&home);
    auto* item = new RSSItem;
    item->SetTitle(CString(u"Pilot"));
    Hyperlink episode;
    episode.SetFile(PublishingSite::File(u"/nowhere/pilot.mp3").get(), CString());
    item->SetEnclosure(&episode);
    channel->AddItem(item);
    document.GetRSSFeeds()->AddFeed(feed);
    // A feed as it is when new, with no file name, added to show that it gives no row.
    document.GetRSSFeeds()->AddFeed(new RSSFeed);

    OpenFiles open(published.site);
    const struct
    {
        const char16_t* label;
        const char* kind;
        const char* description;
    } rows[] = {
        {u"rss_1.xml", "WebFileTreeItemRSSFeed", "RSS Feed News"},
        {u"cover.png", "WebFileTreeItemRSSChannelImage", "RSS Channel News Image"},
        {u"pilot.mp3", "WebFileTreeItemRSSItemEnclosure", "PodCast Episode Pilot"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.label).toStdString());
        QTreeWidgetItem* found = open.Child(open.Root(), QString::fromUtf16(row.label));
        ASSERT_TRUE(found);
        // The item behind the row holds the kind, the description and the way back to the feed's
        // editor.
        const WebFileTreeItem* listed = WebFileTreeCtrl::ItemOf(found);
        EXPECT_STREQ(listed->GetRuntimeClass()->m_lpszClassName, row.kind);
        EXPECT_EQ(listed->GetDescription().ToQString(), QString::fromUtf8(row.description));
        EXPECT_TRUE(listed->GetEditAction());
    }
    int feedRows = 0;
    // Goes through all the folders and counts by the beginning of the class name, so a feed row in
    // an unexpected place would be found too. A row without an item counts as no kind.
    std::function<void(QTreeWidgetItem*)> count = [&](QTreeWidgetItem* row) {
        for (int i = 0; i < row->childCount(); ++i) {
            const WebFileTreeItem* listed = WebFileTreeCtrl::ItemOf(row->child(i));
            const QString kind = listed ? QString::fromUtf8(listed->GetRuntimeClass()->m_lpszClassName) : QString();
            feedRows += kind.startsWith(u"WebFileTreeItemRSS"_qs);
            count(row->child(i));
        }
    };
    count(open.Root());
    // Three rows in all: the feed file, the cover and the episode. The page link and the unnamed
    // feed have added none.
    EXPECT_EQ(feedRows, 3);
}
