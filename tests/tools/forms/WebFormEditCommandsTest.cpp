/*
 * Runs the edit commands for form objects against a live view and checks what each leaves on the
 * undo stack. Put adds an object straight to the page's layer and selects it, Update asks whether
 * a command is enabled for that selection, and Run sends the command while a ScriptedDialogs
 * object answers the dialog. Editing a control or a CAPTCHA puts another object in its place, so
 * those tests fetch the result through Selected and keep the old pointer to see Undo bring it
 * back; the image button setting is read from the shape itself.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <memory>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/DialogService.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace {

constexpr UINT ID_EDIT_FORM_OBJECT = 35369;
constexpr UINT ID_EDIT_CAPTCHA = 35347;
constexpr UINT ID_IMAGE_BUTTON = 35356;

class WebFormEditCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        Stack().Clear();
        harness.Settle();
    }

    bool Run(UINT id) { return harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // The handler writes its answer into the local CCmdUI through the pointer, and the caller gets
    // that object back to read the enabled state or the check mark.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        harness.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    VCCmdStack& Stack() { return *harness.Document().GetCmdStack(); }
    // The layer is reached through the fixture object A, so A must exist and have a Layer as its
    // direct parent; otherwise the cast gives null.
    Layer* PageLayer() { return dynamic_cast<Layer*>(harness.Site().Find(u"A")->GetParentDrawObject()); }
    // The object on the page, inside a form when asked, and selected.
    DrawObject* Put(DrawObject* object, bool inForm)
    {
        // The form gets a layer of its own and the object goes under that layer, giving page
        // layer, form, layer, object. The tree is complete before the form is added to the page.
        if (inForm) {
            auto* form = new WebFormObject;
            form->FitToRect(CRect(0, 0, 300000, 200000), false);
            auto* layer = new Layer;
            form->AppendChild(layer);
            layer->AppendChild(object);
            PageLayer()->AddObject(form, true);
        } else {
            PageLayer()->AddObject(object, true);
        }
        object->FitToRect(CRect(0, 0, 60000, 20000), false);
        // The commands are sent without naming an object, so the selection is what tells them
        // which one to edit.
        harness.View().SelectObject(object, true);
        return object;
    }
    // The object that now stands where the edited one stood.
    DrawObject* Selected()
    {
        Selection* selection = harness.View().GetSelection();
        return selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
    }

    ViewHarness harness;
};

// The name control has the same object name in each dialog but is a line edit in some and a combo
// box in others, so both types are tried. A missing control is recorded as a failure without
// ending the callback.
void SetName(QWidget& window, const QString& name)
{
    if (auto* edit = window.findChild<QLineEdit*>(QStringLiteral("27488")))
        edit->setText(name);
    else if (auto* combo = window.findChild<QComboBox*>(QStringLiteral("27488")))
        combo->setEditText(name);
    else
        ADD_FAILURE() << "no name control";
}

} // namespace

// Each control's own dialog opens from Edit Form Object; OK is one undo step
// named after the control, Undo brings the old control back, and Cancel
// changes nothing.
TEST_F(WebFormEditCommandsTest, EveryControlIsEditedInOneNamedStep)
{
    struct Case
    {
        // A factory rather than an object, so that a control is created only when its case runs.
        std::function<WebFormBaseObject*()> make;
        const char16_t* description;
        const char* dialog;
    };
    const Case cases[] = {
        {[] { return new WebFormButtonObject; }, u"Edit Form Button", "WebFormButtonEditDlg"},
        {[] { return new WebFormCheckboxObject; }, u"Edit Form Checkbox", "WebFormCheckboxEditDlg"},
        {[] { return new WebFormComboboxObject; }, u"Edit Form Combo Box", "WebFormComboboxEditDlg"},
        {[] { return new WebFormFileObject; }, u"Edit Form File Browser", "WebFormFileEditDlg"},
        {[] { return new WebFormRadioObject; }, u"Edit Form Radio Button", "WebFormRadioEditDlg"},
        {[] { return new WebFormTextAreaObject; }, u"Edit Form Text Area", "WebFormTextAreaEditDlg"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.dialog);
        // Steps left by the case before would spoil the counts of 0 and 1 expected below.
        Stack().Clear();
        auto* control = static_cast<WebFormBaseObject*>(Put(test.make(), true));
        control->SetName(CString(u"before"));
        ASSERT_TRUE(Update(ID_EDIT_FORM_OBJECT).IsEnabled());
        {
            // The script lives in a block of its own, so the cancelling answer is gone before the
            // next block sets up the OK answer.
            ScriptedDialogs script;
            script.AnswerCancel([](QWidget& window) { SetName(window, QStringLiteral("cancelled")); });
            ASSERT_TRUE(Run(ID_EDIT_FORM_OBJECT));
            ASSERT_EQ(script.GetShown().size(), 1u);
            EXPECT_EQ(script.GetShown()[0], QString::fromLatin1(test.dialog));
        }
        // Zero also shows that Put leaves no step of its own: it adds to the layer directly, not
        // through a command.
        EXPECT_EQ(Stack().UndoSize(), 0);
        EXPECT_EQ(control->GetName(), CString(u"before"));

        {
            ScriptedDialogs script;
            // The blanks around the name are deliberate: " after " must come back as "after", so
            // the edit has to trim what was typed.
            script.AnswerOK([](QWidget& window) { SetName(window, QStringLiteral(" after ")); });
            ASSERT_TRUE(Run(ID_EDIT_FORM_OBJECT));
        }
        ASSERT_EQ(Stack().UndoSize(), 1);
        EXPECT_EQ(Stack().GetUndoDescription(0, 100), CString(test.description));
        auto* edited = dynamic_cast<WebFormBaseObject*>(Selected());
        ASSERT_NE(edited, nullptr);
        EXPECT_EQ(edited->GetName(), CString(u"after"));
        // The replacement must be of the same class as the control it stands for, not merely some
        // form object.
        EXPECT_EQ(edited->GetRuntimeClass(), control->GetRuntimeClass());
        ASSERT_TRUE(Stack().Undo());
        // The old control is read again after it was replaced, so the undo step has to keep it
        // alive rather than delete it.
        EXPECT_EQ(control->GetName(), CString(u"before"));
        EXPECT_NE(control->GetParent(), nullptr) << "Undo puts the old control back";
        harness.View().ClearSelection(false);
    }
}

// A CAPTCHA has no Edit Form Object; its own command edits the language.
TEST_F(WebFormEditCommandsTest, ACaptchaIsEditedThroughItsOwnCommand)
{
    auto* captcha = static_cast<WebFormCaptchaObject*>(Put(new WebFormCaptchaObject, true));
    EXPECT_FALSE(Update(ID_EDIT_FORM_OBJECT).IsEnabled());
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            // Index 2 is the third entry of the list and must come out as the language code "de"
            // below.
            window.findChild<QComboBox*>(QStringLiteral("24314"))->setCurrentIndex(2);
        });
        ASSERT_TRUE(Run(ID_EDIT_CAPTCHA));
    }
    auto* edited = dynamic_cast<WebFormCaptchaObject*>(Selected());
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->GetLanguage(), CString(u"de"));
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), CString(u"Edit Form CAPTCHA"));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_NE(captcha->GetParent(), nullptr);
}

// A shape made an image button through the button dialog's second mode,
// as one step that Undo takes back.
TEST_F(WebFormEditCommandsTest, ImageButtonSettingsAreOneStep)
{
    auto* button = new WebFormButtonObject;
    Put(button, true);
    auto* shape = new QuickShape;
    shape->SetShapeType(0);
    shape->FitToRect(CRect(0, 0, 40000, 30000), true);
    PageLayer()->AddObject(shape, true);
    harness.Settle();
    DrawObject* picture = shape;
    harness.View().SelectObject(picture, true);
    ASSERT_TRUE(picture->CanBeImageButton());
    ASSERT_TRUE(Update(ID_IMAGE_BUTTON).IsEnabled());
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto* box = window.findChild<QCheckBox*>(QStringLiteral("27477"));
            // A fatal assertion inside the lambda leaves only the lambda, so the dialog is still
            // answered and the test goes on to its later checks.
            ASSERT_NE(box, nullptr);
            // A click toggles the box, so it is sent only when the box is off; clicking a box that
            // is already on would switch the setting off.
            if (!box->isChecked())
                box->click();
        });
        ASSERT_TRUE(Run(ID_IMAGE_BUTTON));
    }
    // Read from the same pointer as before the command: here the shape keeps its identity and only
    // its form information changes.
    const WebFormObjectInfo* info = picture->GetWebFormObjectInfo(false);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->GetImageButton());
    EXPECT_EQ(Update(ID_IMAGE_BUTTON).GetCheck(), 1);
    ASSERT_TRUE(Stack().Undo());
    // Undo may either remove the information altogether or leave it with the flag off; both pass,
    // and the first test guards the second against null.
    EXPECT_FALSE(picture->GetWebFormObjectInfo(false) && picture->GetWebFormObjectInfo(false)->GetImageButton());
}
