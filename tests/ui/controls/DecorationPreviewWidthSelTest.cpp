#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "../../model/GoldenImage.h"
#include "ui/controls/DecorationPreviewWidthSel.h"

namespace {

// A 40 by 20 picture in a 100 by 100 window: shown 100 by 50, centred.
struct WidthSelector
{
    WidthSelector()
    {
        preview.resize(100, 100);
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(QColor(250, 250, 250));
        preview.SetDecorationBitmap(picture);
        preview.SetLeftWidth(8);
        preview.SetRightWidth(8);
        preview.SetTopWidth(4);
        preview.SetBottomWidth(4);
        preview.SetWidthChangedHandler([this](int guide) { changed.push_back(guide); });
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, preview.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&preview, &event);
    }
    void Drag(QPointF from, QPointF to)
    {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    QImage Shown() const { return preview.GetPreviewImage().convertToFormat(QImage::Format_RGB32); }

    DecorationPreviewWidthSel preview;
    std::vector<int> changed;
};

} // namespace

// A wide picture fills the width and is centred vertically; a tall one
// fills the height. The guides lie at the widths' share of the picture.
TEST(DecorationPreviewWidthSelTest, PicturesFitTheWindowAndTheGuidesLieAtTheWidths)
{
    WidthSelector wide;
    EXPECT_EQ(wide.preview.PictureRect(), QRectF(0, 25, 100, 50));
    EXPECT_EQ(wide.preview.GuidePosition(DecorationPreviewWidthSel::LeftGuide), 20);
    EXPECT_EQ(wide.preview.GuidePosition(DecorationPreviewWidthSel::RightGuide), 80);
    EXPECT_EQ(wide.preview.GuidePosition(DecorationPreviewWidthSel::TopGuide), 35);
    EXPECT_EQ(wide.preview.GuidePosition(DecorationPreviewWidthSel::BottomGuide), 65);
    wide.preview.UpdatePreview();
    ExpectMatchesGolden(wide.Shown(), "controls/decoration-width-bands.png");

    DecorationPreviewWidthSel tall;
    tall.resize(100, 100);
    tall.SetDecorationBitmap(QImage(10, 50, QImage::Format_RGB32));
    EXPECT_EQ(tall.PictureRect(), QRectF(40, 0, 20, 100));
    tall.SetZoom(5);
    EXPECT_EQ(tall.PictureRect(), QRectF(33, -35, 34, 170)) << "five steps of 0.14";
}

// Dragging a guide past the picture's edge gives 0, never less; the page
// hears of each step.
TEST(DecorationPreviewWidthSelTest, DraggedGuidesStopAtZero)
{
    WidthSelector selector;
    selector.Drag({20, 50}, {-30, 50});
    EXPECT_EQ(selector.preview.GetWidth(DecorationPreviewWidthSel::LeftGuide), 0);
    selector.Drag({80, 50}, {150, 50});
    EXPECT_EQ(selector.preview.GetWidth(DecorationPreviewWidthSel::RightGuide), 0);
    selector.Drag({50, 35}, {50, 45});
    EXPECT_EQ(selector.preview.GetWidth(DecorationPreviewWidthSel::TopGuide), 8);
    EXPECT_EQ(selector.changed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(selector.preview.GetDragGuide(), DecorationPreviewWidthSel::NoGuide);
}

// Away from every guide a drag pans the picture, which keeps some of it in
// the window; centring takes the panning away.
TEST(DecorationPreviewWidthSelTest, DraggingElsewherePansAndCentreViewResets)
{
    WidthSelector selector;
    selector.Drag({50, 50}, {60, 40});
    EXPECT_EQ(selector.preview.PictureRect(), QRectF(10, 15, 100, 50));
    EXPECT_TRUE(selector.changed.empty());
    selector.Drag({50, 50}, {1000, 50});
    EXPECT_LE(selector.preview.PictureRect().left(), 100 - DecorationPreviewWidthSel::kKeptInside);
    selector.preview.CentreView();
    EXPECT_EQ(selector.preview.PictureRect(), QRectF(0, 25, 100, 50));
}

// Holding the right button shows the plain picture; letting go shows the
// bands again. Hovering a guide colours it green.
TEST(DecorationPreviewWidthSelTest, TheRightButtonHidesTheBands)
{
    WidthSelector selector;
    selector.preview.UpdatePreview();
    const QColor band = selector.Shown().pixelColor(5, 50);
    EXPECT_GT(band.blue(), band.red() + 20) << "the left band is shaded blue";
    EXPECT_GT(band.red(), 150) << "lightly: the picture shows through";
    selector.Send(QEvent::MouseButtonPress, {50, 50}, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(selector.preview.IsRightHeld());
    EXPECT_EQ(selector.Shown().pixelColor(5, 50), QColor(250, 250, 250));
    selector.Send(QEvent::MouseButtonRelease, {50, 50}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(selector.Shown().pixelColor(5, 50), band);

    selector.Send(QEvent::MouseMove, {21, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(selector.preview.GetHoverGuide(), DecorationPreviewWidthSel::LeftGuide);
    EXPECT_EQ(selector.Shown().pixelColor(20, 10), QColor(0, 255, 50));
}
