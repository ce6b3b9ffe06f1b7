#pragma once

#include "platform/mfc/CString.h"

// The progress indicator of a long load or save, shown by the window layer
// above the document.
class DNProgress
{
public:
    virtual ~DNProgress() = default;

    virtual void SetText(const CString& text) = 0;
    // Position out of the range, both counted in steps.
    virtual void SetRange(int range) = 0;
    virtual void SetPosition(int position) = 0;
};
