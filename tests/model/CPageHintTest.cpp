/*
 * Checks the state of a page hint apart from its painting: defaults, window states, typed text,
 * stored forms, layout and hit testing. The fixture fixes the clock, so modified times can be
 * compared exactly. Storage tests send a hint through the archive and the property form and
 * compare what comes back, including values that loading adjusts. The layout tests lay a hint out
 * on a context first, because HitTest is then asked about the rectangles that Layout computed.
 */
#include "model/CPageHint.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"

#include "LayerTestSupport.h"
#include "support/RoundTrip.h"

#include <QImage>
#include <climits>
#include <gtest/gtest.h>

using namespace LayerTests;

namespace {

const QDateTime kMorning(QDate(2024, 3, 5), QTime(9, 30, 0));
// A second time, later than the fixture's, so that a renewed modified time can be told from the
// one set at construction.
const QDateTime kNoon(QDate(2024, 3, 5), QTime(12, 0, 0));

class AuthorDocument : public RedrawDocument
{
public:
    void GetSiteAuthor(CString& author) override { author = CString(u"Ann"); }
};

struct PageHintFixture : ::testing::Test
{
    void SetUp() override { COleDateTime::SetClock([] { return kMorning; }); }
    void TearDown() override { COleDateTime::SetClock({}); }
};

TEST_F(PageHintFixture, NewHintsTakeTheDefaultsAndTheAuthor)
{
    CPageHint loose;
    EXPECT_EQ(loose.GetIcon(), -1);
    EXPECT_TRUE(loose.GetContents().IsEmpty());
    EXPECT_TRUE(loose.GetAuthorName().IsEmpty());
    EXPECT_EQ(loose.GetWindowState(), PageHintInactive);
    EXPECT_EQ(loose.GetWindowSize(), CSize(150, 150));
    EXPECT_EQ(loose.GetModifiedTime(), COleDateTime(kMorning));
    EXPECT_EQ(loose.GetTypeName(), CString(u"Page Hint"));

    AuthorDocument document;
    auto spread = MakeSpread(&document, 1);
    CPageHint onSpread(spread.get());
    EXPECT_EQ(onSpread.GetAuthorName(), CString(u"Ann"));
    EXPECT_EQ(onSpread.GetSpread(), spread.get());

    onSpread.SetWindowSize(CSize(50, 200));
    // The width is raised to the minimum of 75 while the height of 200 is kept.
    EXPECT_EQ(onSpread.GetWindowSize(), CSize(75, 200));
    onSpread.SetIcon(3);
    onSpread.SetIcon(-1);
    // Once an icon is set, -1 is ignored, so SetIcon cannot take a hint back to having none.
    EXPECT_EQ(onSpread.GetIcon(), 3);

    CString name;
    GetIconDisplayName(name, 0);
    EXPECT_EQ(name, CString(u"Light Bulb"));
    GetIconDisplayName(name, 9);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_TRUE(GetIconEnumName(-1).IsEmpty());
}

TEST_F(PageHintFixture, WindowStatesAndTypedText)
{
    CPageHint hint;
    // The setters return whether the state changed. A new hint is already inactive, so setting
    // that again gives false.
    EXPECT_FALSE(hint.SetWindowState(PageHintInactive));
    EXPECT_TRUE(hint.ToggleOpen());
    EXPECT_EQ(hint.GetWindowState(), PageHintClosed);
    EXPECT_TRUE(hint.ToggleOpen());
    EXPECT_EQ(hint.GetWindowState(), PageHintInactive);
    // SetOpen(false) only takes back the active state. An inactive hint is left alone and is not
    // closed; ToggleOpen is what closes it.
    EXPECT_FALSE(hint.SetOpen(false));
    EXPECT_TRUE(hint.SetOpen(true));
    EXPECT_EQ(hint.GetWindowState(), PageHintActive);

    // Typing renews the modified time; the same text again does not.
    COleDateTime::SetClock([] { return kNoon; });
    hint.TakeTypedText(u"Check the prices");
    EXPECT_EQ(hint.GetContents(), CString(u"Check the prices"));
    EXPECT_EQ(hint.GetModifiedTime(), COleDateTime(kNoon));
    // The clock goes back to morning, so a wrong renewal would show up as 9:30 instead of the
    // 12:00 already stored.
    COleDateTime::SetClock([] { return kMorning; });
    hint.TakeTypedText(u"Check the prices");
    EXPECT_EQ(hint.GetModifiedTime(), COleDateTime(kNoon));

    EXPECT_TRUE(hint.SetOpen(false));
    EXPECT_EQ(hint.GetWindowState(), PageHintInactive);

    CPoint location(10, 20);
    CSize size(40, 100);
    hint.SetWindowLocation(CPoint(1, 2));
    // Both arguments are changed in place. Width 40 becomes 75 and the left edge goes back to the
    // window's own 1; height 100 is large enough, so the top stays 20.
    hint.ConstrainWindowRect(location, size);
    EXPECT_EQ(size, CSize(75, 100));
    EXPECT_EQ(location, CPoint(1, 20));
}

// Gives the stored fields values unlike the defaults, so that a field lost in a round trip does
// not pass by chance.
std::unique_ptr<CPageHint> ActiveHint()
{
    auto hint = std::make_unique<CPageHint>();
    hint->SetContents(u"Note");
    hint->SetAuthorName(u"Bob");
    hint->SetLocation(CPoint(7200, 14400));
    hint->SetWindowLocation(CPoint(30000, 40000));
    hint->SetWindowSize(CSize(200, 120));
    hint->SetIcon(Key);
    hint->SetOpen(true);
    return hint;
}

TEST_F(PageHintFixture, StoredFormsNeverHoldTheActiveState)
{
    auto hint = ActiveHint();
    // The fatal assertion leaves just this lambda, which is enough to keep the lines after it from
    // using a null pointer.
    auto check = [&](const CPageHint* read) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetWindowState(), PageHintInactive);
        EXPECT_EQ(read->GetContents(), CString(u"Note"));
        EXPECT_EQ(read->GetAuthorName(), CString(u"Bob"));
        EXPECT_EQ(read->GetLocation(), CPoint(7200, 14400));
        // Loading takes the stored place as already drawn, so the next move reports the right old
        // area.
        EXPECT_EQ(read->GetDrawnLocation(), CPoint(7200, 14400));
        EXPECT_EQ(read->GetWindowLocation(), CPoint(30000, 40000));
        EXPECT_EQ(read->GetWindowSize(), CSize(200, 120));
        EXPECT_EQ(read->GetIcon(), Key);
        EXPECT_EQ(read->GetModifiedTime(), hint->GetModifiedTime());
    };
    check(ArchiveObjectRoundTrip<CPageHint>(*hint).get());
    // Runs the property form with both values of the writer's flag; the hint read back must be the
    // same either way.
    for (const bool writesAll : {false, true})
        check(PropertyRoundTrip<CPageHint>(*hint, writesAll).get());

    // A closed hint stays closed; the property form reads a small window as
    // stored.
    CPageHint closed;
    closed.ToggleOpen();
    auto read = PropertyRoundTrip<CPageHint>(closed, false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetWindowState(), PageHintClosed);
    EXPECT_EQ(read->GetIcon(), -1);
}

TEST_F(PageHintFixture, StoredGeometryIsBoundedSoTheWindowNeverOverflows)
{
    CPageHint hint;
    hint.SetLocation(CPoint(INT_MAX, INT_MIN));
    hint.SetWindowLocation(CPoint(INT_MAX, 5));
    hint.SetWindowSize(CSize(INT_MAX, 100));
    // With positions held to 2^29 and sizes to 2^14 pixels, the far edge is 536870912 + 16384 *
    // 750 = 549158912, well below the 32-bit limit of 2147483647.
    constexpr LONG kFar = 1 << 29;
    auto check = [&](CPageHint* read) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetLocation(), CPoint(kFar, -kFar));
        EXPECT_EQ(read->GetDrawnLocation(), read->GetLocation());
        EXPECT_EQ(read->GetWindowLocation(), CPoint(kFar, 5));
        EXPECT_EQ(read->GetWindowSize(), CSize(1 << 14, 100));
        // Laid out and hit tested without overflowing.
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        VorelGDI::CRenderContextStack context(image, 96);
        read->Layout(&context, nullptr);
        EXPECT_GT(read->GetBodyRect().right, read->GetBodyRect().left);
        // The view and the part pointer may both be null; 1 stands for the icon.
        EXPECT_EQ(read->HitTest(read->GetLocation(), nullptr, nullptr), 1);
    };
    check(ArchiveObjectRoundTrip<CPageHint>(hint).get());
    check(PropertyRoundTrip<CPageHint>(hint, false).get());
}

TEST_F(PageHintFixture, OldArchivesRenumberTheirIcons)
{
    struct Case
    {
        LONG stored;
        int icon;
    };
    // The old numbers 1, 2 and 3 map to other icons, while 0 and the unlisted 7 both become
    // LayBuddy.
    for (const Case c : {Case{3, Lightning}, Case{1, PostIt}, Case{2, Comment}, Case{0, LayBuddy}, Case{7, LayBuddy}}) {
        // The stream is written by hand in the old field order, beginning with schema 0, so a
        // change to the current writer cannot alter this test's input.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            ar << LONG(0) << CString(u"Old") << LONG(100) << LONG(200) << LONG(1) << LONG(2) << LONG(0) << LONG(0)
               << c.stored << true;
        });
        CPageHint hint;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { hint.Serialize(ar); }), 0);
        EXPECT_EQ(hint.GetIcon(), c.icon) << c.stored;
        EXPECT_EQ(hint.GetWindowState(), PageHintClosed);
        EXPECT_EQ(hint.GetWindowLocation(), CPoint(100, 200));
        EXPECT_EQ(hint.GetWindowSize(), CSize(150, 150));
        EXPECT_EQ(hint.GetContents(), CString(u"Old"));
    }
}

TEST_F(PageHintFixture, TextsPassThroughTheTranslationHook)
{
    VCTranslate::SetTranslator([](const CString& text, int type) {
        return type == VCTranslate::PageHintText ? CString(u"T:") + text : text;
    });
    auto hint = ActiveHint();
    auto read = ArchiveObjectRoundTrip<CPageHint>(*hint);
    // The hook is global, so it is removed before the assertion, which could leave the test early
    // and let it affect others.
    VCTranslate::SetTranslator({});
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetAuthorName(), CString(u"T:Bob"));
}

class MultiPageView : public IPageHintView
{
public:
    int GetTileMode() const override { return 2; }
    CSize ClientToPaper(const CSize& pixels) const override { return CSize(pixels.cx * 750, pixels.cy * 750); }
    // A view may decline to make a control, so layout has to work with a null one.
    CPageHintEditControl* CreateEditControl(CPageHint*, const CRect&) override { return nullptr; }
};

TEST_F(PageHintFixture, LayoutIsCutToThePagesInTheMultiPageLayout)
{
    RedrawDocument document;
    auto spread = MakeSpread(&document, 1);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack context(image, 96);
    MultiPageView view;

    CPageHint inside(spread.get());
    // 75000 units are 100 pixels from the left and the top. The default window of 150 pixels then
    // ends at 187500.
    inside.SetWindowLocation(CPoint(75000, 75000));
    inside.Layout(&context, &view);
    EXPECT_GT(inside.GetTitleHeight(), 0);
    const CRect title = inside.GetTitleRect();
    const CRect body = inside.GetBodyRect();
    EXPECT_EQ(title.left, 75000);
    EXPECT_EQ(title.bottom, body.top);
    EXPECT_EQ(body.bottom, 75000 + 150 * 750);
    EXPECT_EQ(title.right, body.right);

    // Dragged past the right edge and below the page: cut, keeping a pixel
    // of body and width.
    CPageHint outside(spread.get());
    // Just 100 units are left to the right edge and 1000 to the bottom, less than the window needs
    // in both directions. Width and body height therefore both stop at the floor of 750 units, one
    // pixel.
    outside.SetWindowLocation(CPoint(kPageWidth - 100, kPageHeight - 1000));
    outside.Layout(&context, &view);
    EXPECT_EQ(outside.GetTitleRect().right - outside.GetTitleRect().left, 750);
    EXPECT_EQ(outside.GetBodyRect().bottom - outside.GetBodyRect().top, 750);
    EXPECT_EQ(outside.GetBodyRect().right, outside.GetTitleRect().right);

    // Hits: the title bar, its top-left corner, the body's bottom edge.
    int part = -1;
    // The result names the area hit: 1 icon, 2 title, 3 body, 0 nothing. The part tells the
    // inside, 0, from the edges and corners. A point 3000 units down is 4 pixels below the top,
    // clear of the resizing edge.
    EXPECT_EQ(inside.HitTest(CPoint(title.CenterPoint().x, title.top + 3000), &view, &part), 2);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(inside.HitTest(CPoint(title.left, title.top), &view, &part), 2);
    EXPECT_EQ(part, 7);
    EXPECT_EQ(inside.HitTest(CPoint(body.CenterPoint().x, body.bottom - 10), &view, &part), 3);
    EXPECT_EQ(part, 2);
    // The icon square lies at the location, 24 pixels wide.
    EXPECT_EQ(inside.HitTest(CPoint(23 * 750, 0), &view, &part), 1);
    // The square ends at 24 * 750 = 18000 units, so 17250 is a hit and 18750 is not.
    EXPECT_EQ(inside.HitTest(CPoint(25 * 750, 0), &view, &part), 0);
}

} // namespace
