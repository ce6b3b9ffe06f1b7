#pragma once

#include "platform/mfc/CString.h"

// A form control's field name, which follows the control's HTML id when it
// was named after it.
class IFormControlName
{
public:
    virtual ~IFormControlName() = default;

    virtual CString GetFormControlName() const = 0;
    virtual void SetFormControlName(const CString& name) = 0;
};
