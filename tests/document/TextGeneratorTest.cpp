/*
 * Checks a generator that hands out a word, sentence or paragraph from its current position in a
 * text. A Get call reads the piece without moving, and the matching Next call steps past it, going
 * back to 0 at the end. Where exact positions matter the text is passed in; the default generator
 * picks its start from the message clock, which one test replaces and then puts back.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/TextGenerator.h"
#include "platform/mfc/MessageClock.h"

namespace {

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

TEST(TextGenerator, PiecesRunToTheirEndAndWrapAround)
{
    // The text is stored without its carriage return, so every position and length below counts
    // the shorter text.
    TextGenerator generator(CString(u"One two. Three?!\" Four\r\nFive six\nLast"));
    EXPECT_EQ(Text(generator.GetText()), "One two. Three?!\" Four\nFive six\nLast") << "carriage returns go";

    EXPECT_EQ(Text(generator.GetSentence()), "One two. ");
    generator.NextSentence();
    EXPECT_EQ(Text(generator.GetSentence()), "Three?!\" ") << "closing marks, quote and the space after them";
    generator.NextSentence();
    EXPECT_EQ(Text(generator.GetSentence()), "Four\nFive six\nLast") << "no sentence end: to the end";
    generator.NextSentence();
    EXPECT_EQ(generator.GetPosition(), 0);

    EXPECT_EQ(Text(generator.GetParagraph()), "One two. Three?!\" Four\n");
    generator.NextParagraph();
    EXPECT_EQ(Text(generator.GetParagraph()), "Five six\n");
    generator.NextParagraph();
    EXPECT_EQ(Text(generator.GetParagraph()), "Last");
    generator.NextParagraph();
    EXPECT_EQ(generator.GetPosition(), 0);

    // "Last" has four letters, so the length less 4 is where the final word begins.
    generator.SetPosition(generator.GetText().GetLength() - 4);
    EXPECT_EQ(Text(generator.GetWord()), "Last");
    generator.NextWord();
    EXPECT_EQ(generator.GetPosition(), 0) << "past the last word the text starts again";
    EXPECT_EQ(Text(generator.GetWord()), "One ");

    // Positions out of range are clamped: -3 becomes 0 and 1000 becomes the length, which is
    // itself a valid position.
    generator.SetPosition(-3);
    EXPECT_EQ(generator.GetPosition(), 0);
    generator.SetPosition(1000);
    EXPECT_EQ(generator.GetPosition(), generator.GetText().GetLength());
}

TEST(TextGenerator, ASentenceWhoseMarksEndTheTextHasNoEnd)
{
    TextGenerator generator(CString(u"Only this?\""));
    EXPECT_EQ(Text(generator.GetSentence()), "Only this?\"");
    generator.NextSentence();
    EXPECT_EQ(generator.GetPosition(), 0);
}

TEST(TextGenerator, ContainsAPhraseOrItsFirstTwoWords)
{
    const TextGenerator generator(CString(u"Lorem ipsum dolor sit amet."));
    struct Case
    {
        const char16_t* phrase;
        bool found;
    };
    // "Lorem ipsum changed words" matches by its first two words alone. "ipsum sit amet" fails
    // although each word occurs, because "ipsum sit" does not stand together.
    for (const Case& c : {Case{u"  ipsum dolor ", true}, Case{u"Lorem ipsum changed words", true},
                          Case{u"Lorem ipsum", true}, Case{u"Lorem changed", false}, Case{u"ipsum sit amet", false},
                          Case{u"", true}})
        EXPECT_EQ(generator.Contains(CString(c.phrase)), c.found) << Text(CString(c.phrase));
}

TEST(TextGenerator, TheProgramsTextStartsAtAParagraph)
{
    const TextGenerator generator;
    const QString text = generator.GetText().ToQString();
    ASSERT_GT(text.size(), 10000);
    EXPECT_FALSE(text.contains(QChar(13)));
    EXPECT_EQ(text.count(QChar(10)), 19);
    // The start varies with the clock, so the check accepts any paragraph start instead of one
    // fixed position.
    const int position = generator.GetPosition();
    EXPECT_TRUE(position == 0 || text[position - 1] == QChar(10)) << position;
    EXPECT_TRUE(generator.GetParagraph().ToQString().endsWith(QChar(10)));
}

} // namespace

// The start is chosen from the tick count: the same tick gives the same
// start, another tick another one.
TEST(TextGenerator, TheStartFollowsTheClock)
{
    ScriptedClock clock;
    MessageClock::Install(&clock);
    const int first = TextGenerator().GetPosition();
    EXPECT_EQ(TextGenerator().GetPosition(), first);
    clock.Advance(7919);
    EXPECT_NE(TextGenerator().GetPosition(), first);
    // The scripted clock is a local, so it must be taken out before it is destroyed.
    MessageClock::Install(nullptr);
}
