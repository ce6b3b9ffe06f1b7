/*
 * Drives the angle dial with synthetic mouse events and direct setter calls. The dial replaces a
 * placeholder label found by its object name, then reports through two signals. The press and the
 * move are tracked, while the release is only told as chosen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/units/VUIPopupAngleCtrl.h"

namespace {

struct AngleCase
{
    QPoint point;
    double angle;
};

// Angles run clockwise on the screen from the hand pointing right; a drag
// tells each position and the release the last.
TEST(VUIPopupAngleCtrl, DragsTheHandRound)
{
    QWidget parent;
    auto* placeholder = new QLabel(&parent);
    placeholder->setObjectName(QStringLiteral("26646"));
    placeholder->setGeometry(10, 10, 41, 41);
    auto* dial = new VUIPopupAngleCtrl;
    ASSERT_TRUE(dial->CreateFromStatic(26646, &parent));
    EXPECT_EQ(dial->geometry(), QRect(10, 10, 41, 41));
    parent.show();
    const AngleCase cases[] = {
        {{40, 20}, 0}, {{20, 40}, 90}, {{0, 20}, 180}, {{20, 0}, 270}, {{40, 40}, 45},
    };
    // The dial is 41 pixels square, so its centre lies at 20.5, 20.5. Half a pixel makes (40, 20)
    // fall exactly level with it.
    for (const AngleCase& c : cases)
        EXPECT_NEAR(dial->AngleAt(QPointF(c.point) + QPointF(0.5, 0.5)), c.angle, 1e-9) << c.angle;

    QSignalSpy tracked(dial, &VUIPopupAngleCtrl::angleTracked);
    QSignalSpy chosen(dial, &VUIPopupAngleCtrl::angleChosen);
    QTest::mousePress(dial, Qt::LeftButton, {}, QPoint(40, 20));
    QTest::mouseMove(dial, QPoint(20, 40));
    EXPECT_TRUE(dial->IsDragging());
    QTest::mouseRelease(dial, Qt::LeftButton, {}, QPoint(0, 20));
    ASSERT_EQ(tracked.size(), 2);
    // Mouse positions are whole pixels, so (20, 40) lies about 1.5 degrees off the vertical; the
    // tolerance of 2 allows for that.
    EXPECT_NEAR(tracked.at(1).at(0).toDouble(), 90, 2);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_NEAR(chosen.at(0).at(0).toDouble(), 180, 2);
    EXPECT_FALSE(dial->IsDragging());
}

// Any angle set comes into 0 to 360, 360 itself being 0.
TEST(VUIPopupAngleCtrl, KeepsAnglesInOneTurn)
{
    VUIPopupAngleCtrl dial;
    for (const auto& [set, kept] : {std::pair{360.0, 0.0}, {-90.0, 270.0}, {725.0, 5.0}, {359.5, 359.5}}) {
        dial.SetAngle(set);
        EXPECT_DOUBLE_EQ(dial.GetAngle(), kept) << set;
    }
}

} // namespace
