// The picture flyout of the gallery settings: where it scrolls to, and
// that a pick sets the button, announces it and closes the flyout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "gallery/ui/dialogs/CGalleryFlyout.h"
#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"

namespace {

// Sends a press and a release at a point in the widget's own coordinates. sendEvent delivers at
// once, so the effects of the click are there when this returns.
void Click(QWidget* widget, const QPoint& at)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST(GalleryFlyout, ItScrollsToTheChoiceAndAPickSetsTheButtonAndCloses)
{
    QWidget page;
    auto* button = new CGalleryFlyoutButton(&page);
    QStringList names;
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("Set %1").arg(i);
    // The message text given here comes back as the first argument of CurrentChanged.
    button->Setup(names, 0, 32, 8, QStringLiteral("VorelTzGallery_ChangePhotoButtonsMsg"));
    std::vector<std::pair<QString, int>> notices;
    QObject::connect(button, &CGalleryFlyoutButton::CurrentChanged, [&](const QString& message, int index) {
        notices.push_back({message, index});
    });
    // Indexes count from 0, so 5 is "Set 6". This call is also the first of the two notices
    // counted at the end.
    button->SetCurrent(5);
    EXPECT_EQ(button->text(), QStringLiteral("Set 6"));
    page.show();

    CGalleryFlyout flyout(button);
    EXPECT_EQ(flyout.size(), QSize(72, 130));
    int picked = -1;
    ScriptedDialogs dialogs;
    // The handler runs inside TrackFlyout below and plays the user. An ASSERT in it leaves the
    // handler alone, not the test.
    dialogs.Answer(IDOK, [&](QWidget&) {
        VorelUiGdi::CGridCtrl* grid = flyout.GetGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetItemCount(), 8);
        EXPECT_EQ(grid->GetCurrentItem(), 5);
        QScrollBar* bar = grid->verticalScrollBar();
        ASSERT_GT(bar->maximum(), bar->minimum());
        // Seven eighths of the scroll range, multiplied before the integer division: a range of 80
        // would give 70 above the minimum.
        EXPECT_EQ(bar->value(), bar->minimum() + 7 * (bar->maximum() - bar->minimum()) / 8);
        // Scripted, the flyout is not shown: shown, its grid lays its viewport out.
        flyout.show();
        QApplication::processEvents();
        QPoint at;
        const QRect view = grid->viewport()->rect();
        // Probes down the middle of the viewport in steps of 4 pixels and stops at the first cell
        // that is not the current one. Picking item 5 again would not show that the button
        // changed.
        for (int y = view.top() + 2; y < view.bottom() && picked < 0; y += 4)
            if (const int hit = grid->HitTest(QPoint(view.center().x(), y)); hit >= 0 && hit != 5) {
                picked = hit;
                at = QPoint(view.center().x(), y);
            }
        ASSERT_GE(picked, 0);
        Click(grid->viewport(), at);
        EXPECT_TRUE(flyout.IsEnded());
    });
    EXPECT_TRUE(flyout.TrackFlyout(0, 0, &page));
    EXPECT_EQ(button->GetCurrent(), picked);
    EXPECT_EQ(button->text(), names[picked]);
    // One notice from SetCurrent(5) and one from the pick; the flyout must not announce its choice
    // twice.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices.back(), (std::pair{QStringLiteral("VorelTzGallery_ChangePhotoButtonsMsg"), picked}));
}

} // namespace
