#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>

#include "model/GoldenImage.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "support/ColourPairs.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DDblCurve.h"
#include "platform/geom/V2DOutline.h"
#include "platform/threed/Effects.h"
#include "platform/threed/MeshRenderer.h"
#include "support/RoundTrip.h"

using V3dApplet::Effects;
using V3dApplet::Parameters;

namespace {

constexpr int kInch = 72000;
// Projection and orientation (longs), then tile and the two flips (bytes).
constexpr int kTextureBytes = 2 * 4 + 3;
// The two curves when there are none: a count of -1 each.
constexpr int kNoCurvesBytes = 2 * 4;

V2DOutline Rectangle(int left, int top, int right, int bottom)
{
    const CPoint points[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    V2DPolyPolygon polygons;
    polygons.AddPolygon(points, 4);
    V2DOutline outline;
    outline.Add(polygons, true);
    return outline;
}

Parameters Bevelled()
{
    Parameters p;
    p.SetLength(0, kInch / 2);
    p.SetLength(1, kInch / 8);
    p.SetLength(2, kInch / 8);
    p.SetBevelKind(Parameters::BevelRound);
    p.SetRotation(25, -35, 10);
    Parameters::Light warm;
    warm.enabled = true;
    warm.x = -1;
    warm.y = -1;
    warm.z = -1;
    p.SetLight(0, warm);
    Parameters::Light side;
    side.enabled = true;
    side.x = 1;
    side.y = 0.5;
    side.z = -0.3;
    side.intensity = 0.6;
    p.SetLight(1, side);
    p.SetQuality(3);
    return p;
}

// One object: a rectangle with a hole, filled with a solid colour.
void Feed(Effects& effects, const V2DOutline& outline, DWORD colour = 0x3060C0)
{
    effects.SetObjectCount(1);
    effects.SetOutlines({outline}, {outline.GetBBox()});
    VorelGDI::CFillSolid fill(colour);
    effects.SetFills({&fill});
    effects.SetTransparencies({nullptr});
    effects.SetFillsHaveTranslation();
}

V2DOutline Frame()
{
    V2DOutline outline = Rectangle(0, 0, 2 * kInch, kInch);
    const CPoint hole[4] = {{kInch / 2, kInch / 3},
                            {kInch * 3 / 2, kInch / 3},
                            {kInch * 3 / 2, kInch * 2 / 3},
                            {kInch / 2, kInch * 2 / 3}};
    V2DPolyPolygon polygons = outline.GetPolygons(0);
    polygons.AddPolygon(hole, 4);
    V2DOutline framed;
    framed.Add(polygons, true);
    return framed;
}

QByteArray PropertyXml(Parameters& p, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    EXPECT_TRUE(p.GetProperties(write.GetRoot()));
    return VCPropertyXml::Write(*write.GetRoot());
}

bool ReadPropertyXml(const QByteArray& xml, Parameters& p)
{
    VCClassPropertySession read(nullptr, false, true);
    VCPropertyXml::Read(xml, *read.GetRoot());
    return p.SetProperties(read.GetRoot());
}

} // namespace

TEST(ThreeDEffects, BevelledExtrusionUnderTwoLightsMatchesGolden)
{
    Effects effects;
    effects.SetParameters(Bevelled());
    Feed(effects, Frame());
    const QImage* drawing = effects.Draw(96, 1);
    ASSERT_NE(drawing, nullptr);
    ExpectMatchesGolden(*drawing, "threed-bevelled-frame.png");
    // The hole stays open: the centre of the box shows nothing.
    EXPECT_EQ(qAlpha(drawing->pixel(drawing->width() / 2, drawing->height() / 2)), 0);
}

TEST(ThreeDEffects, LightAndRendererChangeTheShading)
{
    Effects effects;
    Parameters p = Bevelled();
    p.SetRotation(0, 0, 0);
    effects.SetParameters(p);
    Feed(effects, Rectangle(0, 0, kInch, kInch));
    const QImage lit = *effects.Draw(96, 1);
    const QImage diffuse = *effects.Draw(96, V3dApplet::MeshRenderer::DiffuseOnly);
    // Facing the viewer flat on, the front face takes the highlight only
    // from the specular renderer.
    const QPoint centre(lit.width() / 2, lit.height() / 2);
    EXPECT_GT(qRed(lit.pixel(centre)), qRed(diffuse.pixel(centre)));
    Parameters dark = p;
    for (int i = 0; i < Parameters::LightCount; ++i) {
        Parameters::Light off = dark.GetLight(i);
        off.enabled = false;
        dark.SetLight(i, off);
    }
    effects.SetParameters(dark);
    const QImage unlit = *effects.Draw(96, 1);
    EXPECT_LT(qBlue(unlit.pixel(centre)), qBlue(diffuse.pixel(centre)));
    EXPECT_EQ(qAlpha(unlit.pixel(centre)), 255);
}

TEST(ThreeDEffects, TurnAndPerspectiveMoveTheBox)
{
    Effects effects;
    Parameters flat;
    flat.SetRotation(0, 0, 0);
    flat.SetLength(3, 0);
    effects.SetParameters(flat);
    Feed(effects, Rectangle(kInch, kInch, 2 * kInch, 2 * kInch));
    // Seen straight on without perspective, the body covers its outline.
    EXPECT_EQ(effects.GetBBox(), CRect(kInch, kInch, 2 * kInch, 2 * kInch));
    Parameters near = flat;
    near.SetLength(3, kInch);
    effects.SetParameters(near);
    // Close up the front face looms larger, about the same centre.
    const CRect box = effects.GetBBox();
    EXPECT_LT(box.left, kInch);
    EXPECT_GT(box.right, 2 * kInch);
    EXPECT_NEAR((box.left + box.right) / 2.0, 1.5 * kInch, 2);
    Parameters turned = flat;
    turned.SetRotation(0, 90, 0);
    effects.SetParameters(turned);
    // Turned edge on, the width is the depth.
    EXPECT_NEAR(effects.GetBBox().Width(), flat.GetDepth(), 2);
}

TEST(ThreeDEffects, BadInputGivesNoDrawingOrABoundedOne)
{
    Effects effects;
    // Nothing fed, an outline without area, an open outline.
    EXPECT_EQ(effects.Draw(96, 1), nullptr);
    EXPECT_TRUE(effects.GetBBox().IsRectEmpty());
    Feed(effects, Rectangle(5, 5, 5, 5));
    EXPECT_EQ(effects.Draw(96, 1), nullptr);
    V2DOutline open;
    open.Add(Rectangle(0, 0, kInch, kInch).GetPolygons(0), false);
    Feed(effects, open);
    EXPECT_EQ(effects.Draw(96, 1), nullptr);

    Feed(effects, Rectangle(0, 0, kInch, kInch));
    EXPECT_EQ(effects.Draw(0, 1), nullptr);
    EXPECT_EQ(effects.Draw(-5, 1), nullptr);
    const QImage* huge = effects.Draw(1000000000, 1);
    ASSERT_NE(huge, nullptr);
    EXPECT_LE(qint64(huge->width()) * huge->height(), V3dApplet::MeshRenderer::MaxPixels);

    // Not finite values in the parameters take the defaults.
    Parameters p;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    p.SetRotation(nan, inf, -inf);
    p.SetMaterial(nan, inf, nan, -inf);
    Parameters::Light light = p.GetLight(0);
    light.x = nan;
    light.intensity = inf;
    p.SetLight(0, light);
    p.SetLength(0, -100);
    p.SetQuality(99);
    const Parameters defaults;
    EXPECT_EQ(p.GetRotationX(), defaults.GetRotationX());
    EXPECT_EQ(p.GetAmbient(), defaults.GetAmbient());
    EXPECT_TRUE(std::isfinite(p.GetLight(0).x));
    EXPECT_EQ(p.GetLength(0), 0);
    EXPECT_EQ(p.GetQuality(), Parameters::MaxQuality);
    effects.SetParameters(p);
    EXPECT_NE(effects.Draw(96, 1), nullptr);
}

TEST(ThreeDEffects, ParametersRoundTripThroughBothForms)
{
    Parameters p = Bevelled();
    p.SetQuality(Parameters::FixedQuality);
    // A texture other than the default, each field set.
    p.SetTexture({Parameters::ProjectSide, Parameters::OrientBoth, true, true, true});
    Parameters read;
    ArchiveRoundTrip([&](CArchive& ar) { p.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read, p);
    for (bool writesAll : {false, true}) {
        Parameters fromXml;
        ASSERT_TRUE(ReadPropertyXml(PropertyXml(p, writesAll), fromXml));
        EXPECT_EQ(fromXml, p) << writesAll;
    }
    // Defaults leave the form empty but read back whole.
    Parameters defaults;
    Parameters changed = Bevelled();
    ASSERT_TRUE(ReadPropertyXml(PropertyXml(defaults, false), changed));
    EXPECT_EQ(changed, defaults);
}

TEST(ThreeDEffects, StoredValuesOutOfRangeAreLimited)
{
    // A schema the reader does not know is refused.
    const QByteArray future = ArchiveBytes([](CArchive& ar) { ar << LONG(9); });
    EXPECT_EQ(ArchiveLoadCause(future, [](CArchive& ar) { Parameters().Serialize(ar); }),
              CArchiveException::badSchema);
    VCClassPropertySession session(nullptr, false, true);
    IClassProperty* node = session.GetRoot();
    node->SetValue(u"Depth", CVariant(-5));
    node->SetValue(u"Bevel", CVariant(77));
    node->SetValue(u"Quality", CVariant(0));
    node->SetValue(u"Shininess", CVariant(1e300));
    Parameters p;
    ASSERT_TRUE(p.SetProperties(node));
    EXPECT_EQ(p.GetDepth(), 0);
    EXPECT_EQ(p.GetBevelKind(), Parameters::BevelNone);
    EXPECT_EQ(p.GetQuality(), 1);
    EXPECT_EQ(p.GetShininess(), 256);
}

// A red light on a white face: the face and the light's ball turn red,
// a white light leaves them grey; the colour is stored in both forms, and
// a first-schema archive (no colours) reads white lights.
TEST(ThreeDEffects, ALightsColourTintsWhatItLights)
{
    constexpr std::uint32_t kRed = 0x0000FF;
    Parameters p = Bevelled();
    p.SetRotation(0, 0, 0);
    Parameters::Light off = p.GetLight(1);
    off.enabled = false;
    p.SetLight(1, off);
    Parameters red = p;
    Parameters::Light light = red.GetLight(0);
    light.colour = kRed;
    red.SetLight(0, light);
    struct Row
    {
        const char* name;
        const Parameters& parameters;
        bool tinted;
    };
    for (const Row& row : {Row{"white light", p, false}, Row{"red light", red, true}}) {
        Effects effects;
        effects.SetParameters(row.parameters);
        Feed(effects, Rectangle(0, 0, kInch, kInch), 0xFFFFFF);
        const QImage* drawing = effects.Draw(96, V3dApplet::MeshRenderer::DiffuseOnly);
        ASSERT_NE(drawing, nullptr) << row.name;
        const QRgb face = drawing->pixel(drawing->width() / 2, drawing->height() / 2);
        if (row.tinted)
            EXPECT_GT(qRed(face), qGreen(face) + 40) << row.name;
        else
            EXPECT_NEAR(qRed(face), qGreen(face), 2) << row.name;
        EXPECT_NEAR(qGreen(face), qBlue(face), 2) << row.name;
        const QImage ball = effects.DrawPreview(40, 1, 0);
        const QRgb lit = ball.pixel(14, 14);
        EXPECT_GT(qRed(lit), 60) << row.name;
        EXPECT_EQ(qGreen(lit) == 0, row.tinted) << row.name;
    }

    Parameters read;
    ArchiveRoundTrip([&](CArchive& ar) { red.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetLight(0).colour, kRed);
    for (bool writesAll : {false, true}) {
        Parameters fromXml;
        ASSERT_TRUE(ReadPropertyXml(PropertyXml(red, writesAll), fromXml));
        EXPECT_EQ(fromXml, red) << writesAll;
    }
    // The first schema: the same fields without the two colours, the
    // texture and the curves at the end.
    QByteArray first = ArchiveBytes([&](CArchive& ar) { red.Serialize(ar); });
    first.chop(2 * 4 + kTextureBytes + kNoCurvesBytes);
    first[0] = 1;
    Parameters old;
    EXPECT_EQ(ArchiveLoad(first, [&](CArchive& ar) { old.Serialize(ar); }), 0);
    EXPECT_EQ(old.GetLight(0).colour, 0xFFFFFFu);
    EXPECT_EQ(old.GetLight(0).intensity, red.GetLight(0).intensity);
}

namespace {

// A square red on its left half and blue on its right, half an inch deep,
// drawn at 96 dpi with diffuse light only.
QImage TwoColourDrawing(const Parameters& parameters)
{
    Effects effects;
    effects.SetParameters(parameters);
    effects.SetObjectCount(1);
    const V2DOutline square = Rectangle(0, 0, kInch, kInch);
    effects.SetOutlines({square}, {square.GetBBox()});
    VorelGDI::CFillLinear fill(Pairs({{0, 0x0000FF}, {5000, 0x0000FF}, {5001, 0xFF0000}, {10000, 0xFF0000}}));
    fill.SetControlPoints(POINT{0, 0}, POINT{kInch, 0});
    effects.SetFills({&fill});
    effects.SetTransparencies({nullptr});
    effects.SetFillsHaveTranslation();
    const QImage* drawing = effects.Draw(96, V3dApplet::MeshRenderer::DiffuseOnly);
    return drawing ? *drawing : QImage();
}

Parameters Textured(double turn, int projection, int orientation, bool stretched, bool radialFlip)
{
    Parameters p;
    p.SetLength(0, kInch / 2);
    p.SetRotation(0, turn, 0);
    Parameters::Texture texture;
    texture.projection = projection;
    texture.orientation = orientation;
    texture.tile = stretched;
    texture.radialFlip = radialFlip;
    p.SetTexture(texture);
    return p;
}

// Red and blue pixels of a drawing.
std::pair<int, int> RedAndBlue(const QImage& image)
{
    int red = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) > qBlue(p) + 30;
            blue += qBlue(p) > qRed(p) + 30;
        }
    return {red, blue};
}

} // namespace

// Turned to show a wall, the front projection gives the wall its edge's
// colour; the side projection lays the picture along it, both colours.
TEST(ThreeDEffects, TheSideProjectionLaysThePictureAlongTheWalls)
{
    for (const double turn : {-60.0, 60.0}) {
        SCOPED_TRACE(turn);
        const auto front = RedAndBlue(TwoColourDrawing(Textured(turn, Parameters::ProjectFront, 0, true, false)));
        const auto side = RedAndBlue(
            TwoColourDrawing(Textured(turn, Parameters::ProjectSide, Parameters::OrientHorizontal, true, false)));
        ASSERT_GT(front.first + front.second, 0);
        const int frontImbalance = std::abs(front.first - front.second);
        const int sideImbalance = std::abs(side.first - side.second);
        EXPECT_LT(sideImbalance * 3, frontImbalance) << front.first << "/" << front.second << " against "
                                                     << side.first << "/" << side.second;
    }
}

// Seen from the front, a wrap shows the picture's middle half across the
// face; the radial flip runs it round the other way, mirrored.
TEST(ThreeDEffects, AWrapRunsRoundTheBodyAndItsRadialFlipMirrorsIt)
{
    struct Row
    {
        const char* name;
        Parameters parameters;
        bool leftRed;
    };
    const Row rows[] = {
        {"front", Textured(0, Parameters::ProjectFront, 0, true, false), true},
        {"wrap", Textured(0, Parameters::ProjectWrap, Parameters::OrientHorizontal, true, false), true},
        {"wrap, flipped", Textured(0, Parameters::ProjectWrap, Parameters::OrientHorizontal, true, true), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage drawing = TwoColourDrawing(row.parameters);
        ASSERT_FALSE(drawing.isNull());
        const QRgb left = drawing.pixel(drawing.width() / 5, drawing.height() / 2);
        const QRgb right = drawing.pixel(drawing.width() * 4 / 5, drawing.height() / 2);
        EXPECT_EQ(qRed(left) > qBlue(left), row.leftRed);
        EXPECT_EQ(qRed(right) > qBlue(right), !row.leftRed);
    }
}

// A second-schema archive reads the front projection; a wrap never lies
// both ways, and unknown values read as the first.
TEST(ThreeDEffects, AnOlderOrUnknownTextureReadsAsOneThatCanBeDrawn)
{
    Parameters p = Bevelled();
    p.SetTexture({Parameters::ProjectSide, Parameters::OrientBoth, true, true, false});
    QByteArray second = ArchiveBytes([&](CArchive& ar) { p.Serialize(ar); });
    second.chop(kNoCurvesBytes + kTextureBytes);
    second[0] = 2;
    Parameters old;
    EXPECT_EQ(ArchiveLoad(second, [&](CArchive& ar) { old.Serialize(ar); }), 0);
    EXPECT_EQ(old.GetTexture(), Parameters::Texture());
    EXPECT_EQ(old.GetDepth(), p.GetDepth());

    struct Row
    {
        int projection;
        int orientation;
        int projectionRead;
        int orientationRead;
    };
    const Row rows[] = {{Parameters::ProjectWrap, Parameters::OrientBoth, Parameters::ProjectWrap,
                         Parameters::OrientHorizontal},
                        {Parameters::ProjectWrap, Parameters::OrientVertical, Parameters::ProjectWrap,
                         Parameters::OrientVertical},
                        {7, -1, Parameters::ProjectFront, Parameters::OrientHorizontal}};
    for (const Row& row : rows) {
        Parameters limited;
        limited.SetTexture({row.projection, row.orientation, false, false, false});
        EXPECT_EQ(limited.GetTexture().projection, row.projectionRead);
        EXPECT_EQ(limited.GetTexture().orientation, row.orientationRead);
    }
}

namespace {

// A bevel that rises steeply from the edge and flattens inwards.
V2DDblCurve SteepProfile()
{
    V2DDblCurve curve;
    curve.StartCurve(V2DDblPoint{0, 0});
    curve.AddCubic(V2DDblPoint{0, 0.6}, V2DDblPoint{0.3, 0.9}, V2DDblPoint{0.5, 0.95}, V2DCurve::Smooth,
                   V2DCurve::Smooth);
    curve.AddCubic(V2DDblPoint{0.7, 1}, V2DDblPoint{1, 1}, V2DDblPoint{1, 1}, V2DCurve::Sharp, V2DCurve::Sharp);
    return curve;
}

} // namespace

// The custom curves are kept in both stored forms; a bevel of the custom
// kind follows its curve, and without a curve it is no bevel.
TEST(ThreeDEffects, CustomProfilesRoundTripAndShapeTheBevel)
{
    Parameters p = Bevelled();
    p.SetBevelKind(Parameters::BevelCustom);
    p.SetBevelCurve(SteepProfile());
    V2DDblCurve lathe;
    lathe.StartCurve(V2DDblPoint{0, 0.25});
    lathe.AddCubic(V2DDblPoint{0.2, 0.25}, V2DDblPoint{0.8, 0.75}, V2DDblPoint{1, 0.75}, V2DCurve::Sharp,
                   V2DCurve::Sharp);
    p.SetLatheCurve(lathe);
    ASSERT_EQ(p.GetBevelCurve().GetPointCount(), 7);
    Parameters read;
    ArchiveRoundTrip([&](CArchive& ar) { p.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read, p);
    EXPECT_EQ(read.GetLatheCurve().GetType(1), p.GetLatheCurve().GetType(1));
    for (bool writesAll : {false, true}) {
        Parameters fromXml;
        ASSERT_TRUE(ReadPropertyXml(PropertyXml(p, writesAll), fromXml));
        EXPECT_EQ(fromXml, p) << writesAll;
    }

    const auto drawn = [](const Parameters& parameters) {
        Effects effects;
        effects.SetParameters(parameters);
        Feed(effects, Frame());
        const QImage* drawing = effects.Draw(96, 1);
        return drawing ? *drawing : QImage();
    };
    Parameters none = p;
    none.SetBevelKind(Parameters::BevelNone);
    Parameters round = p;
    round.SetBevelKind(Parameters::BevelRound);
    const QImage custom = drawn(p);
    ASSERT_FALSE(custom.isNull());
    EXPECT_NE(custom, drawn(none));
    EXPECT_NE(custom, drawn(round));
    Parameters empty = p;
    empty.SetBevelCurve(V2DDblCurve());
    EXPECT_EQ(drawn(empty), drawn(none));
}

// A stored curve that is no chain of cubics inside the unit square reads
// as none (points outside are brought in); a third-schema archive has no
// curves, and a count past the limit is refused.
TEST(ThreeDEffects, StoredCurvesThatCannotBeEditedReadAsNone)
{
    struct Row
    {
        const char16_t* text;
        int points;
    };
    const Row rows[] = {
        {u"0 0 1 0.3 0.3 1 0.6 0.6 1 1 1 1", 4},
        {u"0 0 1 0.3 0.3 1 0.6 0.6 1", 0},
        {u"0 0 1 0.3", 0},
        {u"0 0 1 0.3 nan 1 0.6 0.6 1 1 1 1", 0},
        {u"0 0 1 0.3 x 1 0.6 0.6 1 1 1 1", 0},
        {u"0 0 9 0.3 0.3 1 0.6 0.6 1 1 1 1", 0},
        {u"-4 0 1 0.3 0.3 1 0.6 7 1 1 1 1", 4},
        {u"", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        VCClassPropertySession session(nullptr, false, true);
        session.GetRoot()->SetValue(u"BevelCurve", CVariant(CString(row.text)));
        Parameters p;
        ASSERT_TRUE(p.SetProperties(session.GetRoot()));
        ASSERT_EQ(p.GetBevelCurve().GetPointCount(), row.points);
        for (int i = 0; i < row.points; ++i) {
            EXPECT_GE(p.GetBevelCurve().GetPoint(i).x, 0);
            EXPECT_LE(p.GetBevelCurve().GetPoint(i).y, 1);
        }
    }

    Parameters p = Bevelled();
    QByteArray third = ArchiveBytes([&](CArchive& ar) { p.Serialize(ar); });
    third.chop(kNoCurvesBytes);
    third[0] = 3;
    Parameters old;
    old.SetBevelCurve(SteepProfile());
    EXPECT_EQ(ArchiveLoad(third, [&](CArchive& ar) { old.Serialize(ar); }), 0);
    EXPECT_TRUE(old.GetBevelCurve().IsEmpty());
    EXPECT_EQ(old.GetDepth(), p.GetDepth());

    QByteArray huge = ArchiveBytes([&](CArchive& ar) { p.Serialize(ar); });
    huge.chop(kNoCurvesBytes);
    huge.append(ArchiveBytes([](CArchive& ar) { ar << LONG(Parameters::MaxCurveSegments + 1); }));
    EXPECT_EQ(ArchiveLoadCause(huge, [](CArchive& ar) { Parameters().Serialize(ar); }),
              CArchiveException::badIndex);
}
