/*
 * Checks how a pressed key is turned into a command, and a command back into its keys, through a
 * chain of contexts. The fixture builds small key tables, groups them, wraps the groups in
 * contexts and installs these as the current set. Each test then picks a context and searches: its
 * own rows come first, then those of the context it falls back on.
 */
#include <gtest/gtest.h>

#include "platform/common/VorelACC.h"

using namespace VorelACC;

namespace {

// Two contexts: text editing falls back on the page's keys, a third has
// none to fall back on.
class ShortcutContextLookup : public ::testing::Test
{
protected:
    ShortcutContextLookup()
    {
        m_page[0].AddDefaultKey('Z', kControl);
        m_page[1].AddDefaultKey(0x2E, kControl | kExtended);
        m_page[2].AddDefaultKey('A', kControl);
        m_text[0].AddDefaultKey('B', kControl);
        m_text[1].AddDefaultKey(0x2E, kControl | kExtended);
        m_html[0].AddDefaultKey(0x22, kControl | kExtended);
        m_contexts.push_back(new ContextDef(1, 0, -1, m_pageGroups, -1, nullptr, 0));
        m_contexts.push_back(new ContextDef(2, 1, -1, m_textGroups, 0, nullptr, 1));
        m_contexts.push_back(new ContextDef(3, 2, -1, m_htmlGroups, -1, nullptr, 0));
        // The lookup functions take no context table, so they depend on this call and on the
        // current context set after it.
        SetContexts(&m_contexts);
        m_previous = SetContext(0);
    }
    ~ShortcutContextLookup() override
    {
        // SetContexts was given the address of a member, so it is cleared before the fixture's
        // tables are destroyed.
        SetContext(m_previous);
        SetContexts(nullptr);
    }

    // Turns a miss into 0, which no row here uses as its command.
    static int Command(const AcceleratorDef* row) { return row ? row->m_nCommand : 0; }

    // The tables are passed on without a count, and each closes with an empty row.
    AcceleratorDef m_page[4] = {
        {-1, u"UNDO", 57643}, {-1, u"DELETE_OBJECT", 34152}, {-1, u"SELECTALL", 34283}, {}};
    AcceleratorDef m_text[3] = {{-1, u"BOLD", 34224}, {-1, u"DELETENEXTWORD", 35466}, {}};
    AcceleratorDef m_html[2] = {{-1, u"NEXT_PAGE", 35306}, {}};
    SubContextDef m_pageGroups[3] = {{10, m_page}, {}, {}};
    // The second group is free for a test to fill; the third stays empty behind it.
    SubContextDef m_textGroups[3] = {{11, m_text}, {}, {}};
    SubContextDef m_htmlGroups[2] = {{12, m_html}, {}};
    Contexts m_contexts;
    int m_previous = 0;
};

} // namespace

TEST_F(ShortcutContextLookup, TheCurrentContextsKeysComeFirstThenThoseItFallsBackOn)
{
    struct Case
    {
        int context;
        Key key;
        int command;
    } cases[] = {
        {0, {'Z', kControl}, 57643},
        {0, {'B', kControl}, 0},
        {0, {0x2E, kControl}, 34152}, // the extended bit is not compared
        {1, {'B', kControl}, 34224},
        {1, {'Z', kControl}, 57643},
        {1, {0x2E, kControl | kExtended}, 35466}, // text editing's own Ctrl+Del
        {1, {'Z', kControl | kShift}, 0},
        {2, {'Z', kControl}, 0}, // nothing to fall back on
        {2, {0x22, kControl | kExtended}, 35306},
        {7, {'Z', kControl}, 0}, // a context without definitions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "context " << c.context << " key " << c.key.m_nKey);
        SetContext(c.context);
        EXPECT_EQ(Command(FindAccelerator(c.key)), c.command);
    }
}

TEST_F(ShortcutContextLookup, AGroupFilledLaterIsSearchedAndCommandsFindTheirKeys)
{
    AcceleratorDef styles[2] = {{-1, u"Style_Heading", 31312, 1, u"Heading"}, {}};
    styles[0].AddDefaultKey('1', kAlt | kShift);
    SetContext(1);
    EXPECT_EQ(FindAccelerator({'1', kAlt | kShift}), nullptr);
    // The context is not set again, so the next search must see the group as it is now.
    m_textGroups[1] = SubContextDef(20, styles);
    EXPECT_EQ(Command(FindAccelerator({'1', kAlt | kShift})), 31312);
    EXPECT_EQ(m_contexts[1].FindAcceleratorByCommand(31312), &styles[0]);

    // A command's keys come from its rows along the chain; a context
    // without one to fall back on lists only its own.
    EXPECT_EQ(KeysOfCommand(0, 34152), (std::vector<Key>{{0x2E, kControl | kExtended}}));
    EXPECT_EQ(KeysOfCommand(1, 57643), (std::vector<Key>{{'Z', kControl}}));
    EXPECT_TRUE(KeysOfCommand(2, 57643).empty());
    // The group points at the local styles array and must let go of it before the test returns.
    m_textGroups[1] = SubContextDef();
}

TEST_F(ShortcutContextLookup, AContextThatFallsBackOnItselfEnds)
{
    m_contexts.push_back(new ContextDef(4, 9, -1, m_htmlGroups, 9, nullptr, 0));
    SetContext(9);
    // No table holds Ctrl+Q, so the search follows the fallback from 9 to 9 and must still stop.
    EXPECT_EQ(FindAccelerator({'Q', kControl}), nullptr);
}
