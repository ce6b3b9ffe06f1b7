#pragma once

#include "platform/mfc/CString.h"

class DrawObject;

// One entry of the form wizard's contents: a control (or other object) with
// the text of its label, or a hidden value. Copies share the object.
struct WebFormWizContentItem
{
    DrawObject* object = nullptr; // null for a hidden value
    CString label;
    int sourceIndex = -1; // its number in the loaded form, -1 when new
    CString hiddenName;
    CString hiddenValue;
    int orderKey = 0;
};
