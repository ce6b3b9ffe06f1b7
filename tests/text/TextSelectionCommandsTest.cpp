#include <gtest/gtest.h>

#include "model/resources/ResourcePrompts.h"
#include "platform/common/COleDataSource.h"
#include "platform/mfc/DialogResults.h"
#include "TextCmdFixture.h"

namespace {

// Answers every message OK and keeps the string numbers shown.
class RecordingPrompts : public IResourcePrompts
{
public:
    RecordingPrompts() { Set(this); }
    ~RecordingPrompts() override { Set(nullptr); }
    int ShowText(UINT stringId, const CString& text, UINT) override
    {
        shown.push_back(stringId);
        texts.push_back(text);
        return IDOK;
    }
    std::vector<UINT> shown;
    std::vector<CString> texts;
};

} // namespace

TEST(TextSelectionCommandsTest, CopyOfAnEmptySelectionIsHandledAndCopiesNothing)
{
    TextCmdDocument doc;
    COleDataSource::FlushClipboard();
    COleDataSource* before = COleDataSource::GetClipboardOwner();
    doc.Select(3, 3);
    EXPECT_TRUE(doc.owner->Command(57634));
    EXPECT_TRUE(doc.owner->m_ownCommands.empty());
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), before);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextSelectionCommandsTest, CopyPutsTheTextOnTheClipboardWithoutAStep)
{
    TextCmdDocument doc;
    doc.Select(6, 10);
    EXPECT_TRUE(doc.owner->Command(57634));
    COleDataSource* source = COleDataSource::GetClipboardOwner();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->GetFormats().empty());
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma"));
}

TEST(TextSelectionCommandsTest, CutAndClearAreOneNamedStepEach)
{
    struct Row
    {
        UINT command;
        const char16_t* description;
        bool copies;
    };
    for (const Row& row : {Row{57635, u"Cut", true}, Row{57632, u"Clear", false}}) {
        TextCmdDocument doc;
        doc.Select(6, 11);
        EXPECT_TRUE(doc.owner->Command(row.command));
        EXPECT_EQ(doc.Text(), CString(u"alpha gamma")) << row.command;
        ASSERT_EQ(doc.Stack().UndoSize(), 1) << row.command;
        EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(row.description));
        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma")) << row.command;
        ASSERT_TRUE(doc.Stack().Redo());
        EXPECT_EQ(doc.Text(), CString(u"alpha gamma")) << row.command;
    }
}

TEST(TextSelectionCommandsTest, CopyCutAndClearPassOnWhenNothingIsSelected)
{
    TextCmdDocument doc;
    doc.Select(3, 3);
    for (UINT id : {57634u, 57632u, 57635u})
        EXPECT_TRUE(doc.owner->Update(id).m_bContinueRouting) << id;
    doc.Select(0, 3);
    for (UINT id : {57634u, 57632u, 57635u})
        EXPECT_FALSE(doc.owner->Update(id).m_bContinueRouting) << id;
}

TEST(TextSelectionCommandsTest, SelectAllSelectsTheStoryAndTellsTheOwnerAroundIt)
{
    TextCmdDocument doc;
    doc.Select(2, 2);
    EXPECT_TRUE(doc.owner->Command(34283));
    EXPECT_EQ(doc.owner->m_selectingAll, (std::vector<bool>{true, false}));
    EXPECT_EQ(doc.owner->m_selection.gbegin(), Story::CLogPos(doc.Story(), 0, 0));
    EXPECT_EQ(doc.owner->m_selection.gend().GetIGlyph(), 16);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextSelectionCommandsTest, WordDeletionRemovesTheWordBesideTheCaret)
{
    struct Row
    {
        UINT command;
        int caret;
        const char16_t* after;
    };
    const Row rows[] = {
        {35466, 6, u"alpha gamma"},
        {35467, 10, u"alpha  gamma"},
    };
    for (const Row& row : rows) {
        TextCmdDocument doc;
        doc.Select(row.caret, row.caret);
        doc.owner->Command(row.command);
        EXPECT_EQ(doc.Text(), CString(row.after)) << row.command;
        EXPECT_EQ(doc.Stack().UndoSize(), 1);
    }
}

TEST(TextSelectionCommandsTest, ChangeCaseWithACaretChangesTheWordUnderIt)
{
    struct Row
    {
        UINT command;
        const char16_t* after;
    };
    const Row rows[] = {
        {34094, u"alpha BETA gamma"},
        {34092, u"alpha Beta gamma"},
        {34093, u"alpha BETA gamma"},
    };
    for (const Row& row : rows) {
        TextCmdDocument doc;
        doc.Select(7, 7);
        doc.owner->Command(row.command);
        EXPECT_EQ(doc.Text(), CString(row.after)) << row.command;
        EXPECT_EQ(doc.Stack().UndoSize(), 1) << row.command;
    }
}

TEST(TextSelectionCommandsTest, SortNeedsMoreThanOneParagraphOfText)
{
    TextCmdDocument one(u"only one paragraph");
    one.Select(3, 3);
    EXPECT_FALSE(one.owner->Update(35426).IsEnabled());

    TextCmdDocument two(u"pear\napple");
    two.Select(1, 1);
    EXPECT_TRUE(two.owner->Update(35426).IsEnabled());
    // Inside one paragraph there is nothing to sort.
    two.Select(0, 3);
    EXPECT_FALSE(two.owner->Update(35426).IsEnabled());

    two.owner->m_bNoSelection = true;
    EXPECT_FALSE(two.owner->Update(35426).IsEnabled());
}

TEST(TextSelectionCommandsTest, WithoutAThesaurusTheCommandIsOffAndSaysWhy)
{
    RecordingPrompts prompts;
    TextCmdDocument doc;
    doc.Select(7, 7);
    EXPECT_FALSE(doc.owner->Update(35275).IsEnabled());
    doc.owner->Command(35275);
    EXPECT_EQ(prompts.shown, (std::vector<UINT>{5731}));
    ASSERT_EQ(prompts.texts.size(), 1u);
    EXPECT_TRUE(prompts.texts[0].ToQString().startsWith(u"The Thesaurus is not available for language \""));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextSelectionCommandsTest, NoWordIsMisspeltSoTheSpellingCommandsChangeNothing)
{
    RecordingPrompts prompts;
    TextCmdDocument doc(u"thsi is wrnog");
    doc.Select(1, 1);
    EXPECT_EQ(doc.owner->m_helper.ShowSpellingMenu(), nullptr);
    for (UINT id : {35120u, 35121u, 35118u, 38130u, 38139u})
        doc.owner->Command(id);
    EXPECT_EQ(doc.Text(), CString(u"thsi is wrnog"));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(TextSelectionCommandsTest, TheHyphenationPointGoesInAndOutAsOneStepEach)
{
    TextCmdDocument doc;
    doc.Select(2, 2);
    EXPECT_TRUE(doc.owner->Command(34664));
    EXPECT_EQ(doc.Text(), CString(u"al\u00ADpha beta gamma"));
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Insert Hyphenation Point"));
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma"));
}
