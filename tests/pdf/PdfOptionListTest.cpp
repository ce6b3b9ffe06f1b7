// The option-list reader: words, groups, nested lists and the text it
// refuses.
#include <gtest/gtest.h>

#include "platform/pdf/PdfOptionList.h"
#include "platform/pdf/PdfOptionText.h"

namespace {

// One string holds each shape the reader takes: a bare word, a braced group, a list inside a list
// and an empty value. Leading blanks and the closing newline must not count as options, so exactly
// five come back, in the order they were written.
TEST(PdfOptionListTest, ReadsWordsGroupsAndNestedLists)
{
    std::vector<PdfOptionList::Option> options;
    QString error;
    ASSERT_TRUE(PdfOptionList::Parse(
        QStringLiteral("  name=Text1 tooltip={Two words} action={ up { 3 4 } } empty= bordercolor={ rgb 1 0 0 }\n"),
        options, &error))
        << error.toStdString();
    ASSERT_EQ(options.size(), 5u);
    EXPECT_EQ(options[0].keyword, QStringLiteral("name"));
    EXPECT_EQ(options[0].value.Text(), QStringLiteral("Text1"));
    EXPECT_FALSE(options[0].value.braced);
    EXPECT_EQ(options[1].value.Text(), QStringLiteral("Two words"));
    // A keyword with nothing after the equals sign is valid and reads as empty text.
    EXPECT_EQ(options[3].value.Text(), QString());

    std::vector<PdfOptionList::Token> items;
    // Parse leaves a group's inside unsplit in raw, and Items splits it one level at a time. Here
    // "up { 3 4 }" gives "up" and a braced token, whose own raw must go through Items again to
    // give 3 and 4.
    ASSERT_TRUE(PdfOptionList::Items(options[2].value.raw, items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Text(), QStringLiteral("up"));
    ASSERT_TRUE(items[1].braced);
    std::vector<PdfOptionList::Token> handles;
    ASSERT_TRUE(PdfOptionList::Items(items[1].raw, handles));
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(handles[1].Text(), QStringLiteral("4"));

    const PdfOptionList::Token* colour = PdfOptionList::Find(options, u"bordercolor");
    ASSERT_NE(colour, nullptr);
    // The vector still holds the two items from above, so a count of 4 (rgb, 1, 0, 0) also shows
    // that Items replaces what it is given and does not append.
    ASSERT_TRUE(PdfOptionList::Items(colour->raw, items));
    EXPECT_EQ(items.size(), 4u);
    EXPECT_EQ(PdfOptionList::Find(options, u"missing"), nullptr);
}

TEST(PdfOptionListTest, RefusesTextThatIsNoOptionList)
{
    const QString bad[] = {QStringLiteral("novalue"),
                           QStringLiteral("=value"),
                           QStringLiteral("a={open"),
                           QStringLiteral("a={x\\"),
                           QStringLiteral("a=x}"),
                           QStringLiteral("a={x}} b=1"),
                           QStringLiteral("a=x{y}")};
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        // The vector starts with one default option, so a size still at 1 after the failure shows
        // that Parse neither cleared it nor added to it.
        std::vector<PdfOptionList::Option> options(1);
        QString error;
        EXPECT_FALSE(PdfOptionList::Parse(text, options, &error));
        EXPECT_FALSE(error.isEmpty());
        // Nothing half read is handed out.
        EXPECT_EQ(options.size(), 1u);
    }
}

TEST(PdfOptionListTest, TheWriterBracesOnlyWhatNeedsIt)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* value;
        const char16_t* item;
    };
    // The two writers differ only for empty text: after "keyword=" nothing need be written, but an
    // empty list item would vanish between its neighbours without its braces. Braces and
    // backslashes inside a group are escaped, so a{b becomes {a\{b}, while a newline only needs
    // the group around it.
    const Case cases[] = {
        {u"", u"", u"{}"},
        {u"plain", u"plain", u"plain"},
        {u"two words", u"{two words}", u"{two words}"},
        {u"a{b", u"{a\\{b}", u"{a\\{b}"},
        {u"\\", u"{\\\\}", u"{\\\\}"},
        {u"a\nb", u"{a\nb}", u"{a\nb}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PdfOptionText::Value(CString(c.text)), CString(c.value));
        EXPECT_EQ(PdfOptionText::ListItem(CString(c.text)), CString(c.item));
    }
}

} // namespace
