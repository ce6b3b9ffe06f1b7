/*
 * Draws the highlight of a text selection into an off-screen image and checks single pixels of it.
 * A test places the fixture's frame, selects glyphs and calls Highlight, which paints on a
 * transparent background; PixelOf then works out from the same layout and transform where those
 * glyphs must lie. Nothing else is painted, so alpha above zero means highlight.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "model/ITileEngine.h"
#include "model/Spread.h"
#include "model/text/SimpleTextSelectionHighlighter.h"
#include "model/text/TextSelectionHighlighter.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "TextCmdFixture.h"

namespace {

// An inch is 72000 layout units, so 72000 / 96 = 750, and a shift of 75000 units is 100 pixels.
// The figure must follow the 96 given to the render stack in Highlight.
constexpr int kUnitsPerPixel = 750; // at 96 dpi

// A view that shows every spread, or none.
class ShowingTileEngine : public ITileEngine
{
public:
    explicit ShowingTileEngine(bool shows) : m_bShows(shows) {}
    V2DLtGeneral GetSpreadTransformByNumber(int) const override { return V2DLtGeneral(); }
    bool IsSpreadShown(const Spread*) override { return m_bShows; }

private:
    bool m_bShows;
};

QImage Highlight(TextCmdDocument& doc, bool shown, bool unfocused = false)
{
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the highlighter and the stack before the image is returned, so
        // nothing still paints on it.
        VorelGDI::CRenderContextStack stack(image, 96);
        stack.SetRCFlag(SimpleTextSelectionHighlighter::kUnfocused, unfocused);
        ShowingTileEngine tiles(shown);
        TextSelectionHighlighter highlighter(stack, &tiles, true);
        highlighter.VisitSelection(doc.owner->m_selection, *doc.frame->GetFrameLayout());
        stack.EndPainting();
    }
    return image;
}

// The middle of the selected glyphs [first, end) of the first line, on the
// page: through the frame's transform, or the one given.
QPoint PixelOf(TextCmdDocument& doc, int first, int end, const V2DLtGeneral* transform = nullptr)
{
    Story::CColumn* column = doc.frame->GetFrameLayout()->GetColumn(0);
    const Story::CLinePart& line = column->GetComposed()->lines.front();
    const CRect glyphs = line.GetBBox(first, end);
    const CRect content = line.GetContentRect();
    // Across, the middle comes from the glyph box; down, from the line's content box. ApplyTo
    // changes the point in place, and the division to pixels comes after it.
    POINT middle{(glyphs.left + glyphs.right) / 2, (content.top + content.bottom) / 2};
    (transform ? *transform : doc.frame->GetWorldTransform()).ApplyTo(middle);
    return QPoint(middle.x / kUnitsPerPixel, middle.y / kUnitsPerPixel);
}

// A point outside the image counts as unpainted, and testing that first keeps pixel() from being
// asked for a position it does not have.
bool Painted(const QImage& image, const QPoint& at)
{
    return image.rect().contains(at) && qAlpha(image.pixel(at)) > 0;
}

} // namespace

TEST(TextSelectionHighlighterTest, TheSelectedGlyphsAreCoveredAndTheOthersAreNot)
{
    TextCmdDocument doc;
    doc.frame->ApplyTransform(V2DLtTranslate(75000, 75000), 0);
    doc.frame->GetFrameLayout()->FullUpdate();
    doc.Select(0, 5);
    const QImage image = Highlight(doc, true);
    EXPECT_TRUE(Painted(image, PixelOf(doc, 0, 5)));
    EXPECT_FALSE(Painted(image, PixelOf(doc, 11, 16))) << "\"gamma\" is not selected";
    const QRgb blue = image.pixel(PixelOf(doc, 0, 5));
    EXPECT_GT(qBlue(blue), qRed(blue));
}

TEST(TextSelectionHighlighterTest, ARotatedFrameGetsARotatedHighlight)
{
    TextCmdDocument doc;
    doc.frame->ApplyTransform(V2DLtRotate(9000), 0);
    doc.frame->ApplyTransform(V2DLtTranslate(300000, 75000), 0);
    doc.frame->GetFrameLayout()->FullUpdate();
    doc.Select(0, 5);
    const QImage image = Highlight(doc, true);
    const QPoint rotated = PixelOf(doc, 0, 5);
    EXPECT_TRUE(Painted(image, rotated));
    // Where the highlight would stand unrotated, nothing.
    const V2DLtGeneral moved{V2DLtTranslate(300000, 75000)};
    const QPoint unrotated = PixelOf(doc, 0, 5, &moved);
    // The two points must lie well apart, or the unpainted check below would say nothing about the
    // rotation.
    ASSERT_GT((unrotated - rotated).manhattanLength(), 20);
    EXPECT_FALSE(Painted(image, unrotated));
}

TEST(TextSelectionHighlighterTest, ASpreadTheViewDoesNotShowGetsNoHighlight)
{
    TextCmdDocument doc;
    doc.Select(0, 5);
    const QImage image = Highlight(doc, false);
    // A 7 pixel grid is enough: a painted block at least 7 pixels wide and high always covers a
    // grid point.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST(TextSelectionHighlighterTest, AViewWithoutTheFocusHighlightsDarker)
{
    TextCmdDocument doc;
    doc.frame->ApplyTransform(V2DLtTranslate(75000, 75000), 0);
    doc.frame->GetFrameLayout()->FullUpdate();
    doc.Select(0, 5);
    // Both drawings are read at this one point, so the colours differ by the focus flag alone.
    const QPoint at = PixelOf(doc, 0, 5);
    const QRgb focused = Highlight(doc, true, false).pixel(at);
    const QRgb unfocused = Highlight(doc, true, true).pixel(at);
    EXPECT_NE(focused, unfocused);
    EXPECT_LT(qBlue(unfocused), qBlue(focused));
}
