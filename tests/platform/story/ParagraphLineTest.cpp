/*
 * Checks the visitor that gathers a paragraph's text into one line of limited length, showing a
 * tab as a visible mark and a field as its text. GetLine fills the line and reports whether the
 * paragraph had any text, and GetText then returns it.
 */
#include <gtest/gtest.h>

#include "platform/kernel/CPtr.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CParagraphLineVisitor.h"
#include "support/story/TextField.h"

using namespace Story;

TEST(ParagraphLineTest, TheLineIsCutAtTheMaximumEvenInsideAField)
{
    CRoot root;
    Kernel::CPtr<CStory> story(new CStory);
    root.Append(story);
    story->SetText(CString(u"ab\tc\n"));
    // Position 4 lies after the c and before the paragraph end. The field takes its attributes
    // from the first character.
    story->Insert(4, {CLogGlyphState(Kernel::CPtr<const CGlyph>(new TextField(u"a long field text")),
                                     story->GetState(0).GetAttsPtr())});
    struct Case
    {
        int max;
        const char16_t* text;
    } cases[] = {{10, u"ab\u00BBca long"}, {3, u"ab\u00BB"}, {100, u"ab\u00BBca long field text"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        CParagraphLineVisitor line;
        // The result is true even when the line is cut: at 10 the four units before the field
        // leave room for six of its text.
        EXPECT_TRUE(line.GetLine(*story->GetParagraph(0), c.max));
        EXPECT_EQ(line.GetText(), CString(c.text));
    }
    CParagraphLineVisitor empty;
    EXPECT_FALSE(empty.GetLine(*story->GetParagraph(1), 10)) << "an empty paragraph";
    EXPECT_TRUE(empty.GetText().IsEmpty());
}
