// A colour scheme's row in the scheme lists: its colours in their order,
// the link colours on the page colour, and finding a cell by its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "model/ColourScheme.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "ui/previews/ColourSchemeCell.h"

namespace {

// Colour i is (20 i, 255 - 20 i, 7): every one different.
Kernel::CPtr<ColourScheme> Scheme(const char16_t* name)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(CString(name));
    // The highest index, 10, gives (200, 55, 7), so the values stay within a byte for all eleven
    // colours.
    for (UINT i = 0; i < 11; ++i) {
        const VorelGDI::CRGBColour colour(BYTE(20 * i), BYTE(255 - 20 * i), BYTE(7));
        scheme->SetColour(i, &colour);
    }
    return scheme;
}

// The white ground differs from every scheme colour, whose blue part is 7, so untouched pixels are
// never counted as a colour.
QImage Drawn(ColourSchemeCell& cell, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    cell.DrawList(painter, image.rect(), false);
    return image;
}

// Repeats the formula used in Scheme; the two must be changed together.
QColor Expected(UINT index)
{
    return QColor(int(20 * index), int(255 - 20 * index), 7);
}

TEST(ColourSchemeCell, TheColourRowFollowsTheSchemeOrder)
{
    const Kernel::CPtr<ColourScheme> scheme = Scheme(u"Sea");
    ColourSchemeCell cell(scheme.get(), false);
    const int height = ColourSchemeCell::GetRowHeight(false);
    const QImage image = Drawn(cell, QSize(300, height));
    const int width = 11 * (ColourSchemeCell::kSwatch + ColourSchemeCell::kGap);
    // The row is set against the right edge with a margin of 4 pixels.
    const int left = 300 - 4 - width;
    for (int k = 0; k < 11; ++k) {
        // The step is written as 11 here, so it holds only while kSwatch and kGap add up to 11.
        // The row is then 121 wide and starts at 175, and box 2 is sampled at 175 + 22 + 5 = 202,
        // inside its frame.
        const QPoint inside(left + k * 11 + 5, 1 + height / 2);
        EXPECT_EQ(image.pixelColor(inside), Expected(ColourSchemeCell::kColourOrder[k])) << k;
        EXPECT_EQ(image.pixelColor(left + k * 11, 1 + height / 2), QColor(119, 119, 119)) << "the box's frame";
    }
}

TEST(ColourSchemeCell, DetailedRowsShowTheLinksOnThePageColour)
{
    const Kernel::CPtr<ColourScheme> scheme = Scheme(u"Sea");
    ColourSchemeCell cell(scheme.get(), true);
    const QImage image = Drawn(cell, QSize(250, ColourSchemeCell::GetRowHeight(true)));
    // The hyperlink texts are drawn opaque on the page colour (colour 7).
    int onPage = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 24; x < 120; ++x)
            onPage += image.pixelColor(x, y) == Expected(7);
    // A threshold instead of an exact count, because the glyphs cover part of the ground and their
    // shapes depend on the font.
    EXPECT_GT(onPage, 50);
    // The cell made earlier is drawn again, so it must consult the scheme while drawing and not
    // keep what it saw when constructed.
    scheme->SetTransparentPageBackground(true);
    const QImage transparent = Drawn(cell, QSize(250, ColourSchemeCell::GetRowHeight(true)));
    int onOther = 0;
    for (int y = 0; y < transparent.height(); ++y)
        for (int x = 24; x < 120; ++x)
            onOther += transparent.pixelColor(x, y) == Expected(10);
    EXPECT_GT(onOther, 50) << "a transparent page shows colour 10 instead";
    // A detailed row has to be more than three times as high as a plain one.
    EXPECT_GT(ColourSchemeCell::GetRowHeight(true), 3 * ColourSchemeCell::GetRowHeight(false));
}

TEST(ColourSchemeCell, CellsAreFoundByTheirSchemesName)
{
    const Kernel::CPtr<ColourScheme> scheme = Scheme(u"Sea");
    ColourSchemeCell cell(scheme.get(), false);
    // A cell of another kind, which has no scheme to compare.
    VorelUiGdi::CGridCategoryCell other;
    EXPECT_TRUE(ColourSchemeCell::MatchesName(&cell, CString(u"Sea")));
    // Names are compared with regard to case. A foreign cell and a null pointer simply do not
    // match, so a search can pass in whatever cell it meets.
    EXPECT_FALSE(ColourSchemeCell::MatchesName(&cell, CString(u"sea")));
    EXPECT_FALSE(ColourSchemeCell::MatchesName(&other, CString(u"Sea")));
    EXPECT_FALSE(ColourSchemeCell::MatchesName(nullptr, CString(u"Sea")));
}

} // namespace
