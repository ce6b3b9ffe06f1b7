/*
 * Checks how a Border draws its corner and side pieces, computes its bounds, reads designs from
 * the registry and carries its pictures through copies and storage. A helper object writes tiny
 * flat-coloured pictures and a registry of designs to a temporary folder and points the
 * process-wide application registry at them, so it has to exist before a border names one of those
 * designs. The render tests draw a border unsmoothed, at one unit to a pixel, and compare exact
 * colours or piece ranges. The other tests look at rectangles, style bits, picture pointers and
 * equality without drawing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Border.h"
#include "model/NeighbourTestSupport.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"

using namespace NeighbourTest;

namespace {

// All four are fully opaque, so comparing a whole pixel with one of them checks its alpha as well,
// and an alpha of 0 stands for a place where nothing was drawn.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;

// Fills the image row by row from the top left, so {kRed, kRed, kBlue, kBlue} at 2 x 2 gives a red
// row above a blue one. The list must hold at least width * height colours, because the iterator
// is not checked against its end.
QImage Picture(int width, int height, std::initializer_list<QRgb> pixels)
{
    QImage image(width, height, QImage::Format_ARGB32);
    auto it = pixels.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, *it++);
    return image;
}

// An installation registry made by the test with its designs, whose
// pictures lie in a folder named relative to the registry file.
class Designs
{
public:
    // The pictures and entries are written before Use() switches the application to the new
    // registry file. Failures are reported with EXPECT because the ASSERT macros return from the
    // function and do not compile in a constructor.
    Designs()
    {
        QDir().mkpath(m_dir.File(QStringLiteral("share/pieces")));
        Save(u"halves.png", Picture(2, 1, {kRed, kBlue}));
        Save(u"rows.png", Picture(2, 2, {kRed, kRed, kBlue, kBlue}));
        Save(u"quad.png", Picture(2, 2, {kRed, kGreen, kBlue, kYellow}));
        Save(u"green.png", Picture(1, 1, {kGreen}));
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(m_strRegistry));
        EXPECT_TRUE(registry.Set(u"Directories", u"BorderImagesDir", CString(u"pieces")));
        // Each value holds the corner picture, the side picture, the design width and the style
        // bits. No none.png is ever saved, so naming it gives a listed design with a missing
        // picture. "Rows" has no blanks after its commas, which makes its render case cover that
        // spelling too.
        const std::pair<const char16_t*, const char16_t*> designs[] = {
            {u"Tiles", u"none.png, halves.png, 100, 0"}, {u"Quad", u"quad.png, none.png, 100, 0"},
            {u"Green", u"green.png, none.png, 100, 0"},  {u"Rows", u"none.png,rows.png,100,0"},
            {u"Both", u"green.png, halves.png, 100, 0"}, {u"Masks", u"quad.png, halves.png, 80, 511"},
            {u"Plain", u"quad.png, halves.png, 100, 0"},
        };
        for (const auto& [name, value] : designs)
            EXPECT_TRUE(registry.Set(u"Borders", name, CString(value)));
        Use(m_strRegistry);
    }
    // The application registry outlives this object, so the default files are put back for the
    // tests that follow. This body runs before the members are destroyed, so the switch happens
    // while m_dir still exists.
    ~Designs()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
    }

    // Points the installation registry at the file (the user's at a file
    // of the test's own).
    void Use(const QString& registry)
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), registry);
    }
    // No file of this name is written, so a border made after this call finds none of the designs.
    void UseNone() { Use(m_dir.File(QStringLiteral("missing.txt"))); }

private:
    void Save(const char16_t* name, const QImage& image)
    {
        EXPECT_TRUE(image.save(m_dir.File(QStringLiteral("share/pieces/") + QString::fromUtf16(name))));
    }

    // Must stay declared before m_strRegistry, whose initializer calls m_dir.File(); members are
    // initialized in the order of their declaration.
    TempDir m_dir;
    QString m_strRegistry = m_dir.File(QStringLiteral("share/registry.txt"));
};

// A border of the design with the settings.
Border Make(const char16_t* design, int width, DWORD style, int align = 2, int designWidth = 100)
{
    // The constructor already takes style and design width from the registry entry, so the setters
    // have to come after it for the arguments to win. "Masks", for example, would otherwise bring
    // style 511 and width 80.
    Border border(design, width);
    border.SetStyle(style);
    border.SetAlign(align);
    border.SetDesignWidth(designWidth);
    return border;
}

// What the border draws for the box, one document unit to a pixel, without
// smoothing, on a transparent image of the size. The picture mode the
// context had is checked to come back.
QImage Draw(const Border& border, const RECT& box, int width, int height)
{
    // Passing UnitsPerInch as the resolution is what makes one document unit equal one pixel, so
    // the tests can use box coordinates as pixel positions.
    VorelGDI::CBitmapRC rc(width, height, 32, true, VorelGDI::CRenderContextStack::UnitsPerInch);
    // Smoothing would blend neighbouring colours at the piece edges, and the exact comparisons
    // with kRed and the others would fail.
    rc.SetDrawQuality(0);
    rc.SetBitmapSmoothing(0);
    rc.SetPicMode(2);
    border.Render(rc, box);
    EXPECT_EQ(rc.GetPicMode(), 2);
    return rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_ARGB32);
}

bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// The pieces of red-then-blue pictures along the row: each piece starts
// where red begins and ends where the next starts or nothing is drawn.
std::vector<std::pair<int, int>> Pieces(const QImage& image, int y)
{
    // A piece is stored as start and end, with the end exclusive. An end of -1 marks the piece as
    // still open; at most the last one in the list is open at a time.
    std::vector<std::pair<int, int>> pieces;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        const bool red = p == kRed;
        // Red after red continues a piece and red after blue starts one, so pieces that touch are
        // still told apart. With red at 10, blue up to 20 and red again at 21, the first piece
        // becomes {10, 21}.
        const bool startsHere = red && (x == 0 || image.pixel(x - 1, y) != kRed);
        // A transparent pixel closes the open piece, which keeps a gap out of its length: blue up
        // to 29 and nothing at 30 gives an end of 30.
        if (qAlpha(p) == 0 && !pieces.empty() && pieces.back().second < 0)
            pieces.back().second = x;
        if (startsHere) {
            if (!pieces.empty() && pieces.back().second < 0)
                pieces.back().second = x;
            pieces.emplace_back(x, -1);
        }
    }
    // A piece that reaches the last column meets neither a gap nor another start, so the image
    // width closes it.
    if (!pieces.empty() && pieces.back().second < 0)
        pieces.back().second = image.width();
    return pieces;
}

// The "Tiles" design has no corner picture, so row 5 shows only the top run. The image is 10
// pixels wider than the box, which makes a piece running past the right end visible.
TEST(BorderRenderTest, SideRunsAreTiledSimplyOrByDesign)
{
    Designs designs;
    struct Case
    {
        const char* what;
        DWORD style;
        int designWidth;
        int boxWidth;
        // In the simple cases a run holds as many pieces as whole widths fit in it, but at least
        // one if there is room at all, and they are stretched to fill it. The cuts lie at i * run
        // / count, rounded down: a run of 35 has 3 pieces cut at 11, 23 and 35, which from x 10
        // gives 21, 33 and 45.
        std::vector<std::pair<int, int>> pieces;
    };
    // Width 10 inside the box: the top run lies on row 5 between x 10 and
    // the box width less 10.
    const Case cases[] = {
        {"simple 35 = 11 + 12 + 12", Border::SimpleTiling, 100, 55, {{10, 21}, {21, 33}, {33, 45}}},
        {"simple 45 = 11 x 3 + 12", Border::SimpleTiling, 100, 65, {{10, 21}, {21, 32}, {32, 43}, {43, 55}}},
        {"simple, shorter than a piece", Border::SimpleTiling, 100, 25, {{10, 15}}},
        {"simple, no room between the corners", Border::SimpleTiling, 100, 15, {}},
        {"design 5w: two pieces, gaps of w", 0, 100, 70, {{20, 30}, {40, 50}}},
        {"design 50%: wider gaps", 0, 50, 70, {{19, 29}, {39, 49}}},
        {"design, too short for one piece", 0, 100, 45, {}},
    };
    for (const Case& c : cases) {
        const Border border = Make(u"Tiles", 10, c.style, 2, c.designWidth);
        const QImage image = Draw(border, RECT{0, 0, c.boxWidth, 60}, c.boxWidth + 10, 60);
        EXPECT_EQ(Pieces(image, 5), c.pieces) << c.what;
    }
}

// A damaged design width far below 100 asks for pieces spread far along
// the line of the run on both sides (millions of them at the lowest value);
// only those within a piece of the run are drawn.
TEST(BorderRenderTest, DesignTilingDrawsNoPiecesFarPastTheRun)
{
    // The image is 200 wide for a box of 70, so pieces drawn well past the right end would show up
    // in the list.
    Designs designs;
    for (int designWidth : {-100000, std::numeric_limits<int>::min()}) {
        const Border border = Make(u"Tiles", 10, 0, 2, designWidth);
        const QImage image = Draw(border, RECT{0, 0, 70, 60}, 200, 60);
        const auto pieces = Pieces(image, 5);
        // Some pieces must remain, otherwise the limit below would hold for an empty list. The
        // limit is 70 + 2 * 10 + 1 = 91, two band widths and one pixel past the box.
        EXPECT_FALSE(pieces.empty()) << designWidth;
        for (const auto& [start, end] : pieces)
            EXPECT_LT(start, 70 + 2 * 10 + 1) << designWidth;
    }
}

TEST(BorderRenderTest, HiddenEdgesSuppressTheirCornersAndNothingIsDrawnWithoutAWidth)
{
    Designs designs;
    struct Case
    {
        // A corner is expected only where both edges that meet there are visible. Hiding the right
        // and the bottom edge therefore leaves just the top left corner.
        DWORD hidden;
        bool topLeft, topRight, bottomRight, bottomLeft;
    };
    const Case cases[] = {
        {0, true, true, true, true},
        {Border::LeftHidden, false, true, true, false},
        {Border::TopHidden, false, false, true, true},
        {Border::RightHidden | Border::BottomHidden, true, false, false, false},
        {Border::LeftHidden | Border::RightHidden, false, false, false, false},
    };
    for (const Case& c : cases) {
        const QImage image = Draw(Make(u"Green", 10, c.hidden), RECT{10, 10, 70, 70}, 80, 80);
        const auto green = [&](int x, int y) { return image.pixel(x, y) == kGreen; };
        // The corner squares cover 10 to 20 and 60 to 70 in each direction, so 15 and 65 are their
        // centres.
        EXPECT_EQ(green(15, 15), c.topLeft) << c.hidden;
        EXPECT_EQ(green(65, 15), c.topRight) << c.hidden;
        EXPECT_EQ(green(65, 65), c.bottomRight) << c.hidden;
        EXPECT_EQ(green(15, 65), c.bottomLeft) << c.hidden;
    }

    // HasPieces() is checked first to show that the pictures were loaded, so the blank image comes
    // from the hidden edges and not from a missing design.
    Border all = Make(u"Both", 10, Border::AllEdgesHidden | Border::SimpleTiling);
    EXPECT_TRUE(all.HasPieces());
    EXPECT_TRUE(IsBlank(Draw(all, RECT{10, 10, 70, 70}, 80, 80)));
    // Alignment 0 would grow the bounds by the band on each visible edge; with a width of 0 the
    // box has to come back unchanged.
    Border none = Make(u"Both", 0, Border::SimpleTiling, 0);
    EXPECT_TRUE(IsBlank(Draw(none, RECT{10, 10, 70, 70}, 80, 80)));
    RECT box{10, 10, 70, 70};
    none.GetBounds(box, true);
    EXPECT_TRUE(EqualRect(box, RECT{10, 10, 70, 70}));
}

// Each corner is 10 pixels wide and quad.png has 2 x 2 pixels, so every quarter covers 5. In the
// top right corner x 62 falls in the left half and x 67 in the right half.
TEST(BorderRenderTest, PiecesAreTurnedOrMirroredIntoTheirCornersAndSides)
{
    Designs designs;
    struct Probe
    {
        int x, y;
        QRgb colour;
    };
    struct Case
    {
        const char* what;
        const char16_t* design;
        DWORD style;
        // Mirroring and turning both bring red to the outer quarter, so a second probe tells them
        // apart. In the bottom left corner (12, 62) is blue when mirrored and green when turned.
        std::vector<Probe> probes;
    };
    // The box is (10, 10, 70, 70) with a band of 10 inside; quad.png is red
    // and green above blue and yellow, rows.png red above blue.
    const Case cases[] = {
        {"corners as drawn",
         u"Quad",
         0,
         {{12, 12, kRed}, {67, 12, kGreen}, {62, 12, kRed}, {67, 67, kYellow}, {12, 67, kBlue}}},
        {"corners mirrored",
         u"Quad",
         Border::CornerMirror,
         {{12, 12, kRed}, {67, 12, kRed}, {62, 12, kGreen}, {67, 67, kRed}, {12, 67, kRed}, {12, 62, kBlue}}},
        {"corners turned",
         u"Quad",
         Border::CornerRotate,
         {{12, 12, kRed},
          {67, 12, kRed},
          {67, 17, kGreen},
          {67, 67, kRed},
          {12, 67, kRed},
          {12, 62, kGreen}}},
        {"mirroring wins over turning",
         u"Quad",
         Border::CornerMirror | Border::CornerRotate,
         {{67, 12, kRed}, {62, 12, kGreen}}},
        {"sides turned, outer edge outward",
         u"Rows",
         Border::SideRotate | Border::SimpleTiling,
         {{40, 10, kRed},
          {40, 19, kBlue},
          {69, 40, kRed},
          {60, 40, kBlue},
          {40, 69, kRed},
          {40, 60, kBlue},
          {10, 40, kRed},
          {19, 40, kBlue}}},
    };
    for (const Case& c : cases) {
        const QImage image = Draw(Make(c.design, 10, c.style), RECT{10, 10, 70, 70}, 80, 80);
        // The scan after the probes uses ASSERT, so it ends the test at the first stray pixel and
        // does not report up to 2800 of them.
        for (const Probe& p : c.probes)
            EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
        // Nothing lands outside the box.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if (x < 10 || y < 10 || x >= 70 || y >= 70)
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << c.what << " at " << x << "," << y;
    }
}

// All three alignments expect the same pieces, because the top run goes from 10 to 65 - 10 = 55
// each time. Its length of 45 is cut at 11, 22, 33 and 45.
TEST(BorderRenderTest, OutsideAndCentredBandsReachPastMissingCorners)
{
    Designs designs;
    // Left edge hidden: whatever the alignment, the top run starts at the
    // given box's left edge.
    struct Case
    {
        int align;
        RECT given;
        std::vector<std::pair<int, int>> pieces;
    };
    const Case cases[] = {
        // Outside: the given box is the grown one (10 .. 65 of a 0 .. 55 box
        // grown by 10 on the right only).
        {0, RECT{10, 0, 65, 60}, {{10, 21}, {21, 32}, {32, 43}, {43, 55}}},
        // Centred, w 10: the working left edge is 5 out; the run starts at
        // 10 - 5 + 10 - 5 = 10 and grows by 5 at that end.
        {1, RECT{10, 0, 65, 60}, {{10, 21}, {21, 32}, {32, 43}, {43, 55}}},
        // Inside: the run starts a whole width back from 10 + 10.
        {2, RECT{10, 0, 65, 60}, {{10, 21}, {21, 32}, {32, 43}, {43, 55}}},
    };
    for (const Case& c : cases) {
        const Border border = Make(u"Tiles", 10, Border::SimpleTiling | Border::LeftHidden, c.align);
        const QImage image = Draw(border, c.given, 80, 60);
        EXPECT_EQ(Pieces(image, 5), c.pieces) << c.align;
    }
}

// Alignment 0 moves a visible edge by the whole width, 1 by half of it rounded down (999 gives
// 499) and 2 not at all. With outward false the box shrinks by the same amounts. In the reversed
// rectangle, left 100 moves to 110 and right 0 to -10, so growth follows the direction of the
// sides and not the sign of the axes.
TEST(BorderTest, BoundsGrowByTheBandOnVisibleEdges)
{
    struct Case
    {
        int align;
        int width;
        DWORD hidden;
        bool outward;
        RECT in;
        RECT out;
    };
    const Case cases[] = {
        {0, 10, 0, true, {0, 0, 100, 50}, {-10, -10, 110, 60}},
        {1, 999, 0, true, {0, 0, 100, 50}, {-499, -499, 599, 549}},
        {2, 999, 0, true, {0, 0, 100, 50}, {0, 0, 100, 50}},
        {0, 10, Border::LeftHidden | Border::BottomHidden, true, {0, 0, 100, 50}, {0, -10, 110, 50}},
        {0, 10, Border::TopHidden, true, {100, 50, 0, 0}, {110, 50, -10, -10}},
        {0, 10, 0, false, {0, 0, 100, 50}, {10, 10, 90, 40}},
        {0, 0, 0, true, {0, 0, 100, 50}, {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        Border border;
        border.SetWidth(c.width);
        border.SetAlign(c.align);
        border.SetStyle(c.hidden);
        // GetBounds changes the rectangle in place, so it works on a copy of the constant case.
        RECT rect = c.in;
        border.GetBounds(rect, c.outward);
        EXPECT_TRUE(EqualRect(rect, c.out))
            << c.align << " " << c.width << " " << c.hidden << ": " << rect.left << "," << rect.top << ","
            << rect.right << "," << rect.bottom;
    }
}

// The corner name owns style bits 0x3 and the design width, the side name owns bits 0x1FC;
// together they make 0x1FF, or 511. Setting one name replaces its own bits, even with zeros, and
// leaves the others alone.
TEST(BorderTest, DesignEntriesSetOnlyTheirOwnStyleBitsAndPictures)
{
    Designs designs;
    struct Case
    {
        const char* what;
        const char16_t* design;
        bool corner;
        DWORD before;
        DWORD after;
        int designWidth;
    };
    const Case cases[] = {
        {"corner bits from the entry", u"Masks", true, 0, 0x3, 80},
        {"side and edge bits from the entry", u"Masks", false, 0, 0x1FC, 7},
        {"corner bits cleared, others kept", u"Plain", true, 0x1FF, 0x1FC, 100},
        {"side bits cleared, corner bits kept", u"Plain", false, 0x1FF, 0x3, 7},
    };
    for (const Case& c : cases) {
        Border border;
        border.SetStyle(c.before);
        // 7 appears in no registry entry, so finding it afterwards proves that the side name did
        // not touch the design width.
        border.SetDesignWidth(7);
        EXPECT_TRUE(c.corner ? border.SetCornerName(c.design) : border.SetSideName(c.design)) << c.what;
        EXPECT_EQ(border.GetStyle(), c.after) << c.what;
        EXPECT_EQ(border.GetDesignWidth(), c.designWidth) << c.what;
        const VorelGDI::CGDIMetafile* set = c.corner ? border.GetCornerPicture() : border.GetSidePicture();
        const VorelGDI::CGDIMetafile* other = c.corner ? border.GetSidePicture() : border.GetCornerPicture();
        // ASSERT is needed here because the next line dereferences the pointer.
        ASSERT_NE(set, nullptr) << c.what;
        EXPECT_TRUE(set->HasContent()) << c.what;
        EXPECT_EQ(other, nullptr) << c.what;
    }

    // A listed design whose picture file is missing gives an empty picture.
    Border tiles(u"Tiles", 500);
    // A null picture means that no design was found; a picture without content means that the
    // design is listed but its file gave nothing.
    ASSERT_NE(tiles.GetCornerPicture(), nullptr);
    EXPECT_FALSE(tiles.GetCornerPicture()->HasContent());
    EXPECT_TRUE(tiles.HasPieces());

    // An unlisted design drops the picture and changes no setting.
    Border unknown(u"Masks", 500);
    EXPECT_EQ(unknown.GetStyle(), 511u);
    EXPECT_FALSE(unknown.SetCornerName(u"Nothing"));
    EXPECT_EQ(unknown.GetCornerPicture(), nullptr);
    EXPECT_EQ(unknown.GetStyle(), 511u);
    EXPECT_EQ(unknown.GetDesignWidth(), 80);
    // Unlike SetCornerName, a failed Init does not keep the old settings: both pictures go and the
    // style falls back to 0.
    EXPECT_FALSE(unknown.Init(u"Nothing", 9));
    EXPECT_FALSE(unknown.HasPieces());
    EXPECT_EQ(unknown.GetStyle(), 0u);
}

TEST(BorderTest, PicturesTravelWithTheBorderButAreNotCompared)
{
    Designs designs;
    const Border source(u"Both", 900);
    ASSERT_TRUE(source.HasPieces());
    // True only if both borders hold corner and side pictures in separate objects with the same
    // frame and resolution. A shared pointer counts as a failure, since each border must have
    // pictures of its own.
    const auto samePictures = [](const Border& a, const Border& b) {
        for (auto get : {&Border::GetCornerPicture, &Border::GetSidePicture}) {
            const VorelGDI::CGDIMetafile* pa = (a.*get)();
            const VorelGDI::CGDIMetafile* pb = (b.*get)();
            if (!pa || !pb || pa == pb || !pb->HasContent())
                return false;
            const RECT fa = pa->GetFrame();
            const RECT fb = pb->GetFrame();
            if (!EqualRect(fa, fb) || pa->GetUnitsPerInch() != pb->GetUnitsPerInch())
                return false;
        }
        return true;
    };

    // Read where the design is not known: the stored pictures still come.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { Border(source).Serialize(ar); });
    // The switch has to follow the construction of source, which reads its pictures from the
    // registry. From here on no design can be looked up, so pictures in the borders below come
    // from the archive, the node or the copied border.
    designs.UseNone();
    Border fromArchive;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { fromArchive.Serialize(ar); }), 0);
    EXPECT_TRUE(fromArchive.IsEqual(source));
    EXPECT_TRUE(samePictures(source, fromArchive));

    Pass pass;
    Border(source).GetProperties(pass.Root());
    Border fromProperties;
    ASSERT_TRUE(fromProperties.SetProperties(pass.Root()));
    EXPECT_TRUE(fromProperties.IsEqual(source));
    EXPECT_TRUE(samePictures(source, fromProperties));

    const std::unique_ptr<Border> clone(source.Clone());
    EXPECT_TRUE(samePictures(source, *clone));
    Border assigned;
    assigned = source;
    EXPECT_TRUE(samePictures(source, assigned));

    // The same names and settings without pictures are equal.
    Border bare(u"Both", 900);
    EXPECT_FALSE(bare.HasPieces());
    EXPECT_TRUE(bare.IsEqual(source));

    // A node without pictures keeps those the border has.
    Pass plain;
    bare.GetProperties(plain.Root());
    // The copy starts with pictures and then takes a node written by the border without them;
    // replacing them with nothing would make the comparison fail.
    Border kept(source);
    ASSERT_TRUE(kept.SetProperties(plain.Root()));
    EXPECT_TRUE(samePictures(source, kept));
}

TEST(BorderTest, TheShippedDesignsAllHaveTheirPictures)
{
    const char* data = std::getenv("TESSARY_TEST_DATA");
    ASSERT_NE(data, nullptr) << "TESSARY_TEST_DATA names the test data folder";
    // The object's own designs are not used here. It keeps the user's file inside the temporary
    // folder and restores the default registry files at the end.
    Designs designs;
    designs.Use(QDir(QString::fromLocal8Bit(data)).filePath(QStringLiteral("../../resources/registry.txt")));
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(2);
    ASSERT_TRUE(registry->GetError().isEmpty()) << registry->GetError().toStdString();
    const std::vector<CString> names = registry->GetValueNameList(u"Borders");
    // With an empty list the loop would check nothing and the test would pass.
    EXPECT_FALSE(names.empty());
    for (const CString& name : names) {
        const Border border(name, 18000);
        ASSERT_NE(border.GetCornerPicture(), nullptr) << Str(name);
        ASSERT_NE(border.GetSidePicture(), nullptr) << Str(name);
        EXPECT_TRUE(border.GetCornerPicture()->HasContent()) << Str(name);
        EXPECT_TRUE(border.GetSidePicture()->HasContent()) << Str(name);
    }
}

} // namespace
