/*
 * Checks the rulers from the outside: a test places a ruler with a view transform, sets its unit,
 * bands and indents, then compares numbers, pixels or recorded commands. Tick tests read the list
 * CollectTicks returns, painting tests compare grabbed images, and drag tests send Qt mouse events
 * and look at what the listening owner received. The two fixtures differ in scope: one holds a
 * single ruler in text mode, the other the assembled pair with its corner window. The registry and
 * the scripted modifier keys are process-wide, so tests that change them put them back. Expected
 * pixels follow from 96 pixels to the inch.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/XorOverlay.h"
#include "support/TempDir.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"
#include "ui/RulerOwner.h"

namespace {

// One inch is 72000 document units, so a point is 1000 units and, at 100 %, one pixel is 750. Most
// expected values below are whole pixels multiplied by 750.
constexpr double kInch = 72000.0;
// Pixels per document unit at 100 %.
constexpr double kAt100 = 96.0 / kInch;

// An upright, uniform scale from document units to pixels. The shift is in pixels because it is
// added after scaling: at scale kAt100 and dx -50, unit 72000 lands on 96 - 50 = 46.
V2DLtGeneral Map(double scale, double dx = 0, double dy = 0)
{
    return V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

// The offset goes to the axis the ruler measures along, so the same call serves both directions.
// SetTransform takes the view and its inverse separately; deriving one from the other here keeps
// the two in step.
void Place(Ruler& ruler, double scale, double offset = 0)
{
    const V2DLtGeneral view = ruler.IsVertical() ? Map(scale, 0, offset) : Map(scale, offset, 0);
    ruler.SetTransform(view, view.GetInverse());
}

// The order of CollectTicks is kept, so comparing the result with a literal list also checks that
// the ticks come out sorted and without duplicates.
std::vector<int> MajorPixels(const std::vector<Ruler::Tick>& ticks)
{
    std::vector<int> pixels;
    for (const Ruler::Tick& tick : ticks)
        if (tick.major)
            pixels.push_back(tick.pixel);
    return pixels;
}

// Answers -1 when no tick stands at the pixel, since 0 is a real length: the zero at a band's
// start is a tick of length 0. If several ticks share a pixel, the first one counts.
int LengthAt(const std::vector<Ruler::Tick>& ticks, int pixel)
{
    for (const Ruler::Tick& tick : ticks)
        if (tick.pixel == pixel)
            return tick.length;
    return -1;
}

// A registry of the test's own, so settings do not leak between tests.
class RegistryScope
{
public:
    // The temporary directory is a member, so it exists before this body runs and hands out the
    // two file paths.
    RegistryScope()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    // This body runs before m_dir is destroyed, so the registry has already turned to its default
    // files when the directory object goes.
    ~RegistryScope()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // Looks the registry up on each call instead of keeping a pointer, so it follows whatever
    // files are set at that moment.
    VCRegistry& User() { return *VCAppRegistry::Instance()->GetRegistry(0); }

private:
    TempDir m_dir;
};

// An owner that keeps the commands the rulers send and lends them a
// feedback layer.
class RecordingOwner : public RulerOwner
{
public:
    // Command ids in the order they were sent; tests that make several drags clear it in between
    // to see just the later ones.
    std::vector<UINT> m_commands;
    XorOverlay m_overlay;
    // Set to false to act as an owner that has no layer to draw feedback on.
    bool m_bHasOverlay = true;

    // The interface asks through a const method yet hands out a layer to draw on, hence the cast.
    // The owners in these tests are not const objects, so writing through the pointer is legal.
    XorOverlay* GetRulerOverlay(const QWidget*) const override
    {
        return m_bHasOverlay ? const_cast<XorOverlay*>(&m_overlay) : nullptr;
    }

protected:
    void SendRulerCommand(Ruler*, UINT id) override { m_commands.push_back(id); }
};

// Compares the weighted grey value with the middle of the range: 127 is ink, 128 is not. Black
// marks pass, while light backgrounds and pale tints do not.
bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

} // namespace

// ---- Tick steps ----

struct TickCase
{
    // A plain int, because some cases use kinds given here just as numbers.
    int unitType;
    double pixelsPerDocUnit;
    Ruler::TickStep expected;
};

TEST(RulerTicks, StepTableByUnit)
{
    // Neither length is a whole number of units (a centimetre is about 28346.46), which is why
    // unitLength is compared with a tolerance further down.
    const double cm = kInch / 2.54;
    const double mm = kInch / 25.4;
    // The level follows from the subdivision spacing in pixels. A centimetre is 37.8 pixels at 100
    // %; cut in five that gives 7.56, which rounds to 8 and yields level 1. For pixels at 100 %,
    // 100 / 5 = 20 gives level 2; a hundred times larger, 10 steps of 100 pixels cut in ten are
    // 100 apart, giving level 4.
    const std::vector<TickCase> cases = {
        // 96 pixels to the inch: the first pair, subdivisions 48 px apart.
        {VCUnit::Inches, kAt100, {1, 2, 3, kInch}},
        // So small that no pair qualifies: the last pair of the row.
        {VCUnit::Inches, 0.5 / kInch, {20, 2, 0, kInch}},
        {VCUnit::Centimetres, kAt100, {1, 5, 1, cm}},
        {VCUnit::Millimetres, kAt100, {10, 5, 1, mm}},
        // Six points are 8 pixels: too short for a step.
        {VCUnit::Points, kAt100, {72, 12, 1, 1000}},
        // 10 pixels with 1-pixel subdivisions, then 20 with 4: both too
        // dense.
        {VCUnit::Pixels, kAt100, {100, 5, 2, 750}},
        {VCUnit::Pixels, 100 * kAt100, {10, 10, 4, 750}},
        // The kinds without a length of their own count in document units.
        {10, 8.0, {5, 5, 1, 1}},
        {11, 8.0, {6, 6, 1, 1}},
        {20, 8.0, {10, 10, 1, 1}},
        {9, 8.0, {2, 2, 1, 1}},
        // A kind without a row steps like centimetres.
        {7, 8.0, {2, 2, 1, 1}},
    };
    for (const TickCase& test : cases) {
        const Ruler::TickStep got = Ruler::ChooseTickStep(test.unitType, 1.0, test.pixelsPerDocUnit);
        // The trace must stand before the expectations, as it labels just the failures that happen
        // after it in this scope.
        SCOPED_TRACE(testing::Message() << "unit " << test.unitType << " at " << test.pixelsPerDocUnit);
        EXPECT_EQ(got.step, test.expected.step);
        EXPECT_EQ(got.subdivisions, test.expected.subdivisions);
        EXPECT_EQ(got.level, test.expected.level);
        EXPECT_NEAR(got.unitLength, test.expected.unitLength, 1e-6);
    }
}

TEST(RulerTicks, HalvingLevelsFollowTheSpacingBands)
{
    // Inches, (1, 2): the spacing is half the pixels per inch.
    const std::vector<std::pair<double, int>> spacings = {
        {15.0, 1}, {16.0, 2}, {31.4, 2}, {31.5, 3}, {63.0, 3}, {64.0, 4}, {127.0, 4}, {128.0, 5}, {900.0, 5}};
    for (const auto& [spacing, level] : spacings) {
        // An inch is cut in two here, so a wanted spacing of 16 pixels needs 32 pixels to the
        // inch.
        const double pixelsPerInch = spacing * 2;
        EXPECT_EQ(Ruler::ChooseTickStep(VCUnit::Inches, 1.0, pixelsPerInch / kInch).level, level) << spacing;
    }
    // 7.4 pixels apart rounds to 7: level 0 (the pair still qualifies).
    const Ruler::TickStep dense = Ruler::ChooseTickStep(VCUnit::Centimetres, 1.0, 37.0 / (kInch / 2.54));
    // A centimetre of 37 pixels cut in five gives the 7.4. Level 0 means that no further halving
    // marks are drawn between the subdivisions.
    EXPECT_EQ(dense.step, 1);
    EXPECT_EQ(dense.level, 0);
}

TEST(RulerTicks, InchRulerAtActualSize)
{
    Ruler ruler(false);
    ruler.SetUnit(VCUnit::Inches);
    Place(ruler, kAt100);
    // Level 3 halves the 48-pixel subdivision three times, to 24, 12 and 6 pixels, and each
    // halving gets a shorter mark. The range includes its end, since the tick at 192 pixels,
    // exactly two inches, is expected.
    const std::vector<Ruler::Tick> ticks = ruler.CollectTicks(0, 2 * kInch, false);
    EXPECT_EQ(MajorPixels(ticks), (std::vector<int>{0, 96, 192}));
    EXPECT_EQ(LengthAt(ticks, 96), 9);
    EXPECT_EQ(LengthAt(ticks, 48), 7);  // half inch
    EXPECT_EQ(LengthAt(ticks, 24), 5);  // quarter
    EXPECT_EQ(LengthAt(ticks, 12), 3);  // eighth
    EXPECT_EQ(LengthAt(ticks, 6), 2);   // sixteenth
    EXPECT_EQ(LengthAt(ticks, 102), 2); // after the first inch too
    const auto zero = std::find_if(ticks.begin(), ticks.end(), [](const Ruler::Tick& t) { return t.zero; });
    // Fatal on purpose: the iterator is dereferenced on the next line.
    ASSERT_NE(zero, ticks.end());
    EXPECT_EQ(zero->pixel, 0);
    // A sixteenth of an inch is the finest mark.
    EXPECT_DOUBLE_EQ(ruler.GetFinestTickSpacing(), kInch / 16);
}

TEST(RulerTicks, MajorTicksAtThreeZooms)
{
    struct ZoomCase
    {
        double zoom;
        int pixels;
        std::vector<int> majors;
        int level;
    };
    // An inch measures 24, 96 and 384 pixels at these zooms. Half of that is 12, 48 and 192
    // pixels, which fall in the bands for levels 1, 3 and 5.
    const std::vector<ZoomCase> cases = {
        {0.25, 100, {0, 24, 48, 72, 96}, 1},
        {1.0, 400, {0, 96, 192, 288, 384}, 3},
        {4.0, 800, {0, 384, 768}, 5},
    };
    for (const ZoomCase& test : cases) {
        Ruler ruler(false);
        ruler.SetUnit(VCUnit::Inches);
        Place(ruler, kAt100 * test.zoom);
        // CollectTicks takes document units, so the width in pixels is divided by the scale: 100
        // pixels at a quarter zoom are 300000 units, a little over four inches.
        const std::vector<Ruler::Tick> ticks = ruler.CollectTicks(0, test.pixels / (kAt100 * test.zoom), false);
        std::vector<int> majors = MajorPixels(ticks);
        // The ticks run on to a whole step and may pass the end of the range asked for; those
        // beyond the ruler's width are dropped before comparing.
        majors.erase(std::remove_if(majors.begin(), majors.end(), [&](int p) { return p > test.pixels; }),
                     majors.end());
        EXPECT_EQ(majors, test.majors) << test.zoom;
        EXPECT_EQ(ruler.ChooseTickStep().level, test.level) << test.zoom;
    }
}

TEST(RulerTicks, ScrollingAndTheOriginShiftTheTicks)
{
    Ruler ruler(false);
    ruler.SetUnit(VCUnit::Inches);
    Place(ruler, kAt100, -50);
    // The range is in document units and starts at 0 even though that unit now lies 50 pixels left
    // of the ruler; scrolling changes the pixels, not the range.
    std::vector<int> majors = MajorPixels(ruler.CollectTicks(0, 3 * kInch, false));
    EXPECT_EQ(majors, (std::vector<int>{-50, 46, 142, 238}));

    // The zero moves to the page band start plus the origin; labels left
    // of it count up again.
    Place(ruler, kAt100);
    // The second argument is a length, not an end position, unlike SetBandEnd, which takes a
    // position.
    ruler.SetPageBand(int(kInch / 2), int(4 * kInch));
    ruler.SetOrigin(int(kInch));
    const std::vector<Ruler::Tick> ticks = ruler.CollectTicks(0, 3 * kInch, false);
    std::vector<std::pair<int, int>> labels;
    for (const Ruler::Tick& tick : ticks)
        if (tick.major)
            labels.emplace_back(tick.pixel, tick.label);
    // Zero stands at 36000 + 72000 = 108000 units, which is pixel 144, and the inches go out from
    // there. The range asked for covers pixels 0 to 288, yet ticks at -48 and 336 are expected: it
    // is widened to whole steps at both ends.
    EXPECT_EQ(labels, (std::vector<std::pair<int, int>>{{-48, 2}, {48, 1}, {144, 0}, {240, 1}, {336, 2}}));
}

TEST(RulerTicks, BandTicksStartAtTheBandAndStopAtItsEnd)
{
    Ruler ruler(false);
    ruler.SetUnit(VCUnit::Inches);
    Place(ruler, kAt100);
    // The band runs from 18000 to 126000 units, pixels 24 to 168. With true as the last argument
    // CollectTicks counts from the band's start, so the next inch falls on 24 + 96 = 120.
    ruler.SetBandStart(int(kInch / 4));
    ruler.SetBandEnd(int(kInch / 4 + 1.5 * kInch));
    const std::vector<Ruler::Tick> ticks = ruler.CollectTicks(ruler.GetBandStart(), ruler.GetBandEnd(), true);
    // Stops the test here if the list is empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(ticks.empty());
    // Zero is labelled at the band start, without a tick of its own.
    EXPECT_EQ(ticks.front().pixel, 24);
    EXPECT_TRUE(ticks.front().zero);
    EXPECT_EQ(ticks.front().length, 0);
    EXPECT_EQ(MajorPixels(ticks), (std::vector<int>{24, 120}));
    // The end itself is excluded: a tick at exactly 168 pixels would fail.
    for (const Ruler::Tick& tick : ticks)
        EXPECT_LT(tick.pixel, 24 + 144) << "a tick at or past the band end";
}

TEST(RulerPainting, TicksAndBandsShowWhereTheyAre)
{
    // Declared before the ruler so that it is destroyed after it. A Qt parent deletes the children
    // it still has, which must not happen to one living on the stack.
    QWidget host;
    host.resize(400, 300);
    Ruler ruler(false, &host);
    ruler.setGeometry(0, 0, 400, Ruler::kThickness);
    ruler.SetUnit(VCUnit::Inches);
    Place(ruler, kAt100);
    ruler.SetPageBand(int(kInch), int(kInch));
    // grab() renders the widget into a pixmap, so the host need not be shown for this test.
    const QImage before = ruler.grab().toImage();
    // A half-inch tick reaches 7 pixels up from the inner edge, no further.
    EXPECT_TRUE(IsDark(before.pixel(48, Ruler::kInnerEdge - 1 - 1)));
    EXPECT_TRUE(IsDark(before.pixel(48, Ruler::kInnerEdge - 7)));
    EXPECT_FALSE(IsDark(before.pixel(48, Ruler::kInnerEdge - 8)));
    // The page band is tinted between its ends.
    const QColor window = QApplication::palette().color(QPalette::Base);
    // The page starts at one inch and is one inch long, so the tint covers pixels 96 to 192: 150
    // lies inside and 250 outside. Row 3 is well above the ticks.
    EXPECT_NE(QColor(before.pixel(150, 3)), window);
    EXPECT_EQ(QColor(before.pixel(250, 3)), window);

    // Scrolled by 20 pixels, the same tick stands 20 pixels to the left.
    Place(ruler, kAt100, -20);
    const QImage after = ruler.grab().toImage();
    // The half-inch tick was at 48; 48 - 20 = 28.
    EXPECT_TRUE(IsDark(after.pixel(28, Ruler::kInnerEdge - 7)));
    EXPECT_FALSE(IsDark(after.pixel(28, Ruler::kInnerEdge - 8)));
}

// A band that follows a dragged object repaints only where its edges went;
// what the screen then holds must equal a whole fresh paint.
TEST(RulerPainting, AMovingBandLeavesTheScreenAsAFreshPaint)
{
    struct Move
    {
        const char* name;
        double start, end; // inches
    };
    // The order matters: each move starts from the picture the one before it left on the screen,
    // which is how stale pixels would show. Equal start and end stand for no band.
    const Move moves[] = {
        {"appears", 1.0, 2.5},  {"moves right", 1.3, 2.8}, {"moves left", 0.4, 1.9},
        {"grows", 0.2, 3.9},    {"its end only", 0.2, 3.1}, {"shrinks", 1.9, 2.0},     {"jumps past", 3.0, 4.5},
        {"goes", 0, 0},         {"comes back", 0.7, 1.1},
    };
    for (const bool vertical : {false, true}) {
        QWidget host;
        host.resize(420, 420);
        Ruler ruler(vertical, &host);
        ruler.setGeometry(vertical ? QRect(0, 0, Ruler::kThickness, 400) : QRect(0, 0, 400, Ruler::kThickness));
        ruler.SetUnit(VCUnit::Inches);
        Place(ruler, kAt100);
        ruler.SetPageBand(int(kInch / 2), int(3 * kInch));
        host.show();
        // The picture is later read from the screen, which holds nothing useful until the window
        // system has exposed the window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        for (const Move& move : moves) {
            SCOPED_TRACE(std::string(move.name) + (vertical ? " vertical" : " horizontal"));
            ruler.SetBandStart(int(move.start * kInch));
            ruler.SetBandEnd(int(move.end * kInch));
            // Lets the pending paint events run after both edges have been set and before the
            // screen is read.
            QApplication::processEvents();
            // grabWindow is given the host's window id, so the ruler's rectangle has to be in the
            // host's coordinates.
            const QPoint at = ruler.mapTo(&host, QPoint(0, 0));
            const QImage screen = host.screen()
                                      ->grabWindow(host.winId(), at.x(), at.y(), ruler.width(), ruler.height())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            // Taken after the screen picture and rendered off screen, so it can't repair what is
            // being checked. Both images go to one format so that the comparison is about pixels
            // alone.
            const QImage fresh = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(screen.size(), fresh.size());
            EXPECT_TRUE(screen == fresh);
        }
    }
}

// Which places along the ruler hold ink in the labels' strip (across 1 to
// 10, above the ticks).
std::vector<bool> LabelInk(const QImage& image, bool vertical)
{
    // Along is the direction the ruler measures, across the one over its thickness; on a vertical
    // ruler they are y and x.
    const int length = vertical ? image.height() : image.width();
    std::vector<bool> ink(length, false);
    for (int along = 0; along < length; ++along)
        for (int across = 1; across <= 10; ++across)
            if (IsDark(vertical ? image.pixel(across, along) : image.pixel(along, across)))
                ink[along] = true;
    return ink;
}

// Compares exact colours at one place along the ruler, not just dark against light, so a label
// that lost part of its smoothed edge counts as changed.
bool SameLabelStrip(const QImage& a, const QImage& b, bool vertical, int along)
{
    for (int across = 1; across <= 10; ++across)
        if ((vertical ? a.pixel(across, along) : a.pixel(along, across)) !=
            (vertical ? b.pixel(across, along) : b.pixel(along, across)))
            return false;
    return true;
}

// A selection whose edges fall on the page's labels: no label is cut by an
// edge, neither the page's outside the band nor the band's own inside it.
TEST(RulerPainting, NoLabelIsCutAtTheSelectionsEdges)
{
    struct BandCase
    {
        const char* name;
        double start, end; // inches
    };
    // In pixels the bands are 94 to 290, 101 to 284, 125 to 163 and 192 to 196. The last one is
    // four pixels wide, too little for a zero label.
    const BandCase cases[] = {
        {"both edges on page labels", 0.98, 3.02},
        {"edges just past labels", 1.05, 2.96},
        {"between labels", 1.3, 1.7},
        {"too short for its zero", 2.0, 2.04},
    };
    for (const bool vertical : {false, true}) {
        Ruler ruler(vertical);
        ruler.setGeometry(vertical ? QRect(0, 0, Ruler::kThickness, 800) : QRect(0, 0, 800, Ruler::kThickness));
        ruler.SetUnit(VCUnit::Inches);
        Place(ruler, kAt100);
        // Ten inches are 960 pixels, longer than the ruler's 800, so no page end shows up in the
        // pictures and the page's tint is the same along the whole ruler.
        ruler.SetPageBand(0, int(10 * kInch));
        // The reference picture, taken while the ruler has no band yet; it must come before the
        // loop that sets one.
        const QImage page = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::vector<bool> pageInk = LabelInk(page, vertical);
        for (const BandCase& band : cases) {
            SCOPED_TRACE(std::string(band.name) + (vertical ? " vertical" : " horizontal"));
            ruler.SetBandStart(int(band.start * kInch));
            ruler.SetBandEnd(int(band.end * kInch));
            const QImage shown = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const std::vector<bool> ink = LabelInk(shown, vertical);
            // Pixel places are rounded to the nearest, as 0.98 * 96 = 94.08 gives 94.
            const int from = int(std::lround(band.start * 96));
            const int to = int(std::lround(band.end * 96));
            // Outside: each page label is there whole or not at all, and
            // one that reaches the band is not.
            for (std::size_t at = 0; at < pageInk.size();) {
                if (!pageInk[at]) {
                    ++at;
                    continue;
                }
                // A run is a stretch of inked places without a gap, so a label whose digits stand
                // apart is examined as several runs. The end is one past the last inked place.
                std::size_t end = at;
                while (end < pageInk.size() && pageInk[end])
                    ++end;
                // Touching counts as reaching: since the end is exclusive, a run on places 90 to
                // 93 has end 94 and reaches a band that starts at 94.
                const bool reachesBand = int(at) <= to && int(end) >= from;
                bool whole = true, gone = true;
                for (std::size_t i = at; i < end; ++i) {
                    // Places from one before the start up to the end belong to the band and its
                    // edges, so they say nothing about the page's labels.
                    if (int(i) >= from - 1 && int(i) <= to)
                        continue;
                    whole = whole && SameLabelStrip(page, shown, vertical, int(i));
                    gone = gone && !ink[i];
                }
                // The conditional binds more loosely than ||, so this reads: gone if the run
                // reaches the band, otherwise whole or gone. A label may vanish without touching
                // the band, but may not be left in part.
                EXPECT_TRUE(reachesBand ? gone : whole || gone) << "page label at " << at << " to " << end;
                at = end;
            }
            for (int i = 0; i < int(ink.size()); ++i)
                if (i < from - 1 || i > to)
                    EXPECT_FALSE(ink[i] && !pageInk[i]) << "new ink outside the band at " << i;
            // Inside: nothing runs into an edge.
            for (const int edge : {from, from + 1, to - 2, to - 1})
                EXPECT_FALSE(ink[edge]) << "a label cut at " << edge;
            // The band's zero stands just inside its start when it fits.
            const bool zeroShown =
                std::any_of(ink.begin() + from + 2, ink.begin() + std::min(to - 1, from + 12), [](bool b) { return b; });
            EXPECT_EQ(zeroShown, to - from > 12);
        }
    }
}

// ---- Paragraph marks ----

class ParagraphRuler : public testing::Test
{
protected:
    void SetUp() override
    {
        m_host.resize(640, 400);
        m_ruler.setGeometry(0, 0, 600, Ruler::kThickness);
        m_host.show();
        m_ruler.SetUnit(VCUnit::Inches);
        Place(m_ruler, kAt100);
        // The object from 1 to 5 inches, its column from 0.5 to 3.5 inside.
        m_ruler.SetBandStart(int(kInch));
        m_ruler.SetBandEnd(int(5 * kInch));
        m_ruler.SetTextMode(true);
        m_ruler.SetColumn(int(kInch / 2), int(3.5 * kInch));
        m_ruler.SetLeftIndent(int(kInch / 4));
        m_ruler.SetRightIndent(int(kInch / 2));
        m_ruler.SetFirstIndent(int(kInch / 4));
        // Attached last, so a test starts with a recorder that holds nothing from this setup.
        m_ruler.SetListener(&m_owner);
    }
    // Comes before the ruler because members are destroyed in reverse order, and the ruler must
    // leave its parent before the parent goes.
    QWidget m_host;
    Ruler m_ruler{false, &m_host};
    RecordingOwner m_owner;
};

TEST_F(ParagraphRuler, IndentsReadBackAsSetAndSitWhereExpected)
{
    EXPECT_EQ(m_ruler.GetLeftIndent(), int(kInch / 4));
    EXPECT_EQ(m_ruler.GetRightIndent(), int(kInch / 2));
    EXPECT_EQ(m_ruler.GetFirstIndent(), int(kInch / 4));
    // Band 96 + column 48 + 24.
    EXPECT_EQ(m_ruler.GetMarkerPixel(Ruler::Marker::LeftIndent), 168);
    EXPECT_EQ(m_ruler.GetMarkerPixel(Ruler::Marker::FirstIndent), 192);
    // The column's right edge at 432 less 48 pixels of indent gives 384.
    EXPECT_EQ(m_ruler.GetMarkerPixel(Ruler::Marker::RightIndent), 96 + 336 - 48);
}

TEST_F(ParagraphRuler, HitTestsByMarker)
{
    struct HitCase
    {
        int x;
        int y;
        Ruler::Marker marker;
    };
    // The left indent's marker is centred on 168 and still answers 5 pixels to the left, but not 6
    // to the right. The first-line marker sits at the outer side, around row 3, so it can share a
    // column of pixels with the left marker without being mistaken for it.
    const std::vector<HitCase> cases = {
        {168, 16, Ruler::Marker::LeftIndent},  {163, 14, Ruler::Marker::LeftIndent},
        {174, 16, Ruler::Marker::None},        {168, 13, Ruler::Marker::None},
        {168, 19, Ruler::Marker::LeftIndent},  // where marker and box meet, the marker
        {168, 22, Ruler::Marker::LeftBox},     {168, 24, Ruler::Marker::None},
        {384, 17, Ruler::Marker::RightIndent}, {192, 3, Ruler::Marker::FirstIndent},
        {192, 8, Ruler::Marker::None},         {300, 16, Ruler::Marker::None},
    };
    for (const HitCase& test : cases)
        EXPECT_EQ(m_ruler.HitMarker(test.x, test.y), test.marker) << test.x << "," << test.y;
    // Outside paragraph mode, and on the vertical ruler, nothing is hit.
    m_ruler.SetTextMode(false);
    EXPECT_EQ(m_ruler.HitMarker(168, 16), Ruler::Marker::None);
}

TEST_F(ParagraphRuler, DraggedIndentsStayInTheColumn)
{
    // The left indent stops at the column's left edge.
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(168, 16));
    EXPECT_TRUE(m_ruler.IsDraggingIndent());
    // Pixel 20 is far left of the column edge at 144, so the indent is held at 0 and does not turn
    // negative.
    QTest::mouseMove(&m_ruler, QPoint(20, 16));
    EXPECT_EQ(m_ruler.GetLeftIndent(), 0);
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(20, 16));
    // One drag ends in one command, whatever moves it was made of.
    EXPECT_EQ(m_owner.m_commands, (std::vector<UINT>{RulerOwner::kParagraphLeftIndent}));
    EXPECT_FALSE(m_ruler.IsDraggingIndent());
    EXPECT_TRUE(m_owner.m_overlay.IsEmpty()) << "the drag line is left behind";

    // The first-line indent may go left of the left indent, down to the
    // column edge; the right indent up to the column's right edge.
    m_owner.m_commands.clear();
    m_ruler.SetLeftIndent(int(kInch / 2));
    m_ruler.SetFirstIndent(0);
    const int first = m_ruler.GetMarkerPixel(Ruler::Marker::FirstIndent);
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(first, 3));
    QTest::mouseMove(&m_ruler, QPoint(first - 24, 3));
    // The first-line indent is relative to the left indent, so a hanging line is negative. 24
    // pixels left are 24 * 750 = 18000 units, a quarter inch.
    EXPECT_EQ(m_ruler.GetFirstIndent(), -int(kInch / 4));
    QTest::mouseMove(&m_ruler, QPoint(0, 3));
    // The left indent is half an inch into the column, so the column edge lies at minus half an
    // inch, and further movement is cut off there.
    EXPECT_EQ(m_ruler.GetFirstIndent(), -int(kInch / 2));
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(0, 3));
    const int right = m_ruler.GetMarkerPixel(Ruler::Marker::RightIndent);
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(right, 16));
    QTest::mouseMove(&m_ruler, QPoint(590, 16));
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(590, 16));
    // 590 is past the column edge at 432, and the right indent, measured inwards from that edge,
    // stops at 0.
    EXPECT_EQ(m_ruler.GetRightIndent(), 0);
    EXPECT_EQ(m_owner.m_commands,
              (std::vector<UINT>{RulerOwner::kParagraphFirstIndent, RulerOwner::kParagraphRightIndent}));
}

TEST_F(ParagraphRuler, TheBoxMovesLeftAndFirstLineTogether)
{
    const int gap = m_ruler.GetFirstIndent();
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(168, 22));
    EXPECT_EQ(m_ruler.GetDraggedMarker(), Ruler::Marker::LeftBox);
    EXPECT_FALSE(m_owner.m_overlay.IsEmpty()) << "the drag line shows";
    QTest::mouseMove(&m_ruler, QPoint(168 + 48, 22));
    // 48 pixels are half an inch, added to the quarter inch from the setup.
    EXPECT_EQ(m_ruler.GetLeftIndent(), int(kInch * 3 / 4));
    // The stored value is unchanged because it counts from the left indent; the marker on screen
    // moves along with it.
    EXPECT_EQ(m_ruler.GetFirstIndent(), gap);
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(168 + 48, 22));
    // Both values are announced, left before first line, although just the left one has a new
    // number.
    EXPECT_EQ(m_owner.m_commands,
              (std::vector<UINT>{RulerOwner::kParagraphLeftIndent, RulerOwner::kParagraphFirstIndent}));
}

TEST_F(ParagraphRuler, TabStopsAreHitAndDraggedAlongTheColumn)
{
    // Stops 1 and 2 inches into the column (column left at pixel 144), and
    // one beyond the object band, which is neither drawn nor hit.
    Story::CTabStops tabs;
    tabs.Add(Story::CTabStop(int(kInch)));
    tabs.Add(Story::CTabStop(int(2 * kInch), Story::CTabStop::Right));
    tabs.Add(Story::CTabStop(int(6 * kInch)));
    m_ruler.SetTabStops(tabs);
    struct HitCase
    {
        int x;
        int y;
        int tab;
    };
    // The first stop, at 240, answers 4 pixels to the side but not 5, and from row 12 down to
    // above row 20. The stop at six inches would be at 144 + 576 = 720, past the band's end at
    // 480.
    const std::vector<HitCase> cases = {
        {240, 16, 0}, {244, 12, 0}, {245, 16, -1}, {240, 11, -1}, {240, 20, -1},
        {337, 18, 1}, {290, 16, -1}, {144 + 576, 16, -1},
    };
    for (const HitCase& test : cases)
        EXPECT_EQ(m_ruler.HitTab(test.x, test.y), test.tab) << test.x << "," << test.y;
    EXPECT_EQ(m_ruler.HitMarker(240, 16), Ruler::Marker::TabStop);
    EXPECT_EQ(m_ruler.HitMarker(168, 16), Ruler::Marker::LeftIndent) << "an indent over a stop wins";

    // Reads the stops anew on each call, so it can be used after every drag.
    const auto positions = [this] {
        std::vector<int> at;
        for (const Story::CTabStop& stop : m_ruler.GetTabStops().GetStops())
            at.push_back(stop.position);
        return at;
    };
    // Half an inch right; the stop keeps its kind.
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(240, 16));
    EXPECT_EQ(m_ruler.GetDraggedMarker(), Ruler::Marker::TabStop);
    EXPECT_FALSE(m_owner.m_overlay.IsEmpty()) << "the drag line shows";
    QTest::mouseMove(&m_ruler, QPoint(288, 16));
    // 288 - 144 = 144 pixels into the column, which is an inch and a half.
    EXPECT_EQ(m_ruler.GetDraggedTabPosition(), int(1.5 * kInch));
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(288, 16));
    EXPECT_EQ(positions(), (std::vector<int>{int(1.5 * kInch), int(2 * kInch), int(6 * kInch)}));
    EXPECT_EQ(m_owner.m_commands, (std::vector<UINT>{RulerOwner::kTabStop}));
    EXPECT_TRUE(m_owner.m_overlay.IsEmpty()) << "the drag line is left behind";

    // Past either end of the column the stop stays at its edge.
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(336, 16));
    QTest::mouseMove(&m_ruler, QPoint(590, 16));
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(590, 16));
    // Stop positions count from the column's left edge, so its right edge, 3.5 inches into the
    // band, is 3 inches here.
    EXPECT_EQ(positions(), (std::vector<int>{int(1.5 * kInch), int(3 * kInch), int(6 * kInch)}));
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(288, 16));
    QTest::mouseMove(&m_ruler, QPoint(5, 16));
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(5, 16));
    EXPECT_EQ(positions(), (std::vector<int>{0, int(3 * kInch), int(6 * kInch)}));

    // Dropped on another stop, the dragged one takes its place.
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(144, 16));
    EXPECT_EQ(m_ruler.GetDraggedMarker(), Ruler::Marker::TabStop);
    QTest::mouseMove(&m_ruler, QPoint(432, 16));
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(432, 16));
    ASSERT_EQ(positions(), (std::vector<int>{int(3 * kInch), int(6 * kInch)}));
    // The stop that was already there was a right tab, so a left tab at this place proves that the
    // dragged one stayed.
    EXPECT_EQ(m_ruler.GetTabStops().GetAt(0).type, Story::CTabStop::Left);
}

// A hand's drag comes in many moves: the stop leaves its first place at the
// first of them, and a stop it passes over on the way is still there after.
TEST_F(ParagraphRuler, ATabStopDraggedInManyMovesLeavesNoCopyBehind)
{
    Story::CTabStops tabs;
    tabs.Add(Story::CTabStop(int(kInch)));
    tabs.Add(Story::CTabStop(int(2 * kInch)));
    m_ruler.SetTabStops(tabs);
    const auto positions = [this] {
        std::vector<int> at;
        for (const Story::CTabStop& stop : m_ruler.GetTabStops().GetStops())
            at.push_back(stop.position);
        return at;
    };
    QTest::mousePress(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(240, 16));
    ASSERT_EQ(m_ruler.GetDraggedMarker(), Ruler::Marker::TabStop);
    // Along, over the two-inch stop and back to 1.75 inches.
    for (const int x : {264, 288, 336, 360, 312}) {
        QTest::mouseMove(&m_ruler, QPoint(x, 16));
        EXPECT_EQ(m_ruler.GetDraggedTabPosition(), int((x - 144) * kInch / 96)) << x;
    }
    QTest::mouseRelease(&m_ruler, Qt::LeftButton, Qt::NoModifier, QPoint(312, 16));
    EXPECT_EQ(positions(), (std::vector<int>{int(1.75 * kInch), int(2 * kInch)}));
}

TEST_F(ParagraphRuler, CancelEndsTheDragWhereThePointerIs)
{
    QWidget host;
    host.resize(600, 400);
    RulerMan rulers;
    ASSERT_TRUE(rulers.Create(&host, 100));
    rulers.SetListener(&m_owner);
    Ruler& ruler = *rulers.GetHorizontalRuler();
    Place(ruler, kAt100);
    rulers.SetObjectBands(CRect(int(kInch), 0, int(5 * kInch), int(kInch)), true);
    rulers.SetColumnOnly(int(kInch / 2), int(3.5 * kInch));
    // The drag is started by a direct call, with no mouse press, so no event carries a position to
    // the ruler.
    ruler.BeginIndentDrag(Ruler::Marker::LeftIndent);
    // Moves the real pointer, which is where CancelDrags has to take the place from: 96 pixels
    // past the column edge at 144, one inch.
    QCursor::setPos(ruler.mapToGlobal(QPoint(144 + 96, 10)));
    rulers.CancelDrags();
    EXPECT_FALSE(ruler.IsDraggingIndent());
    EXPECT_EQ(rulers.GetLeftIndent(), int(kInch));
    // Cancelling keeps the new value and reports it like a release; it does not go back to the old
    // indent.
    EXPECT_EQ(m_owner.m_commands, (std::vector<UINT>{RulerOwner::kParagraphLeftIndent}));
}

// ---- Clicks that ask for guides ----

TEST(RulerClicks, AskForGuidesByDirectionAltAndCropPreview)
{
    RegistryScope registry;
    struct ClickCase
    {
        bool vertical;
        bool alt;
        bool cropPreview;
        std::vector<UINT> expected;
    };
    // Alt swaps the direction a ruler asks for, and the crop preview silences the request with or
    // without Alt.
    const std::vector<ClickCase> cases = {
        {false, false, false, {RulerOwner::kAddHorizontalGuide}},
        {true, false, false, {RulerOwner::kAddVerticalGuide}},
        {false, true, false, {RulerOwner::kAddVerticalGuide}},
        {true, true, false, {RulerOwner::kAddHorizontalGuide}},
        {false, false, true, {}},
        {true, true, true, {}},
    };
    for (const ClickCase& test : cases) {
        // Written before the click, as the setting is looked up in the registry and not handed to
        // the ruler.
        registry.User().Set(u"Settings", u"Crop Preview", test.cropPreview ? 1 : 0);
        // The click below carries no modifier; Alt reaches the ruler through the scripted key
        // state instead.
        SetScriptedModifiers(test.alt ? Qt::AltModifier : Qt::NoModifier);
        RecordingOwner owner;
        Ruler ruler(test.vertical);
        ruler.resize(200, 200);
        ruler.SetListener(&owner);
        QTest::mouseClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        EXPECT_EQ(owner.m_commands, test.expected) << test.vertical << test.alt << test.cropPreview;
        // Holds for the crop preview cases too: the owner remembers the ruler even when no command
        // was sent.
        EXPECT_EQ(owner.GetLastClickedRuler(), &ruler);
    }
    // Ends the scripting, which is shared by the whole process and would otherwise carry over into
    // later tests.
    SetScriptedModifiers(std::nullopt);
}

// ---- The corner and the assembly ----

class RulerAssembly : public testing::Test
{
protected:
    void SetUp() override
    {
        m_host.resize(500, 400);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with
        // rulers that were not created.
        ASSERT_TRUE(m_rulers.Create(&m_host, 100));
        m_rulers.SetListener(&m_owner);
        const V2DLtGeneral view = Map(kAt100);
        m_rulers.SetTransform(view, view.GetInverse());
        m_rulers.SetPageBands(int(kInch), int(kInch / 2), int(8 * kInch), int(11 * kInch));
    }
    // A point near the bottom right of the corner window, inside the area that starts a drag, in
    // that window's own coordinates.
    QPoint Grip() const { return QPoint(RulerMan::kCornerSize - 3, RulerMan::kCornerSize - 3); }

    // Has to be declared before the rulers: RulerMan takes its shown and locked state from the
    // registry when it is constructed, so the test files must already be in place.
    RegistryScope m_registry;
    QWidget m_host;
    RulerMan m_rulers;
    RecordingOwner m_owner;
};

TEST_F(RulerAssembly, WindowsStandOnePixelUpAndLeftOfTheStoredPlace)
{
    EXPECT_EQ(m_rulers.GetPosition(), CPoint(0, 0));
    EXPECT_EQ(m_rulers.geometry(), QRect(-1, -1, 25, 25));
    EXPECT_EQ(m_rulers.GetHorizontalRuler()->geometry(), QRect(0, -1, 500, 26));
    EXPECT_EQ(m_rulers.GetVerticalRuler()->geometry(), QRect(-1, 0, 26, 400));
    // The corner window is 25 pixels wide and starts at -1, so its last pixel is 23.
    EXPECT_EQ(m_rulers.GetCornerPoint(), CPoint(23, 23));
    m_rulers.MoveBy(40, 30);
    EXPECT_EQ(m_rulers.GetPosition(), CPoint(40, 30));
    EXPECT_EQ(m_rulers.geometry().topLeft(), QPoint(39, 29));
    // However often it is laid out, the assembly stays where it was put.
    for (int i = 0; i < 100; ++i)
        m_rulers.Layout(i % 2 ? RulerMan::kNoRedraw : 0);
    EXPECT_EQ(m_rulers.GetPosition(), CPoint(40, 30));
    EXPECT_EQ(m_rulers.geometry().topLeft(), QPoint(39, 29));
    // A parent that shrinks pulls it back inside.
    m_host.resize(50, 40);
    m_rulers.Layout();
    // The corner's 25 pixels must still fit: 50 - 25 = 25 across and 40 - 25 = 15 down.
    EXPECT_EQ(m_rulers.GetPosition(), CPoint(25, 15));
}

TEST_F(RulerAssembly, GripHitIsTheBottomRightTriangleBox)
{
    // The samples bound a box: 16, 15 is its first corner and 24, 24 its last. The point 15, 20
    // misses by x alone and 20, 14 by y alone.
    const std::vector<std::tuple<int, int, bool>> cases = {
        {16, 15, true}, {24, 24, true}, {15, 20, false}, {20, 14, false}, {25, 25, false}, {3, 3, false}};
    for (const auto& [x, y, hit] : cases)
        EXPECT_EQ(m_rulers.HitGrip(x, y), hit) << x << "," << y;
}

TEST_F(RulerAssembly, CornerDragMovesTheOrigin)
{
    QTest::mousePress(&m_rulers, Qt::LeftButton, Qt::NoModifier, Grip());
    EXPECT_EQ(m_owner.GetCornerDragMode(), RulerOwner::MoveOrigin);
    QTest::mouseMove(&m_rulers, Grip() + QPoint(100, 50));
    // The cross-hair shows a line along each axis.
    EXPECT_EQ(m_owner.m_overlay.GetPrimitives().size(), 2u);
    QTest::mouseMove(&m_rulers, QPoint(192 + 1, 96 + 1));
    // Still two after another move: the lines of the previous position are replaced and do not
    // pile up.
    EXPECT_EQ(m_owner.m_overlay.GetPrimitives().size(), 2u);
    // Mouse points are relative to the corner window, which stands at -1, -1 in the parent, hence
    // the extra pixel in each direction.
    QTest::mouseRelease(&m_rulers, Qt::LeftButton, Qt::NoModifier, QPoint(192 + 1, 96 + 1));
    EXPECT_TRUE(m_owner.m_overlay.IsEmpty());
    // The drop point (192, 96 in the parent) less the page origin.
    EXPECT_EQ(m_rulers.GetOrigin(), CPoint(int(2 * kInch - kInch), int(kInch - kInch / 2)));
    EXPECT_EQ(m_owner.GetCornerDragMode(), RulerOwner::NoCornerDrag);

    // A double click takes the rulers home and the origin back to zero.
    m_rulers.MoveBy(30, 30);
    // The point 5, 5 lies outside the grip, so resetting works from elsewhere in the corner as
    // well.
    QTest::mouseDClick(&m_rulers, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(m_rulers.GetOrigin(), CPoint(0, 0));
    EXPECT_EQ(m_rulers.GetPosition(), CPoint(0, 0));
}

TEST_F(RulerAssembly, ShiftDragMovesTheRulersAndLockedBlocksBoth)
{
    QTest::mousePress(&m_rulers, Qt::LeftButton, Qt::ShiftModifier, Grip());
    EXPECT_EQ(m_owner.GetCornerDragMode(), RulerOwner::MoveRulers);
    QTest::mouseMove(&m_rulers, Grip() + QPoint(30, 20));
    // Released at the same local point the move went to; the distance must count once, giving 30,
    // 20 and not twice that.
    QTest::mouseRelease(&m_rulers, Qt::LeftButton, Qt::ShiftModifier, Grip() + QPoint(30, 20));
    EXPECT_EQ(m_rulers.GetPosition(), CPoint(30, 20));
    EXPECT_EQ(m_rulers.GetOrigin(), CPoint(0, 0));

    m_rulers.SetLocked(true);
    QTest::mousePress(&m_rulers, Qt::LeftButton, Qt::NoModifier, Grip());
    EXPECT_EQ(m_owner.GetCornerDragMode(), RulerOwner::NoCornerDrag);
    QTest::mouseMove(&m_rulers, Grip() + QPoint(100, 100));
    QTest::mouseRelease(&m_rulers, Qt::LeftButton, Qt::NoModifier, Grip() + QPoint(100, 100));
    EXPECT_EQ(m_rulers.GetOrigin(), CPoint(0, 0));
    // The lock holds off the mouse, not the code: the origin can still be set here, and the double
    // click afterwards must leave it alone.
    m_rulers.SetOrigin(500, 600);
    QTest::mouseDClick(&m_rulers, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(m_rulers.GetOrigin(), CPoint(500, 600));
    EXPECT_EQ(m_rulers.GetPosition(), CPoint(30, 20));
    EXPECT_TRUE(m_owner.m_overlay.IsEmpty());
}

TEST_F(RulerAssembly, CrossHairWithoutAWindowToDrawOnIsReported)
{
    m_owner.m_bHasOverlay = false;
    std::vector<std::string> reports;
    // The reporter captures a local vector by reference, so the old one has to be put back before
    // this test returns.
    const VCAssertReporter old = VCSetAssertReporter(
        [&](const char* message, const char*, const char* file, int line) {
            reports.push_back(std::string(message) + "@" + file + ":" + std::to_string(line));
        });
    m_rulers.DrawCrossHair(10, 10);
    VCSetAssertReporter(old);
    // One call gives the same report twice. The text includes the file name and number passed with
    // the report, so changing either in the ruler means changing it here.
    EXPECT_EQ(reports, (std::vector<std::string>{"Verify failed@Ruler:1279", "Verify failed@Ruler:1279"}));
}

TEST_F(RulerAssembly, ShownAndLockedLiveInTheRegistry)
{
    m_rulers.Show(false);
    m_rulers.SetLocked(true);
    m_rulers.SaveSettings();
    // The default of -1 tells a value that was never written from a stored 0.
    EXPECT_EQ(m_registry.User().GetInt(u"Rulers", u"Visible", -1), 0);
    EXPECT_EQ(m_registry.User().GetInt(u"Rulers", u"Locked", -1), 1);
    QWidget host;
    RulerMan again;
    // Asked before Create, which shows that the settings are read on construction.
    EXPECT_FALSE(again.IsShown());
    EXPECT_TRUE(again.IsLocked());
    ASSERT_TRUE(again.Create(&host, 100));
    // The host is never shown, so isVisible() would be false in any case; isVisibleTo asks whether
    // the ruler would appear along with its host.
    EXPECT_FALSE(again.GetHorizontalRuler()->isVisibleTo(&host));
    again.Show(true);
    EXPECT_TRUE(again.GetHorizontalRuler()->isVisibleTo(&host));
    EXPECT_TRUE(again.GetVerticalRuler()->isVisibleTo(&host));
}

TEST_F(RulerAssembly, ParagraphAndBandsReachTheHorizontalRuler)
{
    m_rulers.SetObjectBands(CRect(100, 200, 3000, 4000), true);
    const Ruler& horizontal = *m_rulers.GetHorizontalRuler();
    const Ruler& vertical = *m_rulers.GetVerticalRuler();
    // The rectangle's left and right go to the horizontal ruler, its top and bottom to the
    // vertical one.
    EXPECT_EQ(std::make_pair(horizontal.GetBandStart(), horizontal.GetBandEnd()), std::make_pair(100, 3000));
    EXPECT_EQ(std::make_pair(vertical.GetBandStart(), vertical.GetBandEnd()), std::make_pair(200, 4000));
    EXPECT_TRUE(horizontal.IsTextMode());
    // Without a paragraph the indents read as 0 and there are no tab stops, though a column is
    // still given.
    m_rulers.SetParagraph(nullptr, CRect(10, 0, 2000, 0));
    EXPECT_EQ(m_rulers.GetLeftIndent(), 0);
    EXPECT_EQ(m_rulers.GetRightIndent(), 0);
    EXPECT_EQ(m_rulers.GetTabStops().GetSize(), 0);
    m_rulers.ClearObjectBands();
    EXPECT_EQ(horizontal.GetBandEnd(), 0);
    EXPECT_FALSE(horizontal.IsTextMode());
    m_rulers.SetUnits(VCUnit::Inches);
    EXPECT_DOUBLE_EQ(m_rulers.ToHorizontalUnits(kInch * 3), 3.0);
    m_rulers.SetUnits(VCUnit::Points);
    // 72000 units at 1000 to the point.
    EXPECT_DOUBLE_EQ(m_rulers.ToVerticalUnits(kInch), 72.0);
}

TEST_F(RulerAssembly, MouseMarkersFollowThePointer)
{
    // Takes a global position, from which each ruler keeps the coordinate along its own direction.
    // Both start at 0 in the host along that axis, so the host's numbers come back unchanged.
    m_rulers.UpdateMouseMarkers(m_host.mapToGlobal(QPoint(120, 80)));
    EXPECT_EQ(m_rulers.GetHorizontalRuler()->GetMouseMarker(), 120);
    EXPECT_EQ(m_rulers.GetVerticalRuler()->GetMouseMarker(), 80);
    m_rulers.HideMouseMarkers();
    // -1 stands for no marker, as 0 is a valid place on the ruler.
    EXPECT_EQ(m_rulers.GetHorizontalRuler()->GetMouseMarker(), -1);
    EXPECT_EQ(m_rulers.GetVerticalRuler()->GetMouseMarker(), -1);
}
