#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/TempDir.h"
#include "platform/proof/CHyphenator.h"

namespace {

// The word with "-" at each hyphenation point.
std::string Hyphenated(const CHyphenator& hyphenator, const QString& word, int language = 1033)
{
    QString out;
    int from = 0;
    for (const int at : hyphenator.Hyphenate(word, language))
    {
        out += word.mid(from, at - from) + QLatin1Char('-');
        from = at;
    }
    return (out + word.mid(from)).toStdString();
}

} // namespace

TEST(HyphenatorTest, KnownWordsBreakAtTheirKnownPoints)
{
    const CHyphenator& hyphenator = *CHyphenator::GetShared();
    ASSERT_EQ(CHyphenator::GetShared().get(), &hyphenator) << "one dictionary for the process";
    ASSERT_TRUE(hyphenator.HasDictionary()) << "hyphen-en-us is installed";
    struct Case
    {
        const char16_t* word;
        const char* hyphenated;
    };
    const Case cases[] = {
        {u"hyphenation", "hy-phen-ation"},
        // Capitals hyphenate as their lower case.
        {u"Hyphenation", "Hy-phen-ation"},
        {u"dictionary", "dic-tio-nary"},
        {u"typesetting", "type-set-ting"},
        // Never fewer than two characters before a break or three after.
        {u"computer", "com-puter"},
        {u"table", "ta-ble"},
        {u"a", "a"},
        {u"ab", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hyphenated(hyphenator, QString::fromUtf16(c.word)), c.hyphenated);
}

TEST(HyphenatorTest, PointsAreCodeUnitIndexesOfTheWordGiven)
{
    // A dictionary of one pattern: a break may come before every "b".
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("b.dic"));
    WriteAll(path, "UTF-8\n1b\n");
    const CHyphenator hyphenator(path);
    ASSERT_TRUE(hyphenator.HasDictionary());
    // Letters of two UTF-8 bytes (and one of four, two code units) before
    // a break move it by their code units, not by their bytes.
    struct Case
    {
        const char16_t* word;
        const char16_t* hyphenated;
    };
    const Case cases[] = {
        {u"aaabaaab", u"aaa-baaab"},
        {u"\u00E9\u00E9\u00E9b\u00E9\u00E9\u00E9b", u"\u00E9\u00E9\u00E9-b\u00E9\u00E9\u00E9b"},
        {u"\U0001D4D0ab\u00E9\u00E9\u00E9b", u"\U0001D4D0a-b\u00E9\u00E9\u00E9b"},
        // Two characters at least before, three after.
        {u"abaabaa", u"abaa-baa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hyphenated(hyphenator, QString::fromUtf16(c.word)), QString::fromUtf16(c.hyphenated).toStdString());
}

TEST(HyphenatorTest, OnlyEnglishAndNoLanguageUseTheEnglishDictionary)
{
    const CHyphenator hyphenator;
    struct Case
    {
        int language;
        bool hyphenates;
    };
    const Case cases[] = {{1033, true}, {2057, true}, {3081, true}, {0, true}, {1031, false}, {1036, false}, {-1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(!hyphenator.Hyphenate(u"hyphenation", c.language).empty(), c.hyphenates) << c.language;
}

TEST(HyphenatorTest, AMissingOrBrokenDictionaryHyphenatesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString garbage = dir.filePath(QStringLiteral("garbage.dic"));
    WriteAll(garbage, QByteArray("\xff\xfe\x00\x01 1 2 3\n%%%%\n\xc3\x28 ..\n", 22));

    for (const QString& path : {dir.filePath(QStringLiteral("none.dic")), dir.path(), garbage, QString()})
    {
        const CHyphenator hyphenator(path);
        EXPECT_TRUE(hyphenator.Hyphenate(u"hyphenation", 1033).empty()) << path.toStdString();
    }
    // An overlong word is left whole whatever the dictionary.
    const CHyphenator hyphenator;
    EXPECT_TRUE(hyphenator.Hyphenate(QString(CHyphenator::MaxWordBytes + 1, QLatin1Char('a')), 1033).empty());
    EXPECT_TRUE(hyphenator.Hyphenate(u"", 1033).empty());
}
