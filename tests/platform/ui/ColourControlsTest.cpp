/*
 * Drives the colour and number controls as a user would, with keys, clicks and typed text, and
 * checks the positions, texts and painted pixels that result. Signal spies separate a user's move,
 * which is reported, from a value the program sets, which is not. Colours are read from a picture
 * of the widget, so those tests need no window on the screen. The steps within a test build on
 * each other, so a changed step shifts the values expected after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "platform/ui/swatches/ColourHueSliderCtrl.h"
#include "platform/ui/swatches/ColourSliderCtrl.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitFlyingSlider.h"
#include "platform/ui/units/VUIUnitSlidingSpinningEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

using VorelUiGdi::ColourHueSliderCtrl;
using VorelUiGdi::ColourSliderCtrl;

namespace {

// Renders the widget afresh on each call, so a colour set just before is already in the picture.
// The coordinates are the widget's own.
QColor PixelAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

} // namespace

// The user's moves tell changed(); the program's do not. Keys and clicks
// move within the range.
TEST(ColourSlider, UserMovesTellTheProgramsDoNot)
{
    QWidget parent;
    ColourSliderCtrl slider;
    ASSERT_TRUE(slider.Create(&parent, QRect(0, 0, 130, 14), 31058));
    parent.show();
    slider.SetRange(0, 100);
    QSignalSpy changed(&slider, &ColourSliderCtrl::changed);
    slider.SetPos(40);
    EXPECT_EQ(changed.count(), 0);
    struct Step
    {
        Qt::Key key;
        int position;
    };
    // Each key starts from where the last one left the slider: from 40, Right gives 41, Page Up
    // adds ten for 51, End gives 100. The second Right and the Left find the slider at an end
    // already, so of six keys four move it.
    for (const Step& step : {Step{Qt::Key_Right, 41}, Step{Qt::Key_PageUp, 51}, Step{Qt::Key_End, 100},
                             Step{Qt::Key_Right, 100}, Step{Qt::Key_Home, 0}, Step{Qt::Key_Left, 0}}) {
        QTest::keyClick(&slider, step.key);
        EXPECT_EQ(slider.GetPos(), step.position) << step.key;
    }
    EXPECT_EQ(changed.count(), 4) << "keys at an end move nothing";
    const QRect ramp = slider.GetRampRect();
    // QRect::right() is the last column inside the ramp, so this click must give the top of the
    // range. The slider stands at 0 beforehand, so 100 can only come from the click.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(ramp.right(), ramp.center().y()));
    EXPECT_EQ(slider.GetPos(), 100);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(ramp.left() + (ramp.width() - 1) / 2, ramp.center().y()));
    EXPECT_EQ(slider.GetPos(), 50);
    slider.SetPos(500);
    EXPECT_EQ(slider.GetPos(), 100) << "kept within the range";
}

// The ramp runs through its colours; the hue slider shows its own rainbow.
TEST(ColourSlider, RampsShowTheirColours)
{
    ColourSliderCtrl slider;
    slider.resize(130, 14);
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    slider.SetColours(COLORREF(0x0000FF), COLORREF(0x00FF00), COLORREF(0xFF0000));
    const QRect ramp = slider.GetRampRect();
    const int y = ramp.center().y();
    EXPECT_GT(PixelAt(slider, ramp.left() + 1, y).red(), 200) << "red first";
    EXPECT_GT(PixelAt(slider, ramp.center().x(), y).green(), 200) << "green in the middle";
    EXPECT_GT(PixelAt(slider, ramp.right() - 1, y).blue(), 200) << "blue last";

    ColourHueSliderCtrl hue;
    hue.resize(130, 14);
    EXPECT_EQ(hue.GetRangeMax(), 360);
    // Black from end to end would paint the middle black, so the bright cyan found below shows
    // that the hue slider does not use the colours it is given.
    hue.SetColours(COLORREF(0), COLORREF(0));
    const QRect hueRamp = hue.GetRampRect();
    const QColor middle = PixelAt(hue, hueRamp.left() + (hueRamp.width() - 1) / 2, hueRamp.center().y());
    EXPECT_LT(middle.red(), 10) << "cyan at 180 degrees";
    EXPECT_GT(middle.green(), 240);
    EXPECT_GT(middle.blue(), 240);
}

// Typing and the arrows tell valueChanged(); values the program sets do
// not. Hexadecimal output shows and reads colour components.
TEST(UnitSpinningEdit, ChangesAndRepresentation)
{
    QWidget parent;
    VUIUnitSpinningEdit edit;
    ASSERT_TRUE(edit.Create(&parent, QRect(0, 0, 60, 20), 24767));
    edit.SetUnitRange(0, 255, VUIUnitEdit::WholeNumber);
    parent.show();
    QSignalSpy changed(&edit, &VUIUnitSpinningEdit::valueChanged);
    edit.SetValue(200);
    EXPECT_EQ(edit.text(), QStringLiteral("200"));
    EXPECT_EQ(changed.count(), 0);
    // The same kind of change as SetValue(), but through the arrows, so this one must be counted.
    edit.GetSpin()->Spin(1);
    EXPECT_EQ(edit.text(), QStringLiteral("201"));
    EXPECT_EQ(changed.count(), 1);
    edit.SetValue(400);
    EXPECT_EQ(edit.text(), QStringLiteral("255")) << "kept within the range";
    edit.setFocus();
    // With everything selected, the typed 17 replaces the 255 instead of being added to it.
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("17"));
    EXPECT_GE(changed.count(), 2);

    struct Case
    {
        double value;
        const char* hex;
    };
    // The 17 typed above is 1 * 16 + 1, shown as 11 in hexadecimal.
    edit.SetOutputRepresentation(VUIUnitEdit::Hexadecimal);
    EXPECT_EQ(edit.text(), QStringLiteral("11")) << "the value kept, shown again";
    // Output is padded to two digits and in capitals, so 10 reads 0A and not a.
    for (const Case& c : {Case{0, "00"}, Case{10, "0A"}, Case{255, "FF"}}) {
        edit.SetValue(c.value);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.hex));
        double read = -1;
        ASSERT_TRUE(edit.GetValue(read));
        EXPECT_EQ(read, c.value);
    }
    edit.setText(QStringLiteral("zz"));
    double read = 0;
    EXPECT_FALSE(edit.GetValue(read));
    // Small letters are read too: c0 is 12 * 16 = 192.
    edit.setText(QStringLiteral("c0"));
    ASSERT_TRUE(edit.GetValue(read));
    EXPECT_EQ(read, 192);
    edit.SetOutputRepresentation(VUIUnitEdit::Decimal);
    EXPECT_EQ(edit.text(), QStringLiteral("192"));
}

// The flying slider's positions follow its ranges: fine steps first,
// coarse ones later, each value found again at its position.
TEST(UnitSlidingSpinningEdit, PiecewiseSliderPositions)
{
    VUIUnitFlyingSlider slider;
    // The point sizes of the Character panel, in thousandths of a point.
    slider.AddRange(1000, 500, 46);
    slider.AddRange(24000, 1000, 48);
    slider.AddRange(72000, 3000, 1);
    slider.AddRange(75000, 5000, 69);
    slider.AddRange(420000, 10000, 30);
    // A range is a first value, a step and a number of positions, so the total is 46 + 48 + 1 + 69
    // + 30 = 194.
    EXPECT_EQ(slider.GetPositionCount(), 194);
    struct Case
    {
        int position;
        double value;
    };
    // The cases sit on both sides of the joins. The first range ends at 1000 + 45 * 500 = 23500
    // and position 46 opens the next at 24000; the last position is 420000 + 29 * 10000 = 710000.
    for (const Case& c : {Case{0, 1000}, Case{45, 23500}, Case{46, 24000}, Case{93, 71000}, Case{94, 72000},
                          Case{95, 75000}, Case{164, 420000}, Case{193, 710000}}) {
        EXPECT_EQ(slider.PositionToValue(c.position), c.value) << c.position;
        EXPECT_EQ(slider.ValueToPosition(c.value), c.position) << c.value;
    }
    EXPECT_EQ(slider.PositionToValue(500), 710000) << "past the end stays at the last";
    // 73000 is 1000 above position 94 and 2000 below position 95.
    EXPECT_EQ(slider.ValueToPosition(73000), 94) << "nearest position";

    QWidget parent;
    VUIUnitSlidingSpinningEdit edit;
    ASSERT_TRUE(edit.Create(&parent, QRect(0, 0, 80, 20), 31189));
    edit.SetUnitRange(0, 1000, VUIUnitEdit::WholeNumber);
    // Steps of 10 over 101 positions cover 0 to 1000, the edit's whole range, so position 42
    // stands for 420.
    edit.AddSliderRange(0, 10, 101);
    parent.show();
    QSignalSpy changed(&edit, &VUIUnitSpinningEdit::valueChanged);
    edit.ShowSlider();
    ASSERT_TRUE(edit.GetSlider()->isVisible());
    edit.GetSlider()->GetSlider()->setValue(42);
    EXPECT_EQ(edit.text(), QStringLiteral("420"));
    EXPECT_EQ(changed.count(), 1) << "told at once with no update interval";
    edit.GetSlider()->hide();
}

TEST(ColourButton, ShowsItsColourOrNone)
{
    VUIColourButton button;
    button.resize(40, 22);
    const QPoint centre = button.GetSwatchRect().center();
    button.SetColour(COLORREF(0x00A0FF));
    EXPECT_FALSE(button.IsColourNone());
    // 0x00A0FF has red 0xFF, green 0xA0 = 160 and blue 0.
    EXPECT_EQ(PixelAt(button, centre.x() + 3, centre.y() - 2), QColor(255, 160, 0));
    button.SetColourNone();
    EXPECT_TRUE(button.IsColourNone());
    const QRect swatch = button.GetSwatchRect();
    // This point near the left edge is clear of the strokes and shows the white ground, while the
    // centre lies on them.
    EXPECT_EQ(PixelAt(button, swatch.left() + 2, swatch.bottom() - 8), QColor(Qt::white));
    EXPECT_NE(PixelAt(button, swatch.center().x(), swatch.center().y()), QColor(Qt::white)) << "crossed out";
}
