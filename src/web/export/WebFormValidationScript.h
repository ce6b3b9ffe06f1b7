#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class WebFormBaseObject;

// The browser checks of one form control, as lines of the form's
// validation function. Names and messages are written as script strings,
// so the alert shows exactly the stored message and no text ends the
// function or the script element.
class WebFormValidationScript
{
public:
    // The checks of the control's rules (its custom code is written apart,
    // as a code item). usesLibrary is set when a check calls ltrim, rtrim
    // or ValidateEmail of "jsValidation.js".
    static CString BuildChecks(const WebFormBaseObject& control, UINT codePage, bool& usesLibrary);
    // The element expression: form.elements['name'], with "[]" after the
    // name of a multiple-selection list.
    static CString ElementExpression(const WebFormBaseObject& control, UINT codePage);
    // The message of a rule: the stored one, or the kind's default.
    static CString NonEmptyMessage(const WebFormBaseObject& control);
};
