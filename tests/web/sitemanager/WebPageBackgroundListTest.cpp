// The Background pages: a page on a master page keeps the scheme (the
// General page's unapplied choice counts), a custom position enables X and
// Y, and "Use Picture" from the footer asks once for every ticked row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "SiteManagerSite.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "support/TempDir.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerBackground.h"
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerBackgroundListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackground.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackgroundListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneral.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

using Background = WebBaseManagerBackgroundListCtrl;

// Looks a row up by its key, which is the same for a spread on the General and Background lists; a
// row number from one list need not fit the other. Gives -1 when the key is not there.
int RowOfSpread(const WebPageManagerListCtrl& list, int key)
{
    for (int row = 0; row < list.GetRowCount(false); ++row)
        if (list.GetRowKey(row) == key)
            return row;
    return -1;
}

// Takes the spread out of the scheme by giving it a background of its own, without a picture. It
// is set directly on the page properties and not through a command.
void GiveOwnBackground(Spread* spread)
{
    auto* background = new WebBackgroundInfo;
    background->SetInUse(true);
    background->SetColour(0x336699);
    spread->GetPageProperties()->SetBackgroundInfo(background);
}

// The dialog shown on its Page Properties page; that page's list.
WebPageManagerGeneralListCtrl& OpenOnGeneral(WebSiteManager& dialog)
{
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    // The list is taken from the dialog's first page, which exists once InitDialog() has run. The
    // reference is good for as long as the dialog lives.
    return *static_cast<WebPageManagerGeneral*>(dialog.GetPages()[0].get())->GetGeneralList();
}

} // namespace

TEST(WebPageBackgroundListTest, APageOnAMasterKeepsTheSchemeUnlessTheGeneralPageChoseNone)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteManager dialog(&document, nullptr, 0, 0);
    WebPageManagerGeneralListCtrl& general = OpenOnGeneral(dialog);
    // The key is remembered instead of the row, since the same page is looked up again in the
    // Background list.
    const int aboutKey = general.GetRowKey(1);
    // The user picks "(none)" for About on the General page, not applied.
    general.GetRowCells(RowOfSpread(general, aboutKey))[WebPageManagerGeneralListCtrl::MasterColumn].comboSelection =
        0;
    dialog.SelectPageById(WebPageManagerBackground::kTemplateId);
    auto& list = *static_cast<WebPageManagerBackground*>(dialog.GetCurrentPage())->GetPageBackgroundList();
    // The document still has About on its master here, so the answer has to come from the choice
    // waiting on the General page.
    EXPECT_FALSE(list.HasMasterPage(RowOfSpread(list, aboutKey)));
    EXPECT_TRUE(list.GetRowCells(RowOfSpread(list, aboutKey))[Background::SchemeColumn].enabled);
    for (int row = 0; row < list.GetRowCount(false); ++row) {
        if (list.GetRowKey(row) == aboutKey)
            continue;
        // For the other pages nothing was chosen, so the document itself says what to expect. The
        // check therefore holds for pages with and without a master.
        const bool onMaster = WebPageManagerGeneralListCtrl::FirstLayerMaster(list.GetRowSpread(row)) != nullptr;
        EXPECT_EQ(list.HasMasterPage(row), onMaster) << row;
        // The two go opposite ways: a page on a master cannot leave the scheme, while a page
        // without one can.
        EXPECT_EQ(list.GetRowCells(row)[Background::SchemeColumn].enabled != 0, !onMaster) << row;
        // In the scheme: nothing of the own background can be set.
        EXPECT_FALSE(list.GetRowCells(row)[Background::ColourColumn].enabled);
    }
    WebSiteManager::ResetRemembered();
}

TEST(WebPageBackgroundListTest, ACustomPositionEnablesXAndYAndLeavingTheSchemeEnablesTheColours)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebSiteManager dialog(&document, nullptr, 0, 0);
    // Home without its master page, as chosen on the General page.
    WebPageManagerGeneralListCtrl& general = OpenOnGeneral(dialog);
    const int homeKey = general.GetRowKey(0);
    general.GetRowCells(0)[WebPageManagerGeneralListCtrl::MasterColumn].comboSelection = 0;
    dialog.SelectPageById(WebPageManagerBackground::kTemplateId);
    auto& list = *static_cast<WebPageManagerBackground*>(dialog.GetCurrentPage())->GetPageBackgroundList();
    const int home = RowOfSpread(list, homeKey);
    // With a master the scheme cell would be locked, and the steps below would test a state the
    // user cannot reach.
    ASSERT_FALSE(list.HasMasterPage(home));
    CellState* cells = list.GetRowCells(home);
    // The cell is changed by hand and then reported to the handler, as a click would do. The
    // handler in turn opens the cells for the page's own background.
    cells[Background::SchemeColumn].value = 0;
    cells[Background::SchemeColumn].modified = 1;
    list.OnCheckChanged(home, Background::SchemeColumn, cells, 0, false, false);
    EXPECT_TRUE(cells[Background::ColourColumn].enabled);
    EXPECT_TRUE(cells[Background::UsePictureColumn].enabled);
    // Own colours are open as soon as the scheme is left, but the file cell stays closed until a
    // picture is in use.
    EXPECT_FALSE(cells[Background::PictureFileColumn].enabled) << "no picture yet";
    // Position 9 is the custom one and 4 is not. Going 9, 4, 9 tests opening, closing and opening
    // again, and it ends on the value that the stored background is compared with below.
    for (const auto& [position, custom] : {std::pair{9, true}, std::pair{4, false}, std::pair{9, true}}) {
        cells[Background::PositionColumn].comboSelection = position;
        // The return value is not looked at; what counts is that the call opens or closes the X
        // and Y cells to match the position just set.
        list.CanApplyComboChange(home, Background::PositionColumn, cells, false, nullptr);
        EXPECT_EQ(cells[Background::PositionXColumn].enabled != 0, custom) << position;
        EXPECT_EQ(cells[Background::PositionYColumn].enabled != 0, custom) << position;
    }
    const int steps = site.UndoCount();
    dialog.SelectPageById(20657);
    ASSERT_EQ(site.UndoCount(), steps + 1);
    const WebBackgroundInfo* stored = document.GetSpread(0)->GetPageProperties()->GetBackgroundInfo();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->GetInUse());
    EXPECT_EQ(stored->GetPosition(), 9);
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    // Fetched anew, since the undo may have replaced or removed the object read before. No
    // background at all and one that is not in use both count as undone.
    stored = document.GetSpread(0)->GetPageProperties()->GetBackgroundInfo();
    EXPECT_FALSE(stored && stored->GetInUse());
    WebSiteManager::ResetRemembered();
}

TEST(WebPageBackgroundListTest, UsePictureFromTheFooterAsksOnceAndCancelUnticksEveryRow)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    DNFilterManager filters;
    // The services keep a pointer to this local manager, which reads the picture file, so it is
    // taken out again at the end of the test before the local goes away.
    ModelServices::SetFilterManager(&filters);
    TempDir files;
    const QString png = files.File(QStringLiteral("tile.png"));
    // A real image is written because the chosen path is later loaded into the document.
    QImage(8, 8, QImage::Format_RGB32).save(png);
    // A second master gives the footer two rows to act on, so asking once can be told apart from
    // asking per row.
    document.GetDocModel()->InsertMasterSpread(1, CString(u"Second"), false);
    ASSERT_EQ(document.GetMasterSpreadCount(), 2);
    // Both masters leave the scheme first, so that a picture can be set for them.
    GiveOwnBackground(document.GetMasterSpread(0));
    GiveOwnBackground(document.GetMasterSpread(1));
    WebSiteManager dialog(&document, nullptr, 0, 10);
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    // The start value 10 is expected to open the masters' Background page, and the casts that
    // follow rely on it.
    ASSERT_EQ(dialog.GetCurrentPage()->GetID(), WebMasterManagerBackground::kTemplateId);
    auto& list = *static_cast<Background*>(
        static_cast<WebMasterManagerBackground*>(dialog.GetCurrentPage())->GetPageList());
    ASSERT_EQ(list.GetRowCount(false), 2);
    for (int row = 0; row < 2; ++row)
        list.GetRowCells(row)[Background::PageColumn].value = 1;
    {
        // The scripted chooser lives for this block alone; the second block starts a fresh one
        // with its own count and answer.
        ScriptedFileDialogs chooser;
        chooser.AnswerCancel();
        list.OnCheckChangeMsg(Background::UsePictureColumn, 1);
        EXPECT_EQ(chooser.GetAsked().size(), 1u);
    }
    for (int row = 0; row < 2; ++row) {
        // The footer asked for the tick on both rows, so a cancelled chooser has to take it back
        // from each and leave no file name behind.
        EXPECT_EQ(list.GetRowCells(row)[Background::UsePictureColumn].value, 0) << row;
        EXPECT_EQ(list.GetItemText(row, Background::PictureFileColumn).ToQString(), u"None");
    }
    {
        ScriptedFileDialogs chooser;
        chooser.AnswerPath(CString(png));
        list.OnCheckChangeMsg(Background::UsePictureColumn, 1);
        // Two rows are ticked, yet the chooser appears once and its one answer serves both.
        EXPECT_EQ(chooser.GetAsked().size(), 1u);
    }
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(list.GetRowCells(row)[Background::UsePictureColumn].value, 1) << row;
        EXPECT_EQ(list.GetItemText(row, Background::PictureFileColumn).ToQString(), png);
        // With a picture chosen the export cell opens too, and it begins with an automatically
        // made name.
        EXPECT_TRUE(list.GetRowCells(row)[Background::ExportColumn].enabled);
        EXPECT_TRUE(list.GetItemText(row, Background::ExportColumn).ToQString().startsWith(u"Auto Generated - "));
    }
    const int steps = site.UndoCount();
    dialog.SelectPageById(20657);
    ASSERT_EQ(site.UndoCount(), steps + 1) << "one step for both masters";
    for (int master = 0; master < 2; ++master) {
        const WebBackgroundInfo* stored = document.GetMasterSpread(master)->GetPageProperties()->GetBackgroundInfo();
        ASSERT_TRUE(stored && stored->GetImage()) << master;
        // The end of the name is compared, so the folder part may be written differently from the
        // path that was chosen.
        EXPECT_TRUE(stored->GetImage()->GetFileName().ToQString().endsWith(u"tile.png"));
    }
    const auto history = VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"BackgroundImage%d"));
    ASSERT_FALSE(history.empty());
    // The history keeps the latest choice first, so the picture just used is at the front.
    EXPECT_EQ(history.front().ToQString(), png);
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    // The undo removes the picture but not the background given to the master at the start, which
    // is why the object can be read without a null check.
    EXPECT_FALSE(document.GetMasterSpread(0)->GetPageProperties()->GetBackgroundInfo()->GetImage());
    ModelServices::SetFilterManager(nullptr);
    WebSiteManager::ResetRemembered();
}
