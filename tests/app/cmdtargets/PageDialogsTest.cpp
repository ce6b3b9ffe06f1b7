/*
 * Tests Page Setup, the layout guides, page hints, Save Defaults and Options, plus the drawing of
 * the guides box. Some tests build a dialog, call InitDialog, fill its controls and then call
 * OnOK, accept or DoModal; others queue a scripted answer and run the command. Controls are set by
 * code, so the signal that a user's edit would send is often emitted by hand afterwards. Results
 * are read from the dialog, the document, its attributes and its undo stack. The Save Defaults
 * choices and the registry's files outlive a single site, so the tests that change them put them
 * back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/ToolsCmdTarget.h"
#include "dialogs/objects/PageHintEditDialog.h"
#include "dialogs/objects/SaveDefaultsDlg.h"
#include "dialogs/options/OptionsManager.h"
#include "dialogs/page/GuidesDlg.h"
#include "dialogs/page/GuidesGroupBox.h"
#include "dialogs/page/PageMargins.h"
#include "dialogs/page/WebPageSetup.h"
#include "model/CPageHint.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "platform/common/VCRect.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "support/TempDir.h"

namespace {

using namespace CmdTargetSite;
using DocumentDump::DumpDocument;
using PageDialogsTest = CmdTargetTest;

// Lengths are kept in units of which 750 make a pixel, so a width of 720 pixels is 540000.
constexpr int kPixel = 750;
constexpr UINT kLayoutGuides = 34354;
constexpr UINT kSaveDefaults = 35262;

// Gives the first primary layer among the spread's direct children, or null if there is none;
// children that are not layers are passed over.
Layer* PrimaryLayer(Spread& spread)
{
    for (Tree* child = spread.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* layer = dynamic_cast<Layer*>(child); layer && layer->GetInfo()->IsPrimaryLayer())
            return layer;
    return nullptr;
}

// Gives the positions in units and in the order of the layer's indexes. That order can differ
// between two states with the same guides, so sort before comparing whole lists. A vertical of 1
// asks for the vertical guides.
std::vector<int> Guides(const Layer& layer, int vertical)
{
    std::vector<int> positions;
    for (int i = 0; i < layer.GetGuideCount(vertical); ++i) {
        int position = 0;
        layer.GetGuide(vertical, i, position);
        positions.push_back(position);
    }
    return positions;
}

// ---- Page Setup ----

// Opened on a page of 720 by 960 pixels it shows "Wide (SVGA)"; typing in
// the width makes it "Custom", and "Standard (VGA)" gives 576 by 960.
TEST_F(PageDialogsTest, PageSetupMatchesThePresetsAndTypingMakesACustomSize)
{
    Commands c;
    WebPageSetup dialog(VCUnit::Pixels, 1.0, nullptr);
    const CSize wide(720 * kPixel, 960 * kPixel);
    // The size passed by pointer is the one matched with the presets, not the two 100s before it.
    dialog.SetValues(&c.Doc(), 100, 100, &wide);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetSizeChoice(), WebPageSetup::Wide);
    EXPECT_EQ(dialog.GetSizeCombo()->currentText(), QStringLiteral("Wide (SVGA)"));
    dialog.GetWidthEdit()->setText(QStringLiteral("721"));
    // QLineEdit sends textEdited for typing but not for setText, so the test sends it. One pixel
    // more than 720 is enough to lose the preset.
    emit dialog.GetWidthEdit()->textEdited(QStringLiteral("721"));
    EXPECT_EQ(dialog.GetSizeCombo()->currentIndex(), WebPageSetup::Custom);
    dialog.GetSizeCombo()->setCurrentIndex(WebPageSetup::Standard);
    // QComboBox likewise sends activated for a user's choice and not for setCurrentIndex.
    emit dialog.GetSizeCombo()->activated(WebPageSetup::Standard);
    EXPECT_EQ(dialog.GetWidth(), 576 * kPixel);
    EXPECT_EQ(dialog.GetHeight(), 960 * kPixel);
    PageSize size;
    dialog.GetPageSize(size);
    EXPECT_EQ(size.GetName(), CString(u"Standard (VGA)"));
}

// Either side from 10 to 72000 pixels: 9 keeps the dialog open with a
// message, 72000 closes it.
TEST_F(PageDialogsTest, PageSetupRefusesASideOutsideItsLimits)
{
    struct Case
    {
        const char* width;
        bool accepted;
    };
    // The rows stand on both sides of each limit. The largest accepted side, 72000 pixels, is
    // 54000000 units, which still fits an int.
    for (const Case& row : {Case{"9", false}, Case{"10", true}, Case{"72000", true}, Case{"72001", false}}) {
        SCOPED_TRACE(row.width);
        Commands c;
        WebPageSetup dialog(VCUnit::Pixels, 1.0, nullptr);
        dialog.SetValues(&c.Doc(), 400 * kPixel, 500 * kPixel, nullptr);
        // A new recorder for each row, so the count of one message below belongs to this row
        // alone.
        ScriptedMessageBoxes boxes;
        ScriptedDialogs scripted;
        scripted.Answer(IDOK,
                        [&](QWidget&) { dialog.GetWidthEdit()->setText(QString::fromLatin1(row.width)); });
        if (row.accepted) {
            EXPECT_EQ(dialog.DoModal(), IDOK);
            EXPECT_EQ(dialog.GetWidth(), QString::fromLatin1(row.width).toInt() * kPixel);
        } else {
            // The script holds one answer. After a refused OK the dialog is still open with no
            // answer left, and the exception shows that DoModal did not end normally.
            EXPECT_THROW(dialog.DoModal(), std::logic_error) << "the refused OK leaves the dialog open";
            EXPECT_EQ(boxes.GetShown().size(), 1u);
        }
    }
}

// The page list: "All Pages", every master, and only the pages that take
// no master; choosing one shows its size and says whether it is a master.
TEST_F(PageDialogsTest, PageSetupListsMastersAndThePagesWithoutOne)
{
    Commands c;
    DornelDoc& doc = c.Doc();
    Spread* own = doc.GetSpread(1);
    // Taking the master from every layer of this spread makes it the one page in the site that
    // follows no master, and so the one page expected in the list.
    for (Tree* child = own->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* layer = dynamic_cast<Layer*>(child))
            layer->SetMasterSpread(0, nullptr);
    // A size of its own lets the check below tell that the dialog shows this page and not another.
    own->ScalePages(300 * kPixel, 400 * kPixel);
    WebPageSetup dialog(VCUnit::Pixels, 1.0, nullptr);
    dialog.SetValues(&doc, 100, 100, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    QComboBox* pages = dialog.GetPageCombo();
    std::vector<int> data;
    for (int i = 0; i < pages->count(); ++i)
        data.push_back(pages->itemData(i).toInt());
    const int masters = doc.GetMasterSpreadCount();
    // One entry for "All Pages", one for each master and one for the page that was freed from its
    // master.
    ASSERT_EQ(int(data.size()), 1 + masters + 1) << "the pages under a master are left out";
    // The entry's data is -1 for "All Pages", and for the page at the end it is the spread's
    // index, 1.
    EXPECT_EQ(data.front(), -1);
    EXPECT_EQ(data.back(), 1);
    pages->setCurrentIndex(pages->count() - 1);
    emit pages->activated(pages->count() - 1);
    EXPECT_EQ(dialog.GetScope(), 1);
    EXPECT_FALSE(dialog.IsMasterPage());
    EXPECT_EQ(dialog.GetPageSize(), CSize(300 * kPixel, 400 * kPixel));
    pages->setCurrentIndex(1);
    emit pages->activated(1);
    // Masters and pages are numbered separately: 0 is the first master here, but could as well be
    // the first page, so the scope has to be read together with IsMasterPage.
    EXPECT_EQ(dialog.GetScope(), 0);
    EXPECT_TRUE(dialog.IsMasterPage());
}

// ---- Layout Guides: margins ----

struct MarginsSite
{
    MarginsSite()
    {
        // A site's measures are pixels.
        c.Doc().GetAttributesMgr()->Set(CString(u"DEFAULTUNITTYPE"), int(VCUnit::Pixels));
        spread = c.View().GetCurrentSpread();
        // In units the page is 450000 by 600000, the numbers behind the guide positions expected
        // below.
        spread->ScalePages(600 * kPixel, 800 * kPixel);
    }
    Commands c;
    // Belongs to the document in c and is not deleted here.
    Spread* spread = nullptr;
};

// Three columns with a 20-pixel gap inside 50-pixel margins of a page 600
// wide: two guides, at 213 1/3 and 386 2/3 pixels, as one undo step that
// takes the guides back and leaves the new margins.
TEST_F(PageDialogsTest, MarginsDivideThePageIntoGridGuidesThatUndoAlone)
{
    MarginsSite site;
    DocModel* model = site.c.Doc().GetDocModel();
    // A copy and not a reference, because OnOK changes the model's own array.
    const CGridGuidesArray guidesBefore = model->GetLayout().m_GridGuides;
    PageMargins page(&site.c.View(), &site.c.Doc());
    ASSERT_TRUE(page.InitDialog());
    for (int i : {0, 1, 2, 3})
        page.GetMarginEdit(i)->SetValue(50 * kPixel);
    page.GetColumnGapEdit()->SetValue(20 * kPixel);
    page.GetRowsEdit()->setText(QStringLiteral("1"));
    page.GetColumnsEdit()->setText(QStringLiteral("3"));
    // The page has to learn that these fields were edited, since a margin left alone keeps its
    // stored value. The empty text sent along is not taken as the value: the margins still come
    // out as 50 pixels.
    for (int i : {0, 1, 2, 3})
        emit page.GetMarginEdit(i)->textEdited(QString());
    emit page.GetColumnGapEdit()->textEdited(QString());
    // The count is compared with its value just before OnOK, so steps made earlier do not matter.
    const int steps = site.c.Stack().UndoSize();
    page.OnOK();
    ASSERT_EQ(site.c.Stack().UndoSize(), steps + 1);
    const Layout& layout = model->GetLayout();
    ASSERT_EQ(layout.GetGridGuideCount(), 2);
    // 390000 / 3 is 130000, a column of 115000 with its gap of 15000. Less half the gap and plus
    // the left margin that gives 160000, the middle of the first gap, which runs from 152500 to
    // 167500.
    EXPECT_EQ(layout.GetGridGuide(0)->m_XCoordinate, (1 * (450000 + 15000 - 75000)) / 3 - 7500 + 37500);
    // Two columns with their gaps are 260000; less 7500 and plus 37500 that is 290000, or 386 2/3
    // pixels.
    EXPECT_EQ(layout.GetGridGuide(1)->m_XCoordinate, (2 * (450000 + 15000 - 75000)) / 3 - 7500 + 37500);
    EXPECT_EQ(layout.GetGridGuide(0)->m_Gap, 15000);
    // The page has a layout of its own beside the model's, so both are checked, here and again
    // after the Undo.
    EXPECT_EQ(site.spread->GetPage(0)->GetLayout()->m_GridGuides, layout.m_GridGuides);
    ASSERT_TRUE(site.c.Stack().Undo());
    EXPECT_EQ(model->GetLayout().m_GridGuides, guidesBefore);
    EXPECT_EQ(site.spread->GetPage(0)->GetLayout()->m_GridGuides, guidesBefore);
    EXPECT_EQ(model->GetLayout().GetMargins(), CRect(37500, 37500, 37500, 37500)) << "the margins stay";
}

// Balancing takes the larger of each pair; a count of 0 shows 1 at once;
// a margin left alone keeps its exact value.
TEST_F(PageDialogsTest, MarginsBalanceAndKeepCountsAboveNought)
{
    MarginsSite site;
    PageMargins page(&site.c.View(), &site.c.Doc());
    ASSERT_TRUE(page.InitDialog());
    // Edits 0 and 2 are the left and right pair; with 10 and 30 pixels, ticking the box must bring
    // both to 30.
    page.GetMarginEdit(0)->SetValue(10 * kPixel);
    page.GetMarginEdit(2)->SetValue(30 * kPixel);
    emit page.GetMarginEdit(0)->textEdited(QString());
    page.GetBalancedBox()->setChecked(true);
    EXPECT_EQ(page.m_nLeft, 30 * kPixel);
    EXPECT_EQ(page.m_nRight, 30 * kPixel);
    // 2147483648 is one more than the largest 32-bit int, so a count that overflows has to end as
    // 1 just as 0 does.
    for (const char* typed : {"0", "2147483648"}) {
        page.GetRowsEdit()->setText(QString::fromLatin1(typed));
        // No signal is sent by hand here: setText alone must already bring the text back to 1.
        EXPECT_EQ(page.GetRowsEdit()->text(), QStringLiteral("1")) << typed;
    }
    EXPECT_FALSE(page.GetRowsEdit()->validator() == nullptr);
    int position = 0;
    QString minus(QStringLiteral("-1"));
    // The validator takes the text and the position by non-const reference, so both have to be
    // variables.
    EXPECT_NE(page.GetRowsEdit()->validator()->validate(minus, position), QValidator::Acceptable);
    // 1234 units shows rounded in pixels; untouched it comes back exact.
    Layout layout(site.c.Doc().GetDocModel()->GetLayout());
    // 1234 units are about 1.65 pixels, so a value read back from rounded text would differ from
    // the stored one. This shows whether an untouched edit is written back from its text.
    layout.SetMargins(CRect(1234, 1234, 1234, 1234));
    site.c.Doc().GetDocModel()->ApplyLayoutToAllPages(layout);
    PageMargins untouched(&site.c.View(), &site.c.Doc());
    ASSERT_TRUE(untouched.InitDialog());
    untouched.OnOK();
    EXPECT_EQ(site.c.Doc().GetDocModel()->GetLayout().GetMargins(), CRect(1234, 1234, 1234, 1234));
}

// ---- Layout Guides: ruler guides ----

TEST_F(PageDialogsTest, GuideRowsAreOrderedByTheirIntegerPart)
{
    struct Case
    {
        std::vector<QString> rows;
        QString text;
        // The index at which the new text goes in: 5 between 3 and 8 gives 1, 9 after both gives
        // 2, and an empty list gives 0.
        int row;
    };
    const Case cases[] = {
        {{}, QStringLiteral("5 px"), 0},
        {{QStringLiteral("3 px"), QStringLiteral("8 px")}, QStringLiteral("5 px"), 1},
        {{QStringLiteral("3 px"), QStringLiteral("8 px")}, QStringLiteral("9 px"), 2},
        // 0 and below go first; equal integer parts put the new row first.
        {{QStringLiteral("3 px")}, QStringLiteral("0 px"), 0},
        {{QStringLiteral("3 px")}, QStringLiteral("-4 px"), 0},
        {{QStringLiteral("3.75 px"), QStringLiteral("4 px")}, QStringLiteral("3.25 px"), 0},
    };
    for (const Case& row : cases)
        EXPECT_EQ(GuidesDlg::SortedRow(row.rows, row.text), row.row) << row.text.toStdString();
}

// Adding a listed position only selects it; removing the only row sets the
// edit to 0; the frame of the edited direction is highlighted.
TEST_F(PageDialogsTest, GuidesAddSelectsAnExistingRowAndRemovingTheLastZeroesTheEdit)
{
    Commands c;
    c.Doc().GetAttributesMgr()->Set(CString(u"DEFAULTUNITTYPE"), int(VCUnit::Pixels));
    Layer* layer = PrimaryLayer(*c.View().GetCurrentSpread());
    ASSERT_NE(layer, nullptr);
    // The first guide is removed until none is left, so the one added next is the only row in the
    // list.
    while (layer->GetGuideCount(1) > 0)
        layer->RemoveGuide(1, 0);
    layer->AddGuide(1, 30 * kPixel);
    GuidesDlg page(&c.View(), &c.Doc(), true);
    ASSERT_TRUE(page.InitDialog());
    // Built with true, the dialog starts on the horizontal guides.
    EXPECT_TRUE(page.GetFrame(true)->IsHighlighted());
    page.SetHorizontalActive(false);
    EXPECT_TRUE(page.GetFrame(false)->IsHighlighted());
    EXPECT_FALSE(page.GetFrame(true)->IsHighlighted());
    // False means vertical in the dialog, where the layer's own methods use 1: the guide added
    // with AddGuide(1, ...) shows up in this list.
    QListWidget* list = page.GetList(false);
    ASSERT_EQ(list->count(), 1);
    page.GetEdit(false)->SetValue(30 * kPixel);
    page.OnAdd();
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    // OnAdd left the existing row selected, and that is the row removed here.
    page.OnRemove();
    EXPECT_EQ(list->count(), 0);
    // Starts at -1, so a call that left it alone could not pass for the expected 0.
    double value = -1;
    ASSERT_TRUE(page.GetEdit(false)->GetValue(value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(page.GetRemoveAllButton()->isEnabled());
}

// OK deletes every guide of the layer, hidden ones too, and adds the
// listed ones, twice-listed positions once, as one undo step that Undo
// takes back whole; an object on a new guide sticks to it.
TEST_F(PageDialogsTest, GuidesReplaceTheLayersGuidesInOneStep)
{
    Commands c;
    c.Doc().GetAttributesMgr()->Set(CString(u"DEFAULTUNITTYPE"), int(VCUnit::Pixels));
    Spread* spread = c.View().GetCurrentSpread();
    Layer* layer = PrimaryLayer(*spread);
    ASSERT_NE(layer, nullptr);
    layer->AddGuide(1, 40 * kPixel);
    layer->AddGuide(1, 90 * kPixel);
    // The guide is named by its position here, not by its index as in RemoveGuide.
    layer->SetGuideVisible(1, 90 * kPixel, false);
    // Taken after the guide at 90 was hidden and before the dialog exists; this is the state that
    // Undo has to bring back.
    const std::vector<int> original = Guides(*layer, 1);
    DrawObject* box = c.Find(u"A");
    RECT bounds = box->GetBBox(true);
    // The box is brought into world coordinates, and normalized below so that left is the smaller
    // side even if the transform mirrors it. A guide there lies exactly on the object's edge.
    box->GetWorldTransform().ApplyTo(bounds);
    const int left = VCRect(bounds).Normalized().left;
    GuidesDlg page(&c.View(), &c.Doc(), true);
    ASSERT_TRUE(page.InitDialog());
    QListWidget* list = page.GetList(false);
    EXPECT_EQ(list->findItems(VUIUnitEdit::FormatValue(90 * kPixel, VCUnit(1, c.Doc().GetDefaultUnits())),
                              Qt::MatchExactly)
                  .size(),
              0)
        << "a hidden guide is not listed";
    // OnAdd works on the active direction and the dialog was built on the horizontal one, so
    // vertical has to be made active first.
    page.SetHorizontalActive(false);
    for (const int position : {left, 70 * kPixel}) {
        page.GetEdit(false)->SetValue(position);
        page.OnAdd();
    }
    // Put into the list directly, because OnAdd would just select the row that is already there.
    // This is how a position comes to be listed twice.
    list->addItem(list->item(list->count() - 1)->text());
    const int steps = c.Stack().UndoSize();
    page.OnOK();
    ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
    const std::vector<int> vertical = Guides(*layer, 1);
    EXPECT_EQ(std::count(vertical.begin(), vertical.end(), 70 * kPixel), 1);
    EXPECT_EQ(std::count(vertical.begin(), vertical.end(), 90 * kPixel), 0) << "the hidden guide goes";
    EXPECT_EQ(std::count(vertical.begin(), vertical.end(), 40 * kPixel), 1) << "the listed one comes back";
    EXPECT_TRUE(box->GetPossStickiness() & 4) << "the box's left edge sticks to its guide";
    ASSERT_TRUE(c.Stack().Undo());
    std::vector<int> back = Guides(*layer, 1);
    std::vector<int> sorted = original;
    // Undo has to give back the same guides, not the same order, so both lists are sorted before
    // they are compared.
    std::sort(back.begin(), back.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(back, sorted);
    EXPECT_FALSE(layer->IsGuideVisible(1, 90 * kPixel)) << "the hidden guide comes back hidden";
}

// The command shows both pages and reopens on the page last left; Cancel
// changes nothing.
TEST_F(PageDialogsTest, LayoutGuidesReopensOnThePageLastLeft)
{
    Commands c;
    ASSERT_TRUE(c.Update(kLayoutGuides).enabled);
    const std::string before = DumpDocument(c.Doc());
    std::vector<int> opened;
    // The first round leaves page 1 active and the second page 0, so the openings that follow them
    // must start on 1 and then on 0.
    for (const int leave : {1, 0}) {
        ScriptedDialogs scripted;
        scripted.AnswerCancel([&](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            EXPECT_EQ(sheet.GetPageCount(), 2);
            EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Layout Guides"));
            // Read before SetActivePage, so that it records the page the sheet opened on.
            opened.push_back(sheet.GetActiveIndex());
            sheet.SetActivePage(leave);
        });
        ASSERT_TRUE(c.Run(kLayoutGuides));
    }
    ScriptedDialogs scripted;
    scripted.AnswerCancel(
        [&](QWidget& window) { opened.push_back(dynamic_cast<CPropertySheet&>(window).GetActiveIndex()); });
    ASSERT_TRUE(c.Run(kLayoutGuides));
    // The first index is compared with itself, which leaves open where the first sheet starts; the
    // next two are fixed by the pages that were left.
    EXPECT_EQ(opened, (std::vector<int>{opened.front(), 1, 0}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
}

// ---- Page hint dialog ----

struct HintSite
{
    HintSite()
    {
        spread = c.Doc().GetSpread(0);
        // Handed to the spread below; the struct keeps the pointer for the tests and has no
        // destructor that deletes it.
        hint = new CPageHint(spread);
        hint->SetIcon(PostIt);
        hint->SetAuthorName(CString(u"Ana"));
        spread->AddPageHint(hint, false);
    }
    Commands c;
    Spread* spread = nullptr;
    CPageHint* hint = nullptr;
};

// A side holds as many cells as fit: 640 / 64 is 10 but there are just nine types, 200 / 64 gives
// 3, and 20 / 64 gives 0, which is raised to 1.
TEST_F(PageDialogsTest, ThePageHintGridFitsCellsOfSixtyFourPixels)
{
    EXPECT_EQ(PageHintEditDialog::GridShape(QSize(640, 64)), QSize(9, 1)) << "nine types in one row";
    EXPECT_EQ(PageHintEditDialog::GridShape(QSize(200, 200)), QSize(3, 3));
    EXPECT_EQ(PageHintEditDialog::GridShape(QSize(20, 20)), QSize(1, 1));
}

// Changing only the type is one "Edit Page Hint" that Undo takes back;
// changing nothing records nothing.
TEST_F(PageDialogsTest, ThePageHintDialogEditsTheTypeAsOneStep)
{
    HintSite site;
    const int steps = site.c.Stack().UndoSize();
    {
        PageHintEditDialog dialog;
        dialog.SetHint(site.spread, site.hint);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(dialog.GetChosenType(), PostIt);
        // The title shows the hint's author name.
        EXPECT_EQ(dialog.GetTitleEdit()->text(), QStringLiteral("Ana"));
        EXPECT_FALSE(dialog.GetModifiedEdit()->text().isEmpty());
        // Accepted without a change, so the count of steps has to stay as it was.
        dialog.accept();
        EXPECT_EQ(site.c.Stack().UndoSize(), steps);
    }
    PageHintEditDialog dialog;
    dialog.SetHint(site.spread, site.hint);
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetTypeGrid()->SelectItem(Key);
    dialog.accept();
    ASSERT_EQ(site.c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(site.c.Stack().GetUndoDescription(0, 100), CString(u"Edit Page Hint"));
    // Read through the spread and not through site.hint, so the check holds whether the edit
    // changed the hint or put another in its place.
    EXPECT_EQ(site.spread->GetPageHint(0)->GetIcon(), Key);
    EXPECT_EQ(site.spread->GetPageHint(0)->GetAuthorName(), CString(u"Ana"));
    ASSERT_TRUE(site.c.Stack().Undo());
    EXPECT_EQ(site.spread->GetPageHint(0)->GetIcon(), PostIt);
}

// The hint has an author name, as in the tests above, so the empty title comes from the missing
// type and not from a missing name.
TEST_F(PageDialogsTest, AHintWithoutATypeOpensOnTheFirstCellWithNoTitle)
{
    HintSite site;
    auto* plain = new CPageHint(site.spread);
    plain->SetAuthorName(CString(u"Ana"));
    site.spread->AddPageHint(plain, false);
    PageHintEditDialog dialog;
    dialog.SetHint(site.spread, plain);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetChosenType(), 0);
    EXPECT_TRUE(dialog.GetTitleEdit()->text().isEmpty());
}

// ---- Save Defaults ----

// The first opening shows the first two boxes; after saving only object
// styles the next opening shows only that one; Cancel keeps the choices.
TEST_F(PageDialogsTest, SaveDefaultsRemembersTheChoicesOfTheRun)
{
    // The choices are kept outside any dialog or document and outlast both, so an earlier test
    // could leave its own here. The empty value stands for a first opening.
    ToolsCmdTarget::GetSaveDefaultsChoices() = {};
    Commands c;
    ASSERT_TRUE(c.Update(kSaveDefaults).enabled);
    std::vector<std::array<bool, 4>> shown;
    // Notes the four boxes in the order document defaults, text styles, object styles, table
    // formats. It has to run before a callback changes a box, or it would record the change and
    // not what the dialog opened with.
    const auto record = [&](QWidget& window) {
        auto& dialog = dynamic_cast<SaveDefaultsDlg&>(window);
        shown.push_back({dialog.GetBox(SaveDefaultsDlg::IDC_DOCUMENT_DEFAULTS)->isChecked(),
                         dialog.GetBox(SaveDefaultsDlg::IDC_TEXT_STYLES)->isChecked(),
                         dialog.GetBox(SaveDefaultsDlg::IDC_OBJECT_STYLES)->isChecked(),
                         dialog.GetBox(SaveDefaultsDlg::IDC_TABLE_FORMATS)->isChecked()});
    };
    {
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget& window) {
            record(window);
            auto& dialog = dynamic_cast<SaveDefaultsDlg&>(window);
            dialog.GetBox(SaveDefaultsDlg::IDC_DOCUMENT_DEFAULTS)->setChecked(false);
            dialog.GetBox(SaveDefaultsDlg::IDC_TEXT_STYLES)->setChecked(false);
            dialog.GetBox(SaveDefaultsDlg::IDC_OBJECT_STYLES)->setChecked(true);
        });
        ASSERT_TRUE(c.Run(kSaveDefaults));
    }
    {
        ScriptedDialogs scripted;
        scripted.AnswerCancel([&](QWidget& window) {
            record(window);
            // Ticked and then cancelled: the third opening must not show this box ticked.
            dynamic_cast<SaveDefaultsDlg&>(window)
                .GetBox(SaveDefaultsDlg::IDC_TABLE_FORMATS)
                ->setChecked(true);
        });
        ASSERT_TRUE(c.Run(kSaveDefaults));
    }
    {
        ScriptedDialogs scripted;
        scripted.AnswerCancel(record);
        ASSERT_TRUE(c.Run(kSaveDefaults));
    }
    // Asserted before the entries are read, as a dialog that did not open would leave fewer than
    // three.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(shown[1], (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(shown[2], shown[1]) << "Cancel keeps the choices";
    ToolsCmdTarget::GetSaveDefaultsChoices() = {};
}

// The document defaults: page size, orientation and layout in the
// document's settings, its scheme's name in the application's.
TEST_F(PageDialogsTest, SaveDefaultsStoresThePageSetupOfTheDocument)
{
    // The first flag ticks the document defaults; the scripted OK below changes no box, so the
    // dialog is accepted with what is set here.
    ToolsCmdTarget::GetSaveDefaultsChoices() = {true, false, false, false};
    Commands c;
    Layout layout(c.Doc().GetDocModel()->GetLayout());
    layout.SetMargins(CRect(4500, 4500, 9000, 9000));
    // The margins go into the model first, because the command stores the layout that the document
    // has when it runs.
    c.Doc().GetDocModel()->ApplyLayoutToAllPages(layout);
    ScriptedDialogs scripted;
    scripted.AnswerOK();
    ASSERT_TRUE(c.Run(kSaveDefaults));
    const Layout* stored = nullptr;
    ASSERT_TRUE(c.Doc().GetAttributesMgr()->GetConst(CString(u"DefaultLayout"), stored));
    EXPECT_EQ(stored->GetMargins(), CRect(4500, 4500, 9000, 9000));
    const PageSize* size = nullptr;
    ASSERT_TRUE(c.Doc().GetAttributesMgr()->GetConst(CString(u"DefaultPageSizeObj"), size));
    EXPECT_EQ(size->GetSize(), c.Doc().GetDocModel()->GetPageSizeObject().GetSize());
    ToolsCmdTarget::GetSaveDefaultsChoices() = {};
}

// The text styles Save Defaults keeps reach the next new site, which takes
// exactly them; the site they came from keeps its own.
TEST_F(PageDialogsTest, SavedTextStylesReachTheNextNewDocument)
{
    TempDir folder;
    const QString stylesFile = folder.File(QStringLiteral("Program/TextStyles.zip"));
    // The registry's user file is moved to the temporary folder, so the settings written by this
    // test stay out of the user's own file. The install file stays the default one.
    VCAppRegistry::Instance()->SetFiles(folder.File(QStringLiteral("user.txt")), VCAppRegistry::DefaultInstallFile());
    // Set after SetFiles, so that the entry lands in the temporary settings and Save Defaults
    // writes its styles to this path.
    VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Directories"), CString(u"TextStyles"),
                                                   CString(stylesFile));
    // The second flag alone: text styles are saved and the document defaults are not.
    ToolsCmdTarget::GetSaveDefaultsChoices() = {false, true, false, false};
    {
        Commands c;
        c.Doc().GetStoryRoot()->GetStyleSheet()->Add(Story::CStyle(CString(u"House Heading"), true));
        ScriptedDialogs scripted;
        scripted.AnswerOK();
        ASSERT_TRUE(c.Run(kSaveDefaults));
        ASSERT_TRUE(QFile::exists(stylesFile));

        DornelDoc fresh;
        // A document that is merely constructed lacks the style. It arrives with OnNewDocument, so
        // finding it afterwards shows that it came from the saved file.
        ASSERT_EQ(fresh.GetStoryRoot()->GetStyleSheet()->Get(CString(u"House Heading")), nullptr);
        ASSERT_TRUE(fresh.OnNewDocument());
        EXPECT_NE(fresh.GetStoryRoot()->GetStyleSheet()->Get(CString(u"House Heading")), nullptr);
        // Equal counts show that the saved styles take the place of a new site's own and are not
        // added to them.
        EXPECT_EQ(fresh.GetStoryRoot()->GetStyleSheet()->GetCount(), c.Doc().GetStoryRoot()->GetStyleSheet()->GetCount());
    }
    ToolsCmdTarget::GetSaveDefaultsChoices() = {};
    // Puts the default files back, since the registry is one instance for the whole process and
    // the folder goes away with this test.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

} // namespace

// ---- Options ----

// Tools > Options from the page view has the view's Rulers page; OK with the
// apply box ticked makes the site's page setup that of new sites, without
// it (or after Cancel) nothing is taken.
TEST_F(PageDialogsTest, OptionsWithTheApplyBoxMakesTheSitesSetupTheDefaults)
{
    constexpr UINT kOptions = 35254;
    Commands c;
    ASSERT_TRUE(c.Update(kOptions).enabled);
    Layout layout(c.Doc().GetDocModel()->GetLayout());
    layout.SetMargins(CRect(3000, 3000, 6000, 6000));
    c.Doc().GetDocModel()->ApplyLayoutToAllPages(layout);
    // Without a stored layout this gives a default CRect, which differs from the margins set above
    // and so counts as not taken.
    const auto stored = [&] {
        const Layout* kept = nullptr;
        return c.Doc().GetAttributesMgr()->GetConst(CString(u"DefaultLayout"), kept) ? kept->GetMargins() : CRect();
    };
    // Cleared so that the first two rows start with nothing stored and can show that nothing was
    // written.
    c.Doc().GetAttributesMgr()->RemoveKey(CString(u"DefaultLayout"));
    struct Case
    {
        int answer;
        bool ticked;
        bool taken;
    };
    // The row that stores the setup has to come last: the three share one document and the key is
    // not removed between them.
    for (const Case row : {Case{IDOK, false, false}, Case{IDCANCEL, true, false}, Case{IDOK, true, true}}) {
        ScriptedDialogs scripted;
        scripted.Answer(row.answer, [&](QWidget& window) {
            auto& dialog = dynamic_cast<OptionsManager&>(window);
            EXPECT_NE(dialog.GetPage(OptionsManager::IDD_RULERS), nullptr);
            dialog.GetApplyToNewBox()->setChecked(row.ticked);
        });
        ASSERT_TRUE(c.Run(kOptions));
        EXPECT_EQ(scripted.GetShown(), std::vector<QString>{QStringLiteral("OptionsManager")});
        EXPECT_EQ(stored() == CRect(3000, 3000, 6000, 6000), row.taken) << row.answer << row.ticked;
    }
}

// The guides box's caption stands on its parent's background, not on the
// box's own colours, where it breaks the frame.
TEST(GuidesGroupBoxTest, TheCaptionIsClearedWithTheParentsBackground)
{
    QWidget parent;
    QPalette parentColours = parent.palette();
    // Red for the parent and blue for the box, so the colour of a single pixel tells whose
    // background was used.
    parentColours.setColor(QPalette::Window, QColor(200, 40, 40));
    parent.setPalette(parentColours);
    // Owned by the parent, which deletes it at the end of the test.
    auto* box = new GuidesGroupBox(QStringLiteral("ii"), &parent);
    QPalette own = box->palette();
    own.setColor(QPalette::Window, QColor(40, 40, 200));
    // With a window colour of its own the box no longer takes the parent's through its palette, so
    // red can only come from clearing the caption with the parent's background.
    box->setPalette(own);
    box->resize(120, 80);
    // Renders the box into an image without a window on the screen; the size was set before, as it
    // decides what is drawn.
    const QImage shown = box->grab().toImage();
    // Just left of the caption's text, on the frame's top line.
    EXPECT_EQ(shown.pixelColor(6, box->GetFrameTop()), QColor(200, 40, 40));
}
