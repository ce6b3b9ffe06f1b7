/*
 * Checks the commands that insert date and user details fields, with a scripted dialog in place of
 * the real ones. The command makes its dialog by class name, so the test class is registered under
 * the real names and answers from a global script. From those answers the command inserts a field,
 * plain text or nothing, and the tests look at the glyph at the caret, the text and the undo
 * stack. The script is shared, so each test builds a ScriptedDialogs first to reset it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/story/text/CLogGlyphState.h"
#include "commands/text/IInsertFieldDlg.h"
#include "TextCmdFixture.h"

namespace {

// What the next field dialog answers.
struct FieldScript
{
    bool ok = true;
    int choice = 0;
    // The date command obeys this; the user details command inserts a field either way.
    bool field = true;
    CString prefix;
    CString suffix;
    // Counted by the dialog and not set by a test, so a test can tell whether a dialog ran at all.
    int runs = 0;
};
FieldScript g_script;

// A field dialog as the user leaves it, made by name like the real one.
class ScriptedFieldDlg : public CObject, public IInsertFieldDlg
{
    DECLARE_DYNCREATE(ScriptedFieldDlg)
public:
    void SetDocument(DornelDoc*) override {}
    bool Run(CView*) override
    {
        ++g_script.runs;
        return g_script.ok;
    }
    int GetChoice() const override { return g_script.choice; }
    bool IsField() const override { return g_script.field; }
    CString GetPrefix() const override { return g_script.prefix; }
    CString GetSuffix() const override { return g_script.suffix; }
};
IMPLEMENT_DYNCREATE(ScriptedFieldDlg, CObject)

// Registers the scripted dialog under the real dialogs' names.
struct ScriptedDialogs
{
    // Resets the script each time, but registers the dialogs once, since the static below is
    // initialised a single time.
    ScriptedDialogs()
    {
        g_script = FieldScript();
        // Static so that the addresses given to Register stay valid after the constructor returns.
        // Returning the vector moves it or builds it in place, so its elements keep those
        // addresses.
        static const std::vector<CRuntimeClass> classes = [] {
            std::vector<CRuntimeClass> named;
            for (const char* name : {"InsertDateTimeDlg", "InsertDocInfoDlg", "InsertUserDetailsDlg"}) {
                named.push_back(*RUNTIME_CLASS(ScriptedFieldDlg));
                // The copy still creates the scripted dialog; only the name it goes by changes.
                named.back().m_lpszClassName = name;
            }
            // A second loop, because push_back may move the elements while the list grows, and
            // addresses taken earlier would then dangle.
            for (const CRuntimeClass& cls : named)
                CRuntimeClass::Register(&cls);
            return named;
        }();
    }
};

const Story::CGlyph* GlyphAt(TextCmdDocument& doc, int offset)
{
    return (*doc.Story()->GetParagraph(0))[offset].GetGlyph();
}

} // namespace

TEST(TextFieldCommandsTest, ADateGoesInAsAFieldOrAsItsTextAsTheDialogSays)
{
    ScriptedDialogs dialogs;
    {
        TextCmdDocument doc(u"ab");
        doc.Select(1, 1);
        g_script.choice = 101;
        doc.owner->Command(34652);
        // The caret stood between a and b, so the new field is the glyph at offset 1.
        const auto* field = dynamic_cast<const GlyphFieldDateTime*>(GlyphAt(doc, 1));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetFormat(), 101);
        EXPECT_EQ(doc.Stack().UndoSize(), 1);
    }
    {
        TextCmdDocument doc(u"ab");
        doc.Select(1, 1);
        g_script.field = false;
        g_script.choice = 101;
        doc.owner->Command(34652);
        // Taken from a field of the same format rather than written out, so the test holds
        // whatever text that format gives.
        const CString expected = CString(u"a") + GlyphFieldDateTime(101).GetText() + CString(u"b");
        EXPECT_EQ(doc.Text(), expected);
        EXPECT_EQ(dynamic_cast<const GlyphFieldDateTime*>(GlyphAt(doc, 1)), nullptr) << "plain text, no field";
        EXPECT_EQ(doc.Stack().UndoSize(), 1);
    }
}

TEST(TextFieldCommandsTest, UserDetailsAreAlwaysAFieldWithTheDialogsTexts)
{
    ScriptedDialogs dialogs;
    TextCmdDocument doc(u"ab");
    doc.Select(1, 1);
    // Asks for plain text, to show that this command inserts a field all the same.
    g_script.field = false;
    g_script.choice = 3;
    g_script.prefix = u"Call ";
    g_script.suffix = u" now";
    doc.owner->Command(34654);
    const auto* field = dynamic_cast<const GlyphFieldUserDetails*>(GlyphAt(doc, 1));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetKind(), 3);
    EXPECT_EQ(field->GetPrefix(), CString(u"Call "));
    EXPECT_EQ(field->GetPostfix(), CString(u" now"));
}

TEST(TextFieldCommandsTest, ACancelledDialogLeavesTheTextAndMakesNoStep)
{
    ScriptedDialogs dialogs;
    TextCmdDocument doc(u"ab");
    doc.Select(1, 1);
    g_script.ok = false;
    for (UINT id : {34652u, 34653u, 34654u})
        doc.owner->Command(id);
    // One run for each command, so the unchanged text isn't due to a dialog that never opened.
    EXPECT_EQ(g_script.runs, 3);
    EXPECT_EQ(doc.Text(), CString(u"ab"));
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}

TEST(TextFieldCommandsTest, PageInformationNeedsAPageView)
{
    ScriptedDialogs dialogs;
    TextCmdDocument doc(u"ab");
    doc.Select(1, 1);
    doc.owner->Command(34704);
    EXPECT_EQ(g_script.runs, 0) << "the test owner shows no pages";
    // Enabled although it did nothing above: the lack of a page view stops the command when it
    // runs, not its update state.
    EXPECT_TRUE(doc.owner->Update(34704).IsEnabled());
    doc.owner->m_bNoSelection = true;
    EXPECT_FALSE(doc.owner->Update(34652).IsEnabled());
}
