/*
 * Checks the text made from a list of name and value pairs: with both flags set, one braced line
 * with quoted names, with both clear, bare names parted by comma and CRLF. Values go in unquoted,
 * so a string must bring its own quotes.
 */
#include <gtest/gtest.h>

#include "model/forms/NameValueList.h"
#include "web/export/FormatScriptObject.h"

TEST(FormatScriptObject, JoinsPairsInOrder)
{
    NameValueList empty;
    EXPECT_TRUE(FormatScriptObject(empty, true, false) == u"null");
    EXPECT_TRUE(FormatScriptObject(empty, false, true).IsEmpty());

    NameValueList values;
    values.SetValue(u"sText", u"'Home'");
    values.SetValue(u"bOpen", u"true");
    values.SetValue(u"nLevel", u"2");
    EXPECT_EQ(FormatScriptObject(values, true, true).ToUtf8(), QByteArray("{\"sText\":'Home',\"bOpen\":true,\"nLevel\":2}"));
    EXPECT_EQ(FormatScriptObject(values, false, false).ToUtf8(), QByteArray("sText:'Home',\r\nbOpen:true,\r\nnLevel:2"));
}
