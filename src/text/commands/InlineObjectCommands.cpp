/*
 * Decides which commands fit an object placed in text by testing its run-time class by name. One
 * table pairs each form control command with its class, and both the check of a given command and
 * the choice of a double-click command read it, so a new control needs an entry there.
 */
#include "text/commands/InlineObjectCommands.h"

#include "model/DrawObject.h"

namespace {

struct ControlCommand
{
    UINT command;
    const char* className;
};

// The captcha's dialog opens from its command only, not on a double click.
constexpr ControlCommand kControls[] = {
    {InlineObjectCommands::kEditBox, "WebFormEditObject"},
    {InlineObjectCommands::kEditButton, "WebFormButtonObject"},
    {InlineObjectCommands::kEditTextArea, "WebFormTextAreaObject"},
    {InlineObjectCommands::kEditCheckbox, "WebFormCheckboxObject"},
    {InlineObjectCommands::kEditRadioButton, "WebFormRadioObject"},
    {InlineObjectCommands::kEditFileBrowser, "WebFormFileObject"},
    {InlineObjectCommands::kEditComboBox, "WebFormComboboxObject"},
    {InlineObjectCommands::kEditCaptcha, "WebFormCaptchaObject"},
};

} // namespace

bool InlineObjectCommands::TakesAnotherPicture(const DrawObject* object)
{
    return (DrawObject::IsKindOfNamed(object, "PictureObject") &&
            !DrawObject::IsKindOfNamed(object, "PictureFieldObject")) ||
           DrawObject::IsKindOfNamed(object, "AnimatedGIFObject");
}

UINT InlineObjectCommands::FormControlCommandOf(const DrawObject* object)
{
    // The first match wins, so a class derived from another listed class would have to stand
    // before it.
    for (const ControlCommand& control : kControls)
        if (DrawObject::IsKindOfNamed(object, control.className))
            return control.command;
    return 0;
}

bool InlineObjectCommands::Takes(UINT command, DrawObject* object, bool htmlFrame)
{
    if (!object)
        return false;
    // Tested ahead of the frame check, because this command also works outside HTML frames.
    if (command == kReplacePicture)
        return TakesAnotherPicture(object);
    if (!htmlFrame)
        return false;
    switch (command) {
    case kAttachHtml:
    case kAttachHtmlBar:
    case kHtmlId:
        return true;
    case kImageButton:
        return object->CanBeImageButton();
    default:
        // A checkbox yields 35348, so it takes kEditCheckbox but refuses kEditBox, 35350.
        return FormControlCommandOf(object) == command;
    }
}

UINT InlineObjectCommands::EditCommandOf(const DrawObject* object)
{
    if (TakesAnotherPicture(object))
        return kReplacePicture;
    if (DrawObject::IsKindOfNamed(object, "HTMLFragmentObject"))
        return kAttachHtml;
    const UINT control = FormControlCommandOf(object);
    // For a captcha, 35347 becomes 0 here, while Takes still accepts it.
    return control == kEditCaptcha ? 0 : control;
}
