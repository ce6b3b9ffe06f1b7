/*
 * Checks the inline editor of a page hint with real Qt widgets. Activate opens the hint and
 * redraws it, and that redraw asks HintView for the edit window, which the view keeps in a
 * QPointer so that a destroyed window reads as null. Key presses then go through the window into
 * the hint, and a clock set by the test shows which step stamped the modified time. The window
 * belongs to one hint at a time: closing or destroying that hint takes it away, and a moving clone
 * carries it over.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

#include "model/CPageHint.h"
#include "model/LayerTestSupport.h"
#include "model/ui/CPageHintEditWindow.h"
#include "platform/gdi/render/CRenderContextStack.h"

using namespace LayerTests;

namespace {

// Logical units in one pixel of the 96 dpi context: a hint placed at 20 * 750 = 15000 starts at
// pixel 20.
constexpr LONG kPx = 750;
const QDateTime kMorning(QDate(2024, 3, 5), QTime(9, 30, 0));
const QDateTime kNoon(QDate(2024, 3, 5), QTime(12, 0, 0));
const QDateTime kEvening(QDate(2024, 3, 5), QTime(18, 0, 0));

// A view window that makes the real edit windows as its children.
class HintView : public QWidget, public IPageHintView
{
public:
    HintView() { resize(400, 300); }
    int GetTileMode() const override { return 0; }
    CSize ClientToPaper(const CSize& pixels) const override { return CSize(pixels.cx * kPx, pixels.cy * kPx); }
    CPageHintEditControl* CreateEditControl(CPageHint* hint, const CRect& rect) override
    {
        m_pLast = new CPageHintEditWindow(hint, rect, this);
        return m_pLast;
    }

    QPointer<CPageHintEditWindow> m_pLast;
};

class PageHintEditTest : public ::testing::Test
{
protected:
    PageHintEditTest() : m_image(400, 300, QImage::Format_ARGB32_Premultiplied), m_context(m_image, 96)
    {
        // The clock is static, so it holds beyond this fixture until the destructor clears it.
        COleDateTime::SetClock([] { return kMorning; });
        m_spread = MakeSpread(&m_document, 1);
        m_hint = std::make_unique<CPageHint>(m_spread.get());
        m_hint->SetContents(u"Check");
        m_hint->SetWindowLocation(CPoint(20 * kPx, 30 * kPx));
        // The size is in pixels while the location is in logical units: top 30 plus height 120
        // gives the body bottom of 150.
        m_hint->SetWindowSize(CSize(200, 120));
    }
    ~PageHintEditTest() override { COleDateTime::SetClock({}); }

    // Activates the hint; the next window redraw makes its edit window.
    CPageHintEditWindow* Activate()
    {
        m_hint->SetOpen(true);
        m_hint->InvalidateWindow(&m_view, &m_context);
        return m_view.m_pLast;
    }

    RedrawDocument m_document;
    std::unique_ptr<Spread> m_spread;
    HintView m_view;
    QImage m_image;
    VorelGDI::CRenderContextStack m_context;
    // Declared last and so destroyed first, while the view, the context and the spread it was
    // given still exist.
    std::unique_ptr<CPageHint> m_hint;
};

TEST_F(PageHintEditTest, TheWindowLiesOverTheBodyWithTheText)
{
    // The hint is not open yet, so a redraw alone must make no window.
    m_hint->InvalidateWindow(&m_view, &m_context);
    EXPECT_EQ(m_view.m_pLast, nullptr) << "only an active hint edits";

    CPageHintEditWindow* window = Activate();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_hint->GetEditWindow(), window);
    EXPECT_EQ(window->GetHint(), m_hint.get());
    EXPECT_EQ(window->parentWidget(), &m_view);
    EXPECT_TRUE(window->isVisibleTo(&m_view));
    EXPECT_EQ(window->toPlainText(), QStringLiteral("Check"));
    // The caret starts behind the five letters of the text, so typing appends.
    EXPECT_EQ(window->textCursor().position(), 5);
    EXPECT_EQ(window->font().pixelSize(), 11);
    // The body in pixels, one pixel in from each side.
    const CRect body = m_context.LPtoDP(RECT(m_hint->GetBodyRect()));
    EXPECT_EQ(window->geometry(), QRect(body.left + 1, body.top + 1, body.Width() - 2, body.Height() - 2));
    EXPECT_EQ(body.left, 20);
    EXPECT_EQ(body.bottom, 150);

    // A second redraw keeps the same window and moves it with the hint.
    m_hint->SetWindowLocation(CPoint(40 * kPx, 30 * kPx));
    m_hint->InvalidateWindow(&m_view, &m_context);
    EXPECT_EQ(m_view.m_pLast, window);
    EXPECT_EQ(window->geometry().left(), 41);
}

TEST_F(PageHintEditTest, TypingGoesIntoTheHintAtOnce)
{
    CPageHintEditWindow* window = Activate();
    ASSERT_NE(window, nullptr);
    COleDateTime::SetClock([] { return kNoon; });
    QTest::keyClicks(window, " prices");
    EXPECT_EQ(m_hint->GetContents(), CString(u"Check prices"));
    EXPECT_EQ(m_hint->GetModifiedTime(), COleDateTime(kNoon));
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(m_hint->GetContents(), CString(u"Check price"));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(m_hint->GetContents(), CString(u"Check price\n"));

    // The Delete key types nothing: the hint hears of it when editing ends.
    QTest::keyClick(window, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Delete);
    EXPECT_EQ(window->toPlainText(), QStringLiteral("heck price\n"));
    EXPECT_EQ(m_hint->GetContents(), CString(u"Check price\n"));

    // A third time tells the commit on closing apart from the typing at noon.
    COleDateTime::SetClock([] { return kEvening; });
    QPointer<CPageHintEditWindow> watched(window);
    EXPECT_TRUE(m_hint->SetOpen(false));
    EXPECT_EQ(m_hint->GetContents(), CString(u"heck price\n"));
    EXPECT_EQ(m_hint->GetModifiedTime(), COleDateTime(kEvening));
    EXPECT_EQ(m_hint->GetEditWindow(), nullptr);
    EXPECT_TRUE(watched.isNull()) << "the last release destroys the window";
}

TEST_F(PageHintEditTest, AMovedCloneTakesTheWindowAndADestroyedHintReleasesIt)
{
    CPageHintEditWindow* window = Activate();
    ASSERT_NE(window, nullptr);
    std::unique_ptr<CPageHint> clone(m_hint->Clone(true));
    EXPECT_EQ(m_hint->GetEditWindow(), nullptr);
    EXPECT_EQ(clone->GetEditWindow(), window);
    EXPECT_EQ(window->GetHint(), clone.get());
    // The caret has survived the move, so the key lands after Check, in the clone alone.
    QTest::keyClicks(window, "!");
    EXPECT_EQ(clone->GetContents(), CString(u"Check!"));
    EXPECT_EQ(m_hint->GetContents(), CString(u"Check"));

    QPointer<CPageHintEditWindow> watched(window);
    // The original no longer holds the window, so the clone's release is the last one.
    clone.reset();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
