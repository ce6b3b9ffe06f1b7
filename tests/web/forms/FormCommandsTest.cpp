/*
 * Checks that the commands that edit forms, form controls and image buttons can be done, undone
 * and redone without losing or mixing up state. The first test sends seven commands through one
 * sequence and compares a text of the edited object before and after each run; the other two look
 * closer at hidden values and at who holds the redirect link. The commands work on objects that
 * live in the test, so those objects must outlive them, and a command gets its new values through
 * setters or its constructor before the first Do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/Hyperlink.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/mfc/StringFormat.h"
#include "support/TestShape.h"
#include "web/forms/EditImageButtonSettingsCmd.h"
#include "web/forms/EditWebFormBaseObjectCmd.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/EditWebFormEditObjectCmd.h"
#include "web/forms/EditWebFormObjectInfoCmd.h"
#include "web/forms/WebFormEditObject.h"

namespace {

// What the commands touch, as one comparable text.
CString State(const WebFormObject& form)
{
    CString state;
    // The redirect link goes in as its address, so a copy of the link or another link shows up as
    // a change even if its content is equal.
    state.Format(u"%s|%d|%s|%s|%d|%d|%d|%d|%s|%s|%p", form.GetFormName(), static_cast<int>(form.GetSubmitType()),
                 form.GetAction(), form.GetEncoding(), form.GetCharset(), int(form.GetPost()),
                 int(form.GetUseCaptchaGateway()), form.GetTarget().GetTargetType(), form.GetTarget().GetTargetName(),
                 form.GetHiddenValues().ToString(), static_cast<const void*>(form.GetRedirectLink()));
    return state;
}

} // namespace

// An odd number of runs leaves the new state and an even number the old one, because a run
// exchanges what the command holds with what the object holds. After one Undo, three calls of Do
// give new, old, new, which must equal the state after the first Do.
TEST(FormCommands, EachRunTogglesSoThreeRunsEqualOne)
{
    // The form, the field and the picture are shared by the cases and captured by reference, so
    // each case has to leave them as it found them.
    WebFormObject form;
    form.SetFormName(CString(u"old"));
    form.GetHiddenValues().SetValue(CString(u"a"), CString(u"1"));
    form.GetHiddenValues().SetValue(CString(u"b"), CString(u"2"));
    WebFormEditObject field;
    field.SetName(CString(u"first"));
    TestShape picture;

    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<DocumentCmd>()> make;
        std::function<CString()> state;
    };
    const Case cases[] = {
        {"form settings",
         [&] {
             auto cmd = std::make_unique<EditWebFormCmd>(form);
             cmd->SetSettings(CString(u"new"), WebFormSubmitType::WebResources, CString(u"a,b|c,b"), nullptr,
                              nullptr, CString(u"multipart/form-data"), 65001, false, true,
                              HyperlinkTarget(HyperlinkTarget::New), new Hyperlink);
             return cmd;
         },
         [&] { return State(form); }},
        {"hidden values only",
         [&] {
             auto cmd = std::make_unique<EditWebFormCmd>(form);
             // A local list that is gone before the command runs; its one entry takes the place of
             // both a and b.
             NameValueList values;
             values.SetValue(CString(u"z"), CString(u"26"));
             cmd->SetHiddenValues(values);
             return cmd;
         },
         [&] { return State(form); }},
        {"submit type and gateway",
         [&] {
             auto cmd = std::make_unique<EditWebFormCmd>(form);
             cmd->SetSubmitType(2);
             cmd->SetUseCaptchaGateway(true);
             return cmd;
         },
         [&] { return State(form); }},
        {"control name",
         [&] {
             auto cmd = std::make_unique<EditWebFormBaseObjectCmd>(field);
             cmd->SetName(CString(u"second"));
             return cmd;
         },
         [&] { return field.GetName(); }},
        {"confirmation flag",
         [&] {
             auto cmd = std::make_unique<EditWebFormEditObjectCmd>(field);
             cmd->SetConfTargetEmail(true);
             return cmd;
         },
         [&] { return CString(field.GetConfTargetEmail() ? u"on" : u"off"); }},
        {"image button",
         [&] {
             auto cmd = std::make_unique<EditImageButtonSettingsCmd>();
             cmd->Set(&picture, true, WebFormObjectInfo::ActionSubmit, CString(u"go()"));
             return cmd;
         },
         [&] {
             // The record can be null and then reads as zeros, so a picture without a record and
             // one whose record holds zeros give the same text.
             const WebFormObjectInfo* info = picture.GetWebFormObjectInfo(false);
             CString state;
             state.Format(
                 u"%d|%d|%s", info ? int(info->GetImageButton()) : 0, info ? info->GetImageButtonAction() : 0,
                 *picture.GetAnnotationPart().FindAnnotation(EditImageButtonSettingsCmd::kOnClickPlacement));
             return state;
         }},
        {"form record",
         [&] {
             // This record ends with the lambda, before Do is called on the command.
             WebFormObjectInfo info;
             info.SetLabelNextWebFormItem(true);
             info.SetRadioIndex(4);
             return std::make_unique<EditWebFormObjectInfoCmd>(picture, info);
         },
         [&] {
             // A missing record and an empty one both count as empty, so undo may leave either
             // behind.
             const WebFormObjectInfo* info = picture.GetWebFormObjectInfo(false);
             return CString(info && !info->IsEmpty() ? u"set" : u"empty");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Read before the command is made, so a change made by its constructor or setters would
        // show up after Undo.
        const CString before = test.state();
        auto cmd = test.make();
        cmd->Do();
        const CString after = test.state();
        // Without this check a command that does nothing would pass every comparison below.
        EXPECT_NE(after, before);
        cmd->Undo();
        EXPECT_EQ(test.state(), before);
        cmd->Redo();
        EXPECT_EQ(test.state(), after);
        // Undo the redo and run it three times: the same as once.
        cmd->Undo();
        cmd->Do();
        cmd->Do();
        cmd->Do();
        EXPECT_EQ(test.state(), after);
        // Puts the shared objects back before the command is destroyed, so the next case starts
        // from the same state.
        cmd->Undo();
    }
}

TEST(FormCommands, HiddenValuesAloneLeaveTheRestAndComeBackInOrder)
{
    WebFormObject form;
    form.SetFormName(CString(u"keep"));
    form.SetAction(CString(u"mail@example.org"));
    // Set as b, then a, so that a list sorted by name after undo would read a:1;b:2; and fail.
    form.GetHiddenValues().SetValue(CString(u"b"), CString(u"2"));
    form.GetHiddenValues().SetValue(CString(u"a"), CString(u"1"));
    EditWebFormCmd cmd(form);
    NameValueList values;
    values.SetValue(CString(u"c"), CString(u"3"));
    cmd.SetHiddenValues(values);
    // Only this flag may be set by SetHiddenValues; the form's name and action stay untouched for
    // that reason.
    EXPECT_EQ(cmd.GetFlags(), EditWebFormCmd::ChangeHiddenValues);
    cmd.Do();
    // The new list replaces the old one and is not merged into it, so b and a are gone.
    EXPECT_EQ(form.GetHiddenValues().ToString(), CString(u"c:3;"));
    EXPECT_EQ(form.GetFormName(), CString(u"keep"));
    EXPECT_EQ(form.GetAction(), CString(u"mail@example.org"));
    cmd.Undo();
    EXPECT_EQ(form.GetHiddenValues().ToString(), CString(u"b:2;a:1;"));
}

TEST(FormCommands, UndoPutsTheEarlierRedirectLinkBack)
{
    WebFormObject form;
    auto* earlier = new Hyperlink;
    form.SetRedirectLink(earlier, true);
    auto* later = new Hyperlink;
    {
        // The inner scope destroys the command before the last check, which then shows that the
        // form's link does not depend on the command.
        EditWebFormCmd cmd(form);
        cmd.SetSettings(CString(), WebFormSubmitType::WebResources, CString(u"|"), nullptr, nullptr, CString(), 0,
                        true, false, HyperlinkTarget(), later);
        cmd.Do();
        // Links are compared by address here and below, since two fresh links could look alike in
        // content.
        EXPECT_EQ(form.GetRedirectLink(), later);
        cmd.Undo();
        // The same object, not a copy; the command holds the later one.
        EXPECT_EQ(form.GetRedirectLink(), earlier);
        cmd.Redo();
        EXPECT_EQ(form.GetRedirectLink(), later);
        // The command must not end while the form still shows the later link, so the form gets its
        // earlier link back first.
        cmd.Undo();
    }
    // The command let go of the later link with itself; the form keeps its own.
    EXPECT_EQ(form.GetRedirectLink(), earlier);
}
