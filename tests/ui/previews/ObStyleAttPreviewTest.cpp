// The style attribute editor's previews: the style drawn on a shape (or a
// copy of the selected object), on artistic text and on a text frame.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cstdlib>

#include <memory>

#include "../../model/GoldenImage.h"
#include "model/shapes/QuickShape.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/threed/Parameters.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/story/atts/AttTypes.h"
#include "ui/previews/ObStyleAttPreview_ArtText.h"
#include "ui/previews/ObStyleAttPreview_FrameText.h"
#include "ui/previews/ObStyleAttPreview_Object.h"

namespace {

// Red inside a two-point blue line; green 24-point text; a 3-D extrusion.
ObStylePtr FillLineTextStyle()
{
    ObStylePtr style(new ObStyle);
    const VorelGDI::CFillSolid red(0x0000FFu), blue(0xFF0000u);
    style->AddAttribute(new ObStyleAtt_BrushFill(&red));
    style->AddAttribute(new ObStyleAtt_LineFill(&blue));
    const VorelGDI::CLineStyleSolid line(2000);
    auto* lineStyle = new ObStyleAtt_LineStyle(&line);
    lineStyle->SetReferenceRect(CRect(0, 0, 100000, 100000));
    style->AddAttribute(lineStyle);
    auto* glyphs = new ObStyleAtt_Text_GlyphAtts;
    glyphs->GetFlat().Set(Story::GlyphInt::Size, 24000);
    glyphs->GetFlat().Set(Story::GlyphAtt::Colour,
                          Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(0x00A000u))));
    style->AddAttribute(glyphs);
    V3dApplet::Parameters solid;
    solid.SetLength(0, 20000);
    solid.SetRotation(20, 30, 0);
    auto* threeD = new ObStyleAtt_ThreeD(&solid);
    threeD->SetReferenceRect(CRect(0, 0, 100000, 100000));
    style->AddAttribute(threeD);
    for (int id : {ObStyleKind::BrushFill, ObStyleKind::LineFill, 52, 102, 108, 902, 904, 905})
        style->GetDefinedIds().Add(id);
    return style;
}

template <class Preview> QImage Drawn(Preview& preview, ObStyle* style, QSize size = QSize(240, 120))
{
    preview.resize(size);
    preview.SetAttributes(style);
    preview.UpdatePreview();
    return preview.GetPreviewImage();
}

// The 3-D effect's shading may differ in a pixel or two from run to run
// (its renderer's antialiasing): the picture must agree with the golden one
// in its shapes, all but a few pixels.
void ExpectShapesOfGolden(const QImage& image, const char* name)
{
    const char* update = std::getenv("TESSARY_UPDATE_GOLDEN");
    if (update && QByteArray(update) == "1") {
        ExpectMatchesGolden(image, name);
        return;
    }
    const QImage golden(QDir(QString::fromUtf8(std::getenv("TESSARY_TEST_DATA")))
                            .filePath(QStringLiteral("golden/") + QString::fromUtf8(name)));
    ASSERT_FALSE(golden.isNull()) << name;
    ASSERT_EQ(golden.size(), image.size()) << name;
    EXPECT_LE(CountDifferingPixels(image.convertToFormat(QImage::Format_ARGB32),
                                   golden.convertToFormat(QImage::Format_ARGB32), 8),
              10)
        << name;
}

// A preview that counts its pictures.
class CountingPreview : public ObStyleAttPreview_Object
{
public:
    void Draw() override
    {
        ++draws;
        ObStyleAttPreview_Object::Draw();
    }
    int draws = 0;
};

} // namespace

// The fit: one scale, the window less ten pixels a side, centred; a very
// wide object spans the width and sits in the middle; a sample without any
// extent is not scaled at all (no division by its size).
TEST(ObStyleAttPreview, TheSampleIsFittedIntoTheWindowLessTheMargin)
{
    const CRect area(10, 10, 190, 110);
    const struct
    {
        const char* name;
        CRect bounds;
        double scale, dx, dy;
    } cases[] = {
        {"square, the height decides", CRect(0, 0, 100000, 100000), 0.001, 50, 10},
        {"very wide, the width decides", CRect(0, 0, 180000, 1000), 0.001, 10, 59.5},
        {"a line without height", CRect(0, 0, 90000, 0), 0.002, 10, 60},
        {"no extent at all", CRect(5000, 5000, 5000, 5000), 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const V2DLtBase::Matrix m = ObStyleAttPreviewWnd::FitTransform(c.bounds, area).GetMatrix();
        EXPECT_DOUBLE_EQ(m.m11, c.scale);
        EXPECT_DOUBLE_EQ(m.m22, c.scale);
        EXPECT_DOUBLE_EQ(m.dx, c.dx);
        EXPECT_DOUBLE_EQ(m.dy, c.dy);
    }
}

// Without a usable selection the style shows on the grey rounded square;
// a selected shape is copied, a text object is not used.
TEST(ObStyleAttPreview, TheObjectPreviewUsesTheSelectedObjectOrTheGreySquare)
{
    ObStyleAttPreview_Object plain;
    const auto* square = dynamic_cast<const QuickShape*>(plain.GetSample());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->GetShapeType(), 36);
    EXPECT_EQ(square->GetSize(), CSize(100000, 100000));
    EXPECT_EQ(square->GetLineStyle()->GetWidth(), 1000);
    EXPECT_TRUE(*square->GetPenFill() == VorelGDI::CFillSolid(0x000000u, CString(), 255));
    EXPECT_TRUE(*square->GetBrushFill() == VorelGDI::CFillSolid(0xEBEBEBu, CString(), 255));

    QuickShape star;
    star.SetShapeType(15);
    star.SetSize(CSize(40000, 20000));
    ObStyleAttPreview_Object copied({&star});
    const auto* sample = dynamic_cast<const QuickShape*>(copied.GetSample());
    ASSERT_NE(sample, nullptr);
    EXPECT_NE(sample, &star) << "a copy, never the document's object";
    EXPECT_EQ(sample->GetShapeType(), 15);

    ArtTextObject text;
    ObStyleAttPreview_Object notText({&text});
    ASSERT_NE(dynamic_cast<const QuickShape*>(notText.GetSample()), nullptr);
    EXPECT_EQ(dynamic_cast<const QuickShape*>(notText.GetSample())->GetShapeType(), 36);
}

// Two changes before the window is shown draw one picture; nothing more is
// drawn until the style or the size changes again.
TEST(ObStyleAttPreview, TwoChangesBeforeARepaintDrawOnce)
{
    ObStylePtr style = FillLineTextStyle();
    CountingPreview preview;
    preview.resize(80, 80);
    preview.SetAttributes(style.get());
    preview.SetAttributes(style.get());
    preview.UpdatePreview();
    preview.UpdatePreview();
    EXPECT_EQ(preview.draws, 1);
    EXPECT_FALSE(preview.NeedsUpdate());
    preview.SetAttributes(style.get());
    preview.UpdatePreview();
    EXPECT_EQ(preview.draws, 2);
}

// The three kinds, each with the style of a fill, a line and text.
TEST(ObStyleAttPreview, TheThreeKindsDrawTheStyle)
{
    ObStylePtr style = FillLineTextStyle();
    ObStyleAttPreview_Object object;
    ExpectShapesOfGolden(Drawn(object, style.get()), "previews/object-style-object.png");
    ObStyleAttPreview_ArtText art;
    ExpectShapesOfGolden(Drawn(art, style.get()), "previews/object-style-art-text.png");
    // As the style reaches selected text: the characters' own values only.
    ObStyleAttPreview_ArtText selected(0);
    ExpectShapesOfGolden(Drawn(selected, style.get()), "previews/object-style-art-selection.png");
    ObStyleAttPreview_FrameText frame;
    ExpectMatchesGolden(Drawn(frame, style.get()), "previews/object-style-frame-text.png");

    // Without a style the sample shows as it is.
    ObStyleAttPreview_Object bare;
    ExpectMatchesGolden(Drawn(bare, nullptr), "previews/object-style-none.png");
}

// A sample without extent is drawn unscaled: the window's transform is the
// identity, and drawing does not fail.
TEST(ObStyleAttPreview, AStyleOnAnEmptySampleIsDrawn)
{
    QuickShape empty;
    empty.SetShapeType(1);
    empty.SetSize(CSize(0, 0));
    ObStyleAttPreview_Object preview({&empty});
    preview.resize(60, 60);
    ASSERT_TRUE(CRect(const_cast<DrawObject*>(preview.GetSample())->GetBBox(true)).IsRectEmpty());
    EXPECT_TRUE(preview.GetTransform().GetMatrix().m11 == 1 && preview.GetTransform().GetMatrix().dx == 0);
    ObStylePtr style = FillLineTextStyle();
    preview.SetAttributes(style.get());
    preview.UpdatePreview();
    EXPECT_FALSE(preview.GetPreviewImage().isNull());
}
