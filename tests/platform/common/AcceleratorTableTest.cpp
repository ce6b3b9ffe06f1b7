/*
 * Checks the key tables from a single key text up to the tables the program carries as a Qt
 * resource. ParseKey is tried alone on good and bad texts, Parse on small texts with one fault
 * each, and then Parse and Load on the real tables. When only the last test fails, the table file
 * or Load is the place to look first.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/common/AcceleratorTable.h"

using VorelACC::Key;

TEST(AcceleratorTable, KeysReadAsTheTablesWriteThem)
{
    // The key is a Windows virtual-key code: a letter is its capital's character code, and
    // function keys count up from F1 = 0x70, so F7 is 0x70 + 6 = 0x76.
    struct Case
    {
        const char* text;
        int key;
        int modifiers;
    } cases[] = {
        {"Ctrl+A", 'A', VorelACC::kControl},
        {"F7", 0x76, 0},
        {"Shift+F12", 0x7B, VorelACC::kShift},
        {"Ctrl+Shift+Alt+V", 'V', VorelACC::kControl | VorelACC::kShift | VorelACC::kAlt},
        {"Ctrl+Num3", 0x63, VorelACC::kControl},
        {"Ctrl+Num+", 0x6B, VorelACC::kControl},
        {"Ctrl+Num-", 0x6D, VorelACC::kControl},
        {"Ctrl+Shift+=", 0xBB, VorelACC::kControl | VorelACC::kShift},
        {"Alt+Backspace", 0x08, VorelACC::kAlt},
        // The navigation keys are extended.
        {"Shift+Del", 0x2E, VorelACC::kShift | VorelACC::kExtended},
        {"Ctrl+PgDn", 0x22, VorelACC::kControl | VorelACC::kExtended},
        {"Shift+Enter", 0x0D, VorelACC::kShift},
        {"Esc", 0x1B, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Key> key = AcceleratorTable::ParseKey(QString::fromLatin1(c.text));
        // The test has to stop here on a refused text, because the next lines dereference the
        // optional.
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->m_nKey, c.key);
        // The whole set of modifiers is compared, so a surplus bit fails as well: Shift+Del must
        // carry kExtended and Shift+Enter must not.
        EXPECT_EQ(key->m_nModifiers, c.modifiers);
    }
    // In order: no text, a modifier without a key, an unknown modifier, a small letter, a function
    // key past F24, and two letters where one key belongs.
    for (const char* bad : {"", "Ctrl+", "Hyper+X", "Ctrl+a", "F25", "Ctrl+AB"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AcceleratorTable::ParseKey(QString::fromLatin1(bad)).has_value());
    }
}

TEST(AcceleratorTable, AFaultyLineRefusesTheText)
{
    // In order: a key that is missing, a table number that is no number, an entry outside a table,
    // a table without its end, command 0, a command above 65535, a table opened inside another,
    // and an end without a table.
    for (const char* bad : {"table 101\n34283 Ctrl+\nend\n", "table x\nend\n", "34283 Ctrl+A\n",
                            "table 101\n34283 Ctrl+A\n", "table 101\n0 Ctrl+A\nend\n",
                            "table 101\n70000 F1\nend\n", "table 101\ntable 102\nend\nend\n", "end\n"}) {
        SCOPED_TRACE(bad);
        std::vector<std::pair<int, std::vector<AcceleratorTable::Entry>>> tables;
        EXPECT_FALSE(AcceleratorTable::Parse(QByteArray(bad), tables));
    }
}

TEST(AcceleratorTable, TheProgramsTablesReadWhole)
{
    QFile file(QStringLiteral(":/accelerators/accelerators.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::pair<int, std::vector<AcceleratorTable::Entry>>> tables;
    ASSERT_TRUE(AcceleratorTable::Parse(file.readAll(), tables));
    std::vector<int> ids;
    for (const auto& table : tables)
        ids.push_back(table.first);
    // The numbers are compared in file order, so moving a table within the file fails here too.
    EXPECT_EQ(ids, (std::vector<int>{101, 1041, 1014, 1038}));

    // Select All is Ctrl+A; Undo has two keys, in table order.
    const std::vector<AcceleratorTable::Entry> menus = AcceleratorTable::Load(101);
    std::vector<std::pair<int, int>> undo;
    bool selectAll = false;
    for (const AcceleratorTable::Entry& entry : menus) {
        if (entry.m_nCommand == 57643)
            undo.emplace_back(entry.m_nKey, AcceleratorTable::ModifiersOf(entry));
        // The raw flags hold kVirtKey beside the modifier, so both bits are expected; the undo
        // keys go through ModifiersOf and compare with VorelACC's values instead.
        if (entry.m_nCommand == 34283)
            selectAll = entry.m_nKey == 'A' &&
                        entry.m_nFlags == (AcceleratorTable::kVirtKey | AcceleratorTable::kControl);
    }
    EXPECT_TRUE(selectAll);
    EXPECT_EQ(undo, (std::vector<std::pair<int, int>>{{0x08, VorelACC::kAlt}, {'Z', VorelACC::kControl}}));
    // Print preview's table is not carried.
    EXPECT_TRUE(AcceleratorTable::Load(1030).empty());
}
