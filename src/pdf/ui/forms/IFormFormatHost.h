#pragma once

#include "platform/mfc/CString.h"

// What a field format dialog needs of the page that hosts it: the field's
// format and keystroke scripts (an empty text removes one), and the
// sheet's modified state.
class IFormFormatHost
{
public:
    virtual ~IFormFormatHost() = default;

    virtual CString GetFormatScript() const = 0;
    virtual CString GetKeystrokeScript() const = 0;
    virtual void SetFormatScript(const CString& text) = 0;
    virtual void SetKeystrokeScript(const CString& text) = 0;
    virtual void MarkModified() = 0;
    // Whether the sheet holding the page reports a change.
    virtual bool IsSheetModified() const = 0;
};
