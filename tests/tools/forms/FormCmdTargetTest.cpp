/*
 * Sends the form commands to a page view and checks the field they prepare, the state they show
 * and the undo steps they leave. Run carries out a command, Update asks for its state, and Notify
 * reports a choice in a toolbar box; all three go through the view's OnCmdMsg. An insert leaves
 * its field waiting, where Target().GetFieldToPlace() finds it, and Place drags it into the
 * document. Scripts answer the dialogs and stand in for the toolbar's boxes, so they have to exist
 * before the command that needs them. Dumps of the document taken before and after show that
 * nothing else changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/cmdtargets/FormCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "pdf/forms/actions/CFormNamedAction.h"
#include "pdf/forms/actions/CFormResetAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/CFormSubmitWizard2.h"
#include "pdf/ui/forms/CFormSubmitWizard3.h"
#include "pdf/ui/forms/CFormSubmitWizard4.h"
#include "pdf/ui/forms/CFormSubmitWizard5.h"
#include "pdf/ui/forms/FormOptionsSheet.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "support/ScopedRegistryFiles.h"
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormComboBoxObject.h"
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormSignatureObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "support/ScriptedTextCombos.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"

namespace {

using T = FormCmdTarget;

// The page view of the fixture site, its commands sent as the menus and the
// context toolbar send them.
class FormCmdTargetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With snapping on, a drag could end somewhere other than at the coordinates given.
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        // Form fields are for printed publications, not web sites.
        harness.Document().SetDocMode(0);
        // The fixture's own preparations must not count, since the tests compare UndoSize with
        // exact numbers.
        Stack().Clear();
        harness.Settle();
    }

    bool Run(UINT id) { return harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // The CCmdUI travels as the extra argument and is filled in by whichever target handles the
    // id; the copy returned holds its enabled and checked state.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        harness.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    // The info carries no choice of its own. What was chosen is set beforehand in the scripted box
    // of the same id.
    void Notify(UINT id, int code)
    {
        CmdNotifyInfo info;
        harness.View().OnCmdMsg(id, code, &info, nullptr);
    }
    VCCmdStack& Stack() { return *harness.Document().GetCmdStack(); }
    FormCmdTarget& Target()
    {
        auto* target =
            dynamic_cast<FormCmdTarget*>(harness.View().GetCommandTargets().FindByClassName("FormCmdTarget"));
        EXPECT_NE(target, nullptr);
        return *target;
    }
    static CString NameOf(const FormObject* field)
    {
        CString name;
        field->GetName(name);
        return name;
    }
    Layer* Primary() { return harness.View().GetPrimaryLayer(harness.View().GetCurrentSpread()); }
    // Puts a field straight into the primary layer, past the placing tool and without an undo
    // step, which the tests that count steps rely on. Fields are 80000 wide and start 120000
    // apart, so column 1 spans 156000 to 236000 and leaves a gap of 40000 after column 0.
    FormObject* AddField(FormObject* field, int column)
    {
        field->FitToRect(CRect(36000 + column * 120000, 300000, 116000 + column * 120000, 324000), false);
        Primary()->AddObject(field, true);
        return field;
    }
    // The field waiting in the placing tool, put down with a drag.
    FormObject* Place(int column)
    {
        // Fetched before the drag, while the field is still waiting. A parent afterwards proves
        // that it went into the document; with no field waiting, or one left without a parent, the
        // result is null.
        FormObject* waiting = Target().GetFieldToPlace();
        const CPoint from(36000 + column * 120000, 420000);
        // Gives the same size as AddField, 80000 by 24000, but at 420000, below the row that
        // AddField fills.
        harness.Drag(from, from + CPoint(80000, 24000));
        harness.Settle();
        return waiting && waiting->GetParent() ? waiting : nullptr;
    }

    ViewHarness harness;
};

// Each insert hands the placing tool a field of its kind under its default
// name, and shows itself as on while that field waits; the others show
// off. Nothing is in the document until it is placed.
TEST_F(FormCmdTargetTest, EachInsertWaitsInThePlacingToolAndShowsAsOn)
{
    // The plain button and its flyout share kind and name. As both rows expect Button1, a field
    // that merely waits must not use up a number.
    const struct
    {
        UINT command;
        const CRuntimeClass* kind;
        const char16_t* name;
    } rows[] = {
        {T::ID_BUTTON, RUNTIME_CLASS(FormButtonObject), u"Button1"},
        {T::ID_BUTTON_FLYOUT, RUNTIME_CLASS(FormButtonObject), u"Button1"},
        {T::ID_RESET_BUTTON, RUNTIME_CLASS(FormButtonObject), u"Reset Button"},
        {T::ID_PRINT_BUTTON, RUNTIME_CLASS(FormButtonObject), u"Print Button"},
        {T::ID_CHECK_BOX, RUNTIME_CLASS(FormCheckBoxObject), u"Check1"},
        {T::ID_TEXT_FIELD, RUNTIME_CLASS(FormTextFieldObject), u"Text1"},
        {T::ID_COMBO_BOX, RUNTIME_CLASS(FormComboBoxObject), u"Combo1"},
        {T::ID_LIST_BOX, RUNTIME_CLASS(FormListBoxObject), u"List1"},
        {T::ID_RADIO_BUTTON, RUNTIME_CLASS(FormRadioButtonObject), u"Radio1"},
        {T::ID_SIGNATURE, RUNTIME_CLASS(FormSignatureObject), u"Signature1"},
    };
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_TRUE(Update(row.command).IsEnabled());
        ASSERT_TRUE(Run(row.command));
        const FormObject* waiting = Target().GetFieldToPlace();
        ASSERT_NE(waiting, nullptr);
        EXPECT_TRUE(waiting->IsKindOf(row.kind));
        EXPECT_EQ(NameOf(waiting), CString(row.name));
        // Every command is asked again after each insert, so a command that stays on after another
        // has replaced its field is caught as well.
        for (const auto& other : rows) {
            // The flyout's face is the plain button's command.
            const bool same = other.command == row.command ||
                              (other.kind == row.kind && std::u16string_view(other.name) == row.name);
            // The kind alone cannot tell the buttons apart, so the name is compared too: while the
            // plain button waits, its flyout shows 1, but the reset and print buttons show 0.
            EXPECT_EQ(Update(other.command).GetCheck(), same ? 1 : 0) << other.command;
        }
    }
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
}

// Three text fields inserted and placed in a row are Text1, Text2 and
// Text3, each placing one step.
TEST_F(FormCmdTargetTest, FieldsInsertedInARowGetNamesOfTheirOwn)
{
    std::vector<CString> names;
    // Each field is placed before the next is inserted, because a number counts as taken only once
    // its field is in the document.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Run(T::ID_TEXT_FIELD));
        FormObject* placed = Place(i);
        ASSERT_NE(placed, nullptr) << "placed " << i;
        names.push_back(NameOf(placed));
    }
    EXPECT_EQ(names, (std::vector<CString>{CString(u"Text1"), CString(u"Text2"), CString(u"Text3")}));
    // One step for each placing; the inserts add none.
    EXPECT_EQ(Stack().UndoSize(), 3);
}

// The ready-made buttons carry their action on mouse up: a reset, and the
// named print operation.
TEST_F(FormCmdTargetTest, ResetAndPrintButtonsCarryTheirActions)
{
    // A menuName of -1 marks an action whose menu name is not checked.
    const struct
    {
        UINT command;
        const CRuntimeClass* action;
        int menuName;
    } rows[] = {
        {T::ID_RESET_BUTTON, RUNTIME_CLASS(CFormResetAction), -1},
        {T::ID_PRINT_BUTTON, RUNTIME_CLASS(CFormNamedAction), 16},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        ASSERT_TRUE(Run(row.command));
        const FormObject* button = Target().GetFieldToPlace();
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->GetActions().GetCount(), 1u);
        const CFormAction* action = button->GetActions().GetAt(0);
        EXPECT_TRUE(action->IsKindOf(row.action));
        // Starts at -1 so that a GetEvent that leaves it untouched fails the test; the expected 0
        // stands for mouse up.
        int event = -1;
        action->GetEvent(event);
        EXPECT_EQ(event, 0);
        if (row.menuName >= 0) {
            int menuName = -1;
            action->GetMenuName(menuName);
            EXPECT_EQ(menuName, row.menuName);
        }
    }
}

// Submit Button runs the wizard first: Cancel makes nothing; on Finish the
// button's submit action goes to the form service with the form ID as one
// query value, or to the own address, in the format chosen.
TEST_F(FormCmdTargetTest, SubmitButtonTakesTheWizardsAnswers)
{
    // Supplies the address of the form service, on which the first row's URL is built.
    ScopedRegistryFiles registry([](VCRegistry& install) {
        install.Set(CString(u"Misc"), CString(u"FormSubmitRedirectURL"), CString(u"https://forms.example/in"));
    });
    {
        // The block ends this script before the rows below set up their own.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        ASSERT_TRUE(Run(T::ID_SUBMIT_BUTTON));
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("CFormSubmitWizard")});
        EXPECT_EQ(Target().GetFieldToPlace(), nullptr);
    }
    // In the first row the typed ID must stay one query value, so & becomes %26, the space %20 and
    // # becomes %23. Left as they are, & would begin another value and # would cut off the rest as
    // a fragment. In the second row the address is taken over unchanged, with its own query.
    const struct
    {
        bool own;
        const char16_t* typed;
        int format;
        const char16_t* url;
    } rows[] = {
        {false, u"a&b c#", 2, u"https://forms.example/in?formid=a%26b%20c%23"},
        {true, u"https://example.com/take?x=1", 3, u"https://example.com/take?x=1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.url).toStdString());
        ScriptedDialogs dialogs;
        // Runs while the wizard is open inside the Run call below, so holding row by reference is
        // fine.
        dialogs.Answer(ID_WIZFINISH, [&row](QWidget& window) {
            auto& wizard = dynamic_cast<CFormSubmitWizard&>(window);
            wizard.PressButton(PSBTN_NEXT);
            const UINT route = row.own ? UINT(CFormSubmitWizard2::IDC_OWN_ADDRESS) : UINT(CFormSubmitWizard2::IDC_ROUTE);
            // Controls are found by object name, which is their id as a decimal number. The choice
            // made here decides the next page: the form ID on page 3 or the web address on page 4.
            // The active page is therefore asked for again after each Next.
            wizard.GetActivePage()->findChild<QRadioButton*>(QString::number(route))->setChecked(true);
            wizard.PressButton(PSBTN_NEXT);
            const UINT edit = row.own ? UINT(CFormSubmitWizard4::IDC_WEB_ADDRESS) : UINT(CFormSubmitWizard3::IDC_FORM_ID);
            wizard.GetActivePage()->findChild<QLineEdit*>(QString::number(edit))->setText(QString::fromUtf16(row.typed));
            wizard.PressButton(PSBTN_NEXT);
            wizard.GetActivePage()
                ->findChild<QComboBox*>(QString::number(CFormSubmitWizard5::IDC_FORMAT))
                ->setCurrentIndex(row.format);
            wizard.PressButton(PSBTN_NEXT);
        });
        ASSERT_TRUE(Run(T::ID_SUBMIT_BUTTON));
        const FormObject* button = Target().GetFieldToPlace();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(NameOf(button), CString(u"Submit Button"));
        // The submit button must be told apart from the plain one, which stays off.
        EXPECT_EQ(Update(T::ID_SUBMIT_BUTTON).GetCheck(), 1);
        EXPECT_EQ(Update(T::ID_BUTTON).GetCheck(), 0);
        ASSERT_EQ(button->GetActions().GetCount(), 1u);
        const CFormAction* submit = button->GetActions().GetAt(0);
        EXPECT_TRUE(submit->IsKindOf(RUNTIME_CLASS(CFormSubmitAction)));
        CString url;
        // No format has the value -1, so a method that was never filled in cannot pass for the
        // chosen one.
        int method = -1;
        submit->GetURL(url);
        submit->GetExportMethod(method);
        EXPECT_EQ(url, CString(row.url));
        EXPECT_EQ(method, row.format);
    }
}

// Form Field Properties opens the options sheet for a selection of fields
// only; Cancel leaves no step.
TEST_F(FormCmdTargetTest, FieldPropertiesNeedsASelectionOfFieldsOnly)
{
    FormObject* text = AddField(new FormTextFieldObject(CString(u"Text")), 0);
    FormObject* check = AddField(new FormCheckBoxObject(CString(u"Check")), 1);
    // An ordinary shape on the same layer, used to spoil a selection of fields.
    auto* shape = new QuickShape;
    shape->SetShapeType(0);
    shape->FitToRect(CRect(300000, 500000, 340000, 540000), false);
    Primary()->AddObject(shape, true);
    harness.Settle();
    EXPECT_FALSE(Update(T::ID_FIELD_PROPERTIES).IsEnabled()) << "nothing selected";
    // With true the object replaces the selection, with false it is added to it.
    harness.View().SelectObject(text, true);
    harness.View().SelectObject(shape, false);
    EXPECT_FALSE(Update(T::ID_FIELD_PROPERTIES).IsEnabled()) << "a shape among the fields";
    harness.View().SelectObject(text, true);
    harness.View().SelectObject(check, false);
    ASSERT_TRUE(Update(T::ID_FIELD_PROPERTIES).IsEnabled());
    ScriptedDialogs dialogs;
    // The check runs while the sheet is open, before the Cancel. The cast to a reference throws if
    // some other window is shown.
    dialogs.AnswerCancel([](QWidget& window) {
        EXPECT_EQ(dynamic_cast<FormOptionsSheet&>(window).GetPageCount(), 2) << "general and appearance";
    });
    ASSERT_TRUE(Run(T::ID_FIELD_PROPERTIES));
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("FormOptionsSheet")});
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// In a web-site document every form command is off, and running one
// anyway hands the placing tool nothing.
TEST_F(FormCmdTargetTest, NothingWorksInAWebSiteDocument)
{
    // The tab order command also needs a field on the layer. With one present, only the document's
    // mode can be what turns it off.
    AddField(new FormTextFieldObject(CString(u"Text")), 0);
    harness.Document().SetDocMode(1);
    for (UINT id : {T::ID_BUTTON, T::ID_BUTTON_FLYOUT, T::ID_RESET_BUTTON, T::ID_PRINT_BUTTON, T::ID_CHECK_BOX,
                    T::ID_TEXT_FIELD, T::ID_COMBO_BOX, T::ID_LIST_BOX, T::ID_RADIO_BUTTON, T::ID_SIGNATURE,
                    T::ID_TAB_ORDER}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Update(id).IsEnabled());
        // The result is ignored; what counts is that no field waits afterwards.
        Run(id);
        EXPECT_EQ(Target().GetFieldToPlace(), nullptr);
    }
    harness.Document().SetDocMode(0);
}

// The context toolbar's font and size boxes: enabled for a selection of
// form fields only; what is chosen goes into every selected field as one
// step, "Auto" as the text "Auto" and 14 as "14".
TEST_F(FormCmdTargetTest, TheFontAndSizeBoxesSetEverySelectedField)
{
    // Takes the place of the toolbar's boxes, looked up by command id. Update writes what a box
    // shows into it, and Notify makes the command read chosenText from it.
    ScriptedTextCombos bar;
    FormObject* text = AddField(new FormTextFieldObject(CString(u"Text")), 0);
    FormObject* check = AddField(new FormCheckBoxObject(CString(u"Check")), 1);
    // The two fonts differ on purpose, so that the font box has no common value to show.
    text->SetFont(CString(u"Helvetica"));
    check->SetFont(CString(u"Courier"));
    auto* shape = new QuickShape;
    shape->SetShapeType(0);
    shape->FitToRect(CRect(300000, 500000, 340000, 540000), false);
    Primary()->AddObject(shape, true);
    harness.Settle();

    harness.View().SelectObject(text, true);
    harness.View().SelectObject(shape, false);
    EXPECT_FALSE(Update(T::ID_FONT_COMBO).IsEnabled()) << "a picture in the selection";
    EXPECT_FALSE(Update(T::ID_SIZE_COMBO).IsEnabled());

    harness.View().SelectObject(text, true);
    harness.View().SelectObject(check, false);
    EXPECT_TRUE(Update(T::ID_FONT_COMBO).IsEnabled());
    EXPECT_TRUE(bar[T::ID_FONT_COMBO].selected.IsEmpty()) << "two fonts show none";
    EXPECT_TRUE(Update(T::ID_SIZE_COMBO).IsEnabled());
    ASSERT_FALSE(bar[T::ID_SIZE_COMBO].items.empty());
    EXPECT_EQ(bar[T::ID_SIZE_COMBO].items.front(), CString(u"Auto"));

    // Taken after the fonts are set and before the first change through the boxes, since this is
    // the state the undoing at the end must reach.
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    bar[T::ID_FONT_COMBO].chosenText = u"Times";
    Notify(T::ID_FONT_COMBO, 100);
    for (const FormObject* field : {text, check}) {
        CString face;
        field->GetFont(face);
        EXPECT_EQ(face, CString(u"Times"));
    }
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The box shows the new font only after another update.
    Update(T::ID_FONT_COMBO);
    EXPECT_EQ(bar[T::ID_FONT_COMBO].selected, CString(u"Times")) << "one font shows";

    // The fraction is dropped: 9.5 is stored as "9" and shown as 9. A shown size of -1 means that
    // the box has no number, and its edit holds the text instead.
    const struct
    {
        const char16_t* chosen;
        const char16_t* stored;
        double shown;
    } sizes[] = {{u"Auto", u"Auto", -1}, {u"14", u"14", 14}, {u"9.5", u"9", 9}};
    for (const auto& row : sizes) {
        SCOPED_TRACE(QString::fromUtf16(row.chosen).toStdString());
        bar[T::ID_SIZE_COMBO].chosenText = row.chosen;
        // Cleared so that a value left by the previous row cannot pass. For Auto the expected -1
        // equals this starting value, so the edit's text is compared as well.
        bar[T::ID_SIZE_COMBO].shownSize = -1;
        bar[T::ID_SIZE_COMBO].edit = CString();
        Notify(T::ID_SIZE_COMBO, 100);
        for (const FormObject* field : {text, check}) {
            CString size;
            field->GetFontSize(size);
            EXPECT_EQ(size, CString(row.stored));
        }
        Update(T::ID_SIZE_COMBO);
        EXPECT_EQ(bar[T::ID_SIZE_COMBO].shownSize, row.shown);
        if (row.shown < 0)
            EXPECT_EQ(bar[T::ID_SIZE_COMBO].edit, CString(u"Auto"));
    }
    // One step for the font and three for the sizes. Were each of the two fields a step of its
    // own, there would be 8.
    EXPECT_EQ(Stack().UndoSize(), 4);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
}

} // namespace
