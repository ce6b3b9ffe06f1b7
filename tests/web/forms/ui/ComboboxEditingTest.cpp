/*
 * Runs the combobox list editor and its dialogs against scripted answers and compares the rows,
 * before and after, as short strings. Parse turns such a string into items, the fixture fills the
 * list with them, a test marks rows and calls one editing method, and Show reads the result back.
 * Dialogs and message boxes open inside the tested calls, so their answers have to be queued
 * beforehand. Rows are counted from 0 with headings included: in "A [G -x -y B" the heading is row
 * 1 and B is row 4.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/forms/ui/WebFormComboBoxItemDlg.h"
#include "web/forms/ui/WebFormComboboxEditDlg.h"
#include "web/forms/ui/WebFormComboboxListCtrl.h"

namespace {

using Item = WebFormComboboxObject::Item;
using ItemType = WebFormComboboxObject::ItemType;
using Items = WebFormComboboxObject::WebFormComboItemArray;

// "A [G -x -y B": a top-level option A, a heading G with options x and y
// under it, then B.
Items Parse(const QString& text)
{
    // A word without a prefix keeps the type a new Item starts with, which the tests take to be a
    // top-level option. The value is the name in lower case, so "B" gives name B with value b;
    // names in this notation cannot contain blanks.
    Items items;
    // Skipping empty parts makes "" an empty list; otherwise the split would give one entry
    // without a name.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Item item;
        QString name = word;
        if (word.startsWith(QLatin1Char('['))) {
            item.m_Type = ItemType::Group;
            name = word.mid(1);
        } else if (word.startsWith(QLatin1Char('-'))) {
            item.m_Type = ItemType::GroupedOption;
            name = word.mid(1);
        }
        item.m_strName = CString(name);
        item.m_strValue = CString(name.toLower());
        items.push_back(item);
    }
    return items;
}

// The reverse of Parse: items of a heading G and its option x come back as "[G -x". Values,
// selected marks and code items do not show up here, so a test that cares about them has to call
// ApplyTo itself.
QString Show(const WebFormComboboxListCtrl& list)
{
    Items items;
    list.ApplyTo(items);
    QStringList words;
    for (const Item& item : items) {
        const QString prefix = item.m_Type == ItemType::Group           ? QStringLiteral("[")
                               : item.m_Type == ItemType::GroupedOption ? QStringLiteral("-")
                                                                        : QString();
        words << prefix + item.m_strName.ToQString();
    }
    return words.join(QLatin1Char(' '));
}

// The entry dialog's answer: its name typed, then OK, "Add Another" or Cancel.
ScriptedDialogs::Action Typed(const char* name)
{
    // The action runs later, when the dialog opens, and holds just the pointer, so name must still
    // be valid then; the string literals passed here are. The cast is unchecked: the action fits
    // the entry dialog and no other window.
    return [name](QWidget& window) {
        static_cast<WebFormComboBoxItemDlg&>(window).GetNameEdit()->setText(QString::fromUtf8(name));
    };
}

class ComboboxEditingTest : public ::testing::Test
{
protected:
    // The table tests call this once per case on the same list, so Fill has to replace the rows of
    // the case before.
    void Start(const char* rows)
    {
        list.InitColumns({172, 122, 60, 62});
        list.Fill(Parse(QString::fromUtf8(rows)));
    }
    WebFormComboboxListCtrl list;
};

} // namespace

// Where a new option or group goes, by the row marked.
TEST_F(ComboboxEditingTest, NewEntriesGoWhereTheMarkedRowSays)
{
    // With nothing marked the entry goes to the end. A marked heading takes a new option as its
    // first one, a marked option gets it directly below and of its own kind. A new group never
    // splits another: with x marked in "[G -x -y B" it goes after y.
    const struct
    {
        const char* rows;
        std::vector<int> marked;
        bool group;
        const char* after;
    } cases[] = {
        {"A [G -x B", {}, false, "A [G -x B N"},
        {"A [G -x B", {1}, false, "A [G -N -x B"},
        {"A [G -x B", {0}, false, "A N [G -x B"},
        {"A [G -x -y B", {2}, false, "A [G -x -N -y B"},
        {"A [G -x -y B", {2}, true, "A [G -x -y [N B"},
        {"A [G -x -y", {3}, true, "A [G -x -y [N"},
        {"", {}, true, "[N"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.rows) + (test.group ? " + group" : " + option"));
        Start(test.rows);
        list.SelectRows(test.marked);
        // Queued before the add call, because that call opens the dialog and returns once it has
        // been answered.
        ScriptedDialogs script;
        script.AnswerOK(Typed("N"));
        if (test.group)
            list.AddGroup();
        else
            list.AddOption();
        EXPECT_EQ(Show(list), QString::fromUtf8(test.after));
        // Nothing left over proves that the dialog did open and took the answer.
        EXPECT_EQ(script.GetRemaining(), 0);
    }
}

// "Add Another" puts the entry in and opens a fresh dialog for the next,
// below it; Cancel then stops without adding; an empty name is refused.
TEST_F(ComboboxEditingTest, AddAnotherKeepsAddingBelow)
{
    Start("A B");
    list.SelectRows({0});
    ScriptedDialogs script;
    // With A marked at row 0, x goes to row 1 and the next dialog puts y below it at row 2. The
    // third dialog is cancelled, so z is dropped and the mark stays on y, row 2.
    script.Answer(WebFormComboBoxItemDlg::IDC_ADD_ANOTHER, Typed("x"));
    script.Answer(WebFormComboBoxItemDlg::IDC_ADD_ANOTHER, Typed("y"));
    script.AnswerCancel(Typed("z"));
    list.AddOption();
    EXPECT_EQ(Show(list), QStringLiteral("A x y B"));
    EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{2});

    // The refusal is checked on a dialog of its own, initialised but not run, so that the button's
    // handler can be called directly with an empty name.
    WebFormComboBoxItemDlg dialog;
    dialog.SetOption(true, CString(), CString(), false, false);
    ASSERT_TRUE(dialog.InitDialog());
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    dialog.OnAddAnother();
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFormComboBoxItemDlg::IDS_NAME_MISSING});
}

// A deleted heading leaves its options at the top level.
TEST_F(ComboboxEditingTest, DeletingAHeadingKeepsItsOptions)
{
    Start("A [G -x -y B");
    list.SelectRows({1});
    list.DeleteSelected();
    EXPECT_EQ(Show(list), QStringLiteral("A x y B"));
    // The rows are now A x y B, so 0 and 3 are A and B. Taking out row 0 moves B to row 2, so the
    // deletion must not use the old index 3 after that.
    list.SelectRows({0, 3});
    list.DeleteSelected();
    EXPECT_EQ(Show(list), QStringLiteral("x y"));
}

// Blocks move together; a grouped option moves inside its group only.
TEST_F(ComboboxEditingTest, MovesKeepGroupsTogether)
{
    // A heading carries its options along, and a top-level row steps over a whole group at once: B
    // at row 4 of "A [G -x -y B" moves up to row 1, not to row 3. Moving G down past A shifts it
    // by one row, as A is a single row.
    const struct
    {
        const char* rows;
        int selected;
        bool up;
        const char* after;
        // The row at which the moved entry itself is found afterwards, which lets a user press the
        // same button again.
        int selectedAfter;
    } cases[] = {
        {"[G -x -y A B", 0, false, "A [G -x -y B", 1},
        {"A [G -x -y B", 4, true, "A B [G -x -y", 1},
        {"A [G -x -y B", 1, true, "[G -x -y A B", 0},
        {"[G -x -y A", 3, true, "A [G -x -y", 0},
        {"A [G -x -y B", 3, true, "A [G -y -x B", 2},
        {"A [G -x -y B", 2, false, "A [G -y -x B", 3},
        {"A B", 0, false, "B A", 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.rows) + (test.up ? " up " : " down ") + std::to_string(test.selected));
        Start(test.rows);
        list.SelectRows({test.selected});
        if (test.up)
            list.MoveUp();
        else
            list.MoveDown();
        EXPECT_EQ(Show(list), QString::fromUtf8(test.after));
        EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{test.selectedAfter}) << "the selection moves along";
    }
}

// The six button states, in their order.
TEST_F(ComboboxEditingTest, ButtonStatesFollowTheSelection)
{
    using L = WebFormComboboxListCtrl;
    // Two marked rows rule out editing and moving. In "[G -x -y", x cannot go to the top level
    // while y follows it, but y can, and so can both together. B may become a child since a group
    // stands before it; A at row 0 has none.
    const struct
    {
        const char* rows;
        std::vector<int> selected;
        std::array<bool, L::ButtonStateCount> states;
    } cases[] = {
        // edit, delete, up, down, top level, child
        {"A [G -x -y B", {}, {false, false, false, false, false, false}},
        {"A [G -x -y B", {2}, {true, true, false, true, false, false}},
        {"A [G -x -y B", {3}, {true, true, true, false, true, false}},
        {"A [G -x -y B", {2, 3}, {false, true, false, false, true, false}},
        {"A [G -x -y B", {4}, {true, true, true, false, false, true}},
        {"A [G -x -y B", {0}, {true, true, false, true, false, false}},
        {"A [G -x -y", {1}, {true, true, true, false, false, false}},
        {"[G -x A B", {2, 3}, {false, true, false, false, false, true}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rows);
        Start(test.rows);
        list.SelectRows(test.selected);
        EXPECT_EQ(list.GetButtonStates(), test.states);
    }
    // Make Child and Make Top Level change only the rows they may.
    Start("[G -x A B");
    // A and B follow the group directly, so both join it; the second step then takes out x as well
    // and leaves G as a heading without options.
    list.SelectRows({2, 3});
    list.MakeChild();
    EXPECT_EQ(Show(list), QStringLiteral("[G -x -A -B"));
    list.SelectRows({1, 2, 3});
    list.MakeTopLevel();
    EXPECT_EQ(Show(list), QStringLiteral("[G x A B"));
}

// An entry's code item and its other fields survive an edit of its name
// and a reordering; a heading's edit shows no value.
TEST_F(ComboboxEditingTest, EditsKeepTheEntrysCode)
{
    Items items = Parse(QStringLiteral("A B"));
    // The item has to be added first, since looking up a missing one gives null and the next line
    // writes through the result.
    items[1].AddAnnotation(WebFormComboboxObject::kOptionCodePlacement);
    *items[1].FindAnnotation(WebFormComboboxObject::kOptionCodePlacement) = CString(u"class=\"x\"");
    // Start is not used here, as its string form cannot carry a code item.
    list.InitColumns({172, 122, 60, 62});
    list.Fill(items);
    list.SelectRows({1});
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& dialog = static_cast<WebFormComboBoxItemDlg&>(window);
            EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("B"));
            // Editing changes one existing entry, so adding another is not offered.
            EXPECT_TRUE(dialog.GetAddAnotherButton()->isHidden());
            // The value edit is left alone, which is why the value is still b after the name has
            // become Bee.
            dialog.GetNameEdit()->setText(QStringLiteral("Bee"));
            dialog.GetSelectedBox()->click();
        });
        list.EditSelected();
    }
    // Moves the edited entry from row 1 to row 0, where the checks below look for it.
    list.MoveUp();
    Items after;
    list.ApplyTo(after);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].m_strName, CString(u"Bee"));
    EXPECT_EQ(after[0].m_strValue, CString(u"b"));
    EXPECT_TRUE(after[0].m_bSelected);
    const CString* code = after[0].FindAnnotation(WebFormComboboxObject::kOptionCodePlacement);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(*code, CString(u"class=\"x\""));
}

// The whole dialog: the list into the built control, the name checked,
// the size, place and column widths remembered for the next time.
TEST(ComboboxEditDialog, BuildsTheControlAndRemembersItsPlace)
{
    WebFormComboboxObject combo;
    combo.SetName(CString(u"pick"));
    combo.SetItems(Parse(QStringLiteral("A [G -x")));
    {
        WebFormComboboxEditDlg dialog(true);
        dialog.Load(combo);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_FALSE(dialog.GetButton(WebFormComboboxEditDlg::IDC_EDIT)->isEnabled());
        // Row 2 is x, the first option of its group: it can be edited but has no place above it to
        // move to.
        dialog.GetList()->SelectRows({2});
        EXPECT_TRUE(dialog.GetButton(WebFormComboboxEditDlg::IDC_EDIT)->isEnabled());
        EXPECT_FALSE(dialog.GetButton(WebFormComboboxEditDlg::IDC_MOVE_UP)->isEnabled());
        dialog.GetButton(WebFormComboboxEditDlg::IDC_MAKE_TOP_LEVEL)->click();
        dialog.GetMultipleBox()->click();
        dialog.GetList()->setColumnWidth(1, 99);
        dialog.setGeometry(40, 50, 640, 480);
        dialog.accept();
        ASSERT_TRUE(dialog.IsEnded());
        const auto built = dialog.BuildControl();
        EXPECT_EQ(built->GetName(), CString(u"pick"));
        EXPECT_TRUE(built->GetMultiple());
        ASSERT_EQ(built->GetItems().size(), 3u);
        EXPECT_EQ(built->GetItems()[2].m_Type, ItemType::TopLevelOption);
        EXPECT_EQ(combo.GetItems()[2].m_Type, ItemType::GroupedOption) << "the loaded control is untouched";
        EXPECT_EQ(dialog.BuildHiddenValueCmd(), nullptr);
    }
    // Read after the first dialog is gone, so the widths must be kept outside the dialog object.
    EXPECT_EQ(WebFormComboboxEditDlg::GetRememberedWidths()[1], 99);
    WebFormComboboxEditDlg again(true);
    again.Load(combo);
    ASSERT_TRUE(again.InitDialog());
    EXPECT_EQ(again.GetList()->columnWidth(1), 99);
    EXPECT_EQ(again.geometry().size(), QSize(640, 480));
    // A name may not begin with a digit, so OK is refused and the dialog stays open.
    again.GetNameEdit()->setText(QStringLiteral("2x"));
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    again.accept();
    EXPECT_FALSE(again.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebFormControlEditDlg::IDS_INVALID_NAME});
}
