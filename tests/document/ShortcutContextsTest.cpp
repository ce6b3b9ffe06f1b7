/*
 * Checks the program's keyboard shortcut tables: their names, the commands their keys send in each
 * context, and the groups that are filled at run time. The fixture builds the shared tables once,
 * and for each test it makes them the ones that key lookup uses and selects context 0. The browser
 * and style tests refill groups in these shared tables, so what they leave behind stays for later
 * tests, and each fills its group before looking at it.
 */
#include <gtest/gtest.h>

#include "document/ShortcutContexts.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"

using namespace VorelACC;

namespace {

// The program's contexts, built and loaded once as the start-up does.
class ProgramShortcutContexts : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // When the suite is repeated in one process the contexts are already built. They are left
        // alone, and s_browserSlot keeps its value from the first time.
        if (!ShortcutContexts().empty())
            return;
        BuildShortcutContexts();
        for (ContextDef& context : ShortcutContexts()) {
            // For context 0 the returned count also serves as the index of the browsers' group:
            // groups 0 to 13 come before it, so it is number 14.
            const int groups = LoadContextTexts(context);
            if (context.m_nContextId == 0)
                s_browserSlot = groups;
        }
    }
    ProgramShortcutContexts()
    {
        // The tables must be in place before a context can be chosen from them. The destructor
        // undoes the two steps in reverse order.
        SetContexts(&ShortcutContexts());
        m_previous = SetContext(0);
    }
    ~ProgramShortcutContexts() override
    {
        SetContext(m_previous);
        SetContexts(nullptr);
    }

    // The result is dereferenced at once, so the id must be one of 0, 1, 2, 3, 5 and 6. There is
    // no context 4.
    static ContextDef& Context(int id) { return *FindContext(id); }
    // Gives 0 when the key finds no row. The context stays switched after the call, and the
    // fixture's destructor puts the earlier one back.
    static int Command(int context, Key key)
    {
        SetContext(context);
        const AcceleratorDef* row = FindAccelerator(key);
        return row ? row->m_nCommand : 0;
    }

    static int s_browserSlot;
    int m_previous = 0;
};

int ProgramShortcutContexts::s_browserSlot = -1;

} // namespace

TEST_F(ProgramShortcutContexts, ContextsGroupsAndRowsTakeTheirTexts)
{
    std::vector<int> ids;
    for (const ContextDef& context : ShortcutContexts())
        ids.push_back(context.m_nContextId);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(s_browserSlot, 14);
    EXPECT_EQ(Context(0).m_strName, CString(u"Menus and Toolbars"));
    EXPECT_EQ(Context(0).m_pGroups[0].m_strName, CString(u"File Menu"));
    EXPECT_EQ(Context(0).m_pGroups[13].m_strName, CString(u"Context toolbar"));
    EXPECT_EQ(Context(3).m_strName, CString(u"Textora"));
    const AcceleratorDef* open = Context(0).FindAcceleratorByCommand(57601);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->m_strName, CString(u"Menus and Toolbars_FILE_OPEN"));
    EXPECT_EQ(open->m_strDescription, CString(u"Open"));
    EXPECT_EQ(open->m_defaultKeys, (std::vector<Key>{{'O', kControl}}));
}

TEST_F(ProgramShortcutContexts, DefaultKeysSendTheirCommandsByContext)
{
    // An expected command of 0 means that the key finds nothing in that context. Ctrl+Z shows the
    // fallback: context 1 has it from context 0, while contexts 2 and 5 do not.
    struct Case
    {
        int context;
        Key key;
        int command;
    } cases[] = {
        {0, {'A', kControl}, 34283},
        {0, {0x63, kControl}, 35450}, // Ctrl+Num3: full page
        {0, {'3', kControl}, 35450},
        {0, {0x6B, kControl}, 35443},
        {0, {'K', kControl}, 34646},
        {0, {0x76, 0}, 35269},
        {0, {0x2E, kControl}, 34152},
        {0, {'B', kControl}, 0},
        {1, {'B', kControl}, 34224},
        {1, {0xBB, kControl | kShift}, 34293},
        {1, {0x2E, kControl}, 35466}, // text editing deletes the next word
        {1, {'Z', kControl}, 57643},  // and falls back on the page's keys
        {2, {'Z', kControl}, 0},
        {2, {0x7B, 0}, 34375},
        // The story editor closes with Ctrl+E and has no Superscript key.
        {3, {'E', kControl}, 34104},
        {3, {0xBB, kControl | kShift}, 0},
        {3, {'B', kControl}, 34224},
        {5, {'Z', kControl}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "context " << c.context << " key " << c.key.m_nKey);
        EXPECT_EQ(Command(c.context, c.key), c.command);
    }
}

TEST_F(ProgramShortcutContexts, TheBrowsersGroupFollowsTheBrowserList)
{
    // Two browsers make four rows, first the page previews in list order, then the site previews.
    // Row 1 is therefore the page in Chromium and row 2 the site in Firefox. Alt with a digit
    // previews the page, and Shift added to it the site.
    FillBrowserShortcuts({CString(u"Firefox"), CString(u"Chromium")}, s_browserSlot);
    const SubContextDef& group = Context(0).m_pGroups[s_browserSlot];
    EXPECT_EQ(group.m_strName, CString(u"Browsers"));
    ASSERT_EQ(group.m_nCount, 4);
    EXPECT_EQ(group.m_pRows[1].m_strDescription, CString(u"Preview Page in Chromium"));
    EXPECT_EQ(group.m_pRows[1].m_strName, CString(u"Preview_Page_1"));
    EXPECT_EQ(group.m_pRows[2].m_strDescription, CString(u"Preview Site in Firefox"));
    EXPECT_EQ(Command(0, {'2', kAlt}), 38522);
    EXPECT_EQ(Command(0, {'1', kAlt | kShift}), 38541);
    // The row just past the count has to be invalid, not left over from an earlier filling.
    EXPECT_FALSE(group.m_pRows[4].IsValid());
    // A shorter list takes the other keys away.
    FillBrowserShortcuts({CString(u"Firefox")}, s_browserSlot);
    EXPECT_EQ(Context(0).m_pGroups[s_browserSlot].m_nCount, 2);
    EXPECT_EQ(Command(0, {'2', kAlt}), 0);
    EXPECT_EQ(Command(0, {'1', kAlt}), 38521);
}

TEST_F(ProgramShortcutContexts, TextEditingHasARowForEachStyleCarryingItsName)
{
    Story::CStyleSheet sheet;
    sheet.Add(Story::CStyle(CString(u"Heading"), true));
    sheet.Add(Story::CStyle(CString(u"Quote"), true));
    RebuildStyleShortcuts(sheet);
    const SubContextDef& styles = Context(1).m_pGroups[1];
    EXPECT_EQ(styles.m_strName, CString(u"Styles"));
    EXPECT_EQ(styles.m_nCount, sheet.GetCount());
    std::vector<CString> names;
    for (int i = 0; i < styles.m_nCount; ++i) {
        const AcceleratorDef& row = styles.m_pRows[i];
        EXPECT_EQ(row.m_nCommand, 31312);
        // The parameter is the address of the row's own description, stored as a number. A row
        // copied or moved elsewhere would still point at the text in its old place, so the rows
        // must stay put once they are filled.
        EXPECT_EQ(reinterpret_cast<const CString*>(row.m_nParameter), &row.m_strDescription);
        EXPECT_TRUE(row.m_defaultKeys.empty());
        names.push_back(row.m_strName);
    }
    // The names are searched for rather than compared by position, so the order of the rows is
    // left open.
    EXPECT_NE(std::find(names.begin(), names.end(), CString(u"Style_Heading")), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), CString(u"Style_Quote")), names.end());
    // Rebuilt from a smaller sheet, the old rows go.
    Story::CStyleSheet empty;
    RebuildStyleShortcuts(empty);
    EXPECT_EQ(Context(1).m_pGroups[1].m_nCount, 0);
    EXPECT_EQ(Context(1).FindAcceleratorByCommand(31312), nullptr);
}
