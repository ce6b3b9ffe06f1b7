// The theme-graphic settings sheet, run offscreen through the dialog
// service on a real site document: its pages, Preview, OK and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "dialogs/object/PropertyFill.h"
#include "dialogs/object/PropertyFillSolid.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRuleApplyGlyphAttsDelta.h"
#include "model/themegraphics/ThemeGraphicRuleChangeColour.h"
#include "model/themegraphics/ThemeGraphicRuleFill.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleSetText.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/services/DialogService.h"
#include "support/ThemeGraphicDrawings.h"
#include "support/document/DocumentFixture.h"
#include "themegraphics/ui/ThemeGraphicUserParamsDlg.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageColour.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageFill.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageFont.h"
#include "themegraphics/ui/ThemeGraphicUserParamsPageText.h"

namespace {

// The dialogs name their widgets by the decimal control id, so the id serves as the Qt object
// name. The result is null when no child has both that name and that widget type.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// Puts one object of a new definition into a real document. A test declares rules on the
// definition, sets starting values straight in the parameter maps, and then works the sheet from
// inside Run, because the sheet is modal and its widgets are gone once Run returns.
class ThemeGraphicSettings : public ::testing::Test
{
protected:
    ThemeGraphicSettings()
    {
        m_doc.SetQuiet(true);
        m_definition = RegisterNewThemeGraphic(m_doc, u"Set", u"Button");
        // The layer takes the new object as a child, and m_object stays a plain pointer to it. The
        // drawing A has to sit directly on a layer, or the cast gives null.
        m_object = new ThemeGraphicObject(m_definition, true);
        dynamic_cast<Layer*>(m_fixture.Find(u"A")->GetParent())->AppendChild(m_object);
        m_object->NotifyReturnedToDocument();
    }

    void Declare(std::vector<ThemeGraphicRule*> rules)
    {
        ThemeGraphicRuleList list;
        for (ThemeGraphicRule* rule : rules)
            list.Add(rule);
        m_definition->SetRules(list);
    }
    int UndoSize() { return int(m_doc.GetCmdStack()->UndoSize()); }
    CString ObjectText()
    {
        CString text;
        // Reads the object's own level, not the definition's or the set's. With no Caption entry
        // the text stays empty, so a missing value and an empty one look alike to the callers.
        m_object->GetOwnParams().GetTextMap().Lookup(u"Caption", text, false);
        return text;
    }
    // Opens the sheet; the action runs on it before the answer is pressed.
    void Run(int answer, const ScriptedDialogs::Action& action)
    {
        // The script has to stand before DoModal, which would otherwise wait for a user. The count
        // of zero at the end matters too: if the sheet never opened, the checks inside the action
        // would be skipped in silence.
        ScriptedDialogs script;
        script.Answer(answer, action);
        ThemeGraphicUserParamsDlg dialog(nullptr, m_object);
        dialog.DoModal();
        EXPECT_EQ(script.GetRemaining(), 0);
    }

    // Has to stay above m_doc: members are initialised in order of declaration, and m_doc takes
    // its reference from the fixture.
    DocumentFixture m_fixture;
    DornelDoc& m_doc = m_fixture.GetDocument();
    ThemeGraphic* m_definition = nullptr;
    ThemeGraphicObject* m_object = nullptr;
};

void TypeText(QWidget& sheet, const QString& text)
{
    auto* specify = Control<QCheckBox>(sheet, ThemeGraphicUserParamsPageText::IDC_SPECIFY);
    ASSERT_NE(specify, nullptr);
    // A click toggles the box, so it is pressed only when unticked. On a second call, as in the
    // two-preview test, the box is already ticked and another click would turn the value off.
    if (!specify->isChecked())
        specify->click();
    auto* edit = Control<QLineEdit>(sheet, ThemeGraphicUserParamsPageText::IDC_TEXT);
    edit->setText(text);
    // QLineEdit's setText emits textChanged but not textEdited, which stands for typing by the
    // user, so that signal is sent by hand.
    emit edit->textEdited(text);
}

void PressPreview(QWidget& sheet)
{
    auto& dialog = static_cast<ThemeGraphicUserParamsDlg&>(sheet);
    ASSERT_NE(dialog.GetButton(ID_APPLY_NOW), nullptr);
    EXPECT_EQ(dialog.GetButton(ID_APPLY_NOW)->text(), QStringLiteral("Preview"));
    // A click on a disabled Qt button does nothing, so Preview is enabled first; the test then
    // does not depend on whether the sheet has enabled it yet.
    dialog.GetButton(ID_APPLY_NOW)->setEnabled(true);
    dialog.GetButton(ID_APPLY_NOW)->click();
}

} // namespace

// One page a declaration, in declaration order, a name declared twice
// once; declarations of other kinds make none.
TEST_F(ThemeGraphicSettings, OnePageForEachDeclaration)
{
    // Five rules with Caption declared twice make four pages: text Caption, fill Paint, colour
    // Tint and font Font.
    Declare({new ThemeGraphicRuleSetText(u"Face", u"Caption"), new ThemeGraphicRuleSetText(u"Face", u"Caption"),
             new ThemeGraphicRuleFill(u"Face", u"Paint", 0),
             new ThemeGraphicRuleChangeColour(u"Face", u"Tint", 0, CString(), 0),
             new ThemeGraphicRuleApplyGlyphAttsDelta(u"Face", u"Font")});
    EXPECT_TRUE(m_object->HasUserParams());
    Run(IDCANCEL, [](QWidget& sheet) {
        auto& dialog = static_cast<ThemeGraphicUserParamsDlg&>(sheet);
        EXPECT_EQ(dialog.GetTitle(), CString(u"Legacy Theme Graphic Settings"));
        std::vector<std::string> kinds;
        for (const auto& page : dialog.GetPages()) {
            const char* kind = dynamic_cast<ThemeGraphicUserParamsPageText*>(page.get())     ? "text"
                               : dynamic_cast<ThemeGraphicUserParamsPageFill*>(page.get())   ? "fill"
                               : dynamic_cast<ThemeGraphicUserParamsPageColour*>(page.get()) ? "colour"
                               : dynamic_cast<ThemeGraphicUserParamsPageFont*>(page.get())   ? "font"
                                                                                              : "?";
            kinds.push_back(std::string(kind) + " " + page->GetParamName().ToQString().toStdString());
        }
        EXPECT_EQ(kinds.size(), 4u);
        EXPECT_EQ(kinds.front(), "text Caption");
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), std::string("text Caption")), 1);
    });
}

TEST_F(ThemeGraphicSettings, BoolDeclarationsAloneGiveNoPage)
{
    Declare({new ThemeGraphicRuleIf(ThemeGraphicParam(u"Flag", ThemeGraphicParamBool, false), u"x")});
    // HasUserParams counts the Bool parameter although the sheet has no page for it, so a true
    // answer does not promise a page.
    EXPECT_TRUE(m_object->HasUserParams());
    Run(IDCANCEL, [](QWidget& sheet) {
        EXPECT_TRUE(static_cast<ThemeGraphicUserParamsDlg&>(sheet).GetPages().empty());
    });
}

// Preview shows the value in the document at once; Cancel after two
// previews leaves the values and the undo history as they were.
TEST_F(ThemeGraphicSettings, PreviewTwiceThenCancelChangesNothing)
{
    Declare({new ThemeGraphicRuleSetText(u"Face", u"Caption")});
    m_object->GetOwnParams().GetTextMap()[u"Caption"] = u"Before";
    const ThemeGraphicParams before = m_object->GetOwnParams();
    const int undo = UndoSize();
    Run(IDCANCEL, [this](QWidget& sheet) {
        TypeText(sheet, QStringLiteral("First"));
        PressPreview(sheet);
        EXPECT_EQ(ObjectText(), CString(u"First"));
        TypeText(sheet, QStringLiteral("Second"));
        PressPreview(sheet);
        EXPECT_EQ(ObjectText(), CString(u"Second"));
    });
    // Two previews went in, First and then Second; Cancel has to go back past both to Before, not
    // just from Second to First.
    EXPECT_TRUE(m_object->GetOwnParams() == before);
    EXPECT_EQ(ObjectText(), CString(u"Before"));
    EXPECT_EQ(UndoSize(), undo);
}

// Preview then OK: one undo step, holding the object level alone.
TEST_F(ThemeGraphicSettings, PreviewThenOkIsOneUndoStep)
{
    Declare({new ThemeGraphicRuleSetText(u"Face", u"Caption"), new ThemeGraphicRuleFill(u"Face", u"Paint", 0)});
    // The sheet can write to more than one level. This copy shows that OK leaves the definition
    // alone when only the object's text was edited.
    const ThemeGraphicParams definitionBefore = m_definition->GetOwnParams();
    const int undo = UndoSize();
    Run(IDOK, [](QWidget& sheet) {
        TypeText(sheet, QStringLiteral("After"));
        PressPreview(sheet);
    });
    EXPECT_EQ(ObjectText(), CString(u"After"));
    EXPECT_TRUE(m_definition->GetOwnParams() == definitionBefore);
    ASSERT_EQ(UndoSize(), undo + 1);
    ASSERT_TRUE(m_doc.GetCmdStack()->Undo());
    // No caption was set before the sheet opened, so one Undo goes from After back to empty, past
    // the preview as well.
    EXPECT_EQ(ObjectText(), CString());
}

// Unticking the set's fill and pressing OK removes the set's value.
TEST_F(ThemeGraphicSettings, UntickingTheSetLevelRemovesItsValue)
{
    Declare({new ThemeGraphicRuleFill(u"Face", u"Paint", 0)});
    ThemeGraphicSet* set = m_definition->GetSet();
    ASSERT_NE(set, nullptr);
    // Written straight into the map and not through a command, so it is no undo step of its own;
    // the Undo below takes back just what the sheet did.
    set->GetParams().GetFillMap()[u"Paint"] = ThemeGraphicParams::FillPtr(new VorelGDI::CFillSolid(0x00ff00));
    Run(IDOK, [](QWidget& sheet) {
        auto* specify = Control<QCheckBox>(sheet, ThemeGraphicUserParamsPageFill::IDC_SPECIFY_SET);
        ASSERT_NE(specify, nullptr);
        EXPECT_TRUE(specify->isChecked());
        specify->click();
    });
    ThemeGraphicParams::FillPtr fill;
    EXPECT_FALSE(set->GetParams().GetFillMap().Lookup(u"Paint", fill, false));
    ASSERT_TRUE(m_doc.GetCmdStack()->Undo());
    EXPECT_TRUE(set->GetParams().GetFillMap().Lookup(u"Paint", fill, false));
}

// A ticked level's "Edit..." opens the fill dialog on the level's fill: OK
// there changes the level's fill, Cancel keeps it; an unticked level's
// button is disabled.
TEST_F(ThemeGraphicSettings, EditOpensTheFillDialogOnTheLevelsFill)
{
    Declare({new ThemeGraphicRuleFill(u"Face", u"Paint", 0)});
    ThemeGraphicSet* set = m_definition->GetSet();
    ASSERT_NE(set, nullptr);
    const VorelGDI::CFillSolid green(0x00ff00);
    // The map gets a clone, so green stays as the test's own measure whatever the dialog does to
    // the stored fill.
    set->GetParams().GetFillMap()[u"Paint"] = ThemeGraphicParams::FillPtr(green.Clone());
    Run(IDOK, [&green](QWidget& sheet) {
        auto* edit = Control<QPushButton>(sheet, ThemeGraphicUserParamsPageFill::IDC_EDIT_SET);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(sheet, ThemeGraphicUserParamsPageFill::IDC_EDIT_OBJECT)->isEnabled());
        {
            // A second script answers the fill dialog while the sheet's own script is still
            // running. The braces end it before the next one is made.
            ScriptedDialogs fill;
            fill.AnswerCancel([](QWidget& window) {
                // Swatch 0 turns the fill into kind None, as the last checks show. Under Cancel
                // that pick has to be lost.
                static_cast<PropertyFill&>(window).GetSolidPage()->OnSwatchPicked(0);
            });
            edit->click();
            EXPECT_EQ(fill.GetShown(), std::vector<QString>{QStringLiteral("PropertyFill")});
        }
        ScriptedDialogs fill;
        fill.AnswerOK([&green](QWidget& window) {
            auto& dialog = static_cast<PropertyFill&>(window);
            // The dialog opens on green again, which shows that the pick made before Cancel did
            // not reach the level's fill.
            EXPECT_TRUE(dialog.GetSolidPage()->GetFill() == green);
            dialog.GetSolidPage()->OnSwatchPicked(0);
        });
        edit->click();
        EXPECT_EQ(fill.GetRemaining(), 0);
    });
    ThemeGraphicParams::FillPtr stored;
    ASSERT_TRUE(set->GetParams().GetFillMap().Lookup(u"Paint", stored, false));
    ASSERT_TRUE(stored);
    // Having no fill is stored as a fill object of kind None: the entry and its pointer stay,
    // unlike an unticked level, whose entry goes.
    EXPECT_EQ(stored->GetKind(), VorelGDI::CFill::Kind::None);
    ASSERT_TRUE(m_doc.GetCmdStack()->Undo());
    ASSERT_TRUE(set->GetParams().GetFillMap().Lookup(u"Paint", stored, false));
    EXPECT_TRUE(*stored == green);
}

// A font that is not installed shows the default face; OK stores it.
TEST_F(ThemeGraphicSettings, AFontNotInstalledShowsTheDefault)
{
    Declare({new ThemeGraphicRuleApplyGlyphAttsDelta(u"Face", u"Font")});
    ThemeGraphicParams::DeltaPtr delta(new Story::CGlyphAttsDelta);
    // The face has to be missing on the machine that runs the test, or the list would show it
    // instead of the default.
    delta->Add(Story::GlyphString::FontName, CString(u"No Such Face 123"));
    m_object->GetOwnParams().GetGlyphAttsDeltaMap()[u"Font"] = delta;
    QString shown;
    Run(IDOK, [&](QWidget& sheet) {
        auto* list = Control<CFontPreviewCombo>(sheet, ThemeGraphicUserParamsPageFont::IDC_FONT_OBJECT);
        ASSERT_NE(list, nullptr);
        shown = list->currentText();
        auto* page = static_cast<ThemeGraphicUserParamsDlg&>(sheet).GetPages().front().get();
        // One rule is declared, so the front page is the font page. No control is edited, so the
        // page is marked as changed by hand for OK to store what it shows.
        page->SetModified();
    });
    EXPECT_EQ(shown, QStringLiteral("Arial"));
    ThemeGraphicParams::DeltaPtr stored;
    ASSERT_TRUE(m_object->GetOwnParams().GetGlyphAttsDeltaMap().Lookup(u"Font", stored, false));
    Story::CAttValue face;
    ASSERT_TRUE(stored->Get(Story::CAttKey(Story::GlyphString::FontName), face));
    EXPECT_EQ(face.GetString(), CString(u"Arial"));
}
