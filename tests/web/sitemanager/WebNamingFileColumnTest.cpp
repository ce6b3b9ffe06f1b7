// The Naming list's file-name column: one page's name and folder through
// the single-page chooser, the ticked pages' folder from the footer, both
// one undo step when the page is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "commands/EditWebSiteDirectoryCmd.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MessageBoxService.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/sitemanager/ui/WebMultiplePageBrowserDlg.h"
#include "web/sitemanager/ui/WebPageManagerNaming.h"
#include "web/sitemanager/ui/WebPageManagerNamingListCtrl.h"
#include "web/sitemanager/ui/WebSinglePageBrowserDlg.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

using Naming = WebPageManagerNamingListCtrl;

WebSiteDirectory* AddFolder(DornelDoc& document, const char16_t* name)
{
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    EXPECT_TRUE(command->SetAdd(document.GetWebRootDir(), CString(name)));
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    return document.GetWebRootDir()->FindChild(CString(name));
}

struct OpenNaming
{
    explicit OpenNaming(SiteManagerSite& site) : dialog(&site.GetDocument(), nullptr, 0, 1)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
    }
    Naming& List() { return *static_cast<WebPageManagerNaming*>(dialog.GetCurrentPage())->GetNamingList(); }
    int RowOf(DornelDoc& document, int pageIndex)
    {
        for (int row = 0; row < List().GetRowCount(false); ++row)
            if (document.GetSpreadIndex(List().GetRowSpread(row), false) == pageIndex)
                return row;
        return -1;
    }
    WebSiteManager dialog;
};

class NamingFiles : public ::testing::Test
{
protected:
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    void TearDown() override { WebSiteManager::ResetRemembered(); }
};

} // namespace

TEST_F(NamingFiles, OnePagesNameAndFolderAreChosenAndWrittenAsOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* art = AddFolder(document, u"art");
    OpenNaming open(site);
    Naming& list = open.List();
    const int row = open.RowOf(document, 1);
    ASSERT_GE(row, 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.GetCellRect(row, Naming::FileColumn).center());
    ASSERT_EQ(list.GetEditRow(), row);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<WebSinglePageBrowserDlg&>(window);
        chooser.GetNameEdit()->setText(QStringLiteral("about-us.html"));
        chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(art));
    });
    list.OnDialogChangeMsg(WebToolsListCtrl::InPlaceButtonId, nullptr);
    EXPECT_EQ(list.GetItemText(row, Naming::FileColumn).ToQString(), u"art/about-us.html");
    const int steps = site.UndoCount();
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(document.GetPageFileName(1).ToQString(), u"about-us.html");
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetDirectory(document.GetWebRootDir()), art);
    document.GetCmdStack()->Undo();
    EXPECT_NE(document.GetSpread(1)->GetPageProperties()->GetDirectory(document.GetWebRootDir()), art);
}

TEST_F(NamingFiles, TheFooterMovesTheTickedPagesKeepingTheirFileNames)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* moved = AddFolder(document, u"moved");
    const CString aboutFile = document.GetPageFileName(1);
    const CString teamFile = document.GetPageFileName(2);
    OpenNaming open(site);
    Naming& list = open.List();
    for (int row = 0; row < list.GetRowCount(false); ++row)
        list.GetRowCells(row)[Naming::TickColumn].value = 0;
    for (int page : {1, 2})
        list.GetRowCells(open.RowOf(document, page))[Naming::TickColumn].value = 1;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<WebMultiplePageBrowserDlg&>(window);
        chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(moved));
    });
    list.OnDialogChangeMsg(Naming::FileColumn, nullptr);
    open.dialog.SelectPageById(20657);
    for (int page : {1, 2})
        EXPECT_EQ(document.GetSpread(page)->GetPageProperties()->GetDirectory(document.GetWebRootDir()),
                  moved)
            << page;
    EXPECT_EQ(document.GetPageFileName(1), aboutFile);
    EXPECT_EQ(document.GetPageFileName(2), teamFile);
    EXPECT_NE(document.GetSpread(0)->GetPageProperties()->GetDirectory(document.GetWebRootDir()), moved);
}

TEST_F(NamingFiles, AFileNameAnotherPageMakesInTheFolderKeepsTheChooserOpen)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const CString homeFile = document.GetPageFileName(0);
    WebSinglePageBrowserDlg chooser(&document, 1, document.GetPageFileName(1), nullptr);
    ASSERT_TRUE(chooser.InitDialog());
    chooser.GetNameEdit()->setText(homeFile.ToQString());
    ScriptedMessageBoxes boxes;
    chooser.PressScripted(IDOK);
    EXPECT_FALSE(chooser.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebSinglePageBrowserDlg::IdsFileNameUsed});
    chooser.GetNameEdit()->setText(QStringLiteral("free.html"));
    chooser.PressScripted(IDOK);
    EXPECT_TRUE(chooser.IsEnded());
}
