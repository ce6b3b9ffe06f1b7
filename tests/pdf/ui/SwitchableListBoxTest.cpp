/*
 * Puts a CSwitchableListBox into a starting mode, flips extended selection and sorting, and reads
 * texts and selected rows back through the list's own calls. The first test runs a table of before
 * and after states, the second runs one sequence of selections in both modes, and the last checks
 * the palette. The mode is set before rows are added, and rows are added before they can be
 * selected.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "pdf/ui/forms/CSwitchableListBox.h"

namespace {

QStringList Items(const CSwitchableListBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

std::vector<int> Selected(const CSwitchableListBox& list)
{
    std::vector<int> indices;
    // The 100 caps how many indices are wanted, well above the three rows of the longest list
    // here.
    list.GetSelItems(100, indices);
    return indices;
}

} // namespace

// Each switch keeps the items and, found by their texts, what was selected:
// sorting moves a selected item with its text, a single-selection list
// keeps the first of several, and of two equal texts only the first comes
// back selected.
TEST(SwitchableListBoxTest, SwitchingKeepsItemsAndSelectionByText)
{
    const struct
    {
        const char* name;
        QStringList items;
        bool extended;
        std::vector<int> selected;
        bool toExtended;
        bool toSorted;
        QStringList after;
        // Indices count rows in the new order: for "sorted", row 0 of b, a is "b", which sorting
        // moves to row 1.
        std::vector<int> afterSelected;
    } rows[] = {
        {"sorted", {"b", "a"}, false, {0}, false, true, {"a", "b"}, {1}},
        {"multiple to single", {"x", "y", "z"}, true, {1, 2}, false, false, {"x", "y", "z"}, {1}},
        {"single to multiple", {"x", "y"}, false, {1}, true, false, {"x", "y"}, {1}},
        {"equal texts", {"same", "other", "same"}, true, {2}, true, true, {"other", "same", "same"}, {1}},
        {"nothing selected", {"q", "p"}, true, {}, false, true, {"p", "q"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CSwitchableListBox list;
        list.SetExtendedSel(row.extended);
        list.addItems(row.items);
        for (int index : row.selected)
            list.SetSel(index, true);
        // The starting selection must hold first, or a match after the switch would prove nothing.
        ASSERT_EQ(Selected(list), row.selected);
        list.SetExtendedSel(row.toExtended);
        list.SetSorted(row.toSorted);
        EXPECT_EQ(list.IsExtendedSel(), row.toExtended);
        EXPECT_EQ(list.IsSorted(), row.toSorted);
        EXPECT_EQ(Items(list), row.after);
        EXPECT_EQ(Selected(list), row.afterSelected);
        EXPECT_EQ(list.GetSelCount(), int(row.afterSelected.size()));
        EXPECT_EQ(list.GetFirstSel(), row.afterSelected.empty() ? -1 : row.afterSelected.front());
    }
}

// The selection operations answer alike in both modes.
TEST(SwitchableListBoxTest, SelectionOperationsWorkInBothModes)
{
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "multiple" : "single");
        CSwitchableListBox list;
        list.SetExtendedSel(extended);
        list.addItems({"a", "b", "c"});
        EXPECT_EQ(list.GetFirstSel(), -1);
        EXPECT_EQ(list.GetSelCount(), 0);
        list.SetSel(0, true);
        // Row 0 is still selected at this point, so SelectOnly has to clear it as well as select
        // row 2.
        list.SelectOnly(2);
        EXPECT_EQ(Selected(list), std::vector<int>{2});
        std::vector<int> none;
        EXPECT_EQ(list.GetSelItems(0, none), 0);
        list.SetSel(2, false);
        EXPECT_EQ(list.GetSelCount(), 0);
        list.SetSel(1, true);
        list.SetSel(2, true);
        // With extended selection rows 1 and 2 both stay, giving 2 and first row 1; in single mode
        // row 2 replaces row 1.
        EXPECT_EQ(list.GetSelCount(), extended ? 2 : 1);
        EXPECT_EQ(list.GetFirstSel(), extended ? 1 : 2);
    }
}

// Disabled, the list stands on the colour of a button's face.
TEST(SwitchableListBoxTest, ADisabledListIsGrey)
{
    CSwitchableListBox list;
    const QColor button = QApplication::palette().color(QPalette::Active, QPalette::Button);
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    // With equal colours the checks below could not tell a disabled list from an enabled one.
    ASSERT_NE(button, base);
    EXPECT_EQ(list.palette().color(QPalette::Base), base);
    list.setEnabled(false);
    // QWidget::palette() is set to the widget's current colour group, so this reads the disabled
    // colour.
    EXPECT_EQ(list.palette().color(QPalette::Base), button);
    list.setEnabled(true);
    EXPECT_EQ(list.palette().color(QPalette::Base), base);
}
