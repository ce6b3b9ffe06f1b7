/*
 * Drives the picker tool with mouse and keys over drawn boxes and compares what it reports with
 * the colours on the view. The fixture puts the picker over the select tool, and the tests then
 * read the shared log, in which previews and final picks arrive as hints with a colour and an ink
 * value. Most tool tests also check that the earlier tool is current again after a pick or an
 * Escape. The last test needs no view: it blends single pixels of a small image over a background
 * colour.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <optional>
#include <utility>
#include <QImage>
#include <QWidget>

#include "tools/picture/PictureToolFixture.h"

#include "document/DocFillTableSolid.h"
#include "model/ColourScheme.h"
#include "platform/gdi/render/CColourRC.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/SelectTool.h"
#include "tools/picture/ColourPicker.h"
#include "tools/picture/ColourPickerTool.h"

namespace {

// The hint numbers that tell a live preview from the final pick in the log; the tests count and
// look up entries by them.
constexpr int kPreview = 52;
constexpr int kPicked = 53;
constexpr DWORD kRed = VorelGDI::MakeColourWord(220, 20, 30);
constexpr DWORD kBlue = VorelGDI::MakeColourWord(10, 40, 200);

// The colour panel's picker button: the picker becomes current over the
// pointer tool, which is neither deactivated nor forgotten.
class ColourPickerToolTest : public PictureToolTest
{
public:
    // Makes the select tool current first, so that there is a known tool to return to, and hands
    // it to the picker. The log is cleared last, so hints caused by changing tools are not
    // counted. Calling it again, as the palette rows do, starts the counts from zero.
    void StartPicker()
    {
        previous = harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.Settle();
        harness.View().SetCurrentToolByClass(RUNTIME_CLASS(ColourPickerTool), false, true);
        picker = dynamic_cast<ColourPickerTool*>(harness.CurrentTool());
        ASSERT_NE(picker, nullptr);
        picker->SetReturnTool(previous);
        log->hints.clear();
        log->colours.clear();
        log->inks.clear();
    }
    // The colour a fresh render shows at the point.
    DWORD Rendered(const CPoint& onSpread)
    {
        // Goes from spread to paper to client coordinates, since the frame is indexed by client
        // pixel. Alpha is dropped from the result.
        const QImage frame = harness.FreshRender();
        const QPoint at = harness.ToClient(Paper(onSpread));
        const QRgb pixel = frame.pixel(at);
        return VorelGDI::MakeColourWord(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel)));
    }

    Tool* previous = nullptr;
    ColourPickerTool* picker = nullptr;
};

} // namespace

TEST_F(ColourPickerToolTest, ADragPreviewsTheRenderedColoursAndPicksTheLastOneOnRelease)
{
    AddBox(-60, -20, -10, 20, kRed);
    AddBox(10, -20, 60, 20, kBlue);
    StartPicker();
    EXPECT_FALSE(picker->IsPointerTool());
    Drag(At(-30, 0), At(30, 0));
    // The preview followed the pointer from red to blue; one pick on release.
    ASSERT_GE(log->Count(kPreview), 2);
    // The log was emptied in StartPicker, so its first colour comes from this drag, which begins
    // in the red box at x = -30.
    EXPECT_EQ(log->colours.front(), kRed);
    EXPECT_EQ(log->Count(kPicked), 1);
    EXPECT_EQ(log->Last(kPicked), kBlue);
    // The pick must be the last hint: a preview after it would show the panel a colour once the
    // choice is made.
    EXPECT_EQ(log->hints.back(), kPicked);
    // The pick is over and the view is back with the pointer tool.
    EXPECT_FALSE(picker->GetPicker().IsRunning());
    EXPECT_EQ(harness.CurrentTool(), previous);
}

TEST_F(ColourPickerToolTest, AClickPicksAtThePointAndReturns)
{
    AddBox(-60, -20, 60, 20, kBlue);
    StartPicker();
    QuickClick(At(0, 0));
    EXPECT_EQ(log->Count(kPicked), 1);
    EXPECT_EQ(log->Last(kPicked), kBlue);
    EXPECT_EQ(harness.CurrentTool(), previous);
}

TEST_F(ColourPickerToolTest, AHalfTransparentAreaGivesTheColourShownOverThePage)
{
    AddBox(-60, -20, 60, 20, kRed, 128);
    const DWORD shown = Rendered(At(0, 0));
    // Makes sure that the page really shows through; with an opaque result the comparisons below
    // would prove nothing about blending.
    ASSERT_NE(shown, kRed);
    StartPicker();
    QuickClick(At(0, 0));
    const DWORD picked = log->Last(kPicked);
    EXPECT_NEAR(VorelGDI::GetRedOf(picked), VorelGDI::GetRedOf(shown), 2);
    EXPECT_NEAR(VorelGDI::GetGreenOf(picked), VorelGDI::GetGreenOf(shown), 2);
    EXPECT_NEAR(VorelGDI::GetBlueOf(picked), VorelGDI::GetBlueOf(shown), 2);
}

// The page's paper is drawn under a half-transparent area, so the pick is
// the colour shown; in print it is given in ink unless the palette starts
// with a screen colour.
TEST_F(ColourPickerToolTest, AHalfTransparentAreaIsPickedAsShownInScreenColourOrInInk)
{
    enum class Palette { ScreenFirst, InkFirst, GradientFirst, Empty };
    struct Row
    {
        // One document setup and the kind of colour expected from it: mode 1 is a site and mode 0
        // print, and inInk says whether the pick must come in ink.
        const char* name;
        int mode;
        bool scheme;
        Palette palette;
        bool inInk;
    };
    AddBox(-60, -20, 60, 20, kRed, 128);
    // Rendered once, before any row changes the scheme, so each row is held to the same colour.
    // The surround (0, 100, 200) has no red: blended under the box it would give a red of about
    // 220 * 128 / 255 = 110.
    const DWORD shown = Rendered(At(0, 0));
    for (const Row& row : {Row{"site with a surround", 1, true, Palette::InkFirst, false},
                           Row{"site without a scheme", 1, false, Palette::InkFirst, false},
                           Row{"print, screen colour first", 0, true, Palette::ScreenFirst, false},
                           Row{"print, ink colour first", 0, true, Palette::InkFirst, true},
                           Row{"print, gradient first", 0, false, Palette::GradientFirst, true},
                           Row{"print, empty palette", 0, false, Palette::Empty, true}}) {
        SCOPED_TRACE(row.name);
        DornelDoc& document = harness.Document();
        document.SetDocMode(row.mode);
        Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
        const VorelGDI::CRGBColour surround(VorelGDI::MakeColourWord(0, 100, 200));
        scheme->SetColour(ColourScheme::Background, &surround);
        document.SetColourScheme(row.scheme ? scheme.get() : nullptr, 0);
        DocFillTableSolid* palette = document.GetColourTable();
        ASSERT_NE(palette, nullptr);
        // The rows share one document, so the entries of the previous row must go first.
        palette->Clear();
        // This row gets the ink colour as well, added after the screen colour, which shows that
        // the first entry decides and not the mere presence of ink.
        if (row.palette == Palette::ScreenFirst)
            palette->Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x102030u)));
        if (row.palette == Palette::InkFirst || row.palette == Palette::ScreenFirst)
            palette->Add(VorelGDI::CFillSolid(VorelGDI::CCMYKColour(10, 20, 30, 40)));
        if (row.palette == Palette::GradientFirst)
            palette->Add(VorelGDI::CFillLinear());

        StartPicker();
        QuickClick(At(0, 0));
        ASSERT_EQ(log->Count(kPicked), 1);
        const std::size_t last = log->hints.size() - 1;
        ASSERT_EQ(log->hints[last], kPicked);
        const DWORD picked = log->colours[last];
        if (!row.inInk) {
            // All bits set stands in the log for a pick without an ink value.
            EXPECT_EQ(log->inks[last], 0xFFFFFFFFu);
            EXPECT_NEAR(VorelGDI::GetRedOf(picked), VorelGDI::GetRedOf(shown), 2);
            EXPECT_NEAR(VorelGDI::GetGreenOf(picked), VorelGDI::GetGreenOf(shown), 2);
            EXPECT_NEAR(VorelGDI::GetBlueOf(picked), VorelGDI::GetBlueOf(shown), 2);
            continue;
        }
        ASSERT_NE(log->inks[last], 0xFFFFFFFFu);
        const DWORD ink = VorelGDI::CCMYK_Mapper::Instance().RGBToCMYK(shown);
        // Compares the four ink levels byte by byte, because a tolerance on the whole word would
        // allow large errors in the low bytes and none in the high ones.
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(int((log->inks[last] >> shift) & 0xFF), int((ink >> shift) & 0xFF), 2) << "level at bit " << shift;
    }
}

TEST_F(ColourPickerToolTest, EscapeDuringAPickReturnsWithoutAPick)
{
    AddBox(-60, -20, 60, 20, kRed);
    StartPicker();
    const QByteArray before = Bytes();
    Drag(At(-30, 0), At(30, 0), Qt::NoModifier, false);
    EXPECT_TRUE(picker->GetPicker().IsRunning());
    Key(Qt::Key_Escape);
    // The button comes up after the Escape, as it does in use, and this late release must not
    // produce a pick either.
    Release(At(30, 0));
    EXPECT_EQ(log->Count(kPicked), 0);
    EXPECT_FALSE(picker->GetPicker().IsRunning());
    EXPECT_EQ(harness.CurrentTool(), previous);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ColourPickerToolTest, ArrowKeysSampleAPixelAwayPerRepeatWhileAPickRuns)
{
    AddBox(-60, -20, 60, 20, kRed);
    StartPicker();
    // No pick running: keys do nothing.
    picker->OnKeyDown(39, 1, 0);
    EXPECT_EQ(log->Count(kPreview), 0);
    Drag(At(0, 0), At(0, 0), Qt::NoModifier, false, 1);
    const QPoint start = picker->GetPicker().GetLastScreenPoint();
    const int previews = log->Count(kPreview);
    struct Case
    {
        UINT key;
        UINT repeat;
        QPoint moved;
    };
    // Moves add up from case to case: from the start the point goes to (1, 0), (4, 0), (4, 2), (3,
    // 2) and ends at (3, -2).
    QPoint expected = start;
    for (const Case c : {Case{39, 1, {1, 0}}, Case{39, 3, {3, 0}}, Case{40, 2, {0, 2}}, Case{37, 1, {-1, 0}},
                         Case{38, 4, {0, -4}}}) {
        picker->OnKeyDown(c.key, c.repeat, 0);
        expected += c.moved;
        EXPECT_EQ(picker->GetPicker().GetLastScreenPoint(), expected) << c.key;
    }
    // Another key neither moves nor samples.
    picker->OnKeyDown('A', 1, 0);
    EXPECT_EQ(picker->GetPicker().GetLastScreenPoint(), expected);
    // One preview per key call, not per repeated pixel: the five calls move 11 pixels in all but
    // add 5 previews, and the 'A' adds none.
    EXPECT_EQ(log->Count(kPreview), previews + 5);
    EXPECT_EQ(log->Last(kPreview), kRed);
    Release(At(0, 0));
}

TEST_F(ColourPickerToolTest, TheCursorAndStatusAreThePickersAlways)
{
    StartPicker();
    for (const CPoint& at : {At(0, 0), At(200, 150)}) {
        Hover(at);
        QCursor cursor;
        ASSERT_TRUE(picker->GetCursor(cursor));
        // Compared as images, because QPixmap has no comparison by content and the two cursors are
        // obtained separately.
        EXPECT_EQ(cursor.pixmap().toImage(), CXTPCursorManager::LoadCursorW(17046).pixmap().toImage());
        CString text;
        ASSERT_TRUE(picker->GetStatusText(text));
        EXPECT_EQ(text, LoadResString(2899));
    }
}

TEST(PickedColourStack, TheTargetPixelIsTakenOverTheBackground)
{
    QImage drawing(3, 3, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first. Only the centre pixel is set
    // later, and a read from a neighbour would give plain background.
    drawing.fill(Qt::transparent);
    struct Case
    {
        QRgb pixel;
        DWORD background;
        DWORD expected;
    };
    const DWORD white = VorelGDI::MakeColourWord(255, 255, 255);
    const DWORD scheme = VorelGDI::MakeColourWord(0, 100, 200);
    // The pixel counts by its alpha and the background by the rest. Red 200 at alpha 128 gives 200
    // * 128 / 255 = 100; white adds 255 * 127 / 255 = 127 to each channel, so (227, 127, 127). The
    // scheme colour adds (0, 50, 100), so (100, 50, 100). setPixel stores the value as given in
    // this format, hence qPremultiply.
    for (const Case c : {Case{qRgba(0, 0, 0, 0), white, white}, Case{qRgba(0, 0, 0, 0), scheme, scheme},
                         Case{qPremultiply(qRgba(200, 0, 0, 255)), scheme, VorelGDI::MakeColourWord(200, 0, 0)},
                         Case{qPremultiply(qRgba(200, 0, 0, 128)), white, VorelGDI::MakeColourWord(227, 127, 127)},
                         Case{qPremultiply(qRgba(200, 0, 0, 128)), scheme, VorelGDI::MakeColourWord(100, 50, 100)}}) {
        drawing.setPixel(1, 1, c.pixel);
        VorelGDI::CPickedColourStack stack;
        stack.SetTarget(CPoint(1, 1));
        stack.SetBackgroundColour(VorelGDI::CRGBColour(c.background));
        std::unique_ptr<VorelGDI::CColour> blended(stack.GetBlended(drawing));
        ASSERT_NE(blended, nullptr);
        EXPECT_EQ(blended->GetTintedRGB(), c.expected) << std::hex << c.pixel << " " << c.background;
        EXPECT_EQ(blended->GetAlpha(), 255);
    }
    // Over white paper given in ink, the pick is in ink too: nothing on
    // the paper, the pixel's own ink, or that ink for the pixel's share.
    const DWORD redInk = VorelGDI::CCMYK_Mapper::Instance().RGBToCMYK(VorelGDI::MakeColourWord(200, 0, 0));
    // Scales each of the four levels by own / 255, rounded to the nearest: a level of 200 with a
    // share of 128 becomes (25600 + 127) / 255 = 100. Working byte by byte keeps one level from
    // carrying into the next.
    const auto share = [](DWORD ink, int own) {
        DWORD levels = 0;
        for (int shift = 0; shift < 32; shift += 8)
            levels |= DWORD((int((ink >> shift) & 0xFF) * own + 127) / 255) << shift;
        return levels;
    };
    for (const auto& [pixel, ink] : {std::pair{qRgba(0, 0, 0, 0), DWORD(0)},
                                     std::pair{qPremultiply(qRgba(200, 0, 0, 255)), redInk},
                                     std::pair{qPremultiply(qRgba(200, 0, 0, 128)), share(redInk, 128)}}) {
        drawing.setPixel(1, 1, pixel);
        VorelGDI::CPickedColourStack stack;
        stack.SetTarget(CPoint(1, 1));
        stack.SetBackgroundColour(VorelGDI::CCMYKColour());
        std::unique_ptr<VorelGDI::CColour> blended(stack.GetBlended(drawing));
        ASSERT_NE(blended, nullptr);
        ASSERT_TRUE(blended->IsCMYKPreferred());
        // Each level may differ by one, since premultiplying to 8 bits has already rounded the
        // pixel before its ink is worked out.
        EXPECT_NEAR(double(blended->GetUntintedKYMC() >> 24), double(ink >> 24), 1) << std::hex << pixel;
        EXPECT_NEAR(double((blended->GetUntintedKYMC() >> 16) & 0xFF), double((ink >> 16) & 0xFF), 1);
        EXPECT_NEAR(double((blended->GetUntintedKYMC() >> 8) & 0xFF), double((ink >> 8) & 0xFF), 1);
        EXPECT_NEAR(double(blended->GetUntintedKYMC() & 0xFF), double(ink & 0xFF), 1);
    }
    VorelGDI::CPickedColourStack outside;
    // Column 5 lies outside the 3 by 3 image. There is no colour to give then, and the result is
    // null, so a caller has to test for it.
    outside.SetTarget(CPoint(5, 1));
    EXPECT_EQ(std::unique_ptr<VorelGDI::CColour>(outside.GetBlended(drawing)), nullptr);
}
