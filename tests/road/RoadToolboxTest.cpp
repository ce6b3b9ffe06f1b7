// The tool buttons as a user reads them: only the current tool's button
// shows pressed, whichever flyout chose a tool before it.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "RoadDriver.h"
#include "support/TempDir.h"

using road::kRulers;
using road::OnTheRoadSite;
using road::SettledView;

namespace {

constexpr unsigned kPointer = 34993;
constexpr unsigned kQuickShapeFlyout = 35225;
constexpr unsigned kRectangle = 35171;

// The tool buttons that show pressed, for a failure's message.
std::string Pressed(const RoadProgram& program)
{
    std::string pressed;
    for (unsigned id : {kPointer, kQuickShapeFlyout})
        if (program.IsButtonPressed(id))
            pressed += std::to_string(id) + ' ';
    return pressed;
}

// A rectangle chosen from the QuickShape flyout presses the flyout's
// button; once a rectangle is drawn, the pointer chosen next presses the
// pointer's button and the flyout's shows as the others, not raised.
void CurrentToolPressedStep(RoadProgram& program)
{
    const QRect flyout = program.ButtonRect(kQuickShapeFlyout);
    ASSERT_FALSE(flyout.isEmpty()) << "the Standard Objects bar shows the QuickShape flyout";
    ASSERT_TRUE(program.Click(QPoint(flyout.right() - 3, flyout.center().y())));
    SettledView(program);
    const QRect rectangle = program.ButtonRect(kRectangle);
    ASSERT_FALSE(rectangle.isEmpty()) << "the flyout offers the rectangle";
    ASSERT_TRUE(program.Click(rectangle.center()));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "QShapeTool");
    EXPECT_TRUE(program.IsButtonPressed(kQuickShapeFlyout)) << "pressed: " << Pressed(program);
    EXPECT_FALSE(program.IsButtonPressed(kPointer)) << "pressed: " << Pressed(program);

    // A rectangle drawn on the page: the pointer leaves the bar.
    const QPoint corner = program.ViewRect().topLeft() + QPoint(kRulers + 300, kRulers + 130);
    ASSERT_TRUE(program.Drag(corner, corner + QPoint(100, 60)));
    SettledView(program);

    const QRect pointer = program.ButtonRect(kPointer);
    ASSERT_FALSE(pointer.isEmpty()) << "the Tools bar shows the pointer";
    ASSERT_TRUE(program.Click(pointer.center()));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "SelectTool");
    EXPECT_TRUE(program.IsButtonPressed(kPointer)) << "pressed: " << Pressed(program);
    EXPECT_FALSE(program.IsButtonPressed(kQuickShapeFlyout)) << "pressed: " << Pressed(program);
}

} // namespace

TEST(Road, OnlyTheCurrentToolsButtonShowsPressed)
{
    OnTheRoadSite([](RoadProgram& program, const QString&, TempDir&) { CurrentToolPressedStep(program); });
}
