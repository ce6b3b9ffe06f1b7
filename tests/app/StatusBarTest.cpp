#include <gtest/gtest.h>

#include <QImage>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>

#include "app/CTessaryStatusBar.h"

namespace {

// The shown text as runs of (text, bold).
std::vector<std::pair<QString, bool>> Runs(const QString& message)
{
    QTextDocument document;
    CTessaryStatusBar::LayOutMessage(message, document);
    std::vector<std::pair<QString, bool>> runs;
    EXPECT_EQ(document.blockCount(), 1) << "one line";
    for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        runs.emplace_back(fragment.text(), fragment.charFormat().fontWeight() >= QFont::Bold);
    }
    return runs;
}

template <class Bar = CTessaryStatusBar>
QImage Shown(const QString& message, const QFont& font = QFont())
{
    Bar bar;
    bar.setFont(font);
    bar.setSizeGripEnabled(false);
    bar.resize(480, 30);
    bar.showMessage(message);
    return bar.grab().toImage();
}

// The box of the pixels that differ from the bar without a message.
QRect InkBox(const QImage& image)
{
    const QImage empty = Shown(QString());
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != empty.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(StatusBarTest, KeyWordsBetweenBarsAreBoldAndTheBarsAreNeverShown)
{
    using Runs_ = std::vector<std::pair<QString, bool>>;
    struct Case
    {
        const char* message;
        Runs_ shown;
    };
    const Case cases[] = {
        {"|Click| to select.", {{"Click", true}, {" to select.", false}}},
        {"Zoom tool:: |Drag| to select area. |Click| to zoom in.",
         {{"Zoom tool: ", false}, {"Drag", true}, {" to select area. ", false}, {"Click", true}, {" to zoom in.", false}}},
        {"No key words", {{"No key words", false}}},
        // A name's "::" reads as one colon, at the end too; "::" inside a
        // word stays.
        {"Rectangle::", {{"Rectangle:", false}}},
        {"a::b Picture:: |Drop|", {{"a::b Picture: ", false}, {"Drop", true}}},
        // Markup-like text is shown as it is, spaces kept.
        {"a <b>&amp;</b>  b |x|", {{"a <b>&amp;</b>  b ", false}, {"x", true}}},
        // A bar left open runs to the end; an empty pair shows nothing.
        {"||Open |ended", {{"Open ", false}, {"ended", true}}},
        // A line break reads as a space, as a plain message shows it.
        {"|Esc|\nto cancel", {{"Esc", true}, {" to cancel", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Runs(QString::fromUtf8(c.message)), c.shown);
    }
}

TEST(StatusBarTest, TheBarPaintsTheMessageWithItsEmphasis)
{
    CTessaryStatusBar bar;
    bar.showMessage(QStringLiteral("|Click| to select."));
    // The text itself is kept, so that it can be read back and restored.
    EXPECT_EQ(bar.currentMessage(), QStringLiteral("|Click| to select."));

    const QImage marked = Shown(QStringLiteral("|Click| to select."));
    const QImage plain = Shown(QStringLiteral("Click to select."));
    const QImage bold = Shown(QStringLiteral("|Click to select.|"));
    const QRect markedInk = InkBox(marked);
    const QRect plainInk = InkBox(plain);
    ASSERT_FALSE(plainInk.isEmpty());
    ASSERT_FALSE(markedInk.isEmpty());
    // Bold words are wider; the text starts where a plain message does.
    EXPECT_GT(markedInk.width(), plainInk.width());
    EXPECT_LT(markedInk.width(), InkBox(bold).width());
    EXPECT_EQ(markedInk.left(), plainInk.left());
    EXPECT_NE(marked, plain);
    // Doubled bars add nothing to what is drawn.
    EXPECT_EQ(Shown(QStringLiteral("|Cl||ick| to select.")), marked);
    // A plain message stands where the toolkit's own bar puts it, in
    // small and large fonts alike.
    for (const int points : {7, 9, 14, 18}) {
        SCOPED_TRACE(points);
        QFont font;
        font.setPointSize(points);
        const QRect ours = InkBox(Shown(QStringLiteral("Click to select."), font));
        const QRect toolkit = InkBox(Shown<QStatusBar>(QStringLiteral("Click to select."), font));
        ASSERT_FALSE(toolkit.isEmpty());
        EXPECT_NEAR(ours.left(), toolkit.left(), 1);
        EXPECT_NEAR(ours.top(), toolkit.top(), 1);
        EXPECT_NEAR(ours.bottom(), toolkit.bottom(), 1);
    }
}
