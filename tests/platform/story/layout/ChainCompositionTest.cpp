#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "platform/story/layout/CWrapShape.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// Two frames of two columns each; the second column of the first frame
// holds a rectangle that text wraps around on both sides.
struct Chain
{
    Chain()
    {
        std::vector<QString> texts;
        for (int i = 0; i < 12; ++i)
            texts.push_back(QStringLiteral("Paragraph %1 flows on through linked frames.").arg(i));
        story = MakeStory(texts);
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        for (TestFrame* frame : {&first, &second}) {
            columns.push_back(MakeColumn(frame, CRect(0, 0, 144000, 60000)));
            columns.push_back(MakeColumn(frame, CRect(160000, 0, 304000, 60000)));
        }
        shape = Kernel::CPtr<CWrapShape>(new CWrapShape);
        shape->SetRectangle(CRect(236000, 12000, 260000, 36000));
        shape->SetWrapStyle(WrapStyle::Rectangle);
        shape->SetBorders(2000, 2000, 2000, 2000);
        columns[1]->SetWrapShapes({shape});
        for (auto& c : columns)
            layout.ClientAppend(c.get());
    }

    FixedMetricsFontProvider fonts;
    TestFrame first, second;
    Kernel::CPtr<CStory> story;
    CountingLayout layout;
    std::vector<Kernel::CPtr<CColumn>> columns;
    Kernel::CPtr<CWrapShape> shape;
};

} // namespace

// Columns 0 and 1 are the first frame's, 2 and 3 the second's, 4 the
// overflow column. Column 1's shape, widened by its borders, covers x
// 234,000 to 262,000 and y 10,000 to 38,000: the band at 12,000 is split in
// two parts, the one at 24,000 keeps only its left part (the next word is
// too wide for the right), and the text skips nothing else.
TEST(ChainComposition, LinesThroughTwoFramesAroundAShape)
{
    Chain chain;
    chain.layout.FullUpdate();
    const std::vector<Row> expected = {
        {0, 0, 0, 21, 0, 9600},          {0, 0, 21, 36, 0, 21600},        {0, 0, 36, 44, 0, 33600},
        {0, 1, 0, 21, 0, 45600},         {0, 1, 21, 36, 0, 57600},        {1, 1, 36, 44, 160000, 9600},
        {1, 2, 0, 10, 160000, 21600},    {1, 2, 10, 12, 262000, 21600},   {1, 2, 12, 21, 160000, 33600},
        {1, 2, 21, 29, 160000, 45600},   {1, 2, 29, 44, 160000, 57600},   {2, 3, 0, 21, 0, 9600},
        {2, 3, 21, 36, 0, 21600},        {2, 3, 36, 44, 0, 33600},        {2, 4, 0, 21, 0, 45600},
        {2, 4, 21, 36, 0, 57600},        {3, 4, 36, 44, 160000, 9600},    {3, 5, 0, 21, 160000, 21600},
        {3, 5, 21, 36, 160000, 33600},   {3, 5, 36, 44, 160000, 45600},   {3, 6, 0, 21, 160000, 57600},
        {4, 6, 21, 36, 160000, 9600},    {4, 6, 36, 44, 160000, 21600},   {4, 7, 0, 21, 160000, 33600},
        {4, 7, 21, 36, 160000, 45600},   {4, 7, 36, 44, 160000, 57600},   {4, 8, 0, 21, 160000, 69600},
        {4, 8, 21, 36, 160000, 81600},   {4, 8, 36, 44, 160000, 93600},   {4, 9, 0, 21, 160000, 105600},
        {4, 9, 21, 36, 160000, 117600},  {4, 9, 36, 44, 160000, 129600},  {4, 10, 0, 19, 160000, 141600},
        {4, 10, 19, 37, 160000, 153600}, {4, 10, 37, 45, 160000, 165600}, {4, 11, 0, 19, 160000, 177600},
        {4, 11, 19, 37, 160000, 189600}, {4, 11, 37, 45, 160000, 201600},
    };
    EXPECT_EQ(Rows(chain.layout), expected);
    ExpectWholeStoryInOrder(chain.layout);
    EXPECT_TRUE(chain.layout.IsOverflowed());
    EXPECT_FALSE(chain.layout.IsOverset());
    // Every column reported its composition once.
    for (auto& c : chain.columns)
        EXPECT_EQ(chain.layout.composed[c.get()], 1);
}

TEST(ChainComposition, NoPartMeetsTheWidenedShape)
{
    Chain chain;
    // Every side rule and a border wide enough to matter.
    for (WrapToSide::Type side : {WrapToSide::Both, WrapToSide::Left, WrapToSide::Right, WrapToSide::Largest,
                                  WrapToSide::Neither}) {
        SCOPED_TRACE(int(side));
        chain.shape->SetWrapToSide(side);
        chain.shape->SetBorders(5000, 3000, 5000, 3000);
        chain.columns[1]->SetWrapShapes({chain.shape});
        chain.layout.FullUpdate();
        ExpectWholeStoryInOrder(chain.layout);
        const CRect widened(231000, 9000, 265000, 39000);
        const auto composed = chain.columns[1]->GetComposed();
        ASSERT_TRUE(composed);
        for (const CLinePart& line : composed->lines) {
            const CRect ink = line.GetContentRect();
            if (ink.Width() == 0)
                continue;
            const bool meets = ink.left < widened.right && widened.left < ink.right &&
                               ink.top < widened.bottom && widened.top < ink.bottom;
            EXPECT_FALSE(meets) << line.GetFirst() << " at " << line.GetBaseline();
            if (side == WrapToSide::Left && ink.top < widened.bottom && widened.top < ink.bottom)
                EXPECT_LE(ink.right, widened.left);
            if (side == WrapToSide::Right && ink.top < widened.bottom && widened.top < ink.bottom)
                EXPECT_GE(ink.left, widened.right);
        }
    }
}

TEST(ChainComposition, TextInsideATriangleColumnShape)
{
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    CLayout layout;
    auto story = MakeStory({QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z ab cd ef gh ij kl mn "
                                           "op qr st uv wx yz abc def ghi jkl mno pqr stu vwx")});
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    auto column = MakeColumn(&frame, CRect(0, 0, 300000, 300000));
    // Apex at the top: the first bands are too narrow for a glyph.
    Kernel::CPtr<CWrapShape> triangle(new CWrapShape);
    triangle->SetPolygon({{150000, 0}, {300000, 300000}, {0, 300000}}, {3});
    triangle->SetWrapStyle(WrapStyle::Column);
    column->SetWrapShapes({triangle});
    layout.ClientAppend(column.get());
    layout.FullUpdate();
    ExpectWholeStoryInOrder(layout);
    const auto composed = column->GetComposed();
    ASSERT_TRUE(composed && !composed->lines.empty());
    // The first line starts where the triangle is wide enough for a glyph,
    // not at the column's top.
    EXPECT_GT(composed->lines.front().GetLineRect().top, 0);
    for (const CLinePart& line : composed->lines) {
        const CRect band = line.GetLineRect();
        // At height y the triangle spans 150,000 -+ y / 2; the band's
        // narrowest line is its top.
        const int halfWidth = band.top / 2;
        const CRect ink = line.GetContentRect();
        EXPECT_GE(ink.left, 150000 - halfWidth) << band.top;
        EXPECT_LE(ink.right, 150000 + halfWidth) << band.top;
        EXPECT_LE(band.bottom, 300000);
    }
}
