/*
 * Checks a table of replacement texts that keeps its entries in the order they were first set. The
 * tests change it directly, send it through an archive and send it through a property node, then
 * compare the whole contents in order. The two ways of reading differ: an archive load replaces
 * what the table held, while reading properties adds to it.
 */
#include <gtest/gtest.h>

#include "document/AutoCorrectTable.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/mfc/CException.h"
#include "support/ArchiveBytes.h"

namespace {

// Reads by index from 0 until GetEntryAt returns false, so the result shows the table's order as
// well as its contents.
std::vector<std::pair<CString, CString>> Entries(const AutoCorrectTable& table)
{
    std::vector<std::pair<CString, CString>> entries;
    CString key;
    CString text;
    for (int i = 0; table.GetEntryAt(i, key, text); ++i)
        entries.emplace_back(key, text);
    return entries;
}

using Pairs = std::vector<std::pair<CString, CString>>;

// A key set again keeps its place; keys are matched case and all.
TEST(AutoCorrectTableTest, SetKeepsThePlaceAndFindMatchesCase)
{
    AutoCorrectTable table;
    table.Set(CString(u"teh"), CString(u"the"));
    table.Set(CString(u"adn"), CString(u"and"));
    table.Set(CString(u"teh"), CString(u"THE"));
    EXPECT_EQ(Entries(table), (Pairs{{CString(u"teh"), CString(u"THE")}, {CString(u"adn"), CString(u"and")}}));
    CString text;
    EXPECT_TRUE(table.Find(CString(u"adn"), text));
    EXPECT_EQ(text, CString(u"and"));
    EXPECT_FALSE(table.Find(CString(u"ADN"), text));
    EXPECT_TRUE(table.Remove(CString(u"teh")));
    EXPECT_FALSE(table.Remove(CString(u"teh")));
    CString key;
    // Removing the first entry moves "adn" down from index 1 to 0, which leaves index 1 past the
    // end.
    EXPECT_TRUE(table.GetKeyAt(0, key));
    EXPECT_EQ(key, CString(u"adn"));
    EXPECT_FALSE(table.GetKeyAt(1, key));
}

// The archive form round-trips in order; a count of 0 loads an empty
// table over a full one; a load cut short keeps nothing.
TEST(AutoCorrectTableTest, ArchiveFormRoundTripsAndFailedLoadKeepsNothing)
{
    AutoCorrectTable table;
    table.Set(CString(u"(c)"), CString(u"\u00a9"));
    table.Set(CString(u"->"), CString(u"\u2192"));
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { table.Serialize(ar); });

    AutoCorrectTable read;
    // This entry must be gone after the load. If loading appended, the comparison with the stored
    // table would find three entries instead of two.
    read.Set(CString(u"old"), CString(u"entry"));
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(Entries(read), Entries(table));

    AutoCorrectTable empty;
    const QByteArray none = StoredBytes([&](CArchive& ar) { empty.Serialize(ar); });
    LoadBytes(none, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetCount(), 0);

    AutoCorrectTable cut;
    // Dropping the last three bytes breaks off the load inside the data for two entries. The count
    // of 0 shows that an entry read before the break is not kept either.
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 3), [&](CArchive& ar) { cut.Serialize(ar); }), CException);
    EXPECT_EQ(cut.GetCount(), 0);
}

// An empty table writes no "map"; reading appends after what is held.
TEST(AutoCorrectTableTest, PropertiesWriteNothingWhenEmptyAndReadingAppends)
{
    VCClassPropertySession session(nullptr, false, false);
    AutoCorrectTable empty;
    VCClassProperty nothing(&session);
    ASSERT_TRUE(empty.GetProperties(&nothing));
    EXPECT_EQ(nothing.FindChild(u"map"), nullptr);

    AutoCorrectTable table;
    table.Set(CString(u"teh"), CString(u"the"));
    VCClassProperty node(&session);
    ASSERT_TRUE(table.GetProperties(&node));
    AutoCorrectTable read;
    // A different key is held beforehand, so the expected order, "adn" and then "teh", proves both
    // that it survives and that the read entry goes after it.
    read.Set(CString(u"adn"), CString(u"and"));
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_EQ(Entries(read), (Pairs{{CString(u"adn"), CString(u"and")}, {CString(u"teh"), CString(u"the")}}));
}

} // namespace
