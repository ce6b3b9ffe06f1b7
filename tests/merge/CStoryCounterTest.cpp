#include <gtest/gtest.h>

#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "merge/CStoryCounter.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CLogGlyphState.h"

namespace {

struct CountCase
{
    const char16_t* text; // \n ends a paragraph, \t a tab, \v a line break
    const char16_t* search; // null: count every word
    bool matchCase;
    int words;
    int characters;
    int withoutSpaces;
    int paragraphs;
};

// Counts over a whole story: words end at the first glyph that is not a
// letter or digit (a tab, a break, a paragraph's or the story's end too).
TEST(CStoryCounter, CountsWordsCharactersAndParagraphs)
{
    const CountCase cases[] = {
        {u"Hello, world.\nNext", nullptr, true, 3, 17, 16, 2},
        {u"Hello, world.", nullptr, true, 2, 13, 12, 1},
        {u"one\ttwo\vthree", nullptr, true, 3, 11, 11, 1},
        {u"a\n\nb", nullptr, true, 2, 2, 2, 2},
        {u"last word\n", nullptr, true, 2, 9, 8, 1},
        {u"", nullptr, true, 0, 0, 0, 0},
        {u"The theme the end", u"the", false, 2, 17, 14, 1},
        {u"The theme the end", u"the", true, 1, 17, 14, 1},
        {u"The theme the end", u"", true, 0, 17, 14, 1},
        {u"x2 y-3 4z", nullptr, true, 4, 9, 7, 1},
    };
    for (const CountCase& c : cases) {
        Story::CRoot root;
        Kernel::CPtr<Story::CStory> story = root.NewStory();
        story->SetText(CString(c.text));
        CStoryCounter counter;
        if (c.search)
            counter.SetSearchWord(CString(c.search), c.matchCase);
        counter.VisitStory(*story);
        const std::string name = QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(counter.GetWords(), c.words) << name;
        EXPECT_EQ(counter.GetCharacters(), c.characters) << name;
        EXPECT_EQ(counter.GetCharactersWithoutSpaces(), c.withoutSpaces) << name;
        EXPECT_EQ(counter.GetParagraphs(), c.paragraphs) << name;
    }
}

// A walk that stops inside a word does not count that word.
TEST(CStoryCounter, AWordCutByTheRangeIsNotCounted)
{
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"alpha beta"));
    CStoryCounter counter;
    counter.VisitRange(Story::CLogPos(story.get(), 0, 0), Story::CLogPos(story.get(), 0, 8));
    EXPECT_EQ(counter.GetWords(), 1);
    EXPECT_EQ(counter.GetCharacters(), 8);
}


// A field is no character: it ends the word before it and counts as
// neither kind of character, wherever it stands.
TEST(CStoryCounter, AFieldEndsAWordAndIsNoCharacter)
{
    struct Case
    {
        const char16_t* text;
        int fieldAt;
        int words;
        int characters;
    };
    const Case cases[] = {
        {u"onetwo", 3, 2, 6},
        {u"page ", 5, 1, 5},
        {u" end", 0, 1, 4},
    };
    for (const Case& c : cases) {
        Story::CRoot root;
        Kernel::CPtr<Story::CStory> story = root.NewStory();
        story->SetText(CString(c.text));
        const Story::CLogGlyphState field(Kernel::CPtr<const Story::CGlyph>(new GlyphFieldPageNumber),
                                          Story::CGlyphAtts::GetDefault());
        story->Insert(c.fieldAt, {field});
        CStoryCounter counter;
        counter.VisitStory(*story);
        const std::string name = QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(counter.GetWords(), c.words) << name;
        EXPECT_EQ(counter.GetCharacters(), c.characters) << name;
        EXPECT_EQ(counter.GetParagraphs(), 1) << name;
    }
}

} // namespace
