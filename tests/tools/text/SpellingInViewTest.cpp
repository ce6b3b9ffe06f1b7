#include "TextToolTestSupport.h"

#include <QColor>

#include "document/text/SpellChecker.h"
#include "document/text/StoryRoot.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CSpell.h"

using namespace TextToolTests;

namespace {

class SpellingInViewTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        Document().GetTextRoot().SetSpellCheckEnabled(true);
    }
    // The spelling status of each glyph of the first paragraph, as digits.
    std::string Statuses()
    {
        std::string out;
        const Story::CParagraph& paragraph = *Story()->GetParagraph(0);
        for (int i = 0; i + 1 < paragraph.size(); ++i)
            out += char('0' + Story::CSpell::GetStatus(paragraph, i));
        return out;
    }
    // Red-dominant pixels in the band just below the first line, over the
    // glyph columns [first, last).
    int RedBelow(const QImage& image, int first, int last)
    {
        const QPoint from = Harness().ToClient(CPoint(kFrameLeft + first * kAdvance, kFrameTops[0] + kLine * 2 / 3));
        const QPoint to = Harness().ToClient(CPoint(kFrameLeft + last * kAdvance, kFrameTops[0] + kLine + kLine / 4));
        int red = 0;
        for (int y = std::min(from.y(), to.y()); y <= std::max(from.y(), to.y()); ++y)
            for (int x = std::min(from.x(), to.x()); x < std::max(from.x(), to.x()); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return red;
    }
};

} // namespace

TEST_F(SpellingInViewTest, TypingAMisspeltWordUnderlinesItOnceItEnds)
{
    ClickInto();
    Type(QStringLiteral("we recieve"));
    // The word being typed is not marked yet.
    EXPECT_EQ(Statuses(), "1100000000");
    EXPECT_EQ(RedBelow(Harness().OnScreen(), 3, 10), 0);
    Type(QStringLiteral(" it"));
    EXPECT_EQ(Statuses(), "1102222222000");
    const QImage screen = Harness().OnScreen();
    EXPECT_GT(RedBelow(screen, 3, 10), 0) << "the misspelt word is underlined";
    EXPECT_EQ(RedBelow(screen, 0, 2), 0) << "a word spelt right is not";
}

TEST_F(SpellingInViewTest, ChoosingASuggestionIsOneUndoStep)
{
    ClickInto();
    Type(QStringLiteral("we recieve it"));
    ClickInto(0, 5);
    const int before = UndoCount();
    ASSERT_TRUE(View().OnCmdMsg(38130, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_EQ(StoryText(), "we receive it");
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(Statuses().substr(3, 7), "1111111");
    EXPECT_EQ(RedBelow(Harness().OnScreen(), 3, 10), 0);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    Harness().Settle();
    EXPECT_EQ(StoryText(), "we recieve it");
}
