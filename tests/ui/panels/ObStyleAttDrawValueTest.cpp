/*
 * Paints style attributes through DrawValue and checks what lands in a row's value column: swatch
 * pixels, frames, background and text. A test takes pixels from Picture, which paints into an
 * image probed at fixed places, and strings, positions and colours from a TextRecorder, which
 * drops everything except text. The probe places follow from kCell and an inset of 3 pixels, so a
 * change to the column split or the inset moves them together. The border test first needs a
 * BorderDesigns, which points the shared application registry at designs of its own. The last test
 * goes through the editor's tree and probes a grab of its viewport.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPaintEngine>
#include <QPainter>
#include <QImage>
#include <QPalette>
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
#include "model/styles/ObStyleAtt_LineStyleComponent.h"
#include "model/styles/ObStyleAtt_3DComponent.h"
#include "model/styles/ObStyleAtt_FilterEffectComponent.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/styles/ObStyleAtt_Warp.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "model/shapes/DecorationObject.h"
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

// qRgb sets the alpha byte to 255, so these constants are masked with 0xFFFFFF before they are
// compared with what At returns.
constexpr QRgb kFrame = qRgb(90, 90, 90);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(127, 127, 127);
// Magenta marks a pixel that nothing has painted; it differs from the frame, the white and grey
// squares and the colours the swatches here use.
constexpr QRgb kUntouched = qRgb(255, 0, 255);

// A cell of 200 by 20: the value column is x 105 to 199 (95 wide), and a
// value drawn inside it, 3 pixels in, is x 108 to 196, y 3 to 16. A swatch
// is its left square (x 108 to 121) framed at x 107 and 122, y 2 and 17;
// the text beside it starts at x 125.
const CRect kCell(0, 0, 200, 20);
// The column's left edge 105 plus the inset of 3. A square of 14 puts the right frame at 108 + 14
// = 122, and 3 more give kTextLeft.
constexpr int kSwatchLeft = 108;
constexpr int kTextLeft = 125;

// Drops the alpha byte, so a stored 0xFFFF00FF reads as 0xFF00FF and two pixels compare by colour
// alone.
QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// The image starts out filled with kUntouched, so a test can tell a pixel that DrawValue left
// alone from one painted in the background colour. It stays 200 by 20 whatever the cell is, which
// is why the 400-wide cell of the border test goes to the TextRecorder instead.
QImage Picture(const ObStyleAtt& attribute, const CRect& cell = kCell)
{
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    attribute.DrawValue(painter, cell);
    return image;
}

// The texts a painting draws, where they start and in which colour.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        std::string text;
        double x;
        QColor colour;
    };

    // Empties the engine's list first, so one recorder can serve many attributes in turn, and
    // returns a copy, so an earlier result survives the next call.
    std::vector<Text> Record(const ObStyleAtt& attribute, const CRect& cell = kCell)
    {
        m_engine.texts.clear();
        QPainter painter(this);
        attribute.DrawValue(painter, cell);
        painter.end();
        return m_engine.texts;
    }
    // Drops position and colour, for checks where the strings and their number are enough.
    std::vector<std::string> Texts(const ObStyleAtt& attribute)
    {
        std::vector<std::string> texts;
        for (const Text& text : Record(attribute))
            texts.push_back(text.text);
        return texts;
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // Qt asks here for the size and resolution of the device. The size is that of kCell, and 96
    // dots per inch are reported whatever the screen has.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 200;
        case PdmHeight: return 20;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt expects this ratio as a scaled whole number, so a ratio of 1 is the scale itself.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // The empty overrides swallow rectangles, lines, shapes and images, so a swatch or a
    // background leaves no trace and a recording holds text alone.
    class Engine : public QPaintEngine
    {
    public:
        // Has to report success, because QPainter does not paint on a device whose engine fails to
        // begin.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawRects(const QRect*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // The pen is read while the text is drawn, since the painter may change it before the
            // next one. This is the colour by which a disabled effect's value is told from an
            // enabled one's.
            texts.push_back({item.text().toStdString(), p.x(), state->pen().color()});
        }
        Type type() const override { return User; }

        std::vector<Text> texts;
    };
    // Mutable because paintEngine() is const and still has to hand out a pointer through which the
    // painter can change the engine.
    mutable Engine m_engine;
};

// Of the swatch at kSwatchLeft: its frame, and the colours of its four
// quarters.
void ExpectSwatch(const QImage& image, QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight)
{
    // The frame is sampled once on each side, near the middle: left at x 107, right at 108 + 14 =
    // 122, top at y 2 and bottom at y 17.
    EXPECT_EQ(At(image, kSwatchLeft - 1, 10), kFrame & 0xFFFFFF);
    EXPECT_EQ(At(image, kSwatchLeft + 14, 10), kFrame & 0xFFFFFF);
    EXPECT_EQ(At(image, 115, 2), kFrame & 0xFFFFFF);
    EXPECT_EQ(At(image, 115, 17), kFrame & 0xFFFFFF);
    // The square of 14 splits into quarters of 7, at x 115 and y 10. The probes at x 110 and 119
    // and y 5 and 14 therefore fall inside one quarter each, clear of the frame and of the split.
    EXPECT_EQ(At(image, 110, 5), topLeft & 0xFFFFFF);
    EXPECT_EQ(At(image, 119, 5), topRight & 0xFFFFFF);
    EXPECT_EQ(At(image, 110, 14), bottomLeft & 0xFFFFFF);
    EXPECT_EQ(At(image, 119, 14), bottomRight & 0xFFFFFF);
}

// An installation registry of the test's own with two border designs:
// "Corner" has a red corner piece alone, "Side" a blue side piece alone.
class BorderDesigns
{
public:
    // Writes the pieces and the registry file before SetFiles names that file. The checks are
    // EXPECT_* because a failing ASSERT_* returns from its function in a way that a constructor
    // does not allow.
    BorderDesigns()
    {
        // QImage::save does not create folders, so the directory has to exist before the pieces
        // are saved.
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
        // The first name is the corner piece, the second the side piece. No none.png is written,
        // so that piece is absent from the design.
        EXPECT_TRUE(registry.Set(u"Borders", u"Corner", CString(u"red.png, none.png, 100, 0")));
        EXPECT_TRUE(registry.Set(u"Borders", u"Side", CString(u"none.png, blue.png, 100, 0")));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file);
    }
    // The body runs before m_dir is destroyed, so the shared registry is back on its default files
    // before the folder object goes. Without this, later tests in the same process would still be
    // pointed at this test's files.
    ~BorderDesigns()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

} // namespace

// The value column is the right part of the row, SplitCellColumns wide;
// the base draws its background there alone, and nothing for an empty
// cell.
TEST(ObStyleAttDrawValue, TheBaseFillsTheValueColumnOnly)
{
    struct Row
    {
        CRect cell;
        LONG left;
    };
    // The expected widths are 150 - 60 = 90, 191 - 101 = 90, 250 - 130 = 120 and, for the narrow
    // cell, its whole 40. Together with the 95 of kCell they fit half of the width less 10,
    // rounded down, but at least 90 and at most the cell. The last row starts at x 10, so an edge
    // counted from 0 instead of from the cell would fail.
    const Row rows[] = {
        {CRect(0, 0, 150, 20), 60},
        {CRect(0, 0, 191, 20), 101},
        {CRect(0, 0, 250, 20), 130},
        {CRect(10, 5, 50, 25), 10},
    };
    for (const Row& row : rows) {
        const CRect column = ObStyleAtt::GetValueColumn(row.cell);
        EXPECT_EQ(column, CRect(row.left, row.cell.top, row.cell.right, row.cell.bottom)) << row.cell.Width();
    }

    // Built without parameters, this attribute has no value of its own to show, which leaves the
    // background to be probed.
    const ObStyleAtt_ThreeD threeD(nullptr);
    const QImage image = Picture(threeD);
    const QRgb background = ObStyleAtt::GetCellBackground().rgb() & 0xFFFFFF;
    EXPECT_EQ(At(image, 104, 10), kUntouched & 0xFFFFFF) << "the label column is left alone";
    for (const QPoint at : {QPoint(105, 0), QPoint(150, 10), QPoint(199, 19)})
        EXPECT_EQ(At(image, at.x(), at.y()), background) << at.x() << "," << at.y();
    // A cell of height 0 has no pixel to fill, so even y 0, which exists in the image, must keep
    // its magenta.
    const QImage empty = Picture(threeD, CRect(0, 0, 200, 0));
    EXPECT_EQ(At(empty, 150, 0), kUntouched & 0xFFFFFF);
    EXPECT_EQ(ObStyleAtt::GetCellBackground(),
              ObStyleAtt::BlendColours(QPalette().color(QPalette::Base), QPalette().color(QPalette::Button), 0.7));
}

// A fill's cell: its framed swatch at the left and its name beside it;
// the grey-and-white none squares and "None" without a fill or for the
// none fill; a transparency as black through it, darker the more opaque.
TEST(ObStyleAttDrawValue, AFillShowsItsSwatchAndName)
{
    // The colour word holds red in its lowest byte: 0x0000FF is expected to show as qRgb(255, 0,
    // 0) below.
    const VorelGDI::CFillSolid red(DWORD(0x0000FF), CString(u"Deep"));
    const VorelGDI::CFillSolid unnamed(DWORD(0x00FF00));
    const VorelGDI::CFillNone noneFill;
    struct Row
    {
        const char* name;
        const ObStyleAtt_Fill* attribute;
        // In the order ExpectSwatch takes them: top left, top right, bottom left, bottom right.
        QRgb quarters[4];
        const char* text;
    };
    const ObStyleAtt_BrushFill filled(&red), plain(&unnamed), none(nullptr), noneKind(&noneFill);
    const ObStyleAtt_LineFill line(&red);
    const Row rows[] = {
        {"a named solid fill", &filled, {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)}, "Deep"},
        {"a solid fill without a name", &plain, {qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0)}, ""},
        {"no fill", &none, {kWhite, kGrey, kGrey, kWhite}, "None"},
        {"the none fill", &noneKind, {kWhite, kGrey, kGrey, kWhite}, "None"},
        {"the line colour", &line, {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)}, "Deep"},
    };
    TextRecorder recorder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectSwatch(Picture(*row.attribute), row.quarters[0], row.quarters[1], row.quarters[2], row.quarters[3]);
        const auto texts = recorder.Record(*row.attribute);
        // A fill without a name may draw no text at all or an empty one; both pass. Where a name
        // is expected, the size is asserted first so that texts[0] exists.
        if (*row.text) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, row.text);
            EXPECT_GE(texts[0].x, kTextLeft);
        } else {
            EXPECT_TRUE(texts.empty() || texts[0].text.empty());
        }
    }

    // Black through a level of 64 lets more of the white show than through 192. The checks cover
    // the order of the two and that red equals green, not the exact blend.
    const VorelGDI::CTransparencyFlat light(64), heavy(192);
    const QImage lighter = Picture(ObStyleAtt_BrushTransparency(&light));
    const QImage darker = Picture(ObStyleAtt_BrushTransparency(&heavy));
    EXPECT_EQ(At(lighter, kSwatchLeft - 1, 10), kFrame & 0xFFFFFF);
    EXPECT_LT(qRed(darker.pixel(115, 10)), qRed(lighter.pixel(115, 10)));
    EXPECT_EQ(qRed(lighter.pixel(115, 10)), qGreen(lighter.pixel(115, 10))) << "a grey";
}

// A border shows its pieces: both, side first, in a swatch twice as wide
// when the two are of different designs; one piece in one square.
TEST(ObStyleAttDrawValue, ABordersPiecesShowSideBySide)
{
    BorderDesigns designs;
    Border both;
    // The names are those that designs has just registered, so designs must be built before they
    // are set.
    ASSERT_TRUE(both.SetSideName(CString(u"Side")));
    ASSERT_TRUE(both.SetCornerName(CString(u"Corner")));
    ASSERT_TRUE(both.HasPieces());
    Border sideOnly;
    ASSERT_TRUE(sideOnly.SetSideName(CString(u"Side")));
    // The design named here has no corner piece, so the border is left with its side piece and one
    // square. The result of the call is not asserted.
    sideOnly.SetCornerName(CString(u"Side"));
    struct Case
    {
        const char* name;
        const Border* border;
        // Counted in squares of 14 pixels: two put the right frame at 108 + 28 = 136, one at 122.
        int squares;
        std::vector<QRgb> colours;
        const char* text;
    };
    const Case cases[] = {
        {"two designs", &both, 2, {qRgb(0, 0, 255), qRgb(255, 0, 0)}, "Side, Corner"},
        {"one design", &sideOnly, 1, {qRgb(0, 0, 255)}, "Side"},
        {"none", nullptr, 1, {}, "None"},
    };
    TextRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ObStyleAtt_Border attribute(c.border);
        const QImage image = Picture(attribute);
        EXPECT_EQ(At(image, kSwatchLeft + 14 * c.squares, 10), kFrame & 0xFFFFFF);
        // Square i is probed in its middle: 108 + 7 = 115 for the side piece and 108 + 14 + 7 =
        // 129 for the corner piece.
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            EXPECT_EQ(At(image, kSwatchLeft + 14 * int(i) + 7, 10), c.colours[i] & 0xFFFFFF) << i;
        // Without a border the colour list is empty and the loop above checks nothing, so the none
        // squares are checked here.
        if (!c.border)
            ExpectSwatch(image, kWhite, kGrey, kGrey, kWhite);
        // A wide row shows the whole text beside the swatch.
        const auto texts = recorder.Record(attribute, CRect(0, 0, 400, 20));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        // A cell 400 wide has its column at x 205 and the inside at 208. With two squares the
        // right frame is at 236, so the text may start at 239 at the earliest.
        EXPECT_GE(texts[0].x, 208 + 14 * c.squares + 3);
    }
    // A text longer than its room is cut short with an ellipsis.
    const auto cut = recorder.Record(ObStyleAtt_Border(&both));
    // In kCell the two squares leave x 139 to 196 for the text, which is too little for both
    // names.
    ASSERT_EQ(cut.size(), 1u);
    // The character U+2026 in UTF-8, three bytes long; the recorder stores its strings in UTF-8
    // too.
    const std::string ellipsis = "\xE2\x80\xA6";
    // Asks for something in front of the ellipsis, and keeps the size subtractions below from
    // wrapping around.
    ASSERT_GT(cut[0].text.size(), ellipsis.size());
    EXPECT_EQ(cut[0].text.substr(cut[0].text.size() - ellipsis.size()), ellipsis);
    // A search with rfind from position 0 can match at the start alone, so this holds when the
    // part before the ellipsis is a prefix of the full text.
    EXPECT_EQ(std::string("Side, Corner").rfind(cut[0].text.substr(0, cut[0].text.size() - ellipsis.size()), 0), 0u);
}

// A decoration shows a blank square and its name ("Unnamed" without one),
// no picture of it; the warp's row shows nothing at all.
TEST(ObStyleAttDrawValue, ADecorationShowsItsNameAndTheWarpNothing)
{
    DecorationObject named;
    named.SetDisplayName(CString(u"Scroll"));
    const DecorationObject unnamed;
    TextRecorder recorder;
    const ObStyleAtt_Decoration withName(&named), withoutName(&unnamed), none(nullptr);
    ExpectSwatch(Picture(withName), kWhite, kWhite, kWhite, kWhite);
    ExpectSwatch(Picture(none), kWhite, kGrey, kGrey, kWhite);
    EXPECT_EQ(recorder.Texts(withName), std::vector<std::string>{"Scroll"});
    EXPECT_EQ(recorder.Texts(withoutName), std::vector<std::string>{"Unnamed"});
    EXPECT_EQ(recorder.Texts(none), std::vector<std::string>{"None"});

    // The cast gives the null a type and so names the constructor that takes a DrawObject. Magenta
    // at both ends of the column shows that not even the background is painted.
    const QImage warp = Picture(ObStyleAtt_Warp(static_cast<const DrawObject*>(nullptr)));
    for (const QPoint at : {QPoint(104, 10), QPoint(105, 0), QPoint(150, 10), QPoint(199, 19)})
        EXPECT_EQ(At(warp, at.x(), at.y()), kUntouched & 0xFFFFFF);
}

// The line style's cell frames a thin sample of the line across the value
// (white with "None" centred for no line). Its join, cap and ends draw a
// framed sample square before their text; the weight its text alone.
TEST(ObStyleAttDrawValue, ALineStyleAndItsPropertiesShowSamples)
{
    // Counts dark pixels on the inside rows, y 3 to 16, from left up to but not including right.
    // The limit of 80 leaves out the frame, whose grey is 90, and unpainted magenta, whose grey is
    // 127.
    auto ink = [](const QImage& image, int left, int right) {
        int dark = 0;
        for (int y = 3; y < 17; ++y)
            for (int x = left; x < right; ++x)
                dark += qGray(image.pixel(x, y)) < 80 && (image.pixel(x, y) & 0xFFFFFF) != (kFrame & 0xFFFFFF);
        return dark;
    };
    // A weight of 1000 is what row 52 below shows as 1.0pt.
    const VorelGDI::CLineStyleSolid solid(1000);
    ObStyleAtt_LineStyle line(&solid);
    line.SetReferenceRect(CRect(0, 0, 10, 10));
    const QImage sample = Picture(line);
    // This frame spans the whole inside of the column, from 107 to 197, instead of closing after a
    // square of 14.
    EXPECT_EQ(At(sample, 107, 10), kFrame & 0xFFFFFF);
    EXPECT_EQ(At(sample, 197, 10), kFrame & 0xFFFFFF);
    EXPECT_GT(ink(sample, 108, 197), 0);
    EXPECT_EQ(At(sample, 110, 4), kWhite & 0xFFFFFF);

    const ObStyleAtt_LineStyle none(nullptr);
    const QImage empty = Picture(none);
    EXPECT_EQ(ink(empty, 108, 120), 0) << "no line, and the text stands in the middle";
    EXPECT_EQ(At(empty, 110, 4), kWhite & 0xFFFFFF);
    TextRecorder recorder;
    const auto texts = recorder.Record(none);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "None");
    // Text beside a swatch may start at 125, so a start past 130 is a sign that it is not simply
    // set after a square.
    EXPECT_GT(texts[0].x, 130) << "centred";

    struct Row
    {
        int id;
        bool square;
        bool inked;
        // Null where the text is left unchecked.
        const char* text;
    };
    const Row rows[] = {
        {52, false, false, "1.0pt"}, {56, true, true, "Mitered"}, {58, true, true, nullptr},
        {54, true, true, "None"},    {55, true, true, "None"},  {63, true, false, "Center"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Components are looked up by kind id, so the test does not rely on their order. The
        // assertion after the loop stops the test before a missing one would be dereferenced.
        const ObStyleAtt_LineStyleComponent* component = nullptr;
        for (int i = 0; i < line.GetComponentCount(); ++i)
            if (line.GetComponent(i)->GetKindId() == row.id)
                component = line.GetComponent(i);
        ASSERT_NE(component, nullptr);
        const QImage image = Picture(*component);
        // Both sides are truth values, so a row that should have no square also fails when a frame
        // turns up.
        EXPECT_EQ(At(image, kSwatchLeft - 1, 10) == (kFrame & 0xFFFFFF), row.square);
        // Row 63 has a square but no dark sample in it, which is why ink is expected separately
        // from the frame.
        if (row.square)
            EXPECT_EQ(ink(image, kSwatchLeft, kSwatchLeft + 14) > 0, row.inked);
        const auto drawn = recorder.Record(*component);
        if (row.text) {
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].text, row.text);
            EXPECT_GE(drawn[0].x, row.square ? kTextLeft : kSwatchLeft);
        }
    }
}

// A 3-D light's colour shows as a solid fill's swatch with the colour's
// name; other properties their text; a light the effects lack nothing.
TEST(ObStyleAttDrawValue, A3DLightsColourShowsItsSwatch)
{
    V3dApplet::Parameters parameters;
    V3dApplet::Parameters::Light light = parameters.GetLight(0);
    // The light is a local copy, so the new colour reaches the parameters through SetLight alone,
    // and that has to happen before the attribute is built from them.
    light.colour = VorelGDI::MakeColourWord(0, 255, 0);
    parameters.SetLight(0, light);
    ObStyleAtt_ThreeD threeD(&parameters);
    threeD.SetReferenceRect(CRect(0, 0, 100, 100));
    // Throws for an id that is not listed, since a function returning a reference has no empty
    // value to give back and ASSERT_* needs one that returns void. By default gtest reports the
    // exception as a failure of this test.
    auto component = [&threeD](int id) -> const ObStyleAtt_3DComponent& {
        for (int i = 0; i < threeD.GetComponentCount(); ++i)
            if (threeD.GetComponent(i)->GetKindId() == id)
                return *threeD.GetComponent(i);
        throw std::runtime_error("no component");
    };
    const QRgb green = qRgb(0, 255, 0);
    ExpectSwatch(Picture(component(1007)), green, green, green, green);
    TextRecorder recorder;
    EXPECT_EQ(recorder.Texts(component(902)), std::vector<std::string>{"0.50 in."});
    const QImage extrusion = Picture(component(902));
    EXPECT_NE(At(extrusion, kSwatchLeft - 1, 10), kFrame & 0xFFFFFF) << "no swatch";
    // The component itself exists, as the lookup would throw otherwise, and yet it draws neither a
    // frame nor a text.
    const QImage missing = Picture(component(1021));
    EXPECT_NE(At(missing, kSwatchLeft - 1, 10), kFrame & 0xFFFFFF);
    EXPECT_TRUE(recorder.Texts(component(1021)).empty());
}

// An effect's own row says whether it is enabled, over a gradient from the
// cell background to the highlight (enabled) or the button face; the
// effect's values draw on the plain background, grey while the effect is
// disabled.
TEST(ObStyleAttDrawValue, AnEffectsRowTellsWhetherItIsEnabled)
{
    CLayerEffects effects;
    CShadowEffect shadow;
    effects.SetEffect(shadow);
    COuterGlowEffect glow;
    // Switched off before SetEffect, so the effects receive it already disabled.
    glow.SetEnabled(false);
    effects.SetEffect(glow);
    ObStyleAtt_FilterEffect filter(&effects);
    filter.SetReferenceRect(CRect(0, 0, 100, 100));
    auto component = [&filter](int id) -> const ObStyleAtt_FilterEffectComponent& {
        for (int i = 0; i < filter.GetComponentCount(); ++i)
            if (filter.GetComponent(i)->GetKindId() == id)
                return *filter.GetComponent(i);
        throw std::runtime_error("no component");
    };
    const QPalette palette;
    const QColor window = palette.color(QPalette::Base);
    struct Row
    {
        int id;
        const char* text;
        QColor end;
    };
    // A shadow and a disabled glow are set, and three effects are looked at. One of the two
    // disabled rows therefore belongs to an effect that was never set, and it must read just like
    // one that is switched off.
    const Row rows[] = {
        {401, "Enabled", ObStyleAtt::BlendColours(window, palette.color(QPalette::Highlight), 0.3)},
        {475, "Disabled", ObStyleAtt::BlendColours(window, palette.color(QPalette::Button), 0.2)},
        {425, "Disabled", ObStyleAtt::BlendColours(window, palette.color(QPalette::Button), 0.2)},
    };
    TextRecorder recorder;
    // A pixel's centre lies half a pixel inside the end of the gradient. Over 95 pixels that is
    // 1/190 of the way, at most about 1.3 of 255 levels, so a tolerance of 3 per channel covers it
    // along with rounding.
    auto near = [](QRgb a, QColor b) {
        return std::abs(qRed(a) - b.red()) <= 3 && std::abs(qGreen(a) - b.green()) <= 3 && std::abs(qBlue(a) - b.blue()) <= 3;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const QImage image = Picture(component(row.id));
        // The probes sit at y 1, above the inside that starts at y 3, so the row's text cannot
        // cover them.
        EXPECT_TRUE(near(image.pixel(105, 1), ObStyleAtt::GetCellBackground()));
        EXPECT_TRUE(near(image.pixel(199, 1), row.end));
        EXPECT_EQ(recorder.Texts(component(row.id)), std::vector<std::string>{row.text});
    }
    const QImage opacity = Picture(component(403));
    // The right end is where a gradient would differ from the background, so an exact match there
    // means this row has none.
    EXPECT_EQ(At(opacity, 199, 1), ObStyleAtt::GetCellBackground().rgb() & 0xFFFFFF);
    const auto enabled = recorder.Record(component(403));
    const auto disabled = recorder.Record(component(477));
    ASSERT_EQ(enabled.size(), 1u);
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(enabled[0].colour, palette.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(disabled[0].colour, palette.color(QPalette::Disabled, QPalette::Text));
}

// The text's colour draws as a fill swatch with the fill's name; the font
// its name alone.
TEST(ObStyleAttDrawValue, TheTextsColourShowsItsSwatch)
{
    // 0x00FFFF has red and green full and blue at zero, hence the yellow expected below.
    ObStyleAtt_Text_GlyphAtts text;
    text.GetFlat().Set(Story::GlyphAtt::Colour,
                       Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(DWORD(0x00FFFF), CString(u"Sun")))));
    text.GetFlat().Set(Story::GlyphString::FontName, CString(u"Serif"));
    const ObStyleAtt_TextComponent_GlyphAtts colour(&text, 102, false);
    const ObStyleAtt_TextComponent_GlyphAtts font(&text, 107, false);
    const QRgb yellow = qRgb(255, 255, 0);
    ExpectSwatch(Picture(colour), yellow, yellow, yellow, yellow);
    TextRecorder recorder;
    EXPECT_EQ(recorder.Texts(colour), std::vector<std::string>{"Sun"});
    EXPECT_NE(At(Picture(font), kSwatchLeft - 1, 10), kFrame & 0xFFFFFF);
    EXPECT_EQ(recorder.Texts(font), std::vector<std::string>{"Serif"});
}

// The editor's tree lets each row's attribute draw its value at the row's
// right, and a style holding a transparency opens.
TEST(ObStyleAttDrawValue, TheEditorsRowsDrawTheirValues)
{
    // Declared before the tree and so destroyed after it, as the tree is handed a plain pointer to
    // this style.
    ObStylePtr style(new ObStyle);
    const VorelGDI::CFillSolid blue(DWORD(0xFF0000), CString(u"Deep"));
    style->SetAttribute(new ObStyleAtt_BrushFill(&blue), true);
    const VorelGDI::CTransparencyFlat heavy(192);
    style->SetAttribute(new ObStyleAtt_BrushTransparency(&heavy), true);
    ObStyleAttsEditTree tree;
    // The size, the expanded branches and show() give the rows a place in the viewport; the check
    // below that the row's rectangle is not empty depends on it.
    tree.resize(320, 300);
    tree.SetStyle(style.get());
    tree.expandAll();
    tree.show();
    QTreeWidgetItem* item = tree.FindItemById(ObStyleKind::BrushFill);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(tree.FindItemById(ObStyleKind::BrushTransparency), nullptr);
    const QRect row = tree.visualItemRect(item);
    ASSERT_FALSE(row.isEmpty());
    const QImage shown = tree.viewport()->grab().toImage();
    // Repeats the layout that kCell stands on: the row becomes a cell, the cell its value column,
    // and 3 pixels come off on each side.
    CRect inside = ObStyleAtt::GetValueColumn(ObStyleAttsEditTree::ValueCellOf(row));
    inside.DeflateRect(3, 3);
    // The swatch is a square as tall as the inside, so half of that height from the left edge is
    // its centre. One pixel left of the inside is the frame.
    const QPoint middle(inside.left + inside.Height() / 2, (inside.top + inside.bottom) / 2);
    EXPECT_EQ(shown.pixel(middle) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(inside.left - 1, middle.y()) & 0xFFFFFF, kFrame & 0xFFFFFF);
}
