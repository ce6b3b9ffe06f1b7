/*
 * Takes the edit dialogs of the web form controls through one cycle: load a control, initialise
 * the dialog, work its widgets as a user would, accept, and inspect the control it builds. The
 * dialogs are not run modally; InitDialog and accept are called directly, in that order, and
 * IsEnded tells whether OK was taken. A message box expected on the way needs its answer queued
 * before accept. The last two tests add a form around the control, since group names and option
 * names come from there.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QCoreApplication>
#include <QKeyEvent>

#include <functional>
#include <memory>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormButtonEditDlg.h"
#include "web/forms/ui/WebFormCaptchaEditDlg.h"
#include "web/forms/ui/WebFormCheckboxEditDlg.h"
#include "web/forms/ui/WebFormFileEditDlg.h"
#include "web/forms/ui/WebFormRadioEditDlg.h"
#include "web/forms/ui/WebFormTextAreaEditDlg.h"

namespace {

CString OnClick(const DrawObject& object)
{
    const CString* code = object.GetAnnotationPart().FindAnnotation(WebFormButtonEditDlg::kOnClickPlacement);
    return code ? *code : CString(u"<none>");
}

// Adds the item just when it is missing, so a second call overwrites the code and does not leave
// two items. The pointer is looked up again after the add, as the first lookup may have given
// null.
void SetOnClick(DrawObject& object, const CString& code)
{
    if (!object.GetAnnotationPart().FindAnnotation(WebFormButtonEditDlg::kOnClickPlacement))
        object.GetAnnotationPart().AddAnnotation(WebFormButtonEditDlg::kOnClickPlacement);
    *object.GetAnnotationPart().FindAnnotation(WebFormButtonEditDlg::kOnClickPlacement) = code;
}

} // namespace

// A label still at its type's default follows the type; one the user typed
// stays. Submit and Reset show their fixed code, locked; Normal shows the
// loaded code again, and OK on Submit leaves the code item alone.
TEST(ControlEditDialogs, ButtonTypeDrivesLabelAndCode)
{
    WebFormButtonObject button;
    // The label has to equal the default of the Normal type, or it would count as typed and not
    // follow the type.
    button.SetButtonLabel(LoadResString(WebFormButtonEditDlg::IDS_NORMAL_LABEL));
    SetOnClick(button, CString(u"go()"));
    WebFormButtonEditDlg dialog(false);
    dialog.Load(button);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetOnClickEdit()->text(), QStringLiteral("go()"));
    EXPECT_TRUE(dialog.GetOnClickEdit()->isEnabled());

    dialog.GetTypeButton(WebFormButtonType::Submit)->click();
    EXPECT_EQ(dialog.GetLabelEdit()->text(), QStringLiteral("Submit Button"));
    EXPECT_EQ(dialog.GetOnClickEdit()->text(), QStringLiteral("%form%.submit()"));
    EXPECT_FALSE(dialog.GetOnClickEdit()->isEnabled());
    // The label now equals the default of Submit, so it still counts as untouched and changes
    // again to that of Reset.
    dialog.GetTypeButton(WebFormButtonType::Reset)->click();
    EXPECT_EQ(dialog.GetLabelEdit()->text(), QStringLiteral("Reset Button"));
    EXPECT_EQ(dialog.GetOnClickEdit()->text(), QStringLiteral("%form%.reset()"));
    dialog.GetLabelEdit()->setText(QStringLiteral("Start again"));
    dialog.GetTypeButton(WebFormButtonType::Normal)->click();
    EXPECT_EQ(dialog.GetLabelEdit()->text(), QStringLiteral("Start again")) << "a typed label is kept";
    // The fixed texts of Submit and Reset went through the same edit, so the loaded code must have
    // been held apart from it to come back here.
    EXPECT_EQ(dialog.GetOnClickEdit()->text(), QStringLiteral("go()"));

    // The edit shows "%form%.submit()" when OK is pressed, yet the code item built below is still
    // "go()": for this type the edit's text is not stored.
    dialog.GetTypeButton(WebFormButtonType::Submit)->click();
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    const auto built = dialog.BuildControl();
    EXPECT_EQ(built->GetButtonType(), WebFormButtonType::Submit);
    EXPECT_EQ(built->GetButtonLabel(), CString(u"Start again"));
    EXPECT_EQ(OnClick(*built), CString(u"go()")) << "a submit button keeps its code item";
    EXPECT_EQ(button.GetButtonType(), WebFormButtonType::Normal) << "the loaded button is untouched";
}

// A normal button's code is what the edit holds when OK is pressed.
TEST(ControlEditDialogs, NormalButtonStoresItsCode)
{
    WebFormButtonObject button;
    button.SetButtonType(WebFormButtonType::Submit);
    WebFormButtonEditDlg dialog(false);
    dialog.Load(button);
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetTypeButton(WebFormButtonType::Normal)->click();
    dialog.GetOnClickEdit()->setText(QStringLiteral("alert('x')"));
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    EXPECT_EQ(OnClick(*dialog.BuildControl()), CString(u"alert('x')"));
}

// Every dialog with a name: blanks trimmed, an empty name taken, a name
// that is not one HTML name refused with its message (the radio button's
// speaks of groups), the dialog left open.
TEST(ControlEditDialogs, NamesAreTrimmedOrRefused)
{
    using Make = std::function<std::unique_ptr<WebFormControlEditDlg>()>;
    // One kind of dialog with a name, and the message it shows when it refuses one.
    struct Dialog
    {
        const char* what;
        // Makes a new loaded dialog for each name, because an accepted dialog has ended and cannot
        // be used for the next. Load takes the concrete control type, so it is called before the
        // dialog is handed on as its base class. The controls are captured by reference and
        // outlive the loop.
        Make make;
        UINT refusal;
    };
    WebFormButtonObject button;
    WebFormCheckboxObject checkbox;
    WebFormFileObject field;
    WebFormTextAreaObject area;
    WebFormRadioObject radio;
    const Dialog dialogs[] = {
        {"button",
         [&] {
             auto d = std::make_unique<WebFormButtonEditDlg>(false);
             d->Load(button);
             return std::unique_ptr<WebFormControlEditDlg>(std::move(d));
         },
         6280},
        {"check box",
         [&] {
             auto d = std::make_unique<WebFormCheckboxEditDlg>(true);
             d->Load(checkbox);
             return std::unique_ptr<WebFormControlEditDlg>(std::move(d));
         },
         6280},
        {"file field",
         [&] {
             auto d = std::make_unique<WebFormFileEditDlg>(true);
             d->Load(field);
             return std::unique_ptr<WebFormControlEditDlg>(std::move(d));
         },
         6280},
        {"text area",
         [&] {
             auto d = std::make_unique<WebFormTextAreaEditDlg>(true);
             d->Load(area);
             return std::unique_ptr<WebFormControlEditDlg>(std::move(d));
         },
         6280},
        {"radio button",
         [&] {
             // The null pointer means that the caller gives no list of group names.
             auto d = std::make_unique<WebFormRadioEditDlg>(true, nullptr);
             d->Load(radio);
             return std::unique_ptr<WebFormControlEditDlg>(std::move(d));
         },
         6237},
    };
    const struct
    {
        // Blanks at the ends are cut off before the check, so "  first.name  " passes, while the
        // blank inside "a b" does not. Dot, underscore, hyphen and colon may follow the first
        // character; "9lives" fails because it starts with a digit.
        const char* typed;
        bool accepted;
        const char16_t* stored;
    } names[] = {{"  first.name  ", true, u"first.name"}, {"", true, u""}, {"9lives", false, u""},
                 {"a b", false, u""}, {"x_1-2:3", true, u"x_1-2:3"}};
    for (const Dialog& kind : dialogs)
        for (const auto& name : names) {
            SCOPED_TRACE(std::string(kind.what) + " '" + name.typed + "'");
            auto dialog = kind.make();
            ASSERT_TRUE(dialog->InitDialog());
            // Where the dialog has this combo box, the name is typed into it; the other dialogs
            // have a plain edit for the name.
            if (auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("27488")))
                combo->setEditText(QString::fromUtf8(name.typed));
            else
                dialog->GetNameEdit()->setText(QString::fromUtf8(name.typed));
            // An answer is queued for refused names alone. For accepted names the list of shown
            // messages must stay empty.
            ScriptedMessageBoxes boxes;
            if (!name.accepted)
                boxes.Answer(IDOK);
            dialog->accept();
            EXPECT_EQ(dialog->IsEnded(), name.accepted);
            if (name.accepted)
                EXPECT_TRUE(boxes.GetShownIds().empty());
            else
                EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{kind.refusal});
        }
    // What was stored, through one dialog's result.
    WebFormFileEditDlg dialog(true);
    dialog.Load(field);
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetNameEdit()->setText(QStringLiteral("  first.name  "));
    dialog.accept();
    EXPECT_EQ(dialog.BuildControl()->GetName(), CString(u"first.name"));
}

// The next key typed into the access-key edit replaces the one there.
TEST(ControlEditDialogs, AccessKeyTakesTheLastKeyTyped)
{
    WebFormCheckboxObject checkbox;
    checkbox.SetAccessKey(u'q');
    WebFormCheckboxEditDlg dialog(true);
    dialog.Load(checkbox);
    ASSERT_TRUE(dialog.InitDialog());
    QLineEdit* key = dialog.GetAccessKeyEdit();
    EXPECT_EQ(key->text(), QStringLiteral("q"));
    // Real key events are sent, as setText would pass by the key handling under test. The key code
    // is counted from Key_A, so "b" gives Key_A + 1. The edit goes from q to a to b and never
    // holds two characters.
    for (const QChar typed : QStringLiteral("ab")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (typed.unicode() - u'a'), Qt::NoModifier, QString(typed));
        // sendEvent delivers at once and leaves the event with the caller, which suits an object
        // on the stack; postEvent would take it over and delete it later.
        QCoreApplication::sendEvent(key, &press);
    }
    EXPECT_EQ(key->text(), QStringLiteral("b"));
    dialog.accept();
    EXPECT_EQ(dialog.BuildControl()->GetAccessKey(), u'b');
}

// Outside a form the required rule cannot be changed, and OK stores the
// loaded one again; inside, OK keeps only the required rule, the number
// and e-mail rules return to their defaults, and a rule turned off keeps
// no message.
TEST(ControlEditDialogs, ValidationGroupFollowsTheForm)
{
    // Both dialogs below start from the same rules: required with a message, and a number from 1
    // to 9. Neither dialog offers the number rule, so it has to be gone from both results.
    WebFormValidationInfo rules;
    rules.SetNonEmpty(true, CString(u"Tick it"));
    rules.SetNumeric(true, true, 1, 9, CString(u"a number"));
    WebFormCheckboxObject checkbox;
    checkbox.SetValidationInfo(rules);
    {
        // The argument says whether the control lies in a form. Here it does not, so the box and
        // the message are locked and the loaded values must come through OK unchanged.
        WebFormCheckboxEditDlg outside(false);
        outside.Load(checkbox);
        ASSERT_TRUE(outside.InitDialog());
        EXPECT_FALSE(outside.GetRequiredBox()->isEnabled());
        EXPECT_FALSE(outside.GetMessageEdit()->isEnabled());
        outside.accept();
        const auto built = outside.BuildControl();
        EXPECT_TRUE(built->GetValidationInfo().GetNonEmpty());
        EXPECT_EQ(built->GetValidationInfo().GetNonEmptyMsg(), CString(u"Tick it"));
        EXPECT_FALSE(built->GetValidationInfo().GetNumeric());
    }
    WebFormTextAreaObject area;
    area.SetValidationInfo(rules);
    WebFormTextAreaEditDlg inside(true);
    inside.Load(area);
    ASSERT_TRUE(inside.InitDialog());
    EXPECT_TRUE(inside.GetMessageEdit()->isEnabled());
    // The rule was loaded as on, so this click turns it off. That locks the message as well, and
    // its text is not stored, though the edit was never cleared.
    inside.GetRequiredBox()->click();
    EXPECT_FALSE(inside.GetMessageEdit()->isEnabled());
    // The line feed typed here is stored as CR LF, and the blanks at both ends stay; names, in
    // contrast, are trimmed.
    inside.GetInitialEdit()->setPlainText(QStringLiteral("  two\nlines  "));
    inside.accept();
    const auto built = inside.BuildControl();
    EXPECT_FALSE(built->GetValidationInfo().GetNonEmpty());
    EXPECT_TRUE(built->GetValidationInfo().GetNonEmptyMsg().IsEmpty());
    EXPECT_FALSE(built->GetValidationInfo().GetNumeric());
    EXPECT_EQ(built->GetInitialText(), CString(u"  two\r\nlines  ")) << "the initial text is not trimmed";
}

// A text area's lines are stored with CR LF ends, where the page's drawing
// breaks them; the editor shows them as plain lines and gives them back.
TEST(ControlEditDialogs, TextAreaLinesKeepTheirLineEnds)
{
    WebFormTextAreaObject area;
    area.SetInitialText(CString(u"first\r\nsecond"));
    WebFormTextAreaEditDlg dialog(true);
    dialog.Load(area);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetInitialEdit()->toPlainText(), QStringLiteral("first\nsecond"));
    // OK without a change must give back the same text: CR LF becomes a single line feed in the
    // editor and CR LF again in the result, neither doubled nor lost.
    dialog.accept();
    EXPECT_EQ(dialog.BuildControl()->GetInitialText(), CString(u"first\r\nsecond"));
}

// An unknown language shows English, which OK then stores.
TEST(ControlEditDialogs, CaptchaLanguage)
{
    // A known code comes back as it was. For "xx" and for no language at all the list shows
    // English, and since OK stores what is shown, the result is "en" even though the user changed
    // nothing.
    const struct
    {
        const char16_t* stored;
        const char* shown;
        const char16_t* after;
    } cases[] = {{u"de", "Deutsch", u"de"}, {u"xx", "English", u"en"}, {u"", "English", u"en"},
                 {u"nl", "Nederlands", u"nl"}};
    for (const auto& test : cases) {
        WebFormCaptchaObject captcha;
        captcha.SetLanguage(CString(test.stored));
        // The label is set to show that the built control starts from the loaded one and is not a
        // blank one with a language.
        captcha.SetLabel(CString(u"kept"));
        WebFormCaptchaEditDlg dialog;
        dialog.Load(captcha);
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(dialog.GetLanguageList()->currentText(), QString::fromUtf8(test.shown));
        dialog.accept();
        const auto built = dialog.BuildControl();
        EXPECT_EQ(built->GetLanguage(), CString(test.after));
        EXPECT_EQ(built->GetLabel(), CString(u"kept"));
    }
}

// The group names offered are those of the control's form, sorted; a list
// given by the caller comes instead.
TEST(ControlEditDialogs, RadioGroupsOfTheFormAreOffered)
{
    DocumentFixture fixture;
    auto* form = new WebFormObject;
    auto* layer = new Layer;
    // The layer goes into the form and the form onto the page before the dialog is loaded, because
    // the dialog finds the other radio buttons through the edited control's place in this tree.
    form->AppendChild(layer);
    fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // The name b is used twice but offered once, and the offered order is sorted: b, a, b gives a,
    // b.
    for (const char16_t* name : {u"b", u"a", u"b"}) {
        auto* radio = new WebFormRadioObject;
        radio->SetName(CString(name));
        layer->AppendChild(radio);
    }
    // The first child is the first button appended, named b, so b is also the text the combo box
    // shows at the start.
    auto* edited = static_cast<WebFormRadioObject*>(layer->GetFirstChild());
    edited->SetValue(CString(u"v"));
    WebFormRadioEditDlg dialog(true, nullptr);
    dialog.Load(*edited);
    ASSERT_TRUE(dialog.InitDialog());
    QComboBox* groups = dialog.GetGroupCombo();
    ASSERT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->itemText(0), QStringLiteral("a"));
    EXPECT_EQ(groups->itemText(1), QStringLiteral("b"));
    EXPECT_EQ(groups->currentText(), QStringLiteral("b"));
    // The name need not be one of those offered; a new one starts a new group.
    groups->setEditText(QStringLiteral("size"));
    dialog.GetCheckedBox()->click();
    dialog.accept();
    const auto built = dialog.BuildControl();
    EXPECT_EQ(built->GetName(), CString(u"size"));
    EXPECT_TRUE(built->GetCheck());
    EXPECT_EQ(built->GetValue(), CString(u"v"));
    EXPECT_EQ(dialog.BuildHiddenValueCmd(), nullptr) << "an ordinary radio button changes no hidden value";

    // The form still holds a and b, so finding y first shows that the given list takes their place
    // and that it is sorted too. The list is passed by pointer and is declared before the dialog,
    // so it outlives it.
    const std::vector<CString> given = {CString(u"z"), CString(u"y")};
    WebFormRadioEditDlg wizard(true, &given);
    wizard.Load(*edited);
    ASSERT_TRUE(wizard.InitDialog());
    ASSERT_EQ(wizard.GetGroupCombo()->count(), 2);
    EXPECT_EQ(wizard.GetGroupCombo()->itemText(0), QStringLiteral("y"));
}

// An option button's name lives in the form: "os1" with no "on1" shows an
// empty box, and OK keeps the control's name and appends the pair.
TEST(ControlEditDialogs, OptionNameGoesIntoTheFormsHiddenValue)
{
    // Names and values are paired by their number: a control named "os0" has its option name in
    // the hidden value "on0".
    WebFormObject form;
    form.GetHiddenValues().SetValue(CString(u"on0"), CString(u"Colour"));
    WebFormOptionName first;
    first.Load(&form, CString(u"os0"));
    EXPECT_EQ(first.GetNumber(), 0);
    EXPECT_EQ(first.GetText(), CString(u"Colour"));
    WebFormOptionName second;
    second.Load(&form, CString(u"os1"));
    EXPECT_EQ(second.GetNumber(), 1);
    EXPECT_TRUE(second.GetText().IsEmpty());
    WebFormOptionName other;
    // The match is case-sensitive: "OS1" is not an option name, so the number is -1 and there is
    // no command to build.
    other.Load(&form, CString(u"OS1"));
    EXPECT_EQ(other.GetNumber(), -1);
    EXPECT_EQ(other.BuildHiddenValueCmd(CString(u"x")), nullptr);

    // The change to the form is a command, run here directly without the document's command stack.
    // The smart pointer holds it until the end of the test.
    Kernel::CPtr<DocumentCmd> command(second.BuildHiddenValueCmd(CString(u"Size")));
    ASSERT_TRUE(command);
    command->Do();
    EXPECT_EQ(form.GetHiddenValues().ToString(), CString(u"on0:Colour;on1:Size;"));
    // first was loaded before "on1" was added; it still finds its pair, as it goes by the number
    // 0.
    Kernel::CPtr<DocumentCmd> rename(first.BuildHiddenValueCmd(CString(u"Hue")));
    rename->Do();
    EXPECT_EQ(form.GetHiddenValues().ToString(), CString(u"on0:Hue;on1:Size;")) << "set in place, not appended";
}
