/*
 * Drives a multiple-selection tree with mouse, keys and direct calls, and checks two records of
 * the selection against each other: the tree's own list of rows and the selected state each row
 * shows. A fixture builds a fresh tree for each test, turns row names into click points and reads
 * both records back as names. They agree after ordinary gestures, but part when a collapsed parent
 * hides selected rows.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <vector>

#include "ui/controls/DragDropMultiselectTreeCtrl.h"

namespace {

// A tree of rows "a" (with children "a1", "a2"), "b", "c", "d", shown at a
// fixed size; clicks land on a row's label or right of it.
class MultiselectTree : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_tree.resize(300, 200);
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* row = new QTreeWidgetItem(QStringList{QString::fromLatin1(name)});
            m_tree.addTopLevelItem(row);
        }
        // The children come second because Row looks "a" up in the tree; the parent given to the
        // constructor attaches and owns them.
        for (const char* name : {"a1", "a2"})
            new QTreeWidgetItem(Row("a"), QStringList{QString::fromLatin1(name)});
        // Rows under a collapsed parent have no rectangle on screen, so clicks aimed at "a1" or
        // "a2" need "a" open.
        Row("a")->setExpanded(true);
        m_tree.show();
        QCoreApplication::processEvents();
    }

    QTreeWidgetItem* Row(const char* name) const
    {
        return m_tree.FindItemByLabel(QString::fromLatin1(name));
    }
    QPoint OnLabel(const char* name) const
    {
        const QRect rect = m_tree.visualItemRect(Row(name));
        return QPoint(rect.left() + 3, rect.center().y());
    }
    QPoint RightOf(const char* name) const
    {
        // 120 pixels in is well past a label of one or two letters, yet still inside the 300 pixel
        // tree.
        const QRect rect = m_tree.visualItemRect(Row(name));
        return QPoint(rect.left() + 120, rect.center().y());
    }
    void Click(const QPoint& at, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
        // coordinates; keys go to the tree itself.
        QTest::mouseClick(m_tree.viewport(), button, keys, at);
    }
    // The listed rows in the order they were added, and the rows that
    // look selected in screen order.
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < m_tree.GetSelectedCount(); ++i)
            names << m_tree.GetSelectedAt(i)->text(0);
        return names;
    }
    QStringList Looking() const
    {
        QStringList names;
        for (QTreeWidgetItem* row = m_tree.GetFirstSelected(); row; row = m_tree.GetNextSelected(row))
            names << row->text(0);
        return names;
    }

    DragDropMultiselectTreeCtrl m_tree;
};

TEST_F(MultiselectTree, ClicksAndKeysMakeTheSelection)
{
    // The steps share one tree and build on each other: Ctrl+click on "d" gives b and d only
    // because the step before left "b" selected. A new step in the middle changes what the later
    // ones start from.
    struct Step
    {
        const char* gesture;
        std::function<void(MultiselectTree&)> run;
        QStringList listed;
    };
    const std::vector<Step> steps = {
        {"a click on a label", [](MultiselectTree& t) { t.Click(t.OnLabel("b")); }, {"b"}},
        {"Ctrl+click right of an unselected row adds it",
         [](MultiselectTree& t) { t.Click(t.RightOf("d"), Qt::ControlModifier); }, {"b", "d"}},
        {"Ctrl+click right of a selected row drops it alone",
         [](MultiselectTree& t) { t.Click(t.RightOf("b"), Qt::ControlModifier); }, {"d"}},
        {"Ctrl+click again", [](MultiselectTree& t) { t.Click(t.RightOf("a1"), Qt::ControlModifier); },
         {"d", "a1"}},
        {"Shift+click selects the shown rows between anchor and row",
         [](MultiselectTree& t) {
             t.Click(t.OnLabel("a2"));
             t.Click(t.OnLabel("c"), Qt::ShiftModifier);
         },
         {"a2", "b", "c"}},
        {"Shift+Down extends the range",
         [](MultiselectTree& t) { QTest::keyClick(&t.m_tree, Qt::Key_Down, Qt::ShiftModifier); },
         {"a2", "b", "c", "d"}},
        {"a plain arrow makes one row the selection",
         [](MultiselectTree& t) { QTest::keyClick(&t.m_tree, Qt::Key_Up); }, {"c"}},
    };
    for (const Step& step : steps) {
        step.run(*this);
        // Both sides are sorted, so the table checks which rows are listed, not their order: {"d",
        // "a1"} is compared as a1, d.
        QStringList listed = Listed();
        listed.sort();
        QStringList expected = step.listed;
        expected.sort();
        EXPECT_EQ(listed, expected) << step.gesture;
        EXPECT_EQ(Looking().size(), step.listed.size()) << step.gesture << ": the look follows the list";
    }
}

TEST_F(MultiselectTree, APlainClickOnTheFocusRowReducesTheSelection)
{
    Click(OnLabel("b"));
    Click(RightOf("c"), Qt::ControlModifier);
    // Makes "c" the focus row without dropping "b", so the click below lands on a row that already
    // has the focus.
    m_tree.SelectRow(Row("c"));
    ASSERT_EQ(Listed(), (QStringList{"b", "c"}));
    ASSERT_EQ(m_tree.GetFocusRow(), Row("c"));
    std::vector<int> actions;
    // Connected after the setup gestures, so only the last click's notices are recorded.
    QObject::connect(&m_tree, &DragDropMultiselectTreeCtrl::SelChanged,
                     [&](QTreeWidgetItem*, QTreeWidgetItem*, int action) { actions.push_back(action); });
    Click(RightOf("c"));
    EXPECT_EQ(Listed(), QStringList{"c"});
    EXPECT_EQ(Looking(), QStringList{"c"});
    EXPECT_EQ(actions, std::vector<int>{DragDropMultiselectTreeCtrl::ActionCode}) << "one notice, made in code";
}

TEST_F(MultiselectTree, ARightClickOnASelectedRowKeepsTheSelection)
{
    Click(OnLabel("b"));
    Click(RightOf("c"), Qt::ControlModifier);
    Click(RightOf("c"), {}, Qt::RightButton);
    EXPECT_EQ(Listed(), (QStringList{"b", "c"}));
}

TEST_F(MultiselectTree, DeletedRowsLeaveNothingBehind)
{
    Click(OnLabel("a1"));
    Click(RightOf("a2"), Qt::ControlModifier);
    Click(RightOf("b"), Qt::ControlModifier);
    // The focus goes to a child of "a", so that deleting "a" takes the focus row along with it.
    m_tree.SelectRow(Row("a2"));
    ASSERT_EQ(Listed().size(), 3);
    m_tree.DeleteRow(Row("b"));
    EXPECT_EQ(Listed(), (QStringList{"a1", "a2"}));
    // Rows going with their parent go from the list too, the focus row
    // among them.
    m_tree.DeleteRow(Row("a"));
    // "a1" and "a2" went with their parent; a pointer left in the list or as focus row would refer
    // to a deleted item.
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(m_tree.GetFocusRow(), nullptr);
    m_tree.clear();
    EXPECT_EQ(m_tree.GetSelectedCount(), 0);
}

TEST_F(MultiselectTree, CollapsingHidesTheLookButKeepsTheList)
{
    Click(OnLabel("a1"));
    Click(RightOf("a2"), Qt::ControlModifier);
    Row("a")->setExpanded(false);
    EXPECT_EQ(Listed(), (QStringList{"a1", "a2"}));
    // IsRowStateSelected reports the look, which collapsing takes away; IsRowSelected, used below,
    // still answers true for the same row.
    EXPECT_FALSE(m_tree.IsRowStateSelected(Row("a1")));
    EXPECT_FALSE(m_tree.IsRowStateSelected(Row("a2")));
    // A range over the shown rows leaves the hidden ones as they are.
    m_tree.SelectRange(Row("b"), Row("d"));
    EXPECT_EQ(Looking(), (QStringList{"b", "c", "d"}));
    EXPECT_TRUE(m_tree.IsRowSelected(Row("a1")));
}

TEST_F(MultiselectTree, ARefusedChangeLeavesTheCaretAndSelection)
{
    struct Refusing : DragDropMultiselectTreeCtrl
    {
        bool OnSelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action) override
        {
            // The base handler runs, but its answer is dropped: the verdict comes from the row
            // name alone.
            DragDropMultiselectTreeCtrl::OnSelChanging(oldRow, newRow, action);
            // Returning true refuses the change. The new row is tested for null before its text is
            // read.
            return newRow && newRow->text(0) == QStringLiteral("b");
        }
    } tree;
    auto* a = new QTreeWidgetItem(QStringList{"a"});
    auto* b = new QTreeWidgetItem(QStringList{"b"});
    tree.addTopLevelItems({a, b});
    // The accepted move comes first, so the refusal has a caret and a selected row to preserve.
    ASSERT_TRUE(tree.MoveCaret(a, DragDropMultiselectTreeCtrl::ActionKeyboard));
    EXPECT_FALSE(tree.MoveCaret(b, DragDropMultiselectTreeCtrl::ActionKeyboard));
    EXPECT_EQ(tree.currentItem(), a);
    EXPECT_TRUE(tree.IsRowSelected(a));
    EXPECT_FALSE(tree.IsRowStateSelected(b));
}

} // namespace
