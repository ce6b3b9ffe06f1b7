/*
 * Runs the form action editor modally with scripted answers in place of a user, then checks the
 * action left in the caller's slot and the messages shown. Each script is registered before
 * DoModal and works on the live window, finding controls by number; the scripted OK or Cancel then
 * closes it. The slot carries an action in both directions: null asks for a new one, OK leaves a
 * result for the caller to own, and Cancel leaves null. One test also passes a transaction, so
 * that changes to other fields join the same undo step.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "pdf/forms/FormActionCmd.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/actions/CFormResetAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "pdf/forms/FormSubmitAddress.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/FormActionEditDlg.h"
#include "pdf/ui/forms/FormJavaScriptActionDlg.h"
#include "pdf/ui/forms/FormResetActionDlg.h"
#include "pdf/ui/forms/FormSubmitActionDlg.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ScopedRegistryFiles.h"
#include "support/document/DocumentFixture.h"

namespace {

// Controls carry their number as object name. findChild searches nested widgets too, so the
// settings shown for the chosen kind are found from the dialog itself. It gives null for an
// unknown number or another widget class, and most callers use the result unchecked.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// A site whose first page holds the text fields Name and City.
struct FieldsFixture : DocumentFixture
{
    FieldsFixture()
    {
        for (const char16_t* name : {u"Name", u"City"}) {
            auto* field = new FormTextFieldObject(CString(name));
            field->FitToRect(CRect(0, 0, 72000, 20000), false);
            // The layer takes the field, while the list below keeps a plain pointer for the tests:
            // index 0 is Name and 1 is City, usable as long as the fixture's document lives.
            GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(field, true);
            fields.push_back(field);
        }
    }
    // Returns a new action that nothing owns yet; the tests pass it straight to AddAction.
    CFormAction* Script(const char16_t* name, const char16_t* text)
    {
        auto* action = new CFormJavaScriptAction;
        action->SetEvent(0);
        action->SetScriptName(CString(name));
        action->SetScript(CString(text));
        return action;
    }
    static CString ScriptOf(const CFormAction* action)
    {
        // The string starts empty, so an action that supplies no script compares as empty.
        CString script;
        action->GetScript(script);
        return script;
    }
    std::vector<FormObject*> fields;
};

} // namespace

// A new action opens as a page jump on mouse up; switching to a web link
// keeps the event and drops the page; OK refuses an empty address, then
// the slot holds the link.
TEST(FormActionEditDlgTest, ANewActionSwitchesKindAndKeepsItsEvent)
{
    FieldsFixture f;
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        EXPECT_EQ(Control<QLabel>(window, FormActionEditDlg::IDC_FIELD_NAME)->text(), QStringLiteral("Name"));
        auto* kind = Control<QComboBox>(window, FormActionEditDlg::IDC_KIND);
        auto* event = Control<QComboBox>(window, FormActionEditDlg::IDC_EVENT);
        EXPECT_EQ(kind->currentIndex(), 0) << "a page of this document";
        EXPECT_EQ(event->currentIndex(), 0) << "on mouse up";
        // The event is changed before the kind, so the 2 found at the end must have been carried
        // over from the page jump to the web link.
        event->setCurrentIndex(2);
        kind->setCurrentIndex(3);
        EXPECT_NE(window.findChild<QWidget*>(QString::number(27241)), nullptr) << "the link's settings show";
        // This first OK finds the address empty: it shows a message and leaves the dialog open.
        // The address is typed afterwards, and the scripted OK that follows the lambda succeeds.
        dynamic_cast<FormActionEditDlg&>(window).accept();
        Control<QLineEdit>(window, 27241)->setText(QStringLiteral("https://example.com/"));
    });
    CFormAction* slot = nullptr;
    FormActionEditDlg editor(nullptr, f.fields[0], &slot);
    ASSERT_EQ(editor.DoModal(), IDOK);
    // The whole list is compared, so a second message, for instance from the later OK, would fail
    // the test too.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{2637}) << "the first OK found no address";
    // After OK the action in the slot belongs to the caller; the unique_ptr frees it even if a
    // later check stops the test.
    std::unique_ptr<CFormAction> action(slot);
    ASSERT_NE(dynamic_cast<CFormURLAction*>(action.get()), nullptr);
    // The -1 values show whether a getter wrote anything: page stays at -1 because the link stores
    // no page, while event becomes 2.
    int event = -1;
    int page = -1;
    CString url;
    action->GetEvent(event);
    action->GetDestination(page);
    action->GetURL(url);
    EXPECT_EQ(event, 2);
    EXPECT_EQ(page, -1) << "the page jump's settings went with it";
    EXPECT_EQ(url, CString(u"https://example.com/"));
}

// Cancel, even after the kind changed, empties the slot; what was built on
// the way is gone (the sanitiser sees a leak otherwise).
TEST(FormActionEditDlgTest, CancelEmptiesTheSlot)
{
    FieldsFixture f;
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([](QWidget& window) { Control<QComboBox>(window, FormActionEditDlg::IDC_KIND)->setCurrentIndex(6); });
    // The editor takes over the action it is given. After Cancel the slot is null and the test
    // deletes nothing, so a caller who still needs the original must pass a copy.
    CFormAction* slot = new CFormGotoAction;
    FormActionEditDlg editor(nullptr, f.fields[0], &slot);
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(slot, nullptr);
}

// Each kind refuses what it cannot store, with its message, and stays.
TEST(FormActionEditDlgTest, EachKindRefusesWhatItCannotStore)
{
    // Each row has a position in the kind list, the message expected and the input to type. Rows
    // with an empty function rely on the settings being unacceptable as they first appear.
    const struct
    {
        int kind;
        UINT message;
        std::function<void(QWidget&)> type;
    } rows[] = {
        {0, 2635, [](QWidget& w) { Control<QLineEdit>(w, 25948)->setText(QStringLiteral("0")); }},
        {1, 2429, [](QWidget& w) { Control<QLineEdit>(w, 25948)->setText(QStringLiteral("2")); }},
        {2, 2429, [](QWidget&) {}},
        {3, 2637, [](QWidget&) {}},
        {5, 2631, [](QWidget&) {}},
        {6, 2637, [](QWidget&) {}},
        {8, 2429, [](QWidget&) {}},
    };
    // The fixture, message list and dialog script are made anew for each row, so a message from
    // one kind cannot be counted for another.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        FieldsFixture f;
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([&row](QWidget& window) {
            // The kind comes first, because the control a row types into belongs to that kind's
            // settings.
            Control<QComboBox>(window, FormActionEditDlg::IDC_KIND)->setCurrentIndex(row.kind);
            row.type(window);
            dynamic_cast<FormActionEditDlg&>(window).accept();
        });
        CFormAction* slot = nullptr;
        FormActionEditDlg editor(nullptr, f.fields[0], &slot);
        EXPECT_EQ(editor.DoModal(), IDCANCEL) << "OK was refused, so the dialog stayed for Cancel";
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.message});
    }
}

// A submit action to the form service opens with the service ticked and
// the form ID, decoded, in the box; turning the service off offers the
// whole PDF and the address typed for that route.
TEST(FormActionEditDlgTest, ASubmitToTheServiceOpensWithItsFormId)
{
    // The service address has to be in place before GetRedirectAddress is called below to build
    // the submit address.
    ScopedRegistryFiles registry([](VCRegistry& install) {
        install.Set(CString(u"Misc"), CString(u"FormSubmitRedirectURL"), CString(u"https://forms.example/in"));
    });
    FieldsFixture f;
    auto* submit = new CFormSubmitAction;
    submit->SetEvent(0);
    // The ID contains &, which separates parameters in a URL. It comes back as a&b only if
    // building encodes it and the dialog decodes it.
    submit->SetURL(FormSubmitAddress::Build(CFormSubmitWizard::GetRedirectAddress(), CString(u"a&b")));
    submit->SetExportMethod(2);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        EXPECT_TRUE(Control<QCheckBox>(window, FormSubmitActionDlg::IDC_USE_SERVICE)->isChecked());
        EXPECT_EQ(Control<QLineEdit>(window, FormSubmitActionDlg::IDC_ADDRESS)->text(), QStringLiteral("a&b"));
        auto* format = Control<QComboBox>(window, FormSubmitActionDlg::IDC_FORMAT);
        // With the service on there are three formats and the stored method 2 is the index chosen.
        // Turning it off adds a fourth.
        EXPECT_EQ(format->count(), 3);
        EXPECT_EQ(format->currentIndex(), 2);
        Control<QCheckBox>(window, FormSubmitActionDlg::IDC_USE_SERVICE)->setChecked(false);
        EXPECT_EQ(format->count(), 4);
        // The form ID is not carried over as an address: the box is empty when the route changes.
        EXPECT_TRUE(Control<QLineEdit>(window, FormSubmitActionDlg::IDC_ADDRESS)->text().isEmpty());
        Control<QLineEdit>(window, FormSubmitActionDlg::IDC_ADDRESS)->setText(QStringLiteral("https://me.example/"));
        // Index 3 exists only while the service is off, so this must follow the unticking above.
        // It is stored as export method 3.
        format->setCurrentIndex(3);
    });
    CFormAction* slot = submit;
    FormActionEditDlg editor(nullptr, f.fields[0], &slot);
    ASSERT_EQ(editor.DoModal(), IDOK);
    std::unique_ptr<CFormAction> action(slot);
    CString url;
    int method = -1;
    action->GetURL(url);
    action->GetExportMethod(method);
    EXPECT_EQ(url, CString(u"https://me.example/"));
    EXPECT_EQ(method, 3);
}

// A script given to a name other fields' mouse actions carry reaches them
// as replacements in the sheet's step: one Undo takes every field back.
TEST(FormActionEditDlgTest, AScriptSharedByNameIsUndoneWithTheStep)
{
    FieldsFixture f;
    // Two separate actions with the same name and script, one for each field: the name alone links
    // them.
    CFormAction* mine = f.Script(u"calc", u"a();");
    CFormAction* theirs = f.Script(u"calc", u"a();");
    f.fields[0]->AddAction(mine);
    f.fields[1]->AddAction(theirs);
    VCCmdStack& stack = *f.GetDocument().GetCmdStack();
    // Clears whatever the setup left, so that the single undo step counted below is the one made
    // in the block.
    stack.Clear();
    {
        // The block ends the transaction before the scripts and the undo stack are examined.
        CmdTransaction transaction(&f.GetDocument(), CString());
        // The editor gets a clone because it takes over what is in the slot, while the original
        // must stay on its field for the Replace command to find.
        CFormAction* slot = mine->Clone();
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            Control<QPlainTextEdit>(window, FormJavaScriptActionDlg::IDC_SCRIPT)->setPlainText(QStringLiteral("b();"));
        });
        // This test hands over the transaction, where the others pass null. It is the way the
        // editor's change to the City field gets into the same step as the Replace below.
        FormActionEditDlg editor(&transaction, f.fields[0], &slot);
        ASSERT_EQ(editor.DoModal(), IDOK);
        Selection one(&f.GetDocument(), f.fields[0]);
        // The command covers the Name field alone, so the new script found on City afterwards
        // comes from the editor.
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FormActionCmd(FormActionCmd::Replace, mine, slot)),
                                   &one);
    }
    EXPECT_EQ(FieldsFixture::ScriptOf(f.fields[0]->GetActions().GetAt(0)), CString(u"b();"));
    EXPECT_EQ(FieldsFixture::ScriptOf(f.fields[1]->GetActions().GetAt(0)), CString(u"b();"));
    ASSERT_EQ(stack.UndoSize(), 1);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(FieldsFixture::ScriptOf(f.fields[0]->GetActions().GetAt(0)), CString(u"a();"));
    EXPECT_EQ(FieldsFixture::ScriptOf(f.fields[1]->GetActions().GetAt(0)), CString(u"a();"))
        << "the other field's script comes back too";
}

// A name another field's script already has: Yes takes that script, No
// goes back to the name; after a press on Cancel nothing is asked.
TEST(FormActionEditDlgTest, ANameInUseOffersItsScript)
{
    // Each answer gets its own document and dialog. The answer is queued before the dialog opens,
    // since the question comes up while the script runs.
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        FieldsFixture f;
        f.fields[1]->AddAction(f.Script(u"calc", u"theirs();"));
        ScriptedMessageBoxes boxes;
        boxes.Answer(answer);
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([answer](QWidget& window) {
            Control<QComboBox>(window, FormActionEditDlg::IDC_KIND)->setCurrentIndex(9);
            Control<QLineEdit>(window, FormJavaScriptActionDlg::IDC_NAME)->setText(QStringLiteral("calc"));
            auto* script = window.findChild<FormJavaScriptActionDlg*>();
            // A failed ASSERT leaves only this lambda; the dialog is still cancelled and the test
            // goes on.
            ASSERT_NE(script, nullptr);
            // The check is called directly, so the test does not depend on which event in the
            // window would start it. With Yes the box then holds theirs(); and with No it stays
            // empty.
            script->CheckScriptName();
            EXPECT_EQ(Control<QPlainTextEdit>(window, FormJavaScriptActionDlg::IDC_SCRIPT)->toPlainText(),
                      answer == IDYES ? QStringLiteral("theirs();") : QString());
        });
        CFormAction* slot = nullptr;
        FormActionEditDlg editor(nullptr, f.fields[0], &slot);
        editor.DoModal();
        // Exactly one question: cancelling with the name still in use must not ask again.
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{5380});
    }
}

// A reset of chosen fields opens with them chosen (found without case);
// All fields stores no names and leaves nothing out.
TEST(FormActionEditDlgTest, AResetOfChosenFieldsOpensWithThemChosen)
{
    FieldsFixture f;
    auto* reset = new CFormResetAction;
    reset->SetEvent(0);
    // The name is in lower case while the field is called City, so the item is selected only if
    // case is ignored.
    reset->SetNameList({CString(u"city")});
    // With 0 the list names the fields to reset; with 1 it names those to leave out.
    reset->SetExclude(0);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto* list = Control<QListWidget>(window, FormResetActionDlg::IDC_FIELDS);
        ASSERT_EQ(list->count(), 2);
        EXPECT_TRUE(list->isEnabled());
        EXPECT_FALSE(list->item(0)->isSelected());
        EXPECT_TRUE(list->item(1)->isSelected());
        EXPECT_TRUE(Control<QRadioButton>(window, FormResetActionDlg::IDC_SELECTED)->isChecked());
        // click() acts as a user's press and emits clicked, which setChecked would not do.
        Control<QRadioButton>(window, FormResetActionDlg::IDC_ALL)->click();
        EXPECT_FALSE(list->isEnabled());
    });
    CFormAction* slot = reset;
    FormActionEditDlg editor(nullptr, f.fields[0], &slot);
    ASSERT_EQ(editor.DoModal(), IDOK);
    std::unique_ptr<CFormAction> action(slot);
    // Starts with an entry on purpose: a getter that left the vector alone would be noticed, so
    // the empty result must have been written.
    std::vector<CString> names{CString(u"left")};
    int exclude = -1;
    action->GetNameList(names);
    action->GetExclude(exclude);
    EXPECT_TRUE(names.empty());
    // No names together with exclude 1 means that nothing is left out, which is how a reset of all
    // fields is stored.
    EXPECT_EQ(exclude, 1);
}
