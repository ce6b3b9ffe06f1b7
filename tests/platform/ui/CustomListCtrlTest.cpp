// The master-page icon list: a press selects, a move of a pixel starts a
// drag, and the release over a drop target hands it the item; the
// feedback-only splitter reports how far it is dragged and moves nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/grids/CustomListCtrl.h"
#include "platform/ui/VUIAutoSplitter.h"

namespace {

// Being both a widget and a CustomListDropTarget, it can sit in the layout at a real screen
// position and still take drops. It accepts whatever it is given, so a false from Drop cannot come
// from here.
class Target : public QWidget, public CustomListDropTarget
{
public:
    using QWidget::QWidget;
    bool DropMasterPage(const QPoint& point, int masterIndex) override
    {
        drops.push_back({point, masterIndex});
        return true;
    }
    std::vector<std::pair<QPoint, int>> drops;
};

class MasterList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The layout, the list and the target have m_window as parent, so they go with it; the two
        // raw pointers own nothing.
        auto* layout = new QHBoxLayout(&m_window);
        m_list = new CustomListCtrl(&m_window);
        m_target = new Target(&m_window);
        // An empty widget asks for no room of its own; the minimum keeps a real area beside the
        // list to drop on.
        m_target->setMinimumSize(120, 120);
        layout->addWidget(m_list);
        layout->addWidget(m_target);
        for (const char* name : {"First", "Second", "Third"})
            m_list->addItem(QString::fromLatin1(name));
        m_window.resize(400, 200);
        m_window.show();
        // Item rectangles and global positions are read right after this, so the window must be
        // laid out and on screen first. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    // The result is in viewport coordinates, which is why the mouse events go to the viewport and
    // not to the list.
    QPoint ItemCentre(int index) const { return m_list->visualItemRect(m_list->item(index)).center(); }

    QWidget m_window;
    CustomListCtrl* m_list = nullptr;
    Target* m_target = nullptr;
};

TEST_F(MasterList, APressSelectsAndAReleaseOverATargetDropsTheItem)
{
    QWidget* viewport = m_list->viewport();
    const QPoint start = ItemCentre(1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    EXPECT_EQ(m_list->GetCurrent(), 1);
    QTest::mouseMove(viewport, start + QPoint(0, 0));
    EXPECT_FALSE(m_list->IsDragging()) << "no move, no drag";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start);
    EXPECT_TRUE(m_target->drops.empty());

    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(1, 0));
    EXPECT_TRUE(m_list->IsDragging()) << "one pixel starts the drag";
    const QPoint over = m_target->rect().center();
    // Drop is called directly with a global position, yet the target must receive the point in its
    // own coordinates: the centre that went through mapToGlobal comes back as the same centre.
    EXPECT_TRUE(m_list->Drop(m_target->mapToGlobal(over)));
    ASSERT_EQ(m_target->drops.size(), 1u);
    EXPECT_EQ(m_target->drops[0].first, over);
    EXPECT_EQ(m_target->drops[0].second, 1);
    EXPECT_FALSE(m_list->IsDragging());

    // Dropped on the list itself, nobody takes it.
    QTest::mousePress(viewport, Qt::LeftButton, {}, ItemCentre(2));
    QTest::mouseMove(viewport, ItemCentre(2) + QPoint(2, 2));
    EXPECT_FALSE(m_list->Drop(viewport->mapToGlobal(ItemCentre(0))));
    EXPECT_EQ(m_target->drops.size(), 1u);
}

TEST_F(MasterList, TheCurrentItemFollowsTheSelection)
{
    m_list->SetCurrent(2);
    EXPECT_EQ(m_list->GetCurrent(), 2);
    EXPECT_TRUE(m_list->item(2)->isSelected());
    // In Qt, clearSelection leaves the view's current index alone, so -1 here shows that
    // GetCurrent goes by the selection.
    m_list->clearSelection();
    EXPECT_EQ(m_list->GetCurrent(), -1);
    // The list has items 0 to 2; an index past the end selects nothing and leaves -1.
    m_list->SetCurrent(7);
    EXPECT_EQ(m_list->GetCurrent(), -1);
    int activated = -1;
    QObject::connect(m_list, &CustomListCtrl::ItemActivated, [&](int index) { activated = index; });
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, ItemCentre(0));
    EXPECT_EQ(activated, 0);
}

TEST(AutoSplitter, FeedbackOnlyReportsTheDistanceAndMovesNothing)
{
    QWidget window;
    auto* splitter = new VUIAutoSplitter(Qt::Horizontal, 1824, &window);
    // The bar is 6 pixels high, so the press at y 3 lands in its middle.
    splitter->setGeometry(0, 50, 200, 6);
    window.resize(200, 200);
    window.show();
    std::vector<int> reported;
    QObject::connect(splitter, &VUIAutoSplitter::Moved, [&](UINT id, int diff) {
        EXPECT_EQ(id, 1824u);
        reported.push_back(diff);
    });
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(10, 3));
    QTest::mouseMove(splitter, QPoint(10, 3));
    // Distances count from the press at y 3, not from the last move: 13 - 3 gives 10, then -7 - 3
    // gives -10. Counted from the last move, the second would be -20.
    QTest::mouseMove(splitter, QPoint(10, 13));
    QTest::mouseMove(splitter, QPoint(10, -7));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(10, -7));
    EXPECT_EQ(reported, (std::vector<int>{10, -10})) << "a move of nothing reports nothing";
    EXPECT_EQ(splitter->y(), 50);
    EXPECT_EQ(splitter->GetDiff(), 0);
}

} // namespace
