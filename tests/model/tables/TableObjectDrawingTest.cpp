#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <numbers>

#include "../GoldenImage.h"
#include "TableTestSupport.h"
#include "model/text/TextHitTest.h"
#include "model/ModelServices.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CStory.h"
#include "platform/table/BorderApply.h"
#include "support/RenderedOnWhite.h"

using namespace TableTests;

namespace {

// 96 dots per inch.
constexpr int kPx = 750;

// A 3 by 3 table of 30 by 20 pixels a cell, drawn with the real fonts, at
// (10, 10) of a white picture, for printing.
struct DrawnTable
{
    DrawnTable() : spread(&document)
    {
        object = new TableObject;
        spread.AppendChild(object);
        object->SetSize(CSize(90 * kPx, 60 * kPx));
        object->InitTable(&document, 3, 3, false);
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(10 * kPx, 10 * kPx)));
    }
    ~DrawnTable()
    {
        object->Unlink();
        delete object;
    }
    CTableProxy& Table() const { return *object->GetTable(); }
    Table::CCell& Cell(int x, int y) const { return *Table().GetCell(x, y); }

    QImage Draw(DWORD flags = 0, int mode = VorelGDI::CRenderContext::DrawModePrint)
    {
        return RenderedOnWhite(*object, 110, 80 + object->GetSize().cy / kPx - 60, object->GetLocalTransform(),
                               [&](VorelGDI::CRenderContextStack& context) {
                                   context.SetDrawMode(mode);
                                   if (flags)
                                       context.SetRCFlag(flags, true);
                               });
    }

    TableDocument document;
    DrawObjectKinds::TestSpread spread;
    TableObject* object = nullptr;
};

// Colour words hold red in their low byte.
const VorelGDI::CFillSolid kYellow(0x40E0FF, CString(), 255);
const VorelGDI::CFillSolid kBlack(0x000000, CString(), 255);
const VorelGDI::CFillSolid kRed(0x2020D0, CString(), 255);

// Fills, a merged block, hairline inner lines and a thick outer frame.
void Furnish(DrawnTable& t)
{
    CTableProxy& table = t.Table();
    ASSERT_TRUE(table.SetRangeBreaks(Table::CRange(0, 0, 2, 2), true));
    table.SetFill(Table::CRange(0, 0, 1, 1), &kYellow, nullptr, true);
    table.SetFill(Table::CRange(2, 2, 3, 3), &kRed, nullptr, false);
    const VorelGDI::CLineStyleSolid thin(750);
    const VorelGDI::CLineStyleSolid thick(3000);
    table.SetBorder(table.GetCellRange(), Table::BorderApply::All, &kBlack, &thin);
    table.SetBorder(Table::CRange(0, 0, 2, 2), Table::BorderApply::Left | Table::BorderApply::Top |
                                                   Table::BorderApply::Right | Table::BorderApply::Bottom,
                    &kBlack, &thick);
    t.Cell(0, 0).SetText(CString(u"Merged"));
    t.Cell(2, 0).SetText(CString(u"7"));
    t.object->Recompose();
}

QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST(TableObjectDrawing, FillsAndBordersOfMergedCells)
{
    DrawnTable t;
    Furnish(t);
    const QImage image = t.Draw();
    ExpectMatchesGolden(image, "table-fills-borders.png");
    // The merged fill covers the whole block, with no inner line through it.
    EXPECT_EQ(At(image, 10 + 45, 10 + 25), 0xFFE040u);
    EXPECT_EQ(At(image, 10 + 30, 10 + 35), 0xFFE040u);
    EXPECT_EQ(At(image, 10 + 75, 10 + 50), 0xD02020u);
    // The thick frame of the block is wider than the thin outer lines.
    EXPECT_EQ(At(image, 10 + 61, 10 + 5) & 0xFF, 0u);
    EXPECT_EQ(At(image, 10 + 63, 10 + 5), 0xFFFFFFu);
    EXPECT_EQ(At(image, 10 + 88, 10 + 30), 0xFFFFFFu);
}

TEST(TableObjectDrawing, RotatedCellsTurnTheirText)
{
    DrawnTable t;
    t.object->SetSize(CSize(90 * kPx, 60 * kPx));
    t.Cell(1, 1).SetRotation(9000);
    t.Cell(1, 1).SetText(CString(u"Up"));
    t.Cell(0, 0).SetText(CString(u"Up"));
    t.object->Recompose();
    ExpectMatchesGolden(t.Draw(), "table-rotated-cell.png");
}

TEST(TableObjectDrawing, HtmlTablesDrawLikeCreativeOnes)
{
    DrawnTable creative, html;
    Furnish(creative);
    Furnish(html);
    html.object->SetHtmlTable(true);
    const QImage image = html.Draw();
    ExpectMatchesGolden(image, "table-html.png");
    EXPECT_EQ(CountDifferingPixels(image, creative.Draw(), 8), 0);
}

TEST(TableObjectDrawing, UnderLayerEffectsTheCellsStillShow)
{
    DrawnTable t;
    Furnish(t);
    const QImage plain = t.Draw();
    CShadowEffect shadow;
    shadow.SetEnabled(true);
    shadow.SetAngleAndDistance(3 * std::numbers::pi / 4, 4);
    shadow.SetRadius(2);
    t.object->GetEffects(true)->SetEffect(shadow);
    t.object->InvalidateBounds(0);
    const QImage shadowed = t.Draw();
    ExpectMatchesGolden(shadowed, "table-layer-effects.png");
    EXPECT_EQ(At(shadowed, 10 + 45, 10 + 25), At(plain, 10 + 45, 10 + 25));
    EXPECT_GT(CountDifferingPixels(shadowed, plain, 8), 0);
}

// The HTML export asks for the table's picture without its cell texts
// (context flag 8) and writes them over it as HTML: the picture is then that
// of the same table with empty cells, fills and lines kept.
TEST(TableObjectDrawing, WithoutTextTheCellTextsAreLeftOut)
{
    constexpr DWORD kNoText = 8;
    DrawnTable written, empty;
    Furnish(written);
    Furnish(empty);
    empty.Cell(0, 0).SetText(CString());
    empty.Cell(2, 0).SetText(CString());
    empty.object->Recompose();
    const QImage blank = empty.Draw();
    EXPECT_EQ(CountDifferingPixels(written.Draw(kNoText), blank, 0), 0);
    EXPECT_EQ(CountDifferingPixels(empty.Draw(kNoText), blank, 0), 0);
    // Without the flag the text is there.
    EXPECT_GT(CountDifferingPixels(written.Draw(), blank, 8), 20);
}

// The inner lines cross at (40, 30): column boundary 1, row boundary 1.
TEST(TableObjectDrawing, AStraightLineRunsOnAndTheLineCrossingItStopsAtItsEdge)
{
    DrawnTable t;
    const VorelGDI::CLineStyleSolid thick(3000), thin(1500);
    t.Table().SetBorder(t.Table().GetCellRange(), Table::BorderApply::InnerHorizontal, &kBlack, &thick);
    t.Table().SetBorder(t.Table().GetCellRange(), Table::BorderApply::InnerVertical, &kRed, &thin);
    const QImage image = t.Draw();
    // The black line is whole through the crossing, over its full width.
    for (int y = 29; y <= 31; ++y)
        EXPECT_EQ(At(image, 40, y), 0x000000u) << y;
    // The red line comes up to the black one's edges, on both sides.
    EXPECT_EQ(At(image, 40, 26), 0xD02020u);
    EXPECT_EQ(At(image, 40, 33), 0xD02020u);
    EXPECT_EQ(At(image, 40, 45), 0xD02020u);
}

TEST(TableObjectDrawing, ACrossOfLinesWithInnerEndsLeavesItsMiddleAndOthersCoverIt)
{
    for (const bool inner : {false, true}) {
        SCOPED_TRACE(inner);
        DrawnTable t;
        VorelGDI::CLineStyleSolid thick(6000);
        thick.SetIsInternalEnds(inner);
        t.Table().SetBorder(t.Table().GetCellRange(),
                            Table::BorderApply::InnerHorizontal | Table::BorderApply::InnerVertical, &kBlack, &thick);
        const QImage image = t.Draw();
        // Every arm of the cross at (40, 30) is cut at the others' edges.
        EXPECT_EQ(At(image, 40, 30), inner ? 0xFFFFFFu : 0x000000u);
        // The arms themselves are drawn either way.
        EXPECT_EQ(At(image, 30, 30), 0x000000u);
        EXPECT_EQ(At(image, 40, 20), 0x000000u);
    }
}

TEST(TableObjectDrawing, LinelessBordersShowGuidesOnlyOnScreenWithFramesVisible)
{
    VCAttributesMgr attributes;
    ModelServices::SetAppAttributes(&attributes);
    DrawnTable t;
    // One drawn line: the guides go round it.
    const VorelGDI::CLineStyleSolid thick(3000);
    t.Table().SetBorder(Table::CRange(0, 0, 3, 1), Table::BorderApply::Bottom, &kBlack, &thick);
    // A guide is one light grey device pixel wide, over a pixel edge here.
    const auto guide = [](const QImage& image, int x, int y, bool across) {
        const QRgb a = image.pixel(x, y), b = across ? image.pixel(x, y - 1) : image.pixel(x - 1, y);
        const QRgb darker = qRed(a) < qRed(b) ? a : b;
        return qRed(darker) >= 0xC0 && qRed(darker) < 0xF0 && qGreen(darker) == qRed(darker) &&
               qBlue(darker) == qRed(darker);
    };
    const QImage screen = t.Draw(0, VorelGDI::CRenderContext::DrawModeScreen);
    EXPECT_TRUE(guide(screen, 40, 40, false));
    EXPECT_TRUE(guide(screen, 25, 50, true));
    EXPECT_EQ(At(screen, 25, 30), 0x000000u);
    EXPECT_EQ(At(screen, 45, 40), 0xFFFFFFu);
    // A hidden border shows no guide.
    t.Cell(1, 1).GetBorder(0).SetHidden(true);
    const QImage hidden = t.Draw(0, VorelGDI::CRenderContext::DrawModeScreen);
    EXPECT_FALSE(guide(hidden, 40, 40, false));
    EXPECT_TRUE(guide(hidden, 40, 20, false));
    const QImage printed = t.Draw();
    EXPECT_FALSE(guide(printed, 25, 50, true));
    attributes.Set(CString(u"Frames Visible"), false);
    EXPECT_EQ(t.Draw(0, VorelGDI::CRenderContext::DrawModeScreen), printed);
    ModelServices::SetAppAttributes(nullptr);
}

TEST(TableObjectDrawing, EachCellShowsItsWholeGradient)
{
    DrawnTable t;
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x000000));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFFFFFF));
    VorelGDI::CFillLinear gradient(pairs);
    gradient.SetDefaultControls(VorelGDI::CFill::GetDefaultControlRect());
    t.Table().SetFill(Table::CRange(0, 1, 3, 2), &gradient, nullptr, false);
    const QImage image = t.Draw();
    // Each cell of the row runs dark to light from its own left edge.
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        const int left = 10 + column * 30;
        EXPECT_LT(qRed(image.pixel(left + 2, 40)), 40);
        EXPECT_GT(qRed(image.pixel(left + 27, 40)), 215);
        for (int dx = 1; dx < 29; ++dx)
            EXPECT_NEAR(qRed(image.pixel(left + dx, 40)), qRed(image.pixel(10 + dx, 40)), 2) << dx;
    }
}

// ---------------------------------------------------------------- hit testing

TEST(TableObjectHitTest, PointsFindTheTextOfTheirCell)
{
    DrawnTable t;
    t.Cell(0, 0).SetText(CString(u"left"));
    t.Cell(2, 1).SetText(CString(u"right"));
    t.Cell(1, 2).SetRotation(9000);
    t.Cell(1, 2).SetText(CString(u"turned"));
    t.object->Recompose();
    // The turned cell's column widens to hold its text's length.
    EXPECT_GT(t.Table().GetColWidth(1), 30 * kPx);
    auto centre = [&](int x, int y) { return t.Cell(x, y).GetBrokenBBox().CenterPoint(); };
    const CRect table = t.Table().GetBBox();
    struct Case
    {
        CPoint point;
        Table::CCell* cell;
    } cases[] = {
        {CPoint(2 * kPx, 5 * kPx), &t.Cell(0, 0)},
        {centre(2, 1), &t.Cell(2, 1)},
        {centre(1, 2), &t.Cell(1, 2)},
        // Outside the table the nearest cell answers.
        {CPoint(table.right + 100 * kPx, centre(2, 1).y), &t.Cell(2, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        const Story::CLayPos hit = t.object->HitTestText(c.point, false, 0, 1);
        ASSERT_TRUE(hit.HasPosition());
        EXPECT_EQ(hit.GetLogPos().GetStory(), c.cell->GetStory());
        EXPECT_EQ(GetTextObjectAt(hit), t.object);
    }
    // An empty table has nothing to hit.
    TableObject empty;
    EXPECT_FALSE(empty.HitTestText(CPoint(0, 0), false, 0, 1).HasPosition());
}
