#include <gtest/gtest.h>

#include <QSpinBox>

#include "dialogs/object/PropertyDecorationWidths.h"
#include "ui/controls/DecorationPreviewWidthSel.h"

namespace {

using W = PropertyDecorationWidths;

QImage Square(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

} // namespace

// A picture not cut yet starts cut in thirds; stored widths are shown as
// they are.
TEST(PropertyDecorationWidthsTest, AnUncutPictureStartsInThirds)
{
    const struct
    {
        std::array<int, 4> given;
        std::array<int, 4> shown;
    } rows[] = {{{0, 0, 0, 0}, {10, 10, 10, 10}}, {{4, 6, 8, 2}, {4, 6, 8, 2}}};
    for (const auto& row : rows) {
        W dialog(Square(30), row.given);
        ASSERT_TRUE(dialog.InitDialog());
        for (int side = 0; side < 4; ++side) {
            EXPECT_EQ(dialog.GetWidth(side), row.shown[size_t(side)]) << side;
            EXPECT_EQ(dialog.GetEdit(side)->value(), row.shown[size_t(side)]) << side;
            EXPECT_EQ(dialog.GetPreview()->GetWidth(side), row.shown[size_t(side)]) << side;
        }
    }
}

// A strip typed wider than the picture allows beside the opposite one is
// cut to leave one pixel between them; a line dragged onto the picture's
// border gives 1, never 0.
TEST(PropertyDecorationWidthsTest, WidthsStayInsideThePicture)
{
    W dialog(Square(30), {0, 0, 0, 0});
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetEdit(W::Left)->setValue(25);
    EXPECT_EQ(dialog.GetWidth(W::Left), 19);
    EXPECT_EQ(dialog.GetEdit(W::Left)->value(), 19);
    EXPECT_EQ(dialog.GetPreview()->GetWidth(W::Left), 19);

    dialog.GetPreview()->SetTopWidth(0);
    dialog.OnDragged(W::Top);
    EXPECT_EQ(dialog.GetWidth(W::Top), 1);
    EXPECT_EQ(dialog.GetEdit(W::Top)->value(), 1);
    dialog.GetPreview()->SetBottomWidth(40);
    dialog.OnDragged(W::Bottom);
    EXPECT_EQ(dialog.GetWidth(W::Bottom), 28);
}
