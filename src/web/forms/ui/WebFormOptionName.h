#pragma once

#include "platform/mfc/CString.h"

class EditWebFormCmd;
class WebFormObject;

// The option name of an e-commerce option control ("os0" or "os1"), which
// lives in the hidden value "on0" or "on1" of the enclosing form.
class WebFormOptionName
{
public:
    // The option number of the control's name and the hidden value's text;
    // -1 and an empty text for another name or without a form.
    void Load(const WebFormObject* form, const CString& controlName);

    // For option 0 or 1: a command giving the form a copy of its hidden
    // values with "on%d" set to the text (or appended); else null.
    EditWebFormCmd* BuildHiddenValueCmd(const CString& text) const;

    WebFormObject* GetForm() const { return m_pForm; }
    int GetNumber() const { return m_nNumber; }
    const CString& GetText() const { return m_strText; }

private:
    WebFormObject* m_pForm = nullptr;
    int m_nNumber = -1;
    CString m_strText;
};
