/*
 * Checks the lookup of texts by number and the filling in of %=Name% placeholders. The two treat
 * the unknown differently: a number without a text gives an empty string, while a placeholder
 * without a value stays in the text as written.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCVersionString.h"

TEST(ResourceStrings, TextsByNumber)
{
    EXPECT_TRUE(LoadResString(1904) == u"Unnamed");
    EXPECT_TRUE(LoadResString(3857) == u"Text Frame");
    EXPECT_TRUE(LoadResString(1).IsEmpty());
    EXPECT_TRUE(LoadResString(0xFFFFFFFFu).IsEmpty());
}

TEST(ResourceStrings, VersionPlaceholders)
{
    const CString text =
        ReplaceVersionPlaceholders(u"%=ProductName% %=FileVersion% %=NoSuchName% %=ProductName%");
    // The count is asserted first because the words are indexed below; it holds only while no
    // replaced value contains a space.
    const QStringList words = text.ToQString().split(u' ');
    ASSERT_EQ(words.size(), 4);
    EXPECT_EQ(words[0], QStringLiteral("Tessary"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)+$")).match(words[1]).hasMatch())
        << words[1].toStdString();
    EXPECT_EQ(words[2], QStringLiteral("%=NoSuchName%")) << "placeholders without a version string stay";
    EXPECT_EQ(words[3], QStringLiteral("Tessary"));
    EXPECT_TRUE(LoadResStringWithPlaceholders(1904) == u"Unnamed");
    // The major version is the first number of the file version, never a name.
    const QStringList fileVersion = ReplaceVersionPlaceholders(u"%=FileVersion%").ToQString().split(u'.');
    // With a file version of 3.1.4 this expects "Tessary 3 Autosaves".
    EXPECT_EQ(LoadResStringWithPlaceholders(1306).ToQString(),
              QStringLiteral("Tessary %1 Autosaves").arg(fileVersion.first()));
    EXPECT_TRUE(VCVersionString(u"%=ShortCompanyName% %=ShortProductName%: a %=DocNameLower%").GetString() ==
                u"Vorel Tessary: a site");
}
