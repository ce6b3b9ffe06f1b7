#pragma once

#include "platform/mfc/CString.h"

class AutoCorrector;

// The run of letters and digits that ends left of the trigger, for the
// text-replacement rule's second try ("tm" in "x(tm)").
class VisitorFormWordToLeft
{
public:
    explicit VisitorFormWordToLeft(AutoCorrector& owner) : m_owner(owner) {}

    // From the caret position in end; false when the character before the
    // trigger is a delimiter or whitespace, or there is none.
    bool FormWord(int& start, int& end, CString& text) const;

private:
    AutoCorrector& m_owner;
};
