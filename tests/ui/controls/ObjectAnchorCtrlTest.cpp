#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "ui/controls/CObjectAnchorCtrl.h"

namespace {

class ObjectAnchor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_control.Create(nullptr, QRect(0, 0, 47, 47), 31099);
        QCoreApplication::processEvents();
    }
    void ClickAt(const QPointF& point)
    {
        QTest::mouseClick(&m_control, Qt::LeftButton, {}, point.toPoint());
    }
    CObjectAnchorCtrl m_control;
};

// Unturned, each cell's centre hits its own area, and a click selects it and
// tells the owner with the control's id.
TEST_F(ObjectAnchor, AClickOnACellSelectsItsArea)
{
    EXPECT_EQ(m_control.GetSelectedArea(), CObjectAnchorCtrl::kTopLeft);
    QSignalSpy clicked(&m_control, &CObjectAnchorCtrl::clicked);
    for (int area = 0; area < CObjectAnchorCtrl::kAreaCount; ++area) {
        const QPointF centre = QRectF(m_control.GetCellRect(area)).center();
        EXPECT_EQ(m_control.HitTest(centre), area);
        ClickAt(centre);
        EXPECT_EQ(m_control.GetSelectedArea(), area);
    }
    ASSERT_EQ(clicked.count(), CObjectAnchorCtrl::kAreaCount);
    EXPECT_EQ(clicked.first().first().toUInt(), 31099u);
    // The rows run top-left, top, top-right from the top of the control.
    EXPECT_LT(m_control.GetCellRect(CObjectAnchorCtrl::kTopLeft).left(),
              m_control.GetCellRect(CObjectAnchorCtrl::kTop).left());
    EXPECT_LT(m_control.GetCellRect(CObjectAnchorCtrl::kTop).top(),
              m_control.GetCellRect(CObjectAnchorCtrl::kCenter).top());
}

// In the 4-pixel margin nothing is hit: no change, no notification.
TEST_F(ObjectAnchor, AClickInTheMarginChangesNothing)
{
    QSignalSpy clicked(&m_control, &CObjectAnchorCtrl::clicked);
    ClickAt(QPointF(1.5, 1.5));
    ClickAt(QPointF(45.5, 23.5));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(m_control.GetSelectedArea(), CObjectAnchorCtrl::kTopLeft);
}

// Turned a quarter, the top-left cell lies where the top-right one was;
// clicking it there still picks area 4.
TEST_F(ObjectAnchor, TheTurnedGridIsHitWhereItIsDrawn)
{
    m_control.SetSelectedArea(CObjectAnchorCtrl::kCenter);
    const QPointF topRight = QRectF(m_control.GetCellRect(CObjectAnchorCtrl::kTopRight)).center();
    m_control.SetRotationAngle(M_PI / 2);
    const QPointF turned = m_control.GetTurnedCentre(CObjectAnchorCtrl::kTopLeft);
    EXPECT_NEAR(turned.x(), topRight.x(), 1.0);
    EXPECT_NEAR(turned.y(), topRight.y(), 1.0);
    EXPECT_EQ(m_control.HitTest(turned), CObjectAnchorCtrl::kTopLeft);
    ClickAt(turned);
    EXPECT_EQ(m_control.GetSelectedArea(), CObjectAnchorCtrl::kTopLeft);
}

TEST(ObjectAnchorNames, AreasHaveTheirStoredNames)
{
    const auto names = CObjectAnchorCtrl::GetAreaNames();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(Kernel::GetEnumName(names, 5), CString(u"TopRight"));
    EXPECT_EQ(Kernel::GetEnumFromName(names, CString(u"Center"), -1), 8);
    EXPECT_EQ(Kernel::GetEnumName(names, 9), CString());
}

} // namespace
