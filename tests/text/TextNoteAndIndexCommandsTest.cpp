/*
 * Drives the note and index commands without showing a window, by registering scripted dialogs
 * under the class names "FootnotesSheet" and "InsertIndexDlg". A test creates ScriptedDialogs
 * first, which resets both scripts, then fills g_sheet or g_index and sends the command. The
 * dialogs read their answers from these globals, and the sheet writes back what it was told. The
 * tests then look at the glyphs, the style sheet, the caret and the undo stack.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CLogGlyphState.h"
#include "text/commands/IFootnotesSheet.h"
#include "text/commands/IInsertIndexDlg.h"
#include "TextCmdFixture.h"

namespace {

// Carries data both ways: result, page, startNumber and mark are the answers a test chooses, while
// canInsert and editMode are filled in by SetContext for the test to check.
struct SheetScript
{
    int result = IDOK;
    int page = 0;
    int startNumber = 1;
    CString mark;
    bool canInsert = false;
    bool editMode = false;
};
// Global because the test holds no pointer to the sheet that the command uses; the two meet here.
SheetScript g_sheet;

class ScriptedFootnotesSheet : public CObject, public IFootnotesSheet
{
    DECLARE_DYNCREATE(ScriptedFootnotesSheet)
public:
    // Copies the note attributes of both kinds from the style sheet and changes the copies alone.
    // The document keeps its old numbers until the command takes the attributes back through
    // GetNoteAtts.
    void SetContext(CView*, int, Story::CRoot* root, Story::CGlyphNote*, bool canInsert, bool editMode) override
    {
        g_sheet.canInsert = canInsert;
        g_sheet.editMode = editMode;
        for (int kind = 0; kind < 2; ++kind) {
            m_atts[kind] = root->GetStyleSheet()->GetNoteAtts(kind);
            // The script's default of 1 is also the start number a new document has, so a test
            // that leaves it alone makes no change to the first kind's start number.
            m_atts[kind].SetStartNumber(g_sheet.startNumber);
        }
    }
    int Run(CView*) override { return g_sheet.result; }
    const Story::CNoteAtts& GetNoteAtts(int kind) const override { return m_atts[kind]; }
    int GetLastActivePage() const override { return g_sheet.page; }
    CString GetMark() const override { return g_sheet.mark; }

private:
    Story::CNoteAtts m_atts[2];
};
IMPLEMENT_DYNCREATE(ScriptedFootnotesSheet, CObject)

struct IndexScript
{
    bool ok = true;
    CString main;
};
IndexScript g_index;

class ScriptedIndexDlg : public CObject, public IInsertIndexDlg
{
    DECLARE_DYNCREATE(ScriptedIndexDlg)
public:
    void SetContext(CView*, StoryNavigator*, Story::CSelection*) override {}
    bool Run(CView*) override { return g_index.ok; }
    CString GetMainEntry() const override { return g_index.main; }
    CString GetSubEntry() const override { return CString(); }
    CString GetReference() const override { return CString(); }
    bool GetFirstOption() const override { return true; }
    bool GetSecondOption() const override { return false; }
};
IMPLEMENT_DYNCREATE(ScriptedIndexDlg, CObject)

struct ScriptedDialogs
{
    // Has to run before a test sets its answers, because it puts both scripts back to their
    // defaults.
    ScriptedDialogs()
    {
        g_sheet = SheetScript();
        g_index = IndexScript();
        // The static runs the registration once per process, however many tests construct this
        // object. Returning the vector leaves its elements where they are, so the addresses given
        // to Register stay valid.
        static const std::vector<CRuntimeClass> classes = [] {
            // These are copies, so renaming them leaves the scripted classes' own runtime
            // information untouched.
            std::vector<CRuntimeClass> named{*RUNTIME_CLASS(ScriptedFootnotesSheet), *RUNTIME_CLASS(ScriptedIndexDlg)};
            named[0].m_lpszClassName = "FootnotesSheet";
            named[1].m_lpszClassName = "InsertIndexDlg";
            for (const CRuntimeClass& cls : named)
                CRuntimeClass::Register(&cls);
            return named;
        }();
    }
};

// Looks at paragraph 0 alone, skips states without a glyph, and counts glyphs of classes derived
// from the given one too.
int CountGlyphs(TextCmdDocument& doc, const CRuntimeClass* kind)
{
    int count = 0;
    for (const Story::CLogGlyphState& state : *doc.Story()->GetParagraph(0))
        if (state.GetGlyph() && state.GetGlyph()->IsKindOf(kind))
            ++count;
    return count;
}

} // namespace

TEST(TextNoteAndIndexCommandsTest, OkInsertsANoteOfTheLastPageShown)
{
    ScriptedDialogs dialogs;
    TextCmdDocument doc;
    doc.Select(5, 5);
    // The script's default page is 0, so a note of type 1 proves that the last active page decides
    // the kind.
    g_sheet.page = 1;
    doc.owner->Command(34636);
    EXPECT_TRUE(g_sheet.canInsert);
    EXPECT_FALSE(g_sheet.editMode);
    ASSERT_EQ(CountGlyphs(doc, RUNTIME_CLASS(Story::CGlyphNote)), 1);
    // The note takes the caret's place at glyph 5, right behind "alpha", and pushes the blank to
    // 6.
    const auto* note = dynamic_cast<const Story::CGlyphNote*>((*doc.Story()->GetParagraph(0))[5].GetGlyph());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetType(), 1);
    EXPECT_EQ(doc.Stack().UndoSize(), 1);
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(CountGlyphs(doc, RUNTIME_CLASS(Story::CGlyphNote)), 0);
}

TEST(TextNoteAndIndexCommandsTest, CloseAppliesChangedSettingsButInsertsNothingAndLeavesTheCaret)
{
    ScriptedDialogs dialogs;
    TextCmdDocument doc;
    doc.Select(5, 5);
    g_sheet.result = IFootnotesSheet::kClose;
    g_sheet.startNumber = 7;
    doc.owner->Command(34636);
    EXPECT_EQ(CountGlyphs(doc, RUNTIME_CLASS(Story::CGlyphNote)), 0);
    EXPECT_EQ(doc.Doc().GetTextRoot().GetStyleSheet()->GetNoteAtts(0).GetStartNumber(), 7);
    EXPECT_EQ(doc.owner->m_selection.GetCaret(), Story::CLogPos(doc.Story(), 0, 5));
    // The changed start number is an undo step of its own even though no note went in.
    EXPECT_EQ(doc.Stack().UndoSize(), 1);
}

TEST(TextNoteAndIndexCommandsTest, CancelChangesNothing)
{
    ScriptedDialogs dialogs;
    TextCmdDocument doc;
    doc.Select(5, 5);
    g_sheet.result = IDCANCEL;
    g_sheet.startNumber = 7;
    doc.owner->Command(34636);
    // The sheet's copies held 7 when it was cancelled; the document's 1 shows that they were
    // dropped.
    EXPECT_EQ(doc.Doc().GetTextRoot().GetStyleSheet()->GetNoteAtts(0).GetStartNumber(), 1);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextNoteAndIndexCommandsTest, MarkIndexPutsOneEntryAtTheCaretAndReplacesOneBesideIt)
{
    ScriptedDialogs dialogs;
    TextCmdDocument doc;
    doc.Select(0, 0);
    EXPECT_FALSE(doc.owner->Update(35051).IsEnabled()) << "not at the story's start";
    doc.Select(5, 5);
    EXPECT_TRUE(doc.owner->Update(35051).IsEnabled());
    g_index.main = u"alpha";
    doc.owner->Command(35051);
    ASSERT_EQ(CountGlyphs(doc, RUNTIME_CLASS(Story::CGlyphIndex)), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Mark Index Entry"));
    // The caret is now after the mark: marking again edits it.
    g_index.main = u"first";
    doc.owner->Command(35051);
    ASSERT_EQ(CountGlyphs(doc, RUNTIME_CLASS(Story::CGlyphIndex)), 1);
    // The mark went in at glyph 5, which left the caret at 6. The second command changes the glyph
    // before the caret, so the entry is still at 5 and the count stays 1.
    const auto* entry = dynamic_cast<const Story::CGlyphIndex*>((*doc.Story()->GetParagraph(0))[5].GetGlyph());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetMainEntry(), CString(u"first"));
    EXPECT_EQ(doc.Text().Left(5), CString(u"alpha"));
}
