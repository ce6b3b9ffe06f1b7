#pragma once

#include "platform/mfc/CString.h"

class CException;

// What was wrong with a file that did not open, as the readers tell it, and
// how it is added below the message the user sees.
class LoadFailureReason
{
public:
    // The reason an exception carries: a reader's own words, or what its
    // kind says (cut short, a bad index...); empty when it says nothing
    // more than that the load failed.
    static CString Of(const CException* exception);
    // The message with the reason as a sentence of its own below it.
    static CString AddTo(const CString& message, const CString& reason);
};
