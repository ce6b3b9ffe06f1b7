// A scheme applied to a site recolours every object that takes its colours
// from the scheme: the page looks exactly as if it had been drawn with the
// plain colours the new scheme resolves to.
#include "text/TextToolTestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "app/view/DornelView.h"
#include "model/GoldenImage.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/SchemeCmd.h"
#include "model/Border.h"
#include "model/ColourScheme.h"
#include "model/logo/LogoObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/Layer.h"
#include "model/ModelClock.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/Page.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "platform/threed/Parameters.h"
#include "settings/SchemeColour.h"
#include "support/MetafileWriter.h"
#include "support/TempDir.h"

namespace {

// Makes the colour of a scheme entry, with a tint: a reference to the
// document's scheme, or the plain colour a scheme gives it.
using ColourOf = std::function<std::unique_ptr<VorelGDI::CColour>(int index, short tint)>;

QuickShape* AddShape(Layer& layer, int shapeType, int x, int y, int width, int height)
{
    auto* shape = new QuickShape;
    shape->SetShapeType(shapeType);
    shape->SetSize(CSize(width, height));
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
    layer.AppendChild(shape);
    return shape;
}

VorelGDI::ColourIntPairs Stops(const ColourOf& colour, int first, int second, short tint = 0)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, *colour(first, 0));
    pairs.Add(5000, *colour(second, tint));
    pairs.Add(10000, *colour(first, -30));
    return pairs;
}

// A table whose cell fills and borders are scheme colours: the head row in
// one entry, the body in a tint of another, every border in a third.
TableObject* AddTable(DornelDoc& document, Layer& layer, const ColourOf& colour)
{
    auto* table = new TableObject;
    layer.AppendChild(table);
    table->SetSize(CSize(180000, 60000));
    table->InitTable(&document, 3, 3, false);
    CTableProxy& cells = *table->GetTable();
    const VorelGDI::CFillSolid border(*colour(1, 0));
    const VorelGDI::CLineStyleSolid thin(1500);
    cells.SetBorder(cells.GetCellRange(), Table::BorderApply::All, &border, &thin);
    const VorelGDI::CFillSolid head(*colour(3, 0));
    cells.SetFill(Table::CRange(0, 0, 3, 1), &head, nullptr, true);
    const VorelGDI::CFillSolid body(*colour(4, 50));
    cells.SetFill(Table::CRange(0, 1, 3, 3), &body, nullptr, true);
    // The body's text in a darker shade of another entry.
    for (int column = 0; column < 3; ++column) {
        Table::CCell& cell = *cells.GetCell(column, 1);
        cell.SetText(CString(u"Wd"));
        Story::CGlyphAttsDelta delta = *Story::Delta(Story::GlyphInt::Size, 11000);
        delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour(0, -20))));
        cell.GetStory()->ApplyDelta(delta);
    }
    table->Recompose();
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(20000, 180000)));
    return table;
}

// A shape in a scheme colour under a shadow: the object is drawn through
// its effects' cached picture, which a new scheme must not leave stale.
QuickShape* AddShadowedShape(Layer& layer, const ColourOf& colour)
{
    QuickShape* shape = AddShape(layer, 0, 20000, 250000, 70000, 40000);
    shape->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(1, 30)).get());
    CShadowEffect shadow;
    shadow.SetEnabled(true);
    shadow.SetAngleAndDistance(0.75, 4);
    shadow.SetRadius(3);
    shape->GetEffects(true)->SetEffect(shadow);
    return shape;
}

// The sample drawing (red, green and blue shapes) fitted to the rectangle.
MetaFileObject* AddDrawing(Layer& layer, const char16_t* name, const CRect& rect)
{
    Kernel::CPtr<VorelGDI::MetafileResource> resource(new VorelGDI::MetafileResource);
    const QByteArray bytes = MetafileWriter::SampleWmf();
    EXPECT_TRUE(resource->Create(bytes.constData(), bytes.size(), nullptr));
    resource->SetFileName(CString(name));
    auto* picture = new MetaFileObject(resource.get());
    layer.AppendChild(picture);
    picture->FitToRect(rect, false);
    return picture;
}

// A drawing whose red is mapped onto a scheme colour.
MetaFileObject* AddMappedPicture(Layer& layer, const ColourOf& colour)
{
    MetaFileObject* picture = AddDrawing(layer, u"drawing.wmf", CRect(100000, 250000, 190000, 295000));
    VorelGDI::CColourMapper mapper;
    if (const VorelGDI::CColourMapper* own = picture->GetColourMapper())
        mapper = *own;
    mapper.SetMapping(VorelGDI::MakeColourWord(255, 0, 0), *colour(3, -40));
    picture->SetColourMapper(&mapper);
    return picture;
}

// A drawing framed by a line in a scheme colour and by a border design.
// The design's pieces are pictures of their own colours, which no scheme
// changes.
MetaFileObject* AddBorderedPicture(Layer& layer, const ColourOf& colour)
{
    MetaFileObject* picture = AddDrawing(layer, u"framed.wmf", CRect(235000, 185000, 300000, 232000));
    picture->SetPenFill(std::make_unique<VorelGDI::CFillSolid>(*colour(2, -30)).get());
    picture->SetLineStyle(std::make_unique<VorelGDI::CLineStyleSolid>(3000).get());
    const Border checker(u"Checker", 9000);
    EXPECT_TRUE(checker.HasPieces()) << "the shipped border designs are not found";
    picture->SetBorder(&checker);
    return picture;
}

// Border art of nine tiles of fixed colours in front of a shape in a scheme
// colour.
QuickShape* AddDecoratedShape(Layer& layer, const ColourOf& colour)
{
    QuickShape* shape = AddShape(layer, 0, 225000, 318000, 80000, 32000);
    shape->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(1, 20)).get());
    DecorationObject decoration(ShapeTest::TileResource().get());
    decoration.SetWeight(7000);
    decoration.FitTo(CRect(0, 0, 80000, 32000));
    shape->SetFrontDecoration(&decoration);
    shape->InvalidateBounds(0);
    return shape;
}

// A 3-D body around a square in a scheme colour: drawn from the 3-D
// library's cached rendering.
ThreeDObject* AddThreeD(Layer& layer, const ColourOf& colour)
{
    auto* threeD = new ThreeDObject;
    auto* content = new QuickShape;
    content->SetShapeType(0);
    content->SetSize(CSize(45000, 45000));
    content->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(2, 0)).get());
    threeD->AppendChild(content);
    V3dApplet::Parameters parameters;
    parameters.SetBevelKind(V3dApplet::Parameters::BevelFlat);
    parameters.SetLength(1, 6000);
    parameters.SetLength(2, 6000);
    threeD->SetParameters(parameters);
    threeD->UpdateEffects(content);
    threeD->SetTransform(V2DLtGeneral(V2DLtTranslate(530000, 125000)));
    layer.AppendChild(threeD);
    return threeD;
}

// A shape whose edge is feathered: the effect's picture holds the shape's
// own pixels, so a new scheme must have it made again.
QuickShape* AddFeatheredShape(Layer& layer, const ColourOf& colour)
{
    QuickShape* shape = AddShape(layer, 0, 525000, 205000, 65000, 45000);
    shape->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(3, -20)).get());
    CFeatherEffect feather;
    feather.SetEnabled(true);
    feather.SetBlur(4);
    shape->GetEffects(true)->SetEffect(feather);
    return shape;
}

LogoObject* AddLogo(Layer& layer, const ColourOf& colour)
{
    auto* logo = new LogoObject;
    layer.AppendChild(logo);
    QuickShape* mark = AddShape(layer, 1, 200000, 250000, 55000, 45000);
    mark->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(4, -30)).get());
    mark->Unlink();
    logo->AppendChild(mark);
    return logo;
}

ArtTextObject* AddArtText(DornelDoc& document, Layer& layer, Story::FixedMetricsFontProvider& fonts,
                          const ColourOf& colour)
{
    auto* art = new ArtTextObject;
    art->CreateStory(document.GetStoryRoot());
    art->GetArtLayout()->SetFontProvider(&fonts);
    Story::CStory& story = *art->GetArtStory();
    story.SetText(CString(u"Heading"));
    art->SetTextSize(48000);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour(0, 40))));
    Story::CSelection range(story.ToLogPos(0), story.ToLogPos(story.GetText().GetLength()));
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&range);
    art->SetTransform(V2DLtGeneral(V2DLtTranslate(340000, 75000)));
    layer.AppendChild(art);
    art->GetArtLayout()->Compose(true);
    return art;
}

// Large text along an arch, in a scheme colour.
PathTextObject* AddPathText(DornelDoc& document, Layer& layer, const ColourOf& colour)
{
    V2DCurve arch;
    arch.StartCurve(CPoint(0, 45000), V2DCurve::Smooth);
    arch.AddCubic(CPoint(45000, -15000), CPoint(180000, -15000), CPoint(225000, 45000), V2DCurve::Smooth,
                  V2DCurve::Smooth);
    V2DPolyCurve path;
    path.AddCurve(arch);
    auto* object = new PathTextObject(path);
    object->SetStoryRootCache(document.GetStoryRoot());
    PathTextCurve* curve = object->CreateCurve(0);
    EXPECT_NE(curve, nullptr);
    if (!curve) {
        delete object;
        return nullptr;
    }
    Story::CStory& story = *curve->GetStory();
    story.SetText(CString(u"along the path"));
    Story::CGlyphAttsDelta delta = *Story::Delta(Story::GlyphInt::Size, 30000);
    delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour(1, -40))));
    Story::CSelection range(story.ToLogPos(0), story.ToLogPos(story.GetText().GetLength()));
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&range);
    curve->ComposeText(true);
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(340000, 300000)));
    layer.AppendChild(object);
    return object;
}

// One object of each kind the page draws in scheme colours: a solid fill
// and line, the three gradient kinds with scheme stops, tints, a group and
// a table's cells and borders.
std::vector<DrawObject*> BuildPage(DornelDoc& document, Layer& layer, const ColourOf& colour)
{
    QuickShape* box = AddShape(layer, 0, 20000, 20000, 90000, 60000);
    box->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(0, 0)).get());
    box->SetPenFill(std::make_unique<VorelGDI::CFillSolid>(*colour(1, 0)).get());
    box->SetLineStyle(std::make_unique<VorelGDI::CLineStyleSolid>(4000).get());

    QuickShape* linear = AddShape(layer, 0, 130000, 20000, 90000, 60000);
    linear->SetBrushFill(std::make_unique<VorelGDI::CFillLinear>(Stops(colour, 2, 3)).get());

    QuickShape* ellipse = AddShape(layer, 1, 20000, 100000, 90000, 60000);
    auto elliptical = std::make_unique<VorelGDI::CFillEllipse>();
    elliptical->SetColourIntPairs(Stops(colour, 4, 0, 40));
    ellipse->SetBrushFill(elliptical.get());

    QuickShape* cone = AddShape(layer, 0, 130000, 100000, 90000, 60000);
    auto conical = std::make_unique<VorelGDI::CFillConical>();
    conical->SetColourIntPairs(Stops(colour, 1, 2));
    cone->SetBrushFill(conical.get());

    auto* group = new GroupObject;
    layer.AppendChild(group);
    QuickShape* inner = AddShape(layer, 0, 240000, 20000, 60000, 140000);
    inner->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(3, 60)).get());
    inner->SetPenFill(std::make_unique<VorelGDI::CFillSolid>(*colour(4, -50)).get());
    inner->SetLineStyle(std::make_unique<VorelGDI::CLineStyleSolid>(2000).get());
    inner->Unlink();
    group->AppendChild(inner);
    TableObject* table = AddTable(document, layer, colour);
    return {box, linear, ellipse, cone, group, table};
}

// A scheme of eleven colours of its own, the page drawn in its background
// colour or in its on-page colour.
std::unique_ptr<ColourScheme> SchemeOf(const CString& name, const std::vector<DWORD>& colours, bool onPageColour)
{
    auto scheme = std::make_unique<ColourScheme>();
    scheme->SetName(name);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const VorelGDI::CRGBColour colour(colours[i]);
        scheme->SetColour(UINT(i), &colour);
    }
    scheme->SetTransparentPageBackground(!onPageColour);
    return scheme;
}

QRgb Tinted(const ColourScheme& scheme, UINT index, short tint)
{
    std::unique_ptr<VorelGDI::CColour> colour(scheme.GetColour(index)->Clone());
    colour->SetTint(tint);
    return colour->ToQColor().rgb();
}

int CountPixels(const QImage& image, QRgb colour, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

class SchemeRecolour : public TextToolTests::TextToolTest
{
protected:
    void SetUp() override
    {
        // The shipped border designs, with a user registry of the test's own.
        const QString data = qEnvironmentVariable("TESSARY_TEST_DATA", QStringLiteral("."));
        VCAppRegistry::Instance()->SetFiles(m_registryDir.File(QStringLiteral("user.txt")),
                                            QDir(data).filePath(QStringLiteral("../../resources/registry.txt")));
        TextToolTest::SetUp();
        // Room for every kind: the page's upper half at full size.
        View().resize(820, 560);
        Harness().Settle();
    }
    Layer& PageLayer() { return *Document().GetSpreads().GetAt(0)->GetNextLayer(); }
    // What the view shows once the program's idle work has made the stale
    // previews (effects, 3-D renderings) again.
    QImage Render()
    {
        Harness().Settle();
        // Previews wait a while after each change; the clock moves on a
        // little with every idle step, as it would between them.
        for (int step = 0; step < 1000; ++step) {
            ModelClock::Advance(300);
            if (!Document().IdleStep())
                break;
        }
        ModelClock::Reset();
        return Harness().FreshRender();
    }
    void Build(const ColourOf& colour)
    {
        m_built = BuildPage(Document(), PageLayer(), colour);
        m_built.push_back(AddShadowedShape(PageLayer(), colour));
        m_built.push_back(AddMappedPicture(PageLayer(), colour));
        m_built.push_back(AddLogo(PageLayer(), colour));
        m_built.push_back(AddBorderedPicture(PageLayer(), colour));
        m_built.push_back(AddDecoratedShape(PageLayer(), colour));
        m_built.push_back(AddThreeD(PageLayer(), colour));
        m_built.push_back(AddFeatheredShape(PageLayer(), colour));
        m_built.push_back(AddArtText(Document(), PageLayer(), m_fonts, colour));
        if (PathTextObject* path = AddPathText(Document(), PageLayer(), colour))
            m_built.push_back(path);
        // The frame's text in a scheme colour too, its first word a link
        // drawn in the scheme's hyperlink colour.
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour(2, -20))));
        Story::CSelection range(Story()->ToLogPos(0), Story()->ToLogPos(Story()->GetText().GetLength()));
        Story::CCmdApplyGlyphDelta command(&delta);
        command.Do(&range);
        // The second word highlighted in a tint of a scheme colour.
        Story::CGlyphAttsDelta marked;
        marked.Add(Story::GlyphAtt::Highlight, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour(4, 40))));
        Story::CSelection second(Story()->ToLogPos(7), Story()->ToLogPos(14));
        Story::CCmdApplyGlyphDelta highlight(&marked);
        highlight.Do(&second);
        auto* link = new Story::CHyperLinkAtt(Story::GlyphHyperLink::Url);
        link->SetUsingHyperLinkColour(true);
        Story::CGlyphAttsDelta linked;
        linked.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
        Story::CSelection word(Story()->ToLogPos(0), Story()->ToLogPos(6));
        Story::CCmdApplyGlyphDelta linkCommand(&linked);
        linkCommand.Do(&word);
        FrameAt(0)->GetFrameLayout()->FullUpdate();
    }
    void ClearPage()
    {
        for (DrawObject* object : m_built) {
            object->Unlink();
            delete object;
        }
        m_built.clear();
    }
    void TearDown() override
    {
        ClearPage();
        TextToolTest::TearDown();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // The view's pixels over a rectangle of the paper.
    QRect ClientRect(const CRect& paper)
    {
        return QRect(Harness().ToClient(paper.TopLeft()), Harness().ToClient(paper.BottomRight())).normalized();
    }

    TempDir m_registryDir;
    std::vector<DrawObject*> m_built;
};

// Where each kind shows in the scheme's colours: the colour it takes, the
// part of the page it covers and how many pixels there show it at least.
struct KindRow
{
    const char* kind;
    std::function<QRgb(const ColourScheme&)> colour;
    CRect paper;
    int pixels;
};

TEST_F(SchemeRecolour, EachSchemeDrawsThePageInItsOwnColours)
{
    DornelDoc& document = Document();
    Story()->SetText(CString(u"Scheme colours reach the text."));
    // The site starts with a scheme of its own.
    const std::unique_ptr<ColourScheme> original = SchemeOf(
        u"Site",
        {0x203040u, 0x405060u, 0x6080A0u, 0xA0C0E0u, 0xE0E0E0u, 0x102030u, 0x302010u, 0xF0F8F0u, 0x203020u,
         0x302030u, 0xF8F0F0u},
        false);
    document.ApplyColourScheme(*original, 7);
    ASSERT_NE(document.GetColourScheme(), nullptr);
    std::vector<std::unique_ptr<ColourScheme>> schemes;
    schemes.push_back(SchemeOf(u"Sunrise",
                               {0x0040FFu, 0x00C0FFu, 0x2080FFu, 0x80E0FFu, 0x102040u, 0xC02000u, 0x800080u,
                                0xD0F0FFu, 0x008000u, 0x0000C0u, 0xE0FFE0u},
                               false));
    schemes.push_back(SchemeOf(u"Harbour",
                               {0x804000u, 0xC08040u, 0x404040u, 0xF0F0F0u, 0x000000u, 0x00A000u, 0x0060A0u,
                                0xFFE0C0u, 0xA00000u, 0x00A0A0u, 0xC0FFFFu},
                               true));
    schemes.push_back(SchemeOf(u"Greys",
                               {0x808080u, 0x808080u, 0xFFFFFFu, 0x000000u, 0x7F7F7Fu, 0x0000FFu, 0x00FF00u,
                                0xE8E8E8u, 0xFF0000u, 0xFF00FFu, 0xD8D8D8u},
                               false));

    const KindRow rows[] = {
        {"quick shape fill", [](const ColourScheme& s) { return Tinted(s, 0, 0); }, CRect(20000, 20000, 110000, 80000), 1500},
        {"table head row", [](const ColourScheme& s) { return Tinted(s, 3, 0); }, CRect(20000, 180000, 200000, 200000), 500},
        {"table body tint", [](const ColourScheme& s) { return Tinted(s, 4, 50); }, CRect(20000, 200000, 200000, 240000), 500},
        {"group member tint", [](const ColourScheme& s) { return Tinted(s, 3, 60); }, CRect(240000, 20000, 300000, 160000), 1500},
        {"frame text", [](const ColourScheme& s) { return Tinted(s, 2, -20); }, CRect(320000, 100000, 500000, 136000), 20},
        {"frame text highlight in a tint", [](const ColourScheme& s) { return Tinted(s, 4, 40); }, CRect(320000, 100000, 500000, 136000), 100},
        {"table cell text", [](const ColourScheme& s) { return Tinted(s, 0, -20); }, CRect(20000, 200000, 200000, 240000), 30},
        {"picture line beside a border design", [](const ColourScheme& s) { return Tinted(s, 2, -30); }, CRect(230000, 180000, 305000, 237000), 150},
        {"shape under border art", [](const ColourScheme& s) { return Tinted(s, 1, 20); }, CRect(232000, 325000, 298000, 343000), 800},
        {"feathered shape", [](const ColourScheme& s) { return Tinted(s, 3, -20); }, CRect(525000, 205000, 590000, 250000), 1200},
        {"path text", [](const ColourScheme& s) { return Tinted(s, 1, -40); }, CRect(330000, 270000, 580000, 360000), 50},
        {"hyperlink colour", [](const ColourScheme& s) { return Tinted(s, ColourScheme::Hyperlink, 0); }, CRect(320000, 100000, 500000, 136000), 10},
        {"object under a shadow", [](const ColourScheme& s) { return Tinted(s, 1, 30); }, CRect(20000, 250000, 90000, 290000), 2500},
        {"picture colour mapped to entry 4", [](const ColourScheme& s) { return Tinted(s, 3, -40); }, CRect(100000, 250000, 190000, 295000), 1000},
        {"logo", [](const ColourScheme& s) { return Tinted(s, 4, -30); }, CRect(200000, 250000, 255000, 295000), 1500},
        {"art text", [](const ColourScheme& s) { return Tinted(s, 0, 40); }, CRect(340000, 20000, 600000, 100000), 100},
        {"page background", [](const ColourScheme& s) {
             return Tinted(s, s.GetTransparentPageBackground() ? ColourScheme::Background : ColourScheme::PageBackground, 0);
         }, CRect(262000, 250000, 310000, 292000), 2500},
    };

    const ColourOf byReference = [&document](int index, short tint) {
        auto colour = std::make_unique<SchemeColour>(index, document.GetColourScheme());
        colour->SetTint(tint);
        return std::unique_ptr<VorelGDI::CColour>(std::move(colour));
    };
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme->GetName().ToQString().toStdString());
        ClearPage();
        Build(byReference);
        document.GetCmdStack()->Clear();
        const QImage before = Render();

        {
            CmdTransaction transaction(&document, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SchemeCmd(document, *scheme, 7, 0)));
        }
        const QImage recoloured = Render();
        EXPECT_NE(recoloured, before) << "the scheme changed nothing on the page";
        const std::string golden = "schemes/page-" + scheme->GetName().ToQString().toLower().toStdString() + ".png";
        ExpectMatchesGolden(recoloured, golden.c_str());
        for (const KindRow& row : rows)
            EXPECT_GE(CountPixels(recoloured, row.colour(*scheme), ClientRect(row.paper)), row.pixels)
                << row.kind << " does not show in the scheme's colour";
        // A border design and border art are pictures of their own colours
        // (both opaque here), which the scheme leaves as they were.
        const std::pair<const char*, CRect> ownColours[] = {
            {"border design", CRect(238500, 200000, 242000, 220000)},
            {"border art", CRect(219000, 322000, 224000, 346000)},
        };
        for (const auto& [kind, paper] : ownColours)
            EXPECT_EQ(recoloured.copy(ClientRect(paper)), before.copy(ClientRect(paper))) << kind << " changed";
        // The 3-D body is lit, so it shows shades of its colour rather than
        // the colour: it must at least be drawn again.
        const QRect body = ClientRect(CRect(520000, 115000, 605000, 200000));
        EXPECT_NE(recoloured.copy(body), before.copy(body)) << "the 3-D object is drawn from its old rendering";

        // The same page built in the colours the scheme resolves to.
        ClearPage();
        const ColourOf plain = [&scheme](int index, short tint) {
            std::unique_ptr<VorelGDI::CColour> colour(scheme->GetColour(UINT(index))->Clone());
            colour->SetName(CString());
            colour->SetTint(tint);
            return colour;
        };
        Build(plain);
        const QImage expected = Render();
        EXPECT_EQ(recoloured, expected) << "a referring object kept its old colour";

        // Undo gives back the first page exactly.
        ClearPage();
        Build(byReference);
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        EXPECT_EQ(Render(), before);
    }
}

} // namespace
