// The web tools list driven with QTest mouse and keys offscreen: ticks and
// the heading's check, Shift ranges, the footer, keyboard moves, sorting
// and column widths.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "ListFixtures.h"
#include "web/sitemanager/ui/tools/WebToolsListModel.h"
#include "platform/common/ResourceStrings.h"
#include "settings/AppAttributesMgr.h"

namespace {

// The order is deliberately unsorted. FourColumnList shows the rows as given, so row 0 is "delta",
// row 1 "alpha", row 2 "charlie" and row 3 "bravo", and the tests below address rows by these
// positions.
const std::vector<QString> kFour = {QStringLiteral("delta"), QStringLiteral("alpha"), QStringLiteral("charlie"),
                                    QStringLiteral("bravo")};

// The offset of 14 right and 8 down from the cell's corner has to land inside the drawn tick box.
// If the box is drawn elsewhere, the tests that tick rows will select them instead.
QPoint TickBoxOf(WebToolsListCtrl& list, int row)
{
    return list.GetCellRect(row, 0).topLeft() + QPoint(14, 8);
}

// 50 pixels in is past the box but still in column 0, so a click selects the row and leaves its
// tick alone. This needs a first column wider than 50 pixels.
QPoint BesideTickBox(WebToolsListCtrl& list, int row)
{
    return list.GetCellRect(row, 0).topLeft() + QPoint(50, 8);
}

// Cell rectangles are in viewport coordinates, and a Qt item view takes its mouse events through
// the viewport, so the click is sent there and not to the list widget itself.
void Click(WebToolsListCtrl& list, const QPoint& point, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, point);
}

TEST(WebToolsList, TheHeadingCheckFollowsTheRowsTicks)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    // The heading is read before each click, so it must stay 0 with 0, 1, 2 and 3 ticks and turn 1
    // after the fourth.
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(list.GetHeader()->GetHeaderState(0), 0) << "before ticking row " << row;
        Click(list, TickBoxOf(list, row));
    }
    EXPECT_EQ(list.GetHeader()->GetHeaderState(0), 1);
    EXPECT_EQ(list.GetTickedCount(), 4);

    Click(list, TickBoxOf(list, 2));
    EXPECT_EQ(list.GetHeader()->GetHeaderState(0), 0);
    EXPECT_EQ(list.RowCells(2)[0].value, 0);
    // Row 2 was ticked and then unticked, so its value is back at 0 while modified stays 1. The
    // flag records that the cell was touched, not that it differs from its starting value.
    EXPECT_EQ(list.RowCells(2)[0].modified, 1);

    // The footer counts the ticks under the tick column.
    auto* count = static_cast<QAbstractButton*>(list.GetFooter()->GetFooterControl(ColumnKind::CheckBox, 0));
    // Four ticks less the one taken off row 2 gives "3/4 ". The word after it comes from the
    // string resources, so the expectation follows whatever text is loaded there.
    EXPECT_EQ(count->text(), QStringLiteral("3/4 ") + LoadResString(6749).ToQString());
}

TEST(WebToolsList, TheHeadingCheckSetsAndClearsEveryEnabledRow)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    // The flag is written straight into the record before the heading is clicked, so the click has
    // to skip this row while it sets the other three.
    list.RowCells(1)[0].enabled = 0;
    const QRect heading = list.GetHeader()->GetItemRect(0);
    const QPoint box = list.GetHeader()->GetHeadingCheckRect(heading).center() - QPoint(2, 0);
    QTest::mouseClick(list.GetHeader()->viewport(), Qt::LeftButton, {}, box);
    // The heading reads 1 although row 1 is still unticked: a disabled row does not hold the
    // heading back.
    EXPECT_EQ(list.GetHeader()->GetHeaderState(0), 1);
    EXPECT_EQ(list.RowCells(0)[0].value, 1);
    EXPECT_EQ(list.RowCells(1)[0].value, 0) << "a disabled cell keeps its value";
    EXPECT_EQ(list.RowCells(3)[0].value, 1);
    // Rows 0, 2 and 3 change and give one report apiece, with the disabled row 1 giving none. The
    // first report of the batch carries the first flag and the second does not, which lets a
    // handler tell where a batch starts.
    ASSERT_EQ(list.checkChanges.size(), 3u);
    EXPECT_TRUE(list.checkChanges[0].first);
    EXPECT_FALSE(list.checkChanges[1].first);
    EXPECT_TRUE(list.GetFooter()->IsFooterEnabled());

    // The same point is clicked again while the heading is 1, so this time the ticks are cleared.
    // With no tick left the footer has no row to act on and is disabled again.
    QTest::mouseClick(list.GetHeader()->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(list.RowCells(0)[0].value, 0);
    EXPECT_FALSE(list.GetFooter()->IsFooterEnabled());
}

TEST(WebToolsList, AShiftClickOnATickBoxTogglesTheRangeWithoutMovingTheSelection)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    // A plain click puts the anchor on row 0, and the Shift click then extends the selection to
    // row 3 and makes that the current row. Both go beside the box so that no tick changes before
    // the range is tested.
    Click(list, BesideTickBox(list, 0));
    Click(list, BesideTickBox(list, 3), Qt::ShiftModifier);
    ASSERT_EQ(list.GetCurrentRow(), 3);
    ASSERT_EQ(list.GetAnchorRow(), 0);
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(list.IsRowInSelection(row)) << row;

    // Rows 0 to 2 are unticked: the whole range becomes ticked.
    Click(list, TickBoxOf(list, 2), Qt::ShiftModifier);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list.RowCells(row)[0].value, 1) << row;
    // The click was on row 2, yet the current row is still 3 and the anchor 0. The range that was
    // toggled is the selection from 0 to 3, so row 3 was ticked too.
    EXPECT_EQ(list.GetCurrentRow(), 3);
    EXPECT_EQ(list.GetAnchorRow(), 0);
    ASSERT_EQ(list.checkChanges.size(), 1u) << "one report for the whole range";
    // The single report names row 3, the current row, and not row 2 where the click fell. A
    // handler must therefore not take this row for the clicked one.
    EXPECT_EQ(list.checkChanges[0].row, 3);

    // Only the upper end unticked: the rows below it are all ticked, so the
    // range is cleared.
    list.RowCells(3)[0].value = 0;
    // The ticks are now 1, 1, 1, 0 for rows 0 to 3. Row 3 is left out of the decision, rows 0 to 2
    // are ticked, and so the whole range goes to 0. Counting row 3 as unticked would have ticked
    // the range instead.
    Click(list, TickBoxOf(list, 1), Qt::ShiftModifier);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list.RowCells(row)[0].value, 0) << row;
    EXPECT_EQ(list.GetCurrentRow(), 3);
}

TEST(WebToolsList, FooterTextReachesOnlyTickedEnabledRows)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    // The index 0 goes with the kind and is not a column number: the same 0 reaches the tick
    // counter, this edit and the combo in the tests around it. The static_cast checks nothing, so
    // the kind asked for must match the widget type.
    auto* footerEdit = static_cast<QLineEdit*>(list.GetFooter()->GetFooterControl(ColumnKind::Edit, 0));
    ASSERT_NE(footerEdit, nullptr);
    EXPECT_FALSE(footerEdit->isEnabled()) << "nothing ticked, nothing to type into";

    Click(list, TickBoxOf(list, 0));
    Click(list, TickBoxOf(list, 2));
    // Row 2 stays ticked but its title cell is disabled, while row 1 is enabled but unticked.
    // Between them they show that a row needs both the tick and an enabled cell to receive the
    // footer's text.
    list.RowCells(2)[1].enabled = 0;
    ASSERT_TRUE(footerEdit->isEnabled());
    QTest::mouseClick(footerEdit, Qt::LeftButton);
    EXPECT_TRUE(list.FooterHasFocus()) << "a click in the footer commits the editors and moves there";
    footerEdit->clear();
    // No commit follows the typing. The expectations below read the rows straight away, so the
    // footer's text has to reach them as it is typed.
    QTest::keyClicks(footerEdit, QStringLiteral("Shared"));

    EXPECT_EQ(list.GetItemText(list.RowOf(list.RowCells(0)), 1).ToQString(), QStringLiteral("Shared"));
    EXPECT_EQ(list.RowCells(0)[1].modified, 1);
    EXPECT_EQ(list.GetItemText(1, 1).ToQString(), QStringLiteral("Title of alpha")) << "unticked";
    EXPECT_EQ(list.GetItemText(2, 1).ToQString(), QStringLiteral("Title of charlie")) << "disabled";
    EXPECT_EQ(list.RowCells(2)[1].modified, 0);
}

TEST(WebToolsList, AFooterComboSetsTheTickedRowsChoice)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    Click(list, TickBoxOf(list, 1));
    auto* combo = static_cast<QComboBox*>(list.GetFooter()->GetFooterControl(ColumnKind::ComboBox, 0));
    ASSERT_EQ(combo->count(), 2);
    combo->setCurrentIndex(1);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test
    // calls the list's handler for column 3 itself. The handler then passes the footer's choice on
    // to the ticked row 1 and leaves the unticked row 0 at 0.
    list.OnComboSelChangeMsg(3, 1);
    EXPECT_EQ(list.RowCells(1)[3].comboSelection, 1);
    EXPECT_EQ(list.GetItemText(1, 3).ToQString(), QStringLiteral("Master A"));
    EXPECT_EQ(list.RowCells(0)[3].comboSelection, 0);
}

TEST(WebToolsList, AnEditedCellIsCommittedOnlyWhenTheValidatorAgrees)
{
    // The inherited constructors let ShownList build this list just as it builds a FourColumnList.
    // The override turns down an empty text and accepts the rest, which gives the test one commit
    // of each sort.
    struct Refusing : FourColumnList
    {
        using FourColumnList::FourColumnList;
        bool ValidateText0(CString& text) override { return !text.IsEmpty(); }
    };
    ShownList<Refusing> shown(kFour);
    Refusing& list = *shown.list;
    const QPoint cell = list.GetCellRect(0, 1).center();
    Click(list, cell);
    WTLCEdit* edit = list.GetInPlaceEdit();
    ASSERT_TRUE(edit->isVisible());
    // The editor opens with the whole text selected, so the typed "New" replaces "Title of delta".
    // Without the selection the letters would be added to the old title.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Title of delta"));
    QTest::keyClicks(edit, QStringLiteral("New"));
    list.CommitEditors();
    EXPECT_EQ(list.GetItemText(0, 1).ToQString(), QStringLiteral("New"));
    EXPECT_EQ(list.RowCells(0)[1].modified, 1);

    // The pointer taken for row 0 is used again for row 1, so the list must move one in-place edit
    // from cell to cell and not make a new one for each.
    Click(list, list.GetCellRect(1, 1).center());
    edit->clear();
    list.CommitEditors();
    // A refused text still closes the editor. The cell keeps its old title and modified stays 0,
    // so a refusal leaves no trace in the row.
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(list.GetItemText(1, 1).ToQString(), QStringLiteral("Title of alpha"));
    EXPECT_EQ(list.RowCells(1)[1].modified, 0);
}

TEST(WebToolsList, AnEditorOpensOnTheCellAskedForAndCommitsThere)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    // This first puts the edit row on 2, away from the cell opened next. An editor that took its
    // row from the current position would then show and change "Title of charlie", which the
    // checks below would catch.
    Click(list, BesideTickBox(list, 2));
    ASSERT_EQ(list.GetEditRow(), 2);

    list.OpenCellEditor(0, 1);
    WTLCEdit* edit = list.GetInPlaceEdit();
    ASSERT_TRUE(edit->isVisible());
    // The editor covers exactly the rectangle of the cell it was opened for, here row 0 although
    // row 2 was clicked last.
    EXPECT_EQ(edit->geometry(), list.GetCellRect(0, 1));
    EXPECT_EQ(edit->text(), QStringLiteral("Title of delta"));
    edit->setText(QStringLiteral("Typed"));
    list.CommitEditors();
    EXPECT_EQ(list.GetItemText(0, 1).ToQString(), QStringLiteral("Typed"));
    EXPECT_EQ(list.GetItemText(2, 1).ToQString(), QStringLiteral("Title of charlie"));

    // A combo cell asked for by position commits its choice into that row.
    list.OpenCellEditor(1, 3);
    // Combo 0 is the one that serves column 3. The edit before it was committed first, so two
    // editors are not open together.
    WTLCCombo* combo = list.GetCombo(0);
    ASSERT_TRUE(combo->isVisible());
    combo->setCurrentIndex(1);
    list.CommitEditors();
    EXPECT_EQ(list.RowCells(1)[3].comboSelection, 1);
    EXPECT_EQ(list.RowCells(2)[3].comboSelection, 0);
}

TEST(WebToolsList, AKeyDoesNotOpenAnEditorOnACellTheListRefuses)
{
    struct Refusing : FourColumnList
    {
        using FourColumnList::FourColumnList;
        // One cell is refused, row 1 column 1, and it is the cell that Tab reaches from column 0
        // of row 1.
        bool CanEditCell(int row, int column) override { return row != 1 || column != 1; }
    };
    ShownList<Refusing> shown(kFour);
    Refusing& list = *shown.list;
    Click(list, BesideTickBox(list, 1));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Tab);
    // The move itself still happens: the edit column becomes 1 and the refusal stops just the
    // editor from opening. Keyboard movement can thus pass over a cell that cannot be edited.
    EXPECT_EQ(list.GetEditColumn(), 1);
    EXPECT_FALSE(list.GetInPlaceEdit()->isVisible());
}

// One row of the key table: where the edit position starts, the key pressed and what must hold
// afterwards. When footerFocus is true, editRow and editColumn are not compared, so their values
// in those rows of the table have no effect.
struct KeyCase
{
    // This becomes the test's name in GoogleTest, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    int startRow;        // the edit row before the key; -2: in the footer
    int key;
    Qt::KeyboardModifiers modifiers;
    bool footerFocus;
    int editRow;         // after the key, when not in the footer
    int editColumn;
    // Checked in both the footer and the list cases, so it also shows that the keys which merely
    // move do not change row 0's tick.
    int tickOfRow0;      // after the key
};

class WebToolsListKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(WebToolsListKeys, MoveBetweenTheRowsAndTheFooter)
{
    const KeyCase& c = GetParam();
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    // One tick elsewhere enables the footer.
    Click(list, TickBoxOf(list, 1));
    // The tick went on row 1 and not row 0, so that tickOfRow0 starts from 0 and Space on row 0 is
    // seen as a change to 1.
    list.setFocus();
    // The footer is reached as a user would reach it, with Down from the last row. The assertion
    // stops the case if that step fails, since the key after it would otherwise be tested from the
    // wrong place.
    if (c.startRow == -2)
    {
        Click(list, BesideTickBox(list, 3));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        ASSERT_TRUE(list.FooterHasFocus());
        // In the footer one of its controls holds the keyboard focus, so the key goes to that
        // widget and not to the list.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(c.key), c.modifiers);
    }
    else
    {
        Click(list, BesideTickBox(list, c.startRow));
        list.setFocus();
        QTest::keyClick(&list, static_cast<Qt::Key>(c.key), c.modifiers);
    }
    EXPECT_EQ(list.FooterHasFocus(), c.footerFocus);
    if (c.footerFocus)
    {
        // The footer's own record of its focus column and Qt's real focus widget are kept
        // separately. Comparing them catches a footer that believes it has the focus while the
        // keys go elsewhere.
        QWidget* control = list.GetFooter()->GetColumnControl(list.GetFooter()->GetFocusColumn());
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
    else
    {
        EXPECT_EQ(list.GetEditRow(), c.editRow);
        EXPECT_EQ(list.GetEditColumn(), c.editColumn);
        // The current row must move along with the edit row, otherwise the selection and the cell
        // that takes the keys would drift apart.
        EXPECT_EQ(list.GetCurrentRow(), c.editRow);
    }
    EXPECT_EQ(list.RowCells(0)[0].value, c.tickOfRow0);
}

// Example: "UpComesBackFromTheFooter" starts at -2, so row 3 is clicked and Down enters the
// footer; Up must then return to row 3, column 0. "CtrlHomeComesBackToTheFirstCell" starts the
// same way and goes to row 0.
INSTANTIATE_TEST_SUITE_P(
    Table, WebToolsListKeys,
    ::testing::Values(KeyCase{"EnterOnTheLastRowEntersTheFooter", 3, Qt::Key_Return, {}, true, 0, 0, 0},
                      KeyCase{"DownOnTheLastRowEntersTheFooter", 3, Qt::Key_Down, {}, true, 0, 0, 0},
                      KeyCase{"DownElsewhereMovesOneRow", 1, Qt::Key_Down, {}, false, 2, 0, 0},
                      KeyCase{"CtrlEndEntersTheFooterFromAnyRow", 0, Qt::Key_End, Qt::ControlModifier, true, 0, 3,
                              0},
                      KeyCase{"UpComesBackFromTheFooter", -2, Qt::Key_Up, {}, false, 3, 0, 0},
                      KeyCase{"CtrlHomeComesBackToTheFirstCell", -2, Qt::Key_Home, Qt::ControlModifier, false, 0, 0,
                              0},
                      KeyCase{"UpMovesOneRow", 2, Qt::Key_Up, {}, false, 1, 0, 0},
                      KeyCase{"CtrlHomeGoesToTheFirstRow", 3, Qt::Key_Home, Qt::ControlModifier, false, 0, 0, 0},
                      KeyCase{"SpaceTogglesTheTick", 0, Qt::Key_Space, {}, false, 0, 0, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(WebToolsList, TabMovesAcrossTheCellsAndOutToThePage)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    Click(list, BesideTickBox(list, 2));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Tab);
    EXPECT_EQ(list.GetEditColumn(), 1);
    EXPECT_TRUE(list.GetInPlaceEdit()->isVisible()) << "the edit cell opens its editor";
    // From column 1 on, the keys go to whichever widget has the focus, because an open editor
    // takes it from the list. The editor has to pass Tab on to the list's movement.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(list.GetEditColumn(), 3);
    EXPECT_TRUE(shown.page.focusHandOffs.empty());
    // The first three Tabs went from column 0 to 1, 2 and 3. This fourth one finds no further
    // column, and instead of wrapping or going to the next row it asks the page to take the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(shown.page.focusHandOffs.size(), 1u);
    // False stands for leaving forwards with Tab. Shift+Tab in the empty list below reports true.
    EXPECT_FALSE(shown.page.focusHandOffs[0]);
    EXPECT_EQ(list.GetEditColumn(), 3);
}

TEST(WebToolsList, TabInAnEmptyListHandsTheFocusToThePage)
{
    ShownList<FourColumnList> shown({});
    FourColumnList& list = *shown.list;
    EXPECT_EQ(list.GetRowCount(false), 0);
    // The argument says whether blank rows are counted. An empty list still holds two of them, so
    // code that needs the number of real rows must pass false.
    EXPECT_EQ(list.GetRowCount(true), 2);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(shown.page.focusHandOffs.size(), 1u);
    EXPECT_TRUE(shown.page.focusHandOffs[0]);
    // With no real rows there is nothing unticked, yet the heading stays 0: an empty list does not
    // count as fully ticked.
    EXPECT_EQ(list.GetHeader()->GetHeaderState(0), 0);
}

TEST(WebToolsList, BlankRowsStayLastThroughEverySort)
{
    ShownList<NamedRowList> shown({QStringLiteral("gamma"), QStringLiteral("al"), QStringLiteral("beta")});
    NamedRowList& list = *shown.list;
    WebToolsHeaderCtrl& header = *list.GetHeader();
    // Checks the three names and then that rows 3 and 4 are the blank ones. Running it after
    // descending sorts matters most, since simply reversing the whole order would bring the blank
    // rows to the top.
    const auto expectOrder = [&](std::vector<QString> names) {
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(list.GetItemText(row, 0).ToQString(), names[static_cast<size_t>(row)]) << row;
        EXPECT_TRUE(list.GetRowData(3)->IsBlank());
        EXPECT_TRUE(list.GetRowData(4)->IsBlank());
    };
    const auto clickHeading = [&](int column) {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, header.GetItemRect(column).center() + QPoint(5, 0));
    };
    clickHeading(0);
    EXPECT_FALSE(header.GetSortAscending()) << "column 0 starts sorted, so a click reverses it";
    expectOrder({QStringLiteral("gamma"), QStringLiteral("beta"), QStringLiteral("al")});
    clickHeading(0);
    EXPECT_TRUE(header.GetSortAscending());
    expectOrder({QStringLiteral("al"), QStringLiteral("beta"), QStringLiteral("gamma")});
    clickHeading(1);
    EXPECT_EQ(header.GetSortColumn(), 1);
    EXPECT_TRUE(header.GetSortAscending()) << "another heading sorts ascending first";
    expectOrder({QStringLiteral("al"), QStringLiteral("beta"), QStringLiteral("gamma")});
    // A second click on the heading already sorted by reverses it, as it did for column 0.
    clickHeading(1);
    expectOrder({QStringLiteral("gamma"), QStringLiteral("beta"), QStringLiteral("al")});
}

TEST(WebToolsList, CompareBlankRowsPutsBlankRowsLast)
{
    NamedRowList::Row data(2, QStringLiteral("x"));
    WebSiteManagerListCtrlData blank(2, WebSiteManagerListCtrlData::kBlankRowId, true);
    // Each settled comparison below expects a value different from the one before it, 7, 1, -1, 0,
    // so a call that returned true without writing the result would show.
    int result = 7;
    // False means that neither row is blank and the question is still open, so the caller goes on
    // to its own comparison. True means the result is final and must be used as it is, without
    // turning it round for a descending sort.
    EXPECT_FALSE(WebSiteManagerListCtrl::CompareBlankRows(&data, &data, result));
    ASSERT_TRUE(WebSiteManagerListCtrl::CompareBlankRows(&blank, &data, result));
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(WebSiteManagerListCtrl::CompareBlankRows(&data, &blank, result));
    EXPECT_EQ(result, -1);
    ASSERT_TRUE(WebSiteManagerListCtrl::CompareBlankRows(&blank, &blank, result));
    EXPECT_EQ(result, 0);
}

TEST(WebToolsList, ADividerDoubleClickSizesTheColumnToItsWidestText)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    list.SetItemText(2, 1, CString(u"A much longer title than the others"));
    WebToolsHeaderCtrl& header = *list.GetHeader();
    // The last pixel of column 1, at its left edge plus its width minus 1, lies in the strip where
    // the header takes hold of the divider, and still belongs to the column that is to be sized.
    const QPoint divider(header.sectionViewportPosition(1) + header.sectionSize(1) - 1, header.height() / 2);
    QTest::mouseDClick(header.viewport(), Qt::LeftButton, {}, divider);
    // The text is measured with the list's own GetStringWidth, so the expectation holds for
    // whatever font is in use. The column adds 15 pixels to the widest text.
    const int expected = list.GetStringWidth(CString(u"A much longer title than the others")) + 10 + 5;
    EXPECT_EQ(list.columnWidth(1), expected);
    // The double click must not leave a divider drag under way, and the footer has to be showing
    // once the width is set.
    EXPECT_FALSE(list.IsTracking());
    EXPECT_TRUE(list.GetFooter()->isVisible());
}

// Reaches the direct family's process-wide width.
struct SharedWidth : FourColumnList
{
    // Returned by reference so that a test can read, set and restore it. The value outlives the
    // lists, so a test that changes it puts the old one back for those that follow.
    static int& Width() { return s_nSharedFirstColumnWidth; }
};

TEST(WebToolsList, TheFirstColumnStartsAtTheSharedWidth)
{
    const int kept = SharedWidth::Width();
    const CString setting(u"Web UI Show Pages As Filenames");
    // The width and the setting are put in place before the list is made, because the list takes
    // its first column's width from them as it is set up.
    SharedWidth::Width() = 90;
    GetAppAttributes()->Set(setting, false);
    {
        ShownList<FourColumnList> shown(kFour);
        EXPECT_EQ(shown.list->columnWidth(0), 90);
        EXPECT_FALSE(shown.list->ShowsPagesAsFilenames());
    }
    GetAppAttributes()->Set(setting, true);
    {
        ShownList<FourColumnList> shown(kFour);
        // With the setting on, the column starts 20 pixels wider than the shared width: 90 gives
        // 110. The shared value itself is still 90.
        EXPECT_EQ(shown.list->columnWidth(0), 110);
    }
    GetAppAttributes()->Set(setting, false);
    SharedWidth::Width() = kept;
}

TEST(WebToolsList, AClosingListDoesNotStoreItsWidth)
{
    const int kept = SharedWidth::Width();
    {
        ShownList<FourColumnList> shown(kFour);
        shown.list->setColumnWidth(0, 150);
        // Setting the width in code is not a drag, so the test reports the end of one itself. That
        // call is what copies column 0's 150 pixels into the shared width.
        shown.list->OnEndTrack();
        EXPECT_EQ(SharedWidth::Width(), 150);
        WebToolsListCtrl::SetListsBeingDestroyed(true);
        shown.list->setColumnWidth(0, 60);
        shown.list->OnEndTrack();
        // The column is 60 wide by now, but the shared width keeps 150. Widths that columns take
        // while lists are being torn down must not become the starting width of later lists.
        EXPECT_EQ(SharedWidth::Width(), 150);
    }
    SharedWidth::Width() = kept;
}

TEST(WebToolsList, ADoubleClickBesideTheTickBoxActivatesTheRowAndOnTheBoxOnlyToggles)
{
    ShownList<FourColumnList> shown(kFour);
    FourColumnList& list = *shown.list;
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, BesideTickBox(list, 1));
    EXPECT_EQ(list.activated, std::vector<int>{1});
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, TickBoxOf(list, 2));
    // The vector still holds just row 1, so the double click on row 2's box added no activation.
    EXPECT_EQ(list.activated, std::vector<int>{1});
    // A second toggle within the same double click would have brought the value back to 0.
    EXPECT_EQ(list.RowCells(2)[0].value, 1) << "a double click on the box toggles it once";
}

TEST(WebToolsList, ARadioHeadingClearsItsGroupAndSetsItsColumn)
{
    struct RadioList : FourColumnList
    {
        using FourColumnList::FourColumnList;
        void CreateColumns() override
        {
            // The third argument runs on within a kind: the two radio columns take 0 and 1, while
            // the tick and edit columns each start at 0.
            InsertColumn(0, ColumnKind::CheckBox, 0, CString(u"Name"), 0, 90, CString(), false, false, false);
            InsertColumn(1, ColumnKind::RadioButton, 0, CString(u"Left"), 0, 70, CString(), false, false, false);
            InsertColumn(2, ColumnKind::RadioButton, 1, CString(u"Right"), 0, 70, CString(), false, false, false);
            InsertColumn(3, ColumnKind::Edit, 0, CString(u"Text"), 0, 70, CString(), false, false, false);
            // Columns 1 and 2 form group 1. The 0 that ends the list does not make column 0 a
            // member, as its group reads -1 below.
            GetHeader()->SetRadioGroup(1, {1, 2, 0});
        }
    };
    ShownList<RadioList> shown(kFour);
    RadioList& list = *shown.list;
    WebToolsHeaderCtrl& header = *list.GetHeader();
    EXPECT_EQ(header.GetRadioGroup(0), -1);
    EXPECT_EQ(header.GetRadioGroup(2), 1);
    // The cells and the heading are set directly to a state where "Left" is chosen throughout, so
    // that the first click below meets a heading that is already set.
    for (int row = 0; row < 4; ++row)
        list.RowCells(row)[1].value = 1;
    header.SetHeaderState(1, 1);
    const auto boxOf = [&](int column) { return header.GetHeadingCheckRect(header.GetItemRect(column)).center(); };

    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, boxOf(1));
    EXPECT_EQ(header.GetHeaderState(1), 1) << "a set radio heading is left alone";
    EXPECT_EQ(list.RowCells(0)[1].value, 1);

    // Choosing "Right" first clears the rest of its group, so column 1 goes to 0 and column 2 to 1
    // in all four rows, and the headings change in step. No row ends with both or neither.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, boxOf(2));
    EXPECT_EQ(header.GetHeaderState(1), 0);
    EXPECT_EQ(header.GetHeaderState(2), 1);
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(list.RowCells(row)[1].value, 0) << row;
        EXPECT_EQ(list.RowCells(row)[2].value, 1) << row;
    }
}

} // namespace

// The rows' store: a column inserted or removed moves the texts after it
// with it, records stay with their rows through a sort (equal ones in
// their order), and a view's persistent index follows its row.
TEST(WebToolsListModelTest, TextsFollowColumnsAndRowsFollowTheirRecords)
{
    WebToolsListModel model;
    model.InsertColumn(0, QStringLiteral("A"), Qt::AlignLeft);
    model.InsertColumn(1, QStringLiteral("C"), Qt::AlignLeft);
    // The model keeps the addresses of these records, so the array has to outlive its use. The
    // value 1 occurs twice to show what happens to equal rows.
    int records[] = {3, 1, 2, 1};
    const char* names[] = {"three", "one", "two", "one again"};
    for (int i = 0; i < 4; ++i) {
        model.InsertRow(i, QString::fromLatin1(names[i]), &records[i], i);
        model.SetText(i, 1, QString::number(records[i]));
    }
    model.InsertColumn(1, QStringLiteral("B"), Qt::AlignRight);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"B"_qs);
    // Row 0 held "three" and "3". The new column goes in between with an empty text, and "3" moves
    // from column 1 to column 2.
    EXPECT_EQ(model.GetText(0, 1), QString());
    EXPECT_EQ(model.GetText(0, 2), u"3"_qs);

    const QPersistentModelIndex three(model.index(0, 2));
    // The values 3, 1, 2, 1 become 1, 1, 2, 3. The two equal rows keep their order, "one" before
    // "one again", which an unstable sort would not guarantee.
    model.SortRows([](void* a, void* b) { return *static_cast<int*>(a) < *static_cast<int*>(b); });
    QStringList order;
    for (int row = 0; row < model.rowCount(); ++row)
        order << model.GetText(row, 0);
    EXPECT_EQ(order, (QStringList{"one", "one again", "two", "three"}));
    // The addresses are compared, not the values: row 3 must hold the very record it was inserted
    // with. Its image 0 and the persistent index have come along from row 0.
    EXPECT_EQ(model.GetRowData(3), &records[0]);
    EXPECT_EQ(model.GetRowImage(3), 0);
    EXPECT_EQ(three.row(), 3);

    model.RemoveColumn(0);
    // With column 0 gone, the "3" moves back from column 2 to column 1.
    EXPECT_EQ(model.GetText(3, 1), u"3"_qs);
    EXPECT_EQ(model.columnCount(), 2);
    // Row 9 does not exist. Writing to it is ignored and reading it gives an empty string, so
    // callers need no range check for these two calls.
    model.SetText(9, 0, QStringLiteral("nowhere"));
    EXPECT_EQ(model.GetText(9, 0), QString());
}

// A fill's rows reach the views in one insertion, sorted before they do;
// texts left to the source are made on the first read of the row, once,
// and again after the row is left to it anew.
TEST(WebToolsListModelTest, AFillIsOneInsertionAndLeftTextsAreMadeWhenRead)
{
    WebToolsListModel model;
    model.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft);
    model.InsertColumn(1, QStringLiteral("Said"), Qt::AlignLeft);
    int made = 0;
    // The source fills in a row's remaining texts from its first one, so "one" gives "one!". The
    // counter shows how often it is called, which is the cost that leaving the texts to it is
    // meant to put off.
    model.SetTextSource([&made](int, std::vector<QString>& texts) {
        ++made;
        texts[1] = texts[0] + u'!';
    });
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    int records[] = {3, 1, 2};
    const char* names[] = {"three", "one", "two"};
    model.BeginFill();
    // Count() includes the rows held back by the fill, so it is the right place to append, while
    // rowCount() still tells the views 0. InsertRow returns the row's number, which
    // LeaveTextsToSource then takes.
    for (int i = 0; i < 3; ++i)
        model.LeaveTextsToSource(model.InsertRow(model.Count(), QString::fromLatin1(names[i]), &records[i], 0));
    EXPECT_EQ(model.Count(), 3);
    EXPECT_EQ(model.rowCount(), 0) << "no view hears of a row before the fill ends";
    model.SortRows([](void* a, void* b) { return *static_cast<int*>(a) < *static_cast<int*>(b); });
    model.EndFill();
    // The signal's arguments after the parent are the first and last row, so a single insertion of
    // rows 0 to 2 is expected.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(model.rowCount(), 3);
    // The sort compares records and not texts, so it has not called the source either.
    EXPECT_EQ(made, 0) << "nothing read yet";

    // The view's data() and the list's GetText read the same stored text. Whichever comes first
    // has it made, and the second finds it there.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"one!"_qs);
    EXPECT_EQ(model.GetText(0, 1), u"one!"_qs);
    EXPECT_EQ(made, 1) << "made once for the row";
    EXPECT_EQ(model.GetText(2, 0), u"three"_qs);
    EXPECT_EQ(model.GetRowData(2), &records[0]);

    model.SetText(1, 0, QStringLiteral("uno"));
    // The row was still "two" and unread when column 0 was set. The source runs first and gives
    // "two!", and then "uno" replaces the name. Had it run afterwards, column 1 would read "uno!".
    EXPECT_EQ(model.GetText(1, 1), u"two!"_qs) << "a text set first makes the others";
    model.SetText(0, 0, QStringLiteral("eins"));
    // Setting the name does not by itself renew the text made from it, which was "one!". Handing
    // the row back to the source makes the next read build "eins!".
    model.LeaveTextsToSource(0);
    EXPECT_EQ(model.GetText(0, 1), u"eins!"_qs);

    // Outside a fill every insertion is told at once. With a source set, a
    // row's texts are the source's from its insertion on.
    model.InsertRow(0, QStringLiteral("zero"), nullptr, 0);
    // The fill counted as one insertion and this single row as the second.
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.GetText(0, 1), u"zero!"_qs);
    EXPECT_EQ(model.GetText(1, 0), u"eins"_qs);
    EXPECT_EQ(model.GetRowData(1), &records[1]);
}

// Texts changed in a fill reach the views as one change of the span they
// cover when it ends; a change of the rows or columns on the way tells
// the changes so far first, while their cells are still where they were.
TEST(WebToolsListModelTest, TextsChangedInAFillAreOneChangeToldBeforeTheRowsMove)
{
    // A change of rows or columns made in the middle of a fill, together with the first signal it
    // must cause.
    struct Case
    {
        const char* name;
        std::function<void(WebToolsListModel&)> change;
        const char* heard;
    };
    const auto byRecord = [](void* a, void* b) { return *static_cast<int*>(a) < *static_cast<int*>(b); };
    for (const Case& c : {
             Case{"sort", [&](WebToolsListModel& m) { m.SortRows(byRecord); }, "layout"},
             Case{"row at the top", [](WebToolsListModel& m) { m.InsertRow(0, u"new"_qs, nullptr, 0); }, "rows"},
             Case{"column", [](WebToolsListModel& m) { m.InsertColumn(0, u"New"_qs, Qt::AlignLeft); }, "columns"},
             Case{"no rows", [](WebToolsListModel& m) { m.RemoveAllRows(); }, "removed"},
         }) {
        WebToolsListModel model;
        for (int column = 0; column < 3; ++column)
            model.InsertColumn(column, QString::number(column), Qt::AlignLeft);
        // The records run downwards so that the sort really moves rows, and the positions told
        // before it differ from those after it.
        int records[] = {4, 3, 2, 1};
        for (int row = 0; row < 4; ++row)
            model.InsertRow(row, QString::number(records[row]), &records[row], 0);
        QStringList heard;
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             heard << QStringLiteral("%1,%2-%3,%4")
                                          .arg(topLeft.row())
                                          .arg(topLeft.column())
                                          .arg(bottomRight.row())
                                          .arg(bottomRight.column());
                         });
        // The signals sent before a change are the ones recorded. The text change has to come
        // ahead of them, as its row and column numbers are right only until the cells move.
        QObject::connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, [&] { heard << u"layout"_qs; });
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, [&] { heard << u"rows"_qs; });
        QObject::connect(&model, &QAbstractItemModel::columnsAboutToBeInserted, [&] { heard << u"columns"_qs; });
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, [&] { heard << u"removed"_qs; });

        model.BeginFill();
        model.SetText(2, 1, u"b"_qs);
        // Fills can be nested. The inner EndFill tells nothing, because the outer fill is still
        // open.
        model.BeginFill();
        model.SetText(1, 2, u"c"_qs);
        model.SetText(3, 1, u"d"_qs);
        // The cell already holds "4", so this is no change. If it counted as one, the span would
        // grow to start at 0,0.
        model.SetText(0, 0, u"4"_qs);
        model.EndFill();
        EXPECT_TRUE(heard.isEmpty()) << c.name << ": nothing is told inside the fill";
        EXPECT_EQ(model.data(model.index(2, 1)).toString(), u"b"_qs) << c.name << ": but read at once";
        c.change(model);
        // The changed cells are 2,1 and 1,2 and 3,1. The smallest block that covers them is rows 1
        // to 3 and columns 1 to 2, hence "1,1-3,2". The row or column signal follows at once and
        // does not wait for the fill to end.
        EXPECT_EQ(heard, (QStringList{u"1,1-3,2"_qs, QString::fromLatin1(c.heard)})) << c.name;
        model.SetText(0, 2, u"late"_qs);
        model.EndFill();
        // After the change the span starts afresh, so just the cell 0,2 is told. When the rows
        // have been removed there is no such cell, the text is ignored and nothing more is heard.
        const QStringList after = model.Count() > 0 ? QStringList{u"0,2-0,2"_qs} : QStringList{};
        EXPECT_EQ(heard.mid(2), after) << c.name << ": a change after that is told as the fill ends";
    }
}
