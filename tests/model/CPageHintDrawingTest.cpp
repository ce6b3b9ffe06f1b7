/*
 * Draws page hints into small in-memory images and checks the pixels, the laid-out rectangles and
 * the areas reported for redrawing. The fixture pins the locale and the clock, so the date text in
 * a title has a known wording whose width can be measured with the hint fonts. A hint is painted
 * through a CRenderContextStack over the image, and the context has to finish painting before the
 * image is read. The edit control and the view defined halfway down record what a hint asks of its
 * surroundings, and the view's shifted transform shows whether drawing consults it.
 */
#include "model/CPageHint.h"
#include "model/Spread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"

#include "GoldenImage.h"
#include "LayerTestSupport.h"

#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

using namespace LayerTests;
using VorelGDI::CRenderContextStack;

namespace {

// Logical units in one pixel at 96 dpi, so pixel 40 lies at 30000.
constexpr LONG kPx = 750;
const QDateTime kChanged(QDate(2024, 3, 5), QTime(9, 30, 0));
const QRgb kRed = qRgb(255, 0, 0);

struct PageHintDrawingTest : ::testing::Test
{
    void SetUp() override
    {
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before setDefault replaces that default.
        m_savedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The clock is shared by the whole process; TearDown hands it an empty function so that
        // the fixed time does not reach later tests.
        COleDateTime::SetClock([] { return kChanged; });
    }
    void TearDown() override
    {
        COleDateTime::SetClock({});
        QLocale::setDefault(m_savedLocale);
    }

    static QImage Filled(int width, int height, QRgb colour)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return image;
    }

    // A hint whose window's top-left pixel is at (x, y).
    static std::unique_ptr<CPageHint> Hint(int x, int y, int width, int state)
    {
        auto hint = std::make_unique<CPageHint>();
        hint->SetAuthorName(u"Annabel Whitfield");
        hint->SetLocation(CPoint(x * kPx, y * kPx));
        hint->SetWindowLocation(CPoint(x * kPx, y * kPx));
        // The window size is in pixels, unlike the two locations above, which are in logical
        // units; that is why it is not multiplied by kPx.
        hint->SetWindowSize(CSize(width, 90));
        hint->SetWindowState(state);
        return hint;
    }

    // The text's width in pixels in a hint font at 96 dpi.
    static int Measure(const CString& text, int kind)
    {
        // Nothing is painted here. The single pixel just gives the context a device to measure
        // text on.
        QImage image = Filled(1, 1, kRed);
        CRenderContextStack context(image, 96);
        context.PushFont(CPageHint::CreateHintFont(kind));
        const LONG width = context.GetTextExtent(text).cx;
        context.PopFont();
        // Rounds up so that a partly covered pixel counts: 7600 units are 10.13 pixels and give
        // 11.
        return static_cast<int>(std::ceil(static_cast<double>(width) / kPx));
    }

    QLocale m_savedLocale;
};

// Compares channel by channel with the tolerance included, and ignores alpha. A difference of 8
// still passes, 9 does not.
bool Near(QRgb a, QRgb b, int tolerance = 8)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The colour painted at that opacity over the background.
QRgb Over(QRgb colour, QRgb background, int opacity)
{
    // Adding 127 makes the integer division round to the nearest value. Grey 128 over red 255 at
    // opacity 192 gives (24576 + 16065 + 127) / 255 = 159.
    auto mix = [&](int c, int b) { return (c * opacity + b * (255 - opacity) + 127) / 255; };
    return qRgb(mix(qRed(colour), qRed(background)), mix(qGreen(colour), qGreen(background)),
                mix(qBlue(colour), qBlue(background)));
}

// White caption text stands out of every caption colour by its red.
bool IsCaptionText(QRgb pixel)
{
    // A white or red backdrop passes this test as well, so it means something only inside a
    // painted title.
    return qRed(pixel) > 200;
}

// Goes column by column from the left, so the result is the leftmost column with text at any
// height, or -1 if there is none.
int FirstCaptionTextColumn(const QImage& image, const CPageHint& hint, int from)
{
    const CRect title = hint.GetTitleRect();
    // Converts the title to pixels and stays two pixels inside it, away from the edges where the
    // backdrop could be taken for text.
    const int top = title.top / kPx + 2;
    const int bottom = title.bottom / kPx - 2;
    for (int x = from; x < title.right / kPx - 2; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (IsCaptionText(image.pixel(x, y)))
                return x;
        }
    }
    return -1;
}

// The band is in image pixels with its right and bottom edges left out, and must lie inside the
// image. An empty band gives 0.
int DarkPixels(const QImage& image, const CRect& band)
{
    int dark = 0;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

TEST_F(PageHintDrawingTest, TheTitleShowsWhatFitsOfTheDateAndTime)
{
    const CString date(u"3/5/24");
    const CString dateAndTime(u"3/5/24 9:30:00 AM");
    // The name is measured in font kind 0 and the date in kind 1, so the two widths cannot be
    // taken from one joined string.
    const int author = Measure(CString(u"Annabel Whitfield"), 0);
    const int spaces = 2 * Measure(CString(u" "), 1);
    // Margins of 4 pixels each side around the text.
    const int all = 8 + author + spaces + Measure(dateAndTime, 1) + 3;
    const int dateOnly = 8 + author + spaces + Measure(date, 1) + 3;
    // Six pixels are twice the slack of 3 in dateOnly, so this width is 3 pixels short of what the
    // name, the spaces and the date need.
    const int authorOnly = dateOnly - 6;
    ASSERT_LT(dateOnly, all);

    const int widths[] = {all, dateOnly, authorOnly};
    // The windows start at rows 5, 105 and 205 and are 90 pixels high, so they end at 95, 195 and
    // 295 without touching each other.
    QImage image = Filled(all + 10, 3 * 100, qRgb(255, 255, 255));
    CRenderContextStack context(image, 96);
    std::vector<std::unique_ptr<CPageHint>> hints;
    for (int i = 0; i < 3; ++i) {
        // The hints are kept after drawing because the checks below read the title rectangles that
        // Draw laid out.
        hints.push_back(Hint(5, 5 + 100 * i, widths[i], PageHintActive));
        hints.back()->Draw(&context, nullptr);
    }
    context.EndPainting();
    ExpectMatchesGolden(image, "page-hint-titles.png");

    // Where the right-aligned text begins, after the author's name.
    const int afterAuthor = 5 + 4 + author + 2;
    const int right = hints[0]->GetTitleRect().right / kPx - 4;
    const int allStart = FirstCaptionTextColumn(image, *hints[0], afterAuthor);
    EXPECT_NEAR(allStart, right - Measure(dateAndTime, 1), 3);
    const int dateStart = FirstCaptionTextColumn(image, *hints[1], afterAuthor);
    EXPECT_NEAR(dateStart, hints[1]->GetTitleRect().right / kPx - 4 - Measure(date, 1), 3);
    // In the narrowest title no text may follow the name: the date is dropped whole instead of
    // being cut.
    EXPECT_EQ(FirstCaptionTextColumn(image, *hints[2], afterAuthor), -1);
    // The author's name is there in each.
    for (const auto& hint : hints)
        EXPECT_GE(FirstCaptionTextColumn(image, *hint, 5), 0);
}

TEST_F(PageHintDrawingTest, ActiveInactiveAndClosedLooks)
{
    struct Case
    {
        const char* name;
        int state;
        QRgb title;
        QRgb body;
    };
    // Over red at opacity 192 the inactive title becomes about (159, 96, 96) and the inactive body
    // (255, 192, 192). A closed hint paints no window, so both sample points keep the backdrop's
    // red.
    const Case cases[] = {
        {"active", PageHintActive, qRgb(10, 36, 106), qRgb(255, 255, 255)},
        {"inactive", PageHintInactive, Over(qRgb(128, 128, 128), kRed, 192), Over(qRgb(255, 255, 255), kRed, 192)},
        {"closed", PageHintClosed, kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Filled(200, 140, kRed);
        CRenderContextStack context(image, 96);
        auto hint = Hint(40, 20, 150, c.state);
        hint->SetIcon(Key);
        // Moves the icon alone. It now covers columns 5 to 28, clear of the window, which stays at
        // column 40.
        hint->SetLocation(CPoint(5 * kPx, 5 * kPx));
        hint->Draw(&context, nullptr);
        context.EndPainting();
        // Near the title's left edge the gradient is still the caption colour.
        const int titleY = (hint->GetTitleRect().top + hint->GetTitleRect().bottom) / 2 / kPx;
        // Column 43 is three pixels inside the window's left edge. The body sample at (120, 90)
        // lies within the window's span of 40 to 190 by 20 to 110.
        EXPECT_TRUE(Near(image.pixel(43, titleY), c.title)) << std::hex << image.pixel(43, titleY);
        EXPECT_TRUE(Near(image.pixel(120, 90), c.body)) << std::hex << image.pixel(120, 90);
        // The icon is drawn in every state.
        int painted = 0;
        for (int y = 5; y < 5 + CPageHint::IconSide; ++y)
            for (int x = 5; x < 5 + CPageHint::IconSide; ++x)
                painted += image.pixel(x, y) != kRed ? 1 : 0;
        EXPECT_GT(painted, 50);
        EXPECT_EQ(image.pixel(5 + CPageHint::IconSide + 1, 10), kRed);
    }
}

// The spread draws the hints it owns, each with its icon and window.
TEST_F(PageHintDrawingTest, ASpreadDrawsItsHints)
{
    QImage image = Filled(200, 140, kRed);
    CRenderContextStack context(image, 96);
    Spread spread;
    std::unique_ptr<CPageHint> hint = Hint(40, 20, 150, PageHintActive);
    hint->SetIcon(Key);
    hint->SetLocation(CPoint(5 * kPx, 5 * kPx));
    // The spread owns the hint from here on, so release is needed to keep the unique_ptr from
    // deleting it a second time.
    spread.AddPageHint(hint.release(), false);
    spread.DrawPageHints(context);
    context.EndPainting();
    EXPECT_TRUE(Near(image.pixel(120, 90), qRgb(255, 255, 255))) << std::hex << image.pixel(120, 90);
    EXPECT_NE(image.pixel(5 + CPageHint::IconSide / 2, 5 + CPageHint::IconSide / 2), kRed);
}

TEST_F(PageHintDrawingTest, IconsAreThePrograms)
{
    // The loop counts on the icon values being consecutive from LayBuddy to Paragraph.
    for (int icon = LayBuddy; icon <= Paragraph; ++icon) {
        const VorelGDI::CLtBitmap* picture = LoadPageHintIcon(icon);
        ASSERT_NE(picture, nullptr) << icon;
        EXPECT_EQ(picture->GetWidth(), 32);
        EXPECT_EQ(picture->GetHeight(), 32);
        EXPECT_TRUE(picture->IsTransparent());
    }
    EXPECT_EQ(LoadPageHintIcon(PageHintIconNone), nullptr);
    EXPECT_EQ(LoadPageHintIcon(9), nullptr);

    CPageHint hint;
    EXPECT_EQ(hint.GetIconHandle(), nullptr);
    hint.SetIcon(Help);
    // Comparing addresses shows that the bitmap is shared: a hint hands out the loader's own
    // picture, and so does a copied hint.
    EXPECT_EQ(hint.GetIconHandle(), LoadPageHintIcon(Help));
    CPageHint copy;
    copy.CopyFrom(hint, false);
    EXPECT_EQ(copy.GetIconHandle(), LoadPageHintIcon(Help));
}

class RecordingControl : public CPageHintEditControl
{
public:
    CString GetWindowText() const override { return CString(); }
    void MoveWindow(const CRect& rect) override { m_rect = rect; }
    void Invalidate() override { ++m_invalidated; }
    void SetHint(CPageHint* hint) override { m_hint = hint; }

    CRect m_rect;
    int m_invalidated = 0;
    CPageHint* m_hint = nullptr;
};

// A view showing the spread moved right by 20 pixels, with a window context.
class ShiftedView : public IPageHintView
{
public:
    explicit ShiftedView(CRenderContextStack* client) : m_client(client) {}
    int GetTileMode() const override { return 0; }
    CSize ClientToPaper(const CSize& pixels) const override { return CSize(pixels.cx * kPx, pixels.cy * kPx); }
    // The control gets its hint and rectangle before it is returned. The view keeps a plain
    // pointer so that the test can look at the control afterwards.
    CPageHintEditControl* CreateEditControl(CPageHint* hint, const CRect& rect) override
    {
        m_control = new RecordingControl;
        m_control->SetHint(hint);
        m_control->MoveWindow(rect);
        return m_control;
    }
    V2DLtGeneral GetSpreadTransform(const Spread*) const override
    {
        // An identity matrix with a horizontal offset of 20 pixels, which is 15000 units.
        return V2DLtGeneral(1, 0, 0, 1, 20 * kPx, 0);
    }
    CRenderContextStack* GetClientContext() override { return m_client; }

    CRenderContextStack* m_client;
    RecordingControl* m_control = nullptr;
};

TEST_F(PageHintDrawingTest, TheBodyWrapsItsTextUnlessTheControlShowsIt)
{
    QImage image = Filled(200, 140, qRgb(255, 255, 255));
    CRenderContextStack context(image, 96);
    auto hint = Hint(10, 10, 100, PageHintActive);
    hint->SetContents(u"alpha beta gamma delta epsilon zeta eta theta");
    hint->Draw(&context, nullptr);
    context.EndPainting();
    const CRect body = context.LPtoDP(RECT(hint->GetBodyRect()));
    const int line = 13;
    // The text begins 4 pixels in and 2 down, and the 16 pixels at the right are left for the
    // scroll bar. The second band is the same one moved down by one line of 13 pixels.
    const CRect first(body.left + 4, body.top + 2, body.right - 16, body.top + 2 + line);
    CRect second = first;
    second.OffsetRect(0, line);
    EXPECT_GT(DarkPixels(image, first), 20);
    EXPECT_GT(DarkPixels(image, second), 20);
    // Nothing under the scroll bar's place, nothing outside the window.
    EXPECT_EQ(DarkPixels(image, CRect(body.right - 15, body.top + 1, body.right - 1, body.bottom - 1)), 0);
    EXPECT_EQ(DarkPixels(image, CRect(body.right + 2, 0, 200, 140)), 0);

    // Once the edit control is made it draws the text itself.
    image.fill(qRgb(255, 255, 255));
    RedrawDocument document;
    auto spread = MakeSpread(&document, 1);
    hint->SetSpread(spread.get());
    ShiftedView view(&context);
    // Passing a view is what gets the edit control made; the Draw below then leaves the text to it
    // and invalidates it.
    hint->InvalidateWindow(&view, &context, false);
    ASSERT_NE(view.m_control, nullptr);
    EXPECT_EQ(hint->GetEditWindow(), view.m_control);
    hint->Draw(&context, nullptr);
    context.EndPainting();
    EXPECT_GT(view.m_control->m_invalidated, 0);
    EXPECT_EQ(DarkPixels(image, first), 0);
}

TEST_F(PageHintDrawingTest, DrawingAtOnceUsesTheViewsSpreadTransform)
{
    RedrawDocument document;
    auto spread = MakeSpread(&document, 1);
    QImage image = Filled(200, 140, kRed);
    CRenderContextStack context(image, 96);
    ShiftedView view(&context);
    CPageHint hint(spread.get());
    hint.SetIcon(Comment);
    hint.SetLocation(CPoint(10 * kPx, 10 * kPx));
    // A new hint is inactive, so one toggle closes its window and leaves just the icon to be drawn
    // and reported.
    hint.ToggleOpen();

    // Finishes painting first, then counts changed pixels in an icon-sized square that starts at
    // column x and row 10.
    auto iconPainted = [&](int x) {
        context.EndPainting();
        int painted = 0;
        for (int y = 10; y < 10 + CPageHint::IconSide; ++y)
            for (int dx = 0; dx < CPageHint::IconSide; ++dx)
                painted += image.pixel(x + dx, y) != kRed ? 1 : 0;
        return painted;
    };
    // With false as the last argument the area is reported but nothing is painted.
    hint.InvalidateIcon(&view, nullptr, false);
    EXPECT_EQ(iconPainted(30), 0);
    // The reported area joins the old and new icon squares: 0 to 24 and 10 to 34 give 0 to 34. It
    // must exist before back() may be called.
    ASSERT_FALSE(document.m_areas.empty());
    // Never drawn yet: the old place is the origin.
    EXPECT_EQ(document.m_areas.back(), CRect(0, 0, 34 * kPx, 34 * kPx));

    // Drawn on the view's own context, 20 pixels to the right.
    hint.InvalidateIcon(&view, nullptr, true);
    EXPECT_GT(iconPainted(30), 50);
    // Columns 6 to 29 take in the unshifted place at 10 and stop just before the shifted icon at
    // 30.
    EXPECT_EQ(iconPainted(6), 0);
    EXPECT_EQ(hint.GetDrawnLocation(), hint.GetLocation());

    // A move remembers where the icon was drawn until it is drawn again.
    hint.SetLocation(CPoint(60 * kPx, 10 * kPx));
    EXPECT_EQ(hint.GetDrawnLocation(), CPoint(10 * kPx, 10 * kPx));
    hint.InvalidateIcon(&view, &context, true);
    // The union covers the place last drawn, 10 to 34, and the new one, 60 to 84, so the old icon
    // is erased by the same redraw.
    EXPECT_EQ(document.m_areas.back(), CRect(10 * kPx, 10 * kPx, 84 * kPx, 34 * kPx));
    EXPECT_EQ(hint.GetDrawnLocation(), hint.GetLocation());
}

TEST_F(PageHintDrawingTest, NothingWithoutAContextAndTheSameTitleAtAnyZoom)
{
    CPageHint hint;
    hint.SetLocation(CPoint(kPx, kPx));
    // Without a context Draw leaves early: the drawn location stays at the origin although the
    // hint is at (1, 1), and no title height is computed.
    hint.Draw(nullptr, nullptr);
    EXPECT_EQ(hint.GetDrawnLocation(), CPoint(0, 0));
    EXPECT_EQ(hint.GetTitleHeight(), 0);

    // The window and its fonts are measured in screen pixels.
    int heights[2] = {};
    const int dpis[2] = {96, 192};
    for (int i = 0; i < 2; ++i) {
        QImage image = Filled(400, 400, kRed);
        CRenderContextStack context(image, dpis[i]);
        CPageHint zoomed;
        zoomed.Draw(&context, nullptr);
        heights[i] = zoomed.GetTitleHeight();
        // The default window is 150 pixels high from the origin, so its bottom is device row 150
        // at both resolutions.
        EXPECT_EQ(context.LPtoDP(RECT(zoomed.GetBodyRect())).bottom, 150);
    }
    EXPECT_GT(heights[0], 10);
    EXPECT_EQ(heights[0], heights[1]);
}

} // namespace
