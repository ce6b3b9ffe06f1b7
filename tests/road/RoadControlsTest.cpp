// The road's steps through the text bar's own boxes: the style box's list
// drawn with a preview row for every style, a face and a size picked for a
// word, and Insert Symbol's recent row.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cstdlib>
#include <utility>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using road::ColourBox;
using road::DarkBox;
using road::DarkPixels;
using road::Keep;
using road::kRulers;
using road::OnTheRoadSite;
using road::PageArea;
using road::SettledView;

namespace {

constexpr unsigned kStyleBox = 35112;
// Each row of the style list previews its style in a row this high.
constexpr int kStyleRow = 30;
// The list shows at most this many rows before it scrolls.
constexpr int kVisibleRows = 10;

// The box around the pixels that differ between two pictures of one size.
QRect ChangedBox(const QImage& a, const QImage& b)
{
    QRect changed;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace

// With the first page's words chosen, the style box lists the fixed rows
// around the styles; dropped, its list is as tall as its rows of 30 pixels.
TEST(RoadControls, TheStyleBoxDropsAListOfPreviewRows)
{
    OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir& dir) {
        const QRect shown = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
        ASSERT_FALSE(shown.isEmpty()) << "the view shows the page";
        ASSERT_TRUE(program.ClickInView(QPoint(shown.left() + 30, shown.top() + 8)));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
        SettledView(program);
        const QStringList rows = program.ComboItems(kStyleBox);
        ASSERT_GE(rows.size(), 3) << "the text bar shows the style box";
        EXPECT_EQ(rows.first(), QStringLiteral("Clear Formatting"));
        EXPECT_EQ(rows.at(1), QStringLiteral("Reapply Styles"));
        EXPECT_EQ(rows.last(), QStringLiteral("More..."));

        const QRect box = program.ButtonRect(kStyleBox);
        ASSERT_FALSE(box.isEmpty());
        const QString before = dir.File(QStringLiteral("before.png"));
        const QString after = dir.File(QStringLiteral("after.png"));
        ASSERT_TRUE(program.SaveScreen(before));
        // The arrow at the box's right end drops the list.
        ASSERT_TRUE(program.Click(QPoint(box.right() - 6, box.center().y())));
        program.Settle();
        ASSERT_TRUE(program.SaveScreen(after));
        const QImage dropped(after);
        Keep(dropped, QStringLiteral("controls-style-list"));
        const QImage was(before);
        const QRect list = ChangedBox(was, dropped);
        const int expected = std::min<int>(int(rows.size()), kVisibleRows) * kStyleRow;
        EXPECT_GE(list.height(), expected - 4) << "each row is " << kStyleRow << " pixels high";
        // The box itself shows its focus too.
        EXPECT_LE(list.height(), expected + box.height() + 6) << "and nothing else opened";
        EXPECT_GE(list.width(), 200) << "the list is wider than the box";
        EXPECT_LE(list.top(), box.bottom() + 4) << "it drops from the box";
        EXPECT_GE(list.top(), box.top());
        // Escape goes to the open list (it holds the keyboard) and closes it.
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Escape")}));
        program.Settle();
        const QString closed = dir.File(QStringLiteral("closed.png"));
        ASSERT_TRUE(program.SaveScreen(closed));
        const QImage shut(closed);
        int still = 0;
        for (int y = list.top(); y <= list.bottom(); ++y)
            for (int x = list.left(); x <= list.right(); ++x)
                still += shut.pixel(x, y) == dropped.pixel(x, y) && shut.pixel(x, y) != was.pixel(x, y);
        EXPECT_LT(still, list.width() * list.height() / 10) << "the list is gone";
        EXPECT_EQ(program.ComboItems(kStyleBox), rows) << "closing the list changes nothing";
        // The keyboard back to the page for the way out.
        ASSERT_TRUE(program.ClickInView(QPoint(shown.left() + 30, shown.top() + 8)));
        SettledView(program);
    });
}

// The View bar's zoom list: dropped from its arrow, the 25% row chosen
// with the keys draws the page smaller. The page is measured by its black
// (its words and its shadow): the pasteboard's shading is never black.
TEST(RoadControls, AZoomChosenFromTheViewBarsListDrawsThePageSmaller)
{
    constexpr unsigned kZoomBox = 34614;
    OnTheRoadSite([](RoadProgram& program, const QString&, TempDir&) {
        const QRect before = ColourBox(PageArea(SettledView(program)), qRgb(0, 0, 0));
        ASSERT_FALSE(before.isEmpty()) << "the view shows the page";
        const QStringList rows = program.ComboItems(kZoomBox);
        ASSERT_EQ(rows.size(), 10) << "the View bar shows the zoom box";
        ASSERT_EQ(rows.at(6), QStringLiteral("25%"));
        ASSERT_EQ(rows.last(), QStringLiteral("Page Width"));

        const QRect box = program.ButtonRect(kZoomBox);
        ASSERT_FALSE(box.isEmpty());
        ASSERT_TRUE(program.Click(QPoint(box.right() - 6, box.center().y())));
        program.Settle();
        // From the last row, three up is 25%.
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("End"), QStringLiteral("Up"), QStringLiteral("Up"),
                                                    QStringLiteral("Up"), QStringLiteral("Return")}));
        program.Settle();
        const QImage view = SettledView(program);
        Keep(view, QStringLiteral("controls-zoom-25"));
        const QRect after = ColourBox(PageArea(view), qRgb(0, 0, 0));
        ASSERT_FALSE(after.isEmpty()) << "the page is still shown";
        EXPECT_LT(after.width(), before.width() * 4 / 5) << "the page is drawn smaller: " << before.width() << " then " << after.width();
        EXPECT_LT(after.height(), before.height() * 4 / 5 + 2);
    });
}

// A word double-clicked on the first page: a face typed into the face box
// and Enter draw it in that face; the size list dropped and its last row
// chosen draw it far larger. Each is a step of its own.
TEST(RoadControls, AFaceAndThenASizePickedFromTheTextBarDrawTheWord)
{
    constexpr unsigned kFaceBox = 35108;
    constexpr unsigned kSizeBox = 35111;
    OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir&) {
        const QRect text = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
        ASSERT_FALSE(text.isEmpty()) << "the view shows the page's words";
        ASSERT_TRUE(program.ClickInView(QPoint(text.left() + 30, text.top() + 8)));
        SettledView(program);
        ASSERT_TRUE(program.DoubleClickInView(QPoint(text.left() + 12, text.top() + 8)));
        const QImage picked = SettledView(program);
        Keep(picked, QStringLiteral("controls-word-picked"));
        // The first column only: the page's pictures hold blues of the highlight.
        const QRect area(text.left() - kRulers - 4, text.top() - kRulers - 6, 200, 300);
        const QRect word = HighlightBox(PageArea(picked).copy(area));
        ASSERT_FALSE(word.isEmpty()) << "the double click selects the word";

        const QRect faceBox = program.ButtonRect(kFaceBox);
        ASSERT_FALSE(faceBox.isEmpty()) << "the text bar shows the face box";
        ASSERT_TRUE(program.Click(faceBox.center()));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(program.Type(window, QStringLiteral("DejaVu Sans Mono")));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
        const QImage faced = SettledView(program);
        Keep(faced, QStringLiteral("controls-word-face"));
        EXPECT_GT(ChangedPixels(PageArea(picked), PageArea(faced), area), 20) << "the word is drawn in the face";
        const QRect facedWord = HighlightBox(PageArea(faced).copy(area));
        ASSERT_FALSE(facedWord.isEmpty()) << "the word stays selected";
        EXPECT_LT(std::abs(facedWord.height() - word.height()), 6) << "at its size";

        const QStringList sizes = program.ComboItems(kSizeBox);
        ASSERT_GE(sizes.size(), 5) << "the size box lists sizes";
        const QRect sizeBox = program.ButtonRect(kSizeBox);
        ASSERT_FALSE(sizeBox.isEmpty());
        ASSERT_TRUE(program.Click(QPoint(sizeBox.right() - 6, sizeBox.center().y())));
        program.Settle();
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("End"), QStringLiteral("Return")}));
        const QImage sized = SettledView(program);
        Keep(sized, QStringLiteral("controls-word-size"));
        const QRect sizedWord = HighlightBox(PageArea(sized).copy(area));
        ASSERT_FALSE(sizedWord.isEmpty()) << "the word stays selected";
        EXPECT_GT(sizedWord.height(), facedWord.height() * 2) << "drawn at " << sizes.last().toStdString();

        // Each pick is a step: two undos give the word back as it was.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        const QImage unsized = SettledView(program);
        EXPECT_LT(std::abs(HighlightBox(PageArea(unsized).copy(area)).height() - facedWord.height()), 6);
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        SettledView(program);
    });
}

// Insert Symbol reopened after a symbol went in shows that symbol first
// in its recent row; after another it shows the other first.
TEST(RoadControls, TheSymbolJustInsertedIsFirstInTheRecentRowWhenReopened)
{
    constexpr unsigned kHistory = 25133;
    OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir&) {
        const QRect text = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
        ASSERT_FALSE(text.isEmpty()) << "the view shows text";
        ASSERT_TRUE(program.ClickInView(text.center()));
        SettledView(program);
        // The first cell of the recent row as the window shows it.
        const auto firstCell = [&program, &window](const char* keep) {
            EXPECT_TRUE(program.Keys(window, {QStringLiteral("ctrl+shift+s")}));
            const QString symbols = program.WaitForWindow(QStringLiteral("^Insert Symbol$"));
            EXPECT_FALSE(symbols.isEmpty()) << "Ctrl+Shift+S opens Insert Symbol";
            SettledView(program);
            const QRect row = program.ControlRect(kHistory);
            EXPECT_FALSE(row.isEmpty()) << "the window shows its recent row";
            const QImage cell = ScreenPart(program, QRect(row.topLeft(), QSize(row.height(), row.height())));
            Keep(cell, QString::fromLatin1(keep));
            return std::pair{symbols, cell};
        };
        const auto insert = [&program](const QString& symbols, const QString& character) {
            ASSERT_TRUE(program.Type(symbols, character));
            ASSERT_TRUE(program.Keys(symbols, {QStringLiteral("Return"), QStringLiteral("Escape")}));
            EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Symbol$")));
        };
        auto [symbols, empty] = firstCell("controls-recent-empty");
        insert(symbols, QStringLiteral("W"));
        auto [again, withW] = firstCell("controls-recent-w");
        EXPECT_GT(DarkPixels(withW), DarkPixels(empty) + 8) << "the W stands first";
        insert(again, QStringLiteral("Q"));
        auto [last, withQ] = firstCell("controls-recent-q");
        EXPECT_GT(DarkPixels(withQ), DarkPixels(empty) + 8);
        EXPECT_GT(road::ChangedPixels(withW, withQ), 8) << "the Q now stands first";
        ASSERT_TRUE(program.Keys(last, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Symbol$")));
        // The two symbols go again.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z"), QStringLiteral("Escape")}));
        SettledView(program);
    });
}
