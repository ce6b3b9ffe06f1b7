/*
 * Feeds small made-up registries to LanguageList and checks the order, names and ids it returns.
 * The first test builds one registry text, loads it as both installation and user registry, and
 * reads back the sorted entries and the lookups by key name and by id. The second passes no
 * registries, so names can come only from the ids themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/text/LanguageList.h"
#include "platform/common/VCRegistry.h"

namespace {

// Prefixes the text with its length in UTF-8 bytes, not characters, so "Id" becomes 2:Id. A
// backslash or space in a key then needs no escaping.
QByteArray Counted(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return QByteArray::number(utf8.size()) + ':' + utf8;
}

// An installation registry listing the keys, and a user registry giving
// each its id (none for a negative one).
struct Registries
{
    Registries(const std::vector<std::pair<QString, int>>& languages)
    {
        QByteArray text("tessary-registry 1\n");
        for (const auto& [key, id] : languages) {
            text += "key " + Counted(QStringLiteral("Languages\\") + key) + '\n';
            if (id >= 0)
                text += "int " + Counted(QStringLiteral("Id")) + ' ' + QByteArray::number(id) + ";\n";
        }
        // Both registries read the same text, so a key such as 16:Languages\French exists in each
        // and its id can be found through either.
        EXPECT_TRUE(install.ReadText(text));
        EXPECT_TRUE(user.ReadText(text));
    }
    VCRegistry install{2};
    VCRegistry user{0};
};

} // namespace

TEST(LanguageListTest, NoneComesFirstAndTheRestSortStablyByDisplayName)
{
    Registries registries({{QStringLiteral("English (United States)"), 1033},
                           {QStringLiteral("AAA Private"), -1},
                           {QStringLiteral("Second US"), 1033},
                           {QStringLiteral("French"), 1036}});
    const LanguageList list(&registries.install, &registries.user);
    std::vector<CString> names;
    list.GetDisplayNames(names);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], CString(u"None")) << "even before a name that sorts first";
    EXPECT_EQ(names[1], CString(u"AAA Private")) << "a key without an id shows its key name";
    EXPECT_EQ(list.GetEntries()[1].id, LanguageList::kUnknown);
    // Two keys of one display name keep the registry's order.
    EXPECT_EQ(list.GetEntries()[2].keyName, CString(u"English (United States)"));
    EXPECT_EQ(list.GetEntries()[3].keyName, CString(u"Second US"));
    // Both keys carry id 1033, and the shared display name comes from that id rather than from the
    // key, so "Second US" sorts among the E names, ahead of French.
    EXPECT_EQ(list.GetEntries()[2].displayName, list.GetEntries()[3].displayName);
    EXPECT_EQ(list.GetIdByKeyName(CString(u"French")), 1036);
    EXPECT_EQ(list.GetIdByKeyName(CString(u"Klingon")), LanguageList::kUnknown);
    EXPECT_EQ(list.GetKeyName(9999), CString(u"Unknown"));
    EXPECT_EQ(LanguageList::GetLanguageKey(list.GetEntries()[4]), CString(u"Languages\\French"));
}

TEST(LanguageListTest, IdsOutsideTheListStillGetReadableNames)
{
    const LanguageList list(nullptr, nullptr);
    ASSERT_EQ(list.GetEntries().size(), 1u) << "no registry: None alone";
    EXPECT_EQ(list.GetLanguageName(0), CString(u"None"));
    EXPECT_EQ(list.GetLanguageName(1024), CString(u"Unknown"));
    EXPECT_FALSE(list.GetLanguageName(1031).IsEmpty());
    EXPECT_NE(list.GetLanguageName(1031), CString(u"Unknown")) << "German has a system name";
    // A sublanguage the system does not know: the language and " (Unknown)".
    const QString odd = LanguageList::GetSystemLanguageName((0x3F << 10) | 0x07).ToQString();
    // The low ten bits hold the language and the bits above them the sublanguage: 1031 is 1 << 10
    // plus 7, and this id keeps the 7 with sublanguage 0x3F. The second check makes sure a
    // language name stands before the suffix.
    EXPECT_TRUE(odd.endsWith(QStringLiteral(" (Unknown)"))) << odd.toStdString();
    EXPECT_FALSE(odd.startsWith(QStringLiteral(" ")));
}
