#pragma once

#include "platform/mfc/Types.h"

class DrawObject;

// The commands that act on an object placed in text (one selected glyph
// object), and which objects each of them takes. The text command helper
// maps them; the editors above it carry them out.
class InlineObjectCommands
{
public:
    enum : UINT
    {
        kAttachHtml = 34251,
        kAttachHtmlBar = 35459,
        kHtmlId = 34266,
        kImageButton = 34552,
        kReplacePicture = 34554,
        kEditButton = 35346,
        kEditCaptcha = 35347,
        kEditCheckbox = 35348,
        kEditComboBox = 35349,
        kEditBox = 35350,
        kEditFileBrowser = 35351,
        kEditRadioButton = 35353,
        kEditTextArea = 35354,
    };
    static constexpr UINT kAll[] = {kAttachHtml,    kAttachHtmlBar, kHtmlId,          kImageButton,
                                    kReplacePicture, kEditButton,    kEditCaptcha,     kEditCheckbox,
                                    kEditComboBox,   kEditBox,       kEditFileBrowser, kEditRadioButton,
                                    kEditTextArea};

    // Whether the command acts on the object standing in the text of a
    // text object that is, or is not, an HTML frame. Only another picture
    // is offered outside HTML frames.
    static bool Takes(UINT command, DrawObject* object, bool htmlFrame);
    // Pictures and animated GIFs take another picture; a picture field
    // keeps the one its record gives it.
    static bool TakesAnotherPicture(const DrawObject* object);
    // The form control dialog's command of the control's class; 0 for other
    // objects.
    static UINT FormControlCommandOf(const DrawObject* object);
    // The command that a double click on the object runs: its control's
    // dialog, another picture, a fragment's code; 0 for any other object.
    static UINT EditCommandOf(const DrawObject* object);
};
