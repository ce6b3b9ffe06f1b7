/*
 * Exercises commands that act on the selection: clipboard, deletion, case, sorting, thesaurus,
 * spelling and text export. A test sets a selection, sends a command number to the document's
 * owner, then compares the text and the undo stack. Dialogs are replaced by scripted classes
 * registered under the names the commands use; they answer from global scripts and note there what
 * they were given. RecordingPrompts catches messages, and TestLanguages points the process-wide
 * registry at files of the test for as long as it lives. Both undo their global change when
 * destroyed, so they must stay in scope while commands run.
 */
#include <gtest/gtest.h>

#include "document/text/SpellChecker.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/mfc/DialogResults.h"
#include "support/TempDir.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/RangeIndexFinder.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "text/commands/ITextExportDlg.h"
#include "text/commands/IThesaurusDlg.h"
#include "TextCmdFixture.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

// Answers every message OK and keeps the string numbers shown.
class RecordingPrompts : public IResourcePrompts
{
public:
    // Installs itself for its lifetime. The destructor sets the prompts to null instead of an
    // earlier object, so two of these must not be nested.
    RecordingPrompts() { Set(this); }
    ~RecordingPrompts() override { Set(nullptr); }
    int ShowText(UINT stringId, const CString& text, UINT) override
    {
        // The two vectors grow together: texts[i] is the wording shown for the string number
        // shown[i].
        shown.push_back(stringId);
        texts.push_back(text);
        return IDOK;
    }
    std::vector<UINT> shown;
    std::vector<CString> texts;
};

// Registries of the test's own: the shipped installation's languages, or
// none, and a user dictionary in the test's folder.
class TestLanguages
{
public:
    // With shipped true, the installation registry is looked up relative to the folder in
    // TESSARY_TEST_DATA, or to the current folder when that is unset. With false, a new registry
    // file is written that holds its heading and no entries, so no language is known.
    explicit TestLanguages(bool shipped)
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        QString install = QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt"));
        if (!shipped) {
            install = m_dir.File(QStringLiteral("install.txt"));
            // The file object ends with this block, which closes and flushes it before SetFiles
            // gets the path.
            QFile file(install);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("tessary-registry 1\n");
        }
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), install);
        // Comes after SetFiles so that the entry lands in the registry now in use. Words a test
        // adds then go to the temporary folder, not to the user's own dictionary.
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Languages"), CString(u"User Dictionary"),
                                                       CString(m_dir.File(QStringLiteral("user dictionary.txt"))));
    }
    ~TestLanguages()
    {
        // A test that stops early could leave a failing step switched on, so it is cleared here
        // for the tests that follow.
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        // The registry goes back to its default files while the folder still exists: m_dir is
        // destroyed after this body has run.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

// The thesaurus dialog as a user leaves it: the word the script names is
// replaced by the script's replacement.
struct ThesaurusScript
{
    CString word;
    CString replacement;
    // Filled by Setup with the text the command handed over, while the other two fields are the
    // test's input.
    CString shown;
};
ThesaurusScript g_thesaurus;

class ScriptedThesaurusDlg : public CObject, public IThesaurusDlg
{
    DECLARE_DYNCREATE(ScriptedThesaurusDlg)
public:
    void Setup(const Thesaurus*, const CString& selectedText) override { g_thesaurus.shown = selectedText; }
    bool Run(CView*) override { return true; }
    CString GetReplacement() const override { return g_thesaurus.replacement; }
    // Searches the text that Setup stored, so Setup has to run first. The offset counts characters
    // of that text, not glyphs, and is -1 when the word is not in it, which IsWordPresent relies
    // on.
    int GetWordOffset() const override
    {
        return int(g_thesaurus.shown.ToQString().indexOf(g_thesaurus.word.ToQString()));
    }
    int GetWordLength() const override { return g_thesaurus.word.GetLength(); }
    bool IsWordPresent() const override { return GetWordOffset() >= 0; }
};
IMPLEMENT_DYNCREATE(ScriptedThesaurusDlg, CObject)

void RegisterScriptedThesaurus()
{
    // A copy of the class information is given the name the command looks for. Being static, it
    // stays valid after the function returns, and a second call registers the same object again.
    static const CRuntimeClass named = [] {
        CRuntimeClass cls = *RUNTIME_CLASS(ScriptedThesaurusDlg);
        cls.m_lpszClassName = "ThesaurusCommandDlg";
        return cls;
    }();
    CRuntimeClass::Register(&named);
}

// A date field after the first glyph of the frame's story.
void InsertDateField(TextCmdDocument& doc, int offset)
{
    // The field goes in at the given offset and borrows the attributes of glyph 0. It is put
    // straight into the story, so it leaves no undo step behind.
    const Story::CLogGlyphState& before = doc.Story()->GetState(0);
    doc.Story()->Insert(offset, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphFieldDateTime(101)),
                                                       Kernel::CPtr<const Story::CGlyphAtts>(before.GetAtts()))});
}

} // namespace

TEST(RangeIndexFinder, FindsTheCharactersOfAnOffsetAndCount)
{
    TextCmdDocument doc(u"abc def");
    // Before "def": a tab and a field, which are no characters.
    doc.Story()->InsertText(4, CString(u"\t"), Kernel::CPtr<const Story::CGlyphAtts>(doc.Story()->GetState(0).GetAtts()));
    // The tab is now glyph 4 and the field glyph 5, which moves "def" from 4 to 6 up to 6 to 8.
    InsertDateField(doc, 5);
    struct Case
    {
        const char* name;
        // start and count are in characters, while first and last are glyph positions, and last is
        // the final glyph itself, not the one behind it. Start 3 with count 2 means the blank and
        // "d", which are glyphs 3 and 6.
        int start, count;
        bool done;
        int first, last;
    };
    // The characters: a b c, the blank (3), then d e f (4 to 6) at glyphs 6 to 8.
    for (const Case& c : {Case{"the first three", 0, 3, true, 0, 2}, Case{"across the tab and the field", 3, 2, true, 3, 6},
                          Case{"the word after them", 4, 3, true, 6, 8}, Case{"past the end", 5, 3, false, 0, 0},
                          Case{"more than the range holds", 0, 10, false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        RangeIndexFinder finder;
        // Position 9 lies behind "f", so the range holds 7 characters. Start 5 with count 3 would
        // need characters 5 to 7, but 6 is the last, so Find fails.
        const Story::CLogPos from(doc.Story(), 0, 0), to(doc.Story(), 0, 9);
        EXPECT_EQ(finder.Find(from, to, c.start, c.count), c.done);
        // After a failed Find there is no range to compare, so GetRange is called for successful
        // cases alone.
        if (!c.done)
            continue;
        Story::CLogPos first, last;
        finder.GetRange(first, last);
        EXPECT_EQ(first.GetIGlyph(), c.first);
        EXPECT_EQ(last.GetIGlyph(), c.last);
    }
}

TEST(TextSelectionCommandsTest, TheThesaurusReplacesTheWordAfterATabAndAFieldAlone)
{
    TestLanguages languages(true);
    RecordingPrompts prompts;
    RegisterScriptedThesaurus();
    TextCmdDocument doc(u"\thappy day");
    InsertDateField(doc, 1);
    const CString field = GlyphFieldDateTime(101).GetText();
    // The field is one glyph but must show more than one character; otherwise text offsets and
    // glyph positions would agree and the test would prove nothing about telling them apart.
    ASSERT_GT(field.GetLength(), 1);
    g_thesaurus = {CString(u"happy"), CString(u"joyful"), CString()};
    // Covers the tab at 0, the field at 1 and "happy" at 2 to 6. In the text shown to the dialog,
    // "happy" starts later, at 1 plus the length of the field's text.
    doc.Select(0, 7);
    doc.owner->Command(35275);
    EXPECT_EQ(g_thesaurus.shown, CString(u"\t") + field + CString(u"happy"));
    EXPECT_EQ(doc.Text(), CString(u"\t") + field + CString(u"joyful day"));
    // The field must still be a field glyph. Comparing the text alone would not notice if it had
    // been replaced by its own characters.
    EXPECT_TRUE(dynamic_cast<const GlyphFieldDateTime*>((*doc.Story()->GetParagraph(0))[1].GetGlyph()));
    EXPECT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(TextSelectionCommandsTest, CopyOfAnEmptySelectionIsHandledAndCopiesNothing)
{
    TextCmdDocument doc;
    COleDataSource::FlushClipboard();
    // The owner is remembered instead of being expected to be null, so the test asks just whether
    // the copy changed it.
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
        // Takes "beta" with the blank behind it, glyphs 6 to 10, which leaves a single blank
        // between the remaining words.
        doc.Select(6, 11);
        EXPECT_TRUE(doc.owner->Command(row.command));
        EXPECT_EQ(doc.Text(), CString(u"alpha gamma")) << row.command;
        ASSERT_EQ(doc.Stack().UndoSize(), 1) << row.command;
        EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(row.description));
        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma")) << row.command;
        // Redo is checked as well, so the step must be able to repeat the deletion and not just
        // restore the text.
        ASSERT_TRUE(doc.Stack().Redo());
        EXPECT_EQ(doc.Text(), CString(u"alpha gamma")) << row.command;
    }
}

TEST(TextSelectionCommandsTest, CopyCutAndClearPassOnWhenNothingIsSelected)
{
    TextCmdDocument doc;
    doc.Select(3, 3);
    // With a bare caret the update leaves the three commands to later handlers. Once something is
    // selected, it claims them and routing stops.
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
    // The owner is told true before the selection changes and false afterwards, one call each.
    EXPECT_EQ(doc.owner->m_selectingAll, (std::vector<bool>{true, false}));
    EXPECT_EQ(doc.owner->m_selection.gbegin(), Story::CLogPos(doc.Story(), 0, 0));
    // Glyphs 0 to 15 are the letters and blanks, so 16 is the position behind the last letter.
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
    // 35466 deletes forward from the start of "beta" and takes the blank after it too. 35467
    // deletes backward from the end of "beta" and leaves the blanks on both sides, hence the two
    // blanks in the result.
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
        // Caret 7 is inside "beta", between "b" and "e", so the whole word must change and not
        // just the part after the caret.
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
    // With just a caret the whole story counts, and its two paragraphs are enough to sort.
    two.Select(1, 1);
    EXPECT_TRUE(two.owner->Update(35426).IsEnabled());
    // Inside one paragraph there is nothing to sort.
    two.Select(0, 3);
    EXPECT_FALSE(two.owner->Update(35426).IsEnabled());

    two.owner->m_bNoSelection = true;
    EXPECT_FALSE(two.owner->Update(35426).IsEnabled());

    // Selections over "pear\napple\nfig": the paragraphs they hold.
    struct Case
    {
        // Offsets run through the whole story and count one for each paragraph end: "pear" is 0 to
        // 3 with its end at 4, "apple" 5 to 9 with its end at 10, and "fig" 11 to 13. A selection
        // that stops at 5 touches the start of "apple" but holds none of it.
        int from, to;
        bool enabled;
    };
    const Case cases[] = {
        {0, 10, true},   // pear and apple, up to apple's end
        {0, 14, true},   // all three, to the story's end
        {5, 14, true},   // apple and the last paragraph
        {0, 5, false},   // pear with its end, stopping where apple starts
        {5, 11, false},  // apple with its end
        {11, 14, false}, // the last paragraph alone
    };
    for (const Case& c : cases) {
        TextCmdDocument three(u"pear\napple\nfig");
        // The range can cross paragraphs, so each story offset is turned into a position of
        // paragraph and glyph. Offset 5 becomes the start of the second paragraph.
        three.owner->m_selection.SetRange(three.Story()->ToLogPos(c.from), three.Story()->ToLogPos(c.to));
        EXPECT_EQ(three.owner->Update(35426).IsEnabled(), c.enabled) << c.from << "-" << c.to;
    }
}

TEST(TextSelectionCommandsTest, WithoutAThesaurusTheCommandIsOffAndSaysWhy)
{
    TestLanguages languages(false);
    RecordingPrompts prompts;
    TextCmdDocument doc;
    doc.Select(7, 7);
    EXPECT_FALSE(doc.owner->Update(35275).IsEnabled());
    // Sent although the update has it off: the command itself must answer with a message and leave
    // the text alone.
    doc.owner->Command(35275);
    EXPECT_EQ(prompts.shown, (std::vector<UINT>{5731}));
    ASSERT_EQ(prompts.texts.size(), 1u);
    // Just the opening is compared, because the name of the language follows the quote.
    EXPECT_TRUE(prompts.texts[0].ToQString().startsWith(u"The Thesaurus is not available for language \""));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextSelectionCommandsTest, TheShippedEnglishThesaurusEnablesTheCommand)
{
    TestLanguages languages(true);
    RecordingPrompts prompts;
    TextCmdDocument doc;
    doc.Select(7, 7);
    EXPECT_TRUE(doc.owner->Update(35275).IsEnabled());
    // No dialog is registered here: the command changes nothing.
    doc.owner->Command(35275);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextSelectionCommandsTest, WithCheckingOffNoWordIsMisspelt)
{
    TestLanguages languages(true);
    RecordingPrompts prompts;
    TextCmdDocument doc(u"thsi is wrnog");
    // Turned off in the text root before any command runs. Both misspelt words must then count as
    // correct: no menu is offered and the five spelling commands leave the text as it is.
    doc.Doc().GetTextRoot().SetSpellCheckEnabled(false);
    doc.Select(1, 1);
    EXPECT_EQ(doc.owner->m_helper.ShowSpellingMenu(), nullptr);
    for (UINT id : {35120u, 35121u, 35118u, 38130u, 38139u})
        doc.owner->Command(id);
    EXPECT_EQ(doc.Text(), CString(u"thsi is wrnog"));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(TextSelectionCommandsTest, ASuggestionReplacesTheMisspeltWordAsOneStep)
{
    TestLanguages languages(true);
    TextCmdDocument doc(u"we recieve it");
    doc.Doc().GetTextRoot().SetSpellCheckEnabled(true);
    // Caret 5 is inside "recieve", which covers glyphs 3 to 9.
    doc.Select(5, 5);
    Story::CLogRange range;
    std::vector<CString> suggestions;
    ASSERT_TRUE(doc.Doc().GetSpellChecker()->GetErrorAtSelection(nullptr, &range, &suggestions, &doc.owner->m_selection));
    ASSERT_FALSE(suggestions.empty());
    // The front suggestion is checked first because 38130 is expected to put in exactly that one,
    // and the name of the undo step repeats it.
    EXPECT_EQ(suggestions.front(), CString(u"receive"));
    doc.owner->Command(38130);
    EXPECT_EQ(doc.Text(), CString(u"we receive it"));
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Correct Spelling \"receive\""));
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.Text(), CString(u"we recieve it"));
}

TEST(TextSelectionCommandsTest, IgnoreAllAndAddAcceptTheWordWithoutAStep)
{
    TestLanguages languages(true);
    RecordingPrompts prompts;
    TextCmdDocument doc(u"zxqvb and qvbzx");
    doc.Doc().GetTextRoot().SetSpellCheckEnabled(true);
    Story::CLogRange range;
    std::vector<CString> suggestions;
    // Caret 2 is in "zxqvb", glyphs 0 to 4. The other unknown word, "qvbzx", covers 10 to 14, so
    // the caret at 12 later tests the add command on a word that has not been ignored.
    doc.Select(2, 2);
    // This check comes before the command, to show that the word counted as an error until it was
    // ignored.
    ASSERT_TRUE(doc.Doc().GetSpellChecker()->GetErrorAtSelection(nullptr, &range, &suggestions, &doc.owner->m_selection));
    doc.owner->Command(35121);
    EXPECT_FALSE(doc.Doc().GetSpellChecker()->GetErrorAtSelection(nullptr, &range, &suggestions, &doc.owner->m_selection));
    EXPECT_EQ(doc.Doc().GetSpellChecker()->GetIgnoreList(), std::vector<CString>{CString(u"zxqvb")});

    // A dictionary that cannot be written: the user is told, nothing changes.
    doc.Select(12, 12);
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Rename);
    doc.owner->Command(35118);
    // Cleared at once, so that the second attempt to add the same word can write the dictionary.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    EXPECT_EQ(prompts.shown, (std::vector<UINT>{4775}));
    // The word is still an error: an add whose file could not be written must not take effect in
    // memory either.
    EXPECT_TRUE(doc.Doc().GetSpellChecker()->GetErrorAtSelection(nullptr, &range, &suggestions, &doc.owner->m_selection));
    doc.owner->Command(35118);
    EXPECT_FALSE(doc.Doc().GetSpellChecker()->GetErrorAtSelection(nullptr, &range, &suggestions, &doc.owner->m_selection));
    // Still the one message from the failed attempt; the successful add shows none.
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
    EXPECT_EQ(doc.Text(), CString(u"zxqvb and qvbzx"));
}

TEST(TextSelectionCommandsTest, TheHyphenationPointGoesInAndOutAsOneStepEach)
{
    TextCmdDocument doc;
    doc.Select(2, 2);
    EXPECT_TRUE(doc.owner->Command(34664));
    // The caret at 2 puts the soft hyphen U+00AD between "al" and "pha" as a character of its own.
    EXPECT_EQ(doc.Text(), CString(u"al\u00ADpha beta gamma"));
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Insert Hyphenation Point"));
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma"));
}

namespace {

// ok, path and selectionOnly are the answers a test gives. The other three are written by Setup
// and show what the command offered.
struct ExportScript
{
    bool ok = true;
    CString path;
    bool selectionOnly = false;
    CString filter;
    CString defaultName;
    bool selectionOnlyEnabled = false;
};
ExportScript g_export;

class ScriptedTextExportDlg : public CObject, public ITextExportDlg
{
    DECLARE_DYNCREATE(ScriptedTextExportDlg)
public:
    void Setup(const CString& filter, const CString& defaultName, bool selectionOnlyEnabled) override
    {
        g_export.filter = filter;
        g_export.defaultName = defaultName;
        g_export.selectionOnlyEnabled = selectionOnlyEnabled;
    }
    bool Run(CView*) override { return g_export.ok; }
    CString GetPathName() const override { return g_export.path; }
    int GetFilterIndex() const override { return 1; }
    bool IsSelectionOnly() const override { return g_export.selectionOnly; }
};
IMPLEMENT_DYNCREATE(ScriptedTextExportDlg, CObject)

void UseScriptedExportDialog()
{
    // Clears the answers of an earlier run, so a test has to set its path and options after this
    // call.
    g_export = ExportScript();
    static const CRuntimeClass named = [] {
        CRuntimeClass cls = *RUNTIME_CLASS(ScriptedTextExportDlg);
        cls.m_lpszClassName = "TextExportDlg";
        return cls;
    }();
    CRuntimeClass::Register(&named);
}

} // namespace

TEST(TextSelectionCommandsTest, ExportTextWritesTheSelectionOrTheStoryIntoTheChosenFile)
{
    // Both rows write to the same out.txt. The second expects the file to start with "alpha", so
    // an export must replace the earlier "beta" and not append to it.
    TempDir folder;
    struct Row
    {
        bool selectionOnly;
        const char* expected;
    };
    for (const Row& row : {Row{true, "beta"}, Row{false, "alpha beta gamma"}}) {
        UseScriptedExportDialog();
        TextCmdDocument doc;
        // The title has an extension so that the test can see it dropped: "Site.tsy" is offered as
        // "Site".
        doc.Doc().SetTitle(CString(u"Site.tsy"));
        doc.Select(6, 10);
        g_export.path = CString(folder.File(QStringLiteral("out.txt")));
        g_export.selectionOnly = row.selectionOnly;
        doc.owner->Command(34337);
        EXPECT_EQ(g_export.defaultName, CString(u"Site"));
        EXPECT_TRUE(g_export.selectionOnlyEnabled);
        EXPECT_TRUE(g_export.filter.ToQString().contains(u"*.txt")) << g_export.filter.ToQString().toStdString();
        EXPECT_TRUE(ReadAll(folder.File(QStringLiteral("out.txt"))).startsWith(row.expected)) << row.expected;
        EXPECT_EQ(doc.Stack().UndoSize(), 0);
    }
}

TEST(TextSelectionCommandsTest, ACancelledExportWritesNothing)
{
    TempDir folder;
    UseScriptedExportDialog();
    TextCmdDocument doc;
    doc.Select(6, 10);
    g_export.ok = false;
    // A usable path is given even though the dialog is cancelled, so a file written in spite of
    // that would be found at this place.
    g_export.path = CString(folder.File(QStringLiteral("out.txt")));
    doc.owner->Command(34337);
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("out.txt"))));
}
