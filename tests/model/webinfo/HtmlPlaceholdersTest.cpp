/*
 * Turns the words in a text, such as %thistitle%, into their stored tokens and back, both in place
 * on the same string. Each case must end as it began.
 */
#include <gtest/gtest.h>

#include "model/NeighbourTestSupport.h"
#include "model/webinfo/HtmlPlaceholders.h"

using namespace NeighbourTest;

namespace {

TEST(HtmlPlaceholdersTest, WordsAreStoredAsTokensAndComeBack)
{
    struct Case
    {
        const char16_t* words;
        const char16_t* stored;
    };
    // A token cannot be derived from its word by rule: %username% becomes HTMLID_USER_NAME and
    // %companyweb% becomes HTMLID_WORK_URL.
    const Case cases[] = {
        {u"<title>%thistitle%</title>", u"<title>%\u00A3$HTMLID_THISTITLE_TOKEN%</title>"},
        {u"%homename% %nextname%", u"%\u00A3$HTMLID_HOMENAME_TOKEN% %\u00A3$HTMLID_NEXTNAME_TOKEN%"},
        {u"%scheme3%;%username%;%companyweb%", u"%\u00A3$HTMLID_SCHEME3_TOKEN%;%\u00A3$HTMLID_USER_NAME%;"
                                               u"%\u00A3$HTMLID_WORK_URL%"},
        {u"<param value=\"%file3%\">", u"<param value=\"%\u00A3$HTMLID_FILEPARAM_FORMAT3%\">"},
        {u"Record {MM:\u00A3\u00A3_PageIndex}", u"Record {MM:\u00A3\u00A3_PageIndex}"},
        // Words without a token, and text without words, stay as they are.
        {u"%background% %rollover% 50%", u"%background% %rollover% 50%"},
        {u"no words", u"no words"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        CString text(c.words);
        EncodeHtmlPlaceholders(text);
        EXPECT_EQ(Str(text), Str(CString(c.stored)));
        // Decodes the encoded result, not a fresh string, so this is a true round trip.
        DecodeHtmlPlaceholders(text);
        EXPECT_EQ(Str(text), Str(CString(c.words)));
    }
    // Pins the table's size; a new token must raise it.
    EXPECT_EQ(GetHtmlPlaceholderTokens().size(), 82u);
}

} // namespace
