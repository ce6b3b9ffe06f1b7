// The editable property list: which clicks and keys start a row's editor,
// what each list kind offers and stores, and the "Edit Value" dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <vector>

#include "model/Hyperlink.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/grids/VUIInPlaceEditListBox.h"
#include "platform/ui/grids/VUIInPlaceListEdit.h"
#include "ui/controls/EditableListCtrl.h"
#include "ui/controls/EditableListCtrlItemBool.h"
#include "ui/controls/EditableListCtrlItemCombo.h"
#include "ui/controls/EditableListCtrlItemEdit.h"
#include "ui/controls/EditableListCtrlItemHyperlink.h"
#include "ui/controls/EditableListCtrlItemInteger.h"
#include "ui/controls/EditableListCtrlItemLongString.h"
#include "ui/controls/EditableListCtrlItemStringArray.h"
#include "ui/controls/EditableListCtrlItemTriState.h"
#include "ui/controls/EditableLongStringDlg.h"

namespace {

// Builds real rows in an EditableListCtrl, starts their editors by click, key or direct call, and
// then checks the stored value, the editor that is open and the rows reported through Notify.
// ListFixture holds the list and records those rows; it finds an editor by searching the list's
// child widgets. An editor closed through deleteLater stays such a child until its DeferredDelete
// event is delivered, so FlushDeletes has to run before a test can tell that an editor is gone or
// look for the next one. The integer test alone works on a bare item with no list.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct ListFixture
{
    explicit ListFixture(int valueColumn = 1, bool doubleClickOnly = false) : list(nullptr, valueColumn, doubleClickOnly)
    {
        list.Reset();
        // The default columns take 150 + 120 = 270 pixels, so both fit in a width of 300 and the
        // points from CellCentre fall on visible cells.
        list.resize(300, 200);
        list.show();
        // The code is checked in the handler, so a notification of another kind fails whichever
        // test caused it, and the tests need to compare only the rows.
        QObject::connect(&list, &EditableListCtrl::Notify, [this](int code, int row) {
            EXPECT_EQ(code, EditableListCtrl::kNotifyChanged);
            rows.push_back(row);
        });
    }
    QPoint CellCentre(int row, int column) const { return list.GetCellRect(row, column).center(); }
    VUIInPlaceListEdit* OpenEdit() const { return list.viewport()->findChild<VUIInPlaceListEdit*>(); }
    // Searched from the window, not from the viewport as the edit is, so the box is found wherever
    // in the window it is parented. The list has no parent here and is its own window.
    VUIInPlaceEditListBox* OpenBox() const { return list.window()->findChild<VUIInPlaceEditListBox*>(); }
    // Does nothing for a kind of editor that is not open, so a loop can call it after cases that
    // opened none. The flush comes last, so that the next OpenEdit or OpenBox cannot return a
    // closed widget.
    void CloseAll()
    {
        if (auto* edit = OpenEdit())
            edit->EndEdit(false);
        if (auto* box = OpenBox())
            box->Close();
        FlushDeletes();
    }

    EditableListCtrl list;
    // One entry for each notification, in order: the size tells how often the list notified, the
    // values for which rows.
    std::vector<int> rows;
};

TEST(EditableListCtrl, ResetGivesTheTwoColumns)
{
    ListFixture f;
    // Gives Reset a row to remove; without it the count of 0 below would prove nothing.
    f.list.AddItem(0, new EditableListCtrlItemEdit(CString(u"a"), CString(u"1")));
    f.list.Reset();
    EXPECT_EQ(f.list.GetItemCount(), 0);
    ASSERT_EQ(f.list.columnCount(), 2);
    EXPECT_EQ(f.list.headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(f.list.headerItem()->text(1), QStringLiteral("Value"));
    EXPECT_EQ(f.list.columnWidth(0), 150);
    EXPECT_EQ(f.list.columnWidth(1), 120);
}

TEST(EditableListCtrl, ClicksAndKeysThatStartEditing)
{
    struct Case
    {
        int valueColumn;
        bool doubleClickOnly;
        int clickColumn;
        bool doubleClick;
        bool opens;
    };
    const std::vector<Case> cases = {
        {1, false, 1, false, true},  // a click in the value column
        {1, false, 0, false, false}, // a click in the name column
        {1, true, 1, false, false},  // double clicks only
        {1, true, 0, true, true},    // a double click anywhere in the row
        {0, false, 0, false, true},  // the value column is the first
    };
    for (const Case& c : cases) {
        // The tens digit is the clicked column and the units digit the value column: 11 is a click
        // on the value when values are in column 1, and 1 is a click on the name.
        SCOPED_TRACE(c.clickColumn * 10 + c.valueColumn);
        // A new list for each case, since both options are constructor arguments and no selection
        // or open edit may carry over.
        ListFixture f(c.valueColumn, c.doubleClickOnly);
        f.list.AddItem(0, new EditableListCtrlItemEdit(CString(u"a"), CString(u"1")));
        const QPoint point = f.CellCentre(0, c.clickColumn);
        if (c.doubleClick)
            f.list.OnDoubleClick(point);
        else
            f.list.OnClick(point);
        EXPECT_EQ(f.OpenEdit() != nullptr, c.opens);
        f.CloseAll();
    }
    // F2 on the selected row; nothing while an edit is open or in message mode.
    ListFixture f;
    f.list.AddItem(0, new EditableListCtrlItemEdit(CString(u"a"), CString(u"1")));
    f.list.SelectItem(0);
    // Sent as a real key event, so the path from the widget's key handling to the editor is
    // covered too; the later calls go straight to OnKeyDown.
    QTest::keyClick(&f.list, Qt::Key_F2);
    ASSERT_NE(f.OpenEdit(), nullptr);
    EXPECT_TRUE(f.list.IsEditing());
    // A second click on the cell being edited must neither add an edit nor replace it. Nothing is
    // flushed before the count, so an old edit waiting for deletion would still be counted beside
    // a new one.
    f.list.OnClick(f.CellCentre(0, 1));
    EXPECT_EQ(f.list.viewport()->findChildren<VUIInPlaceListEdit*>().size(), 1);
    // The edit is closed first, so that an open edit cannot be the reason why F2 does nothing in
    // message mode.
    f.CloseAll();
    f.list.SetEmptyMessage(true, CString(u"Nothing here"));
    f.list.OnKeyDown(Qt::Key_F2);
    EXPECT_EQ(f.OpenEdit(), nullptr);
}

TEST(EditableListCtrl, EditStoresTheTypedTextAndNotifiesOnce)
{
    ListFixture f;
    f.list.AddItem(0, new EditableListCtrlItemEdit(CString(u"a"), CString(u"1")));
    auto* item = new EditableListCtrlItemEdit(CString(u"b"), CString(u"2"));
    // Inserted before the first row.
    EXPECT_EQ(f.list.AddItem(0, item), 0);
    EXPECT_EQ(f.list.GetItem(0), item);
    // Adding the item to the list also tells the item which list it belongs to.
    EXPECT_EQ(item->GetList(), &f.list);
    f.list.SelectItem(0);
    f.list.OnKeyDown(Qt::Key_F2);
    f.OpenEdit()->setText(QStringLiteral("typed"));
    QTest::keyClick(f.OpenEdit(), Qt::Key_Return);
    FlushDeletes();
    EXPECT_EQ(item->GetValue(), CString(u"typed"));
    // Exactly one entry: Return followed by the closing of the edit must not notify twice.
    EXPECT_EQ(f.rows, std::vector<int>{0});
    EXPECT_FALSE(f.list.IsEditing());
    // Escape stores nothing.
    f.list.OnKeyDown(Qt::Key_F2);
    f.OpenEdit()->setText(QStringLiteral("dropped"));
    QTest::keyClick(f.OpenEdit(), Qt::Key_Escape);
    FlushDeletes();
    EXPECT_EQ(item->GetValue(), CString(u"typed"));
    EXPECT_EQ(f.rows.size(), 1u);
    // Removes "b", which had been put in front; "a" is the row that stays.
    f.list.RemoveItem(0);
    EXPECT_EQ(f.list.GetItemCount(), 1);
}

// The window going to the back (another program in front, a window manager
// moving the focus) or a popup must not end a row's edit: the user comes
// back to it and goes on typing. Any other focus change ends it with the
// text.
TEST(EditableListCtrl, AnEditLastsWhileItsWindowIsInTheBack)
{
    struct Case
    {
        Qt::FocusReason reason;
        bool ends;
    };
    const std::vector<Case> cases = {{Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false},
                                     {Qt::MouseFocusReason, true},        {Qt::TabFocusReason, true},
                                     {Qt::OtherFocusReason, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reason));
        ListFixture f;
        auto* item = new EditableListCtrlItemEdit(CString(u"a"), CString(u"1"));
        f.list.AddItem(0, item);
        f.list.OnClick(f.CellCentre(0, 1));
        ASSERT_NE(f.OpenEdit(), nullptr);
        f.OpenEdit()->setText(QStringLiteral("typed"));
        // The event is made by hand so that each reason can be tried without moving the real
        // focus. sendEvent handles it at once, but the edit's deletion may still be pending, hence
        // the flush before the check.
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QCoreApplication::sendEvent(f.OpenEdit(), &out);
        FlushDeletes();
        EXPECT_EQ(f.OpenEdit() == nullptr, c.ends);
        // An edit that ends stores "typed"; one that stays open has stored nothing yet, so the
        // item still holds "1".
        EXPECT_EQ(item->GetValue(), CString(c.ends ? u"typed" : u"1"));
        f.CloseAll();
    }
    // A real switch: another window comes to the front and goes again; the
    // keys typed afterwards reach the edit, and Return stores them.
    ListFixture f;
    auto* item = new EditableListCtrlItemEdit(CString(u"a"), CString(u"1"));
    f.list.AddItem(0, item);
    f.list.activateWindow();
    // Focus moves for real only between active windows, so the test stops here if the list's
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.list));
    f.list.OnClick(f.CellCentre(0, 1));
    ASSERT_NE(f.OpenEdit(), nullptr);
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Had losing the window ended the edit, this flush would delete it and the next check would
    // find none.
    FlushDeletes();
    ASSERT_NE(f.OpenEdit(), nullptr) << "the edit stays while another window is in front";
    f.list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.list));
    EXPECT_EQ(QApplication::focusWidget(), f.OpenEdit());
    // The keys go to whatever has the focus, not to the edit directly, so they also prove that the
    // focus came back. The stored "#c00000" has no "1" in it: the typing replaces the old text.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("#c00000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    FlushDeletes();
    EXPECT_EQ(item->GetValue(), CString(u"#c00000"));
    EXPECT_EQ(f.rows, std::vector<int>{0});
    EXPECT_EQ(f.OpenEdit(), nullptr);
}

TEST(EditableListCtrl, ListKindsOfferTheirEntries)
{
    ListFixture f;
    auto* yes = new EditableListCtrlItemBool(CString(u"b"), true);
    // 7 is not a state the row knows, so it is read as -1, the blank one.
    auto* tri = new EditableListCtrlItemTriState(CString(u"t"), 7);
    auto* array = new EditableListCtrlItemStringArray(CString(u"s"), {CString(u"x"), CString(u"y"), CString(u"x")}, -1);
    f.list.AddItem(0, yes);
    f.list.AddItem(1, tri);
    f.list.AddItem(2, array);
    EXPECT_EQ(yes->GetValue(), CString(u"Yes"));
    EXPECT_TRUE(yes->GetBool());
    EXPECT_TRUE(tri->GetValue().IsEmpty());
    EXPECT_EQ(tri->GetState(), -1);
    EXPECT_TRUE(array->GetValue().IsEmpty());
    EXPECT_EQ(array->GetSelectedIndex(), -1);
    // Opens the row's list with Space and returns its texts, or nothing if no box opened. The box
    // is left open for the caller, who picks from it and flushes before the next call; otherwise
    // OpenBox could find the earlier box.
    const auto entries = [&](int row) {
        f.list.SelectItem(row);
        f.list.OnKeyDown(Qt::Key_Space);
        QStringList out;
        if (auto* box = f.OpenBox())
            for (int i = 0; i < box->count(); ++i)
                out << box->item(i)->text();
        return out;
    };
    EXPECT_EQ(entries(0), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    // The current value is the selected entry.
    EXPECT_EQ(f.OpenBox()->currentRow(), 0);
    f.OpenBox()->setCurrentRow(1);
    f.OpenBox()->PickCurrent();
    FlushDeletes();
    EXPECT_FALSE(yes->GetBool());
    EXPECT_EQ(entries(1), (QStringList{QString(), QStringLiteral("Yes"), QStringLiteral("No")}));
    // Entry 2 is "No", after the blank and "Yes", and gives state 0: the state is not the entry's
    // index.
    f.OpenBox()->setCurrentRow(2);
    f.OpenBox()->PickCurrent();
    FlushDeletes();
    EXPECT_EQ(tri->GetState(), 0);
    EXPECT_EQ(entries(2), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")}));
    // Picks the second "x" on purpose: entry 2 is chosen, yet index 0 is reported.
    f.OpenBox()->setCurrentRow(2);
    f.OpenBox()->PickCurrent();
    FlushDeletes();
    // Equal choices: the first one's index.
    EXPECT_EQ(array->GetSelectedIndex(), 0);
    EXPECT_EQ(f.rows, (std::vector<int>{0, 1, 2}));
}

// A combo row's entries come from its client, as a font row's do.
class SizeCombo : public EditableListCtrlItemCombo
{
public:
    using EditableListCtrlItemCombo::EditableListCtrlItemCombo;
    void FillList(QListWidget& list) override
    {
        AddEntry(list, CString(u"10"));
        AddEntry(list, CString(u"12"));
    }
};

TEST(EditableListCtrl, ComboOpensItsListAtTheArrowAndAnEditElsewhere)
{
    ListFixture f;
    auto* combo = new SizeCombo(CString(u"c"), CString(u"abc"));
    f.list.AddItem(0, combo);
    const QRect cell = f.list.GetCellRect(0, 1);
    // Three pixels from the right edge is on the arrow. The item is called directly, so the list's
    // own rules about clicks play no part.
    combo->OnClick(0, QPoint(cell.right() - 3, cell.center().y()));
    EXPECT_NE(f.OpenBox(), nullptr);
    EXPECT_EQ(f.OpenEdit(), nullptr);
    f.CloseAll();
    combo->OnClick(0, QPoint(cell.left() + 5, cell.center().y()));
    ASSERT_NE(f.OpenEdit(), nullptr);
    // The edit leaves the arrow's width free, so the arrow is not covered while the text is
    // edited.
    EXPECT_EQ(f.OpenEdit()->width(), cell.width() - EditableListCtrlItem::kArrowWidth);
    f.CloseAll();
    EXPECT_TRUE(combo->OnKeyDown(0, Qt::Key_F2));
    EXPECT_NE(f.OpenEdit(), nullptr);
    f.CloseAll();
    // False tells the caller that the key was not used.
    EXPECT_FALSE(combo->OnKeyDown(0, Qt::Key_A));
}

TEST(EditableListCtrl, IntegerReadsLeadingDigitsWithinItsBounds)
{
    struct Case
    {
        const char16_t* typed;
        int stored;
    };
    // The bounds are -10 to 40 and the start value is 5. "12px" is read up to the "p", 999 is cut
    // to 40 and -50 to -10; a text with no leading number leaves the 5.
    const std::vector<Case> cases = {{u"12", 12}, {u"12px", 12}, {u" -3", -3}, {u"abc", 5}, {u"", 5},
                                     {u"999", 40}, {u"-50", -10}};
    for (const Case& c : cases) {
        EditableListCtrlItemInteger item(CString(u"n"), -10, 40, 5);
        item.SetValue(0, CString(c.typed));
        EXPECT_EQ(item.GetInteger(), c.stored) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST(EditableListCtrl, LongStringInTheEditValueDialog)
{
    ListFixture f;
    auto* item = new EditableListCtrlItemLongString(CString(u"l"), CString(u"old"), CString(u"Script:"));
    f.list.AddItem(0, item);
    ScriptedDialogs script;
    // The answer is set up before EditItem, which returns only once the dialog has been answered.
    // A failed ASSERT in here leaves just this function, and the test goes on after it.
    script.AnswerOK([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Edit Value"));
        auto* edit = window.findChild<QPlainTextEdit*>(QStringLiteral("27260"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("old"));
        edit->setPlainText(QStringLiteral("line one\nline two"));
        window.resize(420, 260);
    });
    EXPECT_TRUE(f.list.EditItem(0));
    EXPECT_EQ(item->GetValue(), CString(u"line one\nline two"));
    EXPECT_EQ(f.rows, std::vector<int>{0});
    // The next dialog opens as large as this one was left.
    EXPECT_EQ(EditableLongStringDlg::RememberedRect().size(), QSize(420, 260));
    // A cancelled dialog makes EditItem return false and sends no notification. So does a row that
    // does not exist, such as 5 in a list of one.
    script.AnswerCancel();
    EXPECT_FALSE(f.list.EditItem(0));
    EXPECT_EQ(f.rows.size(), 1u);
    EXPECT_FALSE(f.list.EditItem(5));
}

// A link row whose editor is its own: here, none.
class LinkRow : public EditableListCtrlItemHyperlink
{
public:
    using EditableListCtrlItemHyperlink::EditableListCtrlItemHyperlink;
    bool BeginEdit(int) override { return false; }
};

// A link row keeps a copy of the link it was given (or an empty one), shows
// the link's description, and a typed text does not change it.
TEST(EditableListCtrl, ALinkRowShowsItsOwnCopyOfTheLink)
{
    ListFixture f;
    Hyperlink given;
    given.SetURL(CString(u"https://example.org/a"));
    auto* row = new LinkRow(CString(u"Link"), &given);
    auto* empty = new LinkRow(CString(u"None"), nullptr);
    f.list.AddItem(0, row);
    f.list.AddItem(1, empty);
    CString expected;
    given.GetDescription(expected, nullptr, false);
    // Guards the comparisons below: if the description were empty, a row showing nothing would
    // pass them.
    ASSERT_FALSE(expected.IsEmpty());
    EXPECT_EQ(row->GetValue(), expected);
    // Changes the caller's link after the row was made; a row that kept the pointer would now show
    // the new address.
    given.SetURL(CString(u"https://example.org/changed"));
    EXPECT_EQ(row->GetValue(), expected);
    EXPECT_EQ(row->GetHyperlink().GetType(), Hyperlink::InternetPage);
    EXPECT_EQ(empty->GetHyperlink().GetType(), Hyperlink::NoLink);
    EXPECT_TRUE(empty->GetValue().IsEmpty());
    row->SetValue(0, CString(u"typed"));
    EXPECT_EQ(row->GetValue(), expected);
    EXPECT_TRUE(f.rows.empty());
}

} // namespace
