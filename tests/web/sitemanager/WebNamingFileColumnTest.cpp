// The Naming list's file-name column: one page's name and folder through
// the single-page chooser, the ticked pages' folder from the footer, both
// one undo step when the page is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "dialogs/fields/InsertFieldDlg.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/Layer.h"
#include "model/merge/MergeArea.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/sitemanager/ui/WebMultiplePageBrowserDlg.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNaming.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNamingListCtrl.h"
#include "web/sitemanager/ui/WebSinglePageBrowserDlg.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

using Naming = WebPageManagerNamingListCtrl;

// Adds a folder under the web root by running the document command, then looks it up by name. The
// tests compare the pages' folders with this pointer.
WebSiteDirectory* AddFolder(DornelDoc& document, const char16_t* name)
{
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(document));
    // The command is told what to add before it is run in the transaction.
    EXPECT_TRUE(command->SetAdd(document.GetWebRootDir(), CString(name)));
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    return document.GetWebRootDir()->FindChild(CString(name));
}

// Keeps the site manager open for the length of a test. It is declared after the site, so the
// dialog is destroyed before the document it works on.
struct OpenNaming
{
    // The last argument, 1, opens the dialog on the Naming page, which List() takes for granted.
    explicit OpenNaming(SiteManagerSite& site) : dialog(&site.GetDocument(), nullptr, 0, 1)
    {
        dialog.InitDialog();
        dialog.show();
        // Lets the pending show and layout events run, so that cell rectangles are settled before
        // a test clicks into them.
        QApplication::processEvents();
    }
    // The cast is unchecked and is right only while Naming is the current page. The tests
    // therefore fetch the list once, before they switch to another page.
    Naming& List() { return *static_cast<WebPageManagerNaming*>(dialog.GetCurrentPage())->GetNamingList(); }
    // Finds the row through the spread's index instead of assuming that rows stand in page order.
    // It gives -1 when no row belongs to the page.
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
    // What the manager remembers is static and outlasts a dialog. It is reset before and after
    // each test, so a test neither inherits earlier state nor passes its own on.
    void SetUp() override { WebSiteManager::ResetRemembered(); }
    void TearDown() override { WebSiteManager::ResetRemembered(); }
};

} // namespace

TEST_F(NamingFiles, OnePagesNameAndFolderAreChosenAndWrittenAsOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // The folder exists before the dialog opens and before the steps are counted, so its own
    // command does not disturb the comparison further down.
    WebSiteDirectory* art = AddFolder(document, u"art");
    OpenNaming open(site);
    Naming& list = open.List();
    const int row = open.RowOf(document, 1);
    ASSERT_GE(row, 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.GetCellRect(row, Naming::FileColumn).center());
    // The click has to put this row into edit, because the button message sent below does not name
    // a row.
    ASSERT_EQ(list.GetEditRow(), row);
    ScriptedDialogs script;
    // The answer is prepared before the message is sent, as the chooser opens and ends within that
    // one call. The cast to a reference throws if some other dialog turns up.
    script.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<WebSinglePageBrowserDlg&>(window);
        chooser.GetNameEdit()->setText(QStringLiteral("about-us.html"));
        chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(art));
    });
    list.OnDialogChangeMsg(WebToolsListCtrl::InPlaceButtonId, nullptr);
    // The cell joins folder and name into one path, though the document keeps them apart: the
    // checks after leaving the page read the bare name and the folder separately.
    EXPECT_EQ(list.GetItemText(row, Naming::FileColumn).ToQString(), u"art/about-us.html");
    const int steps = site.UndoCount();
    // Switching to another page is what writes the list to the document; until then the choice
    // lives in the cells.
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(document.GetPageFileName(1).ToQString(), u"about-us.html");
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetDirectory(document.GetWebRootDir()), art);
    // One undo is enough to take the folder back, since the name and the folder were written
    // together.
    document.GetCmdStack()->Undo();
    EXPECT_NE(document.GetSpread(1)->GetPageProperties()->GetDirectory(document.GetWebRootDir()), art);
}

TEST_F(NamingFiles, TheFooterMovesTheTickedPagesKeepingTheirFileNames)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* moved = AddFolder(document, u"moved");
    // Both names are noted before the move so they can be compared unchanged afterwards.
    const CString aboutFile = document.GetPageFileName(1);
    const CString teamFile = document.GetPageFileName(2);
    OpenNaming open(site);
    Naming& list = open.List();
    // All ticks are cleared first, so the test does not depend on which rows the dialog ticks when
    // it opens.
    for (int row = 0; row < list.GetRowCount(false); ++row)
        list.GetRowCells(row)[Naming::TickColumn].value = 0;
    for (int page : {1, 2})
        list.GetRowCells(open.RowOf(document, page))[Naming::TickColumn].value = 1;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<WebMultiplePageBrowserDlg&>(window);
        chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(moved));
    });
    // The column number stands for the footer's button and covers the ticked rows, whereas
    // InPlaceButtonId in the test above means the button in the cell being edited.
    list.OnDialogChangeMsg(Naming::FileColumn, nullptr);
    open.dialog.SelectPageById(20657);
    for (int page : {1, 2})
        EXPECT_EQ(document.GetSpread(page)->GetPageProperties()->GetDirectory(document.GetWebRootDir()),
                  moved)
            << page;
    EXPECT_EQ(document.GetPageFileName(1), aboutFile);
    EXPECT_EQ(document.GetPageFileName(2), teamFile);
    // Home was left unticked and must stay out of the folder.
    EXPECT_NE(document.GetSpread(0)->GetPageProperties()->GetDirectory(document.GetWebRootDir()), moved);
}

TEST_F(NamingFiles, AFileNameAnotherPageMakesInTheFolderKeepsTheChooserOpen)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const CString homeFile = document.GetPageFileName(0);
    // The chooser is run on its own, without the manager, for page 1 and that page's present file
    // name.
    WebSinglePageBrowserDlg chooser(&document, 1, document.GetPageFileName(1), nullptr);
    ASSERT_TRUE(chooser.InitDialog());
    chooser.GetNameEdit()->setText(homeFile.ToQString());
    // Set up before OK is pressed so that the warning is recorded and its id can be checked.
    ScriptedMessageBoxes boxes;
    chooser.PressScripted(IDOK);
    // A refused name leaves the chooser open with its field usable, which lets the same dialog go
    // on to accept the free name below.
    EXPECT_FALSE(chooser.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebSinglePageBrowserDlg::IdsFileNameUsed});
    chooser.GetNameEdit()->setText(QStringLiteral("free.html"));
    chooser.PressScripted(IDOK);
    EXPECT_TRUE(chooser.IsEnded());
}

namespace {

// A repeating area on the page, bound to a database of two fields when a
// file is given.
MergeArea* AddMergeArea(Spread& spread, const QString& database)
{
    // The helper keeps neither object: the area goes to the page's layer and the provider to the
    // area.
    auto* area = new MergeArea;
    area->SetSize(CSize(40000, 20000));
    spread.GetNextLayer()->AddObject(area, true);
    // An empty path leaves the area without a data source, which is the case where the merge
    // button has nothing to offer.
    if (!database.isEmpty()) {
        auto* source = new CVDB_MM_Provider(CString(database));
        // The source is opened before it is bound, so the area receives one that is ready to give
        // its fields.
        EXPECT_TRUE(source->Open());
        area->SetProvider(source);
    }
    return area;
}

// Writes a heading line with the two field names and one record. The QFile closes as the function
// returns, so the text is complete on disk before a caller opens the path.
QString WriteDatabase(TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("people.vdb"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Name\",\"City\"\r\n\"Ann\",\"Oslo\"\r\n");
    return path;
}

} // namespace

// The Merge ID cells are open only on a page with a repeating area (the
// title's only with a typed title); the chosen field goes onto the name in
// merge-field form and is written with the page's naming step; Cancel
// changes nothing, and an area without a data source offers no fields.
TEST_F(NamingFiles, MergeIdAppendsAFieldOfThePagesRepeatingArea)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    TempDir dir;
    // The three pages cover three states: page 0 has no area, page 1 has one with data and page 2
    // has one without. They are set up before the dialog opens because its cells are checked right
    // after that.
    AddMergeArea(*document.GetSpread(1), WriteDatabase(dir));
    AddMergeArea(*document.GetSpread(2), QString());
    OpenNaming open(site);
    Naming& list = open.List();
    const int home = open.RowOf(document, 0);
    const int merged = open.RowOf(document, 1);
    const int unbound = open.RowOf(document, 2);
    ASSERT_GE(home, 0);
    ASSERT_GE(merged, 0);
    ASSERT_GE(unbound, 0);
    EXPECT_EQ(list.GetRowCells(home)[Naming::NameMergeColumn].enabled, 0);
    EXPECT_EQ(list.GetRowCells(merged)[Naming::NameMergeColumn].enabled, 1);
    EXPECT_EQ(list.GetRowCells(merged)[Naming::TitleMergeColumn].enabled, 0) << "the page name is the title";
    // A repeating area is enough to open the cell. That this one has no data shows up later, when
    // the button is pressed.
    EXPECT_EQ(list.GetRowCells(unbound)[Naming::NameMergeColumn].enabled, 1);

    const CString before = document.GetSpread(1)->GetPageProperties()->GetPageName();
    // Clicking the cell chooses the column as well as the row, so the message that follows applies
    // to the page name and not to the title.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.GetCellRect(merged, Naming::NameMergeColumn).center());
    ASSERT_EQ(list.GetEditRow(), merged);
    QStringList offered;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<InsertFieldDlg&>(window);
        for (int i = 0; i < chooser.GetList()->count(); ++i)
            offered << chooser.GetList()->item(i)->text();
        // City is at index 5, after the four counters and Name. Were it missing, indexOf() would
        // give -1 and no row would be chosen.
        chooser.GetList()->setCurrentRow(int(offered.indexOf(QStringLiteral("City"))));
    });
    list.OnDialogChangeMsg(WebToolsListCtrl::InPlaceButtonId, nullptr);
    EXPECT_EQ(offered, (QStringList{"_NumberOfRecords", "_CurrentRecord", "_PageIndex", "_RecordOnPage", "Name",
                                    "City"}));
    // The field is wrapped as {MM:, two pound signs, its name and a closing brace, and goes behind
    // the old name: a page called About would become About{MM:££City}.
    const QString named = before.ToQString() + QStringLiteral("{MM:\u00A3\u00A3City}");
    EXPECT_EQ(list.GetItemText(merged, Naming::NameColumn).ToQString(), named);

    // The title: open once a title is typed; Cancel leaves it as it was.
    list.GetRowCells(merged)[Naming::TitleOptionColumn].comboSelection = 1;
    // The choice was written straight into the cell, so the title cells have to be refreshed for
    // the merge cell to open.
    list.RefreshTitleCells(merged);
    ASSERT_EQ(list.GetRowCells(merged)[Naming::TitleMergeColumn].enabled, 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.GetCellRect(merged, Naming::TitleMergeColumn).center());
    const QString title = list.GetItemText(merged, Naming::TitleColumn).ToQString();
    script.AnswerCancel();
    list.OnDialogChangeMsg(WebToolsListCtrl::InPlaceButtonId, nullptr);
    EXPECT_EQ(list.GetItemText(merged, Naming::TitleColumn).ToQString(), title);
    // An unmodified cell as well as an unchanged text: a cancelled dialog must not mark the title
    // for writing.
    EXPECT_EQ(list.GetRowCells(merged)[Naming::TitleMergeColumn].modified, 0);
    // Puts the title back to following the page name, so the typed-title choice does not go into
    // the step written at the end.
    list.GetRowCells(merged)[Naming::TitleOptionColumn].comboSelection = 0;
    list.RefreshTitleCells(merged);

    // No data source: nothing to choose from, no dialog.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.GetCellRect(unbound, Naming::NameMergeColumn).center());
    list.OnDialogChangeMsg(WebToolsListCtrl::InPlaceButtonId, nullptr);
    // The two dialogs are the one where City was chosen and the one that was cancelled. The press
    // on the unbound row added none.
    EXPECT_EQ(script.GetShown().size(), 2u);
    EXPECT_EQ(list.GetRowCells(unbound)[Naming::NameMergeColumn].modified, 0);

    const int steps = site.UndoCount();
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetPageName().ToQString(), named);
    document.GetCmdStack()->Undo();
    // The single undo must restore the name exactly, without the appended field.
    EXPECT_EQ(document.GetSpread(1)->GetPageProperties()->GetPageName(), before);
}

// Insert with no field chosen cancels; the record counters lead the list.
TEST(InsertFieldDlgTest, InsertWithoutAChosenFieldCancels)
{
    TempDir dir;
    // The dialog is given a pointer to this local provider, which is declared first and so
    // outlives it.
    CVDB_MM_Provider source{CString(WriteDatabase(dir))};
    ASSERT_TRUE(source.Open());
    InsertFieldDlg dialog(&source, nullptr);
    dialog.InitDialog();
    // Four record counters and the two fields of the file make six.
    ASSERT_EQ(dialog.GetList()->count(), 6);
    EXPECT_TRUE(dialog.GetInsertButton()->isEnabled());
    dialog.GetList()->clearSelection();
    // Clearing the selection leaves the list's current row in place, so the current row is removed
    // as well to have truly nothing chosen.
    dialog.GetList()->setCurrentRow(-1);
    dialog.GetInsertButton()->click();
    EXPECT_TRUE(dialog.IsEnded());
    // The button is enabled and the click ends the dialog, but the result is a cancel with an
    // empty name, so a caller that checks for OK inserts nothing.
    EXPECT_EQ(dialog.GetEndResult(), IDCANCEL);
    EXPECT_TRUE(dialog.GetFieldName().IsEmpty());

    // With no provider not even the counters are offered, and Insert is disabled from the start.
    InsertFieldDlg empty(nullptr, nullptr);
    empty.InitDialog();
    EXPECT_EQ(empty.GetList()->count(), 0);
    EXPECT_FALSE(empty.GetInsertButton()->isEnabled());
}
