/*
 * Checks the wizard's small controls: the splitter's grip dots, the controls attached to its
 * panes, and the size grip of the saved-site page. The drag test sends the same mouse events to a
 * plain splitter first and uses its recorded pane sizes as the measure for the wizard's own.
 * Events are delivered synchronously, so geometry can be read right after each one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>

#include <vector>

#include "wizard/StartupWizardOpen.h"
#include "wizard/WizardSplitterCtrl.h"
#include "wizard/WizardStatusBarCtrl.h"

namespace {

// The button is the left one for every event, while held gives the state after the event: still
// down for a press or move, none for the release.
void Send(QWidget& target, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(target.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// A page of two panes side by side, 400 pixels wide.
struct SplitPage
{
    // The splitter must be made with new: the page becomes its parent and deletes it.
    explicit SplitPage(QSplitter* made) : splitter(made)
    {
        page.resize(420, 200);
        splitter->setParent(&page);
        splitter->setGeometry(10, 10, 400, 180);
        splitter->addWidget(new QWidget);
        splitter->addWidget(new QWidget);
        // The two sizes fill the 400 pixels with no room for the bar, so the tests read the panes'
        // real sizes instead of counting on these.
        splitter->setSizes({150, 250});
        page.show();
    }
    // Drags the bar right by the steps, calling back after each move while
    // the button is still down.
    template <typename AfterMove> void DragBar(const std::vector<int>& steps, AfterMove afterMove)
    {
        // Handle 1 lies between the two panes; Qt keeps handle 0 hidden.
        QSplitterHandle* bar = splitter->handle(1);
        const QPoint start(bar->width() / 2, bar->height() / 2);
        Send(*bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
        int moved = 0;
        for (const int step : steps) {
            moved += step;
            Send(*bar, QEvent::MouseMove, start + QPoint(moved, 0), Qt::LeftButton);
            afterMove();
        }
        Send(*bar, QEvent::MouseButtonRelease, start + QPoint(moved, 0), Qt::NoButton);
    }

    QWidget page;
    QSplitter* splitter;
};

} // namespace

TEST(WizardSplitterCtrl, TheGripHasADotEveryFourPixels)
{
    // The expected rows fit length / 4 - 1 dots, centred. For 26 that is five dots spanning 17
    // pixels, and (26 - 17) / 2 puts the first at 4; for 12 it is two spanning 5, starting at 3.
    // Below 8 there is no dot.
    const struct
    {
        int length;
        std::vector<int> dots;
    } rows[] = {
        {26, {4, 8, 12, 16, 20}}, {12, {3, 7}}, {8, {3}}, {7, {}}, {4, {}}, {0, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WizardSplitterCtrl::GripDots(row.length), row.dots) << row.length;
}

// A control of the page attached to the right pane follows the bar on
// every move of the pointer, before the button is let go; the panes
// themselves move as a plain splitter's do.
TEST(WizardSplitterCtrl, AttachedControlsFollowThePaneWhileTheBarIsDragged)
{
    SplitPage wizard(new WizardSplitterCtrl(Qt::Horizontal));
    auto& splitter = static_cast<WizardSplitterCtrl&>(*wizard.splitter);
    QWidget* pane = splitter.widget(1);
    auto* control = new QLabel(QStringLiteral("album"), &wizard.page);
    // The control is a child of the page, not of the pane, so the pane's place is taken in page
    // coordinates.
    const QPoint paneAt = pane->mapTo(&wizard.page, QPoint(0, 0));
    // This leaves 10 pixels free at the left, right and bottom and 30 at the top, the margins
    // checked after each move.
    control->setGeometry(paneAt.x() + 10, paneAt.y() + 30, pane->width() - 20, pane->height() - 40);
    splitter.AttachControl(control, 0, 1);

    SplitPage plain(new QSplitter(Qt::Horizontal));
    // With opaque resizing the panes move during the drag and not just on release, so there are
    // sizes to record after every move.
    plain.splitter->setOpaqueResize(true);
    std::vector<QList<int>> plainSizes;
    plain.DragBar({12, 12, 12}, [&] { plainSizes.push_back(plain.splitter->sizes()); });

    std::size_t move = 0;
    int lastLeft = control->x();
    wizard.DragBar({12, 12, 12}, [&] {
        SCOPED_TRACE(move);
        const QPoint at = pane->mapTo(&wizard.page, QPoint(0, 0));
        // The index advances here, after the trace has taken its value; at() throws if there are
        // more moves than recorded sizes.
        EXPECT_EQ(splitter.sizes(), plainSizes.at(move++)) << "the panes move as a plain splitter's";
        EXPECT_GT(control->x(), lastLeft) << "the control moved with the pane";
        lastLeft = control->x();
        EXPECT_EQ(control->x(), at.x() + 10);
        EXPECT_EQ(control->width(), pane->width() - 20);
        EXPECT_EQ(control->height(), pane->height() - 40);
        EXPECT_EQ(control->y(), paneAt.y() + 30) << "its top stays";
    });
    // Without this the test would pass even if the callback had never run.
    EXPECT_EQ(move, 3u);
}

// The saved-site page keeps its size grip in its bottom-right corner.
TEST(WizardStatusBarCtrl, TheSizeGripStaysInThePagesCorner)
{
    StartupWizardOpen page;
    ASSERT_TRUE(page.InitDialog());
    page.show();
    for (const QSize size : {QSize(700, 500), QSize(900, 620)}) {
        page.resize(size);
        // Lets pending resize and layout events arrive before the grip is measured.
        QApplication::processEvents();
        auto* grip = page.findChild<WizardStatusBarCtrl*>(QString::number(WizardStatusBarCtrl::kId));
        ASSERT_NE(grip, nullptr);
        // QRect's bottom-right is the last pixel inside, so at 700 by 500 both corners are (699,
        // 499).
        EXPECT_EQ(grip->geometry().bottomRight(), page.rect().bottomRight());
        EXPECT_TRUE(grip->isVisible());
    }
}
