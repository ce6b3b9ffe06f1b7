/*
 * Runs the style palette and the remove, import and overwrite dialogs it opens on real documents,
 * then checks the style sheet, the text, the stored default text and the undo stack. Modal dialogs
 * are answered from a ScriptedDialogs queue filled before the outer dialog runs: the first answer
 * goes to the palette, and its callback works the palette's controls, which opens the nested
 * dialogs that take the next answers. Tests of changes dump the document first and compare the
 * dump after Undo, so a change left outside the undo step shows up. Application attributes and the
 * file dialog runner are shared by the whole process, so the tests that touch them put them back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

#include "commands/styles/CmdRenameTextDefaultStyles.h"
#include "commands/CmdTransaction.h"
#include "dialogs/text/TextStyleDlg.h"
#include "dialogs/text/TextStyleImport.h"
#include "dialogs/text/TextStyleReplace.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStyleRemoveDlg.h"
#include "dialogs/text/UsedStylesVisitor.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CObject.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/grids/CCheckListBox.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "platform/common/VCFileDialog.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/TextStoryFactory.h"
#include "platform/gdi/colour/CColour.h"
#include "ui/previews/StoryPreviewChar.h"
#include "ui/previews/StoryPreviewPara.h"

using namespace Story;

namespace {

// A site whose styles stand on three levels (H2 on H1 on the default N),
// with a character style nothing uses, a character style
// only the default frame text uses, and two paragraphs of text in H1 and
// H2 with a run in "Strong".
class TextStylePaletteTest : public ::testing::Test
{
protected:
    // Builds the sheet first and the text second, so the paragraphs name styles that already
    // exist. Several tests depend on who uses what: Quote and Aside are used by nothing, Framed by
    // the stored frame default alone, and Strong by one run of text.
    void SetUp() override
    {
        CStyleSheet* sheet = Sheet();
        m_strNormal = CString(u"N");
        sheet->Add(CStyle(m_strNormal, true));
        sheet->Add(CStyle(CString(u"Default Paragraph Font"), false));
        sheet->SetDefaultParaStyleName(m_strNormal);
        sheet->SetDefaultCharStyleName(CString(u"Default Paragraph Font"));
        CStyle h1(CString(u"H1"), true);
        h1.SetBasedOn(m_strNormal);
        CGlyphAttsDelta big;
        // Sizes are in thousandths of a point, so H1 is 24pt. H2 gets no attributes of its own and
        // differs from H1 in name and base alone, which the description test relies on.
        big.Add(GlyphInt::Size, 24000);
        h1.SetGlyphAttsDelta(&big);
        sheet->Add(h1);
        CStyle h2(CString(u"H2"), true);
        h2.SetBasedOn(CString(u"H1"));
        sheet->Add(h2);
        CStyle quote(CString(u"Quote"), true);
        quote.SetBasedOn(m_strNormal);
        sheet->Add(quote);
        sheet->Add(CStyle(CString(u"Strong"), false));
        sheet->Add(CStyle(CString(u"Aside"), false));
        sheet->Add(CStyle(CString(u"Framed"), false));
        CGlyphAttsDelta framed;
        framed.Add(GlyphString::CharStyleName, CString(u"Framed"));
        // Gives the frame default a character delta and no paragraph delta. This is the one
        // reference to Framed in the fixture, so a search through stories alone would report the
        // style as unused.
        AppAttributesMgr::SetStoryDefaults(Doc().GetAttributes(), CString(u"DefaultFrameTextAtts"), nullptr, &framed);

        CGlyphAttsDelta strong;
        strong.Add(GlyphString::CharStyleName, CString(u"Strong"));
        // The pointer kept here owns nothing. It is valid as long as the document in m_site holds
        // the story.
        m_pStory = Root()->NewStory().get();
        // The carriage return splits the text into paragraph 0, "Title", and paragraph 1, "Sub";
        // the loop below then gives them H1 and H2.
        m_pStory->SetText(u"Title\rSub");
        for (int i = 0; i < 2; ++i) {
            CParaAttsDelta para;
            para.Add(ParaString::StyleName, CString(i == 0 ? u"H1" : u"H2"));
            m_pStory->GetParagraph(i)->SetAtts(CParaAtts::GetDefault()->ApplyToCopy(para));
        }
        CParagraph* first = m_pStory->GetParagraph(0);
        // Puts Strong on a run at the start of "Title" and leaves the rest of the paragraph
        // without it, so a search for used styles has to look at runs as well as at paragraph
        // attributes.
        first->SetGlyphAtts(0, 2, CGlyphAtts::GetDefault()->ApplyToCopy(strong));
    }
    DornelDoc& Doc() { return m_site.GetDocument(); }
    CRoot* Root() { return Doc().GetStoryRoot(); }
    CStyleSheet* Sheet() { return Root()->GetStyleSheet(); }
    // Reads the name stored in the paragraph itself, not the sheet. After a removal or rename it
    // therefore shows whether the text was rewritten, which a look at the sheet could not tell.
    CString ParaStyleOf(int index) { return m_pStory->GetParagraph(index)->GetAtts()->Get(ParaString::StyleName); }
    // Collects the ticked names in list order, so comparisons with its result check the order too.
    // A row counts when its check state is exactly 1.
    static std::vector<QString> Ticked(const TextStyleRemoveDlg& dialog)
    {
        std::vector<QString> names;
        for (int i = 0; i < dialog.GetList()->GetCount(); ++i)
            if (dialog.GetList()->GetCheck(i) == 1)
                names.push_back(dialog.GetList()->GetText(i).ToQString());
        return names;
    }

    DocumentFixture m_site;
    CString m_strNormal;
    CStory* m_pStory = nullptr;
};

// The text's styles with their ancestors, the defaults' styles, and
// nothing of temporary stories.
TEST_F(TextStylePaletteTest, UsedStylesAreTheTextsWithTheirBases)
{
    // Quote is named here and nowhere else in the text, and the story is marked temporary before
    // the dialog is made. The later check that Quote is unused would fail if temporary stories
    // were searched.
    CStory* scratch = Root()->NewStory().get();
    scratch->SetIsTemporary(true);
    CParaAttsDelta quote;
    quote.Add(ParaString::StyleName, CString(u"Quote"));
    scratch->SetText(u"Scratch");
    scratch->GetParagraph(0)->SetAtts(CParaAtts::GetDefault()->ApplyToCopy(quote));
    // No style is preselected, and the dialog is asked without InitDialog or Run, so IsUsed has to
    // work straight after construction.
    TextStyleRemoveDlg dialog(&Doc(), nullptr, CString());
    for (const char16_t* name : {u"H1", u"H2", u"Strong", u"Framed"})
        EXPECT_TRUE(dialog.IsUsed(CString(name))) << QString::fromUtf16(name).toStdString();
    // No paragraph names N. It is the base of H1, which H2 builds on in turn, and also the sheet's
    // default paragraph style.
    EXPECT_TRUE(dialog.IsUsed(m_strNormal));
    EXPECT_FALSE(dialog.IsUsed(CString(u"Quote")));
    EXPECT_FALSE(dialog.IsUsed(CString(u"Aside")));
}

// What the list offers and ticks: the removable styles, the preselected one
// with the styles based on it; "Select &Unused" spares what the default
// text uses; "Select &All" ticks everything.
TEST_F(TextStylePaletteTest, RemoveDialogTicksTheChosenAndTheUnused)
{
    TextStyleRemoveDlg dialog(&Doc(), nullptr, CString(u"H1"));
    dialog.InitDialog();
    std::vector<QString> listed;
    for (int i = 0; i < dialog.GetList()->GetCount(); ++i)
        listed.push_back(dialog.GetList()->GetText(i).ToQString());
    // The names come in alphabetical order, not in the order SetUp added them. N and Default
    // Paragraph Font are absent because the sheet's two default styles cannot be removed.
    EXPECT_EQ(listed, (std::vector<QString>{"Aside", "Framed", "H1", "H2", "Quote", "Strong"}));
    EXPECT_EQ(Ticked(dialog), (std::vector<QString>{"H1", "H2"}));
    dialog.SelectUnused();
    // The command replaces the ticks rather than adding to them: H1 and H2, ticked a moment ago,
    // are in use and lose theirs. Framed stays unticked because of the frame default alone.
    EXPECT_EQ(Ticked(dialog), (std::vector<QString>{"Aside", "Quote"}));
    dialog.SelectAll();
    EXPECT_EQ(Ticked(dialog).size(), listed.size());
}

// Removing H1 and H2 (H2 on H1 on N): both paragraphs take N, in one undo
// step that gives the document back exactly.
TEST_F(TextStylePaletteTest, RemovedStylesTextTakesTheNearestStyleThatStays)
{
    const std::string before = DocumentDump::DumpDocument(Doc());
    ITextStyleRemoveDlg* remover = nullptr;
    // The dialog is created from its class name and then used through its interface. The
    // unique_ptr owns the object, while remover is a second view of it and must not be deleted or
    // outlive it. An unregistered name gives null, which the assertion below reports.
    std::unique_ptr<CObject> made(CRuntimeClass::FromName("TextStyleRemoveDlg")
                                      ? CRuntimeClass::FromName("TextStyleRemoveDlg")->CreateObject()
                                      : nullptr);
    remover = dynamic_cast<ITextStyleRemoveDlg*>(made.get());
    ASSERT_NE(remover, nullptr) << "the dialog is made by its class name";
    remover->SetContext(&Doc(), CString(u"H1"));
    ScriptedDialogs scripted;
    scripted.AnswerOK();
    ASSERT_TRUE(remover->Run(nullptr));
    EXPECT_EQ(remover->GetChosenNames(), (std::vector<CString>{CString(u"H1"), CString(u"H2")}));
    std::unique_ptr<CSelection> target = Root()->NewRootSelection();
    std::vector<std::pair<CString, CString>> removed;
    {
        CmdTransaction transaction(&Doc(), CString(u"Modify Text Styles"));
        removed = remover->RemoveChosen(transaction, target.get());
    }
    ASSERT_EQ(removed.size(), 2u);
    // The second member of a pair is the style that took over. H2's base is H1, which goes in the
    // same removal, so the search climbs one level further and gives N for both instead of a name
    // that no longer exists.
    EXPECT_EQ(removed[0].second, m_strNormal);
    EXPECT_EQ(removed[1].second, m_strNormal);
    EXPECT_EQ(Sheet()->Get(CString(u"H1")), nullptr);
    EXPECT_EQ(Sheet()->Get(CString(u"H2")), nullptr);
    EXPECT_EQ(ParaStyleOf(0), m_strNormal);
    EXPECT_EQ(ParaStyleOf(1), m_strNormal);
    VCCmdStack* stack = Doc().GetCmdStack();
    ASSERT_EQ(stack->UndoSize(), 1);
    ASSERT_TRUE(stack->Undo());
    EXPECT_NE(Sheet()->Get(CString(u"H2")), nullptr);
    EXPECT_EQ(ParaStyleOf(1), CString(u"H2"));
    // Checks the whole document after Undo, which also catches leftovers the spot checks on H2 and
    // paragraph 1 would miss.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// A removed style the default text names: the default follows to the
// style that took its place.
TEST_F(TextStylePaletteTest, RemovingAStyleMovesTheDefaultTextToItsReplacement)
{
    TextStyleRemoveDlg dialog(&Doc(), nullptr, CString(u"Framed"));
    ScriptedDialogs scripted;
    scripted.AnswerOK();
    ASSERT_TRUE(dialog.Run(nullptr));
    std::unique_ptr<CSelection> target = Root()->NewRootSelection();
    {
        CmdTransaction transaction(&Doc(), CString(u"Modify Text Styles"));
        dialog.RemoveChosen(transaction, target.get());
    }
    Kernel::CPtr<CParaAttsDelta> para;
    Kernel::CPtr<CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(Doc().GetAttributes(), CString(u"DefaultFrameTextAtts"), para,
                                                   glyph));
    ASSERT_NE(glyph, nullptr);
    CAttValue value;
    ASSERT_TRUE(glyph->Get(CAttKey(GlyphString::CharStyleName), value));
    // Framed was given no base, so there is no ancestor to climb to and the sheet's default
    // character style steps in.
    EXPECT_EQ(value.GetString(), Sheet()->GetDefaultCharStyleName());
}

// Cancelled, nothing is chosen.
TEST_F(TextStylePaletteTest, CancelledRemovalChoosesNothing)
{
    // H1 is preselected, which after OK would give H1 and H2 as the chosen names. The empty result
    // therefore shows that ticks count as a choice only once the dialog is accepted.
    TextStyleRemoveDlg dialog(&Doc(), nullptr, CString(u"H1"));
    ScriptedDialogs scripted;
    scripted.AnswerCancel();
    EXPECT_FALSE(dialog.Run(nullptr));
    EXPECT_TRUE(dialog.GetChosenNames().empty());
}


// The tree as names indented by depth.
std::vector<QString> TreeLines(QTreeWidget* tree)
{
    std::vector<QString> lines;
    // Lists a parent before its children, with two spaces for each level: H2 sits at depth 3 below
    // Paragraph Styles, N and H1, so its line starts with six spaces. It is a std::function
    // because the lambda has to call itself by name.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        lines.push_back(QString(depth * 2, QLatin1Char(' ')) + item->text(0));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

// Controls carry their numeric id in decimal as their object name, so the id is turned into text
// for the search. The result is null when no button has that name, and callers use it unchecked,
// so pass ids of buttons the palette has.
QPushButton* Button(QWidget& dialog, UINT id)
{
    return dialog.findChild<QPushButton*>(QString::number(id));
}

// The tree follows the based-on relation under the base of each kind, the
// defaults first; the default paragraph style is chosen at first.
TEST_F(TextStylePaletteTest, PaletteTreeFollowsTheBasedOnRelation)
{
    TextStyleDlg palette(&Doc(), nullptr);
    palette.InitDialog();
    // Strong, Aside and Framed were given no base, yet they stand below Default Paragraph Font
    // because the sheet names it as the default. Siblings keep the order in which they were added,
    // unlike the alphabetical list of the remove dialog.
    const std::vector<QString> expected = {
        "Default Text", "  Artistic Text", "  Text Frame", "  Shaped Frame", "  Table",
        "Paragraph Styles", "  N", "    H1", "      H2", "    Quote",
        "Character Styles", "  Default Paragraph Font", "    Strong", "    Aside", "    Framed"};
    EXPECT_EQ(TreeLines(palette.GetTree()), expected);
    EXPECT_EQ(palette.GetCurrentStyleName(), CString(u"N"));
    // No text to apply to: Apply stays off; styles can still be made.
    EXPECT_FALSE(Button(palette, IDOK)->isEnabled());
    EXPECT_TRUE(Button(palette, TextStyleDlg::IDC_CREATE)->isEnabled());
    palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"H2")));
    // H2 changes nothing itself, so its description is just the name of its base.
    EXPECT_EQ(palette.GetDescriptionText(), QStringLiteral("H1"));
    // The base character style cannot be modified; a group offers nothing.
    palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"Default Paragraph Font")));
    EXPECT_FALSE(Button(palette, TextStyleDlg::IDC_MODIFY)->isEnabled());
    // Top-level item 1 is the "Paragraph Styles" heading; item 0 is "Default Text" and item 2
    // "Character Styles".
    palette.GetTree()->setCurrentItem(palette.GetTree()->topLevelItem(1));
    EXPECT_FALSE(Button(palette, TextStyleDlg::IDC_CREATE)->isEnabled());
    EXPECT_FALSE(Button(palette, TextStyleDlg::IDC_MODIFY)->isEnabled());
    EXPECT_TRUE(palette.GetDescriptionText().isEmpty());
    EXPECT_EQ(palette.GetCurrentStyleName(), CString());
    // Default items count from 0 in tree order, so 1 is "Text Frame", the entry whose changes are
    // stored under DefaultFrameTextAtts. It is not a style, yet it can be modified.
    palette.GetTree()->setCurrentItem(palette.GetDefaultItem(1));
    EXPECT_TRUE(Button(palette, TextStyleDlg::IDC_MODIFY)->isEnabled());
    EXPECT_EQ(palette.GetDefaultIndex(), 1);
}

// A site without default styles, as a new site starts: what is based on
// nothing heads its group, with what is based on it below, and can be the
// base of a new style.
TEST(TextStylePaletteTree, ASheetWithoutDefaultStylesListsEveryStyle)
{
    DocumentFixture site;
    CStyleSheet* sheet = site.GetDocument().GetStoryRoot()->GetStyleSheet();
    // The case depends on a new document having no base style of either kind. If the fixture ever
    // began to supply one, these assertions would stop the test before the tree comparison gave a
    // confusing failure.
    ASSERT_FALSE(sheet->IsBase(sheet->GetDefaultParaStyleName()));
    ASSERT_FALSE(sheet->IsBase(sheet->GetDefaultCharStyleName()));
    sheet->Add(CStyle(CString(u"Style1"), true));
    CStyle sub(CString(u"Style2"), true);
    sub.SetBasedOn(CString(u"Style1"));
    sheet->Add(sub);
    sheet->Add(CStyle(CString(u"Strong"), false));
    TextStyleDlg palette(&site.GetDocument(), nullptr);
    palette.InitDialog();
    EXPECT_EQ(TreeLines(palette.GetTree()),
              (std::vector<QString>{"Default Text", "  Artistic Text", "  Text Frame", "  Shaped Frame", "  Table",
                                    "Paragraph Styles", "  Style1", "    Style2", "Character Styles",
                                    "  Strong"}));
    palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"Style2")));
    EXPECT_TRUE(Button(palette, TextStyleDlg::IDC_CREATE)->isEnabled());
    EXPECT_TRUE(Button(palette, TextStyleDlg::IDC_MODIFY)->isEnabled());
}

// Create, a Modify that renames, and Remove in one open palette are one
// undo step, "Modify Text Styles"; the rename reaches the default text;
// Undo gives the document back exactly.
TEST_F(TextStylePaletteTest, PaletteChangesAreOneUndoStep)
{
    // Makes the artistic default depend on H1, the style renamed below. It is stored before the
    // dump is taken, because it is part of the state that Undo has to restore.
    CParaAttsDelta artistic;
    artistic.Add(ParaString::StyleName, CString(u"H1"));
    AppAttributesMgr::SetStoryDefaults(Doc().GetAttributes(), CString(u"DefaultArtisticTextTextAtts"), &artistic,
                                       nullptr);
    const std::string before = DocumentDump::DumpDocument(Doc());
    TextStyleDlg palette(&Doc(), nullptr);
    ScriptedDialogs scripted;
    // Returns a callback that types a name into the dialog's name field. The inner lambda copies
    // the pointer since it runs long after this call has returned. QLineEdit's setText does not
    // emit editingFinished, so the signal is sent by hand for the dialog to take the name.
    auto rename = [](const char16_t* name) {
        return [name](QWidget& window) {
            auto* edit = window.findChild<QLineEdit*>(QStringLiteral("26960"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromUtf16(name));
            emit edit->editingFinished();
        };
    };
    // This callback runs while the palette is open. The three clicks open three dialogs in turn,
    // which take the three answers queued below in the same order: Create is named Lead, Modify
    // renames H1 to Head, and Remove is accepted with Aside preselected. Reordering the clicks
    // means reordering the answers.
    scripted.AnswerCancel([&](QWidget&) {
        palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"Quote")));
        Button(palette, TextStyleDlg::IDC_CREATE)->click();
        palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"H1")));
        Button(palette, TextStyleDlg::IDC_MODIFY)->click();
        palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"Aside")));
        Button(palette, TextStyleDlg::IDC_REMOVE)->click();
    });
    scripted.AnswerOK(rename(u"Lead"));
    scripted.AnswerOK(rename(u"Head"));
    scripted.AnswerOK();
    // The palette is closed by Cancel, yet the changes stay: leaving it without Apply does not
    // discard what was done to the styles.
    ASSERT_EQ(palette.DoModal(), IDCANCEL);
    // No answer is left over, so all the expected dialogs really opened.
    EXPECT_EQ(scripted.GetRemaining(), 0);
    const CStyle* lead = Sheet()->Get(CString(u"Lead"));
    ASSERT_NE(lead, nullptr);
    // Create uses the style selected in the tree, here Quote, as the base of the new one.
    EXPECT_EQ(lead->GetBasedOn(), CString(u"Quote"));
    EXPECT_NE(Sheet()->Get(CString(u"Head")), nullptr);
    EXPECT_EQ(Sheet()->Get(CString(u"H1")), nullptr);
    EXPECT_EQ(Sheet()->Get(CString(u"Aside")), nullptr);
    EXPECT_EQ(ParaStyleOf(0), CString(u"Head"));
    Kernel::CPtr<CParaAttsDelta> para;
    Kernel::CPtr<CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(Doc().GetAttributes(), CString(u"DefaultArtisticTextTextAtts"),
                                                   para, glyph));
    CAttValue value;
    ASSERT_TRUE(para->Get(CAttKey(ParaString::StyleName), value));
    EXPECT_EQ(value.GetString(), CString(u"Head"));

    VCCmdStack* stack = Doc().GetCmdStack();
    ASSERT_EQ(stack->UndoSize(), 1);
    EXPECT_EQ(stack->GetUndoDescription(0, 100), CString(u"Modify Text Styles"));
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// Default text changed alone is "Modify Text Default"; with a style too,
// "Modify Text Styles and Default". Nothing reaches the document before
// the palette closes.
TEST_F(TextStylePaletteTest, PaletteNamesTheStepByWhatChanged)
{
    struct Case
    {
        const char* name;
        bool style;
        const char16_t* description;
    };
    const Case cases[] = {{"defaults only", false, u"Modify Text Default"},
                          {"a style and defaults", true, u"Modify Text Styles and Default"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps the undo count at 0 to begin with; the fixture's own
        // document is not used here.
        DocumentFixture site;
        DornelDoc& doc = site.GetDocument();
        CStyleSheet* sheet = doc.GetStoryRoot()->GetStyleSheet();
        sheet->Add(CStyle(CString(u"N"), true));
        sheet->SetDefaultParaStyleName(CString(u"N"));
        sheet->Add(CStyle(CString(u"Body"), true));
        TextStyleDlg palette(&doc, nullptr);
        ScriptedDialogs scripted;
        scripted.AnswerCancel([&](QWidget&) {
            palette.GetTree()->setCurrentItem(palette.GetDefaultItem(1));
            Button(palette, TextStyleDlg::IDC_MODIFY)->click();
            // The options dialog has already been accepted at this point, so a count of 0 shows
            // that the change is held back until the palette closes.
            EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 0);
            if (c.style) {
                palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"Body")));
                Button(palette, TextStyleDlg::IDC_MODIFY)->click();
            }
        });
        // Answers the dialog for the frame default. It shows one page and changes no control
        // there, and accepting it is enough for the default to be stored and the step to be named
        // after it.
        scripted.AnswerOK([](QWidget& window) {
            auto* manager = dynamic_cast<TextStyleOptionsManager*>(&window);
            ASSERT_NE(manager, nullptr);
            ASSERT_TRUE(manager->SelectPage(20148));
        });
        // The second case opens another options dialog, for Body, and so needs one more answer.
        // Plain OK without an edit still counts as a style change in the step's name.
        if (c.style)
            scripted.AnswerOK();
        ASSERT_EQ(palette.DoModal(), IDCANCEL);
        VCCmdStack* stack = doc.GetCmdStack();
        ASSERT_EQ(stack->UndoSize(), 1);
        EXPECT_EQ(stack->GetUndoDescription(0, 100), CString(c.description));
        Kernel::CPtr<CParaAttsDelta> para;
        Kernel::CPtr<CGlyphAttsDelta> glyph;
        EXPECT_TRUE(AppAttributesMgr::GetStoryDefaults(doc.GetAttributes(), CString(u"DefaultFrameTextAtts"), para,
                                                       glyph));
    }
}

// "&Apply" names the chosen style.
TEST_F(TextStylePaletteTest, ApplyNamesTheChosenStyle)
{
    TextStyleDlg palette(&Doc(), nullptr);
    // The name is set before the dialog is built, so the palette has to remember it and select the
    // matching item once the tree exists. The callback checks that selection while the palette is
    // open.
    palette.SetCurrentStyleName(CString(u"H2"));
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        EXPECT_EQ(palette.GetTree()->currentItem(), palette.FindStyleItem(CString(u"H2")));
    });
    EXPECT_EQ(palette.DoModal(), IDOK);
    EXPECT_EQ(palette.GetCurrentStyleName(), CString(u"H2"));
}


// The file dialog answering with one path, noting the filter it opened on.
class ChosenFile : public VCFileDialog::IRunner
{
public:
    // Installs itself as the runner for file dialogs and keeps the earlier one for the destructor
    // to put back. The previous-runner member is declared last, so the path and filter are already
    // set when SetRunner makes this object reachable. Nested instances must be destroyed in
    // reverse order.
    explicit ChosenFile(const QString& path, int usedFilter)
        : m_strPath(path), m_nUsedFilter(usedFilter), m_pPrevious(VCFileDialog::SetRunner(this))
    {
    }
    ~ChosenFile() override { VCFileDialog::SetRunner(m_pPrevious); }
    int Run(VCFileDialog& dialog) override
    {
        // The filter and folder the program chose are noted first, because the lines below replace
        // the dialog's filter with the one the test wants.
        m_nOpenedOn = dialog.GetSelectedFilterIndex();
        m_strOpenedIn = dialog.GetInitialDir().ToQString();
        dialog.SetSelectedFilter(m_nUsedFilter);
        // The program's own open dialog remembers the filter it was left on.
        GetAppAttributes()->Set(CString(u"File Open Filter"), m_nUsedFilter);
        dialog.SetResults({CString(m_strPath)});
        return IDOK;
    }
    int m_nOpenedOn = -1;
    QString m_strOpenedIn;

private:
    QString m_strPath;
    int m_nUsedFilter;
    VCFileDialog::IRunner* m_pPrevious;
};

// A saved site whose styles are Quote (changed: bigger) and Lead (new).
QString SaveSourceSite(TempDir& dir)
{
    // The source document exists only during this call; what remains is the file, which lasts as
    // long as the caller's TempDir. Both styles are 30pt, so the presence of a size later tells an
    // imported Quote from the site's own.
    DocumentFixture source;
    CStyleSheet* sheet = source.GetDocument().GetStoryRoot()->GetStyleSheet();
    sheet->Add(CStyle(CString(u"N"), true));
    sheet->SetDefaultParaStyleName(CString(u"N"));
    for (const char16_t* name : {u"Quote", u"Lead"}) {
        CStyle style(CString(name), true);
        style.SetBasedOn(CString(u"N"));
        CGlyphAttsDelta size;
        size.Add(GlyphInt::Size, 30000);
        style.SetGlyphAttsDelta(&size);
        sheet->Add(style);
    }
    const QString path = dir.File(QStringLiteral("source.tsy"));
    // A failed save is reported here but does not end the function, so the caller still gets a
    // path.
    EXPECT_TRUE(source.GetDocument().OnSaveDocument(CString(path)));
    return path;
}

// Import: a new style comes in, an existing one only on "&Yes"; the
// program's remembered open filter is the same afterwards; the step undoes
// to the document as it was.
TEST_F(TextStylePaletteTest, ImportAddsNewStylesAndAsksBeforeOverwriting)
{
    TempDir dir;
    const QString path = SaveSourceSite(dir);
    struct Case
    {
        const char* name;
        int answer;
        bool overwritten;
    };
    // The question's No is represented by IDCANCEL and its Yes by IDOK. The same answer is given
    // to both questions of a case.
    const Case cases[] = {{"No keeps the site's style", IDCANCEL, false}, {"Yes overwrites it", IDOK, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture site;
        DornelDoc& doc = site.GetDocument();
        CStyleSheet* sheet = doc.GetStoryRoot()->GetStyleSheet();
        sheet->Add(CStyle(CString(u"N"), true));
        sheet->SetDefaultParaStyleName(CString(u"N"));
        CStyle quote(CString(u"Quote"), true);
        quote.SetBasedOn(CString(u"N"));
        sheet->Add(quote);
        const std::string before = DocumentDump::DumpDocument(doc);
        // The remembered filter starts at 1 and the file runner changes it to 2 while the dialog
        // is open. Finding 1 again at the end shows that the import restored it, rather than that
        // nothing touched it.
        GetAppAttributes()->Set(CString(u"File Open Filter"), 1);
        const CString location(u"Text Style Import Location");
        GetAppAttributes()->Set(location, CString(dir.File(QStringLiteral("earlier"))));
        ChosenFile file(path, 2);
        TextStyleDlg palette(&doc, nullptr);
        ScriptedDialogs scripted;
        scripted.AnswerCancel([&](QWidget&) { palette.OnImport(); });
        // Casting to a reference throws if a different dialog takes this answer, so a change in
        // the order of dialogs cannot pass unnoticed.
        scripted.AnswerOK([](QWidget& window) { dynamic_cast<TextStyleImport&>(window).SelectAll(); });
        // Both sites have N and Quote: one question each, in list order.
        scripted.Answer(c.answer);
        scripted.Answer(c.answer);
        ASSERT_EQ(palette.DoModal(), IDCANCEL);
        EXPECT_EQ(scripted.GetRemaining(), 0);
        EXPECT_EQ(file.m_nOpenedOn, 1) << "the open dialog starts on the remembered filter";
        // Starts from a value that is not expected, so a missing attribute cannot be mistaken for
        // the restored filter.
        int filter = -1;
        GetAppAttributes()->Get(CString(u"File Open Filter"), filter);
        EXPECT_EQ(filter, 1) << "the remembered filter is as before the import";
        // The dialog starts where the last import was made, and remembers
        // the folder of this one.
        EXPECT_EQ(file.m_strOpenedIn, dir.File(QStringLiteral("earlier")));
        CString folder;
        GetAppAttributes()->Get(location, folder);
        EXPECT_EQ(folder.ToQString(), QFileInfo(path).absolutePath());
        // The attribute belongs to the application and would outlast this document, so it is
        // removed before the next case or test.
        GetAppAttributes()->RemoveKey(location);
        ASSERT_NE(sheet->Get(CString(u"Lead")), nullptr);
        CAttValue size;
        // Get returns whether the style's own delta holds a size. The site's Quote has none and
        // the imported one has 30000, so the result is true exactly when the style was
        // overwritten.
        EXPECT_EQ(sheet->Get(CString(u"Quote"))->GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Size), size),
                  c.overwritten);
        VCCmdStack* stack = doc.GetCmdStack();
        // Answering No still leaves one step to undo, because Lead is added in both cases.
        ASSERT_EQ(stack->UndoSize(), 1);
        EXPECT_EQ(stack->GetUndoDescription(0, 100), CString(u"Modify Text Styles"));
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    }
}

// "Yes to &All" overwrites every later existing style without asking.
TEST_F(TextStylePaletteTest, YesToAllOverwritesTheRestWithoutAsking)
{
    TempDir dir;
    const QString path = SaveSourceSite(dir);
    // With Lead added, all three styles of the source file exist here: N and Quote come from
    // SetUp. Lead has no size yet, so finding one afterwards proves it was overwritten.
    CStyle lead(CString(u"Lead"), true);
    lead.SetBasedOn(m_strNormal);
    Sheet()->Add(lead);
    ChosenFile file(path, 0);
    TextStyleDlg palette(&Doc(), nullptr);
    ScriptedDialogs scripted;
    scripted.AnswerCancel([&](QWidget&) { palette.OnImport(); });
    scripted.AnswerOK([](QWidget& window) { dynamic_cast<TextStyleImport&>(window).SelectAll(); });
    // Answers the first question for all three styles. No further answer is queued for the other
    // two.
    scripted.AnswerOK([](QWidget& window) { dynamic_cast<TextStyleReplace&>(window).OnYesToAll(); });
    ASSERT_EQ(palette.DoModal(), IDCANCEL);
    EXPECT_EQ(scripted.GetRemaining(), 0) << "one question for the three existing styles";
    CAttValue size;
    EXPECT_TRUE(Sheet()->Get(CString(u"Quote"))->GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Size), size));
    EXPECT_TRUE(Sheet()->Get(CString(u"Lead"))->GetGlyphAttsDelta().Get(CAttKey(GlyphInt::Size), size));
}

} // namespace

// The two samples follow the selection: H1's size, the base character
// style named by its own name, near-white text shown black, nothing for a
// group.
TEST_F(TextStylePaletteTest, PreviewsShowTheSelectedStyle)
{
    CStyle pale(CString(u"Pale"), false);
    CGlyphAttsDelta white;
    // The colour 0xF0F0F0 is close to white and would hardly be visible on a white sample; the
    // check further down expects 0, black, in the preview.
    white.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(GetTextStoryFactory()->NewColorAtt(0xF0F0F0).get()));
    pale.SetGlyphAttsDelta(&white);
    Sheet()->Add(pale);
    TextStyleDlg palette(&Doc(), nullptr);
    palette.InitDialog();
    StoryPreviewPara* para = palette.GetParaPreview();
    StoryPreviewChar* chars = palette.GetCharPreview();
    ASSERT_TRUE(para && chars);
    // Returns the attributes of a paragraph's first glyph, or null when the preview has no story,
    // too few paragraphs or an empty one. The null lets the assertions fail cleanly instead of
    // reading past the end.
    auto firstGlyph = [](StoryPreviewWnd* preview, int paragraph) -> const CGlyphAtts* {
        const CStory* story = preview->GetStory().GetStory();
        const CParagraph* p = story && paragraph < story->GetParagraphCount() ? story->GetParagraph(paragraph) : nullptr;
        return p && p->size() > 0 ? (*p)[0].GetAtts() : nullptr;
    };

    palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"H1")));
    ASSERT_TRUE(firstGlyph(para, 1));
    EXPECT_EQ(firstGlyph(para, 1)->Get(GlyphInt::Size), 24000);
    // For a paragraph style the character sample spells out the name of the style's font, whereas
    // for the base character style below it shows the style's name.
    EXPECT_EQ(chars->GetText(), firstGlyph(para, 1)->Get(GlyphString::FontName));

    palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"Default Paragraph Font")));
    EXPECT_EQ(chars->GetText(), CString(u"Default Paragraph Font"));

    palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"Pale")));
    ASSERT_TRUE(firstGlyph(chars, 0));
    const std::unique_ptr<VorelGDI::CColour> shown(GetAttRGBColour(firstGlyph(chars, 0)->Get(GlyphAtt::Colour)));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetRGB(), 0u);

    palette.GetTree()->setCurrentItem(palette.GetTree()->topLevelItem(1));
    // The palette is never shown in this test, so isVisible would be false in any case.
    // isVisibleTo tells whether the preview would appear if the palette did, which is what a
    // hidden preview changes.
    EXPECT_FALSE(para->isVisibleTo(&palette));
    EXPECT_FALSE(chars->isVisibleTo(&palette));
}

// Widened, the palette gives the width to the style tree and the column
// beside it keeps its own; made taller, the three views of that column
// share the height. Closed and opened again, it takes its last place.
TEST_F(TextStylePaletteTest, ResizingWidensTheTreeAndSharesTheHeightInThirds)
{
    // Finds the three stacked views by id, in the order paragraph sample, character sample,
    // description. The palette owns them, so the pointers end with it.
    const auto views = [](TextStyleDlg& palette) {
        std::vector<QWidget*> shown;
        for (const UINT id : {UINT(TextStyleDlg::IDC_PARA_PREVIEW), UINT(TextStyleDlg::IDC_CHAR_PREVIEW),
                              UINT(TextStyleDlg::IDC_DESCRIPTION)})
            shown.push_back(palette.findChild<QWidget*>(QString::number(id)));
        return shown;
    };
    QRect closedAt;
    {
        TextStyleDlg palette(&Doc(), nullptr);
        palette.InitDialog();
        EXPECT_EQ(palette.RzGetAnchor(palette.findChild<QWidget*>(QStringLiteral("27043"))), 4352);
        EXPECT_EQ(palette.RzGetAnchor(palette.findChild<QWidget*>(QStringLiteral("24366"))), 16449);
        // Starts from the preferred size, so the measurements do not depend on a place remembered
        // from an earlier palette.
        palette.resize(palette.sizeHint());
        palette.show();
        // Pending events are processed so that the layout has settled before anything is measured;
        // the same is done after the resize.
        QCoreApplication::processEvents();
        QWidget* tree = palette.findChild<QWidget*>(QStringLiteral("27043"));
        const int treeWidth = tree->width();
        const std::vector<QWidget*> column = views(palette);
        const int columnWidth = column[0]->width();
        std::vector<int> heights;
        for (QWidget* view : column)
            heights.push_back(view->height());
        // The 90 extra pixels of height split into 30 for each of the three views, and the check
        // allows 2 either way for rounding. The 120 of width should go to the tree in full.
        palette.resize(palette.width() + 120, palette.height() + 90);
        QCoreApplication::processEvents();
        EXPECT_EQ(tree->width(), treeWidth + 120) << "the tree takes the new width";
        EXPECT_EQ(column[0]->width(), columnWidth) << "the column keeps its width";
        for (std::size_t i = 0; i < column.size(); ++i)
            EXPECT_NEAR(column[i]->height() - heights[i], 30, 2) << "view " << i << " grows by a third";
        palette.move(40, 50);
        // Taken after the move and before hiding, so it holds both the new size and the new
        // position.
        closedAt = palette.geometry();
        palette.hide();
    }
    // The first palette has been destroyed by now, so the place must come from what it stored. It
    // is expected straight after InitDialog, without the window being shown.
    TextStyleDlg again(&Doc(), nullptr);
    again.InitDialog();
    EXPECT_EQ(again.geometry(), closedAt);
}
