/*
 * Checks what the attribute editor's tree puts into the second column of its rows: the swatch as a
 * decoration pixmap, the text, and the background brush. Two tests call DrawSwatch directly and
 * probe the image. The others, and part of the transparency test, fill a style, hand it to a tree
 * with SetStyle and find rows by id. They read the items' data, so the tree is never shown. The
 * border test first builds a BorderDesigns, which redirects the shared application registry until
 * it is destroyed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTreeWidgetItem>

#include "model/Border.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/styles/ObStyleAtt_Warp.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/threed/Parameters.h"
#include "platform/story/atts/AttTypes.h"
#include "support/TempDir.h"
#include "ui/panels/ObStyleAttsEditTree.h"

namespace {

// These carry an alpha of 255, while a swatch pixel may be transparent, so colours are compared
// after masking with 0xFFFFFF and alpha is looked at separately.
constexpr QRgb kFrame = qRgb(90, 90, 90);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(127, 127, 127);

// The value cell's swatch of the row, as the tree shows it; null when the
// row shows none.
QImage SwatchOf(const QTreeWidgetItem* item)
{
    // A missing item gives a null pixmap just as a row without a swatch does, so callers that must
    // tell the two apart assert the item first.
    const QPixmap pixmap = item ? item->data(1, Qt::DecorationRole).value<QPixmap>() : QPixmap();
    // ARGB32 keeps the alpha, which the search for ink below needs to tell an empty inside from
    // black.
    return pixmap.isNull() ? QImage() : pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// An installation registry of the test's own with two border designs:
// "Corner" has a red corner piece alone, "Side" a blue side piece alone.
class BorderDesigns
{
public:
    // The files are written before SetFiles names the registry file. Failures are reported with
    // EXPECT_*, since ASSERT_* cannot be used in a constructor.
    BorderDesigns()
    {
        QDir().mkpath(m_dir.File(QStringLiteral("share/pieces")));
        for (const auto& [name, colour] : {std::pair{"red.png", Qt::red}, std::pair{"blue.png", Qt::blue}}) {
            QImage piece(4, 4, QImage::Format_ARGB32);
            piece.fill(colour);
            EXPECT_TRUE(piece.save(m_dir.File(QStringLiteral("share/pieces/") + QString::fromLatin1(name))));
        }
        const QString file = m_dir.File(QStringLiteral("share/registry.txt"));
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(file));
        EXPECT_TRUE(registry.Set(u"Directories", u"BorderImagesDir", CString(u"pieces")));
        // The corner piece comes first and the side piece second; none.png is not written
        // anywhere, so that piece is absent.
        EXPECT_TRUE(registry.Set(u"Borders", u"Corner", CString(u"red.png, none.png, 100, 0")));
        EXPECT_TRUE(registry.Set(u"Borders", u"Side", CString(u"none.png, blue.png, 100, 0")));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file);
    }
    // Puts the default files back before m_dir is destroyed, so tests that run later in the
    // process do not look for their registry in this test's folder.
    ~BorderDesigns()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

} // namespace

// Draws swatches without a tree. With a side of 12 the image is 14 by 14: the frame takes rows and
// columns 0 and 13, and the inside runs from 1 to 12.
TEST(ObStyleValueSwatch, TheNoneSquaresAndAFillInsideTheFrame)
{
    const int side = 12;
    const QImage none = ObStyleAttsEditTree::DrawSwatch({ObStyleValueSwatch::Fill, nullptr}, side);
    ASSERT_EQ(none.size(), QSize(side + 2, side + 2));
    const VorelGDI::CFillNone noneFill;
    // Compares the two images as a whole, so a none fill may not differ from a null one in a
    // single pixel.
    EXPECT_EQ(ObStyleAttsEditTree::DrawSwatch({ObStyleValueSwatch::Fill, &noneFill}, side), none)
        << "the none fill shows as no fill";
    struct Pixel
    {
        QPoint at;
        QRgb colour;
    };
    // The inside splits into squares of 6, between 6 and 7, so 3 and 10 fall in different ones:
    // white at the top left and bottom right, grey in the other two.
    const Pixel squares[] = {{{0, 0}, kFrame},   {{13, 13}, kFrame},  {{3, 3}, kWhite},
                             {{10, 3}, kGrey},   {{3, 10}, kGrey},    {{10, 10}, kWhite}};
    for (const Pixel& pixel : squares)
        EXPECT_EQ(none.pixel(pixel.at) & 0xFFFFFF, pixel.colour & 0xFFFFFF) << pixel.at.x() << "," << pixel.at.y();

    const VorelGDI::CFillSolid red(DWORD(0x0000FF));
    const QImage filled = ObStyleAttsEditTree::DrawSwatch({ObStyleValueSwatch::Fill, &red}, side);
    EXPECT_EQ(filled.pixel(0, 6) & 0xFFFFFF, kFrame & 0xFFFFFF);
    // The first, a middle and the last inside pixel: the fill has to reach right up to the frame.
    for (const QPoint at : {QPoint(1, 1), QPoint(6, 6), QPoint(12, 12)})
        EXPECT_EQ(filled.pixel(at) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF) << at.x() << "," << at.y();

    const QImage blank = ObStyleAttsEditTree::DrawSwatch({ObStyleValueSwatch::Blank, nullptr}, side);
    EXPECT_EQ(blank.pixel(0, 0) & 0xFFFFFF, kFrame & 0xFFFFFF);
    // An alpha of 0 means that the row's background shows through, unlike the painted white of the
    // none squares.
    EXPECT_EQ(qAlpha(blank.pixel(6, 6)), 0) << "nothing inside";
}

// A style's transparency is a fill of levels, not of colours: its swatch
// shows black through it over white, darker the more opaque, and the
// editor opens on a style that holds one.
TEST(ObStyleValueSwatch, ATransparencyShowsAsBlackThroughIt)
{
    const int side = 12;
    // Black at level 64 is expected to leave more white than at level 192. The order of the two
    // and equal red and green are checked, not exact greys.
    const VorelGDI::CTransparencyFlat light(64), heavy(192);
    const QImage lighter = ObStyleAttsEditTree::DrawSwatch({ObStyleValueSwatch::Fill, &light}, side);
    const QImage darker = ObStyleAttsEditTree::DrawSwatch({ObStyleValueSwatch::Fill, &heavy}, side);
    ASSERT_EQ(lighter.size(), QSize(side + 2, side + 2));
    EXPECT_EQ(lighter.pixel(0, 6) & 0xFFFFFF, kFrame & 0xFFFFFF);
    EXPECT_LT(qRed(darker.pixel(6, 6)), qRed(lighter.pixel(6, 6)));
    EXPECT_EQ(qRed(lighter.pixel(6, 6)), qGreen(lighter.pixel(6, 6))) << "a grey";

    ObStylePtr style(new ObStyle);
    style->AddAttribute(new ObStyleAtt_BrushTransparency(&heavy));
    ObStyleAttsEditTree tree;
    tree.SetStyle(style.get());
    // The row has to exist; its swatch is not looked at here.
    EXPECT_NE(tree.FindItemById(ObStyleKind::BrushTransparency), nullptr);
}

// One style holds several kinds of attribute, so a single tree gives rows with a swatch and a
// text, with a swatch alone and with a text alone.
TEST(ObStyleValueSwatch, TheEditorsRowsShowTheirValuesSwatches)
{
    ObStylePtr style(new ObStyle);
    const VorelGDI::CFillSolid blue(DWORD(0xFF0000), CString(u"Deep"));
    style->SetAttribute(new ObStyleAtt_BrushFill(&blue), true);
    style->SetAttribute(new ObStyleAtt_BrushTransparency(nullptr), true);
    const VorelGDI::CFillSolid green(DWORD(0x00FF00));
    style->SetAttribute(new ObStyleAtt_LineFill(&green), true);
    const VorelGDI::CLineStyleSolid line(1000);
    style->SetAttribute(new ObStyleAtt_LineStyle(&line), true);
    style->SetAttribute(new ObStyleAtt_Decoration(nullptr), true);
    auto* text = new ObStyleAtt_Text_GlyphAtts;
    // The attribute is completed before SetAttribute passes it to the style. The colour word has
    // red and green full, hence the yellow expected of row 102.
    text->GetFlat().Set(Story::GlyphAtt::Colour,
                        Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(DWORD(0x00FFFF)))));
    style->SetAttribute(text, true);

    ObStyleAttsEditTree tree;
    tree.SetStyle(style.get());
    struct Row
    {
        const char* name;
        int id;
        bool swatch;
        // Read at (3, 3), not at the centre: in the none squares that point is white, and in a
        // solid fill any inside point would do.
        QRgb middle;
        // Null leaves the text unchecked, while an empty string demands that the row shows none.
        const char* text;
    };
    const Row rows[] = {
        {"a solid fill", ObStyleKind::BrushFill, true, qRgb(0, 0, 255), "Deep"},
        {"no transparency: the none squares", ObStyleKind::BrushTransparency, true, kWhite, "None"},
        {"the line's colour", ObStyleKind::LineFill, true, qRgb(0, 255, 0), ""},
        {"no decoration", ObStyleKind::Decoration, true, kWhite, "None"},
        {"the text's fill", 102, true, qRgb(255, 255, 0), ""},
        {"the font shows only its name", 107, false, 0, nullptr},
        {"a line style's weight has no swatch", 52, false, 0, "1.0pt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QTreeWidgetItem* item = tree.FindItemById(row.id);
        ASSERT_NE(item, nullptr);
        const QImage swatch = SwatchOf(item);
        EXPECT_EQ(!swatch.isNull(), row.swatch);
        // EXPECT_EQ above does not stop the test, so this keeps the pixel checks off an image that
        // is unexpectedly null.
        if (row.swatch && !swatch.isNull()) {
            EXPECT_EQ(swatch.pixel(0, 0) & 0xFFFFFF, kFrame & 0xFFFFFF);
            EXPECT_EQ(swatch.pixel(3, 3) & 0xFFFFFF, row.middle & 0xFFFFFF);
        }
        if (row.text)
            EXPECT_EQ(item->text(1).toStdString(), row.text);
    }

    // The line's join, cap and ends show a sample line inside the frame;
    // its alignment an empty square.
    const std::pair<int, bool> lines[] = {{56, true}, {58, true}, {54, true}, {55, true}, {63, false}};
    for (const auto& [id, inked] : lines) {
        const QImage swatch = SwatchOf(tree.FindItemById(id));
        ASSERT_FALSE(swatch.isNull()) << id;
        EXPECT_EQ(swatch.pixel(0, 0) & 0xFFFFFF, kFrame & 0xFFFFFF) << id;
        int ink = 0;
        for (int y = 1; y < swatch.height() - 1; ++y)
            for (int x = 1; x < swatch.width() - 1; ++x)
                ink += qAlpha(swatch.pixel(x, y)) > 128 && qGray(swatch.pixel(x, y)) < 80;
        EXPECT_EQ(ink > 0, inked) << id << ": " << ink;
    }
}

// A border shows its pieces: both, side first, in a swatch twice as wide
// when the two are of different designs; one piece in one square.
TEST(ObStyleValueSwatch, ABordersPiecesShowSideBySide)
{
    // Built first, so the names set below are already registered, and destroyed last, after both
    // borders.
    BorderDesigns designs;
    Border both;
    ASSERT_TRUE(both.SetSideName(CString(u"Side")));
    ASSERT_TRUE(both.SetCornerName(CString(u"Corner")));
    ASSERT_TRUE(both.HasPieces());
    Border sideOnly;
    ASSERT_TRUE(sideOnly.SetSideName(CString(u"Side")));
    // This design has no corner piece, so the border keeps a side piece alone and a single square;
    // the result of the call is not asserted.
    sideOnly.SetCornerName(CString(u"Side"));
    struct Case
    {
        const char* name;
        const Border* border;
        // The full image width: two squares of 12 and the frame's 2 give 26, one square gives 14.
        int width;
        std::vector<QRgb> squares;
        const char* text;
    };
    const Case cases[] = {
        {"two designs", &both, 2 * 12 + 2, {qRgb(0, 0, 255), qRgb(255, 0, 0)}, "Side, Corner"},
        {"one design", &sideOnly, 12 + 2, {qRgb(0, 0, 255)}, "Side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh style and tree for each case, with the style declared first so that it outlives
        // the tree that was given a pointer to it.
        ObStylePtr style(new ObStyle);
        style->SetAttribute(new ObStyleAtt_Border(c.border), true);
        ObStyleAttsEditTree tree;
        tree.SetStyle(style.get());
        const QTreeWidgetItem* item = tree.FindItemById(ObStyleKind::Border);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(1).toStdString(), c.text);
        const QImage swatch = SwatchOf(item);
        // A row without a swatch gives a width of 0 and stops here, before any pixel is read.
        ASSERT_EQ(swatch.width(), c.width);
        EXPECT_EQ(swatch.pixel(swatch.width() - 1, 6) & 0xFFFFFF, kFrame & 0xFFFFFF);
        // Past the frame's one pixel, the middles lie at 1 + 6 = 7 for the side piece and 1 + 12 +
        // 6 = 19 for the corner piece.
        for (std::size_t i = 0; i < c.squares.size(); ++i)
            EXPECT_EQ(swatch.pixel(1 + int(i) * 12 + 6, 6) & 0xFFFFFF, c.squares[i] & 0xFFFFFF) << i;
    }
}

// The value column sits on the editor's blended background, except the
// warp's row, which shows nothing at all; a 3-D light's colour shows as its
// swatch.
TEST(ObStyleValueSwatch, TheWarpShowsNoValueAndALightItsColour)
{
    ObStylePtr style(new ObStyle);
    const VorelGDI::CFillSolid blue(DWORD(0xFF0000));
    style->SetAttribute(new ObStyleAtt_BrushFill(&blue), true);
    style->SetAttribute(new ObStyleAtt_Warp(static_cast<const DrawObject*>(nullptr)), true);
    V3dApplet::Parameters parameters;
    V3dApplet::Parameters::Light light = parameters.GetLight(0);
    light.colour = VorelGDI::MakeColourWord(0, 255, 0);
    // The changed light is a copy and has to be written back before the attribute is built from
    // the parameters.
    parameters.SetLight(0, light);
    auto* threeD = new ObStyleAtt_ThreeD(&parameters);
    threeD->SetReferenceRect(CRect(0, 0, 100, 100));
    style->SetAttribute(threeD, true);

    ObStyleAttsEditTree tree;
    tree.SetStyle(style.get());
    const QColor blended = ObStyleAttsEditTree::ValueBackground(QPalette());
    const QTreeWidgetItem* fill = tree.FindItemById(ObStyleKind::BrushFill);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->background(1).color(), blended);

    const QTreeWidgetItem* warp = tree.FindItemById(ObStyleKind::Warp);
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->text(1).toStdString(), "");
    EXPECT_TRUE(SwatchOf(warp).isNull());
    // No brush at all, as opposed to one in the background colour, is what sets the warp's row
    // apart from the fill's row above.
    EXPECT_EQ(warp->background(1).style(), Qt::NoBrush);

    const QTreeWidgetItem* colour = tree.FindItemById(1007);
    ASSERT_NE(colour, nullptr);
    const QImage swatch = SwatchOf(colour);
    ASSERT_FALSE(swatch.isNull());
    EXPECT_EQ(swatch.pixel(0, 0) & 0xFFFFFF, kFrame & 0xFFFFFF);
    EXPECT_EQ(swatch.pixel(3, 3) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
    // The fill row's blue and this light's colour carry no name in this test, so the swatch stands
    // without a text.
    EXPECT_EQ(colour->text(1).toStdString(), "");
    const QTreeWidgetItem* extrusion = tree.FindItemById(902);
    ASSERT_NE(extrusion, nullptr);
    EXPECT_EQ(extrusion->text(1).toStdString(), "0.50 in.");
}

// An effect's own row says whether it is enabled, on a gradient from the
// value background to the highlight (enabled) or the button face.
TEST(ObStyleValueSwatch, AnEffectsRowTellsWhetherItIsEnabled)
{
    CLayerEffects effects;
    CShadowEffect shadow;
    effects.SetEffect(shadow);
    COuterGlowEffect glow;
    // The glow is switched off before the effects get it. The shadow is left as constructed and is
    // the one expected to read Enabled.
    glow.SetEnabled(false);
    effects.SetEffect(glow);
    ObStylePtr style(new ObStyle);
    auto* filter = new ObStyleAtt_FilterEffect(&effects);
    filter->SetReferenceRect(CRect(0, 0, 100, 100));
    style->SetAttribute(filter, true);

    ObStyleAttsEditTree tree;
    tree.SetStyle(style.get());
    const QPalette palette;
    struct Row
    {
        int id;
        const char* text;
        QColor end;
    };
    // Two effects are set but three rows are expected: an effect that was never set reads Disabled
    // and fades to the same colour as one that is switched off.
    const Row rows[] = {
        {401, "Enabled", ObStyleAttsEditTree::Blend(palette.color(QPalette::Base), palette.color(QPalette::Highlight), 0.3)},
        {475, "Disabled", ObStyleAttsEditTree::Blend(palette.color(QPalette::Base), palette.color(QPalette::Button), 0.2)},
        {425, "Disabled", ObStyleAttsEditTree::Blend(palette.color(QPalette::Base), palette.color(QPalette::Button), 0.2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const QTreeWidgetItem* item = tree.FindItemById(row.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(1).toStdString(), row.text);
        // A brush that is not a gradient returns null here, so the assertion below also catches a
        // row with a plain background.
        const QGradient* gradient = item->background(1).gradient();
        ASSERT_NE(gradient, nullptr);
        ASSERT_EQ(gradient->stops().size(), 2);
        // The stops are compared as stored, so the colours must match exactly, with no tolerance
        // for rounding along the way.
        EXPECT_EQ(gradient->stops().front().second, ObStyleAttsEditTree::ValueBackground(palette));
        EXPECT_EQ(gradient->stops().back().second, row.end);
    }
    // The effect's own values keep the plain background.
    const QTreeWidgetItem* opacity = tree.FindItemById(403);
    // Row 403 belongs to an effect but is not its own row, so a null gradient is the expected
    // result here.
    ASSERT_NE(opacity, nullptr);
    EXPECT_EQ(opacity->background(1).gradient(), nullptr);
    EXPECT_EQ(opacity->background(1).color(), ObStyleAttsEditTree::ValueBackground(palette));
}
