#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/story/glyphs/CGlyph.h"
#include "support/WhiteImage.h"
#include "text/ui/StoryViewRenderer.h"

TEST(StoryViewRenderer, TextTooNearTheWindowColourIsDrawnInTheWindowTextColour)
{
    const QColor white(255, 255, 255);
    const struct
    {
        QColor fill;
        bool near;
    } rows[] = {
        {QColor(255, 255, 255), true},  // white on white
        {QColor(255, 255, 200), true},  // pale yellow: blue within 120
        {QColor(255, 255, 135), true},  // the blue limit itself
        {QColor(255, 255, 134), false}, // one past it
        {QColor(215, 255, 255), true},  // the red limit itself
        {QColor(214, 255, 255), false}, // one past it
        {QColor(255, 235, 255), true},  // the green limit
        {QColor(255, 234, 255), false},
        {QColor(128, 128, 128), false}, // mid-grey, beyond the red limit
        {QColor(0, 0, 0), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StoryViewRenderer::IsNearWindowColour(row.fill, white), row.near) << row.fill.name().toStdString();
    // Against a dark window the same rule holds around its colour.
    EXPECT_TRUE(StoryViewRenderer::IsNearWindowColour(QColor(10, 10, 10), QColor(0, 0, 0)));
    EXPECT_FALSE(StoryViewRenderer::IsNearWindowColour(QColor(255, 255, 255), QColor(0, 0, 0)));
}

TEST(StoryViewRenderer, ColumnFrameAndPageBreaksAreLabelledLinesAndLineBreaksAreNot)
{
    EXPECT_EQ(StoryViewRenderer::BreakLabel(Story::Break::Column), QStringLiteral("column break"));
    EXPECT_EQ(StoryViewRenderer::BreakLabel(Story::Break::Frame), QStringLiteral("frame break"));
    EXPECT_EQ(StoryViewRenderer::BreakLabel(Story::Break::Page), QStringLiteral("page break"));
    EXPECT_TRUE(StoryViewRenderer::BreakLabel(Story::Break::Line).isEmpty());

    // A page break's mark: a dotted grey line on each side of its label,
    // the label centred, nothing drawn beyond the line's ends.
    QImage image = WhiteImage(300, 40);
    {
        QPainter painter(&image);
        StoryViewRenderer::DrawBreaks(painter, {{QPoint(20, 20), QPoint(280, 20),
                                                 StoryViewRenderer::BreakLabel(Story::Break::Page)}});
    }
    int left = 0, right = 0, middle = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == qRgb(255, 255, 255))
                continue;
            EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << "grey only";
            if (x < 20 || x > 280)
                ++outside;
            else if (x < 60)
                ++left;
            else if (x > 240)
                ++right;
            else if (x > 120 && x < 180)
                ++middle;
        }
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);
    EXPECT_GT(middle, 10) << "the label stands in the middle";
    EXPECT_EQ(outside, 0);
}
