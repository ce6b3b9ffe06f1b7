// The master page sheet and the master page manager: sizes of several
// master pages, a new master's name, the background's scheme box, deleting
// several masters, setting the pages' master and the icons' tint.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "../SiteManagerSite.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/ChangePagePropsCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "web/sitemanager/sheets/SiteTreeCombo.h"
#include "web/sitemanager/sheets/WebBackgroundControls.h"
#include "web/sitemanager/sheets/WebMasterBackgroundPropDlg.h"
#include "web/sitemanager/sheets/WebMasterCopyDlg.h"
#include "web/sitemanager/sheets/WebMasterPageMgrDlg.h"
#include "web/sitemanager/sheets/WebMasterPagePropDlg.h"
#include "web/sitemanager/sheets/WebMasterPagePropertySheet.h"

namespace {

// Appends masters named M1, M2, ... as steps the stack then forgets.
void AddMasters(DornelDoc& document, int count)
{
    // The current count serves both as the insert position, which is the end, and as the number in
    // the name: with one master present the first new one is M1, the next M2. A count of zero adds
    // nothing but still clears the stack.
    for (int i = 0; i < count; ++i) {
        const int at = document.GetMasterSpreadCount();
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(new InsertMasterPageCmd(&document, CString(QStringLiteral("M%1").arg(at)), false,
                                                          at, -1, false, 1, false));
    }
    // Without this the set-up steps would be included in the UndoCount() that the tests check
    // later.
    document.GetCmdStack()->Clear();
}

// Takes a snapshot of the names in master order, so a comparison before and after a command
// catches lost masters as well as changed order.
QStringList MasterNames(DornelDoc& document)
{
    QStringList names;
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        names << document.GetMasterSpread(i)->GetMasterSpreadName().ToQString();
    return names;
}

} // namespace

// The sheet is opened for two masters that agree in height but not in width. A field left blank
// because the values differ must not overwrite them, while a typed one goes to both.
TEST(WebMasterPagesTest, DifferentWidthsStayEachMastersOwnWhileTheHeightIsShared)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddMasters(document, 1);
    Spread* first = document.GetMasterSpread(0);
    Spread* second = document.GetMasterSpread(1);
    {
        CmdTransaction transaction(&document, CString());
        const CSize size = second->GetFirstPageSize();
        // Widens the second master by 75000 units, which is 100 pixels at 750 units to the pixel,
        // so that the two widths are sure to differ.
        transaction.DoDocumentCmd(new ChangePagePropsCmd(&document, second, int(size.cx) + 75000, int(size.cy),
                                                         second->GetMasterSpreadName()));
    }
    // Forgets the widening, so the single step expected at the end is the sheet's own.
    document.GetCmdStack()->Clear();
    const int width1 = int(first->GetFirstPageSize().cx);
    const int width2 = int(second->GetFirstPageSize().cx);
    ASSERT_NE(width1, width2);
    WebMasterPagePropertySheet sheet(&document, nullptr, WebMasterPagePropertySheet::MasterPage);
    sheet.AddMaster(first);
    sheet.AddMaster(second);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& shown = static_cast<WebMasterPagePropertySheet&>(window);
        WebMasterPagePropDlg& page = shown.GetMasterPage();
        // An empty edit stands for "the masters differ"; showing either width would make OK look
        // like a request to apply it.
        EXPECT_TRUE(page.GetWidthEdit()->text().isEmpty());
        page.GetHeightEdit()->SetValue(500 * 750);
        page.GetHeightEdit()->setText(page.GetHeightEdit()->text());
        // Qt's line edit emits textEdited() for typing but not for setText(), so the signal is
        // sent by hand to make the change count as the user's.
        emit page.GetHeightEdit()->textEdited(page.GetHeightEdit()->text());
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first->GetFirstPageSize().cx, width1);
    EXPECT_EQ(second->GetFirstPageSize().cx, width2);
    // 500 pixels at 750 units each give 375000, now expected in both masters.
    EXPECT_EQ(first->GetFirstPageSize().cy, 500 * 750);
    EXPECT_EQ(second->GetFirstPageSize().cy, 500 * 750);
    ASSERT_EQ(site.UndoCount(), 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Change Master Page Settings"));
}

// No master is added to the sheet before it runs, which makes it create one instead of editing.
TEST(WebMasterPagesTest, ANewMasterWithoutANameIsMasterWithTheNextLetter)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // The helper is asked for the difference to two, so the start is the same whether the fixture
    // has one master or two. The letter C below depends on exactly two being there.
    AddMasters(document, 2 - document.GetMasterSpreadCount());
    ASSERT_EQ(document.GetMasterSpreadCount(), 2);
    WebMasterPagePropertySheet sheet(&document, nullptr, WebMasterPagePropertySheet::MasterPage);
    ScriptedDialogs script;
    QString shownId;
    script.AnswerOK([&](QWidget& window) {
        auto& shown = static_cast<WebMasterPagePropertySheet&>(window);
        shownId = shown.GetMasterPage().GetIdEdit()->text();
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(shownId, QStringLiteral("Master C"));
    ASSERT_EQ(document.GetMasterSpreadCount(), 3);
    // The suggested "Master C" is what the edit displays; the stored name is plain "Master",
    // without the letter.
    EXPECT_EQ(document.GetMasterSpread(2)->GetMasterSpreadName(), CString(u"Master"));
    EXPECT_EQ(site.UndoCount(), 1);
    document.GetCmdStack()->Undo();
    EXPECT_EQ(document.GetMasterSpreadCount(), 2);
}

// Walks the box from mixed to checked to unchecked, checking after each click what it does to the
// controls and to the records of both masters.
TEST(WebMasterPagesTest, TheSchemeBoxIsMixedForDifferingMastersAndDisablesTheOwnBackground)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddMasters(document, 1);
    // Just the second master gets a background of its own. The first keeps following the scheme,
    // and that disagreement is what makes the box partially checked.
    WebBackgroundInfo own;
    own.SetInUse(true);
    document.GetMasterSpread(1)->GetPageProperties()->SetBackgroundInfo(own.Clone());
    WebMasterBackgroundPropDlg page(&document);
    page.AddMaster(document.GetMasterSpread(0));
    page.AddMaster(document.GetMasterSpread(1));
    ASSERT_TRUE(page.InitDialog());
    EXPECT_EQ(page.GetUseSchemeBox()->checkState(), Qt::PartiallyChecked);
    page.GetUseSchemeBox()->click();
    EXPECT_EQ(page.GetUseSchemeBox()->checkState(), Qt::Checked);
    EXPECT_FALSE(page.GetControls()->m_pBackground->isEnabled());
    EXPECT_FALSE(page.GetControls()->m_pUseImage->isEnabled());
    page.GetUseSchemeBox()->click();
    EXPECT_EQ(page.GetUseSchemeBox()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(page.GetControls()->m_pBackground->isEnabled());
    // The box is the inverse of the record's flag: scheme off means own background in use. It now
    // holds for both records, including the first master, which had no background of its own.
    EXPECT_TRUE(page.GetRecord(0)->GetInUse());
    EXPECT_TRUE(page.GetRecord(1)->GetInUse());
    // The coordinates belong to the picture, so the picture is switched on first. X is then
    // disabled for the position at index 2 and enabled for the custom position.
    page.GetControls()->m_pUseImage->setChecked(true);
    page.GetControls()->m_pPosition->setCurrentIndex(2);
    EXPECT_FALSE(page.GetControls()->m_pX->isEnabled());
    page.GetControls()->m_pPosition->setCurrentIndex(WebBackgroundControls::kCustomPosition);
    EXPECT_TRUE(page.GetControls()->m_pX->isEnabled());
}

// The selected rows are deliberately not adjacent: removing row 1 moves old row 3 to 2 and old row
// 4 to 3, so a deletion that used stale indexes would take the wrong masters.
TEST(WebMasterPagesTest, DeletingThreeSelectedMastersIsOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddMasters(document, 5 - document.GetMasterSpreadCount());
    const QStringList before = MasterNames(document);
    ASSERT_EQ(before.size(), 5);
    WebMasterPageMgrDlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    for (int row : {1, 3, 4})
        dialog.GetList()->item(row)->setSelected(true);
    EXPECT_FALSE(dialog.GetButton(WebMasterPageMgrDlg::IDC_VIEW)->isEnabled()) << "View takes one master";
    EXPECT_TRUE(dialog.GetButton(WebMasterPageMgrDlg::IDC_COPY)->isEnabled());
    EXPECT_TRUE(dialog.GetButton(WebMasterPageMgrDlg::IDC_PROPERTIES)->isEnabled());
    ScriptedDialogs script;
    // Answers the dialog that the Delete click opens; it has to be queued before the click, as the
    // dialog runs inside it.
    script.AnswerOK();
    dialog.GetButton(WebMasterPageMgrDlg::IDC_DELETE)->click();
    // Of rows 0 to 4 the rows 1, 3 and 4 are gone, which leaves the old names 0 and 2 in their old
    // order.
    EXPECT_EQ(MasterNames(document), (QStringList{before[0], before[2]}));
    EXPECT_EQ(dialog.GetList()->count(), 2);
    ASSERT_EQ(site.UndoCount(), 1);
    document.GetCmdStack()->Undo();
    // Undo must put the three back at their former positions, not merely restore the count.
    EXPECT_EQ(MasterNames(document), before);
}

TEST(WebMasterPagesTest, SetGivesOnlyTheDifferingPagesTheMasterInOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddMasters(document, 1);
    Spread* second = document.GetMasterSpread(1);
    {
        CmdTransaction transaction(&document, CString());
        // Team gets the second master before the manager opens, so it is the one page that Set
        // should find already right.
        transaction.DoDocumentCmd(new ChangeMasterPageCmd(&document, site.SpreadNamed(QStringLiteral("Team"))->GetNextLayer(), 0, second));
    }
    document.GetCmdStack()->Clear();
    WebMasterPageMgrDlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_TRUE(dialog.GetPageCombo()->IsAllPagesSelected());
    EXPECT_EQ(dialog.GetMasterCombo()->currentIndex(), -1) << "the pages use different masters";
    // Entry 2 is the second master, whose spread index is 1: the combo's entries are shifted by
    // one against the master indexes.
    dialog.GetMasterCombo()->setCurrentIndex(2);
    dialog.GetButton(WebMasterPageMgrDlg::IDC_SET)->click();
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        EXPECT_EQ(document.GetSpread(i)->GetMaster(), second) << i;
    EXPECT_EQ(dialog.GetMasterCombo()->currentIndex(), 2);
    ASSERT_EQ(site.UndoCount(), 1);
    document.GetCmdStack()->Undo();
    EXPECT_NE(site.SpreadNamed(QStringLiteral("About"))->GetMaster(), second);
    // Team keeps the second master because that came from the forgotten set-up step, while About
    // goes back to what it had before Set.
    EXPECT_EQ(site.SpreadNamed(QStringLiteral("Team"))->GetMaster(), second);
}

// The cases sit on both sides of a brightness limit formed by adding the three colour components.
TEST(WebMasterPagesTest, OnlyAColouredBackgroundTintsTheIcon)
{
    struct Case
    {
        const char* what;
        bool inUse;
        DWORD colour;
        bool tinted;
    };
    // 0x00EAEAE8 adds up to 234 + 234 + 232 = 700 and is too light to tint; 0x00EAEAE7 adds up to
    // 699 and still tints. Without a background in use the colour is ignored, even the full red of
    // the first row.
    const Case cases[] = {
        {"no own background", false, 0x000000FF, false},
        {"a red background", true, 0x000000FF, true},
        {"near white, 700 and over", true, 0x00EAEAE8, false},
        {"just under 700", true, 0x00EAEAE7, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        WebBackgroundInfo background;
        background.SetInUse(test.inUse);
        background.SetColour(test.colour);
        EXPECT_EQ(WebMasterPageMgrDlg::IsTinted(&background), test.tinted);
        // An icon has to come out in the untinted cases as well.
        EXPECT_FALSE(WebMasterPageMgrDlg::MakeIcon(&background).isNull());
    }
}

TEST(WebMasterPagesTest, ACopyTakesTheSourcesBackgroundWhenAskedInOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddMasters(document, 1);
    WebBackgroundInfo own;
    own.SetInUse(true);
    own.SetColour(0x00112233);
    document.GetMasterSpread(1)->GetPageProperties()->SetBackgroundInfo(own.Clone());
    // The last argument is the master to select at the start; the copy dialog then offers that
    // same master as its source.
    WebMasterPageMgrDlg dialog(&document, nullptr, 1);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_EQ(dialog.GetSelection(), std::vector<int>{1});
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& copy = static_cast<WebMasterCopyDlg&>(window);
        EXPECT_EQ(copy.GetSourceCombo()->currentIndex(), 1) << "the selection mark is the source";
        // With two masters present the third letter is suggested, as for a new master in the
        // sheet.
        EXPECT_EQ(copy.GetNameEdit()->text(), QStringLiteral("Master C"));
        copy.GetBackgroundBox()->setChecked(true);
    });
    dialog.GetButton(WebMasterPageMgrDlg::IDC_COPY)->click();
    ASSERT_EQ(document.GetMasterSpreadCount(), 3);
    const WebBackgroundInfo* copied = document.GetMasterSpread(2)->GetPageProperties()->GetBackgroundInfo();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetColour(), 0x00112233u);
    // The list's selection moves from the source to the copy, which was appended at index 2.
    EXPECT_EQ(dialog.GetSelection(), std::vector<int>{2});
    ASSERT_EQ(site.UndoCount(), 1);
    document.GetCmdStack()->Undo();
    EXPECT_EQ(document.GetMasterSpreadCount(), 2);
}
